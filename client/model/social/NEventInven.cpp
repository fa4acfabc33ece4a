/*
 * Keeps the server's event records and answers which events are on and whether a reward can be
 * taken. The reward checks fetch their record through GetEnableEvent and read its numbered Data
 * fields as settings and its UserData fields as the player's progress, in a layout that depends on
 * the event type. Today's play time is separate state: a base in seconds plus the clock time since
 * m_StartTime, and the two must be reset together. The lookups return pointers into
 * m_EventInfoList, which hold only while that list keeps its elements.
 */
#include "client/model/social/NEventInven.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Time.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

void NEventInven::Awake() {
    sm_Instance = eng::Ref<NEventInven>(this);
}

void NEventInven::OnDestroy() {
    eng::Settings::Main().SetFloat(VAR_TODAY_JOIN_TIME, GetTotalTodayJoinTime());
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventInven::Clear() {
    m_EventInfoList.clear();
    m_LastEventType = NEventType::None;
    m_LastJoinTime = eng::DateTime();
    m_TodayJoinTime = 0.0f;
    m_StartTime = 0.0;
    m_ElapseTime = 0.0f;
}

namespace {

// The first untaken of ten steps whose taken flags are UserData2.., or -1 when all are taken.
int FirstUntakenStep(const NetEventInfo& info) {
    // The flags run from UserData2 to UserData11. With UserData2 and UserData3 set and UserData4
    // at 0, the answer is k = 2.
    for (int k = 0; k < 10; ++k) {
        if (info.UserDataAt(2 + k) < 1) {
            return k;
        }
    }
    return -1;
}

// A step reached by the amount (UserData1) whose threshold and reward sit at Data(first + 2k) and after.
bool ThresholdStepDue(const NetEventInfo* info, int firstThreshold) {
    if (!info || info->UserData1 < 1) {
        return false;
    }
    // Only the first untaken step is tested, so steps fall due in order. With firstThreshold 1 and
    // k = 2 the threshold is Data5 and the reward Data6. A reward of 0 marks a step not in use,
    // which lets an event have fewer than ten.
    const int k = FirstUntakenStep(*info);
    return k >= 0 && info->UserData1 >= info->DataAt(firstThreshold + 2 * k) &&
           info->DataAt(firstThreshold + 2 * k + 1) > 0;
}

}  // namespace

NetEventInfo* NEventInven::HeldEnableEvent(NEventType type) {
    // The lookups hand out this store's own records; the day reset writes them.
    return const_cast<NetEventInfo*>(GetEnableEvent(type));
}

void NEventInven::InitTodayJoinTime() {
    eng::SettingsStore& settings = eng::Settings::Main();
    const NetEventInfo* info = GetEnableEvent(NEventType::LoginTimeReward);
    if (!info) {
        settings.SetString(VAR_LAST_JOIN_TIME, "");
        settings.SetFloat(VAR_TODAY_JOIN_TIME, 0.0f);
        return;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    m_LastJoinTime = info->resetDate;
    // resetDate serves as the moment today's count began: 09:00 with the clock at 10:30 gives a
    // base of 5400 seconds. The lower bound of 0 covers a resetDate ahead of the clock, and a
    // resetDate on another day starts the count afresh from now.
    m_TodayJoinTime = std::max(0.0f, static_cast<float>((now - info->resetDate).TotalSeconds()));
    if (m_LastJoinTime.Date() != now.Date()) {
        m_LastJoinTime = now;
        m_TodayJoinTime = 0.0f;
    }
    settings.SetString(VAR_LAST_JOIN_TIME, now.ToIsoString());
    // The base already covers the time up to now, so the running part has to start here or those
    // seconds would count twice.
    m_StartTime = eng::Time::UnscaledTime();
}

void NEventInven::UpdateJoinTime() {
    const eng::DateTime now = NUserInstance::GetNow();
    if (m_LastJoinTime.Date() != now.Date()) {
        m_LastJoinTime = now;
        m_TodayJoinTime = 0.0f;
        m_StartTime = eng::Time::UnscaledTime();
    }
}

void NEventInven::OnChangeLoginTime() {
    m_LastJoinTime = NUserInstance::GetNow();
    m_TodayJoinTime = 0.0f;
    m_StartTime = eng::Time::UnscaledTime();
    // Today's progress of the daily events starts again; the next record from the server replaces it.
    if (NetEventInfo* login = HeldEnableEvent(NEventType::LoginTimeReward)) {
        // UserData1 is the index of the next play-time step, so 0 leads back to the first reward
        // of the day.
        login->UserData1 = 0;
    }
    if (NetEventInfo* exchange = HeldEnableEvent(NEventType::ExchangeObject)) {
        // The odd fields from 3 to 13 are the daily exchange counts of the six slots. The even
        // ones beside them count over the whole event and must survive the day change.
        exchange->UserData3 = exchange->UserData5 = exchange->UserData7 = 0;
        exchange->UserData9 = exchange->UserData11 = exchange->UserData13 = 0;
    }
}

float NEventInven::GetTotalTodayJoinTime() {
    // The elapsed part is computed anew, not added up, so calls may come at any rate: a base of
    // 5400 read 60 seconds after m_StartTime gives 5460. InitTodayJoinTime or a day change must
    // have set the start first.
    m_ElapseTime = static_cast<float>(eng::Time::UnscaledTime() - m_StartTime);
    return m_ElapseTime + m_TodayJoinTime;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kEventInvenStore{24, "NEventInven",
                                                   &NSessionStores::ClearInstance<NEventInven>};
const NetEventInfo* NEventInven::FindEventInfo(NEventType type) const {
    for (const NetEventInfo& held : m_EventInfoList) {
        if (held.eventType == type) {
            return &held;
        }
    }
    return nullptr;
}

void NEventInven::NetEventInfo_DeepCopy(NetEventInfo* target, const NetEventInfo* origin) {
    if (!target || !origin) {
        return;
    }
    const NEventType type = target->eventType;
    *target = *origin;
    target->eventType = type;
}

// Updates records already held; one with an unknown type and number is dropped, not added. The
// walk goes on past the first match, so duplicates stay equal, and writing in place keeps pointers
// handed out earlier valid.
void NEventInven::SetEventInfo(const NetEventInfo& info) {
    for (NetEventInfo& held : m_EventInfoList) {
        if (held.eventType == info.eventType && held.eventNum == info.eventNum) {
            NetEventInfo_DeepCopy(&held, &info);
        }
    }
}

void NEventInven::SetEventInfo(const std::vector<NetEventInfo>& list) {
    for (const NetEventInfo& info : list) {
        SetEventInfo(info);
    }
}

bool NEventInven::IsEnable(const NetEventInfo* info, bool checkActive) {
    return info && IsEnableAt(info, checkActive, NUserInstance::GetNow());
}

bool NEventInven::IsEnableAt(const NetEventInfo* info, bool checkActive, const eng::DateTime& now) {
    if (!info) {
        return false;
    }
    if (now < info->beginDate || now > info->endDate) {
        return false;
    }
    // The start hour counts and the end hour does not: with 9 to 18 the event is on at 17:59 and
    // off at 18:00. An end hour of 24 lets the day run out, since Hour() stops at 23.
    return !checkActive || (info->beginHour <= now.Hour() && now.Hour() < info->endHour);
}

bool NEventInven::IsAlive(const NetEventInfo* info) const {
    return IsEnable(info, false);
}

// Treats the event as one unbroken span from the start hour of the first day to the end hour of
// the last. From the 1st at 10 to the 3rd at 18, 02:00 on the 2nd is inside, though the hour
// window of IsEnableAt would refuse it.
bool NEventInven::IsEnableDate(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    return info->beginDate.Date().AddHours(info->beginHour) <= now &&
           now <= info->endDate.Date().AddHours(info->endHour);
}

bool NEventInven::IsEnableHour(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    const eng::DateTime today = now.Date();
    // Here the end moment itself is inside: 18:00:00 passes for an end hour of 18, where
    // IsEnableAt says no. The dates are not looked at.
    return today.AddHours(info->beginHour) <= now && now <= today.AddHours(info->endHour);
}

eng::DateTime NEventInven::GetEndDateTime(const NetEventInfo* info) {
    if (!IsEnable(info, false)) {
        return eng::DateTime::MinValue();
    }
    // An event open all day ends with its end date; one with hours ends, for now, at today's end
    // hour. MinValue means that it is not on at this moment.
    if (info->beginHour == 0 && info->endHour == 24) {
        return info->endDate;
    }
    const eng::DateTime now = NUserInstance::GetNow();
    if (info->beginHour <= now.Hour() && now.Hour() < info->endHour) {
        return now.Date().AddHours(info->endHour);
    }
    return eng::DateTime::MinValue();
}

eng::TimeSpan NEventInven::GetRemainDateEvent(const NetEventInfo* info) const {
    if (!info || info->eventType != NEventType::ShopRepurchaseDiscount) {
        return eng::TimeSpan();
    }
    // The offer's length goes through single precision on its way, as the server computes it.
    const eng::DateTime deadline =
        info->resetDate.AddMinutes(static_cast<double>(static_cast<float>(info->Data4)));
    // With resetDate at 12:00 and Data4 at 90 the deadline is 13:30, so at 13:00 half an hour is
    // left; from 13:30 on the span is zero.
    const eng::DateTime now = NUserInstance::GetNow();
    if (now < deadline && (deadline - now).TotalSeconds() > 0.0) {
        return deadline - now;
    }
    return eng::TimeSpan();
}

// The lookup by number checks neither dates nor hours, so here the offer's own deadline decides
// alone. The overload without a number also needs the event to be on.
bool NEventInven::IsRemainTimeEvent(NEventType type, int number) const {
    const NetEventInfo* info = GetEnableEvent(type, number);
    return info && GetRemainDateEvent(info).TotalSeconds() > 0.0;
}

bool NEventInven::IsRemainTimeEvent(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    return info && GetRemainDateEvent(info).TotalSeconds() > 0.0;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventList() const {
    std::vector<const NetEventInfo*> list;
    for (const NetEventInfo& held : m_EventInfoList) {
        const bool seen = std::any_of(list.begin(), list.end(), [&held](const NetEventInfo* kept) {
            return kept->eventType == held.eventType && kept->eventNum == held.eventNum;
        });
        if (!seen) {
            list.push_back(&held);
        }
    }
    return list;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventList(NEventType type) const {
    std::vector<const NetEventInfo*> list = GetEnableEventList();
    std::erase_if(list, [type](const NetEventInfo* info) { return info->eventType != type; });
    return list;
}

std::vector<const NetEventInfo*> NEventInven::GetEnableEventListByType(bool checkActive) const {
    std::vector<const NetEventInfo*> list;
    const eng::DateTime now = NUserInstance::GetNow();
    for (const NetEventInfo& held : m_EventInfoList) {
        const bool kindTaken = std::any_of(list.begin(), list.end(), [&held](const NetEventInfo* kept) {
            return kept->eventType == held.eventType;
        });
        // A record that is off does not take its kind's place; a later one of the same kind that
        // is on still gets it.
        if (!kindTaken && IsEnableAt(&held, checkActive, now)) {
            list.push_back(&held);
        }
    }
    return list;
}

const NetEventInfo* NEventInven::GetEnableEvent(NEventType type) const {
    // The first record of the kind that is on: the one the list by kind keeps (asked by every tab's mark and
    // every page each frame, so it reads the clock once and walks no other kind's records).
    const eng::DateTime now = NUserInstance::GetNow();
    for (const NetEventInfo& held : m_EventInfoList) {
        if (held.eventType == type && IsEnableAt(&held, true, now)) {
            return &held;
        }
    }
    return nullptr;
}

const NetEventInfo* NEventInven::GetEnableEvent(NEventType type, int number) const {
    // A negative number must go before the cast, which would turn -1 into 4294967295 and compare
    // that with the event numbers.
    if (number < 0) {
        return nullptr;
    }
    for (const NetEventInfo* info : GetEnableEventList()) {
        if (info->eventType == type && info->eventNum == static_cast<std::uint32_t>(number)) {
            return info;
        }
    }
    return nullptr;
}

int NEventInven::GetEnableEventListByTabCount() const {
    const auto list = GetEnableEventListByType(true);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const NetEventInfo* info) {
        return info->eventType != NEventType::StageClearAttendence;
    }));
}

bool NEventInven::IsEventTab(const NetEventInfo* info) const {
    if (!info) {
        return false;
    }
    // Returning-player missions and attendance boards name their achievement or board by number, or by
    // Data1 where the number is not set.
    const auto boardIndex = [info] {
        const int number = static_cast<std::int32_t>(info->eventNum);
        return number > 0 ? number : info->Data1;
    };
    switch (info->eventType) {
        case NEventType::ShopFirstRubyPurchase:
            // While UserData2 is below Data1 the offer is open. IsEventProduct and
            // IsFirstPurchaseView apply the same test, so a change here has to go to all three.
            return info->UserData2 < info->Data1;
        case NEventType::StageClearAttendence:
        case NEventType::PurchaseTime:
            return false;
        case NEventType::ExpeditionReturnUser: {
            NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
            return achieve && achieve->FindAchieveInstances(boardIndex()) != nullptr;
        }
        case NEventType::Attendence: {
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            const int index = boardIndex();
            // Data1 can be negative, and the cast to unsigned would make it a large index, so the
            // sign is tested first.
            return user && index >= 0 &&
                   user->FindAttendenceByIndex(static_cast<std::uint32_t>(index)) != nullptr;
        }
        default:
            return true;
    }
}

// nullopt means that the event is off; an empty list means that it is on but names no stage, or
// that the type has no stage fields.
std::optional<std::vector<int>> NEventInven::GetEvent_StageDataIndex(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    if (!info) {
        return std::nullopt;
    }
    std::vector<int> stages;
    const auto add = [&stages](int stage) {
        if (stage > 0 && std::find(stages.begin(), stages.end(), stage) == stages.end()) {
            stages.push_back(stage);
        }
    };
    if (type == NEventType::SpecialMerit) {
        // Each merit stage counts only with a merit amount in the field after it.
        const std::pair<int, int> pairs[] = {{info->Data15, info->Data16}, {info->Data17, info->Data18},
                                             {info->Data19, info->Data20}, {info->Data21, info->Data22},
                                             {info->Data23, info->Data24}, {info->Data25, info->Data26},
                                             {info->Data27, info->Data28}, {info->Data29, info->Data30}};
        for (const auto& [stage, merit] : pairs) {
            if (merit > 0) {
                add(stage);
            }
        }
    } else if (type == NEventType::AdventStage) {
        // The stages sit in the odd fields from Data5 to Data23. Zeros and repeats drop out in
        // add, and the order of the fields is kept.
        for (int stage : {info->Data5, info->Data7, info->Data9, info->Data11, info->Data13, info->Data15,
                          info->Data17, info->Data19, info->Data21, info->Data23}) {
            add(stage);
        }
    }
    return stages;
}

std::optional<std::vector<int>> NEventInven::GetEvent_HeroGroupIndex(NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    if (!info) {
        return std::nullopt;
    }
    std::vector<int> groups;
    if (type == NEventType::SpecialMerit) {
        for (int group : {info->Data1, info->Data2, info->Data3, info->Data4, info->Data5}) {
            if (group > 0 && std::find(groups.begin(), groups.end(), group) == groups.end()) {
                groups.push_back(group);
            }
        }
    }
    return groups;
}

std::vector<int> NEventInven::FindEventRewardDropByStageIndex(int stageIndex) const {
    const auto stages = GetEvent_StageDataIndex(NEventType::AdventStage);
    const NetEventInfo* info = GetEnableEvent(NEventType::AdventStage);
    // Both results are tested because each lookup reads the clock itself, and the event may end
    // between the two.
    if (!stages || !info || info->Data2 <= 0 ||
        std::find(stages->begin(), stages->end(), stageIndex) == stages->end()) {
        return {};
    }
    return {info->Data2};
}

std::optional<std::vector<int>> NEventInven::FindEventItemDropByStageIndex(int stageIndex) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto stage = data ? data->FindStageData(stageIndex) : nullptr;
    if (!stage) {
        return std::nullopt;
    }
    std::vector<int> items;
    if (const NetEventInfo* exchange = GetEnableEvent(NEventType::ExchangeObject)) {
        int flag = 0;
        // Each of these game modes has its own switch in the exchange event, and a value above 0
        // makes its stages drop the exchange item. Other modes leave the flag at 0.
        switch (stage->m_GameMode) {
            case NGameMode::Adventure:
                flag = exchange->Data1;
                break;
            case NGameMode::Challenge:
                flag = exchange->Data2;
                break;
            case NGameMode::Raid:
                flag = exchange->Data3;
                break;
            default:
                break;
        }
        if (flag > 0) {
            items.push_back(static_cast<int>(NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX));
        }
    }
    const auto merit = GetEvent_StageDataIndex(NEventType::SpecialMerit);
    const int meritItem = static_cast<int>(NConstantsCS::EventGame::EVENT_SPECIALMERIT_ITEM_INDEX);
    if (merit && std::find(merit->begin(), merit->end(), stageIndex) != merit->end() &&
        std::find(items.begin(), items.end(), meritItem) == items.end()) {
        items.push_back(meritItem);
    }
    return items;
}

bool NEventInven::IsEventProduct(const NProductData* product, NEventType type) const {
    const NetEventInfo* info = GetEnableEvent(type);
    if (!product || !info) {
        return false;
    }
    switch (type) {
        case NEventType::ShopTotalCash:
            return IsShopTotalCashRewardRemaind() && product->IsCashProduct();
        case NEventType::ShopFirstRubyPurchase: {
            NDataManager* data = NDataManager::sm_Instance.Get();
            return data && data->FindRewardData(product->m_FirstBuyReward) && info->UserData2 < info->Data1;
        }
        default:
            return false;
    }
}

bool NEventInven::IsFirstPurchaseView() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::ShopFirstRubyPurchase);
    if (!info || info->UserData2 >= info->Data1) {
        return false;
    }
    const std::string seen = eng::Settings::Main().GetString(VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE);
    if (seen.empty()) {
        return true;
    }
    // A text that does not read counts as another event: the mark shows.
    const std::optional<eng::DateTime> seenDate = eng::DateTime::Parse(seen);
    // The stored date is compared with the event's start, so a new run with another start date
    // shows the mark again.
    return !seenDate || *seenDate != info->beginDate;
}

