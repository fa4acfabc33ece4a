#include "testing/gameserver/GuildHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildMembership.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "client/net/packets/guild/WebPacketGuildSkillInfo.h"
#include "engine/text/Utf.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <limits>

namespace testing_gameserver {

// Named, so that a unity build keeps these apart from the other families' handlers of the same names.
namespace guild_families {
namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using C = WebResultCode;
using Define = NConstantsCS::GuildDefine;

// Guild numbers the stand-in gives start above the seeded guild's.
constexpr std::uint64_t kFirstGuildSeq = 1000;
// A guild's history page.
constexpr std::size_t kHistoryPage = 20;
// What one attendance adds to the guild's experience and the member's contribution.
constexpr std::uint32_t kAttendExp = 10;

std::uint32_t LevelOf(const Account& account) {
    return static_cast<std::uint32_t>(NDataManager::GetUserLevel(
        static_cast<int>(std::min<std::uint64_t>(account.userInfo.user_exp, 0x7fffffff))));
}

NetGuildMemberInfo MemberOf(const Account& account, NGuildGrade grade, eng::DateTime now) {
    NetGuildMemberInfo member;
    member.user_seq = account.userNo;
    member.user_nickname = account.nickName;
    member.user_level = LevelOf(account);
    member.user_exp =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(account.userInfo.user_exp, 0xffffffff));
    member.guild_member_grade = grade;
    member.last_login_time = now;
    return member;
}

NetGuildJoinReqRecvInfo RequestOf(const Account& account, std::uint32_t battlePoint, eng::DateTime now) {
    NetGuildJoinReqRecvInfo request;
    request.user_seq = account.userNo;
    request.nick_name = account.nickName;
    request.user_level = LevelOf(account);
    request.battle_point = battlePoint;
    request.last_login_time = now;
    return request;
}

void AddHistory(GuildRecord& guild, NGuildHistory kind, std::string data, eng::DateTime now) {
    guild.history.push_back({kind, now, std::move(data)});
}

void CountMembers(GuildRecord& guild) {
    guild.info.guild_membercnt = static_cast<std::uint8_t>(std::min<std::size_t>(guild.members.size(), 255));
}

GuildRecord* FindGuild(GuildWorld& world, std::uint64_t guildSeq);
GuildRecord* GuildOfUser(GuildWorld& world, std::uint64_t userNo);

// The stand-in's own account of that user id with that nickname, made when missing. Making an account may
// move the others, so this runs before a request's account is looked up.
Account& OwnAccount(AccountStore& store, const std::string& socialId, const std::string& nickName) {
    if (!store.FindBySocialId(socialId)) {
        store.SetUserInfo(socialId, NetUserInfo{});
    }
    Account& account = *store.FindByUserNo(store.FindBySocialId(socialId)->userNo);
    account.nickName = nickName;
    return account;
}

// The guild world, with the seeded guild of the stand-in's own accounts made on first use.
GuildWorld& World(AccountStore& store) {
    GuildWorld& world = store.Shared().guilds;
    if (world.seeded) {
        return world;
    }
    world.seeded = true;
    world.lastGuildSeq = std::max(world.lastGuildSeq, kFirstGuildSeq);
    const eng::DateTime now = store.ServerNow();
    GuildRecord seed;
    seed.info.guild_seq = GuildHandlers::kSeedGuildSeq;
    seed.info.guild_name = GuildHandlers::kSeedGuildName;
    seed.info.guild_autoreg = 1;
    seed.info.guild_intro = "Open to all travellers.";
    seed.info.guild_mark_layer1 = 3;
    seed.info.guild_mark_layer2 = 7;
    seed.info.guild_exp = 4000;
    seed.info.reg_time = now;
    const char* const names[] = {"Lamplighter", "Ember", "Moss"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Account& keeper = OwnAccount(store, "guild-seed-" + std::to_string(i + 1), names[i]);
        seed.members.push_back(MemberOf(keeper, i == 0 ? NGuildGrade::Master : NGuildGrade::Normal, now));
    }
    seed.info.guild_master_nickname = seed.members.front().user_nickname;
    CountMembers(seed);
    seed.memberRegTime = now;
    world.guilds.push_back(std::move(seed));
    return world;
}

// An applicant account in no guild, made when every earlier one found a guild.
void PrepareApplicant(AccountStore& store) {
    GuildWorld& world = World(store);
    for (int n = 1;; ++n) {
        const std::string id = std::string(GuildHandlers::kApplicantIdPrefix) + std::to_string(n);
        const Account& applicant =
            OwnAccount(store, id, std::string(GuildHandlers::kApplicantName) + " " + std::to_string(n));
        if (!GuildOfUser(world, applicant.userNo)) {
            return;
        }
    }
}

// The applicant PrepareApplicant made ready.
const Account* FreeApplicant(AccountStore& store) {
    GuildWorld& world = World(store);
    for (const Account& account : store.Accounts()) {
        if (account.socialId.starts_with(GuildHandlers::kApplicantIdPrefix) &&
            !GuildOfUser(world, account.userNo)) {
            return &account;
        }
    }
    return nullptr;
}

GuildRecord* FindGuild(GuildWorld& world, std::uint64_t guildSeq) {
    auto found =
        std::ranges::find(world.guilds, guildSeq, [](const GuildRecord& g) { return g.info.guild_seq; });
    return found == world.guilds.end() ? nullptr : &*found;
}

NetGuildMemberInfo* FindMember(GuildRecord& guild, std::uint64_t userNo) {
    auto found = std::ranges::find(guild.members, userNo, &NetGuildMemberInfo::user_seq);
    return found == guild.members.end() ? nullptr : &*found;
}

GuildRecord* GuildOfUser(GuildWorld& world, std::uint64_t userNo) {
    for (GuildRecord& guild : world.guilds) {
        if (FindMember(guild, userNo)) {
            return &guild;
        }
    }
    return nullptr;
}

bool NameTaken(const GuildWorld& world, const std::string& name) {
    return std::ranges::any_of(world.guilds, [&](const GuildRecord& g) { return g.info.guild_name == name; });
}

bool NameLengthOk(const std::string& name) {
    const std::size_t length = eng::Utf::CodePointCount(name);
    return length >= static_cast<std::size_t>(NConstantsCS::GuildSetting::Guild_Name_Length_Min) &&
           length <= static_cast<std::size_t>(NConstantsCS::GuildSetting::Guild_Name_Length_Max);
}

std::size_t MemberMax() {
    return Define::GUILD_DEFAULT_MEMBER_COUNT;
}

// What the member's grade and the guild's permissions allow.
bool Allows(const GuildRecord& guild, const NetGuildMemberInfo& member, bool NetGuildPermission::*flag) {
    if (member.guild_member_grade == NGuildGrade::Master) {
        return true;
    }
    return member.guild_member_grade == NGuildGrade::SubMaster && flag && guild.permission.*flag;
}

struct Membership {
    GuildRecord* guild = nullptr;
    NetGuildMemberInfo* member = nullptr;
};

Membership MembershipOf(AccountStore& store, const Account& account) {
    GuildWorld& world = World(store);
    GuildRecord* guild = GuildOfUser(world, account.userNo);
    return {guild, guild ? FindMember(*guild, account.userNo) : nullptr};
}

// Why the account may not handle its guild's join requests, if it may not.
std::optional<WebResultCode> JoinRefusal(const Membership& mine) {
    if (!mine.guild) {
        return C::ERROR_GUILD_SEQ;
    }
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::join)) {
        return C::ERROR_GUILD_PERMISSION;
    }
    return std::nullopt;
}

