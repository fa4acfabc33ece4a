/*
 * Declares the market search: the request carries a category, a grade, a sort choice and a pair of
 * bounds, and the reply brings a count with the listings found. It goes through the same typed
 * proxy as the other trade calls.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NItemGrade.h"
#include "client/wire/NItemTradeCategory.h"
#include "client/wire/NTradeFilterOrderType.h"
#include "client/wire/NTradeFilterType.h"
#include "client/wire/NetTradeProductInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A page of the market by category and grade ("TradeProductList", posted to the trade server).
struct TradeProductListRecords {
    struct Request : RequestPacketHeader {
        NItemTradeCategory itemTradeCategory = NItemTradeCategory::None;
        NItemGrade itemGrade = NItemGrade::ItemGrade_None;
        // An untouched request asks for price in ascending order, with category and grade at their
        // none values.
        NTradeFilterType tradeFilterType = NTradeFilterType::Price;
        NTradeFilterOrderType tradeFilterOrderType = NTradeFilterOrderType::ASC;
        // Both bounds start at 0 and the record does not relate them, so the sender fills in the
        // pair.
        std::int32_t min = 0;
        std::int32_t max = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(itemTradeCategory), ENG_FIELD(itemGrade),
                           ENG_FIELD(tradeFilterType), ENG_FIELD(tradeFilterOrderType), ENG_FIELD(min),
                           ENG_FIELD(max))
    };
    struct Response : ResponsePacketHeader {
        // A field apart from productList; use the vector's own size when walking the entries.
        std::int64_t count = 0;
        std::vector<NetTradeProductInfo> productList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(count), ENG_FIELD(productList))
    };
};

class TradeProductList
    : public NetProxy<TradeProductListRecords::Request, TradeProductListRecords::Response> {
public:
    TradeProductList() : NetProxy("TradeProductList", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
