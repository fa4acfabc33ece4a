#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Ruby turned into gold at the server's rate ("ExchangeGold"); the answer carries both balances after it.
struct ExchangeGoldRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t spendRubyNum = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(spendRubyNum))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t userRuby = 0;
        std::uint32_t userGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(userRuby), ENG_FIELD(userGold))
    };
};

class ExchangeGold : public NetProxy<ExchangeGoldRecords::Request, ExchangeGoldRecords::Response> {
public:
    ExchangeGold() : NetProxy("ExchangeGold") {}
};

}  // namespace WebPacket
