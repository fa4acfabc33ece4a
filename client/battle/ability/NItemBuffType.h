#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Which level of a buff's source item grows the buff: the enhance level (Item_Normal) or the amplify level
// (Item_Amp); the other kinds grow it by neither.
ENG_ENUM(NItemBuffType, std::int32_t, (Item_None)(Item_Normal)(Item_Amp)(Item_Set)(Item_Charm))
