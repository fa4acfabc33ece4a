#pragma once

#include "engine/core/Hooks.h"

#include <cstdint>

// What the trade market's replies tell the trade screens, run where the reply has changed the stores; the
// screens follow only while they are shown.
struct NItemTradeReplyHooks {
    // The market cache changed: redraw the market list.
    static inline eng::Hooks<> OnTradeProductListChanged;
    // The own listings changed: redraw them.
    static inline eng::Hooks<> OnMyTradeListChanged;
    // A listing was registered: clear the registration form (the own listings follow).
    static inline eng::Hooks<> OnTradeRegistered;
    // A sold listing's gold arrived: the gold before and after, the price, the tax and the gold received.
    static inline eng::Hooks<std::int64_t, std::int64_t, std::uint32_t, std::uint32_t, std::uint32_t>
        OnTradeProfitReceived;
};
