// The stand-in's attendance boards: the boards every account has open at the first look, one claim a server
// day that changes nothing when refused, the next step on the next server day (back to the first after the
// last), the seven-day boards' claimed steps, the bonus by reward count and the test server's next day.
#include "engine/text/DateTime.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/AttendanceRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using testing_gameserver::AttendanceRules;
using testing_gameserver::SocialState;
using testing_gameserver::StageReward;

// Exercises AttendanceRules directly, with no account store or session around it. The rules hold
// the boards' rows and a SocialState holds what one account has done, and the calls take both and
// update the state in place. Time is passed in as an argument, so a test moves to another server
// day by handing over a later date. The fixture builds its rows by hand, while the last test reads
// them from XML tables in a temporary folder.
const eng::DateTime kMonday(2026, 12, 28, 9, 0, 0);

// The amount doubles as a label: no two entries on the fixture's boards share a count, so a paid
// 200 can come from nowhere but step 2 of board 1.
StageReward Gold(std::uint32_t count) {
    StageReward entry;
    entry.reposit = NRewardReposit::GoldInven;
    entry.count = count;
    entry.chance = 100.0f;
    return entry;
}

// gtest builds a new fixture for each TEST_F, so m_Social starts with no boards and no claims from
// another test can leak in.
class AttendanceRulesTest : public ::testing::Test {
public:
    // Three boards for three behaviours: a plain one with a bonus, a seven-day one whose claims
    // are also logged, and one the account does not get.
    void SetUp() override {
        AttendanceRules::Row daily;
        daily.id = 1;
        daily.type = "Default";
        // Steps are keyed by day number. Three of them are enough to reach the return to step 1 on
        // the fourth claim.
        daily.steps = {{1, {Gold(100)}}, {2, {Gold(200)}}, {3, {Gold(300)}}};
        // This key is the number of claims the bonus waits for: asking after 0, 1 or 2 claims is
        // refused, and after the third it pays 1000.
        daily.bonus = {{3, {Gold(1000)}}};
        m_Rules.Add(daily);
        AttendanceRules::Row sevenDay;
        sevenDay.id = 6;
        sevenDay.type = "Day7Event";
        sevenDay.steps = {{1, {Gold(1)}}, {2, {Gold(2)}}};
        m_Rules.Add(sevenDay);
        // The condition keeps this board shut for a new account, so index 2 is known to the rules
        // yet missing from the account's boards.
        AttendanceRules::Row package;
        package.id = 2;
        package.type = "DailyRuby";
        package.condition = 10;
        package.steps = {{1, {Gold(5)}}};
        m_Rules.Add(package);
    }
    // Whole days from kMonday at the same hour. Day(4) is 1 January 2027, so the claim table below
    // also crosses a month and a year end.
    static eng::DateTime Day(int n) { return kMonday.AddDays(n); }
    // Both out-pointers are optional, so a test that wants just the code can leave them out.
    WebResultCode Claim(std::uint32_t index, const eng::DateTime& at, NetAttendenceInfo* board = nullptr,
                        std::uint32_t* gold = nullptr) {
        NetAttendenceInfo answered;
        // Starts as null so that a refused claim, which grants nothing, reads as 0 gold below
        // rather than as an old list.
        const std::vector<StageReward>* rewards = nullptr;
        const WebResultCode code = m_Rules.Claim(m_Social, index, at, answered, rewards);
        if (board) {
            *board = answered;
        }
        if (gold) {
            *gold = rewards && !rewards->empty() ? rewards->front().count : 0;
        }
        return code;
    }

    AttendanceRules m_Rules;
    SocialState m_Social;
};

TEST_F(AttendanceRulesTest, OpensTheBoardsWithoutConditionOnce) {
    const auto& boards = m_Rules.Boards(m_Social, kMonday);
    // Boards 1 and 6 open and board 2 does not. The size has to be an ASSERT because the lines
    // below index into the list.
    ASSERT_EQ(boards.size(), 2u) << "the package board needs its package";
    EXPECT_EQ(boards[0].AttendenceIndex, 1u);
    EXPECT_EQ(boards[0].Attendence, 1u);
    EXPECT_EQ(boards[0].Day, 1);
    EXPECT_FALSE(boards[0].TodayRewarded);
    EXPECT_EQ(boards[1].AttendenceIndex, 6u);
    // A board the account lost (the client's 302409) is not opened again.
    m_Social.attendances.erase(m_Social.attendances.begin());
    EXPECT_EQ(m_Rules.Boards(m_Social, kMonday).size(), 1u);
}

