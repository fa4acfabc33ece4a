#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// Which windows to show for the events.
struct NetEventDisplayData {
    bool IsEventDisplay = false;
    bool IsCRMDisplay = false;

    ENG_RECORD(NetEventDisplayData, ENG_FIELD(IsEventDisplay), ENG_FIELD(IsCRMDisplay))
};
