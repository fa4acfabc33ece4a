#include "client/battle/NGameManager.h"

void NGameManager::Awake() {
    sm_GameManager = eng::Ref<NGameManager>(this);
}

void NGameManager::OnDestroy() {
    if (sm_GameManager.Get() == this) {
        sm_GameManager.Reset();
    }
}

eng::Task NGameManager::SetGameStateCo(NGameState state, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetGameState(state);
}

void NGameManager::StartGameStateCo(NGameState state, float waitTime) {
    StartTask(SetGameStateCo(state, waitTime));
}

int NGameManager::GetKillCount() const {
    int sum = 0;
    for (const auto& [unitClass, count] : m_KillCounts) {
        sum += count;
    }
    return sum;
}

int NGameManager::GetKillCount(int unitClass) const {
    auto found = m_KillCounts.find(unitClass);
    return found == m_KillCounts.end() ? 0 : found->second;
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

NSceneStage NGameManager::GetSceneStage() const {
    using S = NSceneStage;
    switch (GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
            return S::SceneStage_Aventure;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            return S::SceneStage_InfiniteSelect;
        case NGameMode::GuildWar:
            return S::SceneStage_Guild;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            return S::SceneStage_Challenge;
        case NGameMode::DailyDungeon:
            return S::SceneStage_Daily;
        case NGameMode::Raid:
            return S::SceneStage_Raid;
        case NGameMode::Story:
            return S::SceneStage_Story;
        default:
            return S::SceneStage_Lobby;
    }
}

WealthType NGameManager::GetWealthByMode() const {
    switch (GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Quest:
        case NGameMode::Story:
            return WealthType::Crystal;
        case NGameMode::Invade:
            return WealthType::Flag;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            return WealthType::LightKey;
        case NGameMode::DeathTemple:
            return WealthType::Skull;
        case NGameMode::Challenge:
            return WealthType::Dagger;
        case NGameMode::RoadTrial:
            return WealthType::RedKey;
        default:
            return WealthType::None;
    }
}
