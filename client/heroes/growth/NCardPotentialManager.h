#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>

class NItemInstance;

// The potential stage: the potential points before and after the last step, and the items it shows.
class NCardPotentialManager : public NHeroDirectionManager {
    ENG_CLASS(NCardPotentialManager, NHeroDirectionManager)
public:
    void Awake() override {
        NHeroDirectionManager::Awake();
        Claim(sm_Instance, this);
    }
    void OnDestroy() override {
        NHeroDirectionManager::OnDestroy();
        Release(sm_Instance, this);
    }
    // The potential screen hears that the presentation starts, then the step machine starts.
    void StartEnhancePresent();

    std::vector<std::shared_ptr<NItemInstance>> m_BackupMaterialItem;
    static inline std::int32_t sm_LastSelectPotentialPoint = 0;
    static inline std::int32_t sm_NextSelectPotentialPoint = 0;
    static inline eng::Ref<NCardPotentialManager> sm_Instance;
};

ENG_OPERATIONS(NCardPotentialManager)
