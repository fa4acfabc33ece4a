// The login-time page: one row per step with minutes and a reward, taken steps done, the current step
// counting down until it can be taken, the later ones waiting.
#include "client/base/NUtil.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventJoin.h"
#include "client/social/events/pages/NEventJoinItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = NEventJoinItem::EState;

// Opens the login-time page on a record with ten steps and sets the played time in the event store
// by hand, since the fixed clock does not move. Steps builds the record, Open shows it, and the
// tests then read each row's state after running frames or redrawing the window.
class LoginTimePageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NEventJoin::RegisterTemplate();
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    NEventJoin* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance
                   ? NEventDlg::sm_Instance->GetPage<NEventJoin>(NEventType::LoginTimeReward)
                   : nullptr;
    }
    // taken is how many steps have already been paid, so with a full list it is also the number of
    // the current step, counted from 0.
    static NetEventInfo Steps(int taken) {
        NetEventInfo info;
        info.eventType = NEventType::LoginTimeReward;
        info.eventNum = 1;
        info.beginDate = eng::DateTime::Now().AddDays(-1);
        info.endDate = eng::DateTime::Now().AddDays(1);
        info.endHour = 24;
        // The fields are separate members, so their addresses are listed to let the loop fill them
        // in pairs. For k = 3 it writes 40 minutes to Data7 and reward 6004 to Data8.
        std::int32_t* fields[] = {&info.Data1,  &info.Data2,  &info.Data3,  &info.Data4,  &info.Data5,
                                  &info.Data6,  &info.Data7,  &info.Data8,  &info.Data9,  &info.Data10,
                                  &info.Data11, &info.Data12, &info.Data13, &info.Data14, &info.Data15,
                                  &info.Data16, &info.Data17, &info.Data18, &info.Data19, &info.Data20};
        for (int k = 0; k < 10; ++k) {
            *fields[2 * k] = 10 * (k + 1);  // minutes
            *fields[2 * k + 1] = 6001 + k;  // reward
        }
        info.UserData1 = taken;
        return info;
    }
    NEventInven* m_Events = nullptr;
};

TEST_F(LoginTimePageTest, TakenStepsAreDoneTheCurrentOneCountsAndTheRestWait) {
    NEventJoin* page = Open(Steps(3));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->m_ItemList.size(), 10u);
    // The start time is moved to now so that time already passed in the session adds nothing to
    // the play time set next, which is in seconds.
    m_Events->m_StartTime = eng::Time::UnscaledTime();
    m_Events->SetTodayJoinTime(5 * 60.0f);  // 5 minutes: step 3 (40 minutes) counts down
    eng::testing::RunFrames(1);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const NEventJoinItem& row = *page->m_ItemList[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.Index(), i);
        // With three taken, rows 0 to 2 are done, row 3 has 40 - 5 = 35 minutes to go, and rows 4
        // to 9 wait.
        const S expected = i < 3 ? S::REWARD : i == 3 ? S::TIME_COUNT : S::WAITING;
        EXPECT_EQ(row.m_State, expected);
        EXPECT_FALSE(row.m_BtnGet->Owner().ActiveSelf());
        // The counting row is left out because its text changes as time runs.
        if (i != 3) {
            EXPECT_EQ(row.m_TxState->Text(), i < 3 ? NUtil::Localize("Label_Done") : std::string("--:--"));
        }
        // The arrow leads to the following row, so the last one has none.
        EXPECT_EQ(row.m_ObjArrow->ActiveSelf(), i != 9);
    }
    EXPECT_EQ(page->GetCurStepItem(), page->m_ItemList[3].Get());
    // Once the step's minutes are played it can be taken, and stays so from frame to frame.
    m_Events->SetTodayJoinTime(40 * 60.0f);
    // The second frame matters: it shows that the state is not turned back to counting by the next
    // update.
    eng::testing::RunFrames(2);
    EXPECT_EQ(page->m_ItemList[3]->m_State, S::GET);
    EXPECT_TRUE(page->m_ItemList[3]->m_BtnGet->Owner().ActiveSelf());
}

TEST_F(LoginTimePageTest, AStepWithoutMinutesHasNoRowAndTheLaterStepsKeepTheirNumbers) {
    NetEventInfo info = Steps(2);
    // Step k keeps its minutes in Data(2k + 1), so Data5 belongs to step 2, the very one that
    // would be current with two taken.
    info.Data5 = 0;  // step 2
    NEventJoin* page = Open(info);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->m_ItemList.size(), 9u);
    // Position and step number part after the hole: the third row is step 3.
    EXPECT_EQ(page->m_ItemList[2]->Index(), 3);
    EXPECT_EQ(page->GetCurStepItem()->Index(), 3);
    EXPECT_EQ(page->m_ItemList[2]->m_State, S::TIME_COUNT);
    // The step the server pays next is the one the page counts down: the hole is passed over.
    EXPECT_FALSE(NEventJoin::IsStep(info, 2));
    EXPECT_EQ(NEventJoin::CurrentStep(info, 2), 3);
    // Ten is past the last step, so there is nothing left to count and the answer is -1.
    EXPECT_EQ(NEventJoin::CurrentStep(info, 10), -1);

    // All ten taken: every row done, no take button.
    page = nullptr;
    // Changed in place in the store, so the window has to be told to redraw before the rows are
    // read; the page is then fetched afresh.
    m_Events->m_EventInfoList[0].UserData1 = 10;
    NEventDlg::sm_Instance->UpdateGui();
    for (const auto& row :
         NEventDlg::sm_Instance->GetPage<NEventJoin>(NEventType::LoginTimeReward)->m_ItemList) {
        EXPECT_EQ(row->m_State, S::REWARD);
        EXPECT_FALSE(row->m_BtnGet->Owner().ActiveSelf());
    }
}

}  // namespace
