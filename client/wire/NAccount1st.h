#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The player's first action of an installation, reported once.
ENG_ENUM(
    NAccount1st, std::int32_t,
    (TroopChange)(Post)(Event)(Shop)(SummonShop)(AchievementShop)(CardDetail)(Adventure)(Book)(SpecialBook)(ItemBook)(Collection))
