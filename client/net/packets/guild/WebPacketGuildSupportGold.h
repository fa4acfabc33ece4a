#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// The guild's support gold for the player ("GuildSupportGold"); the request carries only the header. The
// next support time is counted by the client from the reply's arrival, so update_time is not read.
struct GuildSupportGoldRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint32_t after_gold = 0;
        eng::DateTime update_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold), ENG_FIELD(update_time))
    };
};

class GuildSupportGold
    : public NetProxy<GuildSupportGoldRecords::Request, GuildSupportGoldRecords::Response> {
public:
    GuildSupportGold() : NetProxy("GuildSupportGold") {}
};

}  // namespace WebPacket
