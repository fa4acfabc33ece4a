#pragma once

#include "engine/core/Component.h"

// Destroys its object after a time (game time, or real time when asked).
class NDestory : public eng::Component {
    ENG_CLASS(NDestory, eng::Component)
public:
    bool m_RealTime = false;
    float m_LifeTime = 0.0f;

    float ProcTime() const { return m_ProcTime; }
    void SetProcTime(float seconds) { m_ProcTime = seconds; }

    void Update() override;

private:
    float m_ProcTime = 0.0f;
};

ENG_OPERATIONS(NDestory)
