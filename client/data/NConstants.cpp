#include "client/data/NConstants.h"

void NConstants::Awake() {
    sm_Instance = eng::Ref<NConstants>(this);
}

void NConstants::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
