#include "client/items/crafting/NItemCombineUseMaterialGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

void NItemCombineUseMaterialGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineUseMaterialGui>(this);
}

void NItemCombineUseMaterialGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemCombineUseMaterialGui::UpdateCombineObjectGui() {
    if (NUpdateItemInfo* picked = m_MatItemInfo.Get()) {
        picked->ReflashItem();
    }
    if (NItemCombineObject* node = m_CombineObject.Get()) {
        node->UpdateGui();
    }
}

void NItemCombineUseMaterialGui::UpdateItemInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& slot : m_ItemList) {
        if (NUpdateItemInfo* shown = slot.Get();
            shown && shown->Item_Inst() && shown->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            shown->SetItem_Inst(item);
        }
    }
}

void NItemCombineUseMaterialGui::CheckMatIteminfo(NUpdateItemInfo* itemInfo) {
    const std::shared_ptr<NItemInstance> candidate = itemInfo ? itemInfo->Item_Inst() : nullptr;
    if (!candidate) {
        return;
    }
    if (candidate->IsLock()) {
        m_UnLockItem = candidate;
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("ItemUnlock_Ask"),
                                              NMessageBoxSlots::MakeRecord(this, "Event_ItmeUnLock"),
                                              std::nullopt);
        return;
    }
    NUpdateItemInfo* picked = m_MatItemInfo.Get();
    const std::shared_ptr<NItemInstance> before = picked ? picked->Item_Inst() : nullptr;
    if (before && before->ItemSeq() != candidate->ItemSeq()) {
        // The make pays with the new stack as much as it paid with the old one.
        for (NetUseMaterial& use : NItemInven::Instance().m_SelectCombineMaterial) {
            if (use.ItemSeq == before->ItemSeq()) {
                use.ItemSeq = candidate->ItemSeq();
            }
        }
    }
    if (picked) {
        picked->SetItem_Inst(candidate);
    }
    UpdateCombineObjectGui();
}

void NItemCombineUseMaterialGui::Event_ItmeUnLock() {
    NSession* session = NSession::Existing();
    if (session && m_UnLockItem) {
        session->StartTask(session->Process_ItemLockOrUnLock(m_UnLockItem->ItemGuid(), false));
    }
    m_UnLockItem.reset();
}
