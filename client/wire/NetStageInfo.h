#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The progress steps of the adventure, the infinite tower, survival, the story and the trip.
struct NetStageInfo {
    std::int32_t adv_step = 0;
    std::int32_t infi_step = 0;
    std::int32_t surv_step = 0;
    std::int32_t story_step = 0;
    std::int32_t trip_step = 0;

    ENG_RECORD(NetStageInfo, ENG_FIELD(adv_step), ENG_FIELD(infi_step), ENG_FIELD(surv_step),
               ENG_FIELD(story_step), ENG_FIELD(trip_step))
};
