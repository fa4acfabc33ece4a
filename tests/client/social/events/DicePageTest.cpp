// The dice page: the thrown number wraps past the last cell, the piece walks the answered throw cell by
// cell, a landing cell's jump moves it on, and jump cells that lead into each other stop.
#include "client/data/NDataManager.h"
#include "client/data/NDiceEventData.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventDiceGui.h"
#include "client/social/events/pages/NEventDiceHelp.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the dice page through real frames under a fixed clock, from an event record in the store
// to where the piece ends up on the board. Open puts one record in the store, shows the window and
// fetches its dice page; Answer replaces the record and redraws the page; Walk then steps frames
// until m_MoveFrom is back at -1, the value of a resting piece. The clock must be set before a
// record is built, because Dice takes its dates from Now, and the templates must be registered
// before Open looks one up. Jump rows go into the data store before the page opens.
class DicePageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NEventDiceGui::RegisterTemplates();
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // Rows are keyed by m_Id, the cell number, and the second value is the cell it leads to. {3,
    // 12, 0} sends a piece landing on 3 to 12, while 0 in that place, as in {12, 0, 0}, lets it
    // rest.
    void SetJumps(std::vector<NDiceEventData> rows) {
        testsupport::SetTableRows(m_Data->m_DiceEventDataLoad, m_Data->m_DiceEventDataMap, std::move(rows),
                                  &NDiceEventData::m_Id);
    }
    // Builds a record that is running at the fixed noon of 10 March: it spans one day either side,
    // with the end hour at 24. Equal resting and thrown cells mean no throw is waiting; Dice(18,
    // 3) means the piece stands on 18 and has 3 as its destination.
    static NetEventInfo Dice(int resting, int thrown) {
        NetEventInfo info;
        info.eventType = NEventType::DiceGame;
        info.eventNum = 1;
        info.beginDate = eng::DateTime::Now().AddDays(-1);
        info.endDate = eng::DateTime::Now().AddDays(1);
        info.endHour = 24;
        info.UserData1 = 3;
        info.UserData2 = resting;
        info.UserData3 = thrown;
        return info;
    }
    // The store is filled first because the window builds its tabs from it. The result is null
    // when the window or its dice page was not made, so callers assert it before use.
    NEventDiceGui* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance ? NEventDlg::sm_Instance->GetPage<NEventDiceGui>(NEventType::DiceGame)
                                      : nullptr;
    }
    // The server's answer lands in the store and the window redraws the page.
    void Answer(NEventDiceGui& page, const NetEventInfo& info) {
        m_Events->SetEventInfo(info);
        page.UpdateGui();
    }
    // Runs frames until the piece rests (at most limit), noting each cell it passes.
    static std::vector<int> Walk(NEventDiceGui& page, int limit = 2000) {
        std::vector<int> passed;
        // The loop ends at once if the piece is already at rest, so a throw whose walk has not
        // begun yields an empty list.
        for (int frame = 0; frame < limit && page.m_MoveFrom >= 0; ++frame) {
            const int before = page.m_MoveFrom;
            eng::testing::RunFrames(1);
            // Neither end of the walk is noted: the start is the value held before the first
            // change, and on arrival m_MoveFrom turns to -1. A walk from 18 to 3 therefore gives
            // 19, 20, 1, 2.
            if (page.m_MoveFrom >= 0 && page.m_MoveFrom != before) {
                passed.push_back(page.m_MoveFrom);
            }
        }
        return passed;
    }
    NDataManager* m_Data = nullptr;
    NEventInven* m_Events = nullptr;
};

TEST_F(DicePageTest, ThrownNumberWrapsPastTheLastCell) {
    struct Case {
        int from, to, cells, number;
    };
    // The number is to - from, plus the cell count when that is not positive: 3 - 18 = -15, and
    // -15 + 20 = 5; likewise 4 - 5 + 20 = 19. The second row, 7 - 1 = 6, needs no wrap.
    const Case cases[] = {
        {18, 3, 20, 5},  // 19, 20, 1, 2, 3
        {1, 7, 20, 6},
        {20, 1, 20, 1},
        {5, 4, 20, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(NEventDiceGui::ThrownNumber(c.from, c.to, c.cells), c.number);
    }
}

TEST_F(DicePageTest, PieceWalksTheAnsweredThrowCellByCell) {
    NEventDiceGui* page = Open(Dice(18, 18));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_DiceBlockList.size(), 20u);
    EXPECT_EQ(page->m_MoveFrom, -1);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(18));

    Answer(*page, Dice(18, 3));
    eng::testing::RunFrames(1);
    // While the throw is presented or walked, the button sends nothing.
    EXPECT_TRUE(page->IsBusy());
    const std::vector<int> passed = Walk(*page);
    EXPECT_EQ(passed, (std::vector<int>{19, 20, 1, 2}));
    EXPECT_EQ(page->m_MoveFrom, -1);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(3));
    EXPECT_EQ(m_Events->GetEnableEvent(NEventType::DiceGame)->UserData3, 3);

    // A refresh with the same destination shows no new throw: the piece rests on UserData2.
    Answer(*page, Dice(3, 3));
    EXPECT_EQ(page->m_MoveFrom, -1);
    EXPECT_FALSE(page->IsBusy());
}

