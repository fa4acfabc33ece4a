#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/model/NSkillMacroInven.h"
#include "client/model/battle/NDropRewardType.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/battle/NTryGameData.h"
#include "client/data/WealthType.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetDropRewardInfo.h"
#include "client/wire/NetStageInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "client/base/TroopType.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NCardInstance;
class NEventDelegate;
class NUserInstance;

// The stage-attempt model: the current attempt, the last battle's result record, the account's stage
// progress counters, the heroes' experience snapshots, the skill-macro progress of both sides, and the start
// of every mode's battle through its local checks, the start-check task and the mode's start request.
// The state is the player's and lives here, below the session that fills it; the starts call the battle and
// its screens, so they are defined in client/battle/NStageInstance.cpp.
class NStageInstance : public eng::Component {
    ENG_CLASS(NStageInstance, eng::Component)
public:
    static inline eng::Ref<NStageInstance> sm_Instance;

    // One deck hero's experience when a snapshot was taken.
    struct NCardExpInfo {
        std::uint64_t m_Guid = 0;
        std::int32_t m_Exp = 0;
        // Copies the hero's sequence number and experience; a null hero changes nothing.
        void UpdateCardExpInfo(const NCardInstance* cardInst);
    };

    // A side's progress through its skill-macro list.
    struct NSkillMacroProcInfo {
        float m_ProcTime = 0.0f;
        int m_MacroStep = 0;
        void Clear() {
            m_ProcTime = 0.0f;
            m_MacroStep = 0;
        }
        // On to the next entry, back to the first past the end of the list (when one is given).
        void NextStep(const NSkillMacroInven::MacroList* macroInfoList);
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The account's stage progress counters, replaced by each login.
    const NetStageInfo& BaseInfo() const { return m_BaseStageInfo; }
    void SetBaseInfo(NetStageInfo info) { m_BaseStageInfo = std::move(info); }
    NTryGameData& TryGameData() { return m_TryGameData; }
    void SetTryGameData(NTryGameData data) { m_TryGameData = std::move(data); }
    int TryCrystalChapter() const { return m_TryCrystalChapter; }
    void SetTryCrystalChapter(int chapter) { m_TryCrystalChapter = chapter; }
    int LastClearStage() const { return m_LastClearStageIdx; }
    void SetLastClearStage(int stageIndex) { m_LastClearStageIdx = stageIndex; }
    NResultGameData& ResultGameData() { return m_ResultGameData; }
    void SetResultGameData(NResultGameData data) { m_ResultGameData = std::move(data); }
    // The heroes still standing after the last clear, as decimal card sequence numbers.
    std::vector<std::string> Deck_Lives;
    // Each deck slot's hero experience at the stage's start and at the current wave's start; an empty slot
    // has no entry.
    const std::vector<std::optional<NCardExpInfo>>& Deck_Exps() const { return m_DeckExps; }
    const std::vector<std::optional<NCardExpInfo>>& Deck_WaveExps() const { return m_DeckWaveExps; }
    // Skill-macro progress: the player's side first, then the opposing side.
    std::array<NSkillMacroProcInfo, 2> m_SkillMacroProcInfo;
    // The start-check task goes on while this holds.
    bool m_bNextStep = false;
    // The running start-check task, so that it can be stopped.
    eng::TaskHandle m_currentRoutine;

    // Back to no attempt, no result and no cleared stage, for the next account.
    void Clear();
    // Files a start answer's drops into the attempt; lists the answer leaves out are empty.
    void UpdateDropRewardInfo(NDropRewardType type, const NetDropRewardInfo& info);

    // ---- send operations: local checks, then the start-check task ----
    void SendStartAdventureGame();
    bool SendStartEventGame();
    void SendStartCrystalDungeonGame();
    void SendStartQuestGame();
    void SendStartPvpGame(bool check_stamina);
    void SendStartRoadTrialGame();
    void SendStartPvpGameWithFriend();
    void SendStartRaidGame();
    void SendStartInfinityTowerGame(int stageIndex);
    void SendStartInfinityDragonGame(int stageIndex);
    bool SendStartDailyDungeonGame();
    void SendStartGuildGame();
    void SendStartGameView();
    void SendStartSurvivalGame();
    void SendStartInvadeGame();
    void SendStartStoryGame();
    void SetStoryGame();
    void SendStartArenaGame() {}

