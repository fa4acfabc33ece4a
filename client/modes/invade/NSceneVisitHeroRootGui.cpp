/*
 * Shows another player's hero: it picks the title, passes back to the visit manager and hands its
 * five panels to NHeroDetailPanels, which does the drawing for a hero, a unit or a redraw.
 */
#include "client/modes/invade/NSceneVisitHeroRootGui.h"

#include "client/base/NUtil.h"
#include "client/heroes/detail/NHeroDetailPanels.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "engine/gui/GuiLabel.h"

void NSceneVisitHeroRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneVisitHeroRootGui>(this);
}

void NSceneVisitHeroRootGui::Start() {
    NSceneRootGuiBase::Start();
    const NVisitInven* visit = NVisitInven::sm_Instance.Get();
    if (eng::GuiLabel* title = m_lbVisitFriend.Get()) {
        // Without visit data the title is the one for a user who is no friend.
        title->SetText(NUtil::Localize(visit && visit->IsFriend() ? "Label_Visit_Friend_Hero" : "Label_Visit_User_Hero"));
    }
}

void NSceneVisitHeroRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneVisitHeroRootGui::OnClick_PreStage() {
    if (NVisitHeroManager* manager = NVisitHeroManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

NHeroDetailPanels::Panels NSceneVisitHeroRootGui::DetailPanels() const {
    // The order has to match the fields of Panels. The pointers are taken anew on each call, so
    // the result is for use at once and not to be kept.
    return {m_UpdateCardInstInfo.Get(), m_UpdateAbilityInfo.Get(), m_ItemInvenGui.Get(), m_SkillInvenGui.Get(),
            m_Table.Get()};
}

void NSceneVisitHeroRootGui::SetItemInvenCardInst(std::shared_ptr<NCardInstance> cardInst) {
    NHeroDetailPanels::ShowHero(DetailPanels(), cardInst);
}

void NSceneVisitHeroRootGui::SetSkillInvenPlayer(NPlayer* player) {
    NHeroDetailPanels::ShowUnit(DetailPanels(), player);
}

void NSceneVisitHeroRootGui::UpdateDetailPlayer() {
    NHeroDetailPanels::Redraw(DetailPanels());
}
