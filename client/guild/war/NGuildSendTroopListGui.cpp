#include "client/guild/war/NGuildSendTroopListGui.h"

void NGuildSendTroopListGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildSendTroopListGui>(this);
}

void NGuildSendTroopListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
