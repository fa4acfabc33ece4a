#pragma once

#include "client/battle/NDropRewardType.h"
#include "client/battle/NGameMode.h"
#include "client/battle/NResultGameData.h"
#include "client/battle/NTryGameData.h"
#include "client/data/NLevelOfDifficulty.h"
#include "client/net/NetDropRewardInfo.h"
#include "client/net/NetStageInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NCardInstance;

// The stage-attempt model: the current attempt, the last battle's result record and the account's stage
// progress counters.
class NStageInstance : public eng::Component {
    ENG_CLASS(NStageInstance, eng::Component)
public:
    static inline eng::Ref<NStageInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    NTryGameData& TryGameData() { return m_TryGameData; }
    NResultGameData& ResultGameData() { return m_ResultGameData; }
    // The account's stage progress counters, replaced by each login.
    const NetStageInfo& BaseInfo() const { return m_BaseStageInfo; }
    void SetBaseInfo(NetStageInfo info) { m_BaseStageInfo = std::move(info); }
    // Drops the attempt and the result record.
    void Clear() {
        m_TryGameData = NTryGameData();
        m_ResultGameData = NResultGameData();
        Deck_Lives.clear();
    }

    // Files a start answer's drops into the attempt's list of that kind.
    void UpdateDropRewardInfo(NDropRewardType type, const NetDropRewardInfo& info);

    // The starters: each sets up the attempt for its mode and sends the mode's start request on the session.
    // False when there is no stage row to try or no session.
    bool StartAdventureGame();
    bool StartCrystalDungeonGame();
    bool StartPvpGame(std::uint64_t rivalSeq);
    // The quest board's quest of that page and index: its clear marks that quest.
    bool StartQuestGame(int questPage, int questIndex);

    // The continuations the start answers call: the attempt is started and the battle loads.
    void OnProcess_AdventureStart() { StageStart(NGameMode::Adventure); }
    void OnProcess_CrystalDungeonStart() { StageStart(NGameMode::CrystalDungeon); }
    void OnProcess_PvpStart() { StageStart(NGameMode::Challenge); }
    void OnProcess_FriendlyMatch() { StageStart(NGameMode::PvPFriend); }
    void OnProcess_QuestStart() { StageStart(NGameMode::Quest); }
    void OnProcess_RoadTrialStart() { StageStart(NGameMode::RoadTrial); }
    void OnProcess_InvadeStart() { StageStart(NGameMode::Invade); }
    void OnProcess_StoryStart() { StageStart(NGameMode::Story); }
    void OnProcess_SurvivalStart() { StageStart(NGameMode::DeathTemple); }
    void OnProcess_RaidStart() { StageStart(NGameMode::Raid); }
    void OnProcess_InfinityStart(NGameMode mode) { StageStart(mode); }
    void OnProcess_EventStart() { StageStart(NGameMode::Event); }
    void OnProcess_DailyDungeonStart() { StageStart(NGameMode::DailyDungeon); }
    // The mode of the attempt last started.
    NGameMode StartedMode() const { return m_StartedMode; }

    // The clear grade of the running battle, 1 to 3 stars: one star lost per fallen hero.
    std::uint8_t CalculationGameClear(NGameMode mode, NLevelOfDifficulty difficulty) const;

    // The heroes still standing after the last clear, as decimal card sequence numbers.
    std::vector<std::string> Deck_Lives;
    // Each troop hero's experience at the start of the current wave, by card sequence number.
    void UpdateWaveDeckExp();
    const std::map<std::uint64_t, std::uint32_t>& WaveDeckExp() const { return m_WaveDeckExp; }

private:
    void StageStart(NGameMode mode);

    NetStageInfo m_BaseStageInfo;
    NTryGameData m_TryGameData;
    NResultGameData m_ResultGameData;
    NGameMode m_StartedMode = NGameMode::None;
    std::map<std::uint64_t, std::uint32_t> m_WaveDeckExp;

public:
    // Whether a deck hero may fight in the stage at all.
    static bool CheckSpawnCardInst(const NStageData* stageData, const NCardInstance* cardInst);
    // Applies the attempt's start to the battle that begins.
    void ApplyGameStart() {}
};

ENG_OPERATIONS(NStageInstance)
