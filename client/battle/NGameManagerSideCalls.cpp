// The battle manager's operations that the sides call: the enemy of a class in the current wave's troop, the
// kill table, the ultimate test and the fan-outs to both sides.
#include "client/battle/NAiBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayer.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/net/NSession.h"
#include "engine/core/Log.h"

namespace {

// The troop row of the enemy side's current wave: in the death temple the first troop of the rotating
// stage's first wave, elsewhere the troop the loading drew for the wave.
std::shared_ptr<const NTroopData> CurrentWaveTroop(NGameMode mode) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    const int wave = enemy ? enemy->m_WaveIndex : 0;
    int troopKey = 0;
    if (mode == NGameMode::DeathTemple) {
        std::shared_ptr<const NStageData> stage = data->FindStageData(70000 + wave);
        if (stage && stage->m_SpawnWaveTroop0) {
            troopKey = stage->m_SpawnWaveTroop0->m_Troop0;
        }
    } else if (const NSession* session = NSession::sm_Session()) {
        troopKey = session->GetRandTroop(wave);
    }
    return troopKey > 0 ? data->FindTroopData(troopKey) : nullptr;
}

}  // namespace

void NGameManager::StartTimeScale(float /*duration*/, float /*inRatio*/, float /*outRatio*/,
                                  float /*toTimeScale*/) {}

bool NGameManager::IsUltimatePlaying(const NPlayer* exceptPlayer) const {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (unit && unit != exceptPlayer && unit->m_Ai && unit->m_Ai->IsUltimateSkillSync()) {
                return true;
            }
        }
    }
    return false;
}

void NGameManager::ClearAiAndUltimate(bool loackAi) {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ClearAiAndUltimate(loackAi);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->ClearAiAndUltimate(loackAi);
    }
}

void NGameManager::AddGameLog(const std::string& strLog) {
    eng::Log::Info("battle log: {}", strLog);
}

void NGameManager::KillCounter(const NPlayerStateInfo* stateinfo) {
    if (!stateinfo || !stateinfo->m_Player || !stateinfo->m_Player->CardInst()) {
        return;
    }
    ++m_KillCounts[GetClassPlayer(stateinfo->m_Player.Get())];
}

NPlayer* NGameManager::GetPlayerByClass(int classId) const {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    std::shared_ptr<const NTroopData> troop = CurrentWaveTroop(GetGameMode());
    if (!enemy || !troop) {
        return nullptr;
    }
    const auto cards = troop->CardList();
    const auto classes = troop->ClassList();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == classId) {
            return enemy->FindPlayerByCardIndex(cards[i]);
        }
    }
    return nullptr;
}
