#include "client/heroes/growth/NSceneEnhanceRootGui.h"

void NSceneEnhanceRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneEnhanceRootGui>(this);
}

void NSceneEnhanceRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