// The requests the user sent lapse once the user is in a guild.
void DropRequestsOf(GuildWorld& world, std::uint64_t userNo) {
    for (GuildRecord& guild : world.guilds) {
        std::erase_if(guild.requests, [userNo](const NetGuildJoinReqRecvInfo& r) { return r.user_seq == userNo; });
    }
}

bool SameDay(eng::DateTime a, eng::DateTime b) {
    return a.Date() == b.Date();
}

// Founding and information.

std::string NameCheck(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildNameCheckRecords::Request>(json);
    if (!NameLengthOk(request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH);
    }
    if (NameTaken(World(store), request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    }
    return Answer(WebPacket::GuildNameCheckRecords::Response{});
}

std::string Create(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCreateRecords::Request>(json);
    GuildWorld& world = World(store);
    if (GuildOfUser(world, account.userNo)) {
        return Code(C::ERROR_GUILD_CREATE_ALREADY_GUILD);
    }
    if (!NameLengthOk(request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH);
    }
    if (NameTaken(world, request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    }
    if (eng::Utf::CodePointCount(request.guild_intro) >
        static_cast<std::size_t>(NConstantsCS::GuildSetting::Guild_Intro_Length_Max)) {
        return Code(C::ERROR_GUILD_INTRO_LENGTH);
    }
    const std::uint32_t price = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= price;
    const eng::DateTime now = store.ServerNow();
    GuildRecord guild;
    guild.info.guild_seq = ++world.lastGuildSeq;
    guild.info.guild_name = request.guild_name;
    guild.info.guild_master_nickname = account.nickName;
    guild.info.guild_autoreg = request.guild_autoreg;
    guild.info.guild_intro = request.guild_intro;
    guild.info.guild_mark_layer1 = request.guild_mark_layer1;
    guild.info.guild_mark_layer2 = request.guild_mark_layer2;
    guild.info.condition_user_level = request.conditionUserLevel;
    guild.info.condition_user_battle_point = request.conditionBattlePoint;
    guild.info.reg_time = now;
    guild.members.push_back(MemberOf(account, NGuildGrade::Master, now));
    CountMembers(guild);
    guild.memberRegTime = now;
    // Every new guild has one applicant waiting, so that its master may take someone in.
    if (const Account* applicant = FreeApplicant(store)) {
        guild.requests.push_back(RequestOf(*applicant, 1500, now));
        guild.joinReqTime = now;
    }
    AddHistory(guild, NGuildHistory::Guild_History_Create, account.nickName, now);
    DropRequestsOf(world, account.userNo);
    WebPacket::GuildCreateRecords::Response reply;
    reply.guild_seq = guild.info.guild_seq;
    reply.after_gold = account.userInfo.gold;
    world.guilds.push_back(std::move(guild));
    return Answer(reply);
}

std::string Info(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildInfoRecords::Request>(json);
    WebPacket::GuildInfoRecords::Response reply;
    if (GuildRecord* guild = FindGuild(World(store), request.guild_seq)) {
        reply.guild_info = guild->info;
    }
    return Answer(reply);
}

std::string InfoEdit(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildInfoEditRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ);
    }
    if ((request.isJoinCondition && !Allows(*mine.guild, *mine.member, &NetGuildPermission::joincondition)) ||
        (request.isNotice && !Allows(*mine.guild, *mine.member, &NetGuildPermission::notice)) ||
        (request.isGold && !Allows(*mine.guild, *mine.member, &NetGuildPermission::gold))) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (request.isGold && request.guild_taxratio > Define::TAX_RATIO_MAX) {
        return Code(C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO);
    }
    if (request.isNotice &&
        eng::Utf::CodePointCount(request.guild_intro) >
            static_cast<std::size_t>(NConstantsCS::GuildSetting::Guild_Intro_Length_Max)) {
        return Code(C::ERROR_GUILD_INTRO_LENGTH);
    }
    NetGuildInfo& info = mine.guild->info;
    if (request.isJoinCondition) {
        info.guild_autoreg = request.guild_autoreg;
        info.condition_user_level = request.conditionUserLevel;
        info.condition_user_battle_point = request.conditionBattlePoint;
    }
    if (request.isNotice) {
        info.guild_intro = request.guild_intro;
        info.guild_notice = request.guild_notice;
    }
    if (request.isGold) {
        info.guild_taxratio = request.guild_taxratio;
    }
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Info_Edit, account.nickName, store.ServerNow());
    return Answer(WebPacket::GuildInfoEditRecords::Response{});
}

