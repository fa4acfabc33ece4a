#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// A daily dungeon's start, free, paid in rubies or with a free pass.
struct DailyDungeonStartRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t StageIndex = 0;
        std::int32_t dayOfWeek = 0;
        NLevelOfDifficulty difficultyType = NLevelOfDifficulty::Easy;
        std::int32_t select_troops_no = 0;
        std::uint8_t isRuby = 0;
        std::optional<NetUseMaterial> freeTicket;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(StageIndex), ENG_FIELD(dayOfWeek),
                           ENG_FIELD(difficultyType), ENG_FIELD(select_troops_no), ENG_FIELD(isRuby),
                           ENG_FIELD(freeTicket))
    };
    struct Response : ResponsePacketHeader {
        std::string GameKey;
        eng::DateTime PortalUpdateTime;
        std::vector<std::uint32_t> rewardCardIndexList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(GameKey), ENG_FIELD(PortalUpdateTime),
                           ENG_FIELD(rewardCardIndexList))
    };
};

class DailyDungeonStart
    : public NetProxy<DailyDungeonStartRecords::Request, DailyDungeonStartRecords::Response> {
public:
    DailyDungeonStart() : NetProxy("DailyDungeonStart") {}
};

}  // namespace WebPacket
