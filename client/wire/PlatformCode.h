#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The sign-in platform of an account.
ENG_ENUM(PlatformCode, std::int32_t,
         (None)(Kakao)(Line)(Band)(FaceBook)(Guest)(IOS)(AOS)(Steam)(Hubkit)(Dev, 88)(Unknown, 99))
