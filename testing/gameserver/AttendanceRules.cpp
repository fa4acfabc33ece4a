/*
 * Judges the attendance boards: the table rows are fixed rules, while each account's progress
 * lives in the SocialState the caller passes in. Boards opens an account's boards once and then
 * rolls them to the current server day; Claim, ClaimBonus and NextDay all call it first, so they
 * judge a board as it stands today. Claim marks the board and notes the day, and a later roll uses
 * that day to move the board on. Claim also raises the reward count that ClaimBonus spends.
 */
#include "testing/gameserver/AttendanceRules.h"

#include "client/data/NAttendanceData.h"

#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/PackageHandlers.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

NetAttendenceInfo* FindBoard(SocialState& social, std::uint32_t index) {
    auto found =
        std::find_if(social.attendances.begin(), social.attendances.end(),
                     [index](const NetAttendenceInfo& board) { return board.AttendenceIndex == index; });
    return found == social.attendances.end() ? nullptr : &*found;
}

// Told by the id and not by the row's type; Claim keeps a record of each claimed step for these
// boards alone.
bool IsSevenDay(std::uint32_t index) {
    return index == 5 || index == 6;
}

}  // namespace

std::optional<AttendanceRules> AttendanceRules::Read(const std::string& folder, std::string& error) {
    // The reward rows come first because the attendance cells name them by id.
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        AdventureTables::ReadRewardRows(folder, error);
    if (!rewards) {
        return std::nullopt;
    }
    // A reward id without a row gives an empty list and does not fail the read.
    auto entriesOf = [&rewards](std::uint32_t id) {
        auto found = rewards->find(id);
        return found == rewards->end() ? std::vector<StageReward>{} : found->second;
    };
    AttendanceRules rules;
    const bool read = table::ForEachRow(folder + "/Attendance.xml", error, [&](eng::XmlTable::Node row) {
        Row rule;
        rule.id = table::Number(row, "id");
        rule.condition = table::Number(row, "userCondition");
        if (const eng::XmlTable::Node type = row.Child("attendanceType")) {
            rule.type = std::string(type.Text());
        }
        // A row holds one cell per day under the same name, so all its children are walked instead
        // of asking for one by name.
        for (eng::XmlTable::Node cell : row) {
            const std::string_view name = cell.Name();
            if (name != "rewardList" && name != "bonusReward") {
                continue;
            }
            // Read by the client's own rule, so that the board shows what a claim pays.
            const bool step = name == "rewardList";
            NAttendanceData::AddDay(step ? rule.steps : rule.bonus, step,
                                    static_cast<std::uint16_t>(table::Number(cell, "attendanceDay")),
                                    entriesOf(table::Number(cell, "rewardId")));
        }
        if (rule.id != 0) {
            rules.Add(std::move(rule));
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

const AttendanceRules::Row* AttendanceRules::Find(std::uint32_t id) const {
    auto found = m_Rows.find(id);
    return found == m_Rows.end() ? nullptr : &found->second;
}

// The division drops the time of day, so two times on one server day compare equal: a day and a
// half after the start gives day 1.
std::int32_t AttendanceRules::DayOf(const eng::DateTime& at) {
    return static_cast<std::int32_t>(at.Ticks() / eng::TimeSpan::TicksPerDay);
}

void AttendanceRules::Roll(SocialState& social, std::int32_t today) const {
    for (NetAttendenceInfo& board : social.attendances) {
        auto claimed = social.attendanceClaimDays.find(board.AttendenceIndex);
        // A package's board runs by the days since its purchase.
        if (const Row* row = Find(board.AttendenceIndex); row && PackageHandlers::IsPackageBoard(*row)) {
            // Here -1 stands for a board that has no claim day noted.
            PackageHandlers::Roll(board, *row,
                                  claimed == social.attendanceClaimDays.end() ? -1 : claimed->second, today);
            continue;
        }
        // A board moves only when it was claimed and that claim lies before today. An unclaimed
        // board waits on its step however many days pass, and a server day set back moves nothing.
        if (!board.TodayRewarded || claimed == social.attendanceClaimDays.end() || claimed->second >= today) {
            continue;
        }
        const Row* row = Find(board.AttendenceIndex);
        const std::size_t steps = row ? row->steps.size() : 0;
        board.TodayRewarded = false;
        // One step per claim, even after a long absence. With 7 steps, a board at 3 goes to 4 and
        // one at 7 goes back to 1; a board whose row is gone has 0 steps and so always lands on 1.
        board.Attendence = board.Attendence >= steps ? 1 : board.Attendence + 1;
        board.Day = static_cast<std::uint8_t>(board.Attendence);
    }
}

const std::vector<NetAttendenceInfo>& AttendanceRules::Boards(SocialState& social,
                                                              const eng::DateTime& now) const {
    // The flag lets the opening run once per account, so a row added to the table later does not
    // reach an account already opened.
    if (!social.attendanceOpened) {
        social.attendanceOpened = true;
        for (const auto& [id, row] : m_Rows) {
            // A board the account already holds is skipped, so the opening cannot give it twice or
            // reset its progress.
            if (row.condition != 0 || (row.type != "Default" && row.type != "Day7Event") ||
                row.steps.empty() || FindBoard(social, id)) {
                continue;
            }
            NetAttendenceInfo board;
            board.AttendenceIndex = id;
            board.Attendence = 1;
            board.Day = 1;
            board.reg_dt = now;
            social.attendances.push_back(board);
        }
    }
    Roll(social, DayOf(now));
    return social.attendances;
}

WebResultCode AttendanceRules::Claim(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                                     NetAttendenceInfo& board,
                                     const std::vector<StageReward>*& rewards) const {
    // Rolling comes before the TodayRewarded test, or yesterday's claim would still refuse
    // today's.
    Boards(social, now);
    NetAttendenceInfo* held = FindBoard(social, index);
    if (!held) {
        return WebResultCode::ERROR_ATTENDENCE_IS_NONE;
    }
    if (held->TodayRewarded) {
        return WebResultCode::ERROR_ATTENDENCE_UPDATE;
    }
    const Row* row = Find(index);
    // Tested before the step is looked up, so that a finished package answers that nothing is left
    // and not that the table lacks a step.
    if (row && PackageHandlers::IsPackageBoard(*row) && held->Day > row->steps.size()) {
        return WebResultCode::ERROR_ATTENDENCE_HAVE_NOT_REWARD;
    }
    auto step =
        row ? row->steps.find(static_cast<std::uint16_t>(held->Attendence)) : decltype(row->steps.cend()){};
    // The row is tested first: without one, `step` is an empty iterator that must not be compared.
    if (!row || step == row->steps.end()) {
        return WebResultCode::ERROR_ATTENDENCE_XML_DATA;
    }
    held->TodayRewarded = true;
    held->GetRewardedCnt = static_cast<std::uint8_t>(held->GetRewardedCnt + 1);
    // Roll needs this day as well as the flag: with no day noted, an ordinary board would never
    // move on.
    social.attendanceClaimDays[index] = DayOf(now);
    if (IsSevenDay(index)) {
        NetAttendenceCheckInfo check;
        check.AttendenceIndex = index;
        check.Day = static_cast<std::uint8_t>(held->Attendence);
        check.reg_dt = now;
        social.attendanceChecks.push_back(check);
    }
    // Points into the rules' own table, so the caller must use the entries while these rules live.
    // The board is copied last, to answer with the claim already counted.
    rewards = &step->second;
    board = *held;
    return WebResultCode::OK;
}

WebResultCode AttendanceRules::ClaimBonus(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                                          std::uint8_t& remain,
                                          const std::vector<StageReward>*& rewards) const {
    Boards(social, now);
    NetAttendenceInfo* held = FindBoard(social, index);
    const Row* row = Find(index);
    if (!held || !row) {
        return WebResultCode::ERROR_ATTENDENCE_IS_NONE;
    }
    // Bonuses are tried by rising key, so the whole-period one (0) comes first, and one call pays
    // one bonus at most. With 7 steps and bonuses 0 and 3, a count of 7 pays the whole period and
    // leaves 0, while a count of 5 pays the 3 and leaves 2.
    for (const auto& [day, entries] : row->bonus) {
        const std::size_t need = day != 0 ? day : row->steps.size();
        if (need == 0 || held->GetRewardedCnt < need) {
            continue;
        }
        held->GetRewardedCnt = static_cast<std::uint8_t>(held->GetRewardedCnt - need);
        remain = held->GetRewardedCnt;
        rewards = &entries;
        return WebResultCode::OK;
    }
    return WebResultCode::ERROR_ATTENDENCE_BONUS_CNT;
}

WebResultCode AttendanceRules::NextDay(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                                       NetAttendenceInfo& board) const {
    Boards(social, now);
    NetAttendenceInfo* held = FindBoard(social, index);
    if (!held) {
        return WebResultCode::ERROR_ATTENDENCE_IS_NONE;
    }
    auto claimed = social.attendanceClaimDays.find(index);
    if (claimed != social.attendanceClaimDays.end()) {
        // A claim made today, say day 100, is dated back to 99, so the roll below sees a day
        // turned. The minimum keeps an older claim day as it is. An ordinary board not claimed
        // since its last move stays on its step.
        claimed->second = std::min(claimed->second, DayOf(now) - 1);
    }
    Roll(social, DayOf(now));
    board = *held;
    return WebResultCode::OK;
}

}  // namespace testing_gameserver
