#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The posts waiting in one group.
struct NetPostCnt {
    std::uint8_t postGroup = 0;
    std::uint32_t postcnt = 0;

    ENG_RECORD(NetPostCnt, ENG_FIELD(postGroup), ENG_FIELD(postcnt))
};
