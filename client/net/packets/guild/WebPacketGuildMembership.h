/*
 * Covers how a player gets into a guild, how the guild answers, and what members may do
 * afterwards. A player joins at once or files a join request; the two list families show such
 * requests from the player's side and from the guild's side, and accept, reject and cancel settle
 * them. The rest reads the member list, removes members, changes grades and permissions, and
 * refreshes the player's own standing. Several families borrow a request type from one declared
 * above, so the order of the structs matters.
 */
#pragma once

#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/wire/NGuildGrade.h"
#include "client/wire/NetGuildJoinReqInfo.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "client/wire/NetGuildPermission.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The guild's membership families: joining, join requests and their answers, members, grades, the
// sub-master permissions, member news and the player's own membership.
namespace WebPacket {

// battle_point is sent by the client along with the guild. The reply adds no data, so it does not
// bring the new membership; GuildMyInfoUpdate returns the guild number and grade.
struct GuildJoinPublicRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        std::uint32_t battle_point = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq), ENG_FIELD(battle_point))
    };
    using Response = ResponsePacketHeader;
};

// Sends the same two fields as GuildJoinPublic. The packet name alone decides between joining and
// asking to join, so the caller must pick the right class.
struct GuildJoinReqRecords {
    using Request = GuildJoinPublicRecords::Request;
    using Response = ResponsePacketHeader;
};

// The player's side: the reply lists guilds. GuildJoinReqRecvList is the guild's side and lists
// users.
struct GuildJoinReqListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildJoinReqInfo> guild_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_list))
    };
};

struct GuildJoinReqRecvListRecords {
    struct Request : RequestPacketHeader {
        // Never filled (so never sent): the server answers for the asking member's guild.
        std::optional<std::string> guild_seq;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildJoinReqRecvInfo> user_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(user_list))
    };
};

// The applicant is named by user number, and the reply adds a last_login_dt but no member record.
// Take the user from the request or fetch GuildMemberList again.
struct GuildJoinReqAcceptRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t approve_user_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(approve_user_seq))
    };
    struct Response : ResponsePacketHeader {
        eng::DateTime last_login_dt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(last_login_dt))
    };
};

// The mirror of accept, with its own field name: reject_user_seq here, approve_user_seq there.
struct GuildJoinReqRejectRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t reject_user_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(reject_user_seq))
    };
    using Response = ResponsePacketHeader;
};

// The spelling of Cancle is part of the packet name, since the macro turns the class name into
// text. Correcting it here would change what is sent.
struct GuildJoinReqCancleRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        // Names the guild in the reply, so a handler can find the entry to drop without keeping
        // the request.
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_seq))
    };
};

// Borrows the cancel request because it needs the same single guild_seq; a field added there would
// be sent here too.
struct GuildMemberListRecords {
    using Request = GuildJoinReqCancleRecords::Request;
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildMemberInfo> guild_members;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_members))
    };
};

struct GuildMemberDeportationRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t deportation_user_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(deportation_user_seq))
    };
    using Response = ResponsePacketHeader;
};

// The grade starts at None, so the caller has to set it along with the user. The reply does not
// repeat the new grade.
struct GuildMemberGradeChangeRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t user_seq = 0;
        NGuildGrade grade = NGuildGrade::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(user_seq), ENG_FIELD(grade))
    };
    using Response = ResponsePacketHeader;
};

struct GuildSubMasterPermissionRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Check for a value before use: a reply without permissions is not the same as permissions
        // that are all off.
        std::optional<NetGuildPermission> permission;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(permission))
    };
};

// Sends the whole permission record, not a single changed entry. Fill it from the current
// permissions first, or the entries left alone go out with their start values.
struct GuildSubMasterPermissionEditRecords {
    struct Request : RequestPacketHeader {
        NetGuildPermission permission;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(permission))
    };
    using Response = ResponsePacketHeader;
};

// Gives two separate times, one for members and one for join requests, so each kind of news can be
// compared with its own last seen time.
struct GuildMemberNotifyRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        eng::DateTime guild_member_reg_time;
        eng::DateTime guild_join_reg_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_member_reg_time),
                           ENG_FIELD(guild_join_reg_time))
    };
};

struct GuildMyInfoUpdateRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint64_t guild_seq = 0;
        // A raw byte, while GuildMemberGradeChange uses NGuildGrade. Convert it before comparing
        // it with the enum.
        std::uint8_t grade = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_seq), ENG_FIELD(grade))
    };
};

// Every family in this header has its line here, including those that borrow a request type:
// GuildJoinReq and GuildJoinPublic are different classes over the same data.
NCLIENT_GUILD_FAMILY(GuildJoinPublic)
NCLIENT_GUILD_FAMILY(GuildJoinReq)
NCLIENT_GUILD_FAMILY(GuildJoinReqList)
NCLIENT_GUILD_FAMILY(GuildJoinReqRecvList)
NCLIENT_GUILD_FAMILY(GuildJoinReqAccept)
NCLIENT_GUILD_FAMILY(GuildJoinReqReject)
NCLIENT_GUILD_FAMILY(GuildJoinReqCancle)
NCLIENT_GUILD_FAMILY(GuildMemberList)
NCLIENT_GUILD_FAMILY(GuildMemberDeportation)
NCLIENT_GUILD_FAMILY(GuildMemberGradeChange)
NCLIENT_GUILD_FAMILY(GuildSubMasterPermission)
NCLIENT_GUILD_FAMILY(GuildSubMasterPermissionEdit)
NCLIENT_GUILD_FAMILY(GuildMemberNotify)
NCLIENT_GUILD_FAMILY(GuildMyInfoUpdate)

}  // namespace WebPacket
