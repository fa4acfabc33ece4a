#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One death-temple season.
struct NetDeathTempleSeasonInfo {
    std::uint64_t seasonId = 0;
    eng::DateTime startDt;
    eng::DateTime endDt;
    eng::DateTime calculateDt;

    ENG_RECORD(NetDeathTempleSeasonInfo, ENG_FIELD(seasonId), ENG_FIELD(startDt), ENG_FIELD(endDt),
               ENG_FIELD(calculateDt))
};