std::string Search(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildSearchRecords::Request>(json);
    WebPacket::GuildSearchRecords::Response reply;
    for (const GuildRecord& guild : World(store).guilds) {
        if (guild.info.guild_name == request.guild_name) {
            reply.guild_info = guild.info;
        }
    }
    return Answer(reply);
}

std::string RecommendList(AccountStore& store, Account& account, const std::string&) {
    WebPacket::GuildRecommendListRecords::Response reply;
    for (const GuildRecord& guild : World(store).guilds) {
        if (reply.guild_list.size() < static_cast<std::size_t>(Define::RANK_PAGE_MAX) &&
            !std::ranges::any_of(guild.members,
                                 [&](const NetGuildMemberInfo& m) { return m.user_seq == account.userNo; })) {
            reply.guild_list.push_back(guild.info);
        }
    }
    return Answer(reply);
}

// Every guild ranked by experience (then by age), numbered from 1.
std::vector<NetGuildInfo> Ranked(const GuildWorld& world) {
    std::vector<NetGuildInfo> ranked;
    for (const GuildRecord& guild : world.guilds) {
        ranked.push_back(guild.info);
    }
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &NetGuildInfo::guild_exp);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].rank = i + 1;
        ranked[i].rank_point = ranked[i].guild_exp;
    }
    return ranked;
}

