/*
 * Declares the records of eleven guild war exchanges, each a struct pairing a Request with a
 * Response, and registers them by name at the end. The data is tied together by keys: a guild
 * sequence or a war sequence plus a gate selects troops or history, while the player's own guild
 * is not named in any request. Replies use std::optional where a part may be absent, which is
 * distinct from a list that is present but empty. As in the other guild records, only fields
 * listed in ENG_RECORD_DERIVED are handed to the record macro.
 */
#pragma once

#include "client/wire/NCountry.h"
#include "client/model/guild/NGuildGate.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/wire/NGuildWarState.h"
#include "client/wire/NetCastleGateTroop.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildTroopSimpleInfo.h"
#include "client/wire/NetGuildWarHistory.h"
#include "client/wire/NetGuildWarInfo.h"
#include "client/wire/NetGuildWarRankInfo.h"
#include "client/wire/NetGuildWarResult.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The guild war's families beside the gate attack's start and clear: matching, the war state, the gates'
// troops and history, the rankings, the result and its reward, and the compact war state.
namespace WebPacket {

struct GuildWarMatchingRecords {
    struct Request : RequestPacketHeader {
        // The hero country the guild bans from the enemy's attacks.
        NCountry ban_country = NCountry::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ban_country))
    };
    // Both outcomes of a matching request share this layout, so matchGuildSeq has to be tested
    // against 0 before it is used as a guild.
    struct Response : ResponsePacketHeader {
        std::uint64_t po_guild_gold = 0;
        // An opponent found at once; 0 while the guild waits.
        std::uint64_t matchGuildSeq = 0;
        eng::DateTime matching_reg_time;
        eng::DateTime ready_time;
        eng::DateTime war_time;
        eng::DateTime rest_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_guild_gold), ENG_FIELD(matchGuildSeq),
                           ENG_FIELD(matching_reg_time), ENG_FIELD(ready_time), ENG_FIELD(war_time),
                           ENG_FIELD(rest_time))
    };
};

// The spelling Cancle is part of the name used in the NCLIENT_GUILD_FAMILY line below, so the two
// have to be changed together.
struct GuildWarMatchingCancleRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint64_t po_guild_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_guild_gold))
    };
};

struct GuildWarInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // May be absent while war_state is still filled in, so test it before reading; war_state
        // does not depend on it.
        std::optional<NetGuildWarInfo> netGuildWarInfo;
        NGuildWarState war_state = NGuildWarState::None;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netGuildWarInfo), ENG_FIELD(war_state))
    };
};

struct GuildWarResultRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetGuildWarResult result;
        std::vector<NetGuildWarRankInfo> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result), ENG_FIELD(rank_list))
    };
};

// Both directions are bare headers: the reply does not say what was granted, so a caller that
// wants to show the reward needs another source for it.
struct GuildWarRewardRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

// Looks at an enemy gate, so the guild has to be named along with the gate; the reply is a single
// NetCastleGateTroop rather than a list.
struct GuildWarCastleTroopRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t enemy_guild_seq = 0;
        // Starts as GateNone, so the sender has to set a gate for the request to name one.
        NGuildGate gate = NGuildGate::GateNone;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(enemy_guild_seq), ENG_FIELD(gate))
    };
    struct Response : ResponsePacketHeader {
        NetCastleGateTroop castleGateTroop;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(castleGateTroop))
    };
};

// The counterpart for the player's own castle: the gate alone is enough, and the reply is a plain
// list of troop summaries.
struct GuildWarMyCastleTroopRecords {
    struct Request : RequestPacketHeader {
        NGuildGate gate = NGuildGate::GateNone;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(gate))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildTroopSimpleInfo> cardList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(cardList))
    };
};

// History is asked for one gate of one war; guild_war_seq identifies the war, not a guild as
// enemy_guild_seq does above.
struct GuildWarHistoryRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_war_seq = 0;
        NGuildGate guild_gate = NGuildGate::GateNone;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_war_seq), ENG_FIELD(guild_gate))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildWarHistory> history_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(history_list))
    };
};

// Both fields go out in each request, so start_rank is sent even when isMyRank is true.
struct GuildWarRankListRecords {
    struct Request : RequestPacketHeader {
        std::int32_t start_rank = 0;
        bool isMyRank = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(start_rank), ENG_FIELD(isMyRank))
    };
    struct Response : ResponsePacketHeader {
        // Three cases have to be told apart: no list at all, an empty list, and a list with
        // guilds. Check has_value before iterating.
        std::optional<std::vector<NetGuildInfo>> guild_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_list))
    };
};

struct GuildWarContributivenessRankRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Can be missing while rank_list has entries, so the player's own row must not be assumed.
        std::optional<NetGuildWarRankInfo> myRank;
        std::vector<NetGuildWarRankInfo> rank_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(myRank), ENG_FIELD(rank_list))
    };
};

// What a compact war-state answer would carry; nothing sends its request.
struct GuildWarSimpleInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // A string here, while the other records hold guild sequences as 64-bit integers, so it
        // needs converting before it can be compared with matchGuildSeq.
        std::string guild_war_other_guild_seq;
        // A raw byte rather than NGuildWarState, unlike war_state in GuildWarInfoRecords.
        std::uint8_t guild_war_state = 0;
        eng::DateTime guild_war_state_time;
        eng::DateTime guild_war_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_war_other_guild_seq),
                           ENG_FIELD(guild_war_state), ENG_FIELD(guild_war_state_time),
                           ENG_FIELD(guild_war_time))
    };
};

NCLIENT_GUILD_FAMILY(GuildWarMatching)
NCLIENT_GUILD_FAMILY(GuildWarMatchingCancle)
NCLIENT_GUILD_FAMILY(GuildWarInfo)
NCLIENT_GUILD_FAMILY(GuildWarResult)
NCLIENT_GUILD_FAMILY(GuildWarReward)
NCLIENT_GUILD_FAMILY(GuildWarCastleTroop)
NCLIENT_GUILD_FAMILY(GuildWarMyCastleTroop)
NCLIENT_GUILD_FAMILY(GuildWarHistory)
NCLIENT_GUILD_FAMILY(GuildWarRankList)
NCLIENT_GUILD_FAMILY(GuildWarContributivenessRank)
NCLIENT_GUILD_FAMILY(GuildWarSimpleInfo)

}  // namespace WebPacket