TEST_F(AttendanceRulesTest, OneClaimAServerDayAndTheNextStepTheDayAfter) {
    // Opens the boards as a first look does, so each pass of the loop finds board 1 at index 0.
    m_Rules.Boards(m_Social, kMonday);
    struct Case {
        int day;
        WebResultCode code;
        std::uint32_t step;  // the board's step after the claim
        std::uint32_t gold;  // the first reward entry granted
    };
    // The rows run in order on one account, so moving one changes those after it. Days 0, 0, 1, 3,
    // 3, 4 leave the board on steps 1, 1, 2, 3, 3, 1.
    const Case cases[] = {
        {0, WebResultCode::OK, 1, 100},
        {0, WebResultCode::ERROR_ATTENDENCE_UPDATE, 1, 0},  // a second claim the same day
        {1, WebResultCode::OK, 2, 200},
        {3, WebResultCode::OK, 3, 300},  // a day missed moves one step only
        {3, WebResultCode::ERROR_ATTENDENCE_UPDATE, 3, 0},
        {4, WebResultCode::OK, 1, 100},  // after the last step the board begins again
    };
    for (const Case& c : cases) {
        NetAttendenceInfo board;
        std::uint32_t gold = 0;
        // A full copy, because the claim edits m_Social in place and a reference would show the
        // new values on both sides of the comparison.
        const SocialState before = m_Social;
        EXPECT_EQ(Claim(1, Day(c.day), &board, &gold), c.code) << "day " << c.day;
        EXPECT_EQ(gold, c.gold) << "day " << c.day;
        // The stored board, not the answered one: the two are checked separately so that a claim
        // cannot report a step it failed to keep.
        const NetAttendenceInfo& held = m_Social.attendances[0];
        EXPECT_EQ(held.Attendence, c.step) << "day " << c.day;
        // Holds for refused rows too, since those are refused because the day's reward was already
        // taken.
        EXPECT_TRUE(held.TodayRewarded);
        if (c.code == WebResultCode::OK) {
            EXPECT_EQ(board.Attendence, c.step);
            EXPECT_TRUE(board.TodayRewarded);
        } else {
            // The step alone would not show a refusal that still moved the claim day or counted a
            // reward, so both are compared with the copy.
            EXPECT_EQ(m_Social.attendanceClaimDays, before.attendanceClaimDays);
            EXPECT_EQ(held.GetRewardedCnt, before.attendances[0].GetRewardedCnt);
        }
    }
    // Four of the six rows were accepted. The count runs on past the last step: the board is back
    // on step 1 while the count stands at 4.
    EXPECT_EQ(m_Social.attendances[0].GetRewardedCnt, 4);
    EXPECT_TRUE(m_Social.attendanceChecks.empty()) << "only the seven-day boards keep claimed steps";
}

TEST_F(AttendanceRulesTest, RefusesABoardTheAccountDoesNotHave) {
    // Index 2 has a row but was not opened for this account, and 99 has no row at all. Both give
    // the same code.
    EXPECT_EQ(Claim(2, kMonday), WebResultCode::ERROR_ATTENDENCE_IS_NONE);
    EXPECT_EQ(Claim(99, kMonday), WebResultCode::ERROR_ATTENDENCE_IS_NONE);
    NetAttendenceInfo board;
    EXPECT_EQ(m_Rules.NextDay(m_Social, 99, kMonday, board), WebResultCode::ERROR_ATTENDENCE_IS_NONE);
    std::uint8_t remain = 0;
    const std::vector<StageReward>* rewards = nullptr;
    EXPECT_EQ(m_Rules.ClaimBonus(m_Social, 99, kMonday, remain, rewards),
              WebResultCode::ERROR_ATTENDENCE_IS_NONE);
}

TEST_F(AttendanceRulesTest, SevenDayBoardsKeepEachClaimedStep) {
    // No call to Boards comes first, so the claim itself has to open the account's boards.
    ASSERT_EQ(Claim(6, Day(0)), WebResultCode::OK);
    ASSERT_EQ(Claim(6, Day(1)), WebResultCode::OK);
    // One entry per accepted claim, in claim order. Day holds the step, 1 then 2, and reg_dt the
    // moment of the claim.
    ASSERT_EQ(m_Social.attendanceChecks.size(), 2u);
    EXPECT_EQ(m_Social.attendanceChecks[0].AttendenceIndex, 6u);
    EXPECT_EQ(m_Social.attendanceChecks[0].Day, 1);
    EXPECT_EQ(m_Social.attendanceChecks[1].Day, 2);
    EXPECT_EQ(m_Social.attendanceChecks[1].reg_dt, Day(1));
}