std::string RankList(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildRankListRecords::Request>(json);
    GuildWorld& world = World(store);
    const std::vector<NetGuildInfo> ranked = Ranked(world);
    std::size_t first = static_cast<std::size_t>(std::max(1, request.start_rank)) - 1;
    if (request.isMyRank) {
        if (const GuildRecord* own = GuildOfUser(world, account.userNo)) {
            auto at = std::ranges::find(ranked, own->info.guild_seq, &NetGuildInfo::guild_seq);
            first =
                static_cast<std::size_t>(at - ranked.begin()) / Define::RANK_PAGE_MAX * Define::RANK_PAGE_MAX;
        }
    }
    WebPacket::GuildRankListRecords::Response reply;
    for (std::size_t i = first; i < ranked.size() && i < first + Define::RANK_PAGE_MAX; ++i) {
        reply.guild_list.push_back(ranked[i]);
    }
    return Answer(reply);
}

std::string Closure(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (mine.member->guild_member_grade != NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (mine.guild->members.size() > 1) {
        return Code(C::ERROR_GUILD_CLOSURE_GUILD_MEMBER_NOT_ONE);
    }
    const std::uint64_t seq = mine.guild->info.guild_seq;
    std::erase_if(World(store).guilds, [seq](const GuildRecord& g) { return g.info.guild_seq == seq; });
    return Answer(WebPacket::GuildClosureRecords::Response{});
}

std::string Secede(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SECEDE_GUILD_SEQ);
    }
    // The master hands the guild over or closes it; a master does not simply walk out.
    if (mine.member->guild_member_grade == NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_SECEDE_GUILD_GRADE);
    }
    std::erase_if(mine.guild->members,
                  [&](const NetGuildMemberInfo& m) { return m.user_seq == account.userNo; });
    CountMembers(*mine.guild);
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Secede, account.nickName, store.ServerNow());
    return Answer(WebPacket::GuildSecedeRecords::Response{});
}

std::string History(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildHistoryRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // Newest first, a page from the index the client holds up to.
    std::vector<NetGuildHistory> newest(mine.guild->history.rbegin(), mine.guild->history.rend());
    WebPacket::GuildHistoryRecords::Response reply;
    for (std::size_t i = static_cast<std::size_t>(std::min<std::uint64_t>(request.idx, newest.size()));
         i < newest.size() && reply.guild_history_list.size() < kHistoryPage; ++i) {
        reply.guild_history_list.push_back(newest[i]);
    }
    return Answer(reply);
}

// Membership.

std::string JoinPublic(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinPublicRecords::Request>(json);
    GuildWorld& world = World(store);
    if (GuildOfUser(world, account.userNo)) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_GUILD_SEQ_NOT_ZERO);
    }
    GuildRecord* guild = FindGuild(world, request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (guild->info.guild_autoreg == 0) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_NOT_PUBLIC);
    }
    if (LevelOf(account) < guild->info.condition_user_level) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL);
    }
    if (request.battle_point < guild->info.condition_user_battle_point) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_BATTLEPOINT);
    }
    if (guild->members.size() >= MemberMax()) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_MEMBER_CNT);
    }
    const eng::DateTime now = store.ServerNow();
    guild->members.push_back(MemberOf(account, NGuildGrade::Normal, now));
    CountMembers(*guild);
    guild->memberRegTime = now;
    AddHistory(*guild, NGuildHistory::Guild_History_Join_Public, account.nickName, now);
    DropRequestsOf(world, account.userNo);
    return Answer(WebPacket::GuildJoinPublicRecords::Response{});
}

