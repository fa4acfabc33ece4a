#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The battle events on which a hero may show an emotion.
ENG_ENUM(NEmotion, std::int32_t, (None)(IdleTalk)(PartnerDie)(PartnerIn)(ClearWave)(Go)(Fear)(Max))
