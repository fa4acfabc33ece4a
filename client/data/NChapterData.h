#pragma once

#include "client/data/NAdvStageDepth.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NStageData;

// One clear-star reward of a chapter: the stars needed and the reward row.
struct NClearStarReward {
    int star = 0;
    int reward_id = 0;
};

// One row of the chapter table: a chapter of an adventure world with its clear-star rewards. Its stage lists
// are filed by the stage info once the stage table is in.
struct NChapterData {
    int m_ChapterIndex = 0;
    NAdvStageDepth m_World = NAdvStageDepth::None;
    int m_Chapter = 0;
    std::string m_ChapterName;
    std::vector<NClearStarReward> m_StarReward01;
    std::vector<NClearStarReward> m_StarReward02;
    std::vector<NClearStarReward> m_StarReward03;
    // One list per difficulty, Easy to Hell; none until a stage of that difficulty is filed.
    std::array<std::optional<std::vector<std::shared_ptr<const NStageData>>>, 4> m_StageList;

    // The stages filed at that difficulty; null for none filed or a difficulty outside the four.
    const std::vector<std::shared_ptr<const NStageData>>* GetStagetList(int levelOfDifficulty) const {
        if (levelOfDifficulty < 0 || levelOfDifficulty >= static_cast<int>(m_StageList.size())) {
            return nullptr;
        }
        const auto& list = m_StageList[static_cast<std::size_t>(levelOfDifficulty)];
        return list ? &*list : nullptr;
    }
};
