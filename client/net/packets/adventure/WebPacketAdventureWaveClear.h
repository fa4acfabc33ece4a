#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// A cleared wave of a campaign stage; the answer brings the heroes' experience.
struct AdventureWaveClearRecords {
    struct Request : RequestPacketHeader {
        std::string game_key;
        std::uint32_t stage_index = 0;
        std::vector<std::uint64_t> lives_deck;
        std::vector<std::uint64_t> death_deck;
        std::uint16_t wave_num = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(stage_index),
                           ENG_FIELD(lives_deck), ENG_FIELD(death_deck), ENG_FIELD(wave_num))
    };
    struct Response : ResponsePacketHeader {
        // Absent when the server sends no heroes: the wave's experience base is still taken.
        std::optional<std::vector<NetCardInfo>> cardInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(cardInfoList))
    };
};

class AdventureWaveClear
    : public NetProxy<AdventureWaveClearRecords::Request, AdventureWaveClearRecords::Response> {
public:
    AdventureWaveClear() : NetProxy("AdventureWaveClear") {}
};

}  // namespace WebPacket
