#pragma once

#include "client/net/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <vector>

// The events store. For now the day-bound part the account model drives: the play clock of the current
// server day, which a new login day restarts.
class NEventInven : public eng::Component {
    ENG_CLASS(NEventInven, eng::Component)
public:
    static inline eng::Ref<NEventInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Stops the day's play clock, for the next account.
    void Clear();

    // A new login day: the day's play time starts again from now.
    void OnChangeLoginTime();

    // When the day's play clock last restarted (server clock), the play time counted today before that, and
    // the unscaled time the clock runs from (0: stopped).
    eng::DateTime m_LastJoinTime;
    double m_TodayJoinTime = 0.0;
    double m_StartTime = 0.0;

    // The server's event records held; a record of an event already held replaces it (by type and number).
    std::vector<NetEventInfo> m_EventInfos;
    void SetEventInfo(const NetEventInfo& info);
    // The first held record of that event type, or none.
    const NetEventInfo* FindEventInfo(NEventType type) const;
    // Forgets the held event records for the next account.
};

ENG_OPERATIONS(NEventInven)
