#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The game modes a battle or a stage belongs to.
ENG_ENUM(
    NGameMode, std::int32_t,
    (None)(Adventure)(CrystalDungeon)(Invade)(Infinity)(Dragon)(GuildWar)(DeathTemple)(Challenge)(Quest)(GameView)(DailyDungeon)(Event)(Raid)(PvPFriend)(Story)(RoadTrial)(Arena)(Max))
