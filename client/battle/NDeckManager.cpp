#include "client/battle/NDeckManager.h"

// Bodies that only return a default are filled by the side's owner.

void NDeckManager::Awake() {
    NCardManager::Awake();
    sm_Instance = this;
}

void NDeckManager::Start() {
    NCardManager::Start();
}

void NDeckManager::Update() {}

void NDeckManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NCardManager::OnDestroy();
}

void NDeckManager::PrepairNextWave() {}

void NDeckManager::OnNotify_PlayerState(NPlayer* nPlayer) {
    NCardManager::OnNotify_PlayerState(nPlayer);
}

void NDeckManager::SetBattleTargetPosition() {}

bool NDeckManager::IsAnnihilation() {
    return false;
}

eng::Task NDeckManager::SpawnDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnInvadeDeckCo(float /*waitTime*/) {
    co_return;
}
eng::Task NDeckManager::SpawnInfinityDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnGuildWarDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnSurvivalDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnChallengeDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnGameViewCo() {
    co_return;
}
eng::Task NDeckManager::SpawnRaidCo() {
    co_return;
}
eng::Task NDeckManager::SpawnRoadTrialDeckCo() {
    co_return;
}
eng::Task NDeckManager::SpawnOverrideDeckCo(int /*waveIdx*/) {
    co_return;
}
eng::Task NDeckManager::TroopSpawnDeckCo(TroopType /*troopType*/) {
    co_return;
}
