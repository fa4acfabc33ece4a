/*
 * Looks the sender's name up by its term on each call.
 */
#include "client/data/NPostSenderData.h"

#include "client/base/NUtil.h"

std::string NPostSenderData::GetSenderNs() const {
    return NUtil::Localize(m_SenderNs);
}
