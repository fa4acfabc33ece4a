// The bingo page and board, and the attendance event page and popup: the bingo cells are achievements
// (the page's mark asks the achievement store, a cell shows its entry's state, one board at a time); the
// attendance page draws the account's seven-day event board, sends its check when due (not during a
// tutorial, once while it is on its way) and marks the stamped day; the popup's representative reward may be
// any entry of a chance table.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/achievements/NAchieveBinggoObjGui.h"
#include "client/social/attendance/NAttendanceObject.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventAttendanceDlg.h"
#include "client/social/events/pages/NEventAttendanceGui.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "client/social/events/pages/NEventBingGoGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/social/events/EventPageFixture.h"
#include "tests/support/ChanceRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The window runs from a day before now to a day after, so an event built here is current whenever
// the test runs. Its number is fixed at 1, so two records built here differ only in type and in
// the moment they were made.
NetEventInfo BoardEvent(NEventType type) {
    NetEventInfo info;
    info.eventType = type;
    info.eventNum = 1;
    info.beginDate = eng::DateTime::Now().AddDays(-1);
    info.endDate = eng::DateTime::Now().AddDays(1);
    info.endHour = 24;
    return info;
}

// The helpers follow one order: table rows go in first, then the account's state that refers to
// them by index, and only then is a page instantiated. m_Data and m_Events come from the base
// fixture; the two stores below are added here.
class EventBoardPagesTest : public eventstest::EventPageTest {
protected:
    // The base runs first because the helpers use its m_Data and m_Events. The templates are
    // registered here because the tests call Instantiate straight on what NObjectTemplate::Find
    // returns.
    void SetUp() override {
        EventPageTest::SetUp();
        m_Achieve = eng::SceneObject::Create("Achieve")->AddComponent<NAchieveInven>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        eng::SceneObject::Create("Manager")->AddComponent<NManagerBase>();
        NEventBingGoGui::RegisterTemplates();
        NEventAttendanceGui::RegisterTemplate();
        NEventAttendanceDlg::RegisterTemplate();
    }
    template <class Page>
    Page* Open(NEventType type) {
        return OpenPage<Page>(*m_Events, BoardEvent(type));
    }
    // Each pair yields a table row and a received unit with the same id, which ties a cell's state
    // to its entry. A second call delivers a new list, which is how a test moves 9101 from
    // Complete to Rewarded.
    void BingoCells(std::vector<std::pair<std::uint32_t, NAchieveState>> states) {
        std::vector<NAchieveData> rows;
        std::vector<AchievementParser::Achievement::Unit> units;
        for (const auto& [id, state] : states) {
            // The reference is used only within this pass of the loop, since the next emplace_back
            // may move the vector's elements.
            NAchieveData& row = rows.emplace_back();
            row.m_AchieveDataIndex = static_cast<int>(id);
            row.m_AchieveType = NAchieveType::Event_Bingo;
            AchievementParser::Achievement::Unit& unit = units.emplace_back();
            unit.id = id;
            unit.state = state;
        }
        // The rows are in place before Recv_AchieveList runs, so the received ids already have
        // table entries.
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                                  &NAchieveData::m_AchieveDataIndex);
        m_Achieve->Recv_AchieveList(units);
    }
    // A seven-day event board of that many days, the account on `day`.
    void Board(int days, int day, bool stamped = false) {
        NAttendanceData row;
        row.m_DataIndex = 3;
        row.m_AttendanceType = NAttendanceData::NAttendanceType::Day7Event;
        // Steps are keyed from 1, and the key equals m_Day. Board(7, 3) gives keys 1 to 7 with no
        // step 0, while the page's stamp array counts from 0, so day 3 is found at index 2.
        for (int d = 1; d <= days; ++d) {
            row.m_Step[static_cast<std::uint16_t>(d)].m_Day = static_cast<std::uint16_t>(d);
        }
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {row},
                                  &NAttendanceData::m_DataIndex);
        NetAttendenceInfo board;
        // This index must equal the row's m_DataIndex above, as it is the link from the account's
        // board to its table row.
        board.AttendenceIndex = 3;
        board.Attendence = static_cast<std::uint32_t>(day);
        // Day is narrowed to eight bits, so a test must keep it within 0 to 255. It may exceed the
        // number of steps, and one case passes 40 on a seven-day row for that purpose.
        board.Day = static_cast<std::uint8_t>(day);
        board.TodayRewarded = stamped;
        m_User->BuildAttendenceInstance({board});
    }
    NAchieveInven* m_Achieve = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(EventBoardPagesTest, BingoMarkFollowsACompletedCellAndOneBoardOpensAtATime) {
    // 9101 is complete but not yet taken, which lights the mark. 9102 is already rewarded, so it
    // serves only to show a third kind of cell state on the board.
    BingoCells({{9101, NAchieveState::Complete}, {9102, NAchieveState::Rewarded}});
    NEventBingGoGui* page = Open<NEventBingGoGui>(NEventType::BingoGame);
    ASSERT_NE(page, nullptr);
    // Nothing here refreshes the mark by hand, so a frame has to pass before it is read.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(page->m_NewMark->ActiveSelf());
    NObjectTemplate::Find(NEventBingGoDlg::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    NEventBingGoDlg* board = NEventBingGoDlg::sm_Instance.Get();
    ASSERT_NE(board, nullptr);
    // One board is already open when the button is pressed. The count must stay at one, and the
    // pointer taken before the press is used again below, so the first board has to be the one
    // that remains.
    page->OnClick_Shotcut();
    eng::testing::RunFrames(2);
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NEventBingGoDlg>().size(), 1u);
    EXPECT_TRUE(page->m_NewMark->ActiveSelf());  // with the board open too

    // Each cell shows its own entry's state; a cell whose entry the store lacks keeps its template.
    const struct {
        // Cell 0 holds 9101, Complete, and shows state object 1; cell 1 holds 9102, Rewarded, and
        // shows state object 2. State object 0 is what the cell without an entry shows further
        // down.
        std::size_t cell;
        int shown;  // the state object shown
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        NAchieveBinggoObjGui* cell = board->m_BinggoObjs[c.cell].Get();
        ASSERT_NE(cell, nullptr);
        for (std::size_t s = 0; s < cell->m_BinggoState.size(); ++s) {
            // Every state object is compared, so the check also fails when a second one is left on
            // beside the expected one.
            EXPECT_EQ(cell->m_BinggoState[s]->ActiveSelf(), static_cast<int>(s) == c.shown)
                << c.cell << "/" << s;
        }
    }
    // Only two entries were delivered, so the third cell has none: its name stays empty, state
    // object 0 stays on, and nothing is offered to take.
    NAchieveBinggoObjGui* missing = board->m_BinggoObjs[2].Get();
    EXPECT_EQ(missing->m_TxName->Text(), "");
    EXPECT_TRUE(missing->m_BinggoState[0]->ActiveSelf());
    EXPECT_FALSE(missing->m_BinggoState[1]->ActiveSelf() || missing->m_BinggoState[2]->ActiveSelf());
    EXPECT_FALSE(missing->m_RewardTake->ActiveSelf());

    // Taken: the mark goes out.
    BingoCells({{9101, NAchieveState::Rewarded}});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(page->m_NewMark->ActiveSelf());
}

