#include "client/heroes/detail/NSceneHeroDetailRootGui.h"

#include "client/app/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/detail/NUpdateAbilityInfo.h"
#include "client/items/screens/NItemInvenGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"

void NSceneHeroDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroDetailRootGui>(this);
}

void NSceneHeroDetailRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (eng::GuiLabel* back = m_lbBack.Get()) {
        back->SetText(NUtil::Localize("Lb_DetailView"));
    }
}

void NSceneHeroDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroDetailRootGui::OnClick_PreStage() {
    if (NHeroDetailManager* manager = NHeroDetailManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneHeroDetailRootGui::SetItemInvenCardInst(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_UpdateCardInstInfo.Get()) {
        card->SetCard_Inst(cardInst);
    }
    if (NItemInvenGui* items = m_ItemInvenGui.Get()) {
        items->SetCardInst(cardInst);
        items->ReflashHeroInfo();
        items->ReflashItemInven();
    }
    if (eng::GuiTable* table = m_Table.Get()) {
        table->Reposition();
    }
}

void NSceneHeroDetailRootGui::SetSkillInvenPlayer(NPlayer* player) {
    if (!player) {
        return;
    }
    if (NUpdateAbilityInfo* stats = m_UpdateAbilityInfo.Get()) {
        stats->SetAbility(player->m_Ability.Get());
    }
    if (NSkillInvenGui* skills = m_SkillInvenGui.Get()) {
        skills->m_Player = eng::Ref<NPlayer>(player);
        skills->UpdateSkillInvenGui();
    }
}

void NSceneHeroDetailRootGui::UpdateDetailPlayer() {
    if (NSkillInvenGui* skills = m_SkillInvenGui.Get(); skills && skills->m_Player) {
        skills->UpdateSkillInvenGui();
    }
    if (NItemInvenGui* items = m_ItemInvenGui.Get(); items && items->CardInst()) {
        items->ReflashHeroInfo();
        items->ReflashItemInven();
    }
}
