#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"

// Loaders not written yet read nothing.
void NDataManager::LoadStageData() {}
void NDataManager::LoadChapterData() {}
void NDataManager::LoadWorldData() {}
void NDataManager::LoadQuestData() {}
void NDataManager::LoadStoryData() {}
void NDataManager::LoadTowerData() {}
void NDataManager::LoadDailyDungeonData() {}
void NDataManager::LoadEpicDungeonData() {}
void NDataManager::LoadRaidData() {}
void NDataManager::LoadRaidRewardData() {}
void NDataManager::LoadGuildDungeonData() {}
void NDataManager::LoadCutSceneData() {}
void NDataManager::LoadTutoData() {}
void NDataManager::LoadInvadeDefenceToolData() {}
void NDataManager::LoadInvadeComsumePointData() {}

std::shared_ptr<const NStageData> NDataManager::FindStageData(int keyValue) {
    LoadStageData();
    return m_StageDataMap.Share(keyValue);
}

std::shared_ptr<const NStageData> NDataManager::FindStageData(int chater, int slot,
                                                              NLevelOfDifficulty levelOfDifficulty) {
    LoadStageData();
    for (const auto& [id, row] : m_StageDataMap) {
        if (row->m_Chapter == chater && row->m_Slot == slot &&
            row->m_LevelOfDifficulty == levelOfDifficulty && !row->CheckEpic()) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const NStageData> NDataManager::FindepicDungeonData(int chater,
                                                                    NLevelOfDifficulty levelOfDifficulty) {
    LoadStageData();
    for (const auto& [id, row] : m_StageDataMap) {
        if (row->m_Chapter == chater && row->m_LevelOfDifficulty == levelOfDifficulty && row->CheckEpic()) {
            return row;
        }
    }
    return nullptr;
}

void NDataManager::BuildStageInfo() {}
