#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The device's language as the servers know it (0 and 1 are not used).
ENG_ENUM(LanguageCode, std::int32_t, (ko, 2)(en)(vi)(id)(zh_cn)(zh_tw)(ja)(fr)(de)(it)(pt)(tr)(es)(th))
