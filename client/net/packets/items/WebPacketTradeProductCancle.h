#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Takes an unsold listing back ("TradeProductCancle", posted to the trade server).
struct TradeProductCancleRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t product_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_seq))
    };
    using Response = ResponsePacketHeader;
};

class TradeProductCancle
    : public NetProxy<TradeProductCancleRecords::Request, TradeProductCancleRecords::Response> {
public:
    TradeProductCancle() : NetProxy("TradeProductCancle", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
