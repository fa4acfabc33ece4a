#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kind of account.
ENG_ENUM(UserTypeCode, std::int32_t, (Guest, 1)(Normal, 3)(QA, 5)(GM, 6)(Operator, 7)(Bot, 9))
