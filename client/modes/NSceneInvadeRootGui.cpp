#include "client/modes/NSceneInvadeRootGui.h"

void NSceneInvadeRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneInvadeRootGui>(this);
}

void NSceneInvadeRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
