/*
 * Holds one market listing as it is read from or written to the wire; the optional item keeps a
 * listing without item data distinct from one with default values.
 */
#pragma once

#include "client/net/wire/NetItemInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

// One listing on the trade market.
struct NetTradeProductInfo {
    std::string ProductSeq;
    std::uint32_t ProductPrice = 0;
    std::optional<NetItemInfo> ItemInfo;
    std::uint8_t SalesCompleted = 0;
    eng::DateTime ExpireDate;

    ENG_RECORD(NetTradeProductInfo, ENG_FIELD(ProductSeq), ENG_FIELD(ProductPrice), ENG_FIELD(ItemInfo),
               ENG_FIELD(SalesCompleted), ENG_FIELD(ExpireDate))
};
