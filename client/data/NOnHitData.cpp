/*
 * Resolves the buff id through the table manager on every call; null while no manager exists.
 */
#include "client/data/NOnHitData.h"

#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"

std::shared_ptr<const NBuffData> NOnHitData::OnHitBuff() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindBuffData(m_OnHitBuffId) : nullptr;
}
