/*
 * Reports how a story stage ended, with the surviving deck, the kill counts, the stars and a
 * NetGameResult, and receives the outcome together with a progress number.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A story stage's end.
struct AdventureStoryClearRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> lives_deck;
        // Sixteen bits wide, as is the boss count below: a larger total wraps on assignment, so
        // 65536 would be sent as 0.
        std::uint16_t monster_kill = 0;
        std::uint16_t boss_monster_kill = 0;
        std::uint8_t star = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lives_deck), ENG_FIELD(monster_kill),
                           ENG_FIELD(boss_monster_kill), ENG_FIELD(star), ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // May be absent even in an answered reply, so test it before reading through it.
        std::optional<NetGameResultInfo> game_result;
        std::int32_t adv_progress = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result), ENG_FIELD(adv_progress))
    };
};

class AdventureStoryClear
    : public NetProxy<AdventureStoryClearRecords::Request, AdventureStoryClearRecords::Response> {
public:
    AdventureStoryClear() : NetProxy("AdventureStoryClear") {}
};

}  // namespace WebPacket
