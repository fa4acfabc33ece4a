#pragma once

#include "client/wire/WebResultCode.h"
#include "testing/gameserver/ModeState.h"
#include "testing/gameserver/SocialState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The attendance boards as the stand-in judges them from the attendance table: every board without a
// condition of the daily and seven-day event kinds opens at an account's first login; a board moves to its
// next step on the first server day after a claim (back to step 1 after its last); one claim a server day.
// A refused claim changes nothing.
class AttendanceRules {
public:
    struct Row {
        std::uint32_t id = 0;
        std::string type;
        std::uint32_t condition = 0;
        // The reward entries of each step, and of each bonus (by the reward count it needs; 0: a whole
        // period).
        std::map<std::uint16_t, std::vector<StageReward>> steps;
        std::map<std::uint16_t, std::vector<StageReward>> bonus;
    };

    // The rows of the folder's Attendance.xml with the Reward.xml rows they name; none when a file does not
    // read. A missing file gives no boards.
    static std::optional<AttendanceRules> Read(const std::string& folder, std::string& error);

    // A board id the table repeats keeps its first row, as the client's loader does.
    void Add(Row row) { m_Rows.try_emplace(row.id, std::move(row)); }
    const Row* Find(std::uint32_t id) const;

    // The server day of a time: whole days since the clock's start.
    static std::int32_t DayOf(const eng::DateTime& at);

    // The account's boards as of the server's now: opened at the first call, moved to their next step when
    // the server day turned after a claim.
    const std::vector<NetAttendenceInfo>& Boards(SocialState& social, const eng::DateTime& now) const;
    // Today's claim of the board: marks it taken and points `rewards` at the step's entries, which the caller
    // grants; `board` answers as it now stands. ERROR_ATTENDENCE_IS_NONE for a board the account does not
    // have, ERROR_ATTENDENCE_UPDATE for a second claim on the same server day, ERROR_ATTENDENCE_XML_DATA for
    // a step without a row, ERROR_ATTENDENCE_HAVE_NOT_REWARD for a package's board past its last step. A
    // seven-day board (5, 6) also keeps the claimed step.
    WebResultCode Claim(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                        NetAttendenceInfo& board, const std::vector<StageReward>*& rewards) const;
    // The bonus of the board once its reward count reaches the bonus's need (ERROR_ATTENDENCE_BONUS_CNT
    // before): the count is lowered by the need, `remain` answers it, `rewards` points at the bonus.
    WebResultCode ClaimBonus(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                             std::uint8_t& remain, const std::vector<StageReward>*& rewards) const;
    // A test server's jump of the board to its next day, as if a server day had passed since its claim.
    WebResultCode NextDay(SocialState& social, std::uint32_t index, const eng::DateTime& now,
                          NetAttendenceInfo& board) const;

private:
    void Roll(SocialState& social, std::int32_t today) const;
    std::map<std::uint32_t, Row> m_Rows;
};

}  // namespace testing_gameserver
