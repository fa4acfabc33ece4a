#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// A buff the server grants the account until its end date.
struct NetBuffInfo {
    std::uint32_t buff_index = 0;
    std::uint32_t buff_type = 0;
    eng::DateTime end_date;

    ENG_RECORD(NetBuffInfo, ENG_FIELD(buff_index), ENG_FIELD(buff_type), ENG_FIELD(end_date))
};
