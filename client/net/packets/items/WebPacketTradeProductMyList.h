/*
 * Declares a call whose request is the bare header, so it has no filter or page to set, and whose
 * reply is one list of listings.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetTradeProductInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The player's own listings ("TradeProductMyList", posted to the trade server).
struct TradeProductMyListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Same entry type as in TradeProductList, but with no count beside it. The list may be
        // empty.
        std::vector<NetTradeProductInfo> productList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(productList))
    };
};

class TradeProductMyList
    : public NetProxy<TradeProductMyListRecords::Request, TradeProductMyListRecords::Response> {
public:
    TradeProductMyList() : NetProxy("TradeProductMyList", NServerType::Server_Trade) {}
};

}  // namespace WebPacket
