#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>

// The enhance stage: the enhance points before and after the last step, which the presentation and the
// in-battle result dialog count between.
class NEnhanceManager : public NHeroDirectionManager {
    ENG_CLASS(NEnhanceManager, NHeroDirectionManager)
public:
    void Awake() override {
        NHeroDirectionManager::Awake();
        Claim(sm_Instance, this);
    }
    void OnDestroy() override {
        NHeroDirectionManager::OnDestroy();
        Release(sm_Instance, this);
    }
    // The enhance panel that counts the points up is the enhance screen's own; the step machine starts here.
    void StartEnhancePresent() { BeginPresent(); }

    static inline std::int32_t sm_LastSelectEnhancePoint = 0;
    static inline std::int32_t sm_NextSelectEnhancePoint = 0;
    static inline eng::Ref<NEnhanceManager> sm_Instance;
};

ENG_OPERATIONS(NEnhanceManager)
