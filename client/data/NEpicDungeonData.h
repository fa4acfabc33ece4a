#pragma once

#include "client/data/NLevelOfDifficulty.h"

#include <vector>

// One row of the epic dungeon table: one stage per difficulty.
struct NEpicDungeonData {
    struct NEpicDungeonDataInfo {
        NLevelOfDifficulty m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
        int m_StageIndex = 0;
    };

    int m_Index = 0;
    std::vector<NEpicDungeonDataInfo> m_DungeonDataList;
};
