// The exchange event's page: one row per exchange with a cost and a reward (later rows keep their fields),
// the daily or event limit with its button, and one row per collection place.
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventCollection.h"
#include "client/social/events/pages/NEventCollectionItem.h"
#include "client/social/events/pages/NEventCollectionPlace.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how the exchange page turns the numbered fields of one event record into rows, limit
// texts and button states. SetUp loads a few English terms with distinct wording, so the text of a
// row shows which limit was used. The test fills the record, opens the window through Open, reads
// the page's item and place lists, then changes a counter in the store and runs a frame to see the
// row follow. The clock and the term store are shared by the whole process, so TearDown resets
// both.
class ExchangePageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        // Sources left in the store could answer with other wording, so it is emptied before the
        // test terms go in.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("test");
        terms->AddTerm("English", "Event_Exchange_TypeNormal", "{0}/{1} in the event");
        terms->AddTerm("English", "Event_Exchange_TypeDay", "{0}/{1} today");
        terms->AddTerm("English", "Event_Exchange_Name", "any number");
        terms->AddTerm("English", "Label_BattleMenu_Raid", "Raid");
        eng::TermStore::Get().AddSource(terms);
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NEventCollection::RegisterTemplates();
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // The record must be in the store before the window is made. Null comes back when the window
    // or its exchange page is missing.
    NEventCollection* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance
                   ? NEventDlg::sm_Instance->GetPage<NEventCollection>(NEventType::ExchangeObject)
                   : nullptr;
    }
    NEventInven* m_Events = nullptr;
};

TEST_F(ExchangePageTest, RowsLimitsAndPlacesFollowTheRecord) {
    // Each entry takes four fields from Data7 on: cost, reward, event limit, daily limit. Its two
    // counters start at UserData2: event count, then daily count. Entry 3 thus begins at Data(7 +
    // 4 * 3) = Data19 and counts in UserData(2 + 2 * 3) = UserData8.
    NetEventInfo info;
    info.eventType = NEventType::ExchangeObject;
    info.eventNum = 1;
    info.beginDate = eng::DateTime(2031, 3, 1);
    info.endDate = eng::DateTime(2031, 3, 20);
    info.endHour = 24;
    info.UserData1 = 12345;
    info.Data1 = 5;                                                       // place 0: adventure gives 5
    info.Data3 = 2;                                                       // place 2: raid gives 2
    info.Data7 = 3, info.Data8 = 6001, info.Data9 = 10, info.Data10 = 3;  // entry 0: both limits
    info.UserData2 = 4, info.UserData3 = 3;                               // ... today's used up
    info.Data11 = 0, info.Data12 = 6002;                                  // entry 1: no cost, no row
    info.Data19 = 7, info.Data20 = 6003, info.Data21 = 2;                 // entry 3: event limit 2
    info.UserData8 = 5;                                                   // ... exceeded
    info.Data23 = 1, info.Data24 = 6004;                                  // entry 4: no limit
    NEventCollection* page = Open(info);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_TxEventItemCount->Text(), "12,345");
    // The closing hour is printed from endHour, so it reads 24:00:00 and not midnight of the next
    // day.
    EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 00:00:00\n ~ 2031-03-20 24:00:00");
    ASSERT_EQ(page->m_ItemList.size(), 3u);
    struct Expect {
        int index;
        const char* text;
        bool enabled;
    };
    // Entry 0 has 10 - 4 = 6 left in the event but 3 - 3 = 0 today, and the daily limit is the one
    // shown. Entry 3 has 2 - 5 = -3, shown as 0.
    const Expect rows[] = {{0, "0/3 today", false}, {3, "0/2 in the event", false}, {4, "any number", true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const NEventCollectionItem& row = *page->m_ItemList[i];
        // The index is the entry's number in the record, not the row's position: the second row
        // carries 3.
        EXPECT_EQ(row.m_Index, rows[i].index);
        EXPECT_EQ(row.m_TxGet->Text(), rows[i].text);
        EXPECT_EQ(row.m_BtnGet->Enabled(), rows[i].enabled);
    }
    // A new day's record (the daily count back to 0) frees entry 0 on the next frame.
    m_Events->m_EventInfoList[0].UserData3 = 0;
    eng::testing::RunFrames(1);
    EXPECT_EQ(page->m_ItemList[0]->m_TxGet->Text(), "3/3 today");
    // The event count still stands at 4 of 10, so only the daily limit had been holding the button
    // back.
    EXPECT_TRUE(page->m_ItemList[0]->m_BtnGet->Enabled());

    // Places that give nothing are left out, so the second row is place 2.
    ASSERT_EQ(page->m_PlaceList.size(), 2u);
    EXPECT_EQ(page->m_PlaceList[0]->m_index, 0);
    EXPECT_EQ(page->m_PlaceList[1]->m_index, 2);
    EXPECT_EQ(page->m_PlaceList[1]->m_TxCount->Text(), "x 2");
    EXPECT_EQ(page->m_PlaceList[1]->m_TxPlaceName->Text(), "Raid");
}

}  // namespace
