/*
 * Pairs the fields of a market search with the fields of its answer and binds both to one named
 * packet on the trade server. The caller fills the request record, sends it through the proxy and
 * reads the listings from the reply record.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NTradeFilterOrderType.h"
#include "client/wire/NTradeFilterType.h"
#include "client/wire/NetTradeProductInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A page of the market's listings of one item ("TradeProductSearch", posted to the trade server).
struct TradeProductSearchRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t ItemIndex = 0;
        NTradeFilterType TradeFilterType = NTradeFilterType::Price;
        NTradeFilterOrderType tradeFilterOrderType = NTradeFilterOrderType::ASC;
        // Both bounds go out as 0 unless the caller sets them.
        std::int32_t min = 0;
        std::int32_t max = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemIndex), ENG_FIELD(TradeFilterType),
                           ENG_FIELD(tradeFilterOrderType), ENG_FIELD(min), ENG_FIELD(max))
    };
    struct Response : ResponsePacketHeader {
        // Carried as its own 64-bit field; nothing here ties it to productList.size().
        std::int64_t count = 0;
        std::vector<NetTradeProductInfo> productList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(count), ENG_FIELD(productList))
    };
};

class TradeProductSearch
    : public NetProxy<TradeProductSearchRecords::Request, TradeProductSearchRecords::Response> {
public:
    TradeProductSearch() : NetProxy("TradeProductSearch", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
