#pragma once

#include "engine/cinema/CutSceneItem.h"

namespace eng {

// A timed action: begins at its fire time, updates each advance with the time since it began, ends after its
// duration (or when the cut-scene stops, loops or is skipped).
class CutSceneAction : public CutSceneItem {
public:
    float Duration() const { return m_Duration; }
    // Negative or non-numeric reads as 0.
    void SetDuration(float seconds);
    bool IsRunning() const { return m_Running; }
    bool HasEnded() const { return m_Ended; }

    void Rearm() override {
        m_Running = false;
        m_Ended = false;
    }
    CutSceneAction* AsAction() final { return this; }
    // Called by the cut-scene.
    void DoBegin();
    void DoUpdate(float localTime);
    void DoEnd();

protected:
    virtual void Begin() {}
    virtual void UpdateAction(float /*localTime*/) {}
    virtual void End() {}

private:
    float m_Duration = 0.0f;
    bool m_Running = false;
    bool m_Ended = false;
};

}  // namespace eng