TEST_F(AttendanceRulesTest, BonusWaitsForItsRewardCount) {
    std::uint8_t remain = 0;
    const std::vector<StageReward>* rewards = nullptr;
    // Asks first and claims second, so the bonus is tried after 0, 1 and 2 claims; the loop ends
    // with three claims made.
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(m_Rules.ClaimBonus(m_Social, 1, Day(day), remain, rewards),
                  WebResultCode::ERROR_ATTENDENCE_BONUS_CNT)
            << "after " << day << " claims";
        ASSERT_EQ(Claim(1, Day(day)), WebResultCode::OK);
    }
    // The same day as the last claim: having taken the day's reward does not block the bonus.
    ASSERT_EQ(m_Rules.ClaimBonus(m_Social, 1, Day(2), remain, rewards), WebResultCode::OK);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->front().count, 1000u);
    EXPECT_EQ(remain, 0);
    // The same three claims do not pay twice.
    EXPECT_EQ(m_Rules.ClaimBonus(m_Social, 1, Day(2), remain, rewards),
              WebResultCode::ERROR_ATTENDENCE_BONUS_CNT);
}

TEST_F(AttendanceRulesTest, TestNextDayOpensTheNextStepAtOnce) {
    ASSERT_EQ(Claim(1, kMonday), WebResultCode::OK);
    NetAttendenceInfo board;
    // Passes the same moment as the claim before it: the board moves on, not the clock. Step 1
    // becomes 2 and the day's mark is cleared, which is why the claim at kMonday below is
    // accepted.
    ASSERT_EQ(m_Rules.NextDay(m_Social, 1, kMonday, board), WebResultCode::OK);
    EXPECT_EQ(board.Attendence, 2u);
    EXPECT_FALSE(board.TodayRewarded);
    EXPECT_EQ(Claim(1, kMonday), WebResultCode::OK);
}

// The table read as the client's loader reads it: a board id repeated keeps its first row, a day repeated its
// first entry, and a step on day 0 is no step (the board shows day 1's reward, and a claim pays it).
TEST(AttendanceTableTest, TheStandInReadsTheTableAsTheClientsLoaderDoes) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("attendance-table-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The reward ids in the attendance table below are looked up in these tables. The source path
    // is relative, so the test has to run from the directory that holds samples, or copy_file
    // throws.
    for (const char* table : {"Reward.xml", "ChanceTable.xml", "ChanceTableData.xml"}) {
        fs::copy_file(fs::path("samples/bundle/xml") / table, folder / table,
                      fs::copy_options::overwrite_existing);
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(folder / "Attendance.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<AttendanceData>
  <row><id>9</id><attendanceType>Default</attendanceType>
    <rewardList><attendanceDay>0</attendanceDay><rewardId>6003</rewardId></rewardList>
    <rewardList><attendanceDay>1</attendanceDay><rewardId>6001</rewardId></rewardList>
    <rewardList><attendanceDay>1</attendanceDay><rewardId>6002</rewardId></rewardList>
    <bonusReward><attendanceDay>0</attendanceDay><rewardId>6008</rewardId></bonusReward>
    <bonusReward><attendanceDay>0</attendanceDay><rewardId>6007</rewardId></bonusReward>
  </row>
  <row><id>9</id><attendanceType>Default</attendanceType>
    <rewardList><attendanceDay>1</attendanceDay><rewardId>6004</rewardId></rewardList>
    <rewardList><attendanceDay>2</attendanceDay><rewardId>6005</rewardId></rewardList>
  </row>
</AttendanceData>
)";
    std::string error;
    const std::optional<AttendanceRules> rules = AttendanceRules::Read(folder.string(), error);
    // The expected rewards come from the same tables, so the checks compare lists by reward id and
    // need no amounts written here.
    const auto rows = testing_gameserver::AdventureTables::ReadRewardRows(folder.string(), error);
    // Removed before the ASSERTs, because a failed one returns at once and would leave the folder
    // behind. Both results are already in memory.
    fs::remove_all(folder);
    ASSERT_TRUE(rules) << error;
    ASSERT_TRUE(rows) << error;
    const AttendanceRules::Row* board = rules->Find(9);
    ASSERT_NE(board, nullptr);
    // Of the five step entries one survives: day 0 is dropped, 6001 takes day 1 ahead of 6002, and
    // 6004 and 6005 belong to the repeated row, which is not merged in.
    ASSERT_EQ(board->steps.size(), 1u) << "no day-0 step, no step of the second row";
    ASSERT_TRUE(board->steps.contains(1));
    // ranges::equal also compares the lengths, so a list with an extra entry does not match.
    const auto same = [](const std::vector<StageReward>& a, const std::vector<StageReward>& b) {
        return std::ranges::equal(a, b, [](const StageReward& x, const StageReward& y) {
            return x.reposit == y.reposit && x.index == y.index && x.count == y.count;
        });
    };
    EXPECT_TRUE(same(board->steps.at(1), rows->at(6001))) << "the first entry of day 1";
    // Unlike a step, a bonus on day 0 is kept. 6008 wins over 6007 because it stands first in the
    // file, not because of its number.
    ASSERT_EQ(board->bonus.size(), 1u);
    EXPECT_TRUE(same(board->bonus.at(0), rows->at(6008))) << "the first bonus of day 0";
}

}  // namespace
