#pragma once

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

// The period of an event.
struct NetEventCommon {
    eng::DateTime startDate;
    eng::DateTime endDate;

    ENG_RECORD(NetEventCommon, ENG_FIELD(startDate), ENG_FIELD(endDate))
};
