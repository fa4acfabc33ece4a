#include "client/data/NPostSenderData.h"

#include "client/app/NUtil.h"

std::string NPostSenderData::GetSenderNs() const {
    return NUtil::Localize(m_SenderNs);
}
