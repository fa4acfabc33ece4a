/*
 * Reports the free bytes for the cache folder, from sm_Query when it is set.
 */
#include "client/resources/DiskSpace.h"

#include "client/resources/NBundleCache.h"

#include <filesystem>

std::int64_t DiskSpace::FreeSpece() {
    if (sm_Query) {
        return sm_Query();
    }
    std::error_code error;
    std::filesystem::path folder = NBundleCache::Folder();
    // Created first, because the space query fails on a path that does not exist.
    std::filesystem::create_directories(folder, error);
    std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        return -1;
    }
    return static_cast<std::int64_t>(space.available);
}
