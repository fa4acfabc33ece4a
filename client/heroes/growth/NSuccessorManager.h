#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>

// The successor stage: the successor points and level before the last step (the hero holds the new ones).
class NSuccessorManager : public NHeroDirectionManager {
    ENG_CLASS(NSuccessorManager, NHeroDirectionManager)
public:
    void Awake() override { Claim(sm_Instance, this); }
    void OnDestroy() override { Release(sm_Instance, this); }
    // A level step plays the level-up cut-scene; a points step moves the camera a moment later.
    void StartEnhancePresent(bool IsLevelUp) {
        BeginPresent();
        m_IsLevelUpPresent = IsLevelUp;
    }

    bool m_IsLevelUpPresent = false;
    static inline std::int32_t sm_LastSuccessorPoint = 0;
    static inline std::int32_t sm_LastSuccessorLevel = 0;
    static inline eng::Ref<NSuccessorManager> sm_Instance;
};

ENG_OPERATIONS(NSuccessorManager)
