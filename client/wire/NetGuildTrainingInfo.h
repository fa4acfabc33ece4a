#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// A hero in guild training.
struct NetGuildTrainingInfo {
    std::uint64_t cardSeq = 0;
    eng::DateTime trainingEnterDate;

    ENG_RECORD(NetGuildTrainingInfo, ENG_FIELD(cardSeq), ENG_FIELD(trainingEnterDate))
};
