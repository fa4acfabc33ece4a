#pragma once

#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Hooks.h"

namespace eng {
class Component;
}  // namespace eng

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the shop replies tell the shop screens, which live in a higher room: the content fills these at
// start-up.
struct NShopReplyHooks {
    // The catalogue arrived (the store holds it): the open summon shop redraws.
    static inline eng::Hooks<> OnShopInfoReceived;
    // A purchase was applied: the mileage exchange dialog closes and the summon shop's mileage redraws.
    static inline eng::Hooks<> OnPurchaseApplied;
    // A purchase's answer changed the catalogue: the open shop screen marks its list stale and rebuilds it.
    static inline eng::Hooks<> OnShopListChanged;
    // A purchase gave heroes or items to present: the chat announces its rare ones (a ten-draw when several
    // wait).
    static inline eng::Hooks<bool, const std::vector<NetRewardData>&> OnPurchaseAnnounced;
    // The component whose "ReqRestorePurchase" continues the restore when the restore box closes; unset:
    // none, the box only closes.
    static inline std::function<eng::Component*()> RestoreTargetQuery;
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
    // A publisher order's check succeeded: the bridge lets its next queued order go out.
    static inline eng::Hooks<> OnPurchaseCheckSucceeded;
};
