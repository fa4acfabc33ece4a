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
