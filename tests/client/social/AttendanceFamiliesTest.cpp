// The attendance families against the stand-in: today's claim and the claimed steps of the two seven-day
// boards, a failed claim (the board dropped only for ERROR_ATTENDENCE_IS_NONE, the open board closed), the
// test server's family that sends nothing, and the board dialog claiming once a server day.
#include "client/data/NAttendanceData.h"
#include "client/data/NRewardData.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/social/attendance/NAttendanceDlg.h"
#include "client/social/attendance/NAttendanceObject.h"
#include "engine/gui/GuiButton.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ChanceRows.h"
#include "tests/support/TableRows.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The tests share a table with board 1 alone, and they work in the same order: HoldBoard sets what
// the account has, CheckReply writes the server's answer, and Checks reads which steps the claim
// recorded. The boards that a test holds need no row in that table for their claims to be taken
// in.
class AttendanceFamiliesTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        NAttendanceData board;
        board.m_DataIndex = 1;
        board.m_AttendanceType = NAttendanceData::NAttendanceType::Default;
        // The steps are keyed by the day itself and start at 1, and m_Day repeats the key.
        for (std::uint16_t day = 1; day <= 3; ++day) {
            board.m_Step[day].m_Day = day;
        }
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {board},
                                  &NAttendanceData::m_DataIndex);
    }
    void TearDown() override {
        // The package store is a shared instance, so it is put back to a newly built one before
        // the next test can see what a claim left in it.
        NShopPackageInven::Instance() = NShopPackageInven();
        ModeServerTest::TearDown();
    }
    // The call replaces the account's boards with this single one, so a loop can use it to begin
    // each case anew. Step and day are set to the same number.
    void HoldBoard(std::uint32_t index, std::uint32_t step, bool rewarded) {
        NetAttendenceInfo info;
        info.AttendenceIndex = index;
        info.Attendence = step;
        info.Day = static_cast<std::uint8_t>(step);
        info.TodayRewarded = rewarded;
        // A fixed registration date that the answers do not carry: if a claim replaced the held
        // board as a whole, this date would be lost.
        info.reg_dt = eng::DateTime(2026, 1, 1);
        m_User->BuildAttendenceInstance({info});
    }
    // The answer always says 2 for GetRewardedCnt, a value that HoldBoard does not set, so finding
    // 2 on the held board shows that it was taken from the answer.
    static std::string CheckReply(std::uint32_t index, std::uint32_t step, bool rewarded) {
        return R"({"ret_code":0,"attendenceInfo":{"AttendenceIndex":)" + std::to_string(index) +
               R"(,"Attendence":)" + std::to_string(step) + R"(,"Day":)" + std::to_string(step) +
               R"(,"TodayRewarded":)" + (rewarded ? "true" : "false") + R"(,"GetRewardedCnt":2}})";
    }
    // Each record is reduced to its board and its day, in the order recorded, so that a case can
    // state the expected list as plain pairs.
    std::vector<std::pair<std::uint32_t, int>> Checks() const {
        std::vector<std::pair<std::uint32_t, int>> checks;
        for (const NetAttendenceCheckInfo& check : m_User->m_AttendenceCheckList) {
            checks.emplace_back(check.AttendenceIndex, check.Day);
        }
        return checks;
    }
};