std::string JoinReq(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqRecords::Request>(json);
    GuildWorld& world = World(store);
    if (GuildOfUser(world, account.userNo)) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ);
    }
    GuildRecord* guild = FindGuild(world, request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (guild->info.guild_autoreg != 0) {
        return Code(C::ERROR_GUILD_JOIN_REQ_PUBLIC);
    }
    if (std::ranges::any_of(guild->requests,
                            [&](const NetGuildJoinReqRecvInfo& r) { return r.user_seq == account.userNo; })) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ALREADY_REQ);
    }
    if (LevelOf(account) < guild->info.condition_user_level) {
        return Code(C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL);
    }
    if (request.battle_point < guild->info.condition_user_battle_point) {
        return Code(C::ERROR_GUILD_JOIN_REQ_CONDITION_BATTLEPOINT);
    }
    if (guild->requests.size() >= Define::GUILD_JOIN_RECV_USER_MAX) {
        return Code(C::ERROR_GUILD_JOIN_REQ_GUILD_REQ_MAX);
    }
    const eng::DateTime now = store.ServerNow();
    guild->requests.push_back(RequestOf(account, request.battle_point, now));
    guild->joinReqTime = now;
    AddHistory(*guild, NGuildHistory::Guild_History_Join_Req, account.nickName, now);
    return Answer(WebPacket::GuildJoinReqRecords::Response{});
}

std::string JoinReqList(AccountStore& store, Account& account, const std::string&) {
    WebPacket::GuildJoinReqListRecords::Response reply;
    for (const GuildRecord& guild : World(store).guilds) {
        if (std::ranges::any_of(guild.requests, [&](const NetGuildJoinReqRecvInfo& r) {
                return r.user_seq == account.userNo;
            })) {
            NetGuildJoinReqInfo entry;
            entry.guild_seq = guild.info.guild_seq;
            entry.guild_master_nickname = guild.info.guild_master_nickname;
            entry.guild_name = guild.info.guild_name;
            entry.guild_mark_layer1 = guild.info.guild_mark_layer1;
            entry.guild_mark_layer2 = guild.info.guild_mark_layer2;
            entry.guild_intro = guild.info.guild_intro;
            reply.guild_list.push_back(entry);
        }
    }
    return Answer(reply);
}

std::string JoinReqRecvList(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (const std::optional<WebResultCode> refused = JoinRefusal(mine)) {
        return Code(*refused);
    }
    WebPacket::GuildJoinReqRecvListRecords::Response reply;
    reply.user_list = mine.guild->requests;
    return Answer(reply);
}

std::string JoinReqAccept(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqAcceptRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (const std::optional<WebResultCode> refused = JoinRefusal(mine)) {
        return Code(*refused);
    }
    auto asked =
        std::ranges::find(mine.guild->requests, request.approve_user_seq, &NetGuildJoinReqRecvInfo::user_seq);
    if (asked == mine.guild->requests.end()) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL);
    }
    GuildWorld& world = World(store);
    if (GuildOfUser(world, request.approve_user_seq)) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_EXISTS);
    }
    if (mine.guild->members.size() >= MemberMax()) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_MAX_COUNT);
    }
    const eng::DateTime now = store.ServerNow();
    NetGuildMemberInfo member;
    if (const Account* joiner = store.FindByUserNo(request.approve_user_seq)) {
        member = MemberOf(*joiner, NGuildGrade::Normal, now);
    } else {
        member.user_seq = asked->user_seq;
        member.user_nickname = asked->nick_name;
        member.user_level = asked->user_level;
        member.battle_point = asked->battle_point;
        member.guild_member_grade = NGuildGrade::Normal;
        member.last_login_time = now;
    }
    mine.guild->requests.erase(asked);
    mine.guild->members.push_back(member);
    CountMembers(*mine.guild);
    mine.guild->memberRegTime = now;
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Join_Req_Accept, member.user_nickname, now);
    DropRequestsOf(world, member.user_seq);
    WebPacket::GuildJoinReqAcceptRecords::Response reply;
    reply.last_login_dt = now;
    return Answer(reply);
}

std::string JoinReqReject(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqRejectRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (const std::optional<WebResultCode> refused = JoinRefusal(mine)) {
        return Code(*refused);
    }
    auto asked =
        std::ranges::find(mine.guild->requests, request.reject_user_seq, &NetGuildJoinReqRecvInfo::user_seq);
    if (asked == mine.guild->requests.end()) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL);
    }
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Join_Req_Reject, asked->nick_name,
               store.ServerNow());
    mine.guild->requests.erase(asked);
    return Answer(WebPacket::GuildJoinReqRejectRecords::Response{});
}

