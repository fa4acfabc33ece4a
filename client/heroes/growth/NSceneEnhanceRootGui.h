#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"

// The enhance stage's root screen: the material slots the enhance reply empties. The enhance panel, the
// material picker and the price come with the enhance screen's own work.
class NSceneEnhanceRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneEnhanceRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneEnhanceRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneEnhanceRootGui)
