/*
 * Carries the guild's laboratory research, skills, hero training and shared storage. Starting or
 * assisting a research returns the changed laboratory or skill together with the gold that is
 * left, so one entry can be replaced without loading the list again. The assist families spend a
 * player's gold or ruby, and the request is needed to know which counter of the reply counts.
 * Storage works the other way: after an item is added, the list is fetched again through
 * GuildInven.
 */
#pragma once

#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildSkillInfo.h"
#include "client/wire/NGuildLaboratory.h"
#include "client/wire/NetGuildLabInfo.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetGuildTrainingInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

// The guild's research, skill, training and storage families, and the two skill records no request sends.
// The skill list ("GuildSkillInfo") is declared with the lobby's stores.
namespace WebPacket {

struct GuildLabInfoRecords {
    // The laboratory whose research the client believes finished; Max for none.
    struct Request : RequestPacketHeader {
        // Starts at Castle, not at the value for none, so a caller with no finished research has
        // to set Max itself.
        NGuildLaboratory labType = NGuildLaboratory::Castle;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(labType))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildLabInfo> labInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(labInfoList))
    };
};

struct GuildLabResearchRecords {
    struct Request : RequestPacketHeader {
        NGuildLaboratory labType = NGuildLaboratory::Castle;
        std::uint16_t labLevel = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(labType), ENG_FIELD(labLevel))
    };
    // Returns one laboratory, where GuildLabInfo returns the list. guildGold is the guild's money,
    // not the player's wallet, and has 64 bits.
    struct Response : ResponsePacketHeader {
        NetGuildLabInfo labInfo;
        std::uint64_t guildGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(labInfo), ENG_FIELD(guildGold))
    };
};

// Needs the laboratory but no level. The answer is the bare header, so neither the new state of
// the laboratory nor a gold balance comes with it.
struct GuildLabResearchCancelRecords {
    struct Request : RequestPacketHeader {
        NGuildLaboratory labType = NGuildLaboratory::Castle;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(labType))
    };
    using Response = ResponsePacketHeader;
};

// Two amounts are sent, one for each currency, and both start at 0. With spendGold 500 and
// spendRuby 0, take userGold from the reply and leave the ruby count as it was.
struct GuildLabResearchAssistRecords {
    struct Request : RequestPacketHeader {
        NGuildLaboratory labType = NGuildLaboratory::Castle;
        std::uint16_t labLevel = 0;
        std::uint32_t spendGold = 0;
        std::uint32_t spendRuby = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(labType), ENG_FIELD(labLevel),
                           ENG_FIELD(spendGold), ENG_FIELD(spendRuby))
    };
    // The wallet after the assist; a counter the assist did not spend from is not read.
    struct Response : ResponsePacketHeader {
        NetGuildLabInfo labInfo;
        // Unsigned 32 bits here, while the skill assist returns a signed 64-bit afterGold. The two
        // replies cannot share a handler without converting.
        std::uint32_t userGold = 0;
        std::uint32_t userRuby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(labInfo), ENG_FIELD(userGold),
                           ENG_FIELD(userRuby))
    };
};

// Skills are named by number and level, not by an enum as laboratories are. Both start at 0, so
// the type does not show whether they were set.
struct GuildSkillResearchRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t skillSeq = 0;
        std::uint16_t skillLevel = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skillSeq), ENG_FIELD(skillLevel))
    };
    struct Response : ResponsePacketHeader {
        NetGuildSkillInfo guildSkillInfo;
        std::uint64_t guildGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guildSkillInfo), ENG_FIELD(guildGold))
    };
};

struct GuildSkillResearchAssistRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t skillSeq = 0;
        std::uint16_t skillLevel = 0;
        // Ruby stands before gold here, the reverse of the laboratory assist. Both are 32-bit
        // numbers, so set them by name and not by position.
        std::uint32_t spendRuby = 0;
        std::uint32_t spendGold = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skillSeq), ENG_FIELD(skillLevel),
                           ENG_FIELD(spendRuby), ENG_FIELD(spendGold))
    };
    // The wallet after the assist: gold 64 bits like the wallet (a negative balance is a broken reply); a
    // counter the assist did not spend from is left out by the server and not read.
    struct Response : ResponsePacketHeader {
        NetGuildSkillInfo guildSkillInfo;
        // The start value 0 passes CheckReply, so an assist paid in ruby is not refused for its
        // missing gold. It also means that 0 alone does not prove an empty wallet: look at
        // spendGold in the request first.
        std::int64_t afterGold = 0;
        std::uint32_t afterRuby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guildSkillInfo), ENG_FIELD(afterGold),
                           ENG_FIELD(afterRuby))
        bool CheckReply(std::string& error) const { return CheckGoldAfter(afterGold, error); }
    };
};

