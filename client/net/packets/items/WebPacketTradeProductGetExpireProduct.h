/*
 * Declares a call that sends one listing key and gets a plain header back, so the returned item is
 * not described in the reply.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Takes an expired listing's item back ("TradeProductGetExpireProduct", posted to the trade server).
struct TradeProductGetExpireProductRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t product_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_seq))
    };
    using Response = ResponsePacketHeader;
};

class TradeProductGetExpireProduct : public NetProxy<TradeProductGetExpireProductRecords::Request,
                                                     TradeProductGetExpireProductRecords::Response> {
public:
    // The server type has to be given here, as in the other trade calls; the item calls pass the
    // name alone.
    TradeProductGetExpireProduct() : NetProxy("TradeProductGetExpireProduct", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
