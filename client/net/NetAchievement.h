#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>
#include <vector>

// The achievement changes that ride on a reply: ids to remove and the changed achievements as progress text.
struct NetAchievement {
    std::vector<std::uint32_t> deleteList;
    std::string updateRawData;
    ENG_RECORD(NetAchievement, ENG_FIELD(deleteList), ENG_FIELD(updateRawData))
};
