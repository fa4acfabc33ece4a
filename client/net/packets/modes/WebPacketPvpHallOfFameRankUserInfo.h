/*
 * Looks up one hall-of-fame player and brings back enough to show that player's troop. The request
 * names a place in a season, not a player; the player's own number comes only with the reply.
 * PvpHallOfFameRankUserInfo binds both records to the packet name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NFriendState.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// The league troop of one hall-of-fame player, for a visit to that player's lobby.
struct PvpHallOfFameRankUserInfoRecords {
    // Season and place together pick the player. Keep the place in 64 bits up to this point:
    // passed through 16 bits, place 65537 would arrive as 1.
    struct Request : RequestPacketHeader {
        std::uint32_t SeasonNumber = 0;
        // The place in full: a place beyond 65535 is still that place.
        std::uint64_t Rank = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(SeasonNumber), ENG_FIELD(Rank))
    };
    struct Response : ResponsePacketHeader {
        std::uint64_t user_seq = 0;
        std::string nick_name;
        std::uint32_t user_exp = 0;
        std::uint32_t user_skill = 0;
        std::uint32_t user_special_skill = 0;
        std::uint32_t lp_point = 0;
        std::optional<NetCardInfo> master_card;
        // A plain list, unlike the optional deck in PvpStartGame, so a missing deck and an empty
        // one look the same here.
        std::vector<NetCardInfo> pvp_deck;
        std::vector<NetGuildSkillSimpleInfo> GuildSkillInfoList;
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
        std::string guild_name;
        NFriendState state = NFriendState::NotFriend;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(user_seq), ENG_FIELD(nick_name),
                           ENG_FIELD(user_exp), ENG_FIELD(user_skill), ENG_FIELD(user_special_skill),
                           ENG_FIELD(lp_point), ENG_FIELD(master_card), ENG_FIELD(pvp_deck),
                           ENG_FIELD(GuildSkillInfoList), ENG_FIELD(fmt), ENG_FIELD(fmt_lv),
                           ENG_FIELD(guild_name), ENG_FIELD(state))
    };
};

class PvpHallOfFameRankUserInfo
    : public NetProxy<PvpHallOfFameRankUserInfoRecords::Request, PvpHallOfFameRankUserInfoRecords::Response> {
public:
    PvpHallOfFameRankUserInfo() : NetProxy("PvpHallOfFameRankUserInfo") {}
};

}  // namespace WebPacket