TEST_F(AttendanceFamiliesTest, AClaimOfASevenDayBoardRecordsItsStepOnce) {
    struct Case {
        const char* name;
        std::uint32_t index;
        std::uint32_t step;
        bool rewarded;
        int claims;
        std::vector<std::pair<std::uint32_t, int>> recorded;
    };
    // Boards 5 and 6 keep their claimed steps. An answer already marked as rewarded records its
    // own step, 3 here. One not yet marked stands at the next step, so the claimed one is the step
    // before: 4 gives 3, and 1 would give 0, which is no step and records nothing.
    const Case cases[] = {
        {"the ruby board taken today at step 3", 6, 3, true, 1, {{6, 3}}},
        {"the same answer again adds nothing", 6, 3, true, 2, {{6, 3}}},
        {"the event board not yet marked at step 1", 5, 1, false, 1, {}},
        {"the event board not yet marked at step 4 claimed step 3", 5, 4, false, 1, {{5, 3}}},
        {"any other board keeps no steps", 1, 3, true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded steps would otherwise run on from case to case, and the {6, 3} of the first
        // would hide whether the second adds it by itself.
        m_User->m_AttendenceCheckList.clear();
        // An unmarked answer has already moved on by one, so the board is held one step earlier:
        // for an answer of step 4 the account holds 3. A marked answer leaves the step as it was
        // held.
        HoldBoard(c.index, c.step - (c.rewarded ? 0 : 1), false);
        m_Server->SetReply("AttendenceCheck", CheckReply(c.index, c.step, c.rewarded));
        // The second case sends the same claim twice and gets the same answer, yet expects one
        // record: a step that is already in the list is not added again.
        for (int i = 0; i < c.claims; ++i) {
            ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(c.index)));
        }
        ExpectBody("AttendenceCheck", {"attendence_index\":" + std::to_string(c.index)}, {});
        EXPECT_EQ(Checks(), c.recorded);
        const NetAttendenceInfo* held = m_User->FindAttendenceInfo(c.index);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Attendence, c.step);
        EXPECT_EQ(held->TodayRewarded, c.rewarded);
        EXPECT_EQ(held->GetRewardedCnt, 2);
        EXPECT_EQ(held->reg_dt, eng::DateTime(2026, 1, 1)) << "the registration stays";
    }
}

TEST_F(AttendanceFamiliesTest, AClaimOfABoardNotHeldChangesNothing) {
    HoldBoard(1, 1, false);
    // The answer is one that would record step 3 if board 6 were held, so the empty list shows
    // that holding the board is a condition. Nor does the answer add the board to the account.
    m_Server->SetReply("AttendenceCheck", CheckReply(6, 3, true));
    ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(6)));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(m_User->FindAttendenceInfo(6), nullptr);
    EXPECT_FALSE(m_User->FindAttendenceInfo(1)->TodayRewarded);
}

TEST_F(AttendanceFamiliesTest, AFailedClaimDropsTheBoardOnlyWhenTheServerHasNone) {
    struct Case {
        WebResultCode code;
        bool kept;
    };
    const Case cases[] = {{WebResultCode::ERROR_ATTENDENCE_IS_NONE, false},
                          {WebResultCode::ERROR_ATTENDENCE_UPDATE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // The board is held anew for each case, since the first one drops it and the second must
        // start with a board that can be kept.
        HoldBoard(1, 1, false);
        m_Server->SetReply("AttendenceCheck",
                           "{\"ret_code\":" + std::to_string(static_cast<int>(c.code)) + "}");
        ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(1)));
        EXPECT_EQ(m_User->FindAttendenceInfo(1) != nullptr, c.kept);
    }
}

TEST_F(AttendanceFamiliesTest, TheTestServersNextDaySendsNothing) {
    // The task still runs to its end, so a caller that waits for it goes on even though no request
    // was made.
    ASSERT_TRUE(Run(m_Session->Process_AttendenceTestNextDay()));
    EXPECT_EQ(m_Server->PostCount("AttendenceTestNextDay"), 0u);
}

// The stand-in's own boards: the login brings board 1, the dialog claims it, a second claim the same server
// day is refused and changes nothing, the next server day opens the next step.
class AttendanceBoardTest : public AttendanceFamiliesTest {
public:
    // The order matters: the base creates the server, the rules are then given to it, and the
    // login comes last because it brings the account its board from those rules.
    void SetUp() override {
        AttendanceFamiliesTest::SetUp();
        testing_gameserver::AttendanceRules rules;
        testing_gameserver::AttendanceRules::Row row;
        row.id = 1;
        row.type = "Default";
        for (std::uint16_t day = 1; day <= 3; ++day) {
            testing_gameserver::StageReward gold;
            gold.reposit = NRewardReposit::GoldInven;
            // Each day pays a different sum, 100, 200 and 300, so the change in gold tells which
            // step was paid.
            gold.count = 100u * day;
            gold.chance = 100.0f;
            row.steps[day] = {gold};
        }
        rules.Add(row);
        m_Server->SetAttendanceRules(std::move(rules));
        Login("attendance");
    }
    // Null when the dialog was not pushed. The steps run in between let the board start and build
    // its days before a test reads them.
    NAttendanceDlg* OpenBoard() {
        eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
            NAttendanceDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        RunPaced([] { return false; }, 2);
        return object ? object->GetComponent<NAttendanceDlg>() : nullptr;
    }
    std::vector<NAttendanceObject::DayState> States(const NAttendanceDlg& board) const {
        std::vector<NAttendanceObject::DayState> states;
        for (const auto& day : board.Days()) {
            states.push_back(day->State());
        }
        return states;
    }
};

