#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// What a shader parameter fade writes.
ENG_ENUM(NShaderParamType, std::int32_t, (Param_Float)(Param_Alpha)(Param_Color))
