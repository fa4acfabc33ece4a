#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The sign-in platform as the coupon service names it.
ENG_ENUM(Coupon_platformCode, std::int32_t,
         (forKakao, 1)(withNaver, 2)(Facebook, 3)(HubkitAccount, 4)(GameCenter, 5)(GooglePlay, 6)(None, 99))
