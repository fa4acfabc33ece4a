/*
 * Answers the guild packets on one guild world that all accounts share through the account store:
 * founding, membership, gold, research, training and storage. GuildHandlers::Answer seeds the
 * world, moves the war clock and readies an applicant, and then a table leads from the packet name
 * to a handler. A handler reads the JSON, finds the caller's guild and member row, checks its
 * rules and then changes state and adds history. Pointers into accounts and guild lists do not
 * last, so work that may add either comes before the lookups. Other GuildHandlers methods levy the
 * guild tax, follow nickname changes and open the same world to other code.
 */
#include "testing/gameserver/GuildHandlers.h"

#include "client/battle/NLobbyGate.h"
#include "client/data/NAdvStageDepth.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/lobby/NPanelGuildJoinConditionDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildMembership.h"
#include "client/net/packets/guild/WebPacketGuildResearch.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "engine/text/Utf.h"
#include "testing/gameserver/CheatHandlers.h"
#include "testing/gameserver/GuildWarHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace testing_gameserver {

// Named, so that a unity build keeps these apart from the other families' handlers of the same names.
namespace guild_families {
namespace {

using Account = AccountStore::Account;
using handler::AccountLevel;
using handler::Answer;
using handler::Code;
using C = WebResultCode;
using Define = NConstantsCS::GuildDefine;

// The user ids of the seeded guild's keepers.
constexpr const char* kKeeperIdPrefix = "guild-seed-";
// Guild numbers the stand-in gives start above the seeded guild's.
constexpr std::uint64_t kFirstGuildSeq = 1000;
// A guild's history page.
constexpr std::size_t kHistoryPage = 20;
// What one attendance adds to the guild's experience and the member's contribution.
constexpr std::uint32_t kAttendExp = 10;

// The hero a guild's rows show for the player: the chosen title hero, else the first one held.
std::uint32_t TitleHeroIndex(const Account& account) {
    // The search runs even for a masterCardSeq of 0, which counts as no choice, so the test below
    // asks for a number other than 0 as well as a hit. A chosen hero that is no longer held falls
    // through to the first hero of the list.
    const auto chosen = std::ranges::find(account.heroes, account.masterCardSeq, &NetCardInfo::card_seq);
    if (account.masterCardSeq != 0 && chosen != account.heroes.end()) {
        return chosen->card_index;
    }
    // An account without heroes shows index 0; front() may not be called on an empty list.
    return account.heroes.empty() ? 0 : account.heroes.front().card_index;
}

// Builds a member row as a snapshot of the account, so level, experience and nickname do not
// follow the account afterwards by themselves. NickRegistered rewrites the name, and MemberList
// refreshes the hero and the day's gold sends in its reply. The battle point stays at the record's
// default, since no argument carries one.
NetGuildMemberInfo MemberOf(const Account& account, NGuildGrade grade, eng::DateTime now) {
    NetGuildMemberInfo member;
    member.user_seq = account.userNo;
    member.user_nickname = account.nickName;
    member.user_level = AccountLevel(account);
    // Compared in 64 bits and capped at 0xffffffff, so an experience of 4294967296 is shown as
    // 4294967295 and does not wrap to 0.
    member.user_exp =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(account.userInfo.user_exp, 0xffffffff));
    member.guild_member_grade = grade;
    member.last_login_time = now;
    return member;
}

// Builds the row a guild keeps for someone who asks to join. The battle point is the caller's to
// give: JoinReq passes the number from the request, Create 1500 for the waiting applicant and
// SendStartRequest 0.
NetGuildJoinReqRecvInfo RequestOf(const Account& account, std::uint32_t battlePoint, eng::DateTime now) {
    NetGuildJoinReqRecvInfo request;
    request.user_seq = account.userNo;
    request.master_card_index = TitleHeroIndex(account);
    request.nick_name = account.nickName;
    request.user_level = AccountLevel(account);
    request.battle_point = battlePoint;
    request.last_login_time = now;
    return request;
}

// A history line's data: its fields joined by commas, in the order the guild news reads them for its kind
// (the founding the guild's name; a gold send, a research and a storage hand-out who did it first; an
// assist the minutes it took off last).
void AddHistory(GuildRecord& guild, NGuildHistory kind, std::string data, eng::DateTime now) {
    // Lines are appended, so the list runs oldest first and History reads it backwards. The time
    // is the caller's, which lets one request stamp its history and its other changes with the
    // same moment.
    guild.history.push_back({kind, now, std::move(data)});
}

// Brings the count in info up to date with the member list. It has to follow each addition and
// removal of a member, because searches, rankings and guild information send info without the
// list. The value goes into one byte, so 300 members would be shown as 255 and not as 44.
void CountMembers(GuildRecord& guild) {
    guild.info.guild_membercnt = static_cast<std::uint8_t>(std::min<std::size_t>(guild.members.size(), 255));
}

GuildRecord* FindGuild(GuildWorld& world, std::uint64_t guildSeq);
// PrepareApplicant and FreeApplicant need this before its definition further down.
GuildRecord* GuildOfUser(GuildWorld& world, std::uint64_t userNo);

// The stand-in's own account of that user id with that nickname, made when missing. Making an account may
// move the others, so this runs before a request's account is looked up.
Account& OwnAccount(AccountStore& store, const std::string& socialId, const std::string& nickName) {
    // An unknown id first gets a default NetUserInfo, which makes its entry. The lookups below
    // dereference what they find and rely on that entry being there.
    if (!store.FindBySocialId(socialId)) {
        store.SetUserInfo(socialId, NetUserInfo{});
    }
    // Goes from the social id to the user number and from there to the account. The nickname is
    // written on each call, also for an account that existed before, so the name is the one asked
    // for either way.
    Account& account = *store.FindByUserNo(store.FindBySocialId(socialId)->userNo);
    account.nickName = nickName;
    return account;
}

// The guild world, with the seeded guild of the stand-in's own accounts made on first use.
GuildWorld& World(AccountStore& store) {
    GuildWorld& world = store.Shared().guilds;
    // The flag, not the length of the guild list, tells whether the seeding was done. A world
    // whose guilds have all been closed stays empty and is not seeded a second time.
    if (world.seeded) {
        return world;
    }
    world.seeded = true;
    // max keeps a number that was already reached. Create adds one before it uses the counter, so
    // a fresh world gives 1001 to its first founded guild, and one that stands at 1005 goes on
    // with 1006.
    world.lastGuildSeq = std::max(world.lastGuildSeq, kFirstGuildSeq);
    const eng::DateTime now = store.ServerNow();
    GuildRecord seed;
    seed.info.guild_seq = GuildHandlers::kSeedGuildSeq;
    seed.info.guild_name = GuildHandlers::kSeedGuildName;
    // The start values are optional; without them the guild is open and asks for no battle points.
    // With guildByRequest set, guild_autoreg becomes 0, the value that JoinPublic refuses and
    // JoinReq needs.
    const std::optional<StartAccount>& start = store.StartAccountValues();
    const bool byRequest = start && start->guildByRequest;
    seed.info.guild_autoreg = byRequest ? 0 : 1;
    seed.info.guild_intro = byRequest ? "Travellers may ask to join." : "Open to all travellers.";
    seed.info.condition_user_battle_point = start ? start->guildBattlePoint : 0;
    seed.info.guild_mark_layer1 = 3;
    seed.info.guild_mark_layer2 = 7;
    seed.info.guild_exp = 4000;
    seed.info.reg_time = now;
    const char* const names[] = {"Lamplighter", "Ember", "Moss"};
    // The first name becomes the master and the other two normal members. The ids count from 1, so
    // the keepers are guild-seed-1 to guild-seed-3.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // The reference is used up within this turn of the loop, because making the next keeper's
        // account may move this one.
        const Account& keeper = OwnAccount(store, kKeeperIdPrefix + std::to_string(i + 1), names[i]);
        seed.members.push_back(MemberOf(keeper, i == 0 ? NGuildGrade::Master : NGuildGrade::Normal, now));
    }
    // front() is the master, as the loop gave that grade to the first row.
    seed.info.guild_master_nickname = seed.members.front().user_nickname;
    // A training laboratory and a stocked storage, so the economy screens have something to show.
    seed.labs.push_back({NGuildLaboratory::Training, 1, NGuildLabState::Normal, {}});
    // The numbers start at 900000, the floor that NextStorageSeq uses, so the first stack a member
    // deposits here becomes 900002.
    for (const auto& [seq, index, count] :
         {std::tuple{900000ull, 5015u, 5u}, std::tuple{900001ull, 5041u, 1u}}) {
        NetItemInfo& stored = seed.storage.emplace_back();
        stored.item_seq = seq;
        stored.item_index = index;
        stored.item_count = count;
    }
    // The count has to be taken before the record is moved into the world, since the move takes
    // the member list out of seed.
    CountMembers(seed);
    seed.memberRegTime = now;
    world.guilds.push_back(std::move(seed));
    return world;
}

// An applicant account in no guild, made when every earlier one found a guild.
void PrepareApplicant(AccountStore& store) {
    GuildWorld& world = World(store);
    // There is no upper bound because the loop ends by itself: each turn finds an applicant who is
    // already in a guild, or reaches one who is not, making the account if need be. With
    // applicants 1 and 2 taken in by guilds, the third is found or made and the loop stops there.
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
    // Finds an applicant without making one, so Create may call it while it holds a reference to
    // the founder's account. PrepareApplicant must have run earlier in the request, which
    // GuildHandlers::Answer sees to.
    GuildWorld& world = World(store);
    std::uint64_t free = 0;
    // The walk is not stopped at a hit; the test for 0 keeps the first match and lets later
    // entries pass.
    store.ForEachEntry([&](const AccountStore::Entry& entry) {
        if (free == 0 && entry.socialId.starts_with(GuildHandlers::kApplicantIdPrefix) &&
            !GuildOfUser(world, entry.userNo)) {
            free = entry.userNo;
        }
    });
    // Null means nobody was free, and Create then founds the guild with no request waiting.
    return free == 0 ? nullptr : store.AccountAt(free);
}

// Searches by guild number and gives null when there is no such guild. The pointer aims into the
// world's guild list, so it is good until a guild is added or erased. The same holds for
// GuildOfUser.
GuildRecord* FindGuild(GuildWorld& world, std::uint64_t guildSeq) {
    auto found =
        std::ranges::find(world.guilds, guildSeq, [](const GuildRecord& g) { return g.info.guild_seq; });
    return found == world.guilds.end() ? nullptr : &*found;
}

// The pointer allows the row to be edited in place. It becomes invalid once a member is added to
// or removed from this guild, and is null for someone who is not in it.
NetGuildMemberInfo* FindMember(GuildRecord& guild, std::uint64_t userNo) {
    auto found = std::ranges::find(guild.members, userNo, &NetGuildMemberInfo::user_seq);
    return found == guild.members.end() ? nullptr : &*found;
}

// The member lists themselves say who belongs where, and they are walked guild by guild until the
// first hit. Founding, joining and accepting each ask this first, which keeps a user in one guild
// at a time.
GuildRecord* GuildOfUser(GuildWorld& world, std::uint64_t userNo) {
    for (GuildRecord& guild : world.guilds) {
        if (FindMember(guild, userNo)) {
            return &guild;
        }
    }
    return nullptr;
}