bool NEventInven::IsLoginTimeRewardTake() {
    const NetEventInfo* info = GetEnableEvent(NEventType::LoginTimeReward);
    if (!info) {
        return false;
    }
    const double played = GetTotalTodayJoinTime();
    const int k = info->UserData1;
    // The range check keeps the indexes within Data1 to Data20. For k = 3 the step needs Data7
    // minutes and gives the reward Data8; a reward of 0 means no such step. At 1800 seconds
    // played, a threshold of 30 is just met.
    if (k < 0 || k > 9 || info->DataAt(2 * k + 2) <= 0) {
        return false;
    }
    return played / 60.0 >= static_cast<double>(info->DataAt(2 * k + 1));
}

bool NEventInven::IsRubyChargeBonusRewardTake() const {
    return ThresholdStepDue(GetEnableEvent(NEventType::RubyChargeBonus), 11);
}

bool NEventInven::IsShopTotalCashRewardTake() const {
    return ThresholdStepDue(GetEnableEvent(NEventType::ShopTotalCash), 1);
}

bool NEventInven::IsShopTotalCashRewardRemaind() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::ShopTotalCash);
    if (!info) {
        return false;
    }
    // Asks only whether the first untaken step has a reward, not whether its threshold is reached;
    // IsEventProduct uses it to mark cash products while there is something left to earn.
    const int k = FirstUntakenStep(*info);
    return k >= 0 && info->DataAt(2 + 2 * k) > 0;
}

