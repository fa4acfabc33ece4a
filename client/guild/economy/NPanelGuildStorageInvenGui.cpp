#include "client/guild/economy/NPanelGuildStorageInvenGui.h"

void NPanelGuildStorageInvenGui::Awake() {
    sm_Instance = eng::Ref<NPanelGuildStorageInvenGui>(this);
}

void NPanelGuildStorageInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
