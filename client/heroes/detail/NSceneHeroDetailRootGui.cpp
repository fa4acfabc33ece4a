/*
 * Shows a hero and its unit by bundling the screen's panel references and passing them to
 * NHeroDetailPanels, which does the drawing. Awake publishes the screen through sm_Instance, and
 * OnDestroy withdraws it.
 */
#include "client/heroes/detail/NSceneHeroDetailRootGui.h"

#include "client/base/NUtil.h"
#include "client/heroes/detail/NHeroDetailPanels.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "engine/gui/GuiLabel.h"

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
    // Another screen may have registered itself in Awake before this one is destroyed; the check
    // keeps that registration from being wiped.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroDetailRootGui::OnClick_PreStage() {
    if (NHeroDetailManager* manager = NHeroDetailManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

NHeroDetailPanels::Panels NSceneHeroDetailRootGui::DetailPanels() const {
    // Filled by position, so the order must match the fields of Panels; the pointers are fetched
    // anew on each call.
    return {m_UpdateCardInstInfo.Get(), m_UpdateAbilityInfo.Get(), m_ItemInvenGui.Get(), m_SkillInvenGui.Get(),
            m_Table.Get()};
}

void NSceneHeroDetailRootGui::SetItemInvenCardInst(std::shared_ptr<NCardInstance> cardInst) {
    NHeroDetailPanels::ShowHero(DetailPanels(), cardInst);
}

void NSceneHeroDetailRootGui::SetSkillInvenPlayer(NPlayer* player) {
    NHeroDetailPanels::ShowUnit(DetailPanels(), player);
}

void NSceneHeroDetailRootGui::UpdateDetailPlayer() {
    NHeroDetailPanels::Redraw(DetailPanels());
}