bool NEventInven::IsAttendence7DayRewardTakePossible() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::Attendence7Day);
    if (!info) {
        return false;
    }
    if (info->resetDate == eng::DateTime::MinValue()) {
        return true;
    }
    // Taken today means the same calendar date: the same day of another month is another day.
    return NUserInstance::GetNow().Date() != info->resetDate.Date();
}

bool NEventInven::IsExchangeObjectRewardTake() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::ExchangeObject);
    if (!info) {
        return false;
    }
    for (int k = 0; k < 6; ++k) {
        // Slot k has its price at Data(7 + 4k), the limit for the whole event at 9 + 4k and the
        // daily one at 10 + 4k. For k = 1 these are Data11, Data13 and Data14, with the counts in
        // UserData4 and UserData5.
        const std::int64_t daily = info->DataAt(10 + 4 * k);
        const std::int64_t whole = info->DataAt(9 + 4 * k);
        std::int64_t left = 0;
        // A daily limit takes precedence: once it is set the whole limit is not looked at, and a
        // slot with neither is skipped. A daily limit of 3 with 3 exchanged leaves 0, so the
        // search goes on to the next slot.
        if (daily >= 1) {
            left = daily - info->UserDataAt(3 + 2 * k);
        } else if (whole >= 1) {
            left = whole - info->UserDataAt(2 + 2 * k);
        } else {
            continue;
        }
        if (left >= 1) {
            // The first slot with exchanges left decides, even when it is too dear.
            return info->UserData1 >= info->DataAt(7 + 4 * k);
        }
    }
    return false;
}

