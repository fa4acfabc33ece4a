#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The days of the week in the standard numbering.
ENG_ENUM(NDayOfWeek, std::int32_t, (Sunday)(Monday)(Tuesday)(Wednesday)(Thursday)(Friday)(Saturday))
