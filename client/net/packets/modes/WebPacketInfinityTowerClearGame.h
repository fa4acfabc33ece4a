#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A tower floor's end.
struct InfinityTowerClearGameRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> lives_deck;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lives_deck), ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        std::optional<NetGameResultInfo> game_result;
        std::int32_t infinity_last_clear_stage = 0;
        std::int32_t dragon_last_clear_stage = 0;
        std::uint32_t po_lightkey = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result),
                           ENG_FIELD(infinity_last_clear_stage), ENG_FIELD(dragon_last_clear_stage),
                           ENG_FIELD(po_lightkey))
    };
};

class InfinityTowerClearGame
    : public NetProxy<InfinityTowerClearGameRecords::Request, InfinityTowerClearGameRecords::Response> {
public:
    InfinityTowerClearGame() : NetProxy("InfinityTowerClearGame") {}
};

}  // namespace WebPacket
