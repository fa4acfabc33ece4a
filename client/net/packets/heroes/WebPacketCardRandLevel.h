/*
 * Needs nothing but the hero's number in the request; the reply brings an experience and a jewel
 * figure.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// Rubies spent on a random amount of experience for one hero ("CardRandLevel").
struct CardRandLevelRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        // The fields added here do not say whose experience this is, so a handler has to keep
        // card_seq from the request.
        std::uint32_t after_exp = 0;
        std::uint32_t after_jewel = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_exp), ENG_FIELD(after_jewel))
    };
};

class CardRandLevel : public NetProxy<CardRandLevelRecords::Request, CardRandLevelRecords::Response> {
public:
    CardRandLevel() : NetProxy("CardRandLevel") {}
};

}  // namespace WebPacket
