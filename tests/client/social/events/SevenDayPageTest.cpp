// The seven-day attendance page: the starting page, today's highlight, the slots' states and the paging.
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NAttendence7DayGui.h"
#include "client/social/events/pages/NAttendence7DayObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

using RS = NAttendence7DayObjGui::RewardState;

// Fixture for the attendance page, which is opened inside the real event window. Days builds a
// record, Open stores it and instantiates the window, and HighlightSlot turns the position of the
// highlight back into a slot index. Slots count from 0 within a page, so on the first page day d
// sits in slot d - 1.
class SevenDayPageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Noon on 10 March 2031 lies inside the records' period of 1 to 31 March, and "today" in
        // these tests means that day.
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NAttendence7DayGui::RegisterTemplate();
    }
    // The clock is static, so it is given back before the base class tears down and cannot reach
    // into the next test.
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // A record of that many days (item 5000 + day, count day), that many taken, the last take at `last`.
    static NetEventInfo Days(int days, int taken, eng::DateTime last) {
        NetEventInfo info;
        info.eventType = NEventType::Attendence7Day;
        info.eventNum = 2;
        info.beginDate = eng::DateTime(2031, 3, 1);
        info.endDate = eng::DateTime(2031, 3, 31);
        info.endHour = 24;
        // The pointers let a loop fill the numbered fields. Their order matters, because a day's
        // item and count are neighbours. Thirty fields make fifteen days, so `days` must not
        // exceed 15 or the loop writes past the array.
        std::int32_t* fields[] = {&info.Data1,  &info.Data2,  &info.Data3,  &info.Data4,  &info.Data5,
                                  &info.Data6,  &info.Data7,  &info.Data8,  &info.Data9,  &info.Data10,
                                  &info.Data11, &info.Data12, &info.Data13, &info.Data14, &info.Data15,
                                  &info.Data16, &info.Data17, &info.Data18, &info.Data19, &info.Data20,
                                  &info.Data21, &info.Data22, &info.Data23, &info.Data24, &info.Data25,
                                  &info.Data26, &info.Data27, &info.Data28, &info.Data29, &info.Data30};
        // Day d takes the pair at 2d - 2 and 2d - 1: day 3 puts item 5003 into Data5 and count 3
        // into Data6.
        for (int d = 1; d <= days; ++d) {
            *fields[2 * d - 2] = 5000 + d;
            *fields[2 * d - 1] = d;
        }
        info.UserData1 = taken;
        info.resetDate = last;
        return info;
    }
    // The record must be in the store before the window is instantiated, because the window builds
    // its pages from it. The result is null when the window did not stay open, so callers assert
    // it before use.
    NAttendence7DayGui* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance
                   ? NEventDlg::sm_Instance->GetPage<NAttendence7DayGui>(NEventType::Attendence7Day)
                   : nullptr;
    }
    // The slot the highlight sits under, -1 when it is hidden or elsewhere.
    static int HighlightSlot(const NAttendence7DayGui& page) {
        const eng::SceneObject* effect = page.m_ToDayEffect.Get();
        if (!effect || !effect->ActiveSelf()) {
            return -1;
        }
        for (std::size_t i = 0; i < page.m_DayObjs.size(); ++i) {
            // The page moves its one highlight object under the slot it marks, so the parent tells
            // which slot that is.
            if (effect->Parent() == &page.m_DayObjs[i]->Owner()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    NEventInven* m_Events = nullptr;
};

TEST_F(SevenDayPageTest, TheHighlightAndTheStatesFollowTheTakenDaysAndToday) {
    // Eight in the morning, while the clock says noon: a take at another hour of the same date
    // still counts as today's.
    const eng::DateTime today(2031, 3, 10, 8, 0, 0);
    struct Case {
        const char* name;
        int taken;
        eng::DateTime last;
        int highlight;
        RS day4;
    };
    // Three days taken, the last one today, keeps the highlight on day 3, slot 2, and day 4 has to
    // wait. If the last take was on an earlier date, the highlight moves on to slot 3 and day 4
    // can be taken. With nothing taken it is on slot 0, and day 4 is still three days off.
    const Case cases[] = {
        {"taken today: today is the last taken day", 3, today, 2, RS::Reward_Yet},
        {"taken yesterday: the next day can be taken", 3, today.AddDays(-1), 3, RS::Reward_Possible},
        // The same day of the month a month ago is another day.
        {"taken a month ago on this day of the month", 3, eng::DateTime(2031, 2, 10, 8, 0, 0), 3,
         RS::Reward_Possible},
        {"never taken: day 1", 0, eng::DateTime::MinValue(), 0, RS::Reward_Yet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAttendence7DayGui* page = Open(Days(12, c.taken, c.last));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->PAGE, 0);
        EXPECT_EQ(HighlightSlot(*page), c.highlight);
        EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 ~ 2031-03-31");
        ASSERT_EQ(page->m_DayObjs.size(), 7u);
        for (int d = 1; d <= c.taken; ++d) {
            EXPECT_EQ(page->m_DayObjs[static_cast<std::size_t>(d - 1)]->State(), RS::Reward_Already) << d;
        }
        EXPECT_EQ(page->m_DayObjs[3]->State(), c.day4);
        // The window is a single instance, so it is destroyed before the next case opens one on a
        // different record.
        eng::World::DestroyImmediate(&NEventDlg::sm_Instance->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(SevenDayPageTest, PagesOfSevenDaysAndTheirButtons) {
    // Twelve days: a second page of five, paging buttons shown.
    NAttendence7DayGui* page = Open(Days(12, 8, eng::DateTime(2031, 3, 9)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PAGE, 1);  // the eighth day taken: the second page
    EXPECT_TRUE(page->m_BtnPrepReward->Owner().ActiveSelf());
    EXPECT_TRUE(page->m_BtnNextReward->Owner().ActiveSelf());
    // The second page holds days 8 to 12, which fill slots 0 to 4; slots 5 and 6 have no day and
    // are hidden.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page->m_DayObjs[static_cast<std::size_t>(i)]->Owner().ActiveSelf(), i < 5) << i;
    }
    EXPECT_EQ(page->m_DayObjs[0]->State(), RS::Reward_Already);   // day 8
    EXPECT_EQ(page->m_DayObjs[1]->State(), RS::Reward_Possible);  // day 9
    page->OnClick_NextPage();                                     // no third page
    EXPECT_EQ(page->PAGE, 1);
    page->OnClick_PrepPage();
    EXPECT_EQ(page->PAGE, 0);
    // Slot 6 was hidden on the second page, so going back must also switch it on again, for day 7.
    EXPECT_TRUE(page->m_DayObjs[6]->Owner().ActiveSelf());
    page->OnClick_PrepPage();
    EXPECT_EQ(page->PAGE, 0);
    eng::World::DestroyImmediate(&NEventDlg::sm_Instance->Owner());
    eng::testing::RunFrames(1);

    // Seven days: no paging at all.
    page = Open(Days(7, 0, eng::DateTime::MinValue()));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->m_BtnPrepReward->Owner().ActiveSelf());
    EXPECT_FALSE(page->m_BtnNextReward->Owner().ActiveSelf());
    page->OnClick_NextPage();
    EXPECT_EQ(page->PAGE, 0);
}

TEST_F(SevenDayPageTest, RewardsOutsideTheFifteenDaysReadNothing) {
    const NetEventInfo info = Days(15, 0, eng::DateTime::MinValue());
    // Neither -1 is a value the record holds, so the results below must have been written by
    // GetReward.
    int item = -1;
    int count = -1;
    // Day 15 is the last one a record can hold, in Data29 and Data30.
    NAttendence7DayGui::GetReward(&info, 15, item, count);
    EXPECT_EQ(item, 5015);
    EXPECT_EQ(count, 15);
    // Days 0 and 16 are the nearest ones outside the range. At day 0 the outputs still hold 5015
    // and 15 from the call above, so they have to be reset to 0 and not just left alone.
    for (int day : {0, 16, -3}) {
        NAttendence7DayGui::GetReward(&info, day, item, count);
        EXPECT_EQ(item, 0) << day;
        EXPECT_EQ(count, 0) << day;
    }
    NAttendence7DayGui::GetReward(nullptr, 1, item, count);
    EXPECT_EQ(item, 0);
}

}  // namespace
