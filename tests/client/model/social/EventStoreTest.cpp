// The event store: which events are on by the server clock, the lookups of the screens, and replies landing
// in the held records.
#include "client/data/NProductData.h"
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a moment in March 2031, so the cases need only name day and time. The result is
// dereferenced unchecked, so pass only parts that form a real date.
eng::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *eng::DateTime::FromParts(2031, 3, day, hour, minute, second);
}

// The default hours 0 to 24 mean all day. Hours are narrowed to 8 bits, so a negative one would
// wrap, and fields not named here keep their defaults.
NetEventInfo Event(NEventType type, std::uint32_t number, eng::DateTime begin, eng::DateTime end,
                   int beginHour = 0, int endHour = 24) {
    NetEventInfo info;
    info.eventType = type;
    info.eventNum = number;
    info.beginDate = begin;
    info.endDate = end;
    info.beginHour = static_cast<std::uint8_t>(beginHour);
    info.endHour = static_cast<std::uint8_t>(endHour);
    return info;
}

// The store on a still clock the test sets; no session, so the device clock is the server clock.
class EventStoreTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The play clock and the first-purchase mark are kept in the saved settings, so values
        // left by another test would change the results here.
        eng::Settings::Main().DeleteAll();
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        // Noon on the 10th lies inside the span from the 5th to the 20th that most tests use, but
        // outside an evening window of 18 to 21.
        SetNow(At(10, 12));
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture and must be gone before the fixture
        // is.
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    void SetNow(eng::DateTime now) {
        m_Now = now;
        // The function reads m_Now when it is called. Time therefore moves only through SetNow,
        // however long a test takes.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    eng::DateTime m_Now;
    NEventInven* m_Events = nullptr;
};

