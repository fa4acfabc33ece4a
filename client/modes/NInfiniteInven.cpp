/*
 * Publishes the tower store through sm_Instance and withdraws it on destruction.
 */
#include "client/modes/NInfiniteInven.h"

void NInfiniteInven::Awake() {
    sm_Instance = eng::Ref<NInfiniteInven>(this);
}

void NInfiniteInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
