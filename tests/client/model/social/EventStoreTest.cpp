// The event store: which events are on by the server clock, the lookups of the screens, and replies landing
// in the held records.
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

eng::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *eng::DateTime::FromParts(2031, 3, day, hour, minute, second);
}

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
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        SetNow(At(10, 12));
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    void SetNow(eng::DateTime now) {
        m_Now = now;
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
    EXPECT_FALSE(NEventInven::IsEnable(nullptr, false));
    EXPECT_FALSE(m_Events->IsAlive(nullptr));
}

TEST_F(EventStoreTest, DailyHoursAndTheEndOfTodaysWindow) {
    const NetEventInfo evening = Event(NEventType::MultipleReward, 1, At(5, 9), At(20, 9), 18, 21);
    const NetEventInfo allDay = Event(NEventType::MultipleReward, 2, At(5, 9), At(20, 9), 0, 24);
    SetNow(At(10, 19));
    EXPECT_EQ(NEventInven::GetEndDateTime(&evening), At(10, 21));
    EXPECT_EQ(NEventInven::GetEndDateTime(&allDay), At(20, 9));
    // At the closing hour the hour window still holds to the second, the enable rule no longer.
    SetNow(At(10, 21));
    EXPECT_TRUE(m_Events->IsEnableHour(&evening));
    EXPECT_EQ(NEventInven::GetEndDateTime(&evening), eng::DateTime::MinValue());
    SetNow(At(10, 21, 0, 1));
    EXPECT_FALSE(m_Events->IsEnableHour(&evening));
    // The date rule runs from the begin day's begin hour to the end day's end hour.
    SetNow(At(5, 8));
    EXPECT_FALSE(m_Events->IsEnableDate(&evening));
    SetNow(At(5, 18));
    EXPECT_TRUE(m_Events->IsEnableDate(&evening));
    SetNow(At(20, 20));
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
    NetEventInfo twin = running;
    twin.Data1 = 77;
    m_Events->SetEventInfoList({over, running, later, evening, attendance, twin});

    ASSERT_NE(m_Events->GetEnableEvent(NEventType::DiceGame), nullptr);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame)->eventNum, 2u);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::RouletteGame), nullptr);  // outside its hours
    EXPECT_EQ(m_Events->GetEnableEventListByType(true).size(), 2u);
    EXPECT_EQ(m_Events->GetEnableEventListByType(false).size(), 3u);
    EXPECT_EQ(m_Events->GetEnableEventListByTabCount(), 1);
    // By number the dates do not count; a negative number matches nothing; a twin is never seen.
    ASSERT_NE(m_Events->GetEnableEvent(NEventType::DiceGame, 1), nullptr);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, 1)->endDate, At(2, 0));
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, -1), nullptr);
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame, 2)->Data1, 0);
    EXPECT_EQ(m_Events->GetEnableEventList().size(), 5u);
    EXPECT_EQ(m_Events->GetEnableEventList(NEventType::DiceGame).size(), 3u);
}

TEST_F(EventStoreTest, ARepliedRecordUpdatesEveryHeldTwinInPlaceAndNothingElse) {
    NetEventInfo held = Event(NEventType::DiceGame, 2, At(5, 0), At(20, 0));
    held.rewardId = 5;
    m_Events->SetEventInfoList({held, Event(NEventType::DiceGame, 3, At(5, 0), At(20, 0)), held});
    const NetEventInfo* shown = m_Events->GetEnableEvent(NEventType::DiceGame);
    NetEventInfo reply = Event(NEventType::DiceGame, 2, At(6, 0), At(21, 0), 1, 23);
    reply.UserData3 = 14;
    reply.Data30 = -4;
    reply.rewardId = 8;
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
    NEventInven::NetEventInfo_DeepCopy(&target, &reply);
    EXPECT_EQ(target.eventType, NEventType::None);
    EXPECT_EQ(target.eventNum, 2u);
    EXPECT_EQ(target.UserData3, 14);
    NEventInven::NetEventInfo_DeepCopy(&target, nullptr);
    NEventInven::NetEventInfo_DeepCopy(nullptr, &reply);
    EXPECT_EQ(target.UserData3, 14);
}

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
        EXPECT_DOUBLE_EQ(m_Events->GetRemainDateEvent(&m_Events->m_EventInfoList[0]).TotalSeconds(),
                         c.secondsLeft);
        EXPECT_EQ(m_Events->IsRemainTimeEvent(c.type, 4), c.secondsLeft > 0.0);
    }
    EXPECT_EQ(m_Events->GetRemainDateEvent(nullptr).TotalSeconds(), 0.0);
}

TEST_F(EventStoreTest, WhichRecordsGetATab) {
    struct Case {
        const char* name;
        NEventType type;
        int data1;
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

}  // namespace
