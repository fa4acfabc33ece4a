#include "client/battle/NStageInstance.h"

void NStageInstance::Awake() {
    sm_Instance = eng::Ref<NStageInstance>(this);
}

void NStageInstance::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
