#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One material a request consumes.
struct NetUseMaterial {
    std::uint64_t ItemSeq = 0;
    std::uint32_t UseCount = 0;

    ENG_RECORD(NetUseMaterial, ENG_FIELD(ItemSeq), ENG_FIELD(UseCount))
};
