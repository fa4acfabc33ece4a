/*
 * Stores the stage row, then draws a scene index from its path list.
 */
#include "client/battle/NTryGameData.h"

#include "engine/core/Random.h"

void NTryGameData::SetTryStageData(std::shared_ptr<const NStageData> stageData) {
    m_TryStageData = std::move(stageData);
    // Without a row or scenes, the previous index stays.
    if (m_TryStageData && !m_TryStageData->StageScenePathList().empty()) {
        m_RandStageIdx = eng::Random::Range(0, static_cast<int>(m_TryStageData->StageScenePathList().size()));
    }
}
