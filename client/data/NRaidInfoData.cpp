/*
 * Settles two raid difficulty questions: a row's own difficulty is read from its stage row, and
 * the stage that unlocks a difficulty comes from constants.
 */
#include "client/data/NRaidInfoData.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"

NLevelOfDifficulty NRaidInfoData::GetLevelOfDifficulty() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without a data manager the lookup is skipped, ending in Easy just as a missing row does.
    std::shared_ptr<const NStageData> stage = data ? data->FindStageData(m_StageIdx) : nullptr;
    return stage ? stage->m_LevelOfDifficulty : NLevelOfDifficulty::Easy;
}

int NRaidInfoData::RaidLockStage(NLevelOfDifficulty difficulty) {
    switch (difficulty) {
        case NLevelOfDifficulty::Easy:
            return 0;
        case NLevelOfDifficulty::Normal:
            return NConstantsCS::ContentsLock_Tarn::raidStageNormal;
        default:
            return NConstantsCS::ContentsLock_Tarn::raidStageHard;
    }
}
