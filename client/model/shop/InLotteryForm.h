#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Where a summon was started from, so that the lobby can reopen that screen afterwards.
ENG_ENUM(InLotteryForm, std::int32_t, (None)(Shop)(Post)(Achievement)(AdvSchool)(Adventrue)(Binggo)(Combine))
