#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The account platforms a player signs in with.
ENG_ENUM(PlatformCode, std::int32_t,
         (None)(Kakao)(Line)(Band)(FaceBook)(Guest)(IOS)(AOS)(Steam)(Hubkit)(Dev, 88)(Unknown, 99))
