#pragma once

#include "client/data/NLevelOfDifficulty.h"

#include <vector>

// One difficulty of a daily dungeon.
struct NDailyDungeonStageData {
    NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
    int stageId = 0;
};

// One row of the daily-dungeon table: the dungeon of a day of the week and its stage per difficulty.
struct NDailyDungeonData {
    int m_Index = 0;
    // The day of the week the dungeon opens (0 is Sunday).
    int m_DayOfWeek = 0;
    std::vector<NDailyDungeonStageData> stageData;
};
