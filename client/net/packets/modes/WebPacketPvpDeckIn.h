/*
 * Puts a hero into a league troop slot and may get that hero's card back.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// A hero put into a slot of the league troop.
struct PvpDeckInRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        // Signed 32-bit here, while PvpDeckSwap holds positions in 8 unsigned bits; a -1 carried
        // over to it would become 255.
        std::int32_t troop_pos = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(troop_pos))
    };
    struct Response : ResponsePacketHeader {
        std::optional<NetCardInfo> card_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_info))
    };
};

class PvpDeckIn : public NetProxy<PvpDeckInRecords::Request, PvpDeckInRecords::Response> {
public:
    PvpDeckIn() : NetProxy("PvpDeckIn") {}
};

}  // namespace WebPacket
