#include "client/modes/challenge/NChallengeManager.h"

#include "client/app/NSceneStage.h"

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
