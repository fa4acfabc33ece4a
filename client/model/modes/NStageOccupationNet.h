#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// A stage's occupation as a stage slot of the map shows it: the share taken and whether it is under attack.
struct NStageOccupationNet {
    std::int32_t stage_index = 0;
    std::int32_t occupation = 0;
    bool attacked = false;

    ENG_RECORD(NStageOccupationNet, ENG_FIELD(stage_index), ENG_FIELD(occupation), ENG_FIELD(attacked))
};
