/*
 * Gives a daily window as two hour-and-minute pairs without a date; left unset, both ends are
 * 00:00.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The daily hours of guild wars.
struct NetGuildWarTime {
    std::uint8_t start_hour = 0;
    std::uint8_t start_minute = 0;
    std::uint8_t end_hour = 0;
    std::uint8_t end_minute = 0;

    ENG_RECORD(NetGuildWarTime, ENG_FIELD(start_hour), ENG_FIELD(start_minute), ENG_FIELD(end_hour),
               ENG_FIELD(end_minute))
};
