#include "client/modes/NInvadeInven.h"

void NInvadeInven::Awake() {
    sm_Instance = eng::Ref<NInvadeInven>(this);
}

void NInvadeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
