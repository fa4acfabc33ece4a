#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

#include <utility>

void NPanelGuildStorageItemInfoDlg::Awake() {
    sm_Instance = eng::Ref<NPanelGuildStorageItemInfoDlg>(this);
}

void NPanelGuildStorageItemInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildStorageItemInfoDlg::UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> item) {
    m_ItemInst = std::move(item);
    NMessageBoxSlots::SetTexts(Owner(), m_ItemInst ? m_ItemInst->GetItemName() : "", "", nullptr);
}

void NPanelGuildStorageItemInfoDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildStorageItemInfoDlg>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
