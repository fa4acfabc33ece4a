/*
 * Sends a bare request header under the name "RaidInfo" and receives a list of raids, which is
 * empty when the reply holds none.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRaidInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The raid bosses on show.
struct RaidInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetRaidInfo> raidList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(raidList))
    };
};

class RaidInfo : public NetProxy<RaidInfoRecords::Request, RaidInfoRecords::Response> {
public:
    RaidInfo() : NetProxy("RaidInfo") {}
};

}  // namespace WebPacket
