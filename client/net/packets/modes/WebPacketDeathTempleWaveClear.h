#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A death temple run kept going at an interval.
struct DeathTempleWaveClearRecords {
    struct Request : RequestPacketHeader {
        std::string game_key;
        std::uint8_t clear_wave = 0;
        std::uint32_t play_time = 0;
        std::uint32_t point = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(clear_wave),
                           ENG_FIELD(play_time), ENG_FIELD(point))
    };
    using Response = ResponsePacketHeader;
};

class DeathTempleWaveClear
    : public NetProxy<DeathTempleWaveClearRecords::Request, DeathTempleWaveClearRecords::Response> {
public:
    DeathTempleWaveClear() : NetProxy("DeathTempleWaveClear") {}
};

}  // namespace WebPacket
