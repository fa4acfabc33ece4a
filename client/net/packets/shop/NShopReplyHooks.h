#pragma once

#include "client/net/wire/NetRewardData.h"
#include "engine/core/Hooks.h"

#include <vector>

// What the shop replies tell the shop screens, which live in a higher room: the content fills these at
// start-up.
struct NShopReplyHooks {
    // The catalogue arrived (the store holds it): the open summon shop redraws.
    static inline eng::Hooks<> OnShopInfoReceived;
    // A purchase was applied: the mileage exchange dialog closes and the summon shop's mileage redraws.
    static inline eng::Hooks<> OnPurchaseApplied;
    // The birthday gift was given (the player holds it): its dialog shows it.
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnBirthdayRewardReceived;
};
