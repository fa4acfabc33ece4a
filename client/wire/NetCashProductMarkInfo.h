#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The badge shown on a cash product.
struct NetCashProductMarkInfo {
    std::uint32_t shop_index = 0;
    std::uint8_t mark = 0;

    ENG_RECORD(NetCashProductMarkInfo, ENG_FIELD(shop_index), ENG_FIELD(mark))
};