    // ---- start operations, run by name once the checks passed ----
    void OnSendStartAdventureGame();
    void StartAdventureGame();
    void StartEventGame();
    void StartCrystalDungeonGame();
    // The quest board's quest (NQuestInven's TryQuestPage and TryQuestIndex, which its clear marks).
    void StartQuestGame();
    // Records that quest of the board as the one being fought, then starts it; false without a session.
    bool StartQuestGame(int questPage, int questIndex);
    void StartPvpGame();
    void StartRoadTrialGame();
    void RaidExceptionCheck();
    void StartRaidGame();
    void StartRaidGameByTicket();
    void StartRaidGameByRuby();
    void StartInfinityTowerGame();
    void StartInfinityGoldGame();
    void StartDailyDungeonGame();
    void StartDailyDungeonGameByTicket();
    void StartDailyDungeonGameByRuby();
    void StartGuildGame();
    void StartSurvival();
    void StartInvade();
    void StartStoryGame();
    void StartArena() {}

    // The start-check task: stage row, deck, rented heroes, guest heroes, storage space; a problem waits for
    // the player's answer, every pass ends in eventGo.
    eng::Task CheckGameStart(std::shared_ptr<const NStageData> stageData, NGameMode gameMode,
                             TroopType troopType, NTroopsNo troopsNo,
                             std::optional<std::vector<WealthType>> wealthTypeList, bool isRewardCheck,
                             NEventDelegate eventGo);
    // Gives up the start: the task stops, the stage dialog stops waiting and endless repeat play ends.
    void EndGameStart();
    // The start answer arrived: on to the cut-scene or the battle loading scene.
    void StageStart();
    void ApplyGameStart() {}
    void FailedStartAdventureGame();
    bool CheckStoryGame();
    // Refreshes the server details of the heroes about to fight.
    bool Request_InGameCardInfos(TroopType troop_type);

    // The answer hooks of the start requests.
    void OnProcess_AdventureStart() { StageStartOf(NGameMode::Adventure); }
    void OnProcess_EventStart() { StageStartOf(NGameMode::Event); }
    void OnProcess_CrystalDungeonStart() { StageStartOf(NGameMode::CrystalDungeon); }
    void OnProcess_QuestStageStart() { StageStartOf(NGameMode::Quest); }
    void OnProcess_PvpStart() { StageStartOf(NGameMode::Challenge); }
    void OnProcess_FriendlyMatch() { StageStartOf(NGameMode::PvPFriend); }
    void OnProcess_RoadTrialStart() { StageStartOf(NGameMode::RoadTrial); }
    void OnProcess_InvadeStart() { StageStartOf(NGameMode::Invade); }
    void OnProcess_InfinityTowerStart() { StageStartOf(NGameMode::Infinity); }
    void OnProcess_InfinityGoldStart() { StageStartOf(NGameMode::Dragon); }
    void OnProcess_SurvivalStart() { StageStartOf(NGameMode::DeathTemple); }
    void OnProcess_GuildInvadeStart() { StageStartOf(NGameMode::Invade); }
    void OnProcess_DailyDungeonStart() { StageStartOf(NGameMode::DailyDungeon); }
    void OnProcess_RaidStart() { StageStartOf(NGameMode::Raid); }
    void OnProcess_GuildWarStart() { StageStartOf(NGameMode::GuildWar); }
    void OnProcess_StoryStart() { StageStartOf(NGameMode::Story); }
    // The mode of the attempt last started.
    NGameMode StartedMode() const { return m_StartedMode; }

    // The OK answers of the no-deck boxes: on to the troop screen of the mode.
    void OnNotifyNoDeckPvpGame();
    void OnNotifyNoDeckRaidGame();
    void OnNotifyNoDeckGuildGame();
    void OnNotifyNoDeckSurvivalGame();
    void OnNotifyNoDeckRoadTrialGame();
    void OnNotifyNoDeckInvadeGame();
    void OnNotifyNoDeckStoryGame();

