/*
 * Sends one raid's sequence number under the name "RaidDetailInfo" and receives a single detail
 * record for it.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRaidDetailInfo.h"

#include <cstdint>

namespace WebPacket {

// One raid boss's detail for the player.
struct RaidDetailInfoRecords {
    struct Request : RequestPacketHeader {
        // Stays 0 until the caller fills it in, which must happen before the packet is sent.
        std::uint64_t RaidSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(RaidSeq))
    };
    struct Response : ResponsePacketHeader {
        NetRaidDetailInfo info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(info))
    };
};

class RaidDetailInfo : public NetProxy<RaidDetailInfoRecords::Request, RaidDetailInfoRecords::Response> {
public:
    RaidDetailInfo() : NetProxy("RaidDetailInfo") {}
};

}  // namespace WebPacket
