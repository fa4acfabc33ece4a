/*
 * Keeps a run's entry date, progress, state and outcome flags together.
 */
#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

// The state of a road-trial run.
struct NetRoadTrialInfo {
    bool isReward = false;
    bool isDefeat = false;
    eng::DateTime roadTrialEnterDate;
    std::uint16_t stageClearIndex = 0;
    std::uint8_t roadTrialState = 0;
    std::uint8_t initCount = 0;
    // Empty by default, so check the size before indexing; operator[] past the end is undefined
    // behaviour.
    std::vector<std::uint16_t> difficulty;

    ENG_RECORD(NetRoadTrialInfo, ENG_FIELD(isReward), ENG_FIELD(isDefeat), ENG_FIELD(roadTrialEnterDate),
               ENG_FIELD(stageClearIndex), ENG_FIELD(roadTrialState), ENG_FIELD(initCount),
               ENG_FIELD(difficulty))
};
