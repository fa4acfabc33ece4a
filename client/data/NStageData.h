#pragma once

#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NOverrideDeck.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NAdvStageDepth.h"
#include "client/base/TroopType.h"
#include "engine/codec/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NCutSceneData;
struct NRewardData;

// One row of the stage table: a playable stage of any game mode.
struct NStageData {
    int m_StageIndex = 0;
    int m_NeedCrystal = 0;
    // Not filled by the table.
    int m_InvadeEpicStage = 0;
    int m_InvadeStage = 0;
    int m_ClearEXP = 0;
    int m_ClearUserEXP = 0;
    int m_ClearGold = 0;
    // Not filled by the table.
    int m_ClearJewel = 0;
    // String-table ids of up to 5 scene paths; 0 for none.
    int m_StageScenePath0 = 0;
    int m_StageScenePath1 = 0;
    int m_StageScenePath2 = 0;
    int m_StageScenePath3 = 0;
    int m_StageScenePath4 = 0;
    NAdvStageDepth m_World = NAdvStageDepth::None;
    int m_Chapter = 0;
    int m_Slot = 0;
    NLevelOfDifficulty m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
    int m_RewardDataId = 0;
    int m_WaveRewardId1 = 0;
    int m_WaveRewardId2 = 0;
    int m_WaveRewardId3 = 0;
    int m_WaveRewardId4 = 0;
    int m_StartCutSceneId = 0;
    int m_WaveClearCutSceneId = 0;
    int m_StageLevel = 0;
    // Kept whole: the table's values above 255 are not cut to their low 8 bits.
    int m_SkillLevel = 0;
    int m_StagePower = 0;
    NGameMode m_GameMode = NGameMode::None;
    std::optional<NSpawnTroopData> m_SpawnWaveTroop0;
    std::optional<NSpawnTroopData> m_SpawnWaveTroop1;
    std::optional<NSpawnTroopData> m_SpawnWaveTroop2;
    std::optional<NOverrideDeck> m_OverrideDeck0;
    std::optional<NOverrideDeck> m_OverrideDeck1;
    std::optional<NOverrideDeck> m_OverrideDeck2;
    std::optional<NOverrideDeck> m_OverrideDeck3;
    std::optional<NOverrideDeck> m_OverrideDeck4;
    ENG_RECORD(NStageData, ENG_FIELD(m_StageIndex), ENG_FIELD(m_NeedCrystal), ENG_FIELD(m_InvadeEpicStage),
               ENG_FIELD(m_InvadeStage), ENG_FIELD(m_ClearEXP), ENG_FIELD(m_ClearUserEXP),
               ENG_FIELD(m_ClearGold), ENG_FIELD(m_ClearJewel), ENG_FIELD(m_StageScenePath0),
               ENG_FIELD(m_StageScenePath1), ENG_FIELD(m_StageScenePath2), ENG_FIELD(m_StageScenePath3),
               ENG_FIELD(m_StageScenePath4), ENG_FIELD(m_World), ENG_FIELD(m_Chapter), ENG_FIELD(m_Slot),
               ENG_FIELD(m_LevelOfDifficulty), ENG_FIELD(m_RewardDataId), ENG_FIELD(m_WaveRewardId1),
               ENG_FIELD(m_WaveRewardId2), ENG_FIELD(m_WaveRewardId3), ENG_FIELD(m_WaveRewardId4),
               ENG_FIELD(m_StartCutSceneId), ENG_FIELD(m_WaveClearCutSceneId), ENG_FIELD(m_StageLevel),
               ENG_FIELD(m_SkillLevel), ENG_FIELD(m_StagePower), ENG_FIELD(m_GameMode),
               ENG_FIELD(m_SpawnWaveTroop0), ENG_FIELD(m_SpawnWaveTroop1), ENG_FIELD(m_SpawnWaveTroop2),
               ENG_FIELD(m_OverrideDeck0), ENG_FIELD(m_OverrideDeck1), ENG_FIELD(m_OverrideDeck2),
               ENG_FIELD(m_OverrideDeck3), ENG_FIELD(m_OverrideDeck4))

    // Epic dungeons take the stage ids 3000 to 4000.
    bool CheckEpic() const { return m_StageIndex >= 3000 && m_StageIndex <= 4000; }
    // The property m_StageScenePathList: the scene path ids 0 to 4 that are above 0, in order.
    std::vector<int> StageScenePathList() const;
    // The string-table text of the idx-th entry of that list; empty outside the list or without a table
    // manager.
    std::string GetStageScenePath(int idx) const;

    // The file name without folders and extension of the idx-th scene path; empty outside the list.
    std::string GetLoadType(int idx) const;
    // The deck the stage's game mode plays with; None for GameView and the modes without a deck.
    TroopType GetDeckTroopType() const;
    // Whether one of the waves' troops holds a hero of that class.
    bool ExistPlayerClass(int playerClass) const;
    // The property m_SpawnWaveTroopList: the waves 0 to 2 that are present, in order.
    std::vector<NSpawnTroopData> SpawnWaveTroopList() const;
    // How many of the waves 0 to 2 are present, without copying them (the battle screen asks every frame).
    int SpawnWaveCount() const;
    // The idx-th entry of m_SpawnWaveTroopList without copying the list (the sides ask every frame); null
    // outside the list.
    const NSpawnTroopData* SpawnWaveTroop(int idx) const;
    // The property m_OverrideDeckIdxList: the override decks 0 to 4 that are present, in order.
    std::vector<NOverrideDeck> OverrideDeckIdxList() const;

    static NGameMode StrToGameMode(std::string_view text);

    // The property m_RewardData: the clear reward row, or null.
    std::shared_ptr<const NRewardData> RewardData() const;
    // The reward row of wave 0 to 3; null for other waves, ids of 0 or less or without a table manager.
    std::shared_ptr<const NRewardData> WaveRewardData(int wave) const;
    // The properties m_StartCutScene and m_WaveClearCutScene: the cut-scene rows, or null.
    std::shared_ptr<const NCutSceneData> StartCutScene() const;
    std::shared_ptr<const NCutSceneData> WaveClearCutScene() const;
    // The localised name of the chapter row m_Chapter; empty without one.
    std::string GetChapterName() const;
    // The localised difficulty label, coloured or plain; empty for other difficulties.
    std::string GetLevelOfDifficultyName(bool colored) const;
    // The term of that label for a difficulty ("Label_Chapter_1" for Easy); empty for other difficulties.
    static std::string_view LevelOfDifficultyNameKey(NLevelOfDifficulty difficulty, bool colored);
    // The coloured label for the daily and crystal dungeons, the plain one elsewhere.
    std::string GetLevelOfDifficultyName(NGameMode gameMode) const;
    // "[difficulty]chapter-slot".
    std::string GetStageNameOnlyDifficulty() const;
    // The stage's display name by its game mode.
    std::string GetStageName() const;
};