TEST_F(EventStoreTest, AnEventIsOnWithinItsDatesAndWithHoursWithinItsDailyWindow) {
    struct Case {
        const char* name;
        eng::DateTime now;
        eng::DateTime begin, end;
        int beginHour, endHour;
        bool alive;   // dates only
        bool active;  // dates and hours
    };
    // Both dates belong to the span, to the second. Of the hours only the first belongs: with 18
    // to 21 the event is on at 18:00 and off at 21:00. A window from 22 to 2 is off at 23:00,
    // because the hour has to be below the end hour as well.
    const Case cases[] = {
        {"at the begin date", At(5, 9), At(5, 9), At(20, 9), 0, 24, true, true},
        {"at the end date", At(20, 9), At(5, 9), At(20, 9), 0, 24, true, true},
        {"a second before the begin", At(5, 8, 59, 59), At(5, 9), At(20, 9), 0, 24, false, false},
        {"a second after the end", At(20, 9, 0, 1), At(5, 9), At(20, 9), 0, 24, false, false},
        {"all day at midnight", At(10, 0), At(5, 9), At(20, 9), 0, 24, true, true},
        {"at the begin hour", At(10, 18), At(5, 9), At(20, 9), 18, 21, true, true},
        {"at the end hour", At(10, 21), At(5, 9), At(20, 9), 18, 21, true, false},
        {"before the begin hour", At(10, 17, 59), At(5, 9), At(20, 9), 18, 21, true, false},
        {"a window across midnight", At(10, 23), At(5, 9), At(20, 9), 22, 2, true, false},
        {"begin after end", At(10, 12), At(20, 9), At(5, 9), 0, 24, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        const NetEventInfo info = Event(NEventType::DiceGame, 1, c.begin, c.end, c.beginHour, c.endHour);
        EXPECT_EQ(NEventInven::IsEnable(&info, false), c.alive);
        EXPECT_EQ(m_Events->IsAlive(&info), c.alive);
        EXPECT_EQ(NEventInven::IsEnable(&info, true), c.active);
    }
    // A missing record counts as not on, so callers may pass the result of a failed lookup.
    EXPECT_FALSE(NEventInven::IsEnable(nullptr, false));
    EXPECT_FALSE(m_Events->IsAlive(nullptr));
}

TEST_F(EventStoreTest, DailyHoursAndTheEndOfTodaysWindow) {
    const NetEventInfo evening = Event(NEventType::MultipleReward, 1, At(5, 9), At(20, 9), 18, 21);
    const NetEventInfo allDay = Event(NEventType::MultipleReward, 2, At(5, 9), At(20, 9), 0, 24);
    SetNow(At(10, 19));
    // With daily hours the end is today's closing hour; for an all-day event it is the end date
    // itself.
    EXPECT_EQ(NEventInven::GetEndDateTime(&evening), At(10, 21));
    EXPECT_EQ(NEventInven::GetEndDateTime(&allDay), At(20, 9));
    // At the closing hour the hour window still holds to the second, the enable rule no longer.
    SetNow(At(10, 21));
    EXPECT_TRUE(m_Events->IsEnableHour(&evening));
    // MinValue is the answer for an event that is not on at the moment, so a caller has to test
    // for it before showing a remaining time.
    EXPECT_EQ(NEventInven::GetEndDateTime(&evening), eng::DateTime::MinValue());
    SetNow(At(10, 21, 0, 1));
    EXPECT_FALSE(m_Events->IsEnableHour(&evening));
    // The date rule runs from the begin day's begin hour to the end day's end hour.
    SetNow(At(5, 8));
    // Day 5 at 8:00 is before both the begin date at 9:00 and the begin hour of 18.
    EXPECT_FALSE(m_Events->IsEnableDate(&evening));
    SetNow(At(5, 18));
    EXPECT_TRUE(m_Events->IsEnableDate(&evening));
    SetNow(At(20, 20));
    // The event's end date is the 20th at 9:00, yet the date rule holds on to that day's closing
    // hour of 21. At 20:00 the two rules therefore disagree: IsEnableDate is true while
    // GetEndDateTime finds the event over.
    EXPECT_TRUE(m_Events->IsEnableDate(&evening));
    EXPECT_EQ(NEventInven::GetEndDateTime(&evening), eng::DateTime::MinValue());
    EXPECT_FALSE(m_Events->IsEnableDate(nullptr));
    EXPECT_FALSE(m_Events->IsEnableHour(nullptr));
}

TEST_F(EventStoreTest, LookupsTakeTheFirstRecordThatIsOnInTheServersOrder) {
    const NetEventInfo over = Event(NEventType::DiceGame, 1, At(1, 0), At(2, 0));
    const NetEventInfo running = Event(NEventType::DiceGame, 2, At(5, 0), At(20, 0));
    const NetEventInfo later = Event(NEventType::DiceGame, 3, At(5, 0), At(20, 0));
    const NetEventInfo evening = Event(NEventType::RouletteGame, 1, At(5, 0), At(20, 0), 18, 21);
    const NetEventInfo attendance = Event(NEventType::StageClearAttendence, 1, At(5, 0), At(20, 0));
    // The twin has the same kind and number as the running event. Its different Data1 reveals
    // which of the two a lookup returned.
    NetEventInfo twin = running;
    twin.Data1 = 77;
    m_Events->SetEventInfoList({over, running, later, evening, attendance, twin});

    ASSERT_NE(m_Events->GetEnableEvent(NEventType::DiceGame), nullptr);
    // Number 1 stands first in the list but ended on the 2nd, so the lookup moves on to number 2
    // and stops before number 3.
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame)->eventNum, 2u);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::RouletteGame), nullptr);  // outside its hours
    EXPECT_EQ(m_Events->GetEnableEventListByType(true).size(), 2u);
    EXPECT_EQ(m_Events->GetEnableEventListByType(false).size(), 3u);
    // Dice events 2 and 3 are both on but share one tab. The roulette is outside its hours, and
    // stage-clear attendance gets no tab.
    EXPECT_EQ(m_Events->GetEnableEventListByTabCount(), 1);
    // By number the dates do not count; a negative number matches nothing; a twin is never seen.
    ASSERT_NE(m_Events->GetEnableEvent(NEventType::DiceGame, 1), nullptr);
    // Kind and number are matched together, so this is the dice event that has ended and not the
    // roulette event with the same number.
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, 1)->endDate, At(2, 0));
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, -1), nullptr);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, 2)->Data1, 0);
    // Six records went in. The ended event and the one outside its hours are counted, and only the
    // twin is left out.
    EXPECT_EQ(m_Events->GetEnableEventList().size(), 5u);
    EXPECT_EQ(m_Events->GetEnableEventList(NEventType::DiceGame).size(), 3u);
}

