#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>
#include <vector>

// The achievement changes every answer carries.
struct NetAchievement {
    std::vector<std::uint32_t> deleteList;
    std::string updateRawData;

    ENG_RECORD(NetAchievement, ENG_FIELD(deleteList), ENG_FIELD(updateRawData))
};
