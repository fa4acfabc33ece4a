/*
 * Declares the request and response records of nine guild exchanges covering attendance, rewards,
 * gold and tax. Each exchange groups its pair in one struct: a request with no data of its own is
 * just RequestPacketHeader, and the three reward claims share one response type.
 * ENG_RECORD_DERIVED names a record's base and fields, so a field added to a struct has to be
 * added to its list as well. The NCLIENT_GUILD_FAMILY lines at the end take each exchange by its
 * name without the Records suffix.
 */
#pragma once

#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/wire/NetRewardData.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

// The guild's attendance, reward and gold families, and the tax record no request sends.
namespace WebPacket {

struct GuildAttendenceRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::int32_t result = 0;
        std::uint32_t guild_exp = 0;
        std::uint32_t contributiveness = 0;
        std::uint32_t rank_point = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result), ENG_FIELD(guild_exp),
                           ENG_FIELD(contributiveness), ENG_FIELD(rank_point))
    };
};

// The flags and the indexes do not pair up one to one: attendance has a flag but no index, and the
// guild war has an index but no flag.
struct GuildRewardInfoRecords {
    using Request = RequestPacketHeader;
    // Each byte says the reward was already received: 0 means it can still be claimed.
    struct Response : ResponsePacketHeader {
        std::uint8_t isGetAttendenceReward = 0;
        std::uint8_t isGetContributivenessReward = 0;
        std::uint8_t isTaxReward = 0;
        std::int32_t ContributivenessRewardIndex = 0;
        std::int32_t TaxRewardIndex = 0;
        std::int32_t guildWarRewardIndex = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(isGetAttendenceReward),
                           ENG_FIELD(isGetContributivenessReward), ENG_FIELD(isTaxReward),
                           ENG_FIELD(ContributivenessRewardIndex), ENG_FIELD(TaxRewardIndex),
                           ENG_FIELD(guildWarRewardIndex))
    };
};

// Shared by the attendance, contributiveness and tax claims below, so a change here alters all
// three replies.
struct GuildRewardListResponse : ResponsePacketHeader {
    std::vector<NetRewardData> reward_data_list;
    ENG_RECORD_DERIVED(GuildRewardListResponse, ResponsePacketHeader, ENG_FIELD(reward_data_list))
};

// The request carries no choice of reward; which of the three claims is meant rests on the family
// alone.
struct GuildAttendenceRewardRecords {
    using Request = RequestPacketHeader;
    using Response = GuildRewardListResponse;
};

struct GuildContributivenessRewardRecords {
    using Request = RequestPacketHeader;
    using Response = GuildRewardListResponse;
};

struct GuildTaxRewardRecords {
    using Request = RequestPacketHeader;
    using Response = GuildRewardListResponse;
};

// The support gold for the player; the next support time is counted by the client from the reply's arrival,
// so update_time is not read.
struct GuildSupportGoldRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // The player's gold after the grant: 64 bits like the wallet; a negative balance is a broken reply.
        std::int64_t after_gold = 0;
        eng::DateTime update_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold), ENG_FIELD(update_time))
        bool CheckReply(std::string& error) const { return CheckGoldAfter(after_gold, error); }
    };
};

struct GuildGoldInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint64_t guild_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_gold))
    };
};

// The amount is 32 bits wide, so one request can carry at most 4294967295, while po_gold in the
// reply has 64 bits.
struct GuildGoldSendRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t to_user_seq = 0;
        std::uint32_t gold = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(to_user_seq), ENG_FIELD(gold))
    };
    struct Response : ResponsePacketHeader {
        std::uint64_t po_gold = 0;
        std::uint8_t send_cnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold), ENG_FIELD(send_cnt))
    };
};

// The reply is a bare header and does not repeat the ratio, so a handler that needs the new value
// has to read tax_ratio from the request it sent.
struct GuildTaxChangeRecords {
    struct Request : RequestPacketHeader {
        std::uint8_t tax_ratio = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(tax_ratio))
    };
    using Response = ResponsePacketHeader;
};

NCLIENT_GUILD_FAMILY(GuildAttendence)
NCLIENT_GUILD_FAMILY(GuildRewardInfo)
NCLIENT_GUILD_FAMILY(GuildAttendenceReward)
NCLIENT_GUILD_FAMILY(GuildContributivenessReward)
NCLIENT_GUILD_FAMILY(GuildTaxReward)
NCLIENT_GUILD_FAMILY(GuildSupportGold)
NCLIENT_GUILD_FAMILY(GuildGoldInfo)
NCLIENT_GUILD_FAMILY(GuildGoldSend)
NCLIENT_GUILD_FAMILY(GuildTaxChange)

}  // namespace WebPacket
