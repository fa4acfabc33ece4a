/*
 * Fetches the cards and formation of one opponent, named by a bot flag and a number.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetCardInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The troop of one offered opponent.
struct PvpRivalInfoRecords {
    struct Request : RequestPacketHeader {
        // Goes with rival_seq; PvpStartGame takes the same pair, there spelled rivalseq.
        std::uint8_t isBot = 0;
        std::uint64_t rival_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(isBot), ENG_FIELD(rival_seq))
    };
    struct Response : ResponsePacketHeader {
        // Not optional, so an empty list is the only sign of missing cards.
        std::vector<NetCardInfo> rival_card_list;
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rival_card_list), ENG_FIELD(fmt),
                           ENG_FIELD(fmt_lv))
    };
};

class PvpRivalInfo : public NetProxy<PvpRivalInfoRecords::Request, PvpRivalInfoRecords::Response> {
public:
    PvpRivalInfo() : NetProxy("PvpRivalInfo") {}
};

}  // namespace WebPacket
