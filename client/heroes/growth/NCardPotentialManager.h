#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>

class NItemInstance;

// The potential stage: the potential points before and after the last step, and the items it shows.
class NCardPotentialManager : public NHeroDirectionManager {
    ENG_CLASS(NCardPotentialManager, NHeroDirectionManager)
public:
    void Awake() override { Claim(sm_Instance, this); }
    void OnDestroy() override { Release(sm_Instance, this); }
    void StartEnhancePresent() { BeginPresent(); }

    std::vector<std::shared_ptr<NItemInstance>> m_BackupMaterialItem;
    static inline std::int32_t sm_LastSelectPotentialPoint = 0;
    static inline std::int32_t sm_NextSelectPotentialPoint = 0;
    static inline eng::Ref<NCardPotentialManager> sm_Instance;
};

ENG_OPERATIONS(NCardPotentialManager)
