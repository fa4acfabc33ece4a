#pragma once

#include "engine/codec/Record.h"

// One amplification step: the percentages of the outcomes of an amplify attempt at this step.
struct NItemAmplifyData {
    int id = 0;
    int amplifyId = 0;
    int successRate = 0;
    int failRate = 0;
    int downRate = 0;
    int resetRate = 0;
    int destroyRate = 0;
    int useProtectTicket = 0;

    ENG_RECORD(NItemAmplifyData, ENG_FIELD(id), ENG_FIELD(amplifyId), ENG_FIELD(successRate),
               ENG_FIELD(failRate), ENG_FIELD(downRate), ENG_FIELD(resetRate), ENG_FIELD(destroyRate),
               ENG_FIELD(useProtectTicket))
};
