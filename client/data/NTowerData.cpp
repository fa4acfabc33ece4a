/*
 * Gives a tower's display name, localising only a name that is set.
 */
#include "client/data/NTowerData.h"

#include "client/base/NUtil.h"

std::string NTowerData::GetTowerNameNS() const {
    return m_TowerNameNs.empty() ? std::string() : NUtil::Localize(m_TowerNameNs);
}