TEST_F(EventBoardPagesTest, AttendanceLabelsFollowTheBoardsDay) {
    const std::string done = NUtil::Localize("Label_Attendance_Regularly_Congratulations");
    // Builds the expected label from the same localized terms the page uses, so the test depends
    // on the number and layout but not on the language.
    const auto left = [](int days) {
        return eng::TextFormat::Format("{0} [FF8200]{1}{2}", NUtil::Localize("Label_Attendance_Regularly"),
                                       days, NUtil::Localize("Time_Label_Day"));
    };
    // The month label counts days minus day, the week label 7 minus day modulo 7. For day 3 of 28
    // that is 28 - 3 = 25 and 7 - 3 = 4. The highlight is the zero-based stamp of the current day,
    // here 2; on day 0 there is none.
    struct Case {
        int days, day;
        std::string month, week;
        int highlight;  // -1: none
    };
    const Case cases[] = {
        {7, 7, done, "", 6},
        {28, 3, left(25), left(4), 2},
        {28, 7, left(21), left(7), 6},  // 7 - 0
        {28, 0, left(28), left(7), -1},
        {7, 40, done, "", 6},  // a day past the row's days reads as its last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " of " << c.days);
        // Today is already stamped in these cases, unlike in the tutorial test below, where an
        // unstamped day 3 reads as Today.
        Board(c.days, c.day, true);
        NObjectTemplate::Find(NEventAttendanceGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        auto pages = eng::World::Get().FindObjectsOfType<NEventAttendanceGui>();
        ASSERT_EQ(pages.size(), 1u);
        NEventAttendanceGui* page = pages[0];
        EXPECT_EQ(page->m_RemaindDayMonth->Text(), c.month);
        EXPECT_EQ(page->m_RemaindDayWeek->Text(), c.week);
        eng::SceneObject* highlight = page->m_NextRewardEffect.Get();
        if (c.highlight < 0) {
            EXPECT_FALSE(highlight->ActiveSelf());
        } else {
            EXPECT_TRUE(highlight->ActiveSelf());
            // The highlight is one shared object moved under the current day's stamp, so its
            // position is checked through its parent.
            EXPECT_EQ(highlight->Parent(),
                      &page->m_attendanceObject[static_cast<std::size_t>(c.highlight)]->Owner());
        }
        // The stamps are numbered from 1 and drawn from the board.
        EXPECT_EQ(page->m_attendanceObject[0]->m_StepIndex, 1);
        // Day 0 means no attendance yet, so even the first stamp is still Later.
        EXPECT_EQ(page->m_attendanceObject[0]->State(),
                  c.day >= 1 ? NAttendanceObject::DayState::Taken : NAttendanceObject::DayState::Later);
        // Destroyed at once, not at some later frame, because the next case expects to find
        // exactly one page in the world.
        eng::World::DestroyImmediate(&page->Owner());
    }
}

TEST_F(EventBoardPagesTest, AttendanceCheckWaitsForTheTutorialAndTheAnswerStampsTheDay) {
    // Unstamped on day 3, so a check is due.
    Board(28, 3);
    NTutorialManagerGui* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    tutorial->m_TutorialIndex = 5;
    NObjectTemplate::Find(NEventAttendanceGui::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    NEventAttendanceGui* page = eng::World::Get().FindObjectsOfType<NEventAttendanceGui>()[0];
    // This guards the next expectation: with no check due, WaitForServer would be false for the
    // wrong reason.
    ASSERT_TRUE(m_User->FindAttendence(NAttendanceData::NAttendanceType::Day7Event)->NeedAttendenceCheck());
    // No session here: the check would be sent now; during the tutorial it is not even tried.
    EXPECT_FALSE(page->WaitForServer());
    EXPECT_EQ(page->m_attendanceObject[2]->State(), NAttendanceObject::DayState::Today);
    // Called directly in place of a server answer. Only the current day changes, index 2 from
    // Today to Taken, and day 4 at index 3 stays Later.
    page->RecvReward();
    EXPECT_EQ(page->m_attendanceObject[2]->State(), NAttendanceObject::DayState::Taken);
    EXPECT_EQ(page->m_attendanceObject[3]->State(), NAttendanceObject::DayState::Later);
}

TEST_F(EventBoardPagesTest, TheRepresentativeMayBeAnyEntryOfTheChanceTable) {
    // Day 7's reward draws one of three items.
    std::vector<NItemData> items(3);
    for (int i = 0; i < 3; ++i) {
        items[static_cast<std::size_t>(i)].m_ItemIndex = 5101 + i;
    }
    // The representative comes back as an item row, so all three items the chance table names need
    // one.
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    auto table = testsupport::OneGroupChanceTable(*m_Data, 71, NRewardReposit::ItemInven, {5101, 5102, 5103});
    auto entry = std::make_shared<NRewardData::NRewardChance>();
    entry->m_ChanceTable = table;
    auto reward = std::make_shared<NRewardData>();
    reward->AddReward(entry);
    auto row = std::make_shared<NAttendanceData>();
    row->m_DataIndex = 3;
    // Only day 7 gets a step, which leaves day 14 empty for the last check.
    row->m_Step[7].m_Day = 7;
    row->m_Step[7].m_RewardData = reward;

    eng::SceneObject* popup = eng::SceneObject::Create("Popup");
    // The object is inactive before the component is added and the row is set by hand, so the draw
    // is tested without opening the popup or needing an account board.
    popup->SetActive(false);
    NEventAttendanceDlg* dialog = popup->AddComponent<NEventAttendanceDlg>();
    dialog->_data = row;
    std::set<int> shown;
    // Fixed seeds make the run repeatable. Each call draws anew, and over the 40 seeds all three
    // items must turn up, so always returning the first entry would fail.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        eng::Random::InitState(seed);
        std::shared_ptr<const NCardData> hero;
        std::shared_ptr<const NItemData> item;
        // Index 0 asks for day 7 and index 1 for day 14. An item result leaves the hero pointer
        // null.
        ASSERT_TRUE(dialog->GetRepresentativeGoods(0, hero, item));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(hero, nullptr);
        shown.insert(item->m_ItemIndex);
    }
    EXPECT_EQ(shown, (std::set<int>{5101, 5102, 5103}));
    // No step on day 14: nothing.
    std::shared_ptr<const NCardData> hero;
    std::shared_ptr<const NItemData> item;
    EXPECT_FALSE(dialog->GetRepresentativeGoods(1, hero, item));
}

TEST_F(EventBoardPagesTest, ARepresentativeHeroShowsOnTheModelInsteadOfTheItem) {
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = 1001;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards, &NCardData::m_CardIndex);
    auto table = testsupport::OneGroupChanceTable(*m_Data, 72, NRewardReposit::CardInven, {1001});
    auto chance = std::make_shared<NRewardData::NRewardChance>();
    chance->m_ChanceTable = table;
    auto reward = std::make_shared<NRewardData>();
    reward->AddReward(chance);
    NAttendanceData row;
    row.m_DataIndex = 3;
    row.m_AttendanceType = NAttendanceData::NAttendanceType::Day7Event;
    for (std::uint16_t day = 1; day <= 7; ++day) {
        row.m_Step[day].m_Day = day;
    }
    row.m_Step[7].m_RewardData = reward;
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {row},
                              &NAttendanceData::m_DataIndex);
    NetAttendenceInfo board;
    board.AttendenceIndex = 3;
    board.Day = 2;
    m_User->BuildAttendenceInstance({board});

    NObjectTemplate::Find(NEventAttendanceDlg::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    NEventAttendanceDlg* popup = NEventAttendanceDlg::sm_Instance.Get();
    ASSERT_NE(popup, nullptr);
    // BuilReward returns true while there is still something to build, so it is polled until it
    // returns false, with a limit of 60, before the model is inspected.
    ASSERT_TRUE(eng::testing::RunUntil([popup] { return !popup->BuilReward(); }, 60));
    EXPECT_TRUE(popup->m_RewardPlayer->Owner().ActiveSelf());
    EXPECT_FALSE(popup->m_RewardItem->Owner().ActiveSelf());
    // The popup holds the event page, drawn from the same board.
    ASSERT_NE(popup->m_NEventAttendanceGui.Get(), nullptr);
    // Day 2 was set only on the account's board, so reading it here shows that the embedded page
    // took that board.
    EXPECT_EQ(popup->m_NEventAttendanceGui->_net->Day, 2);
}

