#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Today's daily dungeon entries.
struct DailyDungeonInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        bool CanFreeStart = false;
        std::uint8_t DailyStartCount = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(CanFreeStart),
                           ENG_FIELD(DailyStartCount))
    };
};

class DailyDungeonInfo
    : public NetProxy<DailyDungeonInfoRecords::Request, DailyDungeonInfoRecords::Response> {
public:
    DailyDungeonInfo() : NetProxy("DailyDungeonInfo") {}
};

}  // namespace WebPacket
