#pragma once

#include "engine/core/Component.h"

// The battle screen's tactical mode, in which the player gives orders while the battle holds. So far the
// switch that the battle clock, the skill freeze and the speed options consult.
class NTacticalSystemGui : public eng::Component {
    ENG_CLASS(NTacticalSystemGui, eng::Component)
public:
    static inline eng::Ref<NTacticalSystemGui> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NTacticalSystemGui>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }

    bool TacticalMode() const { return m_TacticalMode; }
    void SetTacticalMode(bool on) { m_TacticalMode = on; }
    bool IsOpenTacticalSystem() const { return m_TacticalMode; }

private:
    bool m_TacticalMode = false;
};

ENG_OPERATIONS(NTacticalSystemGui)
