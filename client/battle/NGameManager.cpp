#include "client/battle/NGameManager.h"

void NGameManager::Awake() {
    sm_GameManager = eng::Ref<NGameManager>(this);
}

void NGameManager::OnDestroy() {
    if (sm_GameManager.Get() == this) {
        sm_GameManager.Reset();
    }
}

bool NGameManager::IsGameModel() {
    const NGameManager* manager = sm_GameManager.Get();
    if (!manager) {
        return false;
    }
    const NGameMode mode = manager->GetGameMode();
    return manager->GetGameState() < NGameState::NGameState_GameClear || mode == NGameMode::Challenge ||
           mode == NGameMode::PvPFriend;
}
