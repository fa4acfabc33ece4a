#pragma once

#include "client/wire/NLevelOfDifficulty.h"

#include <memory>
#include <vector>

struct NStageData;

// One row of the epic dungeon table: one stage per difficulty.
struct NEpicDungeonData {
    struct NEpicDungeonDataInfo {
        NLevelOfDifficulty m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
        int m_StageIndex = 0;
    };

    int m_Index = 0;
    std::vector<NEpicDungeonDataInfo> m_DungeonDataList;

    // The stage row of the first entry of that difficulty; null when none or without a table manager.
    std::shared_ptr<const NStageData> GetEpicStageData(NLevelOfDifficulty levelOfDifficulty) const;
};
