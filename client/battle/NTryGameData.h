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

    // What the attempt drops, as its start answer gave it.
    struct DropInfo {
        bool m_DropGold = false;
        std::vector<int> m_DropCardList;
        std::vector<int> m_DropItemList;
    };

    // The attempt's key from the start answer; the clear, wave and continue requests send it back.
    std::string m_GameKey;

    // The heroes the attempt rewards; the battle loading consumes the list.
    std::optional<std::vector<std::uint32_t>> m_RewardCardIndexList;
    std::optional<DropInfo> m_DropInfo;
    // What the stage's traps may drop, kept apart from the enemies' drops.
    std::optional<DropInfo> m_TrapDropInfo;
    bool m_DropRuby = false;
    bool m_TrapDropRuby = false;
    // Forgets both drop lists before a start answer fills them again.
    void ClearDropFlag() {
        m_DropInfo.reset();
        m_TrapDropInfo.reset();
        m_DropRuby = false;
        m_TrapDropRuby = false;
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
