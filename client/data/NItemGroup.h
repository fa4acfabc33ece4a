#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The tab an item is listed under.
ENG_ENUM(
    NItemGroup, std::int32_t,
    (None)(Card)(Item)(Material)(Lottery)(ItemLottery)(CardLottery)(Goods)(Ticket)(WeType)(ArType)(AcType)(Charm)(DevilCrystal)(Potential))
