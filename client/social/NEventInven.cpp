#include "client/social/NEventInven.h"

#include "client/model/NUserInstance.h"
#include "engine/core/Time.h"

void NEventInven::Awake() {
    sm_Instance = eng::Ref<NEventInven>(this);
}

void NEventInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventInven::OnChangeLoginTime() {
    m_LastJoinTime = NUserInstance::GetNow();
    m_TodayJoinTime = 0.0;
    m_StartTime = eng::Time::UnscaledTime();
}

void NEventInven::SetEventInfo(const NetEventInfo& info) {
    for (NetEventInfo& held : m_EventInfos) {
        if (held.eventType == info.eventType && held.eventNum == info.eventNum) {
            held = info;
            return;
        }
    }
    m_EventInfos.push_back(info);
}
