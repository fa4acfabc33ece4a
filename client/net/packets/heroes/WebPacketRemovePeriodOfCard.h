/*
 * Names one hero, the way of paying and the materials used, and brings back the hero's card record
 * with a diamond and a ticket figure.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A rental hero's period removed with a ticket or diamonds ("RemovePeriodOfCard").
struct RemovePeriodOfCardRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t CardSeq = 0;
        // Starts false, so paying with a ticket has to be asked for explicitly.
        bool UseTicket = false;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(CardSeq), ENG_FIELD(UseTicket),
                           ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        // A plain record and not an optional as in CardPromote, so its presence alone does not
        // show that a card was filled in.
        NetCardInfo ResultCardInfo;
        std::uint32_t DiamondCount = 0;
        std::uint32_t TicketCount = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(ResultCardInfo), ENG_FIELD(DiamondCount),
                           ENG_FIELD(TicketCount))
    };
};

class RemovePeriodOfCard
    : public NetProxy<RemovePeriodOfCardRecords::Request, RemovePeriodOfCardRecords::Response> {
public:
    RemovePeriodOfCard() : NetProxy("RemovePeriodOfCard") {}
};

}  // namespace WebPacket
