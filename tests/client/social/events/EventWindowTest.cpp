// The event window: one tab per running kind in kind order, a page made on first choice with its kind set
// before it starts, the help button of the dice and roulette pages, and tabs hidden once their event ends.
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/NEventPage.h"
#include "client/social/events/NEventTab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page that notes the kind it had when it started and the messages it got.
class ProbePage : public NEventPage {
    ENG_CLASS(ProbePage, NEventPage)
public:
    // Starts as None, so a page whose Start has not run differs from one that was given a real
    // kind.
    NEventType m_KindAtStart = NEventType::None;
    int m_Redraws = 0;
    int m_Rewards = 0;
    // Copies the kind at this moment only; if the window set it after the start, the copy would
    // not show it.
    void Start() override { m_KindAtStart = m_EventType; }
    void UpdateGui() override { ++m_Redraws; }
    // Called by name through the window's Send, which is why it is listed as an operation below.
    void RecvReward() { ++m_Rewards; }
};

}  // namespace

ENG_OPERATIONS(ProbePage, ENG_OP(RecvReward))

namespace {

// The result of FromParts is dereferenced unchecked, so day and hour must form a real time in
// March 2031.
eng::DateTime At(int day, int hour) {
    return *eng::DateTime::FromParts(2031, 3, day, hour, 0, 0);
}

// By default the event runs from 5 to 20 March at all hours, which includes the test clock's 10
// March, 12:00. An end day of 9 makes it over, and hours 18 to 21 leave noon outside. The hours
// are narrowed to eight bits, so they must stay small.
NetEventInfo Event(NEventType type, int beginHour = 0, int endHour = 24, int endDay = 20) {
    NetEventInfo info;
    info.eventType = type;
    info.eventNum = 1;
    info.beginDate = At(5, 0);
    info.endDate = At(endDay, 0);
    info.beginHour = static_cast<std::uint8_t>(beginHour);
    info.endHour = static_cast<std::uint8_t>(endHour);
    return info;
}

// Opens the event window on probe pages instead of the real ones, so the tests see only what the
// window does: which tabs it shows, when it makes a page and which pages it messages. A test fills
// the store, calls Open, then picks tabs with Choose and reads the result through Tabs and Shown.
class EventWindowTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return At(10, 12).Ticks(); });
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        // Probe pages are registered under the page paths the window loads from. This has to
        // happen before Open, which already makes the first page. Kinds whose page is not opened
        // here, such as bingo, need no entry.
        for (const char* page :
             {"NEventCollection", "NEventDiceGui", "NEventExpeditionGui", "NEventRouletteGui"}) {
            NObjectTemplate::Register(std::string("bundle/gui/event/") + page + ".prefab", "UI",
                                      [](eng::SceneObject& root) { root.AddComponent<ProbePage>(); });
        }
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // The window is taken from the new object itself, so a test can compare it with the shared
    // instance.
    NEventDlg* Open() {
        eng::SceneObject* root = NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return root->GetComponent<NEventDlg>();
    }
    // The kinds of the shown tabs, in the strip's order.
    static std::vector<NEventType> Tabs(NEventDlg& dlg) {
        std::vector<NEventType> kinds;
        // Reads the grid's children and not m_TabList, because the order on screen and the hidden
        // tabs are what the tests check. Children without a tab component are passed over.
        eng::SceneObject& grid = dlg.m_TabParent->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const NEventTab* tab = grid.GetChild(i)->GetComponent<NEventTab>();
            if (tab && grid.GetChild(i)->ActiveSelf()) {
                kinds.push_back(tab->EventType());
            }
        }
        return kinds;
    }
    // A page that was never made counts as not shown, and so does one whose parent is switched
    // off.
    static bool Shown(NEventDlg& dlg, NEventType type) {
        ProbePage* page = dlg.GetPage<ProbePage>(type);
        return page && page->Owner().ActiveInHierarchy();
    }
    static void Choose(NEventDlg& dlg, NEventType type) {
        // The kind must have a tab, or at() throws. The frame afterwards lets the window act on
        // the choice.
        dlg.m_TabList.at(type)->Set(true);
        eng::testing::RunFrames(1);
    }

    NEventInven* m_Events = nullptr;
};

TEST_F(EventWindowTest, TabsFollowKindOrderAndTheFirstPageOpens) {
    // Two purchases out of an allowed two: the event is still within its dates but has nothing
    // left to offer, so it must get no tab.
    NetEventInfo usedUp = Event(NEventType::ShopFirstRubyPurchase);
    usedUp.Data1 = 2;
    usedUp.UserData2 = 2;
    // The records are given out of kind order on purpose, so the expected order can only come from
    // sorting. Seven go in and four tabs come out.
    m_Events->SetEventInfoList({Event(NEventType::ShopTotalCash), Event(NEventType::ExchangeObject),
                                Event(NEventType::BingoGame), usedUp, Event(NEventType::StageClearAttendence),
                                Event(NEventType::DiceGame, 18, 21),  // outside its hours: keeps its tab
                                Event(NEventType::RouletteGame, 0, 24, 9)});  // over
    NEventDlg* dlg = Open();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(NEventDlg::sm_Instance.Get(), dlg);
    EXPECT_EQ(Tabs(*dlg), (std::vector<NEventType>{NEventType::ExchangeObject, NEventType::DiceGame,
                                                   NEventType::BingoGame, NEventType::ShopTotalCash}));
    EXPECT_TRUE(Shown(*dlg, NEventType::ExchangeObject));
    EXPECT_EQ(dlg->GetPage<ProbePage>(NEventType::ExchangeObject)->m_KindAtStart, NEventType::ExchangeObject);
    EXPECT_EQ(m_Events->LastEventType(), NEventType::ExchangeObject);
    // The dice event has a tab but was not chosen, so its page must not exist yet.
    EXPECT_EQ(dlg->GetPage<ProbePage>(NEventType::DiceGame), nullptr);
    EXPECT_FALSE(dlg->m_BtnHelp->ActiveSelf());
    EXPECT_EQ(dlg->m_PrefabName.size(), 27u);
}