// The comparison is exact, so names that differ in case count as different. NameCheck and Create
// ask it after NameRefusal, so a name that breaks the text rules is reported as such before it is
// looked for among the guilds.
bool NameTaken(const GuildWorld& world, const std::string& name) {
    return std::ranges::any_of(world.guilds, [&](const GuildRecord& g) { return g.info.guild_name == name; });
}

// A guild name follows the nickname's rules; the founding family has no code of its own for a bad character.
std::optional<C> NameRefusal(const AccountStore& store, const std::string& name) {
    // NameCheck and Create share this, so a name is judged by the same rules when it is tried out
    // and when the guild is founded.
    return store.Texts().Refusal(
        NPlayerTextKind::GuildName, name,
        {C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH, C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH,
         C::ERROR_GUILD_CREATE_GUILD_NAME_IS_SLANG});
}

// Declared ahead of its definition because MemberMax needs the castle's level.
std::uint16_t LabLevelOf(const GuildRecord& guild, NGuildLaboratory type);

// The room the guild's castle laboratory gives (10 at its first level).
std::size_t MemberMax(const GuildRecord& guild) {
    // A guild with no row for its castle counts as having it at level 1, so a newly founded guild
    // has room for members.
    return static_cast<std::size_t>(
        NGuildInven::GetLabAbility_Castle_MaxGuildMember(LabLevelOf(guild, NGuildLaboratory::Castle)));
}

// What the member's grade and the guild's permissions allow.
bool Allows(const GuildRecord& guild, const NetGuildMemberInfo& member, bool NetGuildPermission::*flag) {
    // The master passes before any flag is read, so the permission switches bind the sub-masters
    // alone. A normal member gets false whatever the flags say, and a null flag leaves the right
    // to the master.
    if (member.guild_member_grade == NGuildGrade::Master) {
        return true;
    }
    return member.guild_member_grade == NGuildGrade::SubMaster && flag && guild.permission.*flag;
}

// The caller's guild and the caller's row in it. Both are set or both are null, so handlers test
// guild and then use member without a test of its own.
struct Membership {
    GuildRecord* guild = nullptr;
    NetGuildMemberInfo* member = nullptr;
};

// The start of the handlers that work on the caller's own guild. Both pointers aim into lists, so
// this is called after anything that may add a guild, and its result is not to be used for a row
// that has been erased.
Membership MembershipOf(AccountStore& store, const Account& account) {
    GuildWorld& world = World(store);
    GuildRecord* guild = GuildOfUser(world, account.userNo);
    return {guild, guild ? FindMember(*guild, account.userNo) : nullptr};
}

// Why the account may not handle its guild's join requests, if it may not.
std::optional<WebResultCode> JoinRefusal(const Membership& mine) {
    // The guild is tested first, because the permission test dereferences the member row, which is
    // there only with a guild.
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
    // Every guild is visited, since a user may have asked several. Create, JoinPublic and
    // JoinReqAccept call this once the membership is settled, so other guilds no longer list
    // someone whom JoinReqAccept would refuse.
    for (GuildRecord& guild : world.guilds) {
        std::erase_if(guild.requests,
                      [userNo](const NetGuildJoinReqRecvInfo& r) { return r.user_seq == userNo; });
    }
}

// Compares calendar dates and not a span of 24 hours: 23:59 and 00:01 two minutes later are
// different days. The daily limits built on it therefore start anew at midnight of the server's
// time.
bool SameDay(eng::DateTime a, eng::DateTime b) {
    return a.Date() == b.Date();
}

// The member's gold sends of today: a count of an earlier day is spent.
std::uint8_t GoldSendsToday(const GuildWorld& world, const NetGuildMemberInfo& member, eng::DateTime now) {
    // The count in the member row is not cleared at midnight; the date in goldSendDays tells
    // whether it still applies. A row with 3 sends from yesterday gives 0 here, and so does a user
    // with no date at all.
    auto sent = world.goldSendDays.find(member.user_seq);
    return sent != world.goldSendDays.end() && SameDay(sent->second, now) ? member.gold_send_cnt : 0;
}

// Founding and information.

