/*
 * Asks for one target hero in exchange for up to three lists of materials and gets back the
 * resulting card with a gold figure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// A chosen hero made from a recipe of heroes, items and rebirth items ("CardSpecialRebirth").
struct CardSpecialRebirthRecords {
    struct Request : RequestPacketHeader {
        // A 32-bit index, unlike the 64-bit sequence numbers that name the material heroes and
        // items below; the two kinds of number are not interchangeable.
        std::uint32_t targetCardIndex = 0;
        // This list and the next may be absent altogether, while rebirthItemList is always present
        // and at most empty.
        std::optional<std::vector<std::uint64_t>> matCardSeqList;
        std::optional<std::vector<std::uint64_t>> matItemSeqList;
        std::vector<NetUseMaterial> rebirthItemList;
        bool isSoul_material = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(targetCardIndex),
                           ENG_FIELD(matCardSeqList), ENG_FIELD(matItemSeqList), ENG_FIELD(rebirthItemList),
                           ENG_FIELD(isSoul_material))
    };
    struct Response : ResponsePacketHeader {
        // Empty until a card is filled in, so test it before reading.
        std::optional<NetCardInfo> resultCardInfo;
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(resultCardInfo), ENG_FIELD(po_gold))
    };
};

class CardSpecialRebirth
    : public NetProxy<CardSpecialRebirthRecords::Request, CardSpecialRebirthRecords::Response> {
public:
    CardSpecialRebirth() : NetProxy("CardSpecialRebirth") {}
};

}  // namespace WebPacket
