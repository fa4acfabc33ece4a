#pragma once

#include "client/net/wire/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <optional>
#include <utility>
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

    // The server's event records held, in the order the server sent them; never re-sorted.
    std::vector<NetEventInfo> m_EventInfoList;
    // The kind of the tab last opened in the event window.
    NEventType m_LastEventType = NEventType::None;
    NEventType LastEventType() const { return m_LastEventType; }
    void SetLastEventType(NEventType type) { m_LastEventType = type; }

    // A whole new list from the server replaces the held one.
    void SetEventInfoList(std::vector<NetEventInfo> list) { m_EventInfoList = std::move(list); }
    // Copies the record into every held record of its kind and number, in place, so holders of a held record
    // see the new values; a record of an event not held is dropped (the next full list brings it).
    void SetEventInfo(const NetEventInfo& info);
    void SetEventInfo(const std::vector<NetEventInfo>& list);
    // Everything but the kind, from origin into target; nothing when either is missing.
    static void NetEventInfo_DeepCopy(NetEventInfo* target, const NetEventInfo* origin);
    // The first held record of that event type, whatever its dates, or none.
    const NetEventInfo* FindEventInfo(NEventType type) const;

    // Whether the event is on now (server clock): within its dates, both bounds included, and with
    // checkActive also within its daily hours (begin included, end excluded; never across midnight).
    static bool IsEnable(const NetEventInfo* info, bool checkActive);
    // Within its dates, hours not applied.
    bool IsAlive(const NetEventInfo* info) const;
    // From the begin date's day plus its begin hour to the end date's day plus its end hour.
    bool IsEnableDate(const NetEventInfo* info) const;
    // Within today's hour window, both ends included.
    bool IsEnableHour(const NetEventInfo* info) const;
    // When the event closes today; the minimum date-time when it is not on now.
    static eng::DateTime GetEndDateTime(const NetEventInfo* info);
    // Time left of a repurchase discount (from its reset date for Data4 minutes); zero for other kinds.
    eng::TimeSpan GetRemainDateEvent(const NetEventInfo* info) const;
    bool IsRemainTimeEvent(NEventType type, int number) const;
    bool IsRemainTimeEvent(NEventType type) const;

    // The first held record of each kind and number, whatever its dates.
    std::vector<const NetEventInfo*> GetEnableEventList() const;
    // Every held record of that kind (first of each number), whatever its dates.
    std::vector<const NetEventInfo*> GetEnableEventList(NEventType type) const;
    // For each kind the first held record that is on, at most one a kind.
    std::vector<const NetEventInfo*> GetEnableEventListByType(bool checkActive) const;
    // The first held record of that kind that is on now, daily hours applied; none otherwise.
    const NetEventInfo* GetEnableEvent(NEventType type) const;
    // The held record of that kind and number, dates not tested; a negative number matches nothing.
    const NetEventInfo* GetEnableEvent(NEventType type, int number) const;
    // The running events that count as tabs (the stage-clear attendance never does).
    int GetEnableEventListByTabCount() const;
    // Whether the record gets a tab in the event window.
    bool IsEventTab(const NetEventInfo* info) const;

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
