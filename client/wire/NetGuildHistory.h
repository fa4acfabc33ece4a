#pragma once

#include "client/wire/NGuildHistory.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <string>

// One guild log entry.
struct NetGuildHistory {
    NGuildHistory Sub_Cd{};
    eng::DateTime reg_time;
    std::string History_Data;

    ENG_RECORD(NetGuildHistory, ENG_FIELD(Sub_Cd), ENG_FIELD(reg_time), ENG_FIELD(History_Data))
};