bool NEventInven::IsSpecialMeritRewardTake() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::SpecialMerit);
    if (!info) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        // For k = 1 the amount needed is Data9, the reward Data10 and the limit Data11, with the
        // times taken in UserData3. A limit below 1 means no limit. Unlike in the exchange check,
        // a slot that is too dear does not end the search.
        const std::int32_t needed = info->DataAt(6 + 3 * k);
        const std::int32_t reward = info->DataAt(7 + 3 * k);
        const std::int32_t limit = info->DataAt(8 + 3 * k);
        if (needed >= 1 && reward >= 1 && needed <= info->UserData1 &&
            (limit < 1 || limit > info->UserDataAt(2 + k))) {
            return true;
        }
    }
    return false;
}

bool NEventInven::IsAdventStageRewardTake() const {
    const NetEventInfo* info = GetEnableEvent(NEventType::AdventStage);
    if (!info) {
        return false;
    }
    std::int64_t held = 0;
    // The item may lie in several stacks, which are added up; empty entries count 0, and a missing
    // list leaves the sum at 0.
    if (const auto items = NItemInven::Instance().FindItemInstListByIndex(info->Data3)) {
        for (const auto& item : *items) {
            held += item ? item->ItemCount() : 0;
        }
    }
    return held >= info->Data4;
}

