#include "client/battle/NEnemyManager.h"

// Bodies that only return a default are filled by the side's owner.

void NEnemyManager::Awake() {
    NCardManager::Awake();
    sm_Instance = this;
}

void NEnemyManager::Start() {
    NCardManager::Start();
}

void NEnemyManager::Update() {}

void NEnemyManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NCardManager::OnDestroy();
}

void NEnemyManager::PrepairNextWave() {}

void NEnemyManager::OnSpawnDeck() {}

eng::Vector3 NEnemyManager::GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) {
    return NCardManager::GetBattlePosition(waveIdx, deckSlotPos);
}

void NEnemyManager::OnNotify_PlayerState(NPlayer* nPlayer) {
    NCardManager::OnNotify_PlayerState(nPlayer);
}

void NEnemyManager::CreateDeckGauge(bool initActive) {
    NCardManager::CreateDeckGauge(initActive);
}

void NEnemyManager::SetBattleTargetPosition() {}

eng::Task NEnemyManager::SpawnWaveCo(float /*waitTime*/, bool /*spawnEff*/, bool /*randOff*/) {
    co_return;
}
eng::Task NEnemyManager::SpawnSurvivalWaveCo(float /*waitTime*/, bool /*spawnEff*/, bool /*randOff*/) {
    co_return;
}
eng::Task NEnemyManager::SpawnInvadeWave() {
    co_return;
}
eng::Task NEnemyManager::SpawnGuildWar() {
    co_return;
}
eng::Task NEnemyManager::SpawnChallengeWave() {
    co_return;
}
eng::Task NEnemyManager::SpawnRoadTrialWave() {
    co_return;
}
eng::Task NEnemyManager::SpawnGameViewWave() {
    co_return;
}

void NEnemyManager::AddChaceList() {}

bool NEnemyManager::IsAnnihilation() {
    return false;
}

eng::Task NEnemyManager::PrepairNextWaveCo() {
    co_return;
}

eng::Task NEnemyManager::SpawnTrapCo() {
    co_return;
}

eng::Task NEnemyManager::TrapSocialCo(NPlayer* /*nPlayer*/, int /*social*/) {
    co_return;
}

void NEnemyManager::AssignedDrop(NDropInfo& /*dropInfo*/, RecordList& /*randPlayerList*/) {}