TEST_F(DicePageTest, NoThrowIsSentWhileTheLastIsPresented) {
    // With a manager present the number is shown in a popup before the walk. The other walking
    // tests create none, and there the piece sets out straight after the answer.
    eng::SceneObject::Create("Manager")->AddComponent<NManagerBase>();
    NEventDiceGui* page = Open(Dice(18, 18));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(NManagerBase::sm_BaseInstance.Get(), nullptr);
    Answer(*page, Dice(18, 3));
    eng::testing::RunFrames(2);
    // The popup shows the number; the piece has not set out yet, and the button still refuses.
    EXPECT_EQ(page->m_MoveFrom, -1);
    EXPECT_TRUE(page->IsBusy());
    // A refresh during the presentation starts no second one and keeps the piece where it was.
    page->UpdateGui();
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(18));
    // These frames carry the page past the popup. Without them Walk would see m_MoveFrom at -1 and
    // return before the piece had moved.
    eng::testing::RunFrames(200);
    Walk(*page);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(3));
}

TEST_F(DicePageTest, LandingOnAJumpCellMovesStraightOn) {
    SetJumps({{3, 12, 0}, {12, 0, 0}});
    NEventDiceGui* page = Open(Dice(1, 1));
    ASSERT_NE(page, nullptr);
    Answer(*page, Dice(1, 3));
    Walk(*page);
    // The throw itself ends on 3, so resting on 12 proves that the jump was followed within the
    // same move.
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(12));
    EXPECT_EQ(page->m_MoveFrom, -1);
}

TEST_F(DicePageTest, JumpCellsInACycleStop) {
    // 3 -> 5 -> 3 -> ... would jump for ever.
    SetJumps({{3, 5, 0}, {5, 3, 0}});
    NEventDiceGui* page = Open(Dice(1, 1));
    ASSERT_NE(page, nullptr);
    Answer(*page, Dice(1, 3));
    Walk(*page);
    // Walk gives up after 2000 frames, so an endless chain of jumps would fail here with
    // m_MoveFrom still set instead of hanging the test.
    EXPECT_EQ(page->m_MoveFrom, -1);
    EXPECT_FALSE(page->IsBusy());
}

TEST_F(DicePageTest, CellsOutsideTheBoardSitAtTheOrigin) {
    NEventDiceGui* page = Open(Dice(1, 1));
    ASSERT_NE(page, nullptr);
    // Cells are numbered from 1 to 20, so these are the two values just below the board and the
    // one just above it.
    for (int idx : {0, -1, 21}) {
        EXPECT_EQ(page->GetBlockPos(idx), eng::Vector3(0.0f));
    }
}

TEST_F(DicePageTest, HelpShowsTheTicketsLeftToCharge) {
    struct Case {
        int most, charged;
        const char* text;
    };
    // Tickets left are most - charged: 5 - 2 = 3, while 5 - 7 = -2 is shown as 0.
    const Case cases[] = {{5, 2, "3/5"}, {5, 7, "0/5"}};  // never below none left
    for (const Case& c : cases) {
        NetEventInfo info = Dice(1, 1);
        info.Data1 = 0;  // no basic tickets: "-"
        info.Data2 = c.most;
        info.Data3 = 4;
        info.UserData7 = c.charged;
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NConstants::NEventDiceHelp_Path)->Instantiate();
        eng::testing::RunFrames(1);
        NEventDiceHelp* help = NEventDiceHelp::sm_Instance.Get();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->m_txChargeCount->Text(), c.text);
        EXPECT_EQ(help->m_txBasicCount->Text(), "-");
        EXPECT_EQ(help->m_txAdventureSize->Text(), "4");
        // The popup is reached through one shared instance, so the old one is destroyed and a
        // frame run before the next case makes its own.
        eng::World::Destroy(&help->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(DicePageTest, TheFinishRewardPopupClosesAtATouch) {
    eng::SceneObject* popup = NObjectTemplate::Find(NConstants::NEventDiceRewardGui_Path)->Instantiate();
    ASSERT_NE(popup, nullptr);
    eng::SceneObject* close = popup->FindChild("Btn_Close");
    ASSERT_NE(close, nullptr) << "the popup offers no way out to a touch";
    eng::GuiButton* button = close->GetComponent<eng::GuiButton>();
    ASSERT_NE(button, nullptr);
    // The size is asserted first because the next line reads the first entry. The binding is
    // checked by its operation name; the click itself is not run.
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].operation, "OnClick_Close");
}

}  // namespace
