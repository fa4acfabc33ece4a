#include "client/guild/NSceneGuildRootGui.h"

void NSceneGuildRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneGuildRootGui>(this);
}

void NSceneGuildRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
