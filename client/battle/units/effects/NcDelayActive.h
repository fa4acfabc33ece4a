#pragma once

#include "client/battle/units/effects/NcEffectBase.h"

namespace eng {
class SceneObject;
}

// Keeps an effect object off for a while after it appears, then switches it on (and, when recursive, its
// sub-tree, leaving delayed children to their own delays); optionally off again after an alive time.
// Delays of delayed ancestors that have not started yet add up.
class NcDelayActive : public NcEffectBase {
    ENG_CLASS(NcDelayActive, NcEffectBase)
public:
    float m_fDelayTime = 0.0f;
    bool m_bActiveRecursively = true;
    float m_fAliveTime = 0.0f;
    float m_fParentDelayTime = 0.0f;
    bool m_bAddedInvoke = false;
    float m_fStartedTime = 0.0f;

    void Awake() override;
    void Update() override;

    void InitNcDelayActive();
    void CancelDelayActive();
    void OnStartActive();
    void OnEndActive();
    // Sum of the delays of the delayed ancestors; with checkStarted the walk stops at one that started.
    float GetParentDelayTime(bool checkStarted);
    void SetChildActive(eng::SceneObject* child);
    bool IsAddedInvoke() const { return m_bAddedInvoke; }
    bool IsStarted() const { return m_fStartedTime != 0.0f; }

    bool GetAnimationState() override;
    void OnUpdateEffectSpeed(float speedRate, bool runtime) override;
};

ENG_OPERATIONS(NcDelayActive, ENG_OP(OnStartActive), ENG_OP(OnEndActive), ENG_OP(CancelDelayActive))
