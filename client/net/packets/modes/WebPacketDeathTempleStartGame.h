#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"
#include "client/wire/NGameKey.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A death temple run's start.
struct DeathTempleStartGameRecords {
    struct Request : RequestPacketHeader {
        std::int32_t stage_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint32_t po_skull = 0;
        eng::DateTime skull_update_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(po_skull),
                           ENG_FIELD(skull_update_time))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class DeathTempleStartGame
    : public NetProxy<DeathTempleStartGameRecords::Request, DeathTempleStartGameRecords::Response> {
public:
    DeathTempleStartGame() : NetProxy("DeathTempleStartGame") {}
};

}  // namespace WebPacket
