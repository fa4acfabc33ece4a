/*
 * A plain wire record of one board's day and reward progress.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One attendance board.
struct NetAttendenceInfo {
    std::uint32_t AttendenceIndex = 0;
    std::uint32_t Attendence = 0;
    std::uint8_t Day = 0;
    bool TodayRewarded = false;
    std::uint8_t GetRewardedCnt = 0;
    eng::DateTime reg_dt;

    // The list is kept by hand, so a new member needs its entry here too.
    ENG_RECORD(NetAttendenceInfo, ENG_FIELD(AttendenceIndex), ENG_FIELD(Attendence), ENG_FIELD(Day),
               ENG_FIELD(TodayRewarded), ENG_FIELD(GetRewardedCnt), ENG_FIELD(reg_dt))
};