std::string JoinReqCancle(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqCancleRecords::Request>(json);
    GuildRecord* guild = FindGuild(World(store), request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    std::erase_if(guild->requests,
                  [&](const NetGuildJoinReqRecvInfo& r) { return r.user_seq == account.userNo; });
    WebPacket::GuildJoinReqCancleRecords::Response reply;
    reply.guild_seq = request.guild_seq;
    return Answer(reply);
}

std::string MemberList(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildMemberListRecords::Request>(json);
    GuildRecord* guild = FindGuild(World(store), request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildMemberListRecords::Response reply;
    reply.guild_members = guild->members;
    return Answer(reply);
}

std::string MemberDeportation(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildMemberDeportationRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    NetGuildMemberInfo* target = FindMember(*mine.guild, request.deportation_user_seq);
    if (!target) {
        return Code(C::ERROR_GUILD_TARGET_NOT_MEMBER);
    }
    // Only someone of a higher grade expels, and only with the right to.
    const bool higher = mine.member->guild_member_grade == NGuildGrade::Master ||
                        (mine.member->guild_member_grade == NGuildGrade::SubMaster &&
                         target->guild_member_grade == NGuildGrade::Normal);
    if (target == mine.member || !higher ||
        !Allows(*mine.guild, *mine.member, &NetGuildPermission::deportation)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Member_Deportation, target->user_nickname,
               store.ServerNow());
    std::erase_if(mine.guild->members,
                  [&](const NetGuildMemberInfo& m) { return m.user_seq == request.deportation_user_seq; });
    CountMembers(*mine.guild);
    return Answer(WebPacket::GuildMemberDeportationRecords::Response{});
}

std::string MemberGradeChange(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildMemberGradeChangeRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (mine.member->guild_member_grade != NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    NetGuildMemberInfo* target = FindMember(*mine.guild, request.user_seq);
    if (!target) {
        return Code(C::ERROR_GUILD_TARGET_NOT_MEMBER);
    }
    if (target == mine.member ||
        (request.grade != NGuildGrade::Master && request.grade != NGuildGrade::SubMaster &&
         request.grade != NGuildGrade::Normal)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (request.grade == NGuildGrade::SubMaster && target->guild_member_grade != NGuildGrade::SubMaster &&
        std::ranges::count(mine.guild->members, NGuildGrade::SubMaster,
                           &NetGuildMemberInfo::guild_member_grade) >= Define::GUILD_SUB_MASTER_MAX) {
        return Code(C::ERROR_GUILD_SUB_MASTER_MAX);
    }
    if (request.grade == NGuildGrade::Master) {
        mine.member->guild_member_grade = NGuildGrade::Normal;
        mine.guild->info.guild_master_nickname = target->user_nickname;
    }
    target->guild_member_grade = request.grade;
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Member_Grade_Change,
               target->user_nickname + "," + std::to_string(static_cast<int>(request.grade)),
               store.ServerNow());
    return Answer(WebPacket::GuildMemberGradeChangeRecords::Response{});
}

std::string SubMasterPermission(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildSubMasterPermissionRecords::Response reply;
    reply.permission = mine.guild->permission;
    return Answer(reply);
}

std::string SubMasterPermissionEdit(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildSubMasterPermissionEditRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (mine.member->guild_member_grade != NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    mine.guild->permission = request.permission;
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Sub_Master_Permission, account.nickName,
               store.ServerNow());
    return Answer(WebPacket::GuildSubMasterPermissionEditRecords::Response{});
}

std::string MemberNotify(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildMemberNotifyRecords::Response reply;
    reply.guild_member_reg_time = mine.guild->memberRegTime;
    if (!mine.guild->requests.empty()) {
        reply.guild_join_reg_time = mine.guild->joinReqTime;
    }
    return Answer(reply);
}

std::string MyInfoUpdate(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    WebPacket::GuildMyInfoUpdateRecords::Response reply;
    if (mine.guild) {
        reply.guild_seq = mine.guild->info.guild_seq;
        reply.grade = static_cast<std::uint8_t>(mine.member->guild_member_grade);
    }
    return Answer(reply);
}

// Attendance, rewards and gold.

std::string Attendence(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    GuildWorld& world = World(store);
    const eng::DateTime now = store.ServerNow();
    WebPacket::GuildAttendenceRecords::Response reply;
    auto last = world.attendDays.find(account.userNo);
    if (last == world.attendDays.end() || !SameDay(last->second, now)) {
        world.attendDays[account.userNo] = now;
        mine.guild->info.guild_exp += kAttendExp;
        mine.member->contributiveness += kAttendExp;
        mine.member->attendence_day = now.ToString("yyyy-MM-dd");
        AddHistory(*mine.guild, NGuildHistory::Guild_History_Attendence, account.nickName, now);
        reply.result = 1;
    }
    reply.guild_exp =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(mine.guild->info.guild_exp, 0xffffffff));
    reply.rank_point = reply.guild_exp;
    reply.contributiveness = mine.member->contributiveness;
    return Answer(reply);
}

bool AttendRewardDue(GuildWorld& world, std::uint64_t userNo, eng::DateTime now) {
    auto attended = world.attendDays.find(userNo);
    auto claimed = world.attendRewardDays.find(userNo);
    return attended != world.attendDays.end() && SameDay(attended->second, now) &&
           (claimed == world.attendRewardDays.end() || !SameDay(claimed->second, now));
}

std::string RewardInfo(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // Contribution and tax rewards come with the weekly settlement, which the stand-in does not run.
    WebPacket::GuildRewardInfoRecords::Response reply;
    reply.isGetAttendenceReward = AttendRewardDue(World(store), account.userNo, store.ServerNow()) ? 0 : 1;
    reply.isGetContributivenessReward = 1;
    reply.isTaxReward = 1;
    return Answer(reply);
}

std::string AttendenceReward(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    GuildWorld& world = World(store);
    const eng::DateTime now = store.ServerNow();
    if (!AttendRewardDue(world, account.userNo, now)) {
        return Code(C::ERROR_GUILD_ATTENDENCE_REWARD_POST);
    }
    world.attendRewardDays[account.userNo] = now;
    // The attendance reward goes by post, as a gift of gold.
    NetPostInfo post;
    post.postGroup = static_cast<std::uint8_t>(POST_GROUP::GIFT);
    post.senderNickname = mine.guild->info.guild_name;
    post.message = "Label_Guild_Attend";
    post.package = NetRewardData{};
    post.package->RewardReposit = NRewardReposit::GoldInven;
    post.package->RewardWay = NRewardWay::Post;
    post.package->RewardCount = NConstantsCS::GuildSetting::SupportGoldPerTime;
    AccountStore::AddPost(account, std::move(post));
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Attendence_Reward, account.nickName, now);
    return Answer(WebPacket::GuildAttendenceRewardRecords::Response{});
}

std::string ContributivenessReward(AccountStore&, Account&, const std::string&) {
    return Code(C::ERROR_GUILD_CONTRIBUTIVENESS_REWARD_NO_REWARD);
}

std::string TaxReward(AccountStore&, Account&, const std::string&) {
    return Code(C::ERROR_GUILD_TAX_REWARD_NO_REWARD);
}

std::string SupportGold(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    GuildWorld& world = World(store);
    const eng::DateTime now = store.ServerNow();
    auto last = world.supportGoldTimes.find(account.userNo);
    const eng::TimeSpan coolDown = eng::TimeSpan::FromMinutes(NConstantsCS::GuildSetting::SupportGoldTime);
    if (last != world.supportGoldTimes.end() && now - last->second < coolDown) {
        return Code(C::ERROR_GUILD_SUPPORT_GOLD_SUPPORT_TIME);
    }
    world.supportGoldTimes[account.userNo] = now;
    const std::uint64_t gold = static_cast<std::uint64_t>(account.userInfo.gold) +
                               static_cast<std::uint64_t>(NConstantsCS::GuildSetting::SupportGoldPerTime);
    account.userInfo.gold = static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, 0xffffffff));
    WebPacket::GuildSupportGoldRecords::Response reply;
    reply.after_gold = account.userInfo.gold;
    reply.update_time = now;
    return Answer(reply);
}

