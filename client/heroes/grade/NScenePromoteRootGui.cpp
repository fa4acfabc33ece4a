#include "client/heroes/grade/NScenePromoteRootGui.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NScenePromoteRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NScenePromoteRootGui>(this);
}

void NScenePromoteRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NScenePromoteRootGui::RefreshGui() {
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    if (NUpdateCardInstInfo* card = m_HeroCard.Get()) {
        card->SetCard_Inst(hero);
    }
    if (eng::GuiLabel* grade = m_lbGrade.Get()) {
        grade->SetText(hero ? hero->GetCardGradeNameNS() : std::string());
    }
}

void NScenePromoteRootGui::SetMaterialCard(NUpdateCardInstInfo* card, bool select) {
    const std::shared_ptr<NCardInstance> hero = card ? card->Card_Inst() : nullptr;
    if (!hero) {
        return;
    }
    std::erase_if(m_MaterialCards, [&](const std::shared_ptr<NCardInstance>& material) {
        return material->Card_Seq() == hero->Card_Seq();
    });
    if (select) {
        m_MaterialCards.push_back(hero);
    }
}
