/*
 * Registers the notice store as the shared instance while it lives.
 */
#include "client/social/NNotifyInven.h"

void NNotifyInven::Awake() {
    sm_Instance = eng::Ref<NNotifyInven>(this);
}

void NNotifyInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