std::string NameCheck(AccountStore& store, Account&, const std::string& json) {
    // Tries a name out and reserves nothing. It may be taken before the founding arrives, so
    // Create runs both tests again.
    const auto request = handler::Read<WebPacket::GuildNameCheckRecords::Request>(json);
    if (const std::optional<C> refused = NameRefusal(store, request.guild_name)) {
        return Code(*refused);
    }
    if (NameTaken(World(store), request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    }
    return Answer(WebPacket::GuildNameCheckRecords::Response{});
}

// The lobby's guild gate (NLobbyGate::CheckGuildEntry) before a founding or a join: a stand-in without a
// chapter table has no campaign to judge and lets everyone in. No code of the server's own for the gate: the
// family's code of a level condition the account misses (the public join's for a founding and a public join,
// the request's for a request).
std::optional<C> EntryRefusal(const AccountStore& store, const Account& account,
                              C refusal = C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL) {
    if (!store.HasChapterRules()) {
        return std::nullopt;
    }
    const ChapterRule* chapter = store.FindChapterRule(NLobbyGate::kGuildEntryChapter);
    // The chapter has to lie in World1, and the last entry of its easy list is the stage the
    // account's adventureDepth is judged against. A missing chapter, a chapter of another world
    // and an empty list all leave the last stage at 0, and CheckGuildEntry decides with that.
    const std::vector<std::uint32_t>* easy =
        chapter && chapter->world == static_cast<std::int32_t>(NAdvStageDepth::World1)
            ? &chapter->stages[static_cast<int>(NLevelOfDifficulty::Easy)]
            : nullptr;
    const int last = easy && !easy->empty() ? static_cast<int>(easy->back()) : 0;
    if (NLobbyGate::CheckGuildEntry(AccountStore::UserTypeOf(account),
                                    static_cast<int>(account.modes.adventureDepth), last)) {
        return std::nullopt;
    }
    return refusal;
}

// Founds a guild with the caller as its master. Each refusal comes before the gold is taken, so a
// refused founding costs nothing and leaves no trace. The record is completed on its own and
// enters the world at the very end.
std::string Create(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCreateRecords::Request>(json);
    if (const std::optional<C> refused = EntryRefusal(store, account)) {
        return Code(*refused);
    }
    GuildWorld& world = World(store);
    if (GuildOfUser(world, account.userNo)) {
        return Code(C::ERROR_GUILD_CREATE_ALREADY_GUILD);
    }
    if (const std::optional<C> refused = NameRefusal(store, request.guild_name)) {
        return Code(*refused);
    }
    if (NameTaken(world, request.guild_name)) {
        return Code(C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    }
    if (const std::optional<C> refused =
            store.Texts().Refusal(NPlayerTextKind::GuildIntro, request.guild_intro,
                                  {C::ERROR_GUILD_INTRO_LENGTH, C::ERROR_GUILD_INTRO_LENGTH,
                                   C::ERROR_GUILD_CREATE_GUILD_INTRO_IS_SLANG})) {
        return Code(*refused);
    }
    // A mark is a frame and a symbol of the emblem table: the lobby draws whatever index it is given.
    if (!NGuildInven::IsGuildMarkIndex(0, request.guild_mark_layer1) ||
        !NGuildInven::IsGuildMarkIndex(1, request.guild_mark_layer2)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    // The join conditions are the pickers' values: the founding screen offers no other.
    if (!NPanelGuildJoinConditionDlg::IsOfferedCondition(request.conditionUserLevel,
                                                         request.conditionBattlePoint)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    const std::uint32_t price = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
    // The comparison has to come before the subtraction, since gold is unsigned: 99 less a price
    // of 100 would wrap to a huge amount.
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= price;
    const eng::DateTime now = store.ServerNow();
    GuildRecord guild;
    // The counter holds the last number given out and is raised first. It never goes back, so the
    // number of a closed guild is not given to a later one.
    guild.info.guild_seq = ++world.lastGuildSeq;
    guild.info.guild_name = request.guild_name;
    guild.info.guild_master_nickname = account.nickName;
    guild.info.guild_autoreg = request.guild_autoreg;
    guild.info.guild_intro = request.guild_intro;
    guild.info.guild_mark_layer1 = request.guild_mark_layer1;
    guild.info.guild_mark_layer2 = request.guild_mark_layer2;
    // The start gold is optional twice over: without start values, or with start values that leave
    // it out, the purse keeps the record's default.
    if (const std::optional<StartAccount>& start = store.StartAccountValues(); start && start->guildGold) {
        guild.info.guild_gold = *start->guildGold;
    }
    guild.info.condition_user_level = request.conditionUserLevel;
    guild.info.condition_user_battle_point = request.conditionBattlePoint;
    guild.info.reg_time = now;
    // Writing the master's name into info is not enough. The founder has to be in the member list
    // as well, because that is where later requests look for a user's guild and grade.
    guild.members.push_back(MemberOf(account, NGuildGrade::Master, now));
    CountMembers(guild);
    guild.memberRegTime = now;
    // Every new guild has one applicant waiting, so that its master may take someone in.
    if (const Account* applicant = FreeApplicant(store)) {
        // The applicant's row is put in directly, without the tests of JoinReq, so the join
        // conditions the founder has just chosen do not keep this first request out.
        guild.requests.push_back(RequestOf(*applicant, 1500, now));
        guild.joinReqTime = now;
    }
    AddHistory(guild, NGuildHistory::Guild_History_Create, guild.info.guild_name, now);
    DropRequestsOf(world, account.userNo);
    WebPacket::GuildCreateRecords::Response reply;
    // The number is read while the record is still whole; two lines further on the record is moved
    // away.
    reply.guild_seq = guild.info.guild_seq;
    reply.after_gold = account.userInfo.gold;
    // Adding a guild may move the others in memory, so a GuildRecord pointer taken earlier must
    // not be used past this line.
    world.guilds.push_back(std::move(guild));
    return Answer(reply);
}

// Any caller may ask about any guild. An unknown number brings an ordinary reply with default
// guild info and no error code.
std::string Info(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildInfoRecords::Request>(json);
    WebPacket::GuildInfoRecords::Response reply;
    if (GuildRecord* guild = FindGuild(World(store), request.guild_seq)) {
        reply.guild_info = guild->info;
    }
    return Answer(reply);
}

// Edits up to three groups of settings in one request, each switched on by its own flag and
// guarded by its own right. All tests run before the first write, so one bad part keeps the good
// ones from being written too.
std::string InfoEdit(AccountStore& store, Account& account, const std::string& json) {
    // A body that does not read (a ratio of -1, a text for a number) would read as an edit of nothing, and be
    // answered OK for a change never made.
    WebPacket::GuildInfoEditRecords::Request request;
    if (!handler::Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ);
    }
    // The management screen sends only what changed, so an edit of nothing has nothing to write, not even
    // its history line.
    if (!request.isJoinCondition && !request.isNotice && !request.isGold) {
        return Answer(WebPacket::GuildInfoEditRecords::Response{});
    }
    // Each group asked for needs its right. A sub-master who holds the notice right but not the
    // gold right, and sends both groups, is refused as a whole.
    if ((request.isJoinCondition && !Allows(*mine.guild, *mine.member, &NetGuildPermission::joincondition)) ||
        (request.isNotice && !Allows(*mine.guild, *mine.member, &NetGuildPermission::notice)) ||
        (request.isGold && !Allows(*mine.guild, *mine.member, &NetGuildPermission::gold))) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (request.isJoinCondition && !NPanelGuildJoinConditionDlg::IsOfferedCondition(
                                       request.conditionUserLevel, request.conditionBattlePoint)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    // Every edit carries a ratio (the guild's own when the tax is not edited), and the client keeps what it
    // sent.
    if (!Define::IsTaxRatio(request.guild_taxratio)) {
        return Code(C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO);
    }
    if (request.isNotice) {
        // A notice edit carries the intro and the notice together, so both texts are tested and
        // both are written, even when the member changed just one of them.
        const PlayerTexts& texts = store.Texts();
        if (const std::optional<C> refused =
                texts.Refusal(NPlayerTextKind::GuildIntro, request.guild_intro,
                              {C::ERROR_GUILD_INTRO_LENGTH, C::ERROR_GUILD_INTRO_LENGTH,
                               C::ERROR_GUILD_CREATE_GUILD_INTRO_IS_SLANG})) {
            return Code(*refused);
        }
        if (const std::optional<C> refused =
                texts.Refusal(NPlayerTextKind::GuildNotice, request.guild_notice,
                              {C::ERROR_GUILD_NOTICE_LENGTH, C::ERROR_GUILD_NOTICE_LENGTH,
                               C::ERROR_GUILD_NOTICE_IS_SLANG})) {
            return Code(*refused);
        }
    }
    // Nothing can refuse from here on. A group that was not asked for keeps its stored values,
    // whatever the request carries in those fields.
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
    // One line is written for the whole request, however many groups it changed.
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Info_Edit, account.nickName, store.ServerNow());
    return Answer(WebPacket::GuildInfoEditRecords::Response{});
}

// Looks for the exact name, with no partial matches. When no guild bears it, the reply goes out
// with default guild info and not with an error code.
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

// Offers guilds in the order of the world's list, without the caller's own, up to RANK_PAGE_MAX.
// War state, room and join conditions are not looked at, so a guild from this list can still
// refuse the caller.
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
    // The infos are copied, so the rank and rank points written below exist in the copies alone
    // and the stored guilds are left as they are.
    std::vector<NetGuildInfo> ranked;
    for (const GuildRecord& guild : world.guilds) {
        ranked.push_back(guild.info);
    }
    // A stable sort keeps the order of the list among equals, and founded guilds are appended to
    // that list. With 50, 80 and 50 experience the second guild is ranked 1, the first 2 and the
    // third 3: equal experience does not share a rank.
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
    // Ranks count from 1 and positions from 0. max turns a start of 0 or below into rank 1, which
    // also keeps the unsigned position from wrapping.
    std::size_t first = static_cast<std::size_t>(std::max(1, request.start_rank)) - 1;
    if (request.isMyRank) {
        if (const GuildRecord* own = GuildOfUser(world, account.userNo)) {
            // Picks the page on which the caller's guild stands, as the division drops the
            // remainder. If a page held 10 guilds, position 23 would give 23 / 10 * 10 = 20. A
            // caller without a guild keeps the page that start_rank asked for.
            auto at = std::ranges::find(ranked, own->info.guild_seq, &NetGuildInfo::guild_seq);
            first =
                static_cast<std::size_t>(at - ranked.begin()) / Define::RANK_PAGE_MAX * Define::RANK_PAGE_MAX;
        }
    }
    WebPacket::GuildRankListRecords::Response reply;
    // A first position past the end fails the test at once and gives an empty page.
    for (std::size_t i = first; i < ranked.size() && i < first + Define::RANK_PAGE_MAX; ++i) {
        reply.guild_list.push_back(ranked[i]);
    }
    return Answer(reply);
}

// The war state of the guild, its clock moved on first (which may add the matched enemy to the guilds, so it
// comes before any guild is looked up).
NGuildWarState WarStateOfGuild(AccountStore& store, std::uint64_t guildSeq) {
    // The number 0 stands for no guild, as GuildOf returns it, and is answered here without asking
    // the war code.
    return guildSeq != 0 ? GuildWarHandlers::WarStateOf(store, guildSeq) : NGuildWarState::None;
}

// Closes the caller's guild, which its master may do as the last member left. The war state has to
// be asked before MembershipOf, or the pointers in mine could be left aiming at guilds that have
// moved.
std::string Closure(AccountStore& store, Account& account, const std::string&) {
    const NGuildWarState war = WarStateOfGuild(store, GuildHandlers::GuildOf(store, account.userNo));
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // A guild matched, at war or resting from one stands until its war is over, as the member screen says.
    if (NGuildInven::MembershipHeldByWar(war)) {
        return Code(C::ERROR_GUILD_CLOSURE_GUILD_WAR_STATE);
    }
    if (mine.member->guild_member_grade != NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (mine.guild->members.size() > 1) {
        return Code(C::ERROR_GUILD_CLOSURE_GUILD_MEMBER_NOT_ONE);
    }
    // The number is copied out and captured by value. The erase shifts guilds within the list, so
    // a predicate that read it through mine.guild could see another guild's number halfway
    // through.
    const std::uint64_t seq = mine.guild->info.guild_seq;
    std::erase_if(World(store).guilds, [seq](const GuildRecord& g) { return g.info.guild_seq == seq; });
    return Answer(WebPacket::GuildClosureRecords::Response{});
}

// Takes the caller out of the guild. The grade is tested before the war, so a master is told about
// the grade even while a war holds the membership.
std::string Secede(AccountStore& store, Account& account, const std::string&) {
    const NGuildWarState war = WarStateOfGuild(store, GuildHandlers::GuildOf(store, account.userNo));
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SECEDE_GUILD_SEQ);
    }
    // The master hands the guild over or closes it; a master does not simply walk out.
    if (mine.member->guild_member_grade == NGuildGrade::Master) {
        return Code(C::ERROR_GUILD_SECEDE_GUILD_GRADE);
    }
    if (NGuildInven::MembershipHeldByWar(war)) {
        return Code(C::ERROR_GUILD_SECEDE_GUILD_WAR_STATE);
    }
    // After this erase mine.member no longer points at the caller's row. The lines below use the
    // guild and the account and leave the row alone.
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
    // The index is cut to the number of lines before it is cast, so one past the end gives an
    // empty page. With 45 lines, an idx of 20 returns the next 20 and an idx of 40 the 5 oldest.
    for (std::size_t i = static_cast<std::size_t>(std::min<std::uint64_t>(request.idx, newest.size()));
         i < newest.size() && reply.guild_history_list.size() < kHistoryPage; ++i) {
        reply.guild_history_list.push_back(newest[i]);
    }
    return Answer(reply);
}

// Membership.

std::string JoinPublic(AccountStore& store, Account& account, const std::string& json) {
    // Takes the caller into an open guild at once. The tests go from the caller to the guild and
    // then to its conditions, and the first that fails gives the code.
    const auto request = handler::Read<WebPacket::GuildJoinPublicRecords::Request>(json);
    if (const std::optional<C> refused = EntryRefusal(store, account)) {
        return Code(*refused);
    }
    // This is the state of the guild being joined, as the caller has none yet. It is read before
    // FindGuild, so that a guild added on the way cannot move the one found.
    const NGuildWarState war = WarStateOfGuild(store, request.guild_seq);
    GuildWorld& world = World(store);
    if (GuildOfUser(world, account.userNo)) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_GUILD_SEQ_NOT_ZERO);
    }
    GuildRecord* guild = FindGuild(world, request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (NGuildInven::MembershipHeldByWar(war)) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_GUILD_WAR_STATE);
    }
    // guild_autoreg divides the two ways in: any value but 0 is joined here, while 0 has to go
    // through JoinReq, which in turn refuses an open guild.
    if (guild->info.guild_autoreg == 0) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_NOT_PUBLIC);
    }
    // The level is read from the account and the battle point from the request. Both conditions
    // include their own value: a condition of level 20 lets a level of 20 in.
    if (AccountLevel(account) < guild->info.condition_user_level) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL);
    }
    if (request.battle_point < guild->info.condition_user_battle_point) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_BATTLEPOINT);
    }
    // Tested before the row is added, so a guild with room for 10 takes its tenth member and
    // refuses the eleventh.
    if (guild->members.size() >= MemberMax(*guild)) {
        return Code(C::ERROR_GUILD_JOIN_PUBLIC_MEMBER_CNT);
    }
    const eng::DateTime now = store.ServerNow();
    guild->members.push_back(MemberOf(account, NGuildGrade::Normal, now));
    CountMembers(*guild);
    // MemberNotify sends this time, so each way into a guild sets it: founding, joining and being
    // accepted.
    guild->memberRegTime = now;
    AddHistory(*guild, NGuildHistory::Guild_History_Join_Public, account.nickName, now);
    DropRequestsOf(world, account.userNo);
    return Answer(WebPacket::GuildJoinPublicRecords::Response{});
}

// Leaves a request with a guild that takes members by request. War and room are not looked at
// here; JoinReqAccept tests both at the moment the request is taken up.
std::string JoinReq(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqRecords::Request>(json);
    if (const std::optional<C> refused =
            EntryRefusal(store, account, C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL)) {
        return Code(*refused);
    }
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
    // A user may have one request waiting at each guild. Requests at other guilds do not count
    // against it and stay until they are answered, cancelled or cleared by DropRequestsOf.
    if (std::ranges::any_of(guild->requests,
                            [&](const NetGuildJoinReqRecvInfo& r) { return r.user_seq == account.userNo; })) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ALREADY_REQ);
    }
    if (AccountLevel(account) < guild->info.condition_user_level) {
        return Code(C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL);
    }
    if (request.battle_point < guild->info.condition_user_battle_point) {
        return Code(C::ERROR_GUILD_JOIN_REQ_CONDITION_BATTLEPOINT);
    }
    // A full list takes no more until a request in it is accepted, rejected, cancelled or dropped.
    if (guild->requests.size() >= Define::GUILD_JOIN_RECV_USER_MAX) {
        return Code(C::ERROR_GUILD_JOIN_REQ_GUILD_REQ_MAX);
    }
    const eng::DateTime now = store.ServerNow();
    guild->requests.push_back(RequestOf(account, request.battle_point, now));
    guild->joinReqTime = now;
    AddHistory(*guild, NGuildHistory::Guild_History_Join_Req, account.nickName, now);
    return Answer(WebPacket::GuildJoinReqRecords::Response{});
}

// Lists the guilds the caller has asked. No such list is stored: it is read out of the requests
// each guild holds, so a rejected or cancelled request is gone from it at once.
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

// Shows the requests waiting at the caller's guild. It needs the join right, just as accepting and
// rejecting do.
std::string JoinReqRecvList(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (const std::optional<WebResultCode> refused = JoinRefusal(mine)) {
        return Code(*refused);
    }
    WebPacket::GuildJoinReqRecvListRecords::Response reply;
    reply.user_list = mine.guild->requests;
    return Answer(reply);
}

