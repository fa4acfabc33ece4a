/*
 * Buys gold mine levels: the request says how many, and the reply brings back gold and a mine
 * level.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Levels of the gold mine bought.
struct InvadeMineEnhanceRecords {
    struct Request : RequestPacketHeader {
        // Eight bits hold 0 to 255; a wider count assigned here wraps, so 256 would go out as 0.
        std::uint8_t enhance_num = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(enhance_num))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_gold = 0;
        std::uint8_t po_mine_enhance = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold), ENG_FIELD(po_mine_enhance))
    };
};

class InvadeMineEnhance
    : public NetProxy<InvadeMineEnhanceRecords::Request, InvadeMineEnhanceRecords::Response> {
public:
    InvadeMineEnhance() : NetProxy("InvadeMineEnhance") {}
};

}  // namespace WebPacket