TEST_F(AttendanceBoardTest, TheBoardClaimsTodayOnceAServerDay) {
    using S = NAttendanceObject::DayState;
    ASSERT_NE(m_User->FindAttendenceInfo(1), nullptr) << "the login brings the board";
    NAttendanceDlg* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->AttendenceIndex(), 1u);
    EXPECT_EQ(States(*board), (std::vector<S>{S::Today, S::Later, S::Later}));
    const std::int64_t gold = m_User->Gold();
    // The button's handler only starts the claim. The board waits for the server until RunQueue
    // has carried the request through, so the waiting state can be seen only between these two
    // calls.
    board->AttendenceCheck();
    EXPECT_TRUE(board->WaitForServer());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_User->Gold(), gold + 100);
    EXPECT_FALSE(board->WaitForServer());
    EXPECT_EQ(States(*board), (std::vector<S>{S::Taken, S::Later, S::Later}));
    EXPECT_FALSE(board->m_BtnCheck->IsEnabled());

    // A second claim the same day: refused, nothing granted, and the board closes.
    ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(1)));
    EXPECT_EQ(m_User->Gold(), gold + 100);
    // Closing takes some frames, so the test runs until the instance is gone, with 200 steps as
    // the limit. The check after it tells the two endings apart.
    RunPaced([] { return !NAttendanceDlg::sm_Instance; }, 200);
    EXPECT_FALSE(NAttendanceDlg::sm_Instance);

    // The next server day: the board list brings step 2 open.
    m_Server->SetDayOffset(1);
    ASSERT_TRUE(Run(m_Session->Process_AttendenceUpdate()));
    const NetAttendenceInfo* held = m_User->FindAttendenceInfo(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Attendence, 2u);
    EXPECT_FALSE(held->TodayRewarded);
    ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(1)));
    // The total is 100 for the first step and 200 for the second; the refused claim in between
    // added nothing.
    EXPECT_EQ(m_User->Gold(), gold + 300);
}

// A page's own day widget shows the day it is set to from the account's board of its kind, before and after
// today's claim.
TEST_F(AttendanceBoardTest, ADayWidgetShowsItsDayOfTheBoardOfItsKind) {
    using S = NAttendanceObject::DayState;
    eng::SceneObject* page = eng::SceneObject::Create("Page");
    std::vector<NAttendanceObject*> days;
    for (int step = 1; step <= 3; ++step) {
        NAttendanceObject* day = NAttendanceObject::Create(*page, 1);
        day->m_StepIndex = step;
        days.push_back(day);
    }
    // Each widget is updated before it is read, because it shows the account's board as of its
    // last UpdateGui. The claim further down would not be seen without this.
    const auto states = [&days] {
        std::vector<S> shown;
        for (NAttendanceObject* day : days) {
            day->UpdateGui(NAttendanceData::NAttendanceType::Default);
            shown.push_back(day->State());
        }
        return shown;
    };
    EXPECT_EQ(states(), (std::vector<S>{S::Today, S::Later, S::Later}));
    EXPECT_EQ(days[1]->Day(), 2u);
    ASSERT_TRUE(Run(m_Session->Process_AttendenceCheck(1)));
    EXPECT_EQ(states(), (std::vector<S>{S::Taken, S::Later, S::Later}));
    // SetClear marks the widget as taken with no claim behind it: day 3 was still shown as later a
    // moment before.
    days[2]->SetClear();
    EXPECT_EQ(days[2]->State(), S::Taken);

    // A kind the account has no board of shows nothing new.
    NAttendanceObject* other = NAttendanceObject::Create(*page, 1);
    other->m_StepIndex = 2;
    other->UpdateGui(NAttendanceData::NAttendanceType::Day7Event);
    // The account has only a board of the Default kind, so the widget keeps the day 0 it was made
    // with, although its step is set to 2.
    EXPECT_EQ(other->Day(), 0u);
}

}  // namespace

