#include "client/heroes/growth/NSceneCardPotentialRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NSceneCardPotentialRootGui::Awake() {
    NSceneGrowthRootGui::Awake();
    sm_Instance = eng::Ref<NSceneCardPotentialRootGui>(this);
}

void NSceneCardPotentialRootGui::OnDestroy() {
    NSceneGrowthRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NSceneCardPotentialRootGui::MaterialCount() const {
    const NSession* session = NSession::sm_Session();
    return session
               ? static_cast<int>(session->m_SelectItemInstList.size() + session->m_SelectCardInstList.size())
               : 0;
}

int NSceneCardPotentialRootGui::MaxMaterialCount() const {
    return NConstantsCS::CardPotentialDefine::MAX_CARD_POTENTIAL_METERIAL_CNT;
}

bool NSceneCardPotentialRootGui::PossibleAddMat() const {
    return MaterialCount() < MaxMaterialCount();
}

void NSceneCardPotentialRootGui::AddMat(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& ref : m_MatItemSlots) {
        NUpdateItemInfo* slot = ref.Get();
        if (slot && !slot->Item_Inst()) {
            slot->Owner().SetActive(true);
            slot->SetItem_Inst(item);
            return;
        }
    }
}

void NSceneCardPotentialRootGui::RemoveMat(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& ref : m_MatItemSlots) {
        NUpdateItemInfo* slot = ref.Get();
        if (slot && slot->Item_Inst() && slot->Item_Inst()->ItemGuid() == item->ItemGuid()) {
            slot->SetItem_Inst(nullptr);
            slot->Owner().SetActive(false);
            return;
        }
    }
}

void NSceneCardPotentialRootGui::UpdateHerPotentialGui() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    m_PotentialPosiible =
        hero && hero->IsExistPotential() && hero->PotentialLevel() < hero->MaxPotentialLevel();
    if (eng::GuiLabel* label = m_lbPotentialPoint.Get()) {
        label->SetText(hero ? eng::TextFormat::Format("Lv.{0} ({1})", hero->PotentialLevel(),
                                                      hero->PotentialTotalPoint())
                            : std::string());
    }
}

void NSceneCardPotentialRootGui::DirectStart() {
    if (eng::GuiLabel* label = m_lbPotentialPoint.Get()) {
        label->SetText(std::to_string(NCardPotentialManager::sm_LastSelectPotentialPoint));
    }
}

void NSceneCardPotentialRootGui::AddMat(const std::shared_ptr<NCardInstance>& hero) {
    if (hero && std::find(m_MatCards.begin(), m_MatCards.end(), hero) == m_MatCards.end()) {
        m_MatCards.push_back(hero);
    }
}

void NSceneCardPotentialRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& hero) {
    std::erase(m_MatCards, hero);
}
