#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Another hero made the player's master hero ("CardMasterChange"); the reply carries only the header.
struct CardMasterChangeRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t old_card_seq = 0;
        std::uint64_t new_card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(old_card_seq), ENG_FIELD(new_card_seq))
    };
    using Response = ResponsePacketHeader;
};

class CardMasterChange
    : public NetProxy<CardMasterChangeRecords::Request, CardMasterChangeRecords::Response> {
public:
    CardMasterChange() : NetProxy("CardMasterChange") {}
};

}  // namespace WebPacket
