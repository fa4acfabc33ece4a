/*
 * Carries the result of a finished gate attack to the server and brings back the gates' health,
 * the war state and the player's gains. GuildWarClearGame binds the two records to the request
 * name it passes to NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGuildWarState.h"
#include "client/wire/NetGameResult.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A gate attack's end: the damage done to the gate, and what the war stands at after it.
struct GuildWarClearGameRecords {
    struct Request : RequestPacketHeader {
        // Has the same name and type as the key in GuildWarStartGame's reply; the request names
        // neither guild nor gate, so the key is what ties it to an attack.
        std::string game_key;
        std::int64_t damage = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(damage),
                           ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // All four gates are reported, whichever one was attacked, so the whole set can be
        // refreshed from one reply.
        std::int64_t gate1hp = 0;
        std::int64_t gate2hp = 0;
        std::int64_t gate3hp = 0;
        std::int64_t gate4hp = 0;
        NGuildWarState state = NGuildWarState::None;
        std::uint32_t get_guild_war_contributiveness = 0;
        std::uint32_t total_guild_war_contributiveness = 0;
        std::uint32_t get_gold = 0;
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(gate1hp), ENG_FIELD(gate2hp),
                           ENG_FIELD(gate3hp), ENG_FIELD(gate4hp), ENG_FIELD(state),
                           ENG_FIELD(get_guild_war_contributiveness),
                           ENG_FIELD(total_guild_war_contributiveness), ENG_FIELD(get_gold),
                           ENG_FIELD(po_gold))
    };
};

class GuildWarClearGame
    : public NetProxy<GuildWarClearGameRecords::Request, GuildWarClearGameRecords::Response> {
public:
    GuildWarClearGame() : NetProxy("GuildWarClearGame") {}
};

}  // namespace WebPacket
