// The special merit page: one row per offered reward (later rows keep their fields), each row's limit and
// button from the held merit items, and the event's hero shown at its group's highest grade.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventSpecialMeritGui.h"
#include "client/social/events/pages/NEventSpecialMeritRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the special merit page inside the real event window, and the exchange rule behind its
// buttons on its own. Open stores one record, makes the window and asks it for the page, so the
// record has to be complete before that call. The page turns the record into reward rows and picks
// a hero from the card table filled in SetUp. The last test skips the window and passes bare
// records to the static rule.
class SpecialMeritPageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The fixed time falls within the record's dates, so the event is running when the window
        // opens.
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("test");
        terms->AddTerm("English", "Event_Exchange_TypeNormal", "{0}/{1} left");
        terms->AddTerm("English", "Event_Exchange_Name", "no limit");
        terms->AddTerm("English", "Event_Exchange_NeedCount", "x{0}");
        eng::TermStore::Get().AddSource(terms);
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> heroes;
        // All three share group 40. Card 101 loses on grade, and 102 and 103 tie at 5, so the
        // expected choice of 102 shows that a later equal grade does not replace the first.
        for (auto [id, grade] : {std::pair{101, 3}, std::pair{102, 5}, std::pair{103, 5}}) {
            // The reference is valid only until the next emplace_back, so each row is filled
            // completely within its own pass.
            NCardData& row = heroes.emplace_back();
            row.m_CardIndex = id;
            row.m_CardGroup = 40;
            row.m_InitGrade = grade;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(heroes),
                                  &NCardData::m_CardIndex);
        NEventDlg::RegisterTemplate();
        NEventSpecialMeritGui::RegisterTemplates();
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // Gives null when no window came up, so a test must assert the result before using the page.
    NEventSpecialMeritGui* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance
                   ? NEventDlg::sm_Instance->GetPage<NEventSpecialMeritGui>(NEventType::SpecialMerit)
                   : nullptr;
    }
    NEventInven* m_Events = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(SpecialMeritPageTest, RowsLimitsAndButtonsFollowTheRecord) {
    NetEventInfo info;
    info.eventType = NEventType::SpecialMerit;
    info.eventNum = 1;
    info.beginDate = eng::DateTime(2031, 3, 1);
    info.endDate = eng::DateTime(2031, 3, 20);
    // Hour 24 is the end of the last day and is shown as "24:00:00" on 20 March, not as midnight
    // of the 21st.
    info.endHour = 24;
    info.Data1 = 40;                                    // the event's hero group
    // Each reward takes three fields in a row, cost, reward id and limit: reward 0 starts at
    // Data6, reward 1 at Data9, reward 2 at Data12. The times used follow the held count, from
    // UserData2 for reward 0 to UserData4 for reward 2.
    info.Data6 = 5, info.Data7 = 7001, info.Data8 = 3;  // reward 0: 5 items, 3 times
    info.Data9 = 0, info.Data10 = 7002;                 // reward 1: no cost, no row
    info.Data12 = 8, info.Data13 = 7003;                // reward 2: 8 items, no limit
    info.UserData1 = 8;                                 // merit items held
    info.UserData2 = 3;                                 // reward 0 used up
    NEventSpecialMeritGui* page = Open(info);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 00:00:00\n ~ 2031-03-20 24:00:00");
    // Reward 1 has an id but costs 0, so it gets no row. The second row is therefore reward 2, and
    // it must keep index 2 to go on reading its own fields.
    ASSERT_EQ(page->m_ItemList.size(), 2u);
    const NEventSpecialMeritRewardGui& first = *page->m_ItemList[0];
    const NEventSpecialMeritRewardGui& last = *page->m_ItemList[1];
    EXPECT_EQ(first.m_Index, 0);
    EXPECT_EQ(last.m_Index, 2);
    EXPECT_EQ(last.m_RewardId, 7003);
    // The limit of 3 less the 3 times used leaves 0.
    EXPECT_EQ(first.m_lbGet->Text(), "0/3 left");
    EXPECT_FALSE(first.m_BtnGet->Enabled());  // used up, though the items are held
    EXPECT_EQ(last.m_lbGet->Text(), "no limit");
    EXPECT_EQ(last.m_lbCount->Text(), "x8");
    EXPECT_TRUE(last.m_BtnGet->Enabled());  // exactly enough items

    // One item fewer: reward 2 can no longer be had.
    m_Events->m_EventInfoList[0].UserData1 = 7;
    page->UpdateGui();
    EXPECT_FALSE(page->m_ItemList[1]->m_BtnGet->Enabled());

    // The group's hero at its highest grade, the first of equals.
    const auto heroes = page->m_HeroGrid->Owner().GetComponentsInChildren<NUpdateCardInstInfo>(true);
    // Three cards are in the group, yet only one may be shown.
    ASSERT_EQ(heroes.size(), 1u);
    ASSERT_TRUE(heroes[0]->Card_Data());
    EXPECT_EQ(heroes[0]->Card_Data()->m_CardIndex, 102);
}

// The arguments are the record, the reward's index and its cost. An exchange needs both a use left
// and enough held items.
TEST_F(SpecialMeritPageTest, TheLimitsRuleReadsEachRewardsOwnFields) {
    NetEventInfo info;
    info.Data14 = 2;  // reward 2's limit
    info.UserData4 = 1;
    info.UserData1 = 10;
    // One of two uses is gone and the 10 held items exactly meet the cost, so both conditions just
    // hold.
    EXPECT_TRUE(NEventSpecialMeritRewardGui::CanExchange(info, 2, 10));
    info.UserData4 = 2;
    EXPECT_FALSE(NEventSpecialMeritRewardGui::CanExchange(info, 2, 10));
    EXPECT_TRUE(NEventSpecialMeritRewardGui::CanExchange(info, 1, 10));  // reward 1: no limit
    // Reward 1 has no limit, so the refusal comes from the cost alone: 11 against 10 held.
    EXPECT_FALSE(NEventSpecialMeritRewardGui::CanExchange(info, 1, 11));
    // The cost of 1 could be paid, so it is the index past the last reward, 2, that is refused.
    EXPECT_FALSE(NEventSpecialMeritRewardGui::CanExchange(info, 3, 1));  // no such reward
}

}  // namespace
