#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NRollingReward.h"
#include "client/wire/NetEventInfo.h"

#include <cstdint>

namespace WebPacket {

// The coin pusher's counts since the last sync: coins spent, stars and reward coins scored.
struct EventCoindozerRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t Need_Coin = 0;
        std::uint32_t Add_Star = 0;
        std::uint32_t Box_Reward = 0;
        std::uint32_t Ruby_Reward = 0;
        std::uint32_t Goldbar_Reward = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(Need_Coin), ENG_FIELD(Add_Star),
                           ENG_FIELD(Box_Reward), ENG_FIELD(Ruby_Reward), ENG_FIELD(Goldbar_Reward))
    };
    struct Response : ResponsePacketHeader {
        NetEventInfo netEventInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfo))
    };
};

class EventCoindozer : public NetProxy<EventCoindozerRecords::Request, EventCoindozerRecords::Response> {
public:
    EventCoindozer() : NetProxy("EventCoindozer") {}
};

// One spin of the coin pusher's slot; the server takes its price and decides the result.
struct EventCoindozerRouletteRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetEventInfo netEventInfo;
        NRollingReward RollingReward = NRollingReward::Seven;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfo), ENG_FIELD(RollingReward))
    };
};

class EventCoindozerRoulette
    : public NetProxy<EventCoindozerRouletteRecords::Request, EventCoindozerRouletteRecords::Response> {
public:
    EventCoindozerRoulette() : NetProxy("EventCoindozerRoulette") {}
};

}  // namespace WebPacket
