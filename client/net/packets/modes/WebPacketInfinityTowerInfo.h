#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// The towers' cleared floors and the monster pattern.
struct InfinityTowerInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::int32_t infinity_clear_stage = 0;
        std::int32_t dragon_clear_stage = 0;
        std::int32_t monster_pattern = 0;
        eng::DateTime next_update_time;
        std::uint32_t remained_key = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(infinity_clear_stage),
                           ENG_FIELD(dragon_clear_stage), ENG_FIELD(monster_pattern),
                           ENG_FIELD(next_update_time), ENG_FIELD(remained_key))
    };
};

class InfinityTowerInfo
    : public NetProxy<InfinityTowerInfoRecords::Request, InfinityTowerInfoRecords::Response> {
public:
    InfinityTowerInfo() : NetProxy("InfinityTowerInfo") {}
};

}  // namespace WebPacket
