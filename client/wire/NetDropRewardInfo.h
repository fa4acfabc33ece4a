#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// The drops decided when a stage starts.
struct NetDropRewardInfo {
    bool is_drop_gold = false;
    bool is_drop_ruby = false;
    std::vector<std::uint32_t> drop_card_indices;
    std::vector<std::uint32_t> drop_item_indices;

    ENG_RECORD(NetDropRewardInfo, ENG_FIELD(is_drop_gold), ENG_FIELD(is_drop_ruby),
               ENG_FIELD(drop_card_indices), ENG_FIELD(drop_item_indices))
};
