#include "client/guild/war/NPanelGuildGateManagementDlg.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NPanelGuildGateManagementDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildGateManagementDlg>(this);
}

void NPanelGuildGateManagementDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildGateManagementDlg::ClearGuildTroopIn() {
    for (const eng::Ref<eng::SceneObject>& entry : m_TroopInList) {
        if (eng::SceneObject* object = entry.Get()) {
            eng::World::Destroy(object);
        }
    }
    m_TroopInList.clear();
}
