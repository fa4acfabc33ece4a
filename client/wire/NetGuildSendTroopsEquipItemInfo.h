#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// An item worn by a hero sent to the guild.
struct NetGuildSendTroopsEquipItemInfo {
    std::uint64_t item_seq = 0;
    std::uint32_t item_index = 0;
    std::uint32_t item_enhance_point = 0;

    ENG_RECORD(NetGuildSendTroopsEquipItemInfo, ENG_FIELD(item_seq), ENG_FIELD(item_index),
               ENG_FIELD(item_enhance_point))
};
