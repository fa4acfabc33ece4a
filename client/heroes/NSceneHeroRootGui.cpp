/*
 * Publishes the hero screen's root in sm_Instance from Awake to OnDestroy and passes its button
 * clicks on to NHeroManager, which changes the stage or pushes the dialog. The manager is looked
 * up at each click, and without one the stage changes and dialogs are skipped. The two battle
 * handlers also write to the session before the stage changes, so the next stage finds those
 * fields already set.
 */
#include "client/heroes/NSceneHeroRootGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NSceneHeroRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroRootGui>(this);
}

void NSceneHeroRootGui::Start() {
    NSceneRootGuiBase::Start();
}

void NSceneHeroRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // The slot is emptied only while it still points here. If a newer root has run its Awake
    // before this one is destroyed, its entry survives.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroRootGui::ChangeToLobby() {
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneHeroRootGui::ChangeToItem() {
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToItem();
    }
}

void NSceneHeroRootGui::OnClick_Recommend() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Common_ComingSoon"), nullptr, {});
}

void NSceneHeroRootGui::OnClick_OpenCampSelectDlg() {
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (manager && m_HeroCampPrefab) {
        manager->PushDialog(m_HeroCampPrefab);
    }
}

void NSceneHeroRootGui::OnClick_GameView() {
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardLevel = -1;
    }
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToGameView();
    }
}

// One hero with card data is enough to go on: a troop of an empty slot followed by a valid hero
// passes at the second entry. With no such hero the detail view still lets the player through, and
// m_SelectCardDataIndex then keeps its value. Otherwise, or without a session, the notice is
// shown.
void NSceneHeroRootGui::OnClick_GameView_troop() {
    if (NSession* session = NSession::sm_Session()) {
        NTroopsNo troopsNo = NTroopsNo::TroopsNo_None;
        const NTroopDic::CardList troop =
            NCardTroopInven::GetTroop(NCardTroopInven::SelectedTroopType(), troopsNo);
        for (const NTroopDic::CardPtr& hero : troop) {
            if (hero && hero->CardData()) {
                session->m_SelectCardDataIndex = -1;
                OnClick_GameView();
                return;
            }
        }
        if (m_HeroDetailMode == NHeroDetailMode::Detail) {
            OnClick_GameView();
            return;
        }
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Troop_No_Info"), nullptr, {});
}

// Null tells the caller that no dialog was opened, for lack of a manager or of a template.
eng::SceneObject* NSceneHeroRootGui::OpenSellRewardGui(std::int64_t /*oldGold*/, std::int64_t /*newGold*/) {
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (!manager || !m_HeroSellRewardGui) {
        return nullptr;
    }
    // The sale result dialog takes the two amounts once it exists (item screens).
    return manager->PushDialog(m_HeroSellRewardGui);
}
