/*
 * Tracks how often a product was bought, when its cooldown began and which product is current.
 */
#pragma once

#include "client/wire/NProductType.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// The player's state of one shop product.
struct NetShopInfo {
    std::uint32_t ProductId = 0;
    NProductType Type = NProductType::Normal;
    // Holds at most 65535; counting one further wraps to 0.
    std::uint16_t BuyCount = 0;
    eng::DateTime StartCooltime;
    std::uint32_t CurrentProductId = 0;
    std::uint32_t FirstBuy = 0;

    ENG_RECORD(NetShopInfo, ENG_FIELD(ProductId), ENG_FIELD(Type), ENG_FIELD(BuyCount),
               ENG_FIELD(StartCooltime), ENG_FIELD(CurrentProductId), ENG_FIELD(FirstBuy))
};
