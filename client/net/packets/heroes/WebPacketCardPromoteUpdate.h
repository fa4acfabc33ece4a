/*
 * Names one hero and a list of 64-bit material numbers, and takes back only a small promotion
 * figure, where CardPromote returns a whole card record.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A promotion message part of the API that no screen sends ("CardPromoteUpdate").
struct CardPromoteUpdateRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        std::vector<std::uint64_t> material_items;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(material_items))
    };
    struct Response : ResponsePacketHeader {
        // One byte, so it holds 0 to 255; 0 is also its value before a reply is filled in.
        std::uint8_t after_promote = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_promote))
    };
};

class CardPromoteUpdate
    : public NetProxy<CardPromoteUpdateRecords::Request, CardPromoteUpdateRecords::Response> {
public:
    CardPromoteUpdate() : NetProxy("CardPromoteUpdate") {}
};

}  // namespace WebPacket