TEST_F(EventStoreTest, ARepliedRecordUpdatesEveryHeldTwinInPlaceAndNothingElse) {
    NetEventInfo held = Event(NEventType::DiceGame, 2, At(5, 0), At(20, 0));
    held.rewardId = 5;
    // The same record is held at positions 0 and 2, with another number between them, so an update
    // that stops at the first match would show.
    m_Events->SetEventInfoList({held, Event(NEventType::DiceGame, 3, At(5, 0), At(20, 0)), held});
    // This pointer leads into the held list. It stays good because a reply is written into the
    // existing records; setting a whole new list would give no such promise.
    const NetEventInfo* shown = m_Events->GetEnableEvent(NEventType::DiceGame);
    NetEventInfo reply = Event(NEventType::DiceGame, 2, At(6, 0), At(21, 0), 1, 23);
    reply.UserData3 = 14;
    reply.Data30 = -4;
    reply.rewardId = 8;
    // No held record has number 9. The reply for it is dropped and not appended, so the list stays
    // at three.
    NetEventInfo unknown = Event(NEventType::DiceGame, 9, At(5, 0), At(20, 0));
    m_Events->SetEventInfo(std::vector<NetEventInfo>{reply, unknown});

    ASSERT_EQ(m_Events->m_EventInfoList.size(), 3u);
    for (int i : {0, 2}) {
        const NetEventInfo& twin = m_Events->m_EventInfoList[i];
        EXPECT_EQ(twin.UserData3, 14);
        EXPECT_EQ(twin.Data30, -4);
        EXPECT_EQ(twin.rewardId, 8u);
        EXPECT_EQ(twin.endDate, At(21, 0));
        EXPECT_EQ(twin.endHour, 23);
    }
    EXPECT_EQ(m_Events->m_EventInfoList[1].UserData3, 0);
    // Holders of the record see the new values.
    EXPECT_EQ(shown->UserData3, 14);

    // The copy leaves the target's kind alone; a missing side copies nothing.
    NetEventInfo target;
    // The target starts with kind None and still has it afterwards, although its number and data
    // now come from the reply. The caller therefore has to match the kind before copying.
    NEventInven::NetEventInfo_DeepCopy(&target, &reply);
    EXPECT_EQ(target.eventType, NEventType::None);
    EXPECT_EQ(target.eventNum, 2u);
    EXPECT_EQ(target.UserData3, 14);
    NEventInven::NetEventInfo_DeepCopy(&target, nullptr);
    NEventInven::NetEventInfo_DeepCopy(nullptr, &reply);
    EXPECT_EQ(target.UserData3, 14);
}

