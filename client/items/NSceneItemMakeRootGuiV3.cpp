#include "client/items/NSceneItemMakeRootGuiV3.h"

void NSceneItemMakeRootGuiV3::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemMakeRootGuiV3>(this);
}

void NSceneItemMakeRootGuiV3::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The category marks are the crafting screens' own; nothing is shown yet.
void NSceneItemMakeRootGuiV3::UpdatePossibleCombineCategory() {}

void NSceneItemMakeRootGuiV3::UpdateCombineDataSort(bool /*refresh*/) {}
