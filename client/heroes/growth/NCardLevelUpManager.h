#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>
#include <memory>

class NCardInstance;

// The level-up stage: the experience before and after the last step.
class NCardLevelUpManager : public NHeroDirectionManager {
    ENG_CLASS(NCardLevelUpManager, NHeroDirectionManager)
public:
    void Awake() override {
        NHeroDirectionManager::Awake();
        Claim(sm_Instance, this);
    }
    void OnDestroy() override {
        NHeroDirectionManager::OnDestroy();
        Release(sm_Instance, this);
    }
    // The level-up screen that counts the experience up is its own; the step machine starts here.
    void StartEnhancePresent() { BeginPresent(); }

    static inline std::int32_t sm_LastSelectExpPoint = 0;
    static inline std::int32_t sm_NextSelectExpPoint = 0;
    static inline eng::Ref<NCardLevelUpManager> sm_Instance;
};

ENG_OPERATIONS(NCardLevelUpManager)
