#include "client/gui/NLocalTimeGui.h"
#include "client/gui/NTimeViewGui.h"
#include "client/gui/NTimeViewListGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

// A countdown to a set end on the device clock: the no-time mark once the end has passed.
class EndTimeView : public NTimeViewGui {
    ENG_CLASS(EndTimeView, NTimeViewGui)
public:
    eng::DateTime m_End;
    int m_Binds = 0;
    eng::TimeSpan Remaind() override {
        eng::TimeSpan left = m_End - eng::DateTime::Now();
        return left > eng::TimeSpan::Zero() ? left : kNoTime;
    }
    bool IsAlive() override { return m_End > eng::DateTime::Now(); }
    std::string DetailMessage() override { return "detail"; }
    void SetTimeData() override { ++m_Binds; }
};
ENG_OPERATIONS(EndTimeView)

class TimeViewTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Now = *eng::DateTime::FromParts(2024, 1, 1, 7, 4, 0);
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
        eng::DateTime::SetLocalOffset(eng::TimeSpan());
    }
    void TearDown() override {
        eng::DateTime::SetClock(nullptr);
        eng::DateTime::SetLocalOffset(std::nullopt);
        FrameTest::TearDown();
    }
    EndTimeView* MakeView(eng::SceneObject* parent, eng::TimeSpan left) {
        eng::SceneObject* object = eng::SceneObject::Create("View");
        if (parent != nullptr) {
            object->SetParent(parent);
        }
        auto* view = object->AddComponent<EndTimeView>();
        view->m_lbTimer = object->AddComponent<eng::GuiLabel>();
        view->m_End = m_Now + left;
        return view;
    }
    eng::DateTime m_Now;
};

TEST_F(TimeViewTest, CountdownTextShowsTotalHoursMinutesAndSeconds) {
    struct Case {
        eng::TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {eng::TimeSpan(0, 9, 5, 7), "09:05:07"}, {eng::TimeSpan(0, 100, 0, 0), "100:00:00"},
        {eng::TimeSpan(2, 3, 0, 0), "51:00:00"}, {eng::TimeSpan(0, 0, 10, 59), "00:10:59"},
        {eng::TimeSpan::Zero(), "00:00:00"},     {NTimeViewGui::kNoTime, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NTimeViewGui::CountdownText(c.left), c.text);
    }
}

TEST_F(TimeViewTest, TheLabelCountsDownEachFrameAndTheListHidesTheEndedViewOnce) {
    eng::SceneObject* list = eng::SceneObject::Create("List");
    EndTimeView* view = MakeView(list, eng::TimeSpan(0, 0, 0, 2));
    EndTimeView* inactive = MakeView(list, eng::TimeSpan(0, 1, 0, 0));
    inactive->Owner().SetActive(false);
    int finished = 0;
    view->m_Finish = eng::GuiCallback([&finished] { ++finished; });
    auto* group = list->AddComponent<NTimeViewListGui>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(group->m_TimeViewGuis.has_value());
    EXPECT_EQ(group->m_TimeViewGuis->size(), 1u);  // inactive views are not collected
    EXPECT_EQ(view->m_lbTimer->Text(), "00:00:02");

    m_Now = m_Now + eng::TimeSpan(0, 0, 0, 1);
    eng::testing::RunFrames(1);
    EXPECT_EQ(view->m_lbTimer->Text(), "00:00:01");
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(finished, 0);

    m_Now = m_Now + eng::TimeSpan(0, 0, 0, 1);
    eng::testing::RunFrames(3);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(finished, 1);  // once, not again while it stays hidden

    view->m_End = m_Now + eng::TimeSpan(0, 0, 0, 30);  // the thing begins again
    eng::testing::RunFrames(2);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(view->m_lbTimer->Text(), "00:00:30");
}

TEST_F(TimeViewTest, LocalClockShowsTwoDigitHourAndMinute) {
    eng::SceneObject* object = eng::SceneObject::Create("Clock");
    auto* clock = object->AddComponent<NLocalTimeGui>();
    clock->m_lbTimeHour = object->AddComponent<eng::GuiLabel>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(clock->m_lbTimeHour->Text(), "07");
    clock->m_lbTimeMin = eng::SceneObject::Create("Min")->AddComponent<eng::GuiLabel>();
    m_Now = *eng::DateTime::FromParts(2024, 1, 1, 23, 45, 0);
    eng::testing::RunFrames(1);
    EXPECT_EQ(clock->m_lbTimeHour->Text(), "23");
    EXPECT_EQ(clock->m_lbTimeMin->Text(), "45");
}

}  // namespace
