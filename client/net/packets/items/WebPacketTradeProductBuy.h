/*
 * Declares a purchase on the trade market: one listing key goes out and a gold amount comes back.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Buys a listing ("TradeProductBuy", posted to the trade server).
struct TradeProductBuyRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t product_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_seq))
    };
    struct Response : ResponsePacketHeader {
        // 64 bits wide, while the item calls read gold in 32; narrowing it would cut off large
        // balances.
        std::int64_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold))
    };
};

class TradeProductBuy : public NetProxy<TradeProductBuyRecords::Request, TradeProductBuyRecords::Response> {
public:
    // The second argument picks the trade server.
    TradeProductBuy() : NetProxy("TradeProductBuy", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