// Turns a waiting request into a membership. Everything that can refuse runs before the request is
// erased, so after a refusal it is still waiting and can be accepted later.
std::string JoinReqAccept(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildJoinReqAcceptRecords::Request>(json);
    const NGuildWarState war = WarStateOfGuild(store, GuildHandlers::GuildOf(store, account.userNo));
    Membership mine = MembershipOf(store, account);
    if (const std::optional<WebResultCode> refused = JoinRefusal(mine)) {
        return Code(*refused);
    }
    if (NGuildInven::MembershipHeldByWar(war)) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_GUILD_WAR_STATE);
    }
    // The iterator is used down to the erase, which works because nothing in between adds or
    // removes a request of this guild. A user with no row here is reported as having cancelled.
    auto asked =
        std::ranges::find(mine.guild->requests, request.approve_user_seq, &NetGuildJoinReqRecvInfo::user_seq);
    if (asked == mine.guild->requests.end()) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL);
    }
    GuildWorld& world = World(store);
    // Catches a request left over from a user who is in a guild by now; accepting it would put the
    // user into two.
    if (GuildOfUser(world, request.approve_user_seq)) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_EXISTS);
    }
    if (mine.guild->members.size() >= MemberMax(*mine.guild)) {
        return Code(C::ERROR_GUILD_JOIN_REQ_ACCEPT_MAX_COUNT);
    }
    const eng::DateTime now = store.ServerNow();
    NetGuildMemberInfo member;
    // An applicant with an account gets a row made from that account, with the level and name of
    // this moment. Without one, the row is filled from what the request recorded when it was sent,
    // and then also carries the battle point, which MemberOf does not set.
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
    // The erase comes after the values have been copied into member, because asked is invalid from
    // here on.
    mine.guild->requests.erase(asked);
    mine.guild->members.push_back(member);
    CountMembers(*mine.guild);
    mine.guild->memberRegTime = now;
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Join_Req_Accept, member.user_nickname, now);
    // The request at this guild is already gone. This clears those the new member had sent to
    // other guilds.
    DropRequestsOf(world, member.user_seq);
    WebPacket::GuildJoinReqAcceptRecords::Response reply;
    reply.last_login_dt = now;
    return Answer(reply);
}

// Needs the same right as accepting but asks nothing about a war, as no membership changes. A
// request that is no longer there gets the code that accepting gives for it.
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
    // The line takes the nickname from the request's row, so it is written before the row is
    // erased.
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Join_Req_Reject, asked->nick_name,
               store.ServerNow());
    mine.guild->requests.erase(asked);
    return Answer(WebPacket::GuildJoinReqRejectRecords::Response{});
}

// Withdraws the caller's own request: the guild comes from the body, but the user number from the
// account. Where no request was waiting, nothing is erased and the answer is the same.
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

// Works for any guild and not just the caller's own. The rows are copied into the reply, and the
// loop corrects the copies while the stored rows stay as they are.
std::string MemberList(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildMemberListRecords::Request>(json);
    GuildRecord* guild = FindGuild(World(store), request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildMemberListRecords::Response reply;
    reply.guild_members = guild->members;
    // Each member's title hero as his account holds it now, and today's gold sends.
    for (NetGuildMemberInfo& member : reply.guild_members) {
        member.gold_send_cnt = GoldSendsToday(World(store), member, store.ServerNow());
        // A member whose account is not found keeps the hero index that the row itself holds.
        if (const Account* holder = store.FindByUserNo(member.user_seq)) {
            member.master_card_index = TitleHeroIndex(*holder);
        }
    }
    return Answer(reply);
}

// Expels a member of the caller's guild. Grade and right are judged before the war state, so a
// caller who may not expel at all gets the permission code even during a war.
std::string MemberDeportation(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildMemberDeportationRecords::Request>(json);
    const NGuildWarState war = WarStateOfGuild(store, GuildHandlers::GuildOf(store, account.userNo));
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
    // Both pointers aim into the same list, so equal pointers mean that callers named themselves.
    // A sub-master who names another sub-master has higher at false and is refused, even with the
    // deportation right.
    if (target == mine.member || !higher ||
        !Allows(*mine.guild, *mine.member, &NetGuildPermission::deportation)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    if (NGuildInven::MembershipHeldByWar(war)) {
        return Code(C::ERROR_GUILD_MEMBER_DEPORTATION_GUILD_WAR_STATE);
    }
    // Written while target still points at the expelled member's row. The erase below compares
    // with the number from the request and not through target, whose place is taken by other rows
    // as the list closes up.
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Member_Deportation, target->user_nickname,
               store.ServerNow());
    std::erase_if(mine.guild->members,
                  [&](const NetGuildMemberInfo& m) { return m.user_seq == request.deportation_user_seq; });
    CountMembers(*mine.guild);
    return Answer(WebPacket::GuildMemberDeportationRecords::Response{});
}

// Gives another member a new grade, which is for the master alone. Giving the master's grade away
// is also how a guild changes hands.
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
    // Masters cannot name themselves; one who became a normal member this way would leave the
    // guild without a master. The grade comes from the body, so any value but the three known ones
    // is refused.
    if (target == mine.member ||
        (request.grade != NGuildGrade::Master && request.grade != NGuildGrade::SubMaster &&
         request.grade != NGuildGrade::Normal)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // The limit is looked at only for a member who is not a sub-master yet, so giving the grade
    // again to one who has it passes even when all the posts are filled.
    if (request.grade == NGuildGrade::SubMaster && target->guild_member_grade != NGuildGrade::SubMaster &&
        std::ranges::count(mine.guild->members, NGuildGrade::SubMaster,
                           &NetGuildMemberInfo::guild_member_grade) >= Define::GUILD_SUB_MASTER_MAX) {
        return Code(C::ERROR_GUILD_SUB_MASTER_MAX);
    }
    // The old master steps down to a normal member and the name in info follows, before the target
    // is raised below. The three changes belong together: they leave the guild with one master,
    // and with the right name shown for it.
    if (request.grade == NGuildGrade::Master) {
        mine.member->guild_member_grade = NGuildGrade::Normal;
        mine.guild->info.guild_master_nickname = target->user_nickname;
    }
    target->guild_member_grade = request.grade;
    // The data is the member's name and the number of the new grade, such as Moss,2 for a grade
    // whose value is 2.
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Member_Grade_Change,
               target->user_nickname + "," + std::to_string(static_cast<int>(request.grade)),
               store.ServerNow());
    return Answer(WebPacket::GuildMemberGradeChangeRecords::Response{});
}

// Any member may read the permissions, not just the sub-masters they apply to.
std::string SubMasterPermission(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildSubMasterPermissionRecords::Response reply;
    reply.permission = mine.guild->permission;
    return Answer(reply);
}

// Replaces the whole set of permissions with the one in the request, so rights that stay the same
// have to be sent along. This is for the master alone, which keeps sub-masters from changing their
// own rights.
std::string SubMasterPermissionEdit(AccountStore& store, Account& account, const std::string& json) {
    // A body that does not read would take every right from the sub-masters, a change never asked for.
    WebPacket::GuildSubMasterPermissionEditRecords::Request request;
    if (!handler::Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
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

// Sends the times of the latest new member and the latest join request. The second goes out only
// while a request is waiting and otherwise stays at the reply's default, so requests that were all
// answered no longer count as news.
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

// A caller without a guild is not refused here, unlike in most of the neighbouring handlers: the
// reply then goes out with its defaults for the guild number and the grade.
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
    // The dates are kept by user and not by guild, so a member who changes guilds on the same day
    // cannot attend a second time. A repeat changes nothing, leaves result at its default and
    // still gets the current totals.
    if (last == world.attendDays.end() || !SameDay(last->second, now)) {
        world.attendDays[account.userNo] = now;
        mine.guild->info.guild_exp += kAttendExp;
        mine.member->contributiveness += kAttendExp;
        mine.member->attendence_day = now.ToString("yyyy-MM-dd");
        AddHistory(*mine.guild, NGuildHistory::Guild_History_Attendence, account.nickName, now);
        reply.result = 1;
    }
    // The cap at 0xffffffff concerns the reply; the guild's stored experience is not changed by
    // it.
    reply.guild_exp =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(mine.guild->info.guild_exp, 0xffffffff));
    reply.rank_point = reply.guild_exp;
    reply.contributiveness = mine.member->contributiveness;
    return Answer(reply);
}

// True when the user attended today and has not claimed today. Attended today and claimed
// yesterday gives true. Attended yesterday and never claimed gives false, so a reward that was not
// fetched lapses at midnight.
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
    // The flags say that a reward was already got: 0 means it can be fetched, and 1 that there is
    // nothing to fetch. A 1 therefore stands for a claimed reward as well as for a day without
    // attendance.
    reply.isGetAttendenceReward = AttendRewardDue(World(store), account.userNo, store.ServerNow()) ? 0 : 1;
    reply.isGetContributivenessReward = 1;
    reply.isTaxReward = 1;
    return Answer(reply);
}

// Sends the day's attendance reward to the caller's post box. Whether it is due is decided by
// AttendRewardDue, the same test that RewardInfo reports from, so the two agree.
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
    // A box without room keeps the reward due.
    if (!mode_support::PostBoxHolds(account, 1)) {
        return Code(C::ERROR_POST_MAX);
    }
    // From here the claim is used up, and AttendRewardDue gives false for the rest of the day. The
    // date is written only when the post is certain to be added.
    world.attendRewardDays[account.userNo] = now;
    // The attendance reward goes by post, as a gift of gold.
    NetPostInfo post;
    post.postGroup = static_cast<std::uint8_t>(POST_GROUP::GIFT);
    post.senderNickname = mine.guild->info.guild_name;
    post.message = "Label_Guild_Attend";
    // The package needs a value before its fields can be set through the arrow.
    post.package = NetRewardData{};
    post.package->RewardReposit = NRewardReposit::GoldInven;
    post.package->RewardWay = NRewardWay::Post;
    // The amount is the same constant that SupportGold pays for one turn.
    post.package->RewardCount = NConstantsCS::GuildSetting::SupportGoldPerTime;
    AccountStore::AddPost(account, std::move(post));
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Attendence_Reward, account.nickName, now);
    return Answer(WebPacket::GuildAttendenceRewardRecords::Response{});
}

// Agrees with RewardInfo, which reports this reward as not to be fetched, so a client that asks
// all the same gets the code for no reward. Neither the world nor the account is looked at.
std::string ContributivenessReward(AccountStore&, Account&, const std::string&) {
    return Code(C::ERROR_GUILD_CONTRIBUTIVENESS_REWARD_NO_REWARD);
}

// Refused like the contribution reward. The tax that LevyTax collects goes into the guild's purse,
// and members get gold out of it through GoldSend.
std::string TaxReward(AccountStore&, Account&, const std::string&) {
    return Code(C::ERROR_GUILD_TAX_REWARD_NO_REWARD);
}

// Pays the caller a fixed sum once the cool-down since the last turn is over. The gold is newly
// made and does not come out of the guild's purse. The time is kept by user, so changing guilds
// does not shorten the wait.
std::string SupportGold(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    GuildWorld& world = World(store);
    const eng::DateTime now = store.ServerNow();
    auto last = world.supportGoldTimes.find(account.userNo);
    const eng::TimeSpan coolDown = eng::TimeSpan::FromMinutes(NConstantsCS::GuildSetting::SupportGoldTime);
    // The wait has to be strictly shorter to refuse. If the cool-down were 60 minutes, a turn
    // taken at 12:00 would be refused at 12:59 and allowed again at 13:00. A user with no recorded
    // time passes at once.
    if (last != world.supportGoldTimes.end() && now - last->second < coolDown) {
        return Code(C::ERROR_GUILD_SUPPORT_GOLD_SUPPORT_TIME);
    }
    world.supportGoldTimes[account.userNo] = now;
    // Added in 64 bits and capped at 0xffffffff, so an account that is almost full keeps the most
    // it can hold and does not wrap to a small amount.
    const std::uint64_t gold = static_cast<std::uint64_t>(account.userInfo.gold) +
                               static_cast<std::uint64_t>(NConstantsCS::GuildSetting::SupportGoldPerTime);
    account.userInfo.gold = static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, 0xffffffff));
    WebPacket::GuildSupportGoldRecords::Response reply;
    reply.after_gold = account.userInfo.gold;
    reply.update_time = now;
    return Answer(reply);
}