// Against the stand-in: the page sends the due board's check itself, not while a tutorial plays and once
// only; the stand-in holds no such board for the account and refuses, and the client drops the board while
// the page keeps waiting (it sends no second check).
class AttendanceCheckTest : public modestest::ModeServerTest {};

TEST_F(AttendanceCheckTest, ThePageChecksTheDueBoardOnceAfterTheTutorial) {
    NAttendanceData table;
    table.m_DataIndex = 3;
    table.m_AttendanceType = NAttendanceData::NAttendanceType::Day7Event;
    for (std::uint16_t day = 1; day <= 7; ++day) {
        table.m_Step[day].m_Day = day;
    }
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {table},
                              &NAttendanceData::m_DataIndex);
    NetAttendenceInfo board;
    board.AttendenceIndex = 3;
    board.Attendence = 1;
    board.Day = 1;
    // The board is on day 1 and not marked as rewarded, so its check is due as soon as the page
    // exists.
    m_User->BuildAttendenceInstance({board});
    NTutorialManagerGui* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    tutorial->m_TutorialIndex = 5;
    NEventAttendanceGui::RegisterTemplate();
    NObjectTemplate::Find(NEventAttendanceGui::kPath)->Instantiate();
    // The condition never holds, so this simply runs its full length and gives the page time to
    // send a check wrongly during the tutorial.
    RunPaced([] { return false; }, 20);
    EXPECT_EQ(m_Server->PostCount("AttendenceCheck"), 0u);
    tutorial->FinishTutorial(true);
    // The order of the waits matters: first the request reaches the server, then the refusal comes
    // back and the client's board disappears.
    ASSERT_TRUE(RunPaced([this] { return m_Server->PostCount("AttendenceCheck") > 0; }));
    ASSERT_TRUE(RunPaced([this] { return m_User->FindAttendenceInfo(3) == nullptr; }));
    // More time passes after the refusal so that a repeated check would show up in the count.
    RunPaced([] { return false; }, 50);
    EXPECT_EQ(m_Server->PostCount("AttendenceCheck"), 1u);
    EXPECT_TRUE(eng::World::Get().FindObjectsOfType<NEventAttendanceGui>()[0]->WaitForServer());
}

}  // namespace
