/*
 * Fetches the castle of the guild named by its number, along with the war hours and war state,
 * through one proxy class with a fixed packet name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGuildWarState.h"
#include "client/wire/NetGuildCastleInfo.h"

#include <cstdint>

namespace WebPacket {

// One guild's castle: its gates, their defenders, and the guild's war window and state.
struct GuildCastleInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        NetGuildCastleInfo guild_castle;
        // Hour and minute are separate bytes: a start at 20:30 is 20 here and 30 in the next
        // field. The four fields carry no date and no time zone.
        std::uint8_t guild_war_start_hour = 0;
        std::uint8_t guild_war_start_minute = 0;
        std::uint8_t guild_war_end_hour = 0;
        std::uint8_t guild_war_end_minute = 0;
        NGuildWarState state = NGuildWarState::None;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_castle),
                           ENG_FIELD(guild_war_start_hour), ENG_FIELD(guild_war_start_minute),
                           ENG_FIELD(guild_war_end_hour), ENG_FIELD(guild_war_end_minute), ENG_FIELD(state))
    };
};

class GuildCastleInfo : public NetProxy<GuildCastleInfoRecords::Request, GuildCastleInfoRecords::Response> {
public:
    // Derives from NetProxy directly, so this header does not need the guild macro. The packet
    // name is written by hand and does not follow a rename of the class.
    GuildCastleInfo() : NetProxy("GuildCastleInfo") {}
};

}  // namespace WebPacket
