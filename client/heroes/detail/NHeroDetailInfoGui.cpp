#include "client/heroes/detail/NHeroDetailInfoGui.h"

#include "client/app/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <utility>

void NHeroDetailInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDetailInfoGui>(this);
}

void NHeroDetailInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroDetailInfoGui::Init(std::shared_ptr<NCardInstance> hero, NPlayer* model) {
    m_Hero = std::move(hero);
    m_Model = eng::Ref<NPlayer>(model);
    UpdateDetailAbility();
}

void NHeroDetailInfoGui::UpdateDetailAbility() {
    if (NPlayer* model = m_Model.Get()) {
        model->BuildPlayerAbility();
    }
    ++m_AbilityRedraws;
}

void NHeroDetailInfoGui::ShowOnDetailFigure(const std::shared_ptr<NCardInstance>& hero) {
    NHeroDetailInfoGui* pane = sm_Instance.Get();
    if (!pane) {
        return;
    }
    const NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    NPlayer* detailPlayer = deckScene ? deckScene->PlayerDetail() : nullptr;
    if (detailPlayer) {
        detailPlayer->BuildPlayerNoModel(hero);
    }
    pane->Init(hero, detailPlayer);
}

void NHeroDetailInfoGui::OnClick_TroopIn() {
    // The check shows its own message (rental ended, hero down for the day, guild rights ...).
    if (!m_Hero || !NCardTroopInven::CheckTroopIn(m_Hero.get())) {
        return;
    }
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        // A scene opened straight on the hero has no troop standing yet.
        const NSession* session = NSession::Existing();
        if (deckScene && session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail) {
            deckScene->SetSpawnDeckList(deckScene->m_SpawnTroopsNo, 0);
        }
        root->SetHeroDetailMode(NHeroDetailMode::Deck, false, false);
    }
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->UpdateTroopIn();
    }
    if (deckScene) {
        deckScene->SetActivePlayerSelectGui(false);
    }
}

void NHeroDetailInfoGui::SetActiveDetailInfo(bool active) {
    m_DetailInfoActive = active;
    if (eng::SceneObject* content = m_DetailInfoContent.Get()) {
        content->SetActive(active);
    }
    if (active) {
        Init(m_Hero, m_Model.Get());
    }
}

void NHeroDetailInfoGui::UpdateCardLock() {
    const NTroopDic::CardPtr hero =
        m_Hero ? NCardTroopInven::TroopDic().FindCardInst(m_Hero->CardSeq()) : nullptr;
    if (eng::GuiLabel* mark = m_TxLock.Get(); mark && hero) {
        mark->SetText(NUtil::Localize(hero->IsLock() ? "Label_Common_Lock" : "Label_Common_UnLock"));
    }
}
