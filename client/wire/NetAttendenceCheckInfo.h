/*
 * A plain wire record that ties a day and a date to one attendance index.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One attendance day checked.
struct NetAttendenceCheckInfo {
    std::uint32_t AttendenceIndex = 0;
    std::uint8_t Day = 0;
    eng::DateTime reg_dt;

    ENG_RECORD(NetAttendenceCheckInfo, ENG_FIELD(AttendenceIndex), ENG_FIELD(Day), ENG_FIELD(reg_dt))
};
