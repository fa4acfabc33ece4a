#pragma once

#include "client/net/wire/NetPurchaseInfo.h"
#include "client/net/wire/NetRewardData.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <string>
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
    // The birthday was registered (the player model holds it): the open birthday dialog resumes the purchase
    // it held and closes.
    static inline eng::Hooks<> OnBirthdayRegistered;
    // The server issued a purchase number: the store bridge opens the store's payment for the store product
    // id with the number (decimal text) as payload.
    static inline eng::Hooks<const std::string&, const std::string&, int> OnPurchaseNumberIssued;
    // The server granted a store receipt or already held it: the bridge consumes the purchase in the store
    // (currency, cash price, cash price in won).
    static inline eng::Hooks<const NetPurchaseInfo&, std::uint16_t, double, double> OnStoreReceiptSettled;
};