    // ---- start-check passes, guest heroes and spawn eligibility ----
    // Waits fTime seconds of game time, then lets the start checks go on.
    eng::Task NextCheck(float fTime);
    void WealthPass();
    void PeroidCardPass();
    void PeroidItemPass();
    void OverridePass();
    void NextGameStartCheck();
    // The deck hero whose card group a guest hero of the stage shares, or null; with func, the player is
    // told and yes invokes func on this object.
    std::shared_ptr<NCardInstance> CheckOverrideDeck(TroopType troopType, NTroopsNo troopsNo,
                                                     const char* func);
    // Whether a deck hero may fight in the stage at all.
    static bool CheckSpawnCardInst(const NStageData* stageData, const NCardInstance* cardInst);

    // ---- clear grade and experience snapshots ----
    // The clear grade of the running battle, 1 to 3 stars, from the play time and the knock-outs.
    std::uint8_t CalculationGameClear(NGameMode game_mode, NLevelOfDifficulty levelOfDifficulty) const;
    // Both snapshots from the deck of the attempt's mode (none for quest, battle viewer and event).
    void SaveDeckExp();
    void SaveDeckExp(const std::vector<std::shared_ptr<NCardInstance>>& deckList);
    void UpdateWaveDeckExp();
    // Presents the level-ups since the wave snapshot: effect, full heal and achievement updates.
    void ProcWaveLevelUp();

private:
    void StageStartOf(NGameMode mode);
    // Starts the start-check task in place of any older one.
    void RunCheckGameStart(eng::Task task);
    void SetWaitForServer(bool wait);
    void LoadSceneStage(NSceneStage target);
    static void RefreshMercenaries();
    // The raid and daily-dungeon start requests, free, with a pass or with rubies.
    void SendRaidStart(std::uint8_t isRuby, std::optional<NetUseMaterial> material);
    void SendDailyStart(std::uint8_t isRuby, std::optional<NetUseMaterial> material);
    // Records an accepted start warning on the account and lets the checks go on.
    void RecordPass(bool NUserInstance::*pass);
    // The level-up effect and full heal of a hero's unit on the field.
    static void PresentLevelUp(NCardInstance& hero);

    NetStageInfo m_BaseStageInfo;
    NTryGameData m_TryGameData;
    int m_TryCrystalChapter = 0;
    int m_LastClearStageIdx = 0;
    NResultGameData m_ResultGameData;
    std::vector<std::optional<NCardExpInfo>> m_DeckExps;
    std::vector<std::optional<NCardExpInfo>> m_DeckWaveExps;
    NGameMode m_StartedMode = NGameMode::None;
};

ENG_OPERATIONS(NStageInstance, ENG_OP(SendStartAdventureGame), ENG_OP(SendStartCrystalDungeonGame),
               ENG_OP(SendStartSurvivalGame), ENG_OP(SendStartStoryGame), ENG_OP(OnSendStartAdventureGame),
               ENG_OP(StartAdventureGame), ENG_OP(StartEventGame), ENG_OP(StartCrystalDungeonGame),
               ENG_OP(StartQuestGame), ENG_OP(StartPvpGame), ENG_OP(StartRoadTrialGame),
               ENG_OP(RaidExceptionCheck), ENG_OP(StartRaidGame), ENG_OP(StartRaidGameByTicket),
               ENG_OP(StartRaidGameByRuby), ENG_OP(StartInfinityTowerGame), ENG_OP(StartInfinityGoldGame),
               ENG_OP(StartDailyDungeonGame), ENG_OP(StartDailyDungeonGameByTicket),
               ENG_OP(StartDailyDungeonGameByRuby), ENG_OP(StartGuildGame), ENG_OP(StartSurvival),
               ENG_OP(StartInvade), ENG_OP(StartStoryGame), ENG_OP(StartArena), ENG_OP(EndGameStart),
               ENG_OP(StageStart), ENG_OP(FailedStartAdventureGame), ENG_OP(OnNotifyNoDeckPvpGame),
               ENG_OP(OnNotifyNoDeckRaidGame), ENG_OP(OnNotifyNoDeckGuildGame),
               ENG_OP(OnNotifyNoDeckSurvivalGame), ENG_OP(OnNotifyNoDeckRoadTrialGame),
               ENG_OP(OnNotifyNoDeckInvadeGame), ENG_OP(OnNotifyNoDeckStoryGame), ENG_OP(WealthPass),
               ENG_OP(PeroidCardPass), ENG_OP(PeroidItemPass), ENG_OP(OverridePass),
               ENG_OP(NextGameStartCheck))
