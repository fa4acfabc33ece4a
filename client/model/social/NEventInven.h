#pragma once

#include "client/wire/NetEventInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct NProductData;
struct NRewardData;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The events store: the server's timed events, whether each is on by the server clock, the reward-due
// checks of the event marks, and the play clock of the current server day.
class NEventInven : public eng::Component {
    ENG_CLASS(NEventInven, eng::Component)
public:
    static inline eng::Ref<NEventInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Stops the day's play clock, for the next account.
    void Clear();

    // Saved-settings keys of the play clock and of the first-purchase page's last seen event.
    static constexpr std::string_view VAR_LAST_JOIN_TIME = "N_LAST_JOIN_TIME";
    static constexpr std::string_view VAR_TODAY_JOIN_TIME = "N_TODAY_JOIN_TIME";
    static constexpr std::string_view VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE =
        "N_EVENT_FIRST_PURCHASE_BEGINE_DATE";

    // The play clock. It runs on real (unscaled) time: seconds played today = real time now - m_StartTime +
    // m_TodayJoinTime. m_LastJoinTime (server clock) is when today's counting began; m_StartTime 0 means
    // stopped.
    eng::DateTime m_LastJoinTime;
    float m_TodayJoinTime = 0.0f;
    double m_StartTime = 0.0;
    float m_ElapseTime = 0.0f;
    double StartTime() const { return m_StartTime; }
    float TodayJoinTime() const { return m_TodayJoinTime; }
    void SetTodayJoinTime(float seconds) { m_TodayJoinTime = seconds; }
    float ElapseTime() const { return m_ElapseTime; }
    void SetElapseTime(float seconds) { m_ElapseTime = seconds; }

    // Starts the clock from the running login-time event's reset date (today only); without that event the
    // clock stays stopped and the saved values are cleared.
    void InitTodayJoinTime();
    // Restarts the clock once the server's date has moved past the day counting began on.
    void UpdateJoinTime();
    // A new login day: the clock restarts and today's login-time steps and exchanges start again.
    void OnChangeLoginTime();
    // Seconds played today; stores the real seconds since the clock started in m_ElapseTime.
    float GetTotalTodayJoinTime();

    // The server's event records held, in the order the server sent them; never re-sorted.
    std::vector<NetEventInfo> m_EventInfoList;
    std::uint64_t m_ListRevision = 0;
    // The kind of the tab last opened in the event window.
    NEventType m_LastEventType = NEventType::None;
    NEventType LastEventType() const { return m_LastEventType; }
    void SetLastEventType(NEventType type) { m_LastEventType = type; }

    // A whole new list from the server replaces the held one.
    void SetEventInfoList(std::vector<NetEventInfo> list) {
        m_EventInfoList = std::move(list);
        ++m_ListRevision;
    }
    // Counts the list's replacements: a holder of a record of the old list must look it up again.
    std::uint64_t ListRevision() const { return m_ListRevision; }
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
    // The same at that moment: a lookup over many records reads the clock once.
    static bool IsEnableAt(const NetEventInfo* info, bool checkActive, const eng::DateTime& now);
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
    // Whether a shop product belongs to the running event of that kind (total cash: a cash product while a
    // step remains; first ruby purchase: a product with a first-purchase reward while bonuses remain).
    bool IsEventProduct(const NProductData* product, NEventType type) const;
    // Shows a reward's representative hero or item in whichever of the two widgets stands for it, and clears
    // and hides the other (defined with the event pages; the achievement rows draw theirs the same way).
    static void UpdateReward(NUpdateCardInstInfo* rewardCard, NUpdateItemInfo* rewardItem,
                             const NRewardData* rewardData);

    // Reward-due checks, one per kind, read from the running record; false when no such event is on.
    bool IsFirstPurchaseView() const;
    bool IsLoginTimeRewardTake();
    bool IsRubyChargeBonusRewardTake() const;
    bool IsShopTotalCashRewardTake() const;
    bool IsShopTotalCashRewardRemaind() const;
    bool IsAttendence7DayRewardTakePossible() const;
    bool IsExchangeObjectRewardTake() const;
    bool IsSpecialMeritRewardTake() const;
    bool IsAdventStageRewardTake() const;
    bool IsAppointTargetComplete() const;
    bool IsBingoGameComplete() const;
    bool IsExpeditionComplete() const;
    bool IsExpeditionReturnUserComplete() const;
    // The lobby's event mark: any of the twelve checks it lights on, in its order.
    bool IsAnyRewardDue();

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

private:
    // The running record of that kind, writable: the day reset changes the held record itself.
    NetEventInfo* HeldEnableEvent(NEventType type);
};

ENG_OPERATIONS(NEventInven)
