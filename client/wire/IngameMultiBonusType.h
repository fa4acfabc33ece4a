#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What an in-game multiple bonus raises.
ENG_ENUM(IngameMultiBonusType, std::int32_t,
         (AdventureCardExp, 1)(AdventureItemDrop)(AdventureGoldDrop)(PvpHonor)(DailyDungeonReward))
