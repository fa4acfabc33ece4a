#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetDeathTempleInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A death temple run's end.
struct DeathTemplelClearGameRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t point = 0;
        std::uint8_t wave = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(point), ENG_FIELD(wave), ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetRewardData>> reward_data_list;
        std::optional<NetDeathTempleInfo> deathTempleInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(reward_data_list),
                           ENG_FIELD(deathTempleInfo))
    };
};

class DeathTemplelClearGame
    : public NetProxy<DeathTemplelClearGameRecords::Request, DeathTemplelClearGameRecords::Response> {
public:
    DeathTemplelClearGame() : NetProxy("DeathTemplelClearGame") {}
};

}  // namespace WebPacket
