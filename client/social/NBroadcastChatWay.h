#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a gained hero or item was obtained. A gain line carries the value's name as its text, so the names,
// misspellings included, are part of the chat's wire form.
ENG_ENUM(
    NBroadcastChatWay, std::int32_t,
    (None)(Adventrue)(Shop)(ShopTen)(LotteryItem)(SelectItem)(MakeItem)(Evolution)(Compose)(SpecialCompose)(Make))
