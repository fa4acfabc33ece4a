#pragma once

#include "client/wire/NetItemInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// One listing as the trade server sends it. `ProductSeq` is the decimal text of the listing's 64-bit number;
// requests that name a listing send that number.
struct NetTradeProductInfo {
    std::string ProductSeq;
    std::uint32_t ProductPrice = 0;
    NetItemInfo ItemInfo;
    std::uint8_t SalesCompleted = 0;
    eng::DateTime ExpireDate;

    ENG_RECORD(NetTradeProductInfo, ENG_FIELD(ProductSeq), ENG_FIELD(ProductPrice), ENG_FIELD(ItemInfo),
               ENG_FIELD(SalesCompleted), ENG_FIELD(ExpireDate))
};
