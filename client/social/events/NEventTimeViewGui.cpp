/*
 * Counts down an event from a private copy of its record: SetTimeData refreshes the copy, and the
 * other methods read it.
 */
#include "client/social/events/NEventTimeViewGui.h"

#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/pages/NEventBurning.h"

void NEventTimeViewGui::SetTimeData() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    // Without a store or a kind the old copy stays; a kind that is not running clears it.
    if (events && m_EventType != NEventType::None) {
        const NetEventInfo* running = events->GetEnableEvent(m_EventType);
        m_EventInfo = running ? std::optional<NetEventInfo>(*running) : std::nullopt;
    }
}

bool NEventTimeViewGui::IsAlive() {
    return m_EventInfo && NEventInven::IsEnable(&*m_EventInfo, true);
}

eng::TimeSpan NEventTimeViewGui::Remaind() {
    if (m_EventType == NEventType::None || !m_EventInfo) {
        return kNoTime;
    }
    const eng::DateTime end = NEventInven::GetEndDateTime(&*m_EventInfo);
    const eng::DateTime now = NSession::ServerNow();
    // Measured on the server's clock and never negative: past the end it gives kNoTime.
    return end > now ? end - now : kNoTime;
}

std::string NEventTimeViewGui::DetailMessage() {
    return NEventBurning::BoostsText(m_EventInfo ? &*m_EventInfo : nullptr, "\n");
}