// Every member may see the purse; the gold right is needed for sending from it, not for looking.
std::string GoldInfo(AccountStore& store, Account& account, const std::string&) {
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildGoldInfoRecords::Response reply;
    reply.guild_gold = mine.guild->info.guild_gold;
    return Answer(reply);
}

// Pays gold out of the guild's purse to a member. The purse, the sender's count, its date and the
// receiver's gold change together after the last test, so a refused send leaves all four as they
// were.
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
    // A member row whose account the store no longer holds (a row dropped as spoiled) has nobody to take
    // the gold: the purse would pay it into nothing.
    Account* receiver = target ? store.FindByUserNo(request.to_user_seq) : nullptr;
    if (!receiver) {
        return Code(C::ERROR_GUILD_TARGET_NOT_MEMBER);
    }
    GuildWorld& world = World(store);
    const eng::DateTime now = store.ServerNow();
    // The daily limit is the sender's: what counts is how often the caller has sent today, not how
    // much the receiver got.
    const std::uint8_t sentToday = GoldSendsToday(world, *mine.member, now);
    using Rule = NPanelGuildGoldSendDlg::SendRule;
    // The amount, the daily count and sending to oneself are judged by the rule of the client's
    // own dialog, so both sides agree on them. The dialog's rule is given neither the purse nor
    // the receiver's store, so these are tested after it.
    switch (NPanelGuildGoldSendDlg::CheckSend(request.gold, sentToday, target == mine.member)) {
        case Rule::Amount:
            return Code(C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD);
        case Rule::Count:
            return Code(C::ERROR_GUILD_GOLD_SEND_CNT);
        case Rule::Self:
            return Code(C::ERROR_GUILD_PERMISSION);
        case Rule::Allowed:
            break;
    }
    // Also keeps the subtraction below from wrapping, as the purse is unsigned.
    if (request.gold > mine.guild->info.guild_gold) {
        return Code(C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD);
    }
    // The purse pays the whole amount or nothing, and the sender is told the whole amount went: gold that
    // the receiver's gold store cannot hold would leave the purse into nothing.
    if (!RewardGrants::WealthFits(*receiver, NRewardReposit::GoldInven, request.gold)) {
        return Code(C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY);
    }
    mine.guild->info.guild_gold -= request.gold;
    // The count is written from sentToday and not raised in place, since the stored one may belong
    // to an earlier day: 3 from yesterday has to become 1 and not 4. The date on the next line has
    // to change with it, as GoldSendsToday reads the one by the other.
    mine.member->gold_send_cnt = static_cast<std::uint8_t>(sentToday + 1);
    world.goldSendDays[account.userNo] = now;
    RewardGrants::AddWealth(receiver->userInfo.gold, NRewardReposit::GoldInven, request.gold);
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Gold_Send,
               account.nickName + "," + target->user_nickname + "," + std::to_string(request.gold),
               store.ServerNow());
    WebPacket::GuildGoldSendRecords::Response reply;
    reply.po_gold = mine.guild->info.guild_gold;
    reply.send_cnt = mine.member->gold_send_cnt;
    return Answer(reply);
}

// Research, training and storage.

using Lab = NConstantsCS::GuildLaboratory;

// The level of the guild's laboratory of that kind: a guild starts with its castle at level 1.
std::uint16_t LabLevelOf(const GuildRecord& guild, NGuildLaboratory type) {
    // Adds no row, so checks that may still refuse can ask for a level without changing the guild.
    // LabOf is the counterpart that adds the row.
    auto found = std::ranges::find(guild.labs, type, &NetGuildLabInfo::labType);
    if (found != guild.labs.end()) {
        return found->labLevel;
    }
    return type == NGuildLaboratory::Castle ? 1 : 0;
}

// The guild's laboratory of that kind, made when missing (only for a change that goes through).
NetGuildLabInfo& LabOf(GuildRecord& guild, NGuildLaboratory type) {
    auto found = std::ranges::find(guild.labs, type, &NetGuildLabInfo::labType);
    if (found != guild.labs.end()) {
        return *found;
    }
    NetGuildLabInfo lab;
    lab.labType = type;
    // The new row starts at the level that LabLevelOf gives for a missing one, so adding it
    // changes no level. Adding may move the other rows, and iterators taken into the list before
    // are then invalid.
    lab.labLevel = type == NGuildLaboratory::Castle ? 1 : 0;
    guild.labs.push_back(lab);
    return guild.labs.back();
}

// Gives the skill's row and adds one when it is missing. SkillResearch calls it after its last
// test, so a refused request leaves no empty row behind. Like LabOf it may move the rows that were
// there.
NetGuildSkillInfo& SkillOf(GuildRecord& guild, std::uint32_t skillSeq) {
    auto found = std::ranges::find(guild.skills, skillSeq, &NetGuildSkillInfo::skillSeq);
    if (found != guild.skills.end()) {
        return *found;
    }
    NetGuildSkillInfo skill;
    skill.skillSeq = skillSeq;
    guild.skills.push_back(skill);
    return guild.skills.back();
}

// Researches whose time is up reach their level.
void FinishResearches(GuildRecord& guild, eng::DateTime now) {
    for (NetGuildLabInfo& lab : guild.labs) {
        // While a research runs, the row holds the level reached so far, and the level goes up
        // here. A laboratory at level 2 whose date has passed becomes level 3 and Normal, so
        // running this again does not raise it twice. No timer is involved: the level rises when a
        // later request asks.
        if (lab.labState == NGuildLabState::Research && lab.labResearchDate <= now) {
            ++lab.labLevel;
            lab.labState = NGuildLabState::Normal;
            // The line bears the time of this run and not the moment the research was due.
            AddHistory(guild, NGuildHistory::Guild_History_Lab_Research_Clear,
                       std::to_string(static_cast<int>(lab.labType)) + "," + std::to_string(lab.labLevel),
                       now);
        }
    }
    for (NetGuildSkillInfo& skill : guild.skills) {
        // Skills follow the same steps as laboratories, with their own state and date. Any number
        // of them may be finished in one run.
        if (skill.skillState == NGuildSkillState::Research && skill.skillResearchDate <= now) {
            ++skill.skillLevel;
            skill.skillState = NGuildSkillState::Normal;
            AddHistory(guild, NGuildHistory::Guild_History_Skill_Research_Clear,
                       std::to_string(skill.skillSeq) + "," + std::to_string(skill.skillLevel), now);
        }
    }
}

// The member's guild with its researches brought up to now; none for a guildless account.
Membership ResearchMembership(AccountStore& store, const Account& account) {
    // Requests that deal with laboratories, skills and training start here and not at
    // MembershipOf. Otherwise a research whose time is up would still be taken for a running one,
    // and its new level would be missing from the checks.
    Membership mine = MembershipOf(store, account);
    if (mine.guild) {
        FinishResearches(*mine.guild, store.ServerNow());
    }
    return mine;
}

// Why the account may not spend gold and rubies on an assist: nothing spent, or more than it holds.
std::optional<WebResultCode> AssistWealthRefusal(const Account& account, std::uint32_t gold,
                                                 std::uint32_t ruby, WebResultCode nothingSpent) {
    // One of the two amounts may be 0, but not both. Each is then compared with its own balance,
    // and passing here is what lets Assist subtract without wrapping.
    if (gold == 0 && ruby == 0) {
        return nothingSpent;
    }
    if (gold > account.userInfo.gold) {
        return C::ERROR_NOT_ENOUGH_GOLD;
    }
    if (ruby > account.userInfo.ruby) {
        return C::ERROR_NOT_ENOUGH_RUBY;
    }
    return std::nullopt;
}

// Takes the assist's minutes off a running research.
void Assist(Account& account, eng::DateTime& researchEnd, std::uint32_t gold, std::uint32_t ruby) {
    // Tests nothing itself, so AssistWealthRefusal and AssistTooLate must both have passed before.
    account.userInfo.gold -= gold;
    account.userInfo.ruby -= ruby;
    // The end moves earlier by the minutes bought: an offer worth 30 minutes turns 15:00 into
    // 14:30. The research stays in its running state, and FinishResearches ends it in a later
    // request.
    researchEnd = researchEnd.AddMinutes(-static_cast<double>(NGuildInven::AssistMinutes(gold, ruby)));
}

// Within ASSIST_ABLE_MIN minutes of the end, or an offer that would reach the end (the client's rule too).
bool AssistTooLate(eng::DateTime researchEnd, eng::DateTime now, std::uint32_t gold, std::uint32_t ruby) {
    // Turns the client's rule round, so that true means refused. The time left is passed in
    // minutes with their fraction.
    return !NGuildInven::AssistAllowed((researchEnd - now).TotalMinutes(), gold, ruby);
}

std::string LabInfo(AccountStore& store, Account& account, const std::string&) {
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildLabInfoRecords::Response reply;
    reply.labInfoList = mine.guild->labs;
    // A guild that never researched its castle holds no row for it, and the seeded guild is one of
    // these. The reply then gets a castle row at its front, while the guild's own list stays
    // without one.
    if (std::ranges::find(reply.labInfoList, NGuildLaboratory::Castle, &NetGuildLabInfo::labType) ==
        reply.labInfoList.end()) {
        NetGuildLabInfo castle;
        castle.labLevel = LabLevelOf(*mine.guild, NGuildLaboratory::Castle);
        reply.labInfoList.insert(reply.labInfoList.begin(), castle);
    }
    return Answer(reply);
}

