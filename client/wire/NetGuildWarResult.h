#pragma once

#include "client/wire/NetGuildWarInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>

// The result of a guild war with the season's record.
struct NetGuildWarResult {
    NetGuildWarInfo guildWarInfo;
    std::uint32_t winCount = 0;
    std::uint32_t loseCount = 0;

    ENG_RECORD(NetGuildWarResult, ENG_FIELD(guildWarInfo), ENG_FIELD(winCount), ENG_FIELD(loseCount))
};
