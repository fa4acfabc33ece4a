#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The troop kinds, one deck family each; Troop_GuildGate came after Troop_Max and stays there.
ENG_ENUM(
    TroopType, std::int32_t,
    (None)(Troop_Base)(Troop_Pvp)(Troop_Invade)(Troop_Raid)(Troop_DeathTemple)(Troop_RoadTrial)(Troop_GuildWar)(Troop_Tower)(Troop_Dragon)(Troop_Arena)(Troop_Max)(Troop_GuildGate))
