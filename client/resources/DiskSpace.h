#pragma once

#include <cstdint>

// The free bytes of the file system that holds the bundle cache.
class DiskSpace {
public:
    // -1 when the figure cannot be had: callers treat that as unknown, not as full.
    static std::int64_t FreeSpece();

    // A stand-in for the file-system query (tests, a developer build simulating a full disk); null for the
    // real one.
    using Query = std::int64_t (*)();
    static inline Query sm_Query = nullptr;
};