// Starts the next level of a laboratory at the cost of the guild's purse. The tests go from the
// right and the kind through running researches, level and castle to the gold. The purse and the
// row are touched after all of them have passed.
std::string LabResearch(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildLabResearchRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::laboratory)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // The kind comes from the body. A value outside the range from Castle to just below Max is
    // stopped here, before the level and price rules are asked about it.
    if (request.labType < NGuildLaboratory::Castle || request.labType >= NGuildLaboratory::Max) {
        return Code(C::ERROR_GUILD_LAB_MAX_LEVEL);
    }
    const std::uint16_t castleLevel = LabLevelOf(*mine.guild, NGuildLaboratory::Castle);
    const std::uint16_t level = LabLevelOf(*mine.guild, request.labType);
    auto held = std::ranges::find(mine.guild->labs, request.labType, &NetGuildLabInfo::labType);
    // A laboratory without a row has never been researched and passes. One with a row has to be in
    // its normal state.
    if (held != mine.guild->labs.end() && held->labState != NGuildLabState::Normal) {
        return Code(C::ERROR_GUILD_LAB_IS_RESEARCHING);
    }
    // One laboratory besides the castle researches at a time; the castle may research beside it.
    if (request.labType != NGuildLaboratory::Castle &&
        std::ranges::any_of(mine.guild->labs, [](const NetGuildLabInfo& lab) {
            return lab.labType != NGuildLaboratory::Castle && lab.labState == NGuildLabState::Research;
        })) {
        return Code(C::ERROR_GUILD_LAB_IS_RESEARCHING);
    }
    if (level >= Lab::MAX_LABORATORY_LEVEL) {
        return Code(C::ERROR_GUILD_LAB_MAX_LEVEL);
    }
    // The client names the level it wants, and it has to be the next one: at level 2, only 3
    // passes. A request sent twice, or from a screen that is out of date, is refused and does not
    // buy another level.
    if (request.labLevel != level + 1) {
        return Code(C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO);
    }
    // The castle is exempt because its own level sets the limit for the others.
    if (request.labType != NGuildLaboratory::Castle &&
        request.labLevel > NGuildInven::GetLabAbility_Castle_Building(castleLevel)) {
        return Code(C::ERROR_GUILD_LAB_NOT_ENOUGH_CASTLE_LEVEL);
    }
    const std::uint32_t price = NGuildInven::GuildLabResearchGold(request.labType, request.labLevel);
    if (mine.guild->info.guild_gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    const eng::DateTime now = store.ServerNow();
    mine.guild->info.guild_gold -= price;
    // This may add a row, after which held is no longer valid, so the lines below work with lab.
    NetGuildLabInfo& lab = LabOf(*mine.guild, request.labType);
    // The level in the row stays as it is while the research runs; FinishResearches raises it at
    // the end.
    lab.labState = NGuildLabState::Research;
    // A researchSeconds other than 0 on the guild takes the place of the usual duration, so a
    // value of 5 ends every new research 5 seconds after its start. With 0 the duration in minutes
    // follows from the kind and the level.
    lab.labResearchDate =
        mine.guild->researchSeconds != 0
            ? now.AddSeconds(mine.guild->researchSeconds)
            : now.AddMinutes(NGuildInven::GuildLabResearchTime(request.labType, request.labLevel));
    AddHistory(*mine.guild, NGuildHistory::Guild_History_Lab_Research,
               account.nickName + "," + std::to_string(static_cast<int>(request.labType)) + "," +
                   std::to_string(request.labLevel),
               now);
    WebPacket::GuildLabResearchRecords::Response reply;
    reply.labInfo = lab;
    reply.guildGold = mine.guild->info.guild_gold;
    return Answer(reply);
}

// A stopped research is not repaid.
std::string LabResearchCancel(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildLabResearchCancelRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::laboratory)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // ResearchMembership has already finished what was due, so a research whose time is up stands
    // at Normal with its new level and can no longer be cancelled.
    auto lab = std::ranges::find(mine.guild->labs, request.labType, &NetGuildLabInfo::labType);
    if (lab == mine.guild->labs.end() || lab->labState != NGuildLabState::Research) {
        return Code(C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO);
    }
    // The level was not raised at the start, so setting the state back is all there is to undo.
    // The old end date stays in the row, and these handlers look at it only in the Research state.
    lab->labState = NGuildLabState::Normal;
    return Answer(ResponsePacketHeader{});
}

// Shortens a running research with the caller's own gold and rubies, not with the guild's. No
// right is asked for, so every member may help.
std::string LabResearchAssist(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildLabResearchAssistRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    auto lab = std::ranges::find(mine.guild->labs, request.labType, &NetGuildLabInfo::labType);
    // The request has to name the level held while the research runs, which is one below the level
    // being researched: for a research towards level 3 it says 2. A request meant for an earlier
    // research is refused by this.
    if (lab == mine.guild->labs.end() || lab->labState != NGuildLabState::Research ||
        lab->labLevel != request.labLevel) {
        return Code(C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO);
    }
    const eng::DateTime now = store.ServerNow();
    // The time rule comes before the wealth, so an offer made too late is told so, even when the
    // account could not have paid for it.
    if (AssistTooLate(lab->labResearchDate, now, request.spendGold, request.spendRuby)) {
        return Code(C::ERROR_GUILD_LAB_RESEARCH_ABLE_TIME_MIN);
    }
    if (auto refused = AssistWealthRefusal(account, request.spendGold, request.spendRuby,
                                           C::ERROR_GUILD_LAB_ASSIST_WEALTH_IS_NONE)) {
        return Code(*refused);
    }
    // Changes the account's gold and rubies and the date in the laboratory's row in place, so the
    // reply below already shows the new values.
    Assist(account, lab->labResearchDate, request.spendGold, request.spendRuby);
    AddHistory(*mine.guild, NGuildHistory::Guild_Histroy_Lab_Research_Assist,
               account.nickName + "," + std::to_string(static_cast<int>(request.labType)) + "," +
                   std::to_string(NGuildInven::AssistMinutes(request.spendGold, request.spendRuby)),
               now);
    WebPacket::GuildLabResearchAssistRecords::Response reply;
    reply.labInfo = *lab;
    reply.userGold = account.userInfo.gold;
    reply.userRuby = account.userInfo.ruby;
    return Answer(reply);
}

// Sends the rows the guild holds. A skill that was never researched has no row and is missing from
// the list.
std::string SkillInfo(AccountStore& store, Account& account, const std::string&) {
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildSkillInfoRecords::Response reply;
    reply.guildSkillInfoList = mine.guild->skills;
    return Answer(reply);
}

// Starts the next level of a guild skill, much as LabResearch does for a laboratory, with the
// requirements taken from the store's skill table. The state tested is that of this one skill, so
// different skills may be researched at the same time.
std::string SkillResearch(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildSkillResearchRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::laboratory)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    const auto found = store.GuildSkills().find(request.skillSeq);
    if (found == store.GuildSkills().end()) {
        return Code(C::ERROR_GUILD_SKILL_NO_RESEARCH_PRE_SKILL);
    }
    const GuildSkillRule* row = &found->second;
    auto held = std::ranges::find(mine.guild->skills, request.skillSeq, &NetGuildSkillInfo::skillSeq);
    // A skill without a row counts as level 0, so its first research has to ask for level 1.
    const std::uint16_t level = held == mine.guild->skills.end() ? 0 : held->skillLevel;
    if (held != mine.guild->skills.end() && held->skillState != NGuildSkillState::Normal) {
        return Code(C::ERROR_GUILD_SKILL_RESEARCH_STATE_NOT_ZERO);
    }
    if (level >= NConstantsCS::GuildSkill::MAX_SKILL_LEVEL) {
        return Code(C::ERROR_GUILD_SKILL_MAX_LEVEL);
    }
    if (request.skillLevel != level + 1) {
        return Code(C::ERROR_GUILD_SKILL_RESEARCH_STATE_NOT_ZERO);
    }
    const std::uint16_t skillLab = LabLevelOf(*mine.guild, NGuildLaboratory::Skill);
    // The skill laboratory sets two limits: it must have reached the level the skill's rule asks
    // for, and its level caps how far any skill may go. Both give the same code.
    if (skillLab < row->labEnhance ||
        request.skillLevel > NGuildInven::GetLabAbility_Skill_SkillLevel(skillLab)) {
        return Code(C::ERROR_GUILD_SKILL_NOT_ENOUGH_SKILL_LEVEL);
    }
    // A parentId of 0 means the skill builds on no other. Otherwise the parent must have reached
    // parentEnhance, and a parent with no row has never been researched and refuses.
    if (row->parentId != 0) {
        auto parent = std::ranges::find(mine.guild->skills, row->parentId, &NetGuildSkillInfo::skillSeq);
        if (parent == mine.guild->skills.end() || parent->skillLevel < row->parentEnhance) {
            return Code(C::ERROR_GUILD_SKILL_NO_RESEARCH_PRE_SKILL);
        }
    }
    const std::uint32_t price = NGuildInven::GetResearch_SkillGold(request.skillLevel);
    if (mine.guild->info.guild_gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    const eng::DateTime now = store.ServerNow();
    mine.guild->info.guild_gold -= price;
    // May add the skill's first row and so make held invalid; it is not used below this line.
    NetGuildSkillInfo& skill = SkillOf(*mine.guild, request.skillSeq);
    skill.skillState = NGuildSkillState::Research;
    // The guild's researchSeconds shortens skills in the same way as laboratories, and 0 leaves
    // the usual minutes for the level.
    skill.skillResearchDate = mine.guild->researchSeconds != 0
                                  ? now.AddSeconds(mine.guild->researchSeconds)
                                  : now.AddMinutes(NGuildInven::GetResearch_SkillMin(request.skillLevel));
    AddHistory(
        *mine.guild, NGuildHistory::Guild_History_Skill_Research,
        account.nickName + "," + std::to_string(request.skillSeq) + "," + std::to_string(request.skillLevel),
        now);
    WebPacket::GuildSkillResearchRecords::Response reply;
    reply.guildSkillInfo = skill;
    reply.guildGold = mine.guild->info.guild_gold;
    return Answer(reply);
}

// The answer carries only the counters the assist spent from, as the server sends it.
std::string SkillResearchAssist(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildSkillResearchAssistRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // As with a laboratory, the level named is the one held during the research and not the one it
    // leads to.
    auto skill = std::ranges::find(mine.guild->skills, request.skillSeq, &NetGuildSkillInfo::skillSeq);
    if (skill == mine.guild->skills.end() || skill->skillState != NGuildSkillState::Research ||
        skill->skillLevel != request.skillLevel) {
        return Code(C::ERROR_GUILD_SKILL_RESEARCH_STATE_NOT_ZERO);
    }
    const eng::DateTime now = store.ServerNow();
    if (AssistTooLate(skill->skillResearchDate, now, request.spendGold, request.spendRuby)) {
        return Code(C::ERROR_GUILD_SKILL_RESEARCH_ABLE_TIME_MIN);
    }
    // An offer of nothing gets the laboratory's code here too.
    if (auto refused = AssistWealthRefusal(account, request.spendGold, request.spendRuby,
                                           C::ERROR_GUILD_LAB_ASSIST_WEALTH_IS_NONE)) {
        return Code(*refused);
    }
    Assist(account, skill->skillResearchDate, request.spendGold, request.spendRuby);
    AddHistory(*mine.guild, NGuildHistory::Guild_Histroy_Skill_Research_Assist,
               account.nickName + "," + std::to_string(request.skillSeq) + "," +
                   std::to_string(NGuildInven::AssistMinutes(request.spendGold, request.spendRuby)),
               now);
    WebPacket::GuildSkillResearchAssistRecords::Response reply;
    reply.guildSkillInfo = *skill;
    // A counter that was not spent from goes out as 0, which is not its balance: after an assist
    // of rubies alone, an account with 500 gold gets an afterGold of 0.
    reply.afterGold = request.spendGold != 0 ? account.userInfo.gold : 0;
    reply.afterRuby = request.spendRuby != 0 ? account.userInfo.ruby : 0;
    return Answer(reply);
}

