#pragma once

#include <cstdint>

// One post of the post box.
struct NPostInstance {
    std::int64_t m_PostSeq = 0;
};
