#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The costumes the player owns among some hero groups ("CardCostumeList").
struct CardCostumeListRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint32_t> card_groups;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_groups))
    };
    // A list the reply leaves out reads as empty.
    struct Response : ResponsePacketHeader {
        std::vector<std::uint32_t> costumeList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(costumeList))
    };
};

class CardCostumeList : public NetProxy<CardCostumeListRecords::Request, CardCostumeListRecords::Response> {
public:
    CardCostumeList() : NetProxy("CardCostumeList") {}
};

}  // namespace WebPacket
