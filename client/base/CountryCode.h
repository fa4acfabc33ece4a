#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The device's country as the servers know it; ZZ for every other country.
ENG_ENUM(CountryCode, std::int32_t, (KR)(US)(CN)(JP)(HK)(AU)(TW)(MO)(SG)(MY)(ZZ))
