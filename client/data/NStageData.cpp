#include "client/data/NStageData.h"

std::string NStageData::GetStageScenePath(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_StageScenePathList.size())) {
        return {};
    }
    return m_StageScenePathList[static_cast<std::size_t>(idx)];
}
