#include "client/items/screens/NPanelEquipSelectGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

void NPanelEquipSelectGui::OnClick_EquipSelectGui() {
    if (m_ItemLock && m_ItemInst) {
        const NItemType type = m_ItemInst->GetItemType();
        const char* key = type == NItemType::Necklace ? "Message_EquLock_32"
                          : type == NItemType::Ring   ? "Message_EquLock_30"
                                                      : nullptr;
        if (key) {
            const auto level = static_cast<int>(type == NItemType::Necklace
                                                    ? NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE
                                                    : NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_RING);
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          eng::TextFormat::Format(NUtil::Localize(key), level), nullptr, {});
        }
        return;
    }
    if (!m_CardInst || !m_ItemInst) {
        eng::Log::Error("OnClick_EquipSelectGui::GUID not setted.");
        return;
    }
    if (!m_ItemInst->m_EquipCardGuid().empty()) {
        eng::Log::Error("OnClick_EquipSelectGui::Item Already equipement.");
        return;
    }
    NItemInven& items = NItemInven::Instance();
    if (m_ItemInst->GetItemGroup() == NItemGroup::Charm) {
        items.m_TryCardInst = m_CardInst;
        items.m_TryAlreadyItemInstTemp = m_CardInst->GetEquipItem(m_ItemInst->GetItemType());
        items.m_TryCharmItemInst = m_ItemInst;
        items.m_TryPosition = Owner().Position();
        items.ProcessEquipCharm();
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    items.m_TryPosition = Owner().Position();
    if (m_CardInst->GetEquipItem(m_ItemInst->GetItemType())) {
        // The hero wears one of that type: the comparison shows both and its replace asks and sends.
        session->SetSelectCardGuid(m_CardInst->CardGuid());
        if (NPanelItemInfoBaseGui* open = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            open->OnNotify_Close();
        }
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* object = manager ? manager->PushDialog(NPanelItemInfoComparisonDlgGui::kPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        if (auto* dialog = object ? object->GetComponent<NPanelItemInfoComparisonDlgGui>() : nullptr) {
            dialog->UpdateGui(m_ItemInst);
        }
        return;
    }
    session->StartTask(session->Process_ItemEquip(m_CardInst->CardGuid(), m_ItemInst->ItemGuid(), false));
}
