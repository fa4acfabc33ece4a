#pragma once

#include "client/data/NLevelOfDifficulty.h"

#include <optional>
#include <string>
#include <vector>

// One row of the stage table.
struct NStageData {
    int m_StageIndex = 0;
    int m_Chapter = 0;
    int m_Slot = 0;
    NLevelOfDifficulty m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
    // The scene paths of the stage's scene variants.
    std::vector<std::string> m_StageScenePathList;

    // Epic dungeons take the stage ids 3000 to 4000.
    bool CheckEpic() const { return m_StageIndex >= 3000 && m_StageIndex <= 4000; }
    // The idx-th scene variant's path; empty outside the list.
    std::string GetStageScenePath(int idx) const;
};
