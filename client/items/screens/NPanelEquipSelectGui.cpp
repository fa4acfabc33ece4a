#include "client/items/screens/NPanelEquipSelectGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NItemInstance.h"
#include "client/items/NItemInven.h"
#include "client/model/NCardInstance.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"

void NPanelEquipSelectGui::OnClick_EquipSelectGui() {
    if (!m_CardInst || !m_ItemInst) {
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
        // The worn item of that type is replaced only on yes, through the scene manager's equip answer.
        session->SetSelectCardGuid(m_CardInst->CardGuid());
        session->m_SelectItemGuid = m_ItemInst->ItemGuid();
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Item_Equip_0002"), manager,
                                          "OnNotifyItemEquip", nullptr, {});
        }
        return;
    }
    session->StartTask(session->Process_ItemEquip(m_CardInst->CardGuid(), m_ItemInst->ItemGuid(), false));
}
