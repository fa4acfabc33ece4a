/*
 * Lays down the pattern the guild packet headers build on and declares the families for a guild's
 * life and public information. Each Records struct supplies a Request and a Response; GuildFamily
 * passes both to NetProxy, and NCLIENT_GUILD_FAMILY makes a named class whose packet name is the
 * class name. Replies are shared where the data is the same, so a search answers like an
 * information request and a ranking like a recommendation. CheckGoldAfter is the common test for
 * replies that carry a signed gold balance.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGuildHistory.h"
#include "client/wire/NetGuildInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The guild's founding and information families: name check, founding, information, editing, search,
// recommendations, ranking, closing, leaving and the log, and the two records no request sends.
namespace WebPacket {

// A wallet balance an answer sets: a negative one is a broken reply, refused before anything is written.
inline bool CheckGoldAfter(std::int64_t gold, std::string& error) {
    // Zero is a valid balance: 0 returns true and leaves error untouched, while -1 fills error and
    // returns false. The text says after_gold for every caller, also for a reply whose field has
    // another name.
    if (gold < 0) {
        error = "after_gold is negative";
        return false;
    }
    return true;
}

// The reply adds no field, so the outcome of the check can be read from the response header alone.
struct GuildNameCheckRecords {
    struct Request : RequestPacketHeader {
        std::string guild_name;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_name))
    };
    using Response = ResponsePacketHeader;
};

// conditionUserLevel and conditionBattlePoint are separate from battlePoint. The two battle point
// fields have the same type, so set them by name; a swap would compile unnoticed.
struct GuildCreateRecords {
    struct Request : RequestPacketHeader {
        std::uint8_t guild_autoreg = 0;
        std::string guild_name;
        std::string guild_intro;
        std::uint8_t guild_mark_layer1 = 0;
        std::uint8_t guild_mark_layer2 = 0;
        std::uint32_t conditionUserLevel = 0;
        std::uint32_t conditionBattlePoint = 0;
        std::uint32_t battlePoint = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_autoreg), ENG_FIELD(guild_name),
                           ENG_FIELD(guild_intro), ENG_FIELD(guild_mark_layer1), ENG_FIELD(guild_mark_layer2),
                           ENG_FIELD(conditionUserLevel), ENG_FIELD(conditionBattlePoint),
                           ENG_FIELD(battlePoint))
    };
    // CheckReply looks at after_gold and not at guild_seq. The balance is signed so that a
    // negative one stays visible: in an unsigned field, -1 would look like a huge fortune.
    struct Response : ResponsePacketHeader {
        std::uint64_t guild_seq = 0;
        // The player's gold after the price: 64 bits like the wallet; a negative balance is a broken reply.
        std::int64_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_seq), ENG_FIELD(after_gold))
        bool CheckReply(std::string& error) const { return CheckGoldAfter(after_gold, error); }
    };
};

struct GuildInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        // Optional, so a reply can come without a guild. GuildSearch uses the same type, and its
        // handler must test for a value as well.
        std::optional<NetGuildInfo> guild_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_info))
    };
};

// Texts, numbers and three flags travel in one request. The flags start false and nothing here
// ties them to the values: filling guild_notice does not raise isNotice.
struct GuildInfoEditRecords {
    struct Request : RequestPacketHeader {
        std::string guild_notice;
        std::string guild_intro;
        std::uint8_t guild_autoreg = 0;
        std::uint8_t guild_taxratio = 0;
        std::uint32_t conditionUserLevel = 0;
        std::uint32_t conditionBattlePoint = 0;
        bool isJoinCondition = false;
        bool isNotice = false;
        bool isGold = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_notice), ENG_FIELD(guild_intro),
                           ENG_FIELD(guild_autoreg), ENG_FIELD(guild_taxratio), ENG_FIELD(conditionUserLevel),
                           ENG_FIELD(conditionBattlePoint), ENG_FIELD(isJoinCondition), ENG_FIELD(isNotice),
                           ENG_FIELD(isGold))
    };
    using Response = ResponsePacketHeader;
};

// Searches by name but answers with at most one guild, because it borrows the reply of GuildInfo
// and not the list of GuildRecommendList.
struct GuildSearchRecords {
    struct Request : RequestPacketHeader {
        std::string guild_name;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_name))
    };
    using Response = GuildInfoRecords::Response;
};

struct GuildRecommendListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildInfo> guild_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_list))
    };
};

// The list type is the one declared for recommendations, so this struct must stay below it, and a
// field added there shows up here too.
struct GuildRankListRecords {
    struct Request : RequestPacketHeader {
        std::int32_t start_rank = 0;
        bool isMyRank = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(start_rank), ENG_FIELD(isMyRank))
    };
    using Response = GuildRecommendListRecords::Response;
};

// Closing and leaving use the same two bare headers. Their packet names are what tells them apart,
// so sending the wrong class is not caught by the types.
struct GuildClosureRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

struct GuildSecedeRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

struct GuildHistoryRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t idx = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(idx))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildHistory> guild_history_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_history_list))
    };
};

// guild_intro comes before guild_notice here, the other way round than in GuildInfoEdit. Both are
// strings, so fill them by name.
struct GuildInfoChangeRecords {
    struct Request : RequestPacketHeader {
        std::string guild_intro;
        std::string guild_notice;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_intro), ENG_FIELD(guild_notice))
    };
    using Response = ResponsePacketHeader;
};

struct GuildAcceptWaitRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

// A family's request object under its packet name.
template <class Records>
class GuildFamily : public NetProxy<typename Records::Request, typename Records::Response> {
public:
    // The base depends on the template parameter, so it is spelled out in full with typename. The
    // name is taken by value and moved on, which spares a copy when a temporary is passed.
    explicit GuildFamily(std::string packetName)
        : NetProxy<typename Records::Request, typename Records::Response>(std::move(packetName)) {}
};

// The one name given is used three times: as the class, with Records pasted on as the data, and as
// text for the packet name. Renaming a family therefore changes the name it is sent under. The
// body ends in a semicolon, so the lines that use the macro need none.
#define NCLIENT_GUILD_FAMILY(Name)                   \
    class Name : public GuildFamily<Name##Records> { \
    public:                                          \
        Name() : GuildFamily(#Name) {}               \
    };

// A new family needs its Records struct above and one line here; without the line the data exists
// but there is no class to send it.
NCLIENT_GUILD_FAMILY(GuildNameCheck)
NCLIENT_GUILD_FAMILY(GuildCreate)
NCLIENT_GUILD_FAMILY(GuildInfo)
NCLIENT_GUILD_FAMILY(GuildInfoEdit)
NCLIENT_GUILD_FAMILY(GuildSearch)
NCLIENT_GUILD_FAMILY(GuildRecommendList)
NCLIENT_GUILD_FAMILY(GuildRankList)
NCLIENT_GUILD_FAMILY(GuildClosure)
NCLIENT_GUILD_FAMILY(GuildSecede)
NCLIENT_GUILD_FAMILY(GuildHistory)
NCLIENT_GUILD_FAMILY(GuildInfoChange)
NCLIENT_GUILD_FAMILY(GuildAcceptWait)

}  // namespace WebPacket
