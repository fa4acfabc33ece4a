/*
 * Sends a raid's sequence number to claim its reward; the answer is a bare response header, so it
 * carries no reward list of its own.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// A beaten raid boss's reward collected.
struct RaidRewardRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t RaidSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(RaidSeq))
    };
    using Response = ResponsePacketHeader;
};

class RaidReward : public NetProxy<RaidRewardRecords::Request, RaidRewardRecords::Response> {
public:
    RaidReward() : NetProxy("RaidReward") {}
};

}  // namespace WebPacket
