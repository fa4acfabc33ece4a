/*
 * Shows the dialog for a gained item and fills it at the end of the frame. OpenItemGetDlg pushes
 * the dialog and stops silently without a manager or dialog component; otherwise it stores the
 * item before starting the fill, which reads it from m_ItemInst. RegisterTemplate registers under
 * the same path that is pushed and wires the label and view the fill uses.
 */
#include "client/items/dialogs/NPanelGetItemDlgGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelGetItemDlgGui::OpenItemGetDlg(std::shared_ptr<NItemInstance> item_inst) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPrefabPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    auto* dialog = object ? object->GetComponent<NPanelGetItemDlgGui>() : nullptr;
    if (!dialog) {
        return;
    }
    dialog->m_ItemInst = std::move(item_inst);
    dialog->StartUpdateGui();
}

void NPanelGetItemDlgGui::StartUpdateGui() {
    // Stopping by name first keeps one fill pending, so a second call within the frame restarts
    // the wait instead of filling twice.
    StopTask("UpdateGuiCo");
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

eng::Task NPanelGetItemDlgGui::UpdateGuiCo() {
    co_await eng::EndOfFrame{};
    if (m_UpdateItemInfo) {
        m_UpdateItemInfo->SetItem_Inst(m_ItemInst);
    }
    // Without an item the label keeps its text, while the view above is still handed the null.
    if (m_TxMessage && m_ItemInst) {
        m_TxMessage->SetText(
            eng::TextFormat::Format(NUtil::Localize("Label_Item_Get"), m_ItemInst->GetItemName()) + "!");
    }
}

void NPanelGetItemDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGetItemDlgGui>();
        auto* message = eng::SceneObject::Create("Message", &root)->AddComponent<eng::GuiLabel>();
        message->SetDimensions(600, 40);
        eng::SceneObject* slot = eng::SceneObject::Create("Item", &root);
        auto* view = slot->AddComponent<NUpdateItemInfo>();
        view->m_TxName = eng::SceneObject::Create("Name", slot)->AddComponent<eng::GuiLabel>();
        dialog->m_TxMessage = message;
        dialog->m_UpdateItemInfo = view;
    });
}
