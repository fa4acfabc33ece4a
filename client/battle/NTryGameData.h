#pragma once

#include "client/data/NStageData.h"
#include "engine/text/EnumTable.h"

#include <string>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One attempt at a stage.
struct NTryGameData {
    ENG_ENUM_IN_CLASS(
        NTryGameState, std::int32_t,
        (TryGameState_None)(TryGameState_StartCutScene)(TryGameState_Game)(TryGameState_ClearCutScene))

    NTryGameState m_TryGameState = NTryGameState::TryGameState_None;
    // The scene variant the battle uses, drawn when the stage is set.
    int m_RandStageIdx = 0;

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
    // The attempt's key from the start answer; the clear, wave and continue requests send it back.
    std::string m_GameKey;
    // The heroes the attempt rewards; the battle loading consumes the list.
    std::optional<std::vector<std::uint32_t>> m_RewardCardIndexList;
    std::optional<NDropInfo> m_DropInfo;
    // The drops of the stage's traps, kept apart from the enemies' drops.
    std::optional<NDropInfo> m_EpicDropInfo;
    // Forgets both drop lists before a start answer fills them again.
    void ClearDropFlag() {
        m_DropInfo.reset();
        m_EpicDropInfo.reset();
    }
    // The trap ids placed for this attempt.
    std::optional<std::vector<int>> m_WaveTrapList;
    // Story cut-scenes are shown with their voices.
    bool m_ShowStory = false;

    const std::shared_ptr<const NStageData>& TryStageData() const { return m_TryStageData; }
    // Sets the attempt's stage; a present row also draws which of its scenes the battle uses.
    void SetTryStageData(std::shared_ptr<const NStageData> stageData);

private:
    std::shared_ptr<const NStageData> m_TryStageData;
};