TEST_F(EventWindowTest, PagesAreMadeOnceAndTheHelpButtonFollowsTheDiceAndRoulette) {
    // Returning-player missions get a tab only with their achievement held: not here.
    m_Events->SetEventInfoList({Event(NEventType::DiceGame), Event(NEventType::Expedition),
                                Event(NEventType::ExpeditionReturnUser), Event(NEventType::RouletteGame)});
    NEventDlg* dlg = Open();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(Shown(*dlg, NEventType::DiceGame));
    EXPECT_TRUE(dlg->m_BtnHelp->ActiveSelf());
    // Kept to compare with the page found after coming back to this tab: the same pointer means
    // that it was reused.
    ProbePage* dice = dlg->GetPage<ProbePage>(NEventType::DiceGame);

    Choose(*dlg, NEventType::Expedition);
    EXPECT_FALSE(dlg->m_BtnHelp->ActiveSelf());
    EXPECT_FALSE(Shown(*dlg, NEventType::DiceGame));
    ProbePage* mission = dlg->GetPage<ProbePage>(NEventType::Expedition);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->m_KindAtStart, NEventType::Expedition);
    Choose(*dlg, NEventType::RouletteGame);
    EXPECT_TRUE(dlg->m_BtnHelp->ActiveSelf());
    EXPECT_EQ(m_Events->LastEventType(), NEventType::RouletteGame);

    Choose(*dlg, NEventType::DiceGame);
    EXPECT_EQ(dlg->GetPage<ProbePage>(NEventType::DiceGame), dice);
    EXPECT_TRUE(Shown(*dlg, NEventType::DiceGame));
    EXPECT_TRUE(dlg->m_BtnHelp->ActiveSelf());

    // Replies redraw and message the shown pages only; an empty name sends nothing.
    dlg->UpdateGui();
    dlg->Send("RecvReward");
    dlg->Send("");
    // Exactly one also shows that opening the window and changing tabs did not call UpdateGui on
    // the page.
    EXPECT_EQ(dice->m_Redraws, 1);
    EXPECT_EQ(dice->m_Rewards, 1);
    EXPECT_EQ(mission->m_Redraws, 0);
    EXPECT_EQ(mission->m_Rewards, 0);
}

TEST_F(EventWindowTest, AnEventThatEndsWhileShownHidesItsTabAndEveryPage) {
    m_Events->SetEventInfoList({Event(NEventType::DiceGame), Event(NEventType::Expedition)});
    NEventDlg* dlg = Open();
    ASSERT_TRUE(dlg);
    ProbePage* dice = dlg->GetPage<ProbePage>(NEventType::DiceGame);
    ASSERT_TRUE(dice);
    // The probe's own Start looks up no record, so the test hands it one; the window needs it to
    // notice that the shown event has ended.
    dice->m_EventInfo = m_Events->GetEnableEvent(NEventType::DiceGame);
    // The end moves to 11:00, an hour before the fixed clock. The record is changed in place, so
    // the page's held record sees the new date.
    m_Events->m_EventInfoList[0].endDate = At(10, 11);
    eng::testing::RunFrames(2);
    EXPECT_EQ(Tabs(*dlg), std::vector<NEventType>{NEventType::Expedition});
    EXPECT_FALSE(Shown(*dlg, NEventType::DiceGame));
    // The remaining tab is not chosen by itself, so no page is left on show.
    EXPECT_FALSE(Shown(*dlg, NEventType::Expedition));
}

TEST_F(EventWindowTest, APageLooksItsRecordUpAgainWhenTheStoreReplacesItsList) {
    m_Events->SetEventInfoList({Event(NEventType::DiceGame)});
    NEventDlg* dlg = Open();
    ASSERT_TRUE(dlg);
    ProbePage* dice = dlg->GetPage<ProbePage>(NEventType::DiceGame);
    ASSERT_TRUE(dice);
    dice->m_EventInfo = m_Events->GetEnableEvent(NEventType::DiceGame);
    eng::testing::RunFrames(1);
    // A display answer while the window is open: the held record is gone with the old list.
    NetEventInfo later = Event(NEventType::DiceGame);
    later.UserData1 = 7;
    // The dice record now comes second, so neither the old record nor its old position would give
    // the right one. The 7 in UserData1 marks the new record.
    m_Events->SetEventInfoList({Event(NEventType::Expedition), later});
    eng::testing::RunFrames(1);
    ASSERT_EQ(dice->m_EventInfo, m_Events->GetEnableEvent(NEventType::DiceGame));
    EXPECT_EQ(dice->m_EventInfo->UserData1, 7);
    EXPECT_TRUE(Shown(*dlg, NEventType::DiceGame));
}

TEST_F(EventWindowTest, NoEventOpensAnEmptyWindow) {
    NEventDlg* dlg = Open();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(Tabs(*dlg).empty());
    EXPECT_TRUE(dlg->m_PageList.empty());
    EXPECT_EQ(dlg->m_TxCaption->Text(), "");
    // Destroyed immediately, so the shared instance must be empty without a frame being run.
    eng::World::DestroyImmediate(&dlg->Owner());
    EXPECT_EQ(NEventDlg::sm_Instance.Get(), nullptr);
}

}  // namespace
