/*
 * Keeps the server's event records and restarts or stops the day's play clock. A record is
 * identified by type and number together, so several records of one type can be held side by side.
 */
#include "client/social/NEventInven.h"

#include "client/model/NUserInstance.h"
#include "client/net/NSessionStores.h"
#include "engine/core/Time.h"

void NEventInven::Awake() {
    sm_Instance = eng::Ref<NEventInven>(this);
}

void NEventInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventInven::Clear() {
    m_EventInfos.clear();
    m_LastJoinTime = eng::DateTime();
    m_TodayJoinTime = 0.0;
    m_StartTime = 0.0;
}

void NEventInven::OnChangeLoginTime() {
    m_LastJoinTime = NUserInstance::GetNow();
    m_TodayJoinTime = 0.0;
    m_StartTime = eng::Time::UnscaledTime();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{24, "NEventInven",
                                                &NSessionStores::ClearInstance<NEventInven>};
// The pointer leads into m_EventInfos, so it must not be kept across SetEventInfo or Clear: adding
// a record can move the vector's contents, and clearing ends them.
const NetEventInfo* NEventInven::FindEventInfo(NEventType type) const {
    for (const NetEventInfo& held : m_EventInfos) {
        if (held.eventType == type) {
            return &held;
        }
    }
    return nullptr;
}

void NEventInven::SetEventInfo(const NetEventInfo& info) {
    for (NetEventInfo& held : m_EventInfos) {
        if (held.eventType == info.eventType && held.eventNum == info.eventNum) {
            // Replacing in place keeps the record's position, which decides what FindEventInfo
            // returns first.
            held = info;
            return;
        }
    }
    m_EventInfos.push_back(info);
}
