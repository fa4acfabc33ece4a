/*
 * Derives tier and tier group from the same points, so the three stay in step.
 */
#include "client/modes/NPvpInfo.h"

#include "client/data/NDataManager.h"

void NPvpInfo::SetPvpPoint(std::uint32_t point) {
    m_PvpPoint = point;
    m_PvpTier = NDataManager::FindPvpTierByLP(point);
    m_PvpTierGroup = NDataManager::FindPvpTierGroupByLP(point);
}
