/*
 * Describes the league reply as one flat record on top of the shared reply header, while the
 * request is the bare request header because the call takes no arguments of its own.
 */
#pragma once

#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// The league record: points, ranks, counters, the season and pending season rewards.
struct PvpInfoRecords {
    using Request = RequestPacketHeader;
    // The inherited UpdateAchievement passes on achievement changes that arrive with this reply.
    struct Response : ResponsePacketHeader {
        std::uint64_t my_rank = 0;
        std::uint64_t tier_rank = 0;
        std::uint32_t win_count = 0;
        std::uint32_t draw_count = 0;
        std::uint32_t lose_count = 0;
        std::uint16_t SuccessiveWinCount = 0;
        std::uint16_t SuccessiveLoseCount = 0;
        std::uint32_t pvp_point = 0;
        // Two reward slots follow, a data id and an id in each; the members ending in 2 form the
        // second slot.
        std::uint32_t SeasonRewardDataId = 0;
        std::uint32_t SeasonRewardId = 0;
        std::uint32_t SeasonRewardDataId2 = 0;
        std::uint32_t SeasonRewardId2 = 0;
        std::uint32_t pvp_remain_stamina = 0;
        eng::DateTime dagger_last_update_time;
        // A byte rather than a bool, so it can hold values other than 0 and 1.
        std::uint8_t IsSeasonJoin = 0;
        std::uint64_t SeasonId = 0;
        eng::DateTime StartDT;
        eng::DateTime EndDT;
        eng::DateTime CalculateEndDT;
        // A new member needs its own entry here as well as its declaration.
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(my_rank), ENG_FIELD(tier_rank),
                           ENG_FIELD(win_count), ENG_FIELD(draw_count), ENG_FIELD(lose_count),
                           ENG_FIELD(SuccessiveWinCount), ENG_FIELD(SuccessiveLoseCount),
                           ENG_FIELD(pvp_point), ENG_FIELD(SeasonRewardDataId), ENG_FIELD(SeasonRewardId),
                           ENG_FIELD(SeasonRewardDataId2), ENG_FIELD(SeasonRewardId2),
                           ENG_FIELD(pvp_remain_stamina), ENG_FIELD(dagger_last_update_time),
                           ENG_FIELD(IsSeasonJoin), ENG_FIELD(SeasonId), ENG_FIELD(StartDT), ENG_FIELD(EndDT),
                           ENG_FIELD(CalculateEndDT))
    };
};

}  // namespace WebPacket
