#include "client/battle/NGameManager.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/net/NSession.h"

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

eng::Quaternion NGameManager::GetHeadingRotate(int waveIdx, bool inverse) {
    eng::Vector3 enemyPos{0.0f};
    eng::Vector3 playerPos{0.0f};
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemyPos = enemy->GetSpotPos(waveIdx);
    }
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        playerPos = deck->GetSpotPos(waveIdx + 1);
    }
    const eng::Vector3 heading = inverse ? playerPos - enemyPos : enemyPos - playerPos;
    return eng::Quaternion::LookRotation(heading, eng::Vectors::Up);
}

int NGameManager::GetClassPlayer(const NPlayer* player) const {
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!card || !card->CardData() || !data) {
        return 0;
    }
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    const int wave = enemy ? enemy->m_WaveIndex : 0;
    int troopKey = 0;
    if (GetGameMode() == NGameMode::DeathTemple) {
        if (std::shared_ptr<const NStageData> stage = data->FindStageData(70000 + wave)) {
            const auto waves = stage->SpawnWaveTroopList();
            troopKey = waves.empty() ? 0 : waves.front().m_Troop0;
        }
    } else if (const NSession* session = NSession::Existing()) {
        troopKey = session->GetRandTroop(wave);
    }
    const std::shared_ptr<const NTroopData> troop = data->FindTroopData(troopKey);
    if (!troop) {
        return 0;
    }
    const auto cards = troop->CardList();
    const auto classes = troop->ClassList();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card->CardData()->m_CardIndex) {
            return classes[i];
        }
    }
    return 0;
}
