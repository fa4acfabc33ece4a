#pragma once

#include "client/data/NStageData.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One attempt at a stage: its phase, its key, what it promised to drop and which scene it is fought in.
struct NTryGameData {
    ENG_ENUM_IN_CLASS(
        NTryGameState, std::int32_t,
        (TryGameState_None)(TryGameState_StartCutScene)(TryGameState_Game)(TryGameState_ClearCutScene))

    // What the start answer promised to drop, and which of it the battle has given out (the enemy side sets
    // the flags as it hands the drops out).
    struct NDropInfo {
        bool m_DropGold = false;
        bool m_DropGoldFlag = false;
        bool m_DropRuby = false;
        bool m_DropRubyFlag = false;
        std::vector<int> m_DropCardList;
        std::vector<int> m_DropItemList;
        // One per entry of the card and item lists, true once given out; empty when not armed.
        std::vector<bool> m_DropCardFlagList;
        std::vector<bool> m_DropItemFlagList;
    };

    NTryGameState m_TryGameState = NTryGameState::TryGameState_None;
    // The attempt's key from the start answer; the clear, wave and continue requests send it back.
    std::string m_GameKey;
    // Story cut-scenes are shown in this attempt.
    bool m_ShowStory = false;
    std::optional<NDropInfo> m_DropInfo;
    // The drops of the stage's traps, kept apart from the enemies' drops.
    std::optional<NDropInfo> m_EpicDropInfo;
    // The heroes the attempt rewards; the battle loading registers their resources and consumes the list.
    std::optional<std::vector<std::uint32_t>> m_RewardCardIndexList;
    // The trap of each wave, from the start answer.
    std::optional<std::vector<int>> m_WaveTrapList;
    // The scene variant the battle uses, drawn when the stage is set.
    int m_RandStageIdx = 0;

    const std::shared_ptr<const NStageData>& TryStageData() const { return m_TryStageData; }
    // Sets the attempt's stage; a present row also draws which of its scenes the battle uses (0 when it
    // names none), a null row keeps the last draw.
    void SetTryStageData(std::shared_ptr<const NStageData> stageData);
    // The scene the battle loads: the drawn variant of the stage row, or empty without a row or when the
    // table's path is not a plain bundle key (absolute or climbing out with "..").
    std::string StageScenePath() const;

    // Back to no attempt: no phase, no key, no stage, first scene, no pending drops.
    void Clear();
    // Forgets the wave traps and which drops were given out, before a start answer fills them again.
    void ClearDropFlag();
    // Whether the ordinary drops still hold something not given out; the trap drops do not count.
    bool ExistDrop() const;

private:
    std::shared_ptr<const NStageData> m_TryStageData;
};
