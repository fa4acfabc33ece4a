#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NTradeDayType.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Lists an owned item at a price for 1, 3 or 7 days; the fee is paid in gold ("TradeProductRegister", posted
// to the trade server).
struct TradeProductRegisterRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t item_seq = 0;
        std::int32_t product_price = 0;
        NTradeDayType sales_day = NTradeDayType::Day_1;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(item_seq), ENG_FIELD(product_price),
                           ENG_FIELD(sales_day))
    };
    struct Response : ResponsePacketHeader {
        std::uint64_t product_seq = 0;
        std::int64_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(product_seq), ENG_FIELD(after_gold))
    };
};

class TradeProductRegister
    : public NetProxy<TradeProductRegisterRecords::Request, TradeProductRegisterRecords::Response> {
public:
    TradeProductRegister() : NetProxy("TradeProductRegister", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
