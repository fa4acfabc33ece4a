/*
 * Localises the tutorial's name key, answering an empty name without a lookup.
 */
#include "client/data/NTutoData.h"

#include "client/base/NUtil.h"

std::string NTutoData::GetTutoNameNS() const {
    return m_TutoNameNs.empty() ? std::string() : NUtil::Localize(m_TutoNameNs);
}
