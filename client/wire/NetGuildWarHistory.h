#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// One gate attack of the war log.
struct NetGuildWarHistory {
    std::string nick_name;
    std::uint32_t damage = 0;
    eng::DateTime reg_dt;

    ENG_RECORD(NetGuildWarHistory, ENG_FIELD(nick_name), ENG_FIELD(damage), ENG_FIELD(reg_dt))
};