std::string TrainingInfo(AccountStore& store, Account& account, const std::string&) {
    if (!MembershipOf(store, account).guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildTrainingInfoRecords::Response reply;
    const GuildWorld& world = World(store);
    // Trainings are kept by user in the shared world, not in the guild's record. A user with none
    // gets an empty list, and find is used so that asking adds no entry.
    if (auto found = world.trainings.find(account.userNo); found != world.trainings.end()) {
        reply.trainingInfoList = found->second;
    }
    return Answer(reply);
}

// Sending costs the training laboratory's flags; bringing back pays the experience of the whole 10-minute
// steps spent, up to the hero's cap.
std::string CardSendTraining(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCardSendTrainingRecords::Request>(json);
    Membership mine = ResearchMembership(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    NetCardInfo* hero = handler::FindHero(account, request.cardSeq);
    // Also covers bringing back: a hero the account no longer holds cannot be paid any experience.
    if (!hero) {
        return Code(C::ERROR_GUILD_TRAINING_LEVEL_ZERO);
    }
    GuildWorld& world = World(store);
    auto found = world.trainings.find(account.userNo);
    // An empty list stands in when the user has no entry, so the checks below need no case of
    // their own and a refused request adds nothing to the map. A new training must therefore go in
    // through world.trainings, since a push into this list would be lost with it.
    std::vector<NetGuildTrainingInfo> none;
    std::vector<NetGuildTrainingInfo>& trainings = found == world.trainings.end() ? none : found->second;
    auto held = std::ranges::find(trainings, request.cardSeq, &NetGuildTrainingInfo::cardSeq);
    const std::uint16_t labLevel = LabLevelOf(*mine.guild, NGuildLaboratory::Training);
    const eng::DateTime now = store.ServerNow();
    WebPacket::GuildCardSendTrainingRecords::Response reply;
    // Any sendType but 0 sends the hero into training, and 0 brings the hero back.
    if (request.sendType != 0) {
        if (labLevel == 0) {
            return Code(C::ERROR_GUILD_TRAINING_LEVEL_ZERO);
        }
        // Refuses a hero who is already listed, one whose own mark says in training, and a user
        // whose slots are all taken. The number of slots follows from the laboratory's level, and
        // the three cases share one code.
        if (held != trainings.end() || hero->card_guild_training != 0 ||
            static_cast<int>(trainings.size()) >=
                NGuildInven::GetLabAbility_Training_TrainMemberCnt(labLevel)) {
            return Code(C::ERROR_GUILD_TRAINING_IS_FULL);
        }
        const std::uint32_t cap =
            RewardGrants::HeroExpCap(store.Groups().GradeOf(hero->card_index), hero->card_transcendence);
        // Only a hero the training picker offers goes into a slot.
        if (const NHeroDuty duty = NGuildTrainingGui::kPickerDuties.Hides(
                *hero, hero->card_seq == account.masterCardSeq, hero->card_exp >= cap);
            duty != NHeroDuty::None) {
            return Code(handler::DutyRefusal(duty));
        }
        const auto flags = static_cast<std::uint32_t>(NGuildInven::GetLabAbility_Training_NeedFlag(labLevel));
        if (account.userInfo.flag < flags) {
            return Code(C::ERROR_NOT_ENOUGH_FLAG);
        }
        account.userInfo.flag -= flags;
        hero->card_guild_training = 1;
        // The index operator makes the entry for a user's first training. The push may move the
        // trainings held there, so held is not used after it.
        world.trainings[account.userNo].push_back({request.cardSeq, now});
        reply.trainingEnterDate = now;
    } else {
        if (held == trainings.end()) {
            return Code(C::ERROR_GUILD_TRAINING_LEVEL_ZERO);
        }
        // The rate is that of the laboratory's present level, so a level gained during the stay
        // counts for the whole of it.
        const float rate = NGuildInven::GetLabAbility_Training_ExpPerTime(labLevel);
        const int gained = NGuildInven::GetTrainingExp((now - held->trainingEnterDate).TotalMinutes(), rate);
        const std::uint32_t cap =
            RewardGrants::HeroExpCap(store.Groups().GradeOf(hero->card_index), hero->card_transcendence);
        // Worked out in signed 64 bits, because the hero may have gained more than was needed: a
        // cap of 1000 with 900 experience and a gain of 150 gives -50, where unsigned numbers
        // would wrap.
        const float need = static_cast<float>(static_cast<std::int64_t>(cap) - hero->card_exp - gained);
        // Whether the hero may stop depends on the minutes still needed to reach the cap. A
        // refusal pays nothing and leaves the training running.
        if (!NGuildInven::MayStopTraining(NGuildInven::TrainingMinutesLeft(need, rate))) {
            return Code(C::ERROR_GUILD_TRAINING_CARD_MAX_LEVEL);
        }
        const std::uint64_t exp =
            static_cast<std::uint64_t>(hero->card_exp) + static_cast<std::uint64_t>(gained);
        // With a cap of 1000, 900 and a gain of 150 end at 1000. The inner max is for a hero
        // already above the cap: 1200 stays 1200 and is not cut down to 1000.
        hero->card_exp =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(exp, std::max(cap, hero->card_exp)));
        // The mark on the hero and the entry in the list have to go together, since either of them
        // keeps the hero from being sent again.
        hero->card_guild_training = 0;
        // Copied before the erase on the next line, which ends held. A list that becomes empty
        // stays in the map and counts as no trainings.
        reply.trainingEnterDate = held->trainingEnterDate;
        trainings.erase(held);
    }
    reply.cardExp = hero->card_exp;
    reply.userFlag = account.userInfo.flag;
    return Answer(reply);
}

// Shows the storage to the guild's own members: the number in the request has to be that of the
// caller's guild.
std::string Inven(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildInvenRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild || mine.guild->info.guild_seq != request.guild_seq) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildInvenRecords::Response reply;
    reply.item_list = mine.guild->storage;
    return Answer(reply);
}

// Points into the storage list, so the result is good until a stack is added or erased there. An
// unknown number gives null.
NetItemInfo* FindStored(GuildRecord& guild, std::uint64_t seq) {
    auto found = std::ranges::find(guild.storage, seq, &NetItemInfo::item_seq);
    return found == guild.storage.end() ? nullptr : &*found;
}

// Storage stacks are numbered past every number the guild's storage used.
std::uint64_t NextStorageSeq(const GuildRecord& guild) {
    // Worked out from the stacks stored at the moment: an empty storage gives 900000, and one that
    // holds 900000 and 900001 gives 900002.
    std::uint64_t next = 900000;
    for (const NetItemInfo& item : guild.storage) {
        next = std::max(next, item.item_seq + 1);
    }
    return next;
}

// The units of a storage request: the price is per unit moved, as the client's count picker shows it.
std::uint64_t UnitsOf(const std::vector<NetUseMaterial>& list) {
    // Summed in 64 bits, so large counts do not wrap at 32 bits and make the price small. Uses of
    // 3 and 4 give 7 units.
    std::uint64_t units = 0;
    for (const NetUseMaterial& material : list) {
        units += material.UseCount;
    }
    return units;
}

// Each unit deposited costs the member TO_MEMBER_GOLD; each stack takes a storage slot.
std::string ItemAdd(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildItemAddRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (request.add_item_list.empty()) {
        return Code(C::ERROR_GUILD_INVEN_ITEM_COUNT);
    }
    // The first pass only tests, so a bad entry at the end of the list keeps the earlier ones from
    // being moved. No right is asked for: every member may deposit.
    for (const NetUseMaterial& material : request.add_item_list) {
        const NetItemInfo* item = handler::FindItem(account, material.ItemSeq);
        if (!item) {
            return Code(C::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_SEQ);
        }
        // Only what may change hands goes in (a row the stand-in does not know passes).
        if (const ItemKinds::Kind* kind = store.Kinds().Find(item->item_index); kind && !kind->tradable) {
            return Code(C::ERROR_GUILD_INVEN_ITEM_TRADE_ABLE);
        }
        // Each stack may be named once. Two entries of 6 from a stack of 10 would each pass the
        // count test alone but take 12 together.
        const auto sameStack =
            std::ranges::count(request.add_item_list, material.ItemSeq, &NetUseMaterial::ItemSeq);
        if (material.UseCount == 0 || material.UseCount > item->item_count || sameStack > 1) {
            return Code(C::ERROR_GUILD_INVEN_ITEM_COUNT);
        }
    }
    // Each entry takes a slot of its own, because the loop below adds a new stack every time and
    // does not merge equal items.
    if (mine.guild->storage.size() + request.add_item_list.size() >
        NConstantsCS::GuildInven::MAX_INVEN_SLOT) {
        return Code(C::ERROR_GUILD_INVEN_MAX);
    }
    const std::uint64_t price =
        static_cast<std::uint64_t>(NConstantsCS::GuildInven::TO_MEMBER_GOLD) * UnitsOf(request.add_item_list);
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // The cast loses nothing, as the price has just been found to be no larger than the account's
    // gold.
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    const eng::DateTime now = store.ServerNow();
    for (const NetUseMaterial& material : request.add_item_list) {
        // Found again by its number, and certain to be there: the first pass found every entry,
        // and emptied stacks stay in the account until the loop is done.
        NetItemInfo* item = handler::FindItem(account, material.ItemSeq);
        NetItemInfo stored = *item;
        // Asked for anew in each turn, so that the stack added in the turn before is counted and
        // no number is given twice.
        stored.item_seq = NextStorageSeq(*mine.guild);
        stored.item_count = material.UseCount;
        stored.card_seq = 0;
        mine.guild->storage.push_back(stored);
        item->item_count -= material.UseCount;
        AddHistory(*mine.guild, NGuildHistory::Guild_History_inven_Add,
                   account.nickName + "," + std::to_string(stored.item_index) + "," +
                       std::to_string(material.UseCount),
                   now);
    }
    // Runs after the loop, because erasing during it would move the items that the loop still
    // looks up.
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    WebPacket::GuildItemAddRecords::Response reply;
    reply.po_gold = account.userInfo.gold;
    reply.guild_item_list = mine.guild->storage;
    return Answer(reply);
}

// The items a member received today; a new day starts from none.
std::uint8_t ReceivedToday(const NetGuildMemberInfo& member, eng::DateTime now) {
    // The count is not cleared at midnight but read together with its date, as with the gold
    // sends. A default date marks a member who has not received anything yet.
    return member.item_recv_dt != eng::DateTime() && SameDay(member.item_recv_dt, now) ? member.item_recv_cnt
                                                                                       : 0;
}

