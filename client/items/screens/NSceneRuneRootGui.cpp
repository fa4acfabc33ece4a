#include "client/items/screens/NSceneRuneRootGui.h"

void NSceneRuneRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneRuneRootGui>(this);
}

void NSceneRuneRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}