std::string GoldInfo(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildGoldInfoRecords::Response reply;
    reply.guild_gold = mine.guild->info.guild_gold;
    return Answer(reply);
}

std::string GoldSend(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildGoldSendRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::gold)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    NetGuildMemberInfo* target = FindMember(*mine.guild, request.to_user_seq);
    if (!target) {
        return Code(C::ERROR_GUILD_TARGET_NOT_MEMBER);
    }
    if (mine.member->gold_send_cnt >= Define::SEND_GOLD_DAILY_MAX_CNT) {
        return Code(C::ERROR_GUILD_GOLD_SEND_CNT);
    }
    if (request.gold == 0 ||
        request.gold > static_cast<std::uint32_t>(NConstantsCS::GuildSetting::GUILD_GOLD_SEND_MAX) ||
        request.gold > mine.guild->info.guild_gold) {
        return Code(C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD);
    }
    mine.guild->info.guild_gold -= request.gold;
    ++mine.member->gold_send_cnt;
    if (Account* receiver = store.FindByUserNo(request.to_user_seq)) {
        const std::uint64_t gold = static_cast<std::uint64_t>(receiver->userInfo.gold) + request.gold;
        receiver->userInfo.gold = static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, 0xffffffff));
    }
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Gold_Send,
               target->user_nickname + "," + std::to_string(request.gold), store.ServerNow());
    WebPacket::GuildGoldSendRecords::Response reply;
    reply.po_gold = mine.guild->info.guild_gold;
    reply.send_cnt = mine.member->gold_send_cnt;
    return Answer(reply);
}

