/*
 * Looks the buff row up through the table manager on every call.
 */
#include "client/data/NGuildSkillData.h"

#include "client/data/NDataManager.h"

std::shared_ptr<const NBuffData> NGuildSkillData::GetBuffData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindBuffData(m_Buff) : nullptr;
}
