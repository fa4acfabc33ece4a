#include "client/model/modes/NPvpInfo.h"

#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"

void NPvpInfo::SetPvpPoint(std::uint32_t point) {
    m_PvpPoint = point;
    m_PvpTier = NDataManager::FindPvpTierByLP(point);
    m_PvpTierGroup = NDataManager::FindPvpTierGroupByLP(point);
}

bool NPvpInfo::IsSeason() const {
    const eng::DateTime now = NSession::ServerNow();
    return now >= m_SeasonStartTime && now <= m_SeasonEndTime;
}
