#pragma once

#include "client/gui/NEventDelegate.h"
#include "client/model/shop/WealthType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The offer to buy a short wealth with another one.
struct NWealthChargeMsgBoxGui {
    // One offer as it was opened.
    struct Offer {
        std::string caption;
        std::string message;
        WealthType charge = WealthType::None;
        std::uint32_t chargeCount = 0;
        WealthType use = WealthType::None;
        std::uint32_t useCount = 0;
    };
    // The offer opened last, for the transcript and the checks of a scripted run.
    static inline std::optional<Offer> sm_LastOffer;

    // message_format receives the charged and the paid wealth names and counts ({0} {1} {2} {3}). After a
    // purchase call_back runs, on cancel cancle.
    static void Open(std::string_view caption, std::string_view message_format, WealthType charge,
                     std::uint32_t charge_cnt, WealthType use, std::uint32_t use_cnt,
                     const std::optional<NEventDelegate>& call_back,
                     const std::optional<NEventDelegate>& cancle);
};