// The guild's researched skills: members only. The stand-in's guilds research none yet.
std::string SkillInfo(AccountStore& store, Account& account, const std::string&) {
    if (!MembershipOf(store, account).guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    return Answer(WebPacket::GuildSkillInfoRecords::Response{});
}

}  // namespace
}  // namespace guild_families

const std::map<std::string, GuildHandlers::Handler>& GuildHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"GuildNameCheck", guild_families::NameCheck},
        {"GuildCreate", guild_families::Create},
        {"GuildInfo", guild_families::Info},
        {"GuildInfoEdit", guild_families::InfoEdit},
        {"GuildSearch", guild_families::Search},
        {"GuildRecommendList", guild_families::RecommendList},
        {"GuildRankList", guild_families::RankList},
        {"GuildClosure", guild_families::Closure},
        {"GuildSecede", guild_families::Secede},
        {"GuildHistory", guild_families::History},
        {"GuildJoinPublic", guild_families::JoinPublic},
        {"GuildJoinReq", guild_families::JoinReq},
        {"GuildJoinReqList", guild_families::JoinReqList},
        {"GuildJoinReqRecvList", guild_families::JoinReqRecvList},
        {"GuildJoinReqAccept", guild_families::JoinReqAccept},
        {"GuildJoinReqReject", guild_families::JoinReqReject},
        {"GuildJoinReqCancle", guild_families::JoinReqCancle},
        {"GuildMemberList", guild_families::MemberList},
        {"GuildMemberDeportation", guild_families::MemberDeportation},
        {"GuildMemberGradeChange", guild_families::MemberGradeChange},
        {"GuildSubMasterPermission", guild_families::SubMasterPermission},
        {"GuildSubMasterPermissionEdit", guild_families::SubMasterPermissionEdit},
        {"GuildMemberNotify", guild_families::MemberNotify},
        {"GuildMyInfoUpdate", guild_families::MyInfoUpdate},
        {"GuildAttendence", guild_families::Attendence},
        {"GuildRewardInfo", guild_families::RewardInfo},
        {"GuildAttendenceReward", guild_families::AttendenceReward},
        {"GuildContributivenessReward", guild_families::ContributivenessReward},
        {"GuildTaxReward", guild_families::TaxReward},
        {"GuildSupportGold", guild_families::SupportGold},
        {"GuildGoldInfo", guild_families::GoldInfo},
        {"GuildGoldSend", guild_families::GoldSend},
        {"GuildSkillInfo", guild_families::SkillInfo},
    };
    return table;
}

std::optional<std::string> GuildHandlers::Answer(AccountStore& store, const std::string& packet,
                                                 const std::string& requestJson) {
    if (!Table().contains(packet)) {
        return std::nullopt;
    }
    // The stand-in's own accounts are made outside the handlers, which hold the asking account.
    guild_families::World(store);
    guild_families::PrepareApplicant(store);
    std::optional<std::string> answer = handler::AnswerSignedIn(Table(), store, packet, requestJson);
    guild_families::PrepareApplicant(store);
    return answer;
}

NGuildGrade GuildHandlers::GradeOf(AccountStore& store, std::uint64_t userNo, std::uint64_t guildSeq) {
    // Read as it stands: a login or a chat check makes no guild.
    GuildRecord* guild = guild_families::FindGuild(store.Shared().guilds, guildSeq);
    NetGuildMemberInfo* member = guild ? guild_families::FindMember(*guild, userNo) : nullptr;
    return member ? member->guild_member_grade : NGuildGrade::None;
}

std::uint64_t GuildHandlers::GuildOf(AccountStore& store, std::uint64_t userNo) {
    GuildRecord* guild = guild_families::GuildOfUser(store.Shared().guilds, userNo);
    return guild ? guild->info.guild_seq : 0;
}

}  // namespace testing_gameserver