// Each unit withdrawn costs the guild TO_GUILD_GOLD; a member receives at most MAX_RECV_ITEM_COUNT stacks a
// day.
std::string ItemOut(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildItemOutRecords::Request>(json);
    Membership mine = MembershipOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // Handing out needs the gold right, as the guild's purse pays for each unit.
    if (!Allows(*mine.guild, *mine.member, &NetGuildPermission::gold)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // The receiver has to be a member and to have an account for the items to go into. Callers may
    // name themselves, unlike with a gold send.
    NetGuildMemberInfo* target = FindMember(*mine.guild, request.toUserSeq);
    Account* receiver = store.FindByUserNo(request.toUserSeq);
    if (!target || !receiver) {
        return Code(C::ERROR_GUILD_TARGET_NOT_MEMBER);
    }
    if (request.out_item_list.empty()) {
        return Code(C::ERROR_GUILD_INVEN_ITEM_OUT_COUNT);
    }
    // The same tests as for a deposit, here against the stored stacks, and again finished for the
    // whole list before anything moves.
    for (const NetUseMaterial& material : request.out_item_list) {
        const NetItemInfo* stored = FindStored(*mine.guild, material.ItemSeq);
        if (!stored) {
            return Code(C::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_SEQ);
        }
        const auto sameStack =
            std::ranges::count(request.out_item_list, material.ItemSeq, &NetUseMaterial::ItemSeq);
        if (material.UseCount == 0 || material.UseCount > stored->item_count || sameStack > 1) {
            return Code(C::ERROR_GUILD_INVEN_ITEM_COUNT);
        }
    }
    const eng::DateTime now = store.ServerNow();
    // Counts stacks and not units: 2 received earlier today and a list of 3 make 5, however many
    // units each holds. The limit is the receiver's, no matter who hands the items out.
    const std::size_t received = ReceivedToday(*target, now) + request.out_item_list.size();
    if (received > NConstantsCS::GuildInven::MAX_RECV_ITEM_COUNT) {
        return Code(C::ERROR_GUILD_INVEN_RECV_ITEM_CNT);
    }
    const std::uint64_t price =
        static_cast<std::uint64_t>(NConstantsCS::GuildInven::TO_GUILD_GOLD) * UnitsOf(request.out_item_list);
    if (mine.guild->info.guild_gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    mine.guild->info.guild_gold -= price;
    for (const NetUseMaterial& material : request.out_item_list) {
        // The pointer can be used throughout the turn, because the loop neither adds nor erases a
        // stored stack. Emptied stacks are cleared away after it.
        NetItemInfo* stored = FindStored(*mine.guild, material.ItemSeq);
        NetItemInfo given = *stored;
        // The copy gets the next number of the receiver's own items, as its storage number belongs
        // to the guild's list.
        given.item_seq = RewardGrants::NextItemSeq(*receiver);
        given.item_count = material.UseCount;
        receiver->modes.items.push_back(given);
        stored->item_count -= material.UseCount;
        AddHistory(*mine.guild, NGuildHistory::Guild_History_inven_Out,
                   account.nickName + "," + target->user_nickname + "," + std::to_string(given.item_index) +
                       "," + std::to_string(material.UseCount),
                   now);
    }
    std::erase_if(mine.guild->storage, [](const NetItemInfo& item) { return item.item_count == 0; });
    // received already includes the stacks from earlier today, so it replaces the count and is not
    // added to it. The date has to be set along with it, or ReceivedToday would not count these
    // stacks.
    target->item_recv_cnt = static_cast<std::uint8_t>(received);
    target->item_recv_dt = now;
    WebPacket::GuildItemOutRecords::Response reply;
    reply.guild_item_list = mine.guild->storage;
    reply.po_guild_gold = mine.guild->info.guild_gold;
    reply.po_item_recv_cnt = target->item_recv_cnt;
    return Answer(reply);
}

}  // namespace
}  // namespace guild_families

// Leads from a packet name to its handler and is built on the first call. Names are matched
// exactly, unusual spellings such as GuildJoinReqCancle included. GuildHandlers::Answer also uses
// it to tell which packets are its own.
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
        {"GuildLabInfo", guild_families::LabInfo},
        {"GuildLabResearch", guild_families::LabResearch},
        {"GuildLabResearchCancel", guild_families::LabResearchCancel},
        {"GuildLabResearchAssist", guild_families::LabResearchAssist},
        {"GuildSkillResearch", guild_families::SkillResearch},
        {"GuildSkillResearchAssist", guild_families::SkillResearchAssist},
        {"GuildTrainingInfo", guild_families::TrainingInfo},
        {"GuildCardSendTraining", guild_families::CardSendTraining},
        {"GuildInven", guild_families::Inven},
        {"GuildItemAdd", guild_families::ItemAdd},
        {"GuildItemOut", guild_families::ItemOut},
    };
    return table;
}

// The way in for guild and guild war packets. Any other packet gets nullopt before the world is
// touched, so it neither seeds a guild nor makes an account.
std::optional<std::string> GuildHandlers::Answer(AccountStore& store, const std::string& packet,
                                                 const std::string& requestJson) {
    const bool war = GuildWarHandlers::Table().contains(packet);
    if (!Table().contains(packet) && !war) {
        return std::nullopt;
    }
    // The stand-in's own accounts are made outside the handlers, which hold the asking account.
    guild_families::World(store);
    // The war clock moves before a handler looks up a guild, since moving it may add a matched
    // enemy to the list.
    GuildWarHandlers::Tick(store);
    guild_families::PrepareApplicant(store);
    std::optional<std::string> answer =
        war ? handler::AnswerSignedIn(GuildWarHandlers::Table(), store, packet, requestJson)
            : handler::AnswerSignedIn(Table(), store, packet, requestJson);
    // The request may have used up the free applicant, as an accepted request does. Another is
    // made ready here, where no handler holds a reference to an account any more.
    guild_families::PrepareApplicant(store);
    return answer;
}

// Pays each guild its share of the gold its members gained in this request. Nothing is taken from
// the members: the tax goes into the purse on top of their gain.
void GuildHandlers::LevyTax(AccountStore& store, const std::string& packet) {
    // Gold sent out of the purse is not taxed back into it, and neither is gold that a cheat
    // packet gives.
    if (packet == "GuildGoldSend" || CheatHandlers::Table().contains(packet)) {
        return;
    }
    const std::map<std::uint64_t, std::uint32_t> gains = store.GoldGainedInRequest();
    if (gains.empty()) {
        return;  // most requests raise no gold: no walk over every guild's members for them
    }
    // Read first, so that a request no member of a taxing guild gained in leaves the shared state untouched;
    // each gainer's guild is found through the store's index of members, not by walking every guild.
    // The levies go by the guild's place in the list, so that paying one finds it without a walk either.
    std::map<std::size_t, std::uint64_t> levies;
    for (const auto& [userNo, gain] : gains) {
        const std::optional<std::size_t> place = std::as_const(store).GuildPlaceOfMember(userNo);
        // A gain of 250 at a ratio of 10 gives 25. The division drops the fraction, so a gain of 9
        // gives 0 and no levy. Each member's tax is rounded down by itself before the guild's sum
        // is made.
        const std::uint64_t tax =
            place ? static_cast<std::uint64_t>(gain) *
                        std::as_const(store).Shared().guilds.guilds[*place].info.guild_taxratio / 100
                  : 0;
        if (tax > 0) {
            levies[*place] += tax;
        }
    }
    if (levies.empty()) {
        return;
    }
    // The places read above still fit, as no guild is added or removed between the reading and the
    // paying.
    std::vector<GuildRecord>& guilds = store.Shared().guilds.guilds;
    for (const auto& [place, tax] : levies) {
        PayIntoPurse(guilds[place], tax);
    }
}

// Adds gold to a purse and stops at the 64-bit limit. With room for 5 left, a payment of 8 adds 5
// and the other 3 are lost, where a plain sum would wrap to almost nothing.
void GuildHandlers::PayIntoPurse(GuildRecord& guild, std::uint64_t gold) {
    const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - guild.info.guild_gold;
    guild.info.guild_gold += std::min(gold, room);
}

// Makes the guild world ahead of the first guild packet and saves it. A world that is already
// seeded is noticed through the const view, so a repeated call changes and saves nothing.
void GuildHandlers::Seed(AccountStore& store) {
    if (std::as_const(store).Shared().guilds.seeded) {
        return;
    }
    guild_families::World(store);
    guild_families::PrepareApplicant(store);
    store.Save();
}

// Tells the server's own accounts from the players' by the two id prefixes under which World and
// PrepareApplicant make them.
bool GuildHandlers::IsOwnId(std::string_view socialId) {
    return socialId.starts_with(guild_families::kKeeperIdPrefix) || socialId.starts_with(kApplicantIdPrefix);
}

// Seeds the world on first use, which makes accounts and may move the others. An account reference
// taken before such a call has to be looked up again.
GuildWorld& GuildHandlers::WorldOf(AccountStore& store) {
    return guild_families::World(store);
}

// This and the two methods after it pass on to the helpers above, which sit in an unnamed
// namespace and cannot be reached from other sources. The pointer is as short-lived here as it is
// there.
GuildRecord* GuildHandlers::FindGuild(GuildWorld& world, std::uint64_t guildSeq) {
    return guild_families::FindGuild(world, guildSeq);
}

GuildRecord* GuildHandlers::GuildOfUser(GuildWorld& world, std::uint64_t userNo) {
    return guild_families::GuildOfUser(world, userNo);
}

NetGuildMemberInfo GuildHandlers::MemberRow(const AccountStore::Account& account, NGuildGrade grade,
                                            eng::DateTime now) {
    return guild_families::MemberOf(account, grade, now);
}

// Gives the user's grade in that one guild. Someone in no guild and a member of another guild both
// get None.
NGuildGrade GuildHandlers::GradeOf(AccountStore& store, std::uint64_t userNo, std::uint64_t guildSeq) {
    // Read as it stands: a login or a chat check makes no guild and hands nothing out for change.
    const GuildRecord* guild = std::as_const(store).GuildOfMember(userNo);
    if (!guild || guild->info.guild_seq != guildSeq) {
        return NGuildGrade::None;
    }
    const auto member = std::ranges::find(guild->members, userNo, &NetGuildMemberInfo::user_seq);
    return member != guild->members.end() ? member->guild_member_grade : NGuildGrade::None;
}

// False for a user who is not in the guild. Members are judged by the rule the handlers use, so
// the master passes whatever the flag says.
bool GuildHandlers::Allows(GuildRecord& guild, std::uint64_t userNo, bool NetGuildPermission::*flag) {
    const NetGuildMemberInfo* member = guild_families::FindMember(guild, userNo);
    return member && guild_families::Allows(guild, *member, flag);
}

void GuildHandlers::SendStartRequest(AccountStore& store, std::uint64_t userNo) {
    const Account* account = store.FindByUserNo(userNo);
    GuildWorld& world = guild_families::World(store);
    GuildRecord* guild = guild_families::FindGuild(world, kSeedGuildSeq);
    // A user without an account, a world without the seeded guild and a user who is already in a
    // guild all end here with nothing sent.
    if (!account || !guild || guild_families::GuildOfUser(world, userNo)) {
        return;
    }
    const eng::DateTime now = store.ServerNow();
    guild->requests.push_back(guild_families::RequestOf(*account, 0, now));
    guild->joinReqTime = now;
}

// Carries a new nickname into the copies that guilds keep: the member row, the master's name and
// waiting join requests. History lines are text of their own and go on showing the old name.
void GuildHandlers::NickRegistered(AccountStore& store, std::uint64_t userNo, const std::string& nickName) {
    // The guilds as they stand (a registration makes no seeded guild), found through the store's index of
    // members and join requests: a registration costs what it touches, not the number of guilds, and one
    // that no guild lists hands no shared state out for change.
    const std::optional<std::size_t> memberOf = std::as_const(store).GuildPlaceOfMember(userNo);
    const std::vector<std::size_t> askedAt = std::as_const(store).GuildPlacesAskedBy(userNo);
    if (!memberOf && askedAt.empty()) {
        return;
    }
    std::vector<GuildRecord>& guilds = store.Shared().guilds.guilds;
    if (memberOf) {
        GuildRecord& guild = guilds[*memberOf];
        NetGuildMemberInfo* member = guild_families::FindMember(guild, userNo);
        member->user_nickname = nickName;
        // The master's name is held in info apart from the member rows, so it has to be changed
        // along with the row.
        if (member->guild_member_grade == NGuildGrade::Master) {
            guild.info.guild_master_nickname = nickName;
        }
    }
    // A user may have asked several guilds. Other users' requests in the same lists are passed
    // over.
    for (const std::size_t place : askedAt) {
        for (NetGuildJoinReqRecvInfo& request : guilds[place].requests) {
            if (request.user_seq == userNo) {
                request.nick_name = nickName;
            }
        }
    }
}

// Gives 0 for a user without a guild, which WarStateOfGuild takes as no war. It reads through the
// const view and makes no seeded guild.
std::uint64_t GuildHandlers::GuildOf(AccountStore& store, std::uint64_t userNo) {
    const GuildRecord* guild = std::as_const(store).GuildOfMember(userNo);
    return guild ? guild->info.guild_seq : 0;
}

}  // namespace testing_gameserver
