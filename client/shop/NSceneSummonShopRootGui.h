#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The summon shop's screen, as far as other screens steer it: the sale page it opens on.
class NSceneSummonShopRootGui {
public:
    // The summon shop's sale pages; the pages between Charm and HonnorDevil are named by the shop's
    // own screens.
    ENG_ENUM_IN_CLASS(
        NSalePage, std::int32_t,
        (EventLimit)(EventAppointCharm)(CardShop1)(CardShop2)(CardShop3)(HighHero)(Potential)(Charm)(HonnorDevil,
                                                                                                     12))

    // The page the summon shop opens on next.
    static inline NSalePage sm_SelectSalePage = NSalePage::EventLimit;
};