namespace {

// The event is asked first, so an event that is off costs no scan of the achievements. A missing
// achievement store reads as nothing complete.
bool AchieveCheck(const NEventInven& events, NEventType type, bool (NAchieveInven::*check)() const) {
    const NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    return events.GetEnableEvent(type) && achieve && (achieve->*check)();
}

}  // namespace

bool NEventInven::IsAppointTargetComplete() const {
    return AchieveCheck(*this, NEventType::AppointTarget, &NAchieveInven::IsRemainAppointTargetComplete);
}

bool NEventInven::IsBingoGameComplete() const {
    return AchieveCheck(*this, NEventType::BingoGame, &NAchieveInven::IsRemainBingGoComplete);
}

bool NEventInven::IsExpeditionComplete() const {
    return AchieveCheck(*this, NEventType::Expedition, &NAchieveInven::IsRemainEventMissionComplete);
}

bool NEventInven::IsExpeditionReturnUserComplete() const {
    return AchieveCheck(*this, NEventType::ExpeditionReturnUser,
                        &NAchieveInven::IsEventReturnMissionComplete);
}

// The chain stops at the first reward found, and the order does not change the answer. The method
// is not const because the play-time check refreshes m_ElapseTime.
bool NEventInven::IsAnyRewardDue() {
    return IsLoginTimeRewardTake() || IsAdventStageRewardTake() || IsShopTotalCashRewardTake() ||
           IsRubyChargeBonusRewardTake() || IsExchangeObjectRewardTake() || IsSpecialMeritRewardTake() ||
           IsFirstPurchaseView() || IsExpeditionComplete() || IsExpeditionReturnUserComplete() ||
           IsBingoGameComplete() || IsAppointTargetComplete() || IsAttendence7DayRewardTakePossible();
}
