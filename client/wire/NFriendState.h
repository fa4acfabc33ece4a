#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Where another player stands to the player.
ENG_ENUM(NFriendState, std::int32_t, (RecvRequest)(SendRequest)(Friend)(Search)(Recommand)(NotFriend))
