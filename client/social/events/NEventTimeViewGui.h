#pragma once

#include "client/gui/NTimeViewGui.h"
#include "client/wire/NetEventInfo.h"

#include <optional>

// How long an event of the kind named in its template still runs today, with its boosts as the detail;
// shown only while the event is on (within its dates and daily hours).
class NEventTimeViewGui : public NTimeViewGui {
    ENG_CLASS(NEventTimeViewGui, NTimeViewGui)
public:
    NEventType m_EventType = NEventType::None;
    // A copy of the running record of that kind, re-read at every refresh: the store may replace its list
    // between two refreshes.
    std::optional<NetEventInfo> m_EventInfo;

    eng::TimeSpan Remaind() override;
    bool IsAlive() override;
    std::string DetailMessage() override;
    void SetTimeData() override;
};

ENG_OPERATIONS(NEventTimeViewGui)
