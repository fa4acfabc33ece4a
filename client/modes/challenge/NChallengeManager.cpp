#include "client/modes/challenge/NChallengeManager.h"

#include "client/app/NSceneStage.h"
#include "client/net/session/NSession.h"

void NChallengeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NChallengeManager>(this);
}

void NChallengeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChallengeManager::ChangeToChallengeDeck() {
    ChangeStage(NSceneStage::SceneStage_ChallengeDeck);
}

void NChallengeManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Detail);
    }
    LoadToSceneStage();
}
