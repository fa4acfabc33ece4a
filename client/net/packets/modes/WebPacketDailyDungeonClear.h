#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// A daily dungeon's end; the answer carries the balances the start paid.
struct DailyDungeonClearRecords {
    struct Request : RequestPacketHeader {
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        std::optional<NetGameResultInfo> game_result;
        std::uint32_t AfterRuby = 0;
        NetUseMaterial freeTicket;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result), ENG_FIELD(AfterRuby),
                           ENG_FIELD(freeTicket))
    };
};

class DailyDungeonClear
    : public NetProxy<DailyDungeonClearRecords::Request, DailyDungeonClearRecords::Response> {
public:
    DailyDungeonClear() : NetProxy("DailyDungeonClear") {}
};

}  // namespace WebPacket
