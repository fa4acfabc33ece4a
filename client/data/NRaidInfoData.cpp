#include "client/data/NRaidInfoData.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"

NLevelOfDifficulty NRaidInfoData::GetLevelOfDifficulty() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStageData> stage = data ? data->FindStageData(m_StageIdx) : nullptr;
    return stage ? stage->m_LevelOfDifficulty : NLevelOfDifficulty::Easy;
}
