#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The four friend lists, in the order the friend store and the friend screen keep them.
ENG_ENUM(FriendListType, std::int32_t, (GameFriend)(RequestRecv)(RequestSend)(Recommend)(Max))
