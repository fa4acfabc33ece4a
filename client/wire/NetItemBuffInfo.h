#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One option buff of an item.
struct NetItemBuffInfo {
    std::uint32_t buffIdx = 0;

    ENG_RECORD(NetItemBuffInfo, ENG_FIELD(buffIdx))
};
