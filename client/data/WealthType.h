#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The player's wealths: currencies and stamina-like resources.
ENG_ENUM(
    WealthType, std::int32_t,
    (None)(Gold)(Ruby)(Crystal)(Dagger)(Gcrystal)(Diamond)(LightKey)(Portal)(Skull)(Honor)(Flag)(Stone)(RedKey)(DragonScales)(IronOre)(PlacerGold)(GuildGold)(Seal)(Trophy)(DragonScales2)(DragonScales3))