// The deadline is the reset date plus Data4 minutes. A reset at 12:00 with 60 minutes ends at
// 13:00, so 1800 seconds are left at 12:30 and none at 13:00.
TEST_F(EventStoreTest, ARepurchaseDiscountRunsFromItsResetForItsMinutes) {
    struct Case {
        const char* name;
        NEventType type;
        int minutes;
        eng::DateTime now;
        double secondsLeft;
    };
    const Case cases[] = {
        {"half way", NEventType::ShopRepurchaseDiscount, 60, At(10, 12, 30), 1800.0},
        {"at the deadline", NEventType::ShopRepurchaseDiscount, 60, At(10, 13), 0.0},
        {"no minutes", NEventType::ShopRepurchaseDiscount, 0, At(10, 12), 0.0},
        {"another kind", NEventType::ShopRateUp, 60, At(10, 12, 30), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        // The event's own dates play no part.
        NetEventInfo offer = Event(c.type, 4, At(1, 0), At(2, 0));
        offer.resetDate = At(10, 12);
        offer.Data4 = c.minutes;
        m_Events->SetEventInfoList({offer});
        // The remaining time is read from the held record, while IsRemainTimeEvent below finds the
        // same record by kind and number.
        EXPECT_DOUBLE_EQ(m_Events->GetRemainDateEvent(&m_Events->m_EventInfoList[0]).TotalSeconds(),
                         c.secondsLeft);
        // Exactly no time left counts as over, so the deadline itself no longer belongs to the
        // discount.
        EXPECT_EQ(m_Events->IsRemainTimeEvent(c.type, 4), c.secondsLeft > 0.0);
    }
    EXPECT_EQ(m_Events->GetRemainDateEvent(nullptr).TotalSeconds(), 0.0);
}

// The records here are within their dates and hours, so only the kind and its data can decide
// about the tab.
TEST_F(EventStoreTest, WhichRecordsGetATab) {
    struct Case {
        const char* name;
        NEventType type;
        int data1;
        // For the first ruby purchase this is the number used, set against the number allowed in
        // data1: 2 of 3 leaves one and keeps the tab, 3 of 3 removes it.
        int userData2;
        bool tab;
    };
    const Case cases[] = {
        {"first ruby purchases left", NEventType::ShopFirstRubyPurchase, 3, 2, true},
        {"first ruby purchases used up", NEventType::ShopFirstRubyPurchase, 3, 3, false},
        {"stage-clear attendance", NEventType::StageClearAttendence, 0, 0, false},
        {"purchase time", NEventType::PurchaseTime, 0, 0, false},
        // Without the achievement store or the player model there is nothing to show.
        {"returning-player missions, no achievements", NEventType::ExpeditionReturnUser, 5, 0, false},
        {"attendance, no player", NEventType::Attendence, 5, 0, false},
        {"dice", NEventType::DiceGame, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetEventInfo info = Event(c.type, 0, At(5, 0), At(20, 0));
        info.Data1 = c.data1;
        info.UserData2 = c.userData2;
        EXPECT_EQ(m_Events->IsEventTab(&info), c.tab);
    }
    EXPECT_FALSE(m_Events->IsEventTab(nullptr));
}

// The checks share one pattern: find the running event of their kind, work out the current step
// from UserData, and compare it with that step's threshold and reward in Data. A step without a
// reward is not due, even when its threshold is met.
TEST_F(EventStoreTest, RewardDueChecksReadTheRunningRecordsSteps) {
    using Check = std::function<bool(NEventInven&)>;
    struct Case {
        const char* name;
        NEventType type;
        // Sets only the fields a case is about; the rest stay at 0, which reads as nothing spent,
        // nothing taken and no reward. For a login event UserData1 is the step, and its minutes
        // and reward sit side by side: step 0 in Data1 and Data2, step 5 in Data11 and Data12.
        // Steps below 0 or from 10 on are refused.
        std::function<void(NetEventInfo&)> fill;
        Check check;
        bool due;
    };
    const Check loginTime = [](NEventInven& e) { return e.IsLoginTimeRewardTake(); };
    // UserData2 to UserData11 mark the ten steps as taken. With only UserData2 set, the second
    // step is next, and its threshold is in Data13: a charge of 500 reaches 500, while 499 does
    // not.
    const Check charge = [](NEventInven& e) { return e.IsRubyChargeBonusRewardTake(); };
    // UserData2 counts the steps already taken, so 0 points to Data1 and Data2 and 1 to Data3 and
    // Data4. Having spent nothing is not due, even against a threshold of 0.
    const Check cash = [](NEventInven& e) { return e.IsShopTotalCashRewardTake(); };
    const Check cashLeft = [](NEventInven& e) { return e.IsShopTotalCashRewardRemaind(); };
    const Check exchange = [](NEventInven& e) { return e.IsExchangeObjectRewardTake(); };
    // A tier is a threshold, a reward and a limit, starting with Data6, Data7 and Data8. A limit
    // of 0 means no limit, so 12 earlier takes do not matter there, while a limit of 2 with 2
    // taken closes the tier.
    const Check merit = [](NEventInven& e) { return e.IsSpecialMeritRewardTake(); };
    const Check advent = [](NEventInven& e) { return e.IsAdventStageRewardTake(); };
    const Check bingo = [](NEventInven& e) { return e.IsBingoGameComplete(); };
    // The clock has run 90 s of play today (see below): 1.5 minutes.
    const Case cases[] = {
        {"login step 5 reached", NEventType::LoginTimeReward,
         [](NetEventInfo& i) { i.UserData1 = 5, i.Data11 = 1, i.Data12 = 900; }, loginTime, true},
        {"login step 5 not reached", NEventType::LoginTimeReward,
         [](NetEventInfo& i) { i.UserData1 = 5, i.Data11 = 2, i.Data12 = 900; }, loginTime, false},
        {"login step 5 without reward", NEventType::LoginTimeReward,
         [](NetEventInfo& i) { i.UserData1 = 5, i.Data11 = 1, i.Data12 = 0; }, loginTime, false},
        {"login steps all taken", NEventType::LoginTimeReward,
         [](NetEventInfo& i) { i.UserData1 = 10, i.Data1 = 0, i.Data2 = 900; }, loginTime, false},
        {"login step negative", NEventType::LoginTimeReward,
         [](NetEventInfo& i) { i.UserData1 = -1, i.Data1 = 0, i.Data2 = 900; }, loginTime, false},
        {"charge at the first untaken step", NEventType::RubyChargeBonus,
         [](NetEventInfo& i) { i.UserData1 = 500, i.UserData2 = 1, i.Data13 = 500, i.Data14 = 7; }, charge,
         true},
        {"charge below it", NEventType::RubyChargeBonus,
         [](NetEventInfo& i) { i.UserData1 = 499, i.UserData2 = 1, i.Data13 = 500, i.Data14 = 7; }, charge,
         false},
        {"charge all ten taken", NEventType::RubyChargeBonus,
         [](NetEventInfo& i) {
             // The charge is far above what any step could ask here, so only the ten taken marks
             // can refuse it.
             i.UserData1 = 99999;
             i.UserData2 = i.UserData3 = i.UserData4 = i.UserData5 = i.UserData6 = 1;
             i.UserData7 = i.UserData8 = i.UserData9 = i.UserData10 = i.UserData11 = 1;
         },
         charge, false},
        {"cash spent nothing, threshold 0", NEventType::ShopTotalCash,
         [](NetEventInfo& i) { i.UserData1 = 0, i.Data1 = 0, i.Data2 = 7; }, cash, false},
        {"cash at step 0", NEventType::ShopTotalCash,
         [](NetEventInfo& i) { i.UserData1 = 10, i.Data1 = 10, i.Data2 = 7; }, cash, true},
        {"cash step left with a reward", NEventType::ShopTotalCash,
         [](NetEventInfo& i) { i.UserData2 = 1, i.Data4 = 7; }, cashLeft, true},
        {"cash step left without a reward", NEventType::ShopTotalCash,
         [](NetEventInfo& i) { i.UserData2 = 1; }, cashLeft, false},
        {"exchange: the first open slot too dear decides", NEventType::ExchangeObject,
         [](NetEventInfo& i) {
             // Five items are held. They would pay for slot 1, but slot 0 is still open and costs
             // 10, and the first open slot decides the answer.
             i.UserData1 = 5;
             i.Data7 = 10, i.Data10 = 3;  // slot 0: 10 items, 3 a day
             i.Data11 = 5, i.Data13 = 9;  // slot 1: 5 items, 9 in all
         },
         exchange, false},
        {"exchange: a used-up slot is passed over", NEventType::ExchangeObject,
         [](NetEventInfo& i) {
             i.UserData1 = 5;
             // Three exchanges today use up slot 0's limit of 3. The check goes on to slot 1,
             // whose price of 5 is just covered by the 5 items held.
             i.Data7 = 10, i.Data10 = 3, i.UserData3 = 3;
             i.Data11 = 5, i.Data13 = 9;
         },
         exchange, true},
        {"exchange: a slot with no limits never", NEventType::ExchangeObject,
         [](NetEventInfo& i) { i.UserData1 = 50, i.Data7 = 1; }, exchange, false},
        {"merit tier without limit", NEventType::SpecialMerit,
         [](NetEventInfo& i) { i.UserData1 = 30, i.Data6 = 30, i.Data7 = 4, i.UserData2 = 12; }, merit, true},
        {"merit tier used up", NEventType::SpecialMerit,
         [](NetEventInfo& i) { i.UserData1 = 30, i.Data6 = 30, i.Data7 = 4, i.Data8 = 2, i.UserData2 = 2; },
         merit, false},
        {"merit second tier", NEventType::SpecialMerit,
         [](NetEventInfo& i) {
             // The first tier asks for 40 and only 30 are there.
             i.UserData1 = 30, i.Data6 = 40, i.Data7 = 4;
             // The second tier asks for 20, and 2 of its 3 takes are used, so one is left and the
             // reward is due. A tier out of reach does not end the search.
             i.Data9 = 20, i.Data10 = 5, i.Data11 = 3, i.UserData3 = 2;
         },
         merit, true},
        {"advent items not held", NEventType::AdventStage,
         [](NetEventInfo& i) { i.Data3 = 7101, i.Data4 = 1; }, advent, false},
        {"bingo without an achievement store", NEventType::BingoGame, [](NetEventInfo&) {}, bingo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetEventInfo info = Event(c.type, 1, At(5, 0), At(20, 0));
        c.fill(info);
        m_Events->SetEventInfoList({info});
        // The start lies 60 seconds back and 30 seconds were saved earlier, which makes the 90
        // seconds the login cases count on.
        m_Events->m_StartTime = eng::Time::UnscaledTime() - 60.0;
        m_Events->m_TodayJoinTime = 30.0f;
        EXPECT_EQ(c.check(*m_Events), c.due);
        // Outside its dates no event has anything due.
        m_Events->m_EventInfoList[0].endDate = At(9, 0);
        EXPECT_FALSE(c.check(*m_Events));
    }
}

// The first step asks for 2 minutes, that is 120 seconds: 119 is too little and 120 is enough.
TEST_F(EventStoreTest, PlayTimeOfExactlyTheStepsMinutesIsDue) {
    NetEventInfo login = Event(NEventType::LoginTimeReward, 1, At(5, 0), At(20, 0));
    login.Data1 = 2;
    login.Data2 = 900;
    m_Events->SetEventInfoList({login});
    // Starting the clock at this very moment keeps the running part at 0, so the saved seconds
    // alone decide.
    m_Events->m_StartTime = eng::Time::UnscaledTime();
    m_Events->m_TodayJoinTime = 119.0f;
    EXPECT_FALSE(m_Events->IsLoginTimeRewardTake());
    m_Events->m_TodayJoinTime = 120.0f;
    EXPECT_TRUE(m_Events->IsLoginTimeRewardTake());
    EXPECT_FLOAT_EQ(m_Events->ElapseTime(), 0.0f);
}

// "Taken today" is the calendar date: the same day of the month a month later is another day.
TEST_F(EventStoreTest, ASevenDayRewardIsTakenOncePerCalendarDate) {
    struct Case {
        const char* name;
        // The record keeps this in its reset date; MinValue means that no reward was taken yet.
        eng::DateTime lastTaken;
        eng::DateTime now;
        bool possible;
    };
    // The date counts and not the hours between: 1:00 to 23:00 on one day is refused after 22
    // hours, while 23:00 to midnight is allowed after a single hour.
    const Case cases[] = {
        {"none taken yet", eng::DateTime::MinValue(), At(10, 12), true},
        {"taken earlier today", At(10, 1), At(10, 23), false},
        {"taken yesterday", At(9, 23), At(10, 0), true},
        {"the same day of the next month", At(10, 12), *eng::DateTime::FromParts(2031, 4, 10, 12, 0, 0),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        NetEventInfo info =
            Event(NEventType::Attendence7Day, 1, At(1, 0), *eng::DateTime::FromParts(2031, 5, 1, 0, 0, 0));
        // The event runs until the 1st of May, so the April case is still within its dates and
        // tests the comparison alone.
        info.resetDate = c.lastTaken;
        m_Events->SetEventInfoList({info});
        EXPECT_EQ(m_Events->IsAttendence7DayRewardTakePossible(), c.possible);
    }
}

TEST_F(EventStoreTest, TheFirstPurchaseMarkShowsUntilThePageSawThisEvent) {
    NetEventInfo info = Event(NEventType::ShopFirstRubyPurchase, 1, At(5, 0), At(20, 0));
    info.Data1 = 3;
    m_Events->SetEventInfoList({info});
    eng::SettingsStore& settings = eng::Settings::Main();
    EXPECT_TRUE(m_Events->IsFirstPurchaseView());
    // The page stores the begin date of the event it showed. An equal date hides the mark, while
    // the date of another event or a text that does not parse leaves it showing.
    settings.SetString(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE, At(5, 0).ToIsoString());
    EXPECT_FALSE(m_Events->IsFirstPurchaseView());
    settings.SetString(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE, At(4, 0).ToIsoString());
    EXPECT_TRUE(m_Events->IsFirstPurchaseView());
    settings.SetString(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE, "not a date");
    EXPECT_TRUE(m_Events->IsFirstPurchaseView());
    // All three purchases are used up. The unreadable setting is still in place and would show the
    // mark, so the purchases alone hide it here.
    m_Events->m_EventInfoList[0].UserData2 = 3;
    EXPECT_FALSE(m_Events->IsFirstPurchaseView());
}

TEST_F(EventStoreTest, ThePlayClockCountsTodayOnRealTimeAndRestartsOnANewDay) {
    eng::SettingsStore& settings = eng::Settings::Main();
    // No login-time event: the clock stays stopped and the saved values are cleared.
    settings.SetFloat(NEventInven::VAR_TODAY_JOIN_TIME, 77.0f);
    m_Events->InitTodayJoinTime();
    EXPECT_EQ(m_Events->StartTime(), 0.0);
    EXPECT_TRUE(settings.HasKey(NEventInven::VAR_LAST_JOIN_TIME));
    // The other default tells a cleared text from a key that is missing altogether.
    EXPECT_EQ(settings.GetString(NEventInven::VAR_LAST_JOIN_TIME, "unset"), "");
    EXPECT_EQ(settings.GetFloat(NEventInven::VAR_TODAY_JOIN_TIME, -1.0f), 0.0f);

    NetEventInfo login = Event(NEventType::LoginTimeReward, 1, At(5, 0), At(20, 0));
    // Counting began at 11:30 and the clock stands at 12:00, so 1800 seconds of play are expected
    // below.
    login.resetDate = At(10, 11, 30);
    login.UserData1 = 4;
    NetEventInfo exchange = Event(NEventType::ExchangeObject, 1, At(5, 0), At(20, 0));
    // These three counters start out equal, so the login-day change at the end shows which of them
    // it clears.
    exchange.UserData2 = exchange.UserData3 = exchange.UserData13 = 2;
    m_Events->SetEventInfoList({login, exchange});
    // A start time of 0 reads as a stopped clock, so some frames have to pass before a running
    // clock can be told from it.
    eng::testing::RunFrames(10, 0.25f);
    m_Events->InitTodayJoinTime();
    EXPECT_GT(m_Events->StartTime(), 0.0);
    EXPECT_FLOAT_EQ(m_Events->TodayJoinTime(), 1800.0f);
    EXPECT_EQ(eng::DateTime::Parse(settings.GetString(NEventInven::VAR_LAST_JOIN_TIME)), At(10, 12));
    // Real time runs on even when the game's time stands still.
    eng::Time::SetTimeScale(0.0f);
    // Forty frames of 0.25 seconds make 10 real seconds, which takes the total from 1800 to 1810.
    eng::testing::RunFrames(40, 0.25f);
    // The time scale is global and would slow later steps and tests if it stayed at 0.
    eng::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(m_Events->GetTotalTodayJoinTime(), 1810.0f);
    EXPECT_FLOAT_EQ(m_Events->ElapseTime(), 10.0f);

    // Counting that began on an earlier day starts again today.
    m_Events->m_EventInfoList[0].resetDate = At(9, 23);
    m_Events->InitTodayJoinTime();
    EXPECT_FLOAT_EQ(m_Events->TodayJoinTime(), 0.0f);
    EXPECT_EQ(m_Events->m_LastJoinTime, At(10, 12));

    // The page's per-frame update restarts the clock at the server's midnight, not before.
    m_Events->SetTodayJoinTime(500.0f);
    // The date has not changed since the last join time, so the 500 seconds stay.
    m_Events->UpdateJoinTime();
    EXPECT_FLOAT_EQ(m_Events->TodayJoinTime(), 500.0f);
    // One second past midnight is enough: the change of date restarts the clock, not a number of
    // hours played.
    SetNow(At(11, 0, 0, 1));
    m_Events->UpdateJoinTime();
    EXPECT_FLOAT_EQ(m_Events->TodayJoinTime(), 0.0f);
    EXPECT_EQ(m_Events->m_LastJoinTime, At(11, 0, 0, 1));

    // A new login day clears today's steps and today's exchanges, nothing else.
    m_Events->SetTodayJoinTime(500.0f);
    m_Events->OnChangeLoginTime();
    EXPECT_FLOAT_EQ(m_Events->TodayJoinTime(), 0.0f);
    EXPECT_EQ(m_Events->m_EventInfoList[0].UserData1, 0);
    // UserData2 of the exchange event is not one of today's counts and keeps its value, while
    // UserData3 and UserData13 go back to 0.
    EXPECT_EQ(m_Events->m_EventInfoList[1].UserData2, 2);
    EXPECT_EQ(m_Events->m_EventInfoList[1].UserData3, 0);
    EXPECT_EQ(m_Events->m_EventInfoList[1].UserData13, 0);

    // Leaving saves today's play time.
    m_Events->SetTodayJoinTime(42.0f);
    // With the start set to now the running part adds nothing, so exactly 42 seconds have to be
    // saved.
    m_Events->m_StartTime = eng::Time::UnscaledTime();
    // Destroying the owner is what makes the store save. m_Events must not be used after this
    // line, so the check reads the settings instead.
    eng::World::DestroyImmediate(&m_Events->Owner());
    EXPECT_FLOAT_EQ(settings.GetFloat(NEventInven::VAR_TODAY_JOIN_TIME), 42.0f);
}

TEST_F(EventStoreTest, ACashProductBelongsToTheTotalCashEventWhileAStepRemains) {
    // A product without a gold price counts as a real-money product here; the gold price below
    // takes the second one out of the event.
    NProductData cashProduct;
    NProductData goldProduct;
    goldProduct.m_GoldPrice = 100;
    NetEventInfo info = Event(NEventType::ShopTotalCash, 1, At(5, 0), At(20, 0));
    // Only the first step has a reward. It is the step that remains as long as UserData2 is 0.
    info.Data2 = 7;
    m_Events->SetEventInfoList({info});
    EXPECT_TRUE(m_Events->IsEventProduct(&cashProduct, NEventType::ShopTotalCash));
    EXPECT_FALSE(m_Events->IsEventProduct(&goldProduct, NEventType::ShopTotalCash));
    EXPECT_FALSE(m_Events->IsEventProduct(nullptr, NEventType::ShopTotalCash));
    // Without the table manager no first-purchase reward can be found; other kinds have no products.
    EXPECT_FALSE(m_Events->IsEventProduct(&cashProduct, NEventType::ShopFirstRubyPurchase));
    EXPECT_FALSE(m_Events->IsEventProduct(&cashProduct, NEventType::DiceGame));
    // With one step taken, the next has no reward in Data4, so no step remains and the same
    // product no longer belongs to the event.
    m_Events->m_EventInfoList[0].UserData2 = 1;
    EXPECT_FALSE(m_Events->IsEventProduct(&cashProduct, NEventType::ShopTotalCash));
}

}  // namespace
