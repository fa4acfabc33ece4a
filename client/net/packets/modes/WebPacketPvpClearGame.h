/*
 * Reports the end of a league battle and collects what it earned. The request sends the lives of
 * both decks along with the game result. The reply brings points, trophies, a history entry and
 * event rewards together.
 */
#pragma once

#include "client/data/TierGroup.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetPvpHistoryInfo.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A league battle's end: won, lost or left.
struct PvpClearGameRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> deck_lives;
        std::vector<std::uint64_t> rival_deck_lives;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(deck_lives), ENG_FIELD(rival_deck_lives),
                           ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // Signed, unlike the totals beside it, so it can carry a loss. Keep it signed in
        // comparisons: against an unsigned 32-bit value, -15 would turn into 4294967281 and pass
        // for a huge gain.
        std::int32_t get_pvp_point = 0;
        std::uint32_t pvp_point = 0;
        std::uint32_t pvp_total_game_count = 0;
        TierGroup firstJoinTierGroup = TierGroup::None;
        std::uint32_t trophy = 0;
        std::uint32_t get_trophy = 0;
        std::uint32_t get_bonus_trophy = 0;
        NetPvpHistoryInfo pvphistory;
        std::vector<NetRewardData> event_reward_data_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(get_pvp_point), ENG_FIELD(pvp_point),
                           ENG_FIELD(pvp_total_game_count), ENG_FIELD(firstJoinTierGroup), ENG_FIELD(trophy),
                           ENG_FIELD(get_trophy), ENG_FIELD(get_bonus_trophy), ENG_FIELD(pvphistory),
                           ENG_FIELD(event_reward_data_list))
    };
};

class PvpClearGame : public NetProxy<PvpClearGameRecords::Request, PvpClearGameRecords::Response> {
public:
    PvpClearGame() : NetProxy("PvpClearGame") {}
};

}  // namespace WebPacket
