#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The guild screen shown again when the player comes back to the guild scene.
ENG_ENUM(NGuildLastScreen, std::int32_t,
         (None, 0)(GuildWar_Door, 1)(GuildWar_Wall, 2)(GuildWar_Tower, 3)(GuildWar_Room, 4)(GuildWar_Lobby,
                                                                                            5)(Guild_Member,
                                                                                               6))
