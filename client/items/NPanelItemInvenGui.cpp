#include "client/items/NPanelItemInvenGui.h"

void NPanelItemInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemInvenGui>(this);
}

void NPanelItemInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The rows are the item screens' own; an inventory without rows has nothing to refresh yet.
void NPanelItemInvenGui::UpdateItemInven() {}
