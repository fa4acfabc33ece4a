#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Collects a sold listing's gold less the server's tax ("TradeProductProfit", posted to the trade server).
struct TradeProductProfitRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t product_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t getGold = 0;
        std::uint32_t tax = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(getGold), ENG_FIELD(tax))
    };
};

class TradeProductProfit
    : public NetProxy<TradeProductProfitRecords::Request, TradeProductProfitRecords::Response> {
public:
    TradeProductProfit() : NetProxy("TradeProductProfit", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
