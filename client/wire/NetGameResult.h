#pragma once

#include "client/wire/NGameResult.h"
#include "engine/codec/Record.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <string>

// The client's report of a finished battle.
struct NetGameResult {
    NGameResult result = NGameResult::NONE;
    eng::TimeSpan playTime;
    std::string gameKey;
    std::int32_t stageIndex = 0;

    ENG_RECORD(NetGameResult, ENG_FIELD(result), ENG_FIELD(playTime), ENG_FIELD(gameKey),
               ENG_FIELD(stageIndex))
};
