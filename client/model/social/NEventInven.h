#pragma once

#include "client/net/wire/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <optional>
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

    // Whether the event is on now (server clock): within its dates, both bounds included, and with
    // checkActive also within its daily hours (begin included, end excluded).
    static bool IsEnable(const NetEventInfo* info, bool checkActive);
    // The first held record of that kind that is on now, daily hours applied; none otherwise.
    const NetEventInfo* GetEnableEvent(NEventType type) const;
    // The stage ids the running event of that kind names, each once; none when no such event runs.
    std::optional<std::vector<int>> GetEvent_StageDataIndex(NEventType type) const;
    // The hero groups the running event of that kind favours (a merit event's fields 1 to 5 above 0, each
    // once); none when no such event runs, empty for the other kinds.
    std::optional<std::vector<int>> GetEvent_HeroGroupIndex(NEventType type) const;
    // The reward rows the running event-stage event adds to that stage's drops.
    std::vector<int> FindEventRewardDropByStageIndex(int stageIndex) const;
    // The items the running exchange and merit events add to that stage's drops; none without the table
    // manager or a stage row.
    std::optional<std::vector<int>> FindEventItemDropByStageIndex(int stageIndex) const;
};

ENG_OPERATIONS(NEventInven)
