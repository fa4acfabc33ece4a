// The hero scene's ways out: back, the detail scene, the item, costume and showcase scenes and the preview
// battle.
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"

// The target has to be in the session before the load, which takes no stage argument. Without a
// session the load is still called.
void NHeroManager::ChangeTo(NSceneStage stage) {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

#include "client/data/NCardData.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

// The cases are tried in order: back to where a battle was started, from the detail view to the
// deck, and last out of the scene.
void NHeroManager::ChangeToPreStage() {
    // A second tap on back during a screen fade is ignored, so the stage history is not popped
    // twice.
    if (IsScreenFadePresent()) {
        return;
    }
    NSession* session = NSession::Existing();
    if (session && session->LastSceneStage() == NSceneStage::SceneStage_Game) {
        // The pop takes this scene and the battle below it; the way back is the stage the battle was
        // started from, which now stands on top. An empty history falls back to the adventure map.
        session->PopSceneStage();
        NSceneStage below = session->GetSceneStage(0);
        if (below == NSceneStage::SceneStage_None) {
            below = NSceneStage::SceneStage_Aventure;
        }
        ChangeTo(below);
        return;
    }
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    // With m_DirectDetail set, the detail view is not turned into the deck view; back leaves the
    // scene instead.
    if (!m_DirectDetail && root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        // Read before the mode change, and the session is looked up again after it, so the test
        // below rests on the action as it stood when back was tapped.
        const NSessionAction action = session ? session->SessionAction() : NSessionAction::SessionAction_None;
        root->SetHeroDetailMode(NHeroDetailMode::Deck, true, false);
        if (action == NSessionAction::SessionAction_HeroDetail) {
            // The scene opened on this hero: its troop was never spawned.
            if ((session = NSession::Existing())) {
                session->SetSessionAction(NSessionAction::SessionAction_None);
            }
            // m_SpawnTroopsNo also holds the troop of a skipped spawn, so the number is known
            // here. The camera call follows to replay the intro and have the formation framed.
            SetSpawnDeckList(m_SpawnTroopsNo, 0);
            SetCameraForDirectDetail();
        }
        return;
    }
    m_DirectDetail = false;
    if (session) {
        session->SetSessionAction(NSessionAction::SessionAction_None);
        // Here the popped stage is itself the target, while the battle case above drops it and
        // reads the new top.
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NHeroManager::ChangeToDetail() {
    CountDetailRequest();
    if (NSession* session = NSession::Existing()) {
        // Clears any pending action, so the next scene does not start with one meant for this
        // scene.
        session->SetSessionAction(NSessionAction::SessionAction_None);
    }
    ChangeTo(NSceneStage::SceneStage_Detail);
}

void NHeroManager::ChangeToItem() {
    ChangeTo(NSceneStage::SceneStage_Item);
}

void NHeroManager::ChangeToCostume() {
    ChangeTo(NSceneStage::SceneStage_Costume);
}

void NHeroManager::ChangeToItemEnhance() {
    ChangeTo(NSceneStage::SceneStage_ItemEnhance);
}

void NHeroManager::ChangeToShowcase() {
    if (NSession* session = NSession::Existing()) {
        // The session holds the hero's guid, and the table index is derived from it. If the hero
        // or its row is not found, the index keeps its former value and the scene still changes.
        if (const NTroopDic::CardPtr hero =
                NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
            hero && hero->CardData()) {
            session->m_SelectCardDataIndex = hero->CardData()->m_CardIndex;
        }
    }
    ChangeTo(NSceneStage::SceneStage_ShowcaseLoading);
}

void NHeroManager::ChangeToGameView() {
    if (NSession* session = NSession::Existing()) {
        // Emptied first, so heroes of an earlier preview do not join this one. An empty deck then
        // ends in a message, with the list left empty and no battle started.
        session->m_SelectCardInstList.clear();
        if (!RootShowsDetail()) {
            const NTroopDic::CardList deck = NCardTroopInven::TroopDic().GetDeckCardArray(
                NCardTroopInven::SelectedTroopType(), NCardTroopInven::SelectedTroopsNo());
            if (deck.empty()) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_Troop_No_Info"), nullptr, {});
                return;
            }
            for (const NTroopDic::CardPtr& hero : deck) {
                // Null entries are dropped, so a deck array of five with two nulls gives a list of
                // three.
                if (hero) {
                    session->m_SelectCardInstList.push_back(hero);
                }
            }
        } else if (const NPlayer* detail = PlayerDetail(); detail && detail->CardInst()) {
            // The hero is fetched from the troop inventory by its sequence number instead of being
            // taken from the model. If it is not found there, the list stays empty and the start
            // is still sent.
            if (NTroopDic::CardPtr hero =
                    NCardTroopInven::TroopDic().FindCardInst(detail->CardInst()->Card_Seq())) {
                session->m_SelectCardInstList.push_back(std::move(hero));
            }
        }
    }
    // Stands outside the session block, so it is reached without a session too; the list must be
    // complete by now.
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartGameView();
    }
}
