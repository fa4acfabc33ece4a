// The operations of NCardInstance that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/NCardInstance.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

eng::TimeSpan NCardInstance::GetPeriodSpareTimeSpan() {
    // Reading the time left never makes a session.
    const NSession* session = NSession::Existing();
    if (!session || m_PeriodType != PeriodType::P_Progress) {
        return eng::TimeSpan(0);
    }
    eng::TimeSpan left = m_NetCardInfo.expire_date - session->GetServerTimeNow();
    if (left.Ticks() > 0) {
        return left;
    }
    m_PeriodType = PeriodType::P_END;
    EndPeriodType(m_NetCardInfo.expire_type);
    return eng::TimeSpan(0);
}
