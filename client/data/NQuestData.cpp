/*
 * Passes a quest's stored subject and description through NUtil::Localize on every call, keeping
 * no copy.
 */
#include "client/data/NQuestData.h"

#include "client/base/NUtil.h"

std::string NQuestData::GetSubjectNS() const {
    return NUtil::Localize(m_Subject);
}

std::string NQuestData::GetDescNs() const {
    return NUtil::Localize(m_Desc);
}
