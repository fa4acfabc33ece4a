/*
 * Resolves a difficulty to a stage row through the dungeon's list and then the table manager.
 */
#include "client/data/NEpicDungeonData.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"

std::shared_ptr<const NStageData> NEpicDungeonData::GetEpicStageData(
    NLevelOfDifficulty levelOfDifficulty) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    for (const NEpicDungeonDataInfo& info : m_DungeonDataList) {
        if (info.m_LevelOfDifficulty == levelOfDifficulty) {
            // The first match decides: a later entry of the same difficulty is not tried.
            return data->FindStageData(info.m_StageIndex);
        }
    }
    return nullptr;
}
