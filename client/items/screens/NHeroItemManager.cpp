/*
 * Runs the hero-item scene: it records the scene in the session's stage history, leads on to the
 * related stages and finds the selected hero. A stage change stores its target in the session
 * first, and LoadToSceneStage then loads it.
 */
#include "client/items/screens/NHeroItemManager.h"

#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

#include <string_view>

void NHeroItemManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroItemManager>(this);
}

void NHeroItemManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        // The current stage is read before the next line overwrites it; in the other order the
        // target would become this scene itself.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_HeroItem);
        session->PushSceneStage(NSceneStage::SceneStage_HeroItem);
    }
}

void NHeroItemManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NHeroItemManager::ChangeToPreSceneStage() {
    // Tested before the pop, so that a repeated tap during the fade does not take another stage
    // off the history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NHeroItemManager::ChangeToItemCombine() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemCombine);
    }
    LoadToSceneStage();
}

void NHeroItemManager::ChangeToItemEnhance() {
    ChangeStage(NSceneStage::SceneStage_ItemEnhance);
}

void NHeroItemManager::ChangeToDevilCrystalEnhance() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_DevilCrystalEnhance);
    }
    LoadToSceneStage();
}

void NHeroItemManager::UpdatePlayer() {
    // Counts each call, including those that find no hero.
    ++m_PlayerUpdates;
    const NSession* session = NSession::sm_Session();
    // Without a session there is no selection, so the result is null and the player gets the same
    // notice as for an unknown hero.
    m_ShownHero = session
                      ? NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()))
                      : nullptr;
    if (!m_ShownHero) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("NotExistCard"),
                                      nullptr, {});
    }
}
