/*
 * Tracks when a currency's next charge is due, so that the client knows when to ask the server for
 * the count. The due time is the last update plus the interval and a wait for the server; below
 * the cap, passing it makes the currency due for a sync. A reply or a failure releases the lock
 * and sets the next time.
 */
#include "client/model/shop/WealthInfo.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "engine/text/TextFormat.h"
#include "client/model/NUserInstance.h"

#include <algorithm>
#include <memory>

WealthInfo::WealthInfo(::WealthType type, std::uint32_t maxCount, std::uint32_t autoChargeMaxCount,
                       double intervalSeconds)
    : m_WealthType(type),
      m_MaxCount(maxCount),
      m_AutoChargeMaxCount(autoChargeMaxCount),
      m_Interval(eng::TimeSpan::FromSeconds(intervalSeconds)) {}

eng::TimeSpan WealthInfo::Lead() const {
    return m_Interval + eng::TimeSpan::FromSeconds(NConstants::SERVER_SYNC_WAIT_TIME);
}

void WealthInfo::Update_NextTime(eng::DateTime prep_update_time) {
    if (IsAutoCharge()) {
        m_NextUpdateTime = prep_update_time + Lead();
    }
}

void WealthInfo::SetCount(std::uint32_t count) {
    // Compares the old count with the new one, so it must run before the store. With a cap of 10,
    // going from 10 to 9 starts the timer, while 9 to 8 leaves it running.
    if (IsAutoCharge() && m_Count >= m_AutoChargeMaxCount && count < m_AutoChargeMaxCount) {
        Update_NextTime(NUserInstance::GetNow());
    }
    m_Count = count;
}

bool WealthInfo::IsDirty(eng::DateTime now) const {
    if (m_IsDirty) {
        return true;
    }
    return IsAutoCharge() && m_Count < m_AutoChargeMaxCount && m_NextUpdateTime <= now;
}

void WealthInfo::Update_RemainedTime(eng::DateTime now) {
    // This span turns negative once the charge is overdue, whereas RemainedUpdaetTime stops at
    // zero.
    m_RemainedUpdaetTime = m_NextUpdateTime - now;
    // The clock went back: the next charge is never more than one interval away.
    if (m_RemainedUpdaetTime > Lead()) {
        m_NextUpdateTime = now + Lead();
    }
}

eng::TimeSpan WealthInfo::RemainedUpdaetTime(eng::DateTime now) const {
    return m_NextUpdateTime > now ? m_NextUpdateTime - now : eng::TimeSpan::Zero();
}

eng::TimeSpan WealthInfo::RemainedUpdaetTime() const {
    return RemainedUpdaetTime(NUserInstance::GetNow());
}

std::string WealthInfo::DisplayCount() const {
    const std::string count = NUtil::GetMoneyString(std::to_string(m_Count));
    if (m_Count < m_AutoChargeMaxCount) {
        return eng::TextFormat::Format("{0}/{1}", count, m_AutoChargeMaxCount);
    }
    return count;
}

// Shows the span stored by the last Update_RemainedTime, so the text moves only when that is
// called.
std::string WealthInfo::DisplayTime() const {
    return m_Count < m_AutoChargeMaxCount ? NUtil::GetTimeSimpleString(m_RemainedUpdaetTime) : std::string();
}

void WealthInfo::OnSyncReply(std::uint32_t count, eng::DateTime lastUpdateTime, eng::DateTime now) {
    m_IsLock = false;
    m_IsReady = true;
    m_IsDirty = false;
    OnRecv_Count(static_cast<int>(count));
    // The account setters hand the count on only to a registered object; this one may be on its own.
    m_Count = count;
    m_LastUpdateTime = lastUpdateTime;
    Update_NextTime(m_LastUpdateTime);
    // Without a later time, IsDirty would hold again right after this reply.
    if (IsAutoCharge() && m_NextUpdateTime <= now && count < m_AutoChargeMaxCount) {
        // A charge the server should already have made is missing: ask again a full interval later.
        m_LastUpdateTime = now + eng::TimeSpan::FromSeconds(kRetrySeconds);
        Update_NextTime(m_LastUpdateTime);
    }
}

void WealthInfo::OnSyncFailed(eng::DateTime now) {
    m_IsLock = false;
    // Set directly, since Update_NextTime would add the whole interval to the retry.
    m_NextUpdateTime = now + eng::TimeSpan::FromSeconds(kRetrySeconds);
}
