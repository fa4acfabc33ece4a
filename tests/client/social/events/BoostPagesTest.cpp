// The boost event's page, its one-boost widget and its timer: the boosts text, one hour window a record,
// the multiplier and the timer's life within the daily hours.
#include "client/base/NUtil.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventBurningGui.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/NEventTimeViewGui.h"
#include "client/social/events/pages/NEventBurning.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

class BoostPagesTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The clock stands at 11:00 on 10 March 2031, inside the dates Boost sets and inside a 10
        // to 12 window, so hours and remaining time come out exact.
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 11, 0, 0)->Ticks(); });
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NEventBurning::RegisterTemplate();
    }
    void TearDown() override {
        // The clock override is static and would outlive the test, so it is cleared here.
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // Records share their dates and differ in number and hours. The boost percentages are left for
    // each test to set.
    static NetEventInfo Boost(std::uint32_t number, int beginHour, int endHour) {
        NetEventInfo info;
        info.eventType = NEventType::MultipleReward;
        info.eventNum = number;
        info.beginDate = eng::DateTime(2031, 3, 1);
        info.endDate = eng::DateTime(2031, 3, 20);
        info.beginHour = static_cast<std::uint8_t>(beginHour);
        info.endHour = static_cast<std::uint8_t>(endHour);
        return info;
    }
    static std::string Term(const char* key) { return NUtil::Localize(key); }
    NEventInven* m_Events = nullptr;
};

TEST_F(BoostPagesTest, ThePageShowsTheFirstRecordsBoostsAndEveryRecordsHours) {
    NetEventInfo first = Boost(1, 10, 12);
    // Each data field feeds one boost: Data2 the item drop rate, Data5 the hero experience rate,
    // and Data1, on the second record, the hero drop rate. Fields left unset add no line to the
    // text.
    first.Data2 = 30;
    first.Data5 = 50;
    NetEventInfo second = Boost(2, 20, 22);
    second.Data1 = 100;
    m_Events->SetEventInfoList({first, second});
    NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NEventDlg::sm_Instance);
    auto* page = NEventDlg::sm_Instance->GetPage<NEventBurning>(NEventType::MultipleReward);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 ~ 2031-03-20");
    // Both records contribute their hours, but the second one's +100% is absent from the
    // description below.
    EXPECT_EQ(page->m_lbRepeatTimes->Text(), "10:00 ~ 12:00\n20:00 ~ 22:00");
    EXPECT_EQ(page->m_TxEventDesc->Text(),
              Term("Event_Bf_ItemDropRate") + " +30%\n" + Term("Event_Bf_HeroExpRate") + " +50%");
    EXPECT_EQ(page->EventString(", "),
              Term("Event_Bf_ItemDropRate") + " +30%, " + Term("Event_Bf_HeroExpRate") + " +50%");
    EXPECT_EQ(NEventBurning::BoostsText(&second, "\n"), Term("Event_Bf_HeroDropRate") + " +100%");
    // A null record gives an empty text, so callers may pass one.
    EXPECT_EQ(NEventBurning::BoostsText(nullptr, "\n"), "");
}

TEST_F(BoostPagesTest, TheWidgetShowsOneBoostAsAMultiplier) {
    auto* widget = eng::SceneObject::Create("Boost")->AddComponent<NEventBurningGui>();
    widget->m_TxTime =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Time")->AddComponent<eng::GuiLabel>());
    widget->m_TxName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name")->AddComponent<eng::GuiLabel>());
    for (int i = 0; i < 5; ++i) {
        widget->m_IconList.emplace_back(eng::SceneObject::Create("Icon"));
    }
    NetEventInfo info = Boost(1, 9, 21);
    // The multiplier is 1 plus the percentage over 100: 50 gives X 1.5 and 100 gives X 2. Type 3
    // has no percentage set and still shows its name, with X 1.
    info.Data1 = 50;
    info.Data4 = 100;
    struct Case {
        int type;
        std::string name;
        // Types count from 1 and icons from 0, so type 4 lights icon 3. Types 0 and 6 fall outside
        // the five: the name is empty and no icon shows, while the hours are still written.
        int icon;  // -1: none shown
    };
    const Case cases[] = {
        {1, Term("Event_Bf_HeroDropRate_Lobby") + " X 1.5", 0},
        {3, Term("Event_Bf_GoldDropRate_Lobby") + " X 1", 2},
        {4, Term("Event_Bf_AccountExpRate_Lobby") + " X 2", 3},
        {0, "", -1},
        {6, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        widget->SetEvent(&info, c.type);
        EXPECT_EQ(widget->m_TxTime->Text(), "09:00~21:00");
        EXPECT_EQ(widget->m_TxName->Text(), c.name);
        // One widget serves all the cases, so each pass also checks that the previous case's icon
        // went out.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(widget->m_IconList[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.icon) << i;
        }
    }
}

TEST_F(BoostPagesTest, TheTimerLivesOnlyWithinTheDailyHours) {
    NetEventInfo info = Boost(1, 10, 12);
    info.Data3 = 20;
    m_Events->SetEventInfoList({info});
    auto* timer = eng::SceneObject::Create("Timer")->AddComponent<NEventTimeViewGui>();
    timer->m_EventType = NEventType::MultipleReward;
    // Picks the record for the timer's event type from the store; the checks below read what this
    // call found.
    timer->SetTimeData();
    ASSERT_TRUE(timer->IsAlive());
    EXPECT_EQ(timer->Remaind().TotalMinutes(), 60.0);  // 11:00 now, closing at 12:00
    EXPECT_EQ(timer->DetailMessage(), Term("Event_Bf_GoldDropRate") + " +20%");

    // The store's list replaced by one outside the hours: no record, not alive, no time.
    m_Events->SetEventInfoList({Boost(1, 14, 16)});
    timer->SetTimeData();
    EXPECT_FALSE(timer->IsAlive());
    EXPECT_EQ(timer->Remaind(), NTimeViewGui::kNoTime);
    EXPECT_EQ(timer->DetailMessage(), "");
}

}  // namespace
