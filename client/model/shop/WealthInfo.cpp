#include "client/model/shop/WealthInfo.h"

#include "client/data/NConstants.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebPacketSyncData.h"

#include <memory>

WealthInfo::WealthInfo(WealthType type, std::uint32_t maxCount, std::uint32_t autoChargeMaxCount,
                       double intervalSeconds)
    : m_WealthType(type),
      m_MaxCount(maxCount),
      m_AutoChargeMaxCount(autoChargeMaxCount),
      m_Interval(eng::TimeSpan::FromSeconds(intervalSeconds)) {}

eng::TimeSpan WealthInfo::Lead() const {
    return m_Interval + eng::TimeSpan::FromSeconds(NConstants::SERVER_SYNC_WAIT_TIME);
}

void WealthInfo::SetCount(std::uint32_t count) {
    if (m_Count >= m_AutoChargeMaxCount && count < m_AutoChargeMaxCount) {
        m_NextUpdateTime = NUserInstance::GetNow() + Lead();
    }
    m_Count = count;
}

bool WealthInfo::IsDirty(eng::DateTime now) const {
    if (m_IsDirty && m_RetryTime <= now) {
        return true;
    }
    return m_Count < m_AutoChargeMaxCount && m_NextUpdateTime <= now;
}

void WealthInfo::Update_RemainedTime(eng::DateTime now) {
    eng::DateTime latest = now + Lead();
    if (m_NextUpdateTime > latest) {
        m_NextUpdateTime = latest;
    }
}

eng::TimeSpan WealthInfo::RemainedUpdaetTime(eng::DateTime now) const {
    return m_NextUpdateTime > now ? m_NextUpdateTime - now : eng::TimeSpan::Zero();
}

eng::TimeSpan WealthInfo::RemainedUpdaetTime() const {
    return RemainedUpdaetTime(NUserInstance::GetNow());
}

void WealthInfo::Request_WealthInfo() {
    NSession* session = NSession::sm_Session();
    if (!session || m_IsLock) {
        return;
    }
    m_IsLock = true;
    m_IsDirty = false;
    auto packet = std::make_shared<WebPacket::SyncData>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().eWealthType = m_WealthType;
    // The reply may come after a new login dropped this object: it finds its object again by type and
    // address, so a stale reply changes nothing.
    const WealthType type = m_WealthType;
    const WealthInfo* self = this;
    auto current = [type, self]() -> WealthInfo* {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        WealthInfo* info = user ? user->GetWealthInfo(type) : nullptr;
        return info == self ? info : nullptr;
    };
    packet->Send(
        [packet, current] {
            if (WealthInfo* info = current()) {
                const auto& reply = packet->RecvPacket();
                info->OnSyncReply(reply.count, reply.update_time, NUserInstance::GetNow());
            }
        },
        [current] {
            if (WealthInfo* info = current()) {
                info->OnSyncFailed(NUserInstance::GetNow());
            }
        });
}

void WealthInfo::OnSyncReply(std::uint32_t count, eng::DateTime lastUpdateTime, eng::DateTime now) {
    m_IsLock = false;
    m_IsReady = true;
    m_IsDirty = false;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && m_WealthType == WealthType::Crystal) {
        user->SetCrystal(count);
    } else if (user && m_WealthType == WealthType::Dagger) {
        user->SetDagger(count);
    } else {
        SetCount(count);
    }
    // The account setters hand the count on only to a registered object; this one may be on its own.
    m_Count = count;
    m_LastUpdateTime = lastUpdateTime;
    m_NextUpdateTime = lastUpdateTime + Lead();
    if (m_NextUpdateTime <= now && m_Count < m_AutoChargeMaxCount) {
        m_IsDirty = true;
        m_RetryTime = now + eng::TimeSpan::FromSeconds(kRetrySeconds);
        m_NextUpdateTime = m_RetryTime;
    }
}

void WealthInfo::OnSyncFailed(eng::DateTime now) {
    m_IsLock = false;
    m_IsDirty = true;
    m_RetryTime = now + eng::TimeSpan::FromSeconds(kRetrySeconds);
}