// Asks with the bare header and gets a list, so one call covers more than a single training entry.
struct GuildTrainingInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildTrainingInfo> trainingInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(trainingInfoList))
    };
};

struct GuildCardSendTrainingRecords {
    // sendType 1 sends the hero to training, 0 brings it back.
    struct Request : RequestPacketHeader {
        std::uint64_t cardSeq = 0;
        std::uint8_t sendType = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(cardSeq), ENG_FIELD(sendType))
    };
    // Both directions share this reply, and nothing in it says which one was asked for. A handler
    // has to look at sendType in the request before it uses trainingEnterDate or cardExp.
    struct Response : ResponsePacketHeader {
        eng::DateTime trainingEnterDate;
        std::uint32_t cardExp = 0;
        std::uint32_t userFlag = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(trainingEnterDate), ENG_FIELD(cardExp),
                           ENG_FIELD(userFlag))
    };
};

// Names the guild whose storage is read. This is the list to load again after GuildItemAdd.
struct GuildInvenRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> item_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(item_list))
    };
};

// Items go out as NetUseMaterial but come back as NetItemInfo, so the sent list cannot simply be
// compared with the returned one.
struct GuildItemAddRecords {
    struct Request : RequestPacketHeader {
        std::vector<NetUseMaterial> add_item_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(add_item_list))
    };
    // guild_item_list is not read: the storage is fetched again.
    struct Response : ResponsePacketHeader {
        std::uint32_t po_gold = 0;
        std::vector<NetItemInfo> guild_item_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold), ENG_FIELD(guild_item_list))
    };
};

// One request serves one receiver: toUserSeq applies to the whole out_item_list. Items for two
// members take two requests.
struct GuildItemOutRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t toUserSeq = 0;
        std::vector<NetUseMaterial> out_item_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(toUserSeq), ENG_FIELD(out_item_list))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> guild_item_list;
        std::uint64_t po_guild_gold = 0;
        // A byte, so it can count to 255 at most.
        std::uint8_t po_item_recv_cnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_item_list),
                           ENG_FIELD(po_guild_gold), ENG_FIELD(po_item_recv_cnt))
    };
};

// Declared for the server's API; the client sends neither.
struct GuildSkillRemoveRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t skillSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skillSeq))
    };
    using Response = ResponsePacketHeader;
};

// Looks up another user's skills by number and returns the simple form, NetGuildSkillSimpleInfo,
// not the NetGuildSkillInfo of the research replies.
struct GuildSkillSimpleInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t searchUserSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(searchUserSeq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildSkillSimpleInfo> guildSkillSimpleInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guildSkillSimpleInfoList))
    };
};

// GuildSkillInfo has no line because its class comes from the included header; adding one would
// define the class twice. The two records the client does not send have none either, so there is
// no class to send them with.
NCLIENT_GUILD_FAMILY(GuildLabInfo)
NCLIENT_GUILD_FAMILY(GuildLabResearch)
NCLIENT_GUILD_FAMILY(GuildLabResearchCancel)
NCLIENT_GUILD_FAMILY(GuildLabResearchAssist)
NCLIENT_GUILD_FAMILY(GuildSkillResearch)
NCLIENT_GUILD_FAMILY(GuildSkillResearchAssist)
NCLIENT_GUILD_FAMILY(GuildTrainingInfo)
NCLIENT_GUILD_FAMILY(GuildCardSendTraining)
NCLIENT_GUILD_FAMILY(GuildInven)
NCLIENT_GUILD_FAMILY(GuildItemAdd)
NCLIENT_GUILD_FAMILY(GuildItemOut)

}  // namespace WebPacket
