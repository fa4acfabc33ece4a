#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A hero dressed in a costume, or undressed with 0 ("CardCostumeEquip"); the reply carries only the header.
struct CardCostumeEquipRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        std::uint32_t costume_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(costume_index))
    };
    using Response = ResponsePacketHeader;
};

class CardCostumeEquip
    : public NetProxy<CardCostumeEquipRecords::Request, CardCostumeEquipRecords::Response> {
public:
    CardCostumeEquip() : NetProxy("CardCostumeEquip") {}
};

}  // namespace WebPacket
