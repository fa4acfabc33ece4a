#pragma once

#include "client/wire/NetDeathTempleInfo.h"
#include "client/wire/NetDeathTempleSeasonInfo.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// The death temple's season, skulls, kept run and league record.
struct DeathTempleInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Missing when the server leaves the season out; the season held is kept.
        std::optional<NetDeathTempleSeasonInfo> seasonInfo;
        std::uint16_t skull = 0;
        eng::DateTime skull_last_update_time;
        std::uint32_t current_wave = 0;
        std::uint32_t current_score = 0;
        std::optional<NetDeathTempleInfo> deathTempleInfo;
        std::uint32_t last_season_reward_id = 0;
        std::uint32_t last_season_reward_data_id = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(seasonInfo), ENG_FIELD(skull),
                           ENG_FIELD(skull_last_update_time), ENG_FIELD(current_wave),
                           ENG_FIELD(current_score), ENG_FIELD(deathTempleInfo),
                           ENG_FIELD(last_season_reward_id), ENG_FIELD(last_season_reward_data_id))
    };
};

}  // namespace WebPacket
