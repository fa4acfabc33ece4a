#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NSpecialComposeUseMaterialGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSpecialComposeUseMaterialGui>(this);
}

void NSpecialComposeUseMaterialGui::OnDestroy() {
    NGuiBase::OnDestroy();
    m_itemInfoList.clear();
    m_cardInfoList.clear();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSpecialComposeUseMaterialGui::UpdateGui() {
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        if (NUpdateItemInfo* item = entry.Get()) {
            item->ReflashItem();
        }
    }
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        if (NUpdateCardInstInfo* card = entry.Get()) {
            card->StartUpdateByCardInstCo();
        }
    }
}

void NSpecialComposeUseMaterialGui::UpdateMatInfo(const std::shared_ptr<NCardInstance>& card) {
    if (!card) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        NUpdateCardInstInfo* info = entry.Get();
        if (info && info->Card_Inst() && info->Card_Inst()->Card_Seq() == card->Card_Seq()) {
            info->SetCard_Inst(card);
            return;
        }
    }
}

void NSpecialComposeUseMaterialGui::UpdateMatInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        NUpdateItemInfo* info = entry.Get();
        if (info && info->Item_Inst() && info->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            info->SetItem_Inst(item);
            return;
        }
    }
}

bool NSpecialComposeUseMaterialGui::MaterialCheck(NUpdateItemInfo* info) {
    if (!info || !info->Item_Inst()) {
        return true;
    }
    m_selectUpdteItemInfo = eng::Ref<NUpdateItemInfo>(info);
    if (!info->Item_Inst()->IsLock()) {
        return true;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Item_Combine_ItemUnlock"),
                                          NMessageBoxSlots::MakeRecord(this, "Event_ItmeUnLock"),
                                          std::nullopt);
    return false;
}

bool NSpecialComposeUseMaterialGui::SetRegistInfo(NUpdateItemInfo* info) {
    if (!info || !info->Item_Inst()) {
        return false;
    }
    const std::uint64_t seq = info->Item_Inst()->ItemSeq();
    if (std::find(m_SelectMaterial.begin(), m_SelectMaterial.end(), seq) != m_SelectMaterial.end() ||
        static_cast<int>(m_SelectMaterial.size()) >= m_matCount) {
        return false;
    }
    m_SelectMaterial.push_back(seq);
    return true;
}

void NSpecialComposeUseMaterialGui::ChangeSelectMaterial(NUpdateItemInfo* info) {
    if (!info || !info->Item_Inst() || m_SelectMaterial.empty() || m_SelectMaterial.front() == 0) {
        return;
    }
    const std::uint64_t oldest = m_SelectMaterial.front();
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        NUpdateItemInfo* shown = entry.Get();
        if (shown && shown->Item_Inst() && shown->Item_Inst()->ItemSeq() == oldest) {
            shown->SetSelected(false);
            m_SelectMaterial.erase(m_SelectMaterial.begin());
            info->SetSelected(true);
            m_SelectMaterial.push_back(info->Item_Inst()->ItemSeq());
            return;
        }
    }
}

void NSpecialComposeUseMaterialGui::RemoveInfo(NUpdateItemInfo* info) {
    if (!info || !info->Item_Inst()) {
        return;
    }
    std::erase(m_SelectMaterial, info->Item_Inst()->ItemSeq());
}

void NSpecialComposeUseMaterialGui::Event_ItmeUnLock() {
    NSession* session = NSession::sm_Session();
    NUpdateItemInfo* asked = m_selectUpdteItemInfo.Get();
    if (session && asked && asked->Item_Inst()) {
        session->StartTask(session->Process_ItemLockOrUnLock(asked->Item_Inst()->ItemGuid(), false));
    }
}

bool NSpecialComposeUseMaterialGui::SetRegistInfo(const NCardInstance& hero) {
    const std::uint64_t seq = hero.Card_Seq();
    if (std::find(m_SelectMaterial.begin(), m_SelectMaterial.end(), seq) != m_SelectMaterial.end() ||
        static_cast<int>(m_SelectMaterial.size()) >= m_matCount) {
        return false;
    }
    m_SelectMaterial.push_back(seq);
    return true;
}

void NSpecialComposeUseMaterialGui::ChangeSelectMaterial(NUpdateCardInstInfo* card,
                                                         const NCardInstance& hero) {
    if (m_SelectMaterial.empty() || m_SelectMaterial.front() == 0) {
        return;
    }
    const std::uint64_t oldest = m_SelectMaterial.front();
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        NUpdateCardInstInfo* shown = entry.Get();
        if (shown && shown->Card_Inst() && shown->Card_Inst()->Card_Seq() == oldest) {
            shown->SetSelected(false, true);
            m_SelectMaterial.erase(m_SelectMaterial.begin());
            if (card) {
                card->SetSelected(true, true);
            }
            m_SelectMaterial.push_back(hero.Card_Seq());
            return;
        }
    }
}

void NSpecialComposeUseMaterialGui::RemoveInfo(const NCardInstance& hero) {
    std::erase(m_SelectMaterial, hero.Card_Seq());
}
