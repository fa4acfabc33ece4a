/*
 * Publishes the loading cover as the shared instance from Start until its destruction, unless
 * another replaced it.
 */
#include "client/items/crafting/combine/NItemCombineLoading.h"

void NItemCombineLoading::Start() {
    sm_Instance = eng::Ref<NItemCombineLoading>(this);
    NLoadingBase::Start();
}

void NItemCombineLoading::OnDestroy() {
    NLoadingBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