#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "engine/core/Random.h"

#include <set>

namespace {

// The milestone goods of the daily board: day 7 gives its item, day 14 one of the two heroes of its chance
// table (the second too, over enough draws), day 21 has no step and day 28 only gold: both show nothing.
TEST_F(AttendanceFamiliesTest, EachMilestoneShowsTheGoodsDrawnOnceForIt) {
    std::vector<NItemData> items(1);
    items[0].m_ItemIndex = 5001;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    std::vector<NCardData> cards(2);
    cards[0].m_CardIndex = 1001;
    cards[1].m_CardIndex = 1002;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards, &NCardData::m_CardIndex);
    auto table = testsupport::OneGroupChanceTable(*m_Data, 71, NRewardReposit::CardInven, {1001, 1002});

    auto itemReward = std::make_shared<NRewardData>();
    auto item = std::make_shared<NRewardData::NRewardBaseItem>();
    item->m_RewardItem = 5001;
    itemReward->AddReward(item);
    auto heroReward = std::make_shared<NRewardData>();
    auto chance = std::make_shared<NRewardData::NRewardChance>();
    chance->m_ChanceTable = table;
    heroReward->AddReward(chance);
    auto goldReward = std::make_shared<NRewardData>();
    auto gold = std::make_shared<NRewardData::NRewardAmountInfo>();
    gold->m_Reposit = NRewardReposit::GoldInven;
    goldReward->AddReward(gold);
    NAttendanceData board;
    board.m_DataIndex = 1;
    board.m_Step[7] = {7, itemReward};
    board.m_Step[14] = {14, heroReward};
    board.m_Step[28] = {28, goldReward};
    // This row takes the place of the fixture's three-day board under the same index. Its steps
    // are 7, 14 and 28, with day 21 left out on purpose.
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {board},
                              &NAttendanceData::m_DataIndex);
    HoldBoard(1, 1, false);

    std::shared_ptr<const NCardData> card;
    std::shared_ptr<const NItemData> row;
    std::set<int> heroesShown;
    // The seeds are fixed, so the twenty draws are the same on every run; a single draw could show
    // only one of the two heroes.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        eng::Random::InitState(seed);
        // The goods are drawn here and only read by the calls below, so the seed has to be set
        // before this call. Milestones 0 to 3 stand for days 7, 14, 21 and 28.
        NAttendanceDlg::ReprefixReward();
        ASSERT_TRUE(NAttendanceDlg::GetRepresentativeGoods(0, card, row));
        EXPECT_FALSE(card);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_ItemIndex, 5001);
        ASSERT_TRUE(NAttendanceDlg::GetRepresentativeGoods(1, card, row));
        ASSERT_TRUE(card);
        heroesShown.insert(card->m_CardIndex);
        EXPECT_FALSE(NAttendanceDlg::GetRepresentativeGoods(2, card, row));
        EXPECT_FALSE(NAttendanceDlg::GetRepresentativeGoods(3, card, row));
        // The hero of milestone 1 was still in card before the two calls that found nothing, so a
        // false result also empties both outputs and leaves no earlier goods behind.
        EXPECT_FALSE(card || row);
    }
    EXPECT_EQ(heroesShown, (std::set<int>{1001, 1002})) << "the last entry of a chance table is shown too";
    // An index past the four milestones or below zero yields false and needs no check by the
    // caller.
    EXPECT_FALSE(NAttendanceDlg::GetRepresentativeGoods(4, card, row));
    EXPECT_FALSE(NAttendanceDlg::GetRepresentativeGoods(-1, card, row));

    // With the boards taken away, a new draw also drops what the last seed had drawn; the item of
    // milestone 0 was there until now.
    m_User->BuildAttendenceInstance({});
    NAttendanceDlg::ReprefixReward();
    EXPECT_FALSE(NAttendanceDlg::GetRepresentativeGoods(0, card, row)) << "no board, nothing drawn";
}

}  // namespace
