/*
 * Answers the guild war commands of the test server, from castle and gate troops to matching,
 * results, rewards and ranks, and checks and applies attacks on enemy gates. Table maps a command
 * name to a handler, which refuses with a result code or changes the guild's war record and
 * answers. A war runs from None through Matching, Ready, War and Rest back to None. No timer
 * drives it here: MineOf and TickedWorld first bring the shared GuildWorld up to the server clock,
 * so they must run before a state is read. Tick matches guilds, settles wars into lastWar and
 * restores the gates.
 */
#include "testing/gameserver/GuildWarHandlers.h"

#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/guild/war/NPanelGuildCampEnhance.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/net/packets/guild/WebPacketGuildCastle.h"
#include "client/net/packets/guild/WebPacketGuildWar.h"
#include "client/wire/NCountry.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace guild_war_families {
namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using C = WebResultCode;
using S = NGuildWarState;

// Gates are numbered 1 to 4, and the accessors below hold exactly four fields each, so a larger
// count would need those arrays extended too.
constexpr int kGates = 4;
constexpr std::uint8_t kSlots = 5;
// The stand-in's daily war window: the whole day.
constexpr std::uint8_t kWindowEndHour = 23;
// The window's end is only told to the client in CastleInfo; when a war really ends follows from
// WarSchedule.
constexpr std::uint8_t kWindowEndMinute = 59;
// League points a won and a lost war move.
constexpr std::uint32_t kWinPoints = 20;
constexpr std::uint32_t kLossPoints = 10;

// Gives the stored field itself, so callers change hit points by assigning to the result. The gate
// must be 1 to kGates, as the index is not checked here: gate 1 picks entry 0 and gate 4 entry 3.
std::int64_t& GateHp(NetGuildCastleInfo& castle, int gate) {
    std::int64_t* gates[] = {&castle.castle_gate_1_current_hp, &castle.castle_gate_2_current_hp,
                             &castle.castle_gate_3_current_hp, &castle.castle_gate_4_current_hp};
    return *gates[gate - 1];
}

std::int64_t& GateMaxHp(NetGuildCastleInfo& castle, int gate) {
    std::int64_t* gates[] = {&castle.castle_gate_1_max_hp, &castle.castle_gate_2_max_hp,
                             &castle.castle_gate_3_max_hp, &castle.castle_gate_4_max_hp};
    return *gates[gate - 1];
}

// Same numbering and precondition as GateHp; callers that take the gate from a request test its
// range first.
NFormationType& GateFormation(NetGuildCastleInfo& castle, int gate) {
    NFormationType* gates[] = {&castle.gate_1_formation, &castle.gate_2_formation, &castle.gate_3_formation,
                               &castle.gate_4_formation};
    return *gates[gate - 1];
}

// The levels belong to the guild's formation types, not to its gates, so two gates with the same
// formation share one level. The order of the array must follow the enum's values counted from 1,
// and the type must have passed ValidFormation.
std::uint8_t& FormationLevel(NetCastleFormationInfo& fmt, NFormationType type) {
    std::uint8_t* levels[] = {&fmt.fmt_32_level, &fmt.fmt_23_level, &fmt.fmt_41_level, &fmt.fmt_14_level};
    return *levels[static_cast<int>(type) - 1];
}

// The range test relies on the four types being consecutive in the enum, which FormationLevel's
// indexing needs as well.
bool ValidFormation(NFormationType type) {
    return type >= NFormationType::FormationType_32 && type <= NFormationType::FormationType_14;
}

// A castle that was never touched: every gate standing, level 1, the first formation.
void StandCastle(NetGuildCastleInfo& castle) {
    // A maximum of 0 at gate 1 is the mark of an untouched castle. Once the castle stands, this
    // return keeps damage, chosen formations and added hit points from being overwritten by later
    // calls.
    if (castle.castle_gate_1_max_hp != 0) {
        return;
    }
    for (int gate = 1; gate <= kGates; ++gate) {
        GateMaxHp(castle, gate) = GuildWarHandlers::kGateHp;
        GateHp(castle, gate) = GuildWarHandlers::kGateHp;
        GateFormation(castle, gate) = NFormationType::FormationType_32;
    }
    castle.castle_gate_1_level = castle.castle_gate_2_level = 1;
    castle.castle_gate_3_level = castle.castle_gate_4_level = 1;
}

// The castle to change, made on first use.
NetGuildCastleInfo& CastleOf(GuildRecord& guild) {
    StandCastle(guild.war.castle);
    return guild.war.castle;
}

// The castle as a read sees it: an untouched one is answered standing and is not written.
NetGuildCastleInfo CastleSeen(const GuildRecord& guild) {
    NetGuildCastleInfo castle = guild.war.castle;
    StandCastle(castle);
    return castle;
}

// Refills to each gate's own maximum rather than to kGateHp, so hit points gained through
// EngineerSend outlast the war.
void RestoreGates(GuildRecord& guild) {
    NetGuildCastleInfo& castle = CastleOf(guild);
    for (int gate = 1; gate <= kGates; ++gate) {
        GateHp(castle, gate) = GateMaxHp(castle, gate);
    }
}

// The state and its start time are kept twice, in the war record that drives Tick and in the guild
// info that is sent out, for instance by WarRankList. Changing the state anywhere else would let
// the two drift apart.
void SetState(GuildRecord& guild, S state, eng::DateTime since) {
    guild.war.state = state;
    guild.war.stateTime = since;
    guild.info.guild_war_state = state;
    guild.info.guild_war_state_dt = since;
}

// Seconds a state lasts, read from the schedule at each call, so a changed schedule also applies
// to states already running. None has no length; Tick leaves it out before asking.
double Lasts(S state) {
    const GuildWarHandlers::Schedule& schedule = GuildWarHandlers::WarSchedule();
    switch (state) {
        case S::Matching:
            return schedule.matching;
        case S::Ready:
            return schedule.ready;
        case S::War:
            return schedule.war;
        case S::Rest:
            return schedule.rest;
        default:
            return 0.0;
    }
}

// Hit points left over all gates. It works on a copy, so asking about an untouched castle gives
// the full amount without writing to the guild.
std::int64_t Remaining(const GuildRecord& guild) {
    NetGuildCastleInfo castle = CastleSeen(guild);
    std::int64_t hp = 0;
    for (int gate = 1; gate <= kGates; ++gate) {
        // A gate below zero counts as 0, so it can't eat into the sum of the others: 500, -20, 0
        // and 100 give 600.
        hp += std::max<std::int64_t>(GateHp(castle, gate), 0);
    }
    return hp;
}

std::int64_t Total(const GuildRecord& guild) {
    NetGuildCastleInfo castle = CastleSeen(guild);
    std::int64_t hp = 0;
    for (int gate = 1; gate <= kGates; ++gate) {
        hp += GateMaxHp(castle, gate);
    }
    return hp;
}

// Describes the war from this guild's side; called for the enemy, the same war comes out with own
// and enemy values swapped.
NetGuildWarInfo WarInfoOf(GuildWorld& world, GuildRecord& guild) {
    NetGuildWarInfo info;
    GuildRecord* enemy = GuildHandlers::FindGuild(world, guild.war.enemySeq);
    // Without a war or a findable enemy the info stays as constructed, and callers such as
    // SettleSide take a war number of 0 to mean there is none.
    if (guild.war.warSeq == 0 || !enemy) {
        return info;
    }
    info.guild_war_seq = guild.war.warSeq;
    info.enemy_guild_seq = enemy->info.guild_seq;
    info.enemy_guild_name = enemy->info.guild_name;
    info.enemy_guild_mark_layer1 = enemy->info.guild_mark_layer1;
    info.enemy_guild_mark_layer2 = enemy->info.guild_mark_layer2;
    info.ban_country = guild.war.banCountry;
    info.enemy_guild_ban_country = static_cast<NCountry>(enemy->war.banCountry);
    info.guild_war_lp = guild.info.guild_war_lp;
    info.total_hp = static_cast<std::uint64_t>(Total(guild));
    info.remain_hp = static_cast<std::uint64_t>(Remaining(guild));
    info.enemy_total_hp = static_cast<std::uint64_t>(Total(*enemy));
    info.enemy_remain_hp = static_cast<std::uint64_t>(Remaining(*enemy));
    // This is the start of the current state, not of the whole war, since SetState renews it at
    // each change.
    info.reg_dt = guild.war.stateTime;
    return info;
}

// A war's end for one side: won when it left the enemy less of its castle than the enemy left it.
void SettleSide(GuildWorld& world, GuildRecord& guild) {
    // Runs once for each side, when that side leaves War. Both castles must still show their war
    // damage at that point, which is why the gates are refilled only when Rest ends.
    GuildRecord* enemy = GuildHandlers::FindGuild(world, guild.war.enemySeq);
    NetGuildWarInfo info = WarInfoOf(world, guild);
    if (!enemy || info.guild_war_seq == 0) {
        return;
    }
    // Hit points are compared, not shares of the total. With 3000 left to the enemy and 5000 to
    // this guild the result is 1, won; the enemy's own call finds 2, lost; equal amounts give 0
    // and move neither points nor counts.
    const bool won = Remaining(*enemy) < Remaining(guild);
    const bool lost = Remaining(*enemy) > Remaining(guild);
    info.result = won ? 1 : lost ? 2 : 0;
    if (won) {
        guild.info.guild_war_lp += kWinPoints;
        ++guild.info.guild_war_win_count;
        info.guild_war_get_lp = static_cast<std::int32_t>(kWinPoints);
        // The win's guild gold, which the result dialog shows, goes into the purse.
        GuildHandlers::PayIntoPurse(guild, NConstantsCS::GuildWarDefine::GUILD_WAR_REWARD_GOLD);
    } else if (lost) {
        // League points are unsigned, so the loss is capped at what the guild has: a guild with 4
        // points loses 4 and ends at 0, where taking the full 10 would wrap round to a huge
        // number.
        const std::uint32_t loss = std::min(guild.info.guild_war_lp, kLossPoints);
        guild.info.guild_war_lp -= loss;
        ++guild.info.guild_war_lose_count;
        info.guild_war_get_lp = -static_cast<std::int32_t>(loss);
    }
    // The info was filled before the points moved, so the new total is written over the old one.
    // The win and loss counts are copied after counting for the same reason, and WarResult then
    // shows them as they stood at the end of this war.
    info.guild_war_lp = guild.info.guild_war_lp;
    guild.war.lastWar = info;
    guild.war.lastWarWins = guild.info.guild_war_win_count;
    guild.war.lastWarLosses = guild.info.guild_war_lose_count;
}

// Another guild to fight: one waiting in matching first, else the first guild at peace.
GuildRecord* Opponent(GuildWorld& world, const GuildRecord& guild) {
    // The outer loop sets the preference: the whole guild list is searched for a waiting guild
    // before one at peace is considered. A guild at peace can thus be drawn into a war it did not
    // ask for.
    for (S wanted : {S::Matching, S::None}) {
        for (GuildRecord& other : world.guilds) {
            if (other.info.guild_seq != guild.info.guild_seq && other.war.state == wanted) {
                return &other;
            }
        }
    }
    return nullptr;
}

// Moves every guild's war on by the clock: each state lasts its scheduled time.
void Tick(GuildWorld& world, eng::DateTime now) {
    // One pass moves a guild by one state or little more, so passes repeat until nothing is due;
    // that catches up after a long silence. The loop ends because nothing in it enters Matching:
    // the guilds waiting there only grow fewer, and the other states run out into None.
    for (bool moved = true; moved;) {
        moved = false;
        for (GuildRecord& guild : world.guilds) {
            const S state = guild.war.state;
            // A state whose time is exactly used up is due. None has no end of its own and is left
            // only by matching or by being chosen as an opponent.
            if (state == S::None || (now - guild.war.stateTime).TotalSeconds() < Lasts(state)) {
                continue;
            }
            // The next state starts when the old one ran out, not at the time of the call, so late
            // calls don't stretch the war. With 10 seconds of matching and 20 of ready, a guild
            // that began at 0 and is first looked at at 35 becomes Ready dated 10, then War dated
            // 30.
            const eng::DateTime next = guild.war.stateTime.AddSeconds(Lasts(state));
            moved = true;
            if (state == S::Matching) {
                GuildRecord* enemy = Opponent(world, guild);
                // Nobody to fight: the guild drops back to peace and would have to enter matching
                // again.
                if (!enemy) {
                    SetState(guild, S::None, next);
                    continue;
                }
                // Both sides share one war number, which ties attacks, results and rewards to this
                // war. Counting up before use makes the first number 1, so 0 stays free to mean no
                // war.
                const std::uint64_t warSeq = ++world.lastWarSeq;
                for (GuildRecord* side : {&guild, enemy}) {
                    side->war.warSeq = warSeq;
                    // Attacks are kept for one war only. After this, MemberRows and WarHistory
                    // find nothing for the war before, though its result stays in lastWar.
                    side->war.attacks.clear();
                    RestoreGates(*side);
                    // The enemy may itself have been in Matching with time left; giving both sides
                    // the same start puts them on the same clock from here.
                    SetState(*side, S::Ready, next);
                }
                guild.war.enemySeq = enemy->info.guild_seq;
                enemy->war.enemySeq = guild.info.guild_seq;
            } else if (state == S::Ready) {
                SetState(guild, S::War, next);
            } else if (state == S::War) {
                // The result has to be taken before the state changes, because this is the only
                // step that sees the war end.
                SettleSide(world, guild);
                SetState(guild, S::Rest, next);
            } else {
                // What remains is Rest. The war number and enemy are not cleared here, so code
                // that reads them has to look at the state too.
                RestoreGates(guild);
                SetState(guild, S::None, next);
            }
        }
    }
}

// The way to get the world with its wars up to date. Reading it straight from WorldOf could show a
// state that ran out some time ago.
GuildWorld& TickedWorld(AccountStore& store) {
    GuildWorld& world = GuildHandlers::WorldOf(store);
    Tick(world, store.ServerNow());
    return world;
}

// The caller's place in the world. The pointers lead into the world's own records, so they must
// not be kept past a change to the guild or member lists. MineOf sets the world; guild is null for
// a user without one, and member is then null too.
struct Mine {
    GuildWorld* world = nullptr;
    GuildRecord* guild = nullptr;
    NetGuildMemberInfo* member = nullptr;
};

// Moves the wars on before looking up the guild, so the state checks in the handlers judge the
// present moment and not that of the last command.
Mine MineOf(AccountStore& store, const Account& account) {
    GuildWorld& world = TickedWorld(store);
    GuildRecord* guild = GuildHandlers::GuildOfUser(world, account.userNo);
    NetGuildMemberInfo* member = nullptr;
    if (guild) {
        auto found = std::ranges::find(guild->members, account.userNo, &NetGuildMemberInfo::user_seq);
        member = found == guild->members.end() ? nullptr : &*found;
    }
    return {&world, guild, member};
}

// Also false for a user without a guild, as the member is null then.
bool Master(const Mine& mine) {
    return mine.member && mine.member->guild_member_grade == NGuildGrade::Master;
}

// Placing heroes at the gates: the master, or a sub-master the permissions allow.
bool MayPlaceTroops(const Mine& mine) {
    // The guild can be read here because MineOf finds a member only inside a guild.
    return Master(mine) || (mine.member && mine.member->guild_member_grade == NGuildGrade::SubMaster &&
                            mine.guild->permission.sendtroop);
}

// The gates' troops are fixed from the moment the war is matched until it has rested.
bool TroopsLocked(const GuildRecord& guild) {
    return guild.war.state == S::Ready || guild.war.state == S::War || guild.war.state == S::Rest;
}

// Why the member may not change the gates' troops or formations now, if he may not.
std::optional<WebResultCode> TroopEditRefusal(const Mine& mine, bool whileLocked) {
    // The missing guild must be handled first, since the later tests read it. An empty result
    // means the edit may go on.
    if (!mine.guild) {
        return C::ERROR_GUILD_SEQ;
    }
    if (!MayPlaceTroops(mine)) {
        return C::ERROR_GUILD_PERMISSION;
    }
    // Callers choose whether the war lock counts: placing troops and changing formations pass
    // true, while FormationEnhance passes false, so levels can be bought during a war.
    if (whileLocked && TroopsLocked(*mine.guild)) {
        return C::ERROR_CASTLE_TROOP_GUILD_WAR_STARTED;
    }
    return std::nullopt;
}

// Finds a lent hero by its number, or null. The pointer leads into the guild's card list and is
// lost when CardSend replaces that list.
NetGuildCardInfo* FindCard(GuildRecord& guild, std::uint64_t cardSeq) {
    auto found = std::ranges::find(guild.war.cards, cardSeq, &NetGuildCardInfo::card_seq);
    return found == guild.war.cards.end() ? nullptr : &*found;
}

// Lists only the lent heroes that stand at a gate. Slot 0 means lent but not placed.
std::vector<NetGuildTroopInfo> Placement(const GuildRecord& guild) {
    std::vector<NetGuildTroopInfo> list;
    for (const NetGuildCardInfo& card : guild.war.cards) {
        if (card.troop_slot_pos != 0) {
            list.push_back({card.troop_num, card.troop_slot_pos, card.card_seq});
        }
    }
    return list;
}

// The castle record with the gate troops' slots.
NetGuildCastleInfo CastleAnswer(const GuildRecord& guild) {
    NetGuildCastleInfo castle = CastleSeen(guild);
    // The list is rebuilt from the cards at each answer; the cards are the one record of who
    // stands where.
    castle.guild_troop_simple_list.clear();
    for (const NetGuildCardInfo& card : guild.war.cards) {
        if (card.troop_slot_pos != 0) {
            castle.guild_troop_simple_list.push_back(
                {card.card_seq, card.card_index, card.troop_num, card.troop_slot_pos});
        }
    }
    return castle;
}

// ---- castle and troops ----

// A member reads its own guild's castle, and during a war its enemy's; no one else reads either.
std::string CastleInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCastleInfoRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    const GuildRecord* guild = GuildHandlers::FindGuild(*mine.world, request.guild_seq);
    // A guild of one's own is recognised by its record, any other only by its number being that of
    // the enemy. The caller's missing guild is tested before its war is read.
    if (!guild || !mine.guild ||
        (guild != mine.guild &&
         (mine.guild->war.warSeq == 0 || mine.guild->war.enemySeq != request.guild_seq))) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildCastleInfoRecords::Response reply;
    reply.guild_castle = CastleAnswer(*guild);
    reply.guild_war_end_hour = kWindowEndHour;
    reply.guild_war_end_minute = kWindowEndMinute;
    reply.state = guild->war.state;
    return Answer(reply);
}

// Every member sees all lent heroes of the guild, placed or not, whoever lent them.
std::string CardList(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildCardListRecords::Response reply;
    reply.card_list = mine.guild->war.cards;
    return Answer(reply);
}

// The member's lent heroes become exactly those sent.
std::string CardSend(AccountStore& store, Account& account, const std::string& json) {
    // A body that does not read would read as an empty list and take back every lent hero.
    WebPacket::GuildCardSendRecords::Request request;
    if (!handler::Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    // Narrower than TroopsLocked: lending is closed in Ready and War but open in Rest, when the
    // gates are still fixed.
    if (mine.guild->war.state == S::Ready || mine.guild->war.state == S::War) {
        return Code(C::ERROR_CASTLE_TROOP_GUILD_WAR_STARTED);
    }
    if (request.card_seq_list.size() >
        static_cast<std::size_t>(NConstantsCS::GuildSetting::MAX_GUILD_CARD_SEND_CNT)) {
        return Code(C::ERROR_GUILD_CARD_SEND_MAX);
    }
    std::vector<const NetCardInfo*> sent;
    // All tests come before the first change, so a refused request leaves both the guild's cards
    // and the account as they were.
    for (const std::uint64_t seq : request.card_seq_list) {
        auto hero = std::ranges::find(account.heroes, seq, &NetCardInfo::card_seq);
        // A number sent twice is refused, as it would put two cards with the same number into the
        // guild's list, where FindCard would reach only the first.
        if (hero == account.heroes.end() || std::ranges::count(request.card_seq_list, seq) > 1) {
            return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
        }
        // Only a hero the send dialog's list offers is lent.
        if (const NHeroDuty duty =
                NPanelGuildSendDeckTroopDlg::kSendDuties.Hides(*hero, seq == account.masterCardSeq, false);
            duty != NHeroDuty::None) {
            return Code(handler::DutyRefusal(duty));
        }
        sent.push_back(&*hero);
    }
    // A lent hero standing at a gate must leave the gate before it can be taken back.
    for (const NetGuildCardInfo& card : mine.guild->war.cards) {
        // Only this member's cards matter here; heroes lent by others are neither tested nor
        // touched.
        if (card.user_seq == account.userNo && card.troop_slot_pos != 0 &&
            std::ranges::find(request.card_seq_list, card.card_seq) == request.card_seq_list.end()) {
            return Code(C::ERROR_GUILD_CARD_SEND_EXIST_TROOP);
        }
    }
    // The new list starts with the other members' cards and gets this member's appended. If the
    // member had lent A, at gate 2 slot 3, and B, and now sends A and C, B is gone, A keeps its
    // place and C arrives without one.
    std::vector<NetGuildCardInfo> kept;
    for (const NetGuildCardInfo& card : mine.guild->war.cards) {
        if (card.user_seq != account.userNo) {
            kept.push_back(card);
        }
    }
    for (const NetCardInfo* hero : sent) {
        // Starting from the old card is what keeps a placed hero at its gate; everything that
        // follows refreshes the values taken from the hero. The old list must still be whole here,
        // so it is replaced only after the loop.
        const NetGuildCardInfo* before = FindCard(*mine.guild, hero->card_seq);
        NetGuildCardInfo card = before ? *before : NetGuildCardInfo{};
        card.user_seq = account.userNo;
        card.card_seq = hero->card_seq;
        card.card_index = hero->card_index;
        card.card_exp = hero->card_exp;
        card.card_enhance_point = hero->card_enhance_point;
        card.card_transcendence = hero->card_transcendence;
        card.costume = hero->costume_index;
        // The level goes from 16 bits to 8. Capped, 300 becomes 255; a plain cast would leave 44.
        card.card_heir_level = static_cast<std::uint8_t>(std::min<std::uint16_t>(hero->card_heir_level, 255));
        card.nick_name = account.nickName;
        card.troop_type = TroopType::Troop_GuildGate;
        kept.push_back(card);
    }
    mine.guild->war.cards = std::move(kept);
    // The mark is set anew on every hero, so it also falls from those taken back. EngineerSend
    // reads it to keep lent heroes from being used up as material.
    for (NetCardInfo& hero : account.heroes) {
        hero.card_guild_troop =
            std::ranges::find(request.card_seq_list, hero.card_seq) != request.card_seq_list.end() ? 1 : 0;
    }
    return Answer(WebPacket::GuildCardSendRecords::Response{});
}

std::string CardDetailInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCardDetailInfoRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    // Only heroes lent to the caller's own guild can be looked at. Another guild's card number
    // finds nothing and is refused below.
    const NetGuildCardInfo* card = mine.guild ? FindCard(*mine.guild, request.card_seq) : nullptr;
    Account* owner = card ? store.FindByUserNo(card->user_seq) : nullptr;
    if (!owner) {
        return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
    }
    auto hero = std::ranges::find(owner->heroes, request.card_seq, &NetCardInfo::card_seq);
    WebPacket::GuildCardDetailInfoRecords::Response reply;
    // Items and skills come from the owner's current hero, not from the lent card. If the owner no
    // longer has the hero, the answer succeeds with empty lists.
    if (hero != owner->heroes.end()) {
        if (hero->equip_items) {
            reply.items = *hero->equip_items;
        }
        if (hero->card_skill_info) {
            reply.skills = *hero->card_skill_info;
        }
    }
    return Answer(reply);
}

std::string TroopIn(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildTroopInRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (const auto refused = TroopEditRefusal(mine, true)) {
        return Code(*refused);
    }
    // The troop number of a placed hero is the gate number, which is why it is tested against
    // kGates.
    const int gate = static_cast<int>(request.troop_num);
    NetGuildCardInfo* card = FindCard(*mine.guild, request.card_seq);
    if (!card || gate < 1 || gate > kGates || request.troop_slot_pos < 1 || request.troop_slot_pos > kSlots) {
        return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
    }
    // The slot's hero, if any, steps down; a hero stands in one slot only.
    for (NetGuildCardInfo& other : mine.guild->war.cards) {
        // The slot is cleared before the hero is placed; in the other order the hero would be
        // found in its own new slot and sent away.
        if (other.troop_num == request.troop_num && other.troop_slot_pos == request.troop_slot_pos) {
            other.troop_num = NTroopsNo::TroopsNo_None;
            other.troop_slot_pos = 0;
        }
    }
    // The place lives on the card, so writing the new one gives up the old. If X moves from gate 1
    // slot 2 to gate 3 slot 1, where Y stands, Y ends up unplaced and gate 1 slot 2 is empty.
    card->troop_num = request.troop_num;
    card->troop_slot_pos = request.troop_slot_pos;
    WebPacket::GuildTroopInRecords::Response reply;
    reply.guild_troop_list = Placement(*mine.guild);
    return Answer(reply);
}

std::string TroopOut(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildTroopOutRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (const auto refused = TroopEditRefusal(mine, true)) {
        return Code(*refused);
    }
    NetGuildCardInfo* card = FindCard(*mine.guild, request.card_seq);
    // A hero that is lent but stands at no gate is refused as well, so a repeated request fails
    // the second time.
    if (!card || card->troop_slot_pos == 0) {
        return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
    }
    card->troop_num = NTroopsNo::TroopsNo_None;
    card->troop_slot_pos = 0;
    WebPacket::GuildTroopOutRecords::Response reply;
    reply.guild_troop_list = Placement(*mine.guild);
    return Answer(reply);
}

std::string FormationChange(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildTroopsFormationChangeRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (const auto refused = TroopEditRefusal(mine, true)) {
        return Code(*refused);
    }
    const int gate = static_cast<int>(request.gate);
    const auto formation = static_cast<NFormationType>(request.troops_fmt);
    // The request carries a bare number, so gate and formation are both tested before either is
    // used as an index.
    if (gate < 1 || gate > kGates || !ValidFormation(formation)) {
        return Code(C::ERROR_GUILD_FORMATION_ENHANCE_TYPE);
    }
    GateFormation(CastleOf(*mine.guild), gate) = formation;
    // The choice is stored a second time in the guild's formation record beside the castle. Both
    // must be written together; FormationInfo answers the gates from the castle.
    std::uint8_t* formations[] = {
        &mine.guild->war.formation.formation_1, &mine.guild->war.formation.formation_2,
        &mine.guild->war.formation.formation_3, &mine.guild->war.formation.formation_4};
    *formations[gate - 1] = request.troops_fmt;
    return Answer(WebPacket::GuildTroopsFormationChangeRecords::Response{});
}

// A formation's next level costs the guild the price the enhancement panel shows for its level (one rule),
// up to the formations' top level; the answer's gold is the guild's.
std::string FormationEnhance(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildTroopFormationEnhanceRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (const auto refused = TroopEditRefusal(mine, false)) {
        return Code(*refused);
    }
    if (!ValidFormation(request.formationType)) {
        return Code(C::ERROR_GUILD_FORMATION_ENHANCE_TYPE);
    }
    // A reference into the guild's record, so assigning to it further down stores the new level.
    std::uint8_t& level = FormationLevel(mine.guild->war.formation, request.formationType);
    // A level never raised may still be 0 and counts as 1, so the first enhancement pays the price
    // of level 1 and leads to 2.
    const int current = std::max<int>(level, 1);
    if (current >= NConstantsCS::Troops::maxLevel) {
        return Code(C::ERROR_GUILD_FORMATION_ENHANCE_LEVEL);
    }
    const auto price = static_cast<std::uint64_t>(NPanelGuildCampEnhance::EnhanceCost(current));
    // The gold is compared first so that the subtraction can't go below zero; having exactly the
    // price is enough.
    if (mine.guild->info.guild_gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    mine.guild->info.guild_gold -= price;
    level = static_cast<std::uint8_t>(current + 1);
    WebPacket::GuildTroopFormationEnhanceRecords::Response reply;
    reply.formationEnhanceLevel = level;
    reply.afterGold = mine.guild->info.guild_gold;
    return Answer(reply);
}

std::string FormationInfo(AccountStore& store, Account&, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildTroopFormationInfoRecords::Request>(json);
    // The caller's own guild plays no part, so any existing guild's formations can be read by its
    // number.
    GuildRecord* guild = GuildHandlers::FindGuild(TickedWorld(store), request.guild_seq);
    if (!guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildTroopFormationInfoRecords::Response reply;
    reply.formation = guild->war.formation;
    const NetGuildCastleInfo castle = CastleSeen(*guild);
    // The castle's view replaces the stored gate formations, so a guild that never touched its
    // castle is shown with the first formation at every gate. The levels stay as stored.
    reply.formation.formation_1 = static_cast<std::uint8_t>(castle.gate_1_formation);
    reply.formation.formation_2 = static_cast<std::uint8_t>(castle.gate_2_formation);
    reply.formation.formation_3 = static_cast<std::uint8_t>(castle.gate_3_formation);
    reply.formation.formation_4 = static_cast<std::uint8_t>(castle.gate_4_formation);
    return Answer(reply);
}

// Heroes given as material to a gate: gone from the account, the gate's hit points grow by 100 each.
std::string EngineerSend(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildCastleEngineerSendRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    const eng::DateTime now = store.ServerNow();
    // The waiting time is kept for each user in the world, not for the guild or gate. A user
    // without an entry has never sent; one whose wait has run out exactly may send again.
    auto last = mine.world->engineerSends.find(account.userNo);
    if (last != mine.world->engineerSends.end() &&
        (now - last->second).TotalSeconds() < NConstantsCS::GuildSetting::EngineerSendCoolTimeMax) {
        return Code(C::ERROR_GUILD_WAR_TIME);
    }
    const int gate = request.castle_gate;
    if (gate < 1 || gate > kGates || request.matCardSeqList.empty()) {
        return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
    }
    // Every hero is tested before any is removed, so one bad number refuses the request without
    // using up the others. A repeated number must fail because the gain is counted from the list's
    // length and would pay twice for one hero.
    for (const std::uint64_t seq : request.matCardSeqList) {
        auto hero = std::ranges::find(account.heroes, seq, &NetCardInfo::card_seq);
        if (hero == account.heroes.end() || hero->card_guild_troop != 0 || hero->is_lock != 0 ||
            seq == account.masterCardSeq || std::ranges::count(request.matCardSeqList, seq) > 1) {
            return Code(C::ERROR_CASTLE_TROOP_IN_CARD_INFO);
        }
    }
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) {
        return std::ranges::find(request.matCardSeqList, hero.card_seq) != request.matCardSeqList.end();
    });
    // The castle has to stand before it grows. Adding 100 to an untouched gate 1 would leave its
    // maximum at 100, and StandCastle would then take the castle for finished.
    NetGuildCastleInfo& castle = CastleOf(*mine.guild);
    const auto added = static_cast<std::int64_t>(100 * request.matCardSeqList.size());
    // Maximum and current value grow by the same amount, so earlier damage remains: with three
    // heroes a gate at 700 of 1000 goes to 1000 of 1300.
    GateMaxHp(castle, gate) += added;
    GateHp(castle, gate) += added;
    // Noted only after success, so refused requests don't start the wait.
    mine.world->engineerSends[account.userNo] = now;
    WebPacket::GuildCastleEngineerSendRecords::Response reply;
    reply.po_gate_max_hp = static_cast<std::uint32_t>(GateMaxHp(castle, gate));
    return Answer(reply);
}

// ---- the war ----

std::string Matching(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildWarMatchingRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Master(mine)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // Besides peace, every state refuses, including a war another guild's matching has brought
    // about.
    if (mine.guild->war.state != S::None) {
        return Code(C::ERROR_GUILD_MATCHING_STATE);
    }
    // The ban is the client's claim: only a nation heroes come from may be banned.
    const int nation = static_cast<int>(request.ban_country);
    if (nation <= static_cast<int>(NCountry::None) || nation > static_cast<int>(NCountry::Collabo)) {
        return Code(C::ERROR_GUILD_WAR_GAME_BAN_COUNTRY);
    }
    const auto price = static_cast<std::uint64_t>(NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE);
    if (mine.guild->info.guild_gold < price) {
        return Code(C::ERROR_GUILD_WAR_MATCHING_GOLD);
    }
    // The price is taken on entering; MatchingCancle pays the same amount back.
    mine.guild->info.guild_gold -= price;
    mine.guild->war.banCountry = static_cast<std::uint8_t>(nation);
    // One reading of the clock serves both the state and the answer, so the client counts from the
    // same moment as Tick.
    const eng::DateTime now = store.ServerNow();
    SetState(*mine.guild, S::Matching, now);
    WebPacket::GuildWarMatchingRecords::Response reply;
    reply.po_guild_gold = mine.guild->info.guild_gold;
    reply.matching_reg_time = now;
    return Answer(reply);
}

std::string MatchingCancle(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    if (!Master(mine)) {
        return Code(C::ERROR_GUILD_PERMISSION);
    }
    // MineOf has already moved the clock on, so a cancel that arrives after the matching time
    // finds the guild Ready or back at peace and is refused.
    if (mine.guild->war.state != S::Matching) {
        return Code(C::ERROR_GUILD_MATCHING_STATE);
    }
    GuildHandlers::PayIntoPurse(*mine.guild, NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE);
    SetState(*mine.guild, S::None, store.ServerNow());
    WebPacket::GuildWarMatchingCancleRecords::Response reply;
    // Read after the refund, so the answer shows the gold with the price back in it.
    reply.po_guild_gold = mine.guild->info.guild_gold;
    return Answer(reply);
}

std::string WarInfo(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildWarInfoRecords::Response reply;
    reply.war_state = mine.guild->war.state;
    // The war number and enemy outlive a war, so without this test a guild at peace or in matching
    // would be shown its previous enemy.
    if (mine.guild->war.state != S::None && mine.guild->war.state != S::Matching) {
        reply.netGuildWarInfo = WarInfoOf(*mine.world, *mine.guild);
    }
    return Answer(reply);
}

// Each member's damage in that war, with the last attack's time.
std::vector<NetGuildWarRankInfo> MemberRows(const GuildRecord& guild, std::uint64_t warSeq) {
    // Each present member gets a row, even with no damage. Attacks by users who have left stay in
    // the record but count for no row.
    std::vector<NetGuildWarRankInfo> rows;
    for (const NetGuildMemberInfo& member : guild.members) {
        NetGuildWarRankInfo& row = rows.emplace_back();
        row.user_seq = member.user_seq;
        row.nick_name = member.user_nickname;
        row.user_level = member.user_level;
        row.grade = static_cast<std::uint8_t>(member.guild_member_grade);
        for (const GuildWarAttack& attack : guild.war.attacks) {
            if (attack.warSeq == warSeq && attack.userNo == member.user_seq) {
                // Attacks are stored in the order they were made, so the last match leaves the
                // latest time. Two hits of 30 and 50 give 80 points and the time of the second.
                row.guild_war_point += attack.entry.damage;
                row.last_play_time = attack.entry.reg_dt;
            }
        }
    }
    return rows;
}

// The rows most damage first, ranked from 1 (equal damage keeps the members' order).
void RankRows(std::vector<NetGuildWarRankInfo>& rows) {
    std::ranges::stable_sort(rows, [](const NetGuildWarRankInfo& a, const NetGuildWarRankInfo& b) {
        return a.guild_war_point > b.guild_war_point;
    });
    // Equal rows don't share a rank: 80, 50 and 50 become 1, 2 and 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<std::uint32_t>(i + 1);
    }
}

std::string WarResult(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildWarResultRecords::Response reply;
    // Before a guild's first settled war this is still the empty info with number 0. No attack
    // carries that number, so all members are listed with no damage.
    reply.result.guildWarInfo = mine.guild->war.lastWar;
    reply.result.winCount = mine.guild->war.lastWarWins;
    reply.result.loseCount = mine.guild->war.lastWarLosses;
    const std::uint64_t warSeq = mine.guild->war.lastWar.guild_war_seq;
    reply.rank_list = MemberRows(*mine.guild, warSeq);
    RankRows(reply.rank_list);
    return Answer(reply);
}

// The last war's reward, once per member and war: the war's gold to the wallet.
std::string WarReward(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    const std::uint64_t warSeq = mine.guild->war.lastWar.guild_war_seq;
    if (warSeq == 0) {
        return Code(C::ERROR_GUILD_WAR_REWARD_ZERO);
    }
    auto taken = mine.world->warRewards.find(account.userNo);
    // One number is kept for each user, the war last paid for. Claiming again for the same war is
    // refused, and a newly settled war, having another number, opens the claim again.
    if (taken != mine.world->warRewards.end() && taken->second == warSeq) {
        return Code(C::ERROR_GUILD_WAR_REWARD_ALREADY);
    }
    mine.world->warRewards[account.userNo] = warSeq;
    // This goes to the member's own wallet, apart from the guild gold a win puts into the purse in
    // SettleSide.
    RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven,
                            NConstantsCS::GuildWarDefine::GUILD_WAR_REWARD_GOLD);
    return Answer(WebPacket::GuildWarRewardRecords::Response{});
}

// Collects one gate's defenders with their gear. CastleOf is used, so an untouched castle is made
// to stand by this read.
NetCastleGateTroop GateTroopOf(AccountStore& store, GuildRecord& guild, int gate) {
    NetCastleGateTroop troop;
    // The lists are created up front so that a gate without troops answers with empty lists
    // instead of absent ones.
    troop.troop_card_list.emplace();
    troop.item_list.emplace();
    troop.skill_list.emplace();
    for (const NetGuildCardInfo& card : guild.war.cards) {
        if (static_cast<int>(card.troop_num) != gate || card.troop_slot_pos == 0) {
            continue;
        }
        troop.troop_card_list->push_back(card);
        const Account* owner = store.FindByUserNo(card.user_seq);
        // The card stays in the troop even if its owner can't be found; only the items and skills
        // are left out.
        if (!owner) {
            continue;
        }
        auto hero = std::ranges::find(owner->heroes, card.card_seq, &NetCardInfo::card_seq);
        if (hero != owner->heroes.end()) {
            if (hero->equip_items) {
                troop.item_list->insert(troop.item_list->end(), hero->equip_items->begin(),
                                        hero->equip_items->end());
            }
            if (hero->card_skill_info) {
                troop.skill_list->insert(troop.skill_list->end(), hero->card_skill_info->begin(),
                                         hero->card_skill_info->end());
            }
        }
    }
    troop.fmt = GateFormation(CastleOf(guild), gate);
    // A formation outside the known types must not reach FormationLevel, which would index past
    // its array, so it counts as level 1. A stored level of 0 is raised to 1 too.
    troop.fmt_lv = std::max<std::uint8_t>(
        ValidFormation(troop.fmt) ? FormationLevel(guild.war.formation, troop.fmt) : std::uint8_t{1}, 1);
    return troop;
}

std::string WarCastleTroop(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildWarCastleTroopRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    const int gate = static_cast<int>(request.gate);
    // The enemy's number is kept after a war, so matching it is not enough and a guild at peace is
    // refused by its state.
    if (!mine.guild || mine.guild->war.enemySeq != request.enemy_guild_seq ||
        mine.guild->war.state == S::None) {
        return Code(C::ERROR_GUILD_WAR_GAME_STATE);
    }
    GuildRecord* enemy = GuildHandlers::FindGuild(*mine.world, request.enemy_guild_seq);
    if (!enemy || gate < 1 || gate > kGates) {
        return Code(C::ERROR_GUILD_WAR_GAME_GATE_HP);
    }
    WebPacket::GuildWarCastleTroopRecords::Response reply;
    reply.castleGateTroop = GateTroopOf(store, *enemy, gate);
    return Answer(reply);
}

std::string WarMyCastleTroop(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildWarMyCastleTroopRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildWarMyCastleTroopRecords::Response reply;
    // The gate is only compared, never used as an index, so a number without a gate simply gives
    // an empty list.
    for (const NetGuildCardInfo& card : mine.guild->war.cards) {
        if (card.troop_num == static_cast<NTroopsNo>(static_cast<int>(request.gate)) &&
            card.troop_slot_pos != 0) {
            reply.cardList.push_back({card.card_seq, card.card_index, card.troop_num, card.troop_slot_pos});
        }
    }
    return Answer(reply);
}

// The attacks on a gate of the enemy in that war.
std::string WarHistory(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildWarHistoryRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    WebPacket::GuildWarHistoryRecords::Response reply;
    // These are the attacks made by the caller's guild; those the enemy made are stored with the
    // enemy. Only the latest war's are kept, so an older number gives an empty list.
    for (const GuildWarAttack& attack : mine.guild->war.attacks) {
        if (attack.warSeq == request.guild_war_seq && attack.gate == static_cast<int>(request.guild_gate)) {
            reply.history_list.push_back(attack.entry);
        }
    }
    return Answer(reply);
}

// The stored guilds by league points (then by number), ranked from 1; a page of RANK_PAGE_MAX from the
// asked rank, or the page holding the own guild.
std::string WarRankList(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::GuildWarRankListRecords::Request>(json);
    const Mine mine = MineOf(store, account);
    std::vector<NetGuildInfo> ranked;
    for (const GuildRecord& guild : mine.world->guilds) {
        // Ranks are worked out on copies, so the stored guilds keep their order and their own rank
        // field.
        ranked.push_back(guild.info);
    }
    std::ranges::stable_sort(ranked, [](const NetGuildInfo& a, const NetGuildInfo& b) {
        return a.guild_war_lp != b.guild_war_lp ? a.guild_war_lp > b.guild_war_lp : a.guild_seq < b.guild_seq;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].guild_war_rank = static_cast<std::uint32_t>(i + 1);
    }
    const auto page = static_cast<std::size_t>(NConstantsCS::GuildDefine::RANK_PAGE_MAX);
    // Ranks count from 1 and positions from 0. A start rank of 0 or less is read as 1, and one
    // beyond the last guild gives an empty page.
    std::size_t first = static_cast<std::size_t>(std::max(request.start_rank, 1) - 1);
    if (request.isMyRank && mine.guild) {
        auto own = std::ranges::find(ranked, mine.guild->info.guild_seq, &NetGuildInfo::guild_seq);
        // Rounds down to the start of a page. With pages of 10, a guild at position 23 gives 23 /
        // 10 * 10 = 20, so ranks 21 to 30 are sent.
        first = static_cast<std::size_t>(own - ranked.begin()) / page * page;
    }
    WebPacket::GuildWarRankListRecords::Response reply;
    reply.guild_list.emplace();
    for (std::size_t i = first; i < ranked.size() && i < first + page; ++i) {
        reply.guild_list->push_back(ranked[i]);
    }
    return Answer(reply);
}

// The members' damage in the current war (else the last), most first.
std::string ContributivenessRank(AccountStore& store, Account& account, const std::string&) {
    const Mine mine = MineOf(store, account);
    if (!mine.guild) {
        return Code(C::ERROR_GUILD_SEQ);
    }
    const std::uint64_t warSeq =
        mine.guild->war.state != S::None ? mine.guild->war.warSeq : mine.guild->war.lastWar.guild_war_seq;
    std::vector<NetGuildWarRankInfo> rows = MemberRows(*mine.guild, warSeq);
    // Members without damage are dropped before ranking, so such a caller finds no row and myRank
    // stays as constructed. WarResult, in contrast, lists them.
    std::erase_if(rows, [](const NetGuildWarRankInfo& row) { return row.guild_war_point == 0; });
    RankRows(rows);
    WebPacket::GuildWarContributivenessRankRecords::Response reply;
    // The caller's row has to be copied out before the rows are moved into the answer.
    for (const NetGuildWarRankInfo& row : rows) {
        if (row.user_seq == account.userNo) {
            reply.myRank = row;
        }
    }
    reply.rank_list = std::move(rows);
    return Answer(reply);
}

}  // namespace
}  // namespace guild_war_families

const std::map<std::string, GuildWarHandlers::Handler>& GuildWarHandlers::Table() {
    using namespace guild_war_families;
    // Built on the first call and then shared. The keys are matched letter by letter, so the
    // spelling of GuildWarMatchingCancle is part of the command.
    static const std::map<std::string, Handler> table = {
        {"GuildCastleInfo", CastleInfo},
        {"GuildCastleEngineerSend", EngineerSend},
        {"GuildCardList", CardList},
        {"GuildCardSend", CardSend},
        {"GuildCardDetailInfo", CardDetailInfo},
        {"GuildTroopIn", TroopIn},
        {"GuildTroopOut", TroopOut},
        {"GuildTroopsFormationChange", FormationChange},
        {"GuildTroopFormationEnhance", FormationEnhance},
        {"GuildTroopFormationInfo", FormationInfo},
        {"GuildWarMatching", Matching},
        {"GuildWarMatchingCancle", MatchingCancle},
        {"GuildWarInfo", WarInfo},
        {"GuildWarResult", WarResult},
        {"GuildWarReward", WarReward},
        {"GuildWarCastleTroop", WarCastleTroop},
        {"GuildWarMyCastleTroop", WarMyCastleTroop},
        {"GuildWarHistory", WarHistory},
        {"GuildWarRankList", WarRankList},
        {"GuildWarContributivenessRank", ContributivenessRank},
    };
    return table;
}

// Hands out the one schedule by reference, so a caller can change the lengths; Lasts uses the new
// values from the next tick on.
GuildWarHandlers::Schedule& GuildWarHandlers::WarSchedule() {
    static Schedule schedule;
    return schedule;
}

void GuildWarHandlers::AdvanceWar(AccountStore& store, std::uint64_t guildSeq) {
    // States already overdue are moved on first, so the step below starts from the present one.
    GuildWorld& world = guild_war_families::TickedWorld(store);
    GuildRecord* guild = GuildHandlers::FindGuild(world, guildSeq);
    if (!guild) {
        return;
    }
    if (guild->war.state == NGuildWarState::None) {
        // At peace, the hook enters the matching (as the master would, without the price).
        guild_war_families::SetState(*guild, NGuildWarState::Matching, store.ServerNow());
        return;
    }
    // Dating the state back by its full length makes it due at once. A war of 60 seconds begun 10
    // seconds ago is now dated 70 seconds back, so Tick moves it to Rest dated 10 seconds ago. If
    // the next state is no longer than that, it runs out in the same call.
    guild->war.stateTime = guild->war.stateTime.AddSeconds(-guild_war_families::Lasts(guild->war.state));
    guild_war_families::Tick(world, store.ServerNow());
}

void GuildWarHandlers::Tick(AccountStore& store) {
    guild_war_families::TickedWorld(store);
}

// An unknown guild number also gives None, so the answer can't tell it from a guild at peace.
NGuildWarState GuildWarHandlers::WarStateOf(AccountStore& store, std::uint64_t guildSeq) {
    GuildRecord* guild = GuildHandlers::FindGuild(guild_war_families::TickedWorld(store), guildSeq);
    return guild ? guild->war.state : NGuildWarState::None;
}

std::optional<WebResultCode> GuildWarHandlers::CheckAttack(AccountStore& store,
                                                           const AccountStore::Account& account,
                                                           std::uint64_t enemyGuildSeq, int gate) {
    using guild_war_families::C;
    const guild_war_families::Mine mine = guild_war_families::MineOf(store, account);
    // The ticked state decides, so an attack begun after the war's time is refused even if no
    // command came in between. An empty result at the end means the attack may start.
    if (!mine.guild || mine.guild->war.state != NGuildWarState::War ||
        mine.guild->war.enemySeq != enemyGuildSeq) {
        return C::ERROR_GUILD_WAR_GAME_STATE;
    }
    GuildRecord* enemy = GuildHandlers::FindGuild(*mine.world, enemyGuildSeq);
    if (!enemy || gate < 1 || gate > guild_war_families::kGates) {
        return C::ERROR_GUILD_WAR_GAME_GATE_HP;
    }
    NetGuildCastleInfo& castle = guild_war_families::CastleOf(*enemy);
    std::vector<const NetCardInfo*> troop;
    // Only heroes placed in the first guild war troop count; the rest of the account plays no part
    // in the tests.
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.GetTroopNo(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1) != NTroopsNo::TroopsNo_None) {
            troop.push_back(&hero);
        }
    }
    // The attack dialog's own checks: the gate standing, every earlier gate fallen, a troop to attack with.
    const auto gateHp = [&castle](NGuildGate at) {
        const int number = static_cast<int>(at);
        return number >= 1 && number <= guild_war_families::kGates
                   ? guild_war_families::GateHp(castle, number)
                   : std::int64_t{0};
    };
    using Refusal = NGuildWarInstance::AttackRefusal;
    switch (NGuildWarInstance::CheckAttack(static_cast<NGuildGate>(gate), &gateHp, troop.size()).refusal) {
        case Refusal::GateFallen:
        case Refusal::EarlierGateStands:
            return C::ERROR_GUILD_WAR_GAME_GATE_HP;
        case Refusal::EmptyTroop:
            // No code of the war's own for it: the start code of a troop without heroes.
            return C::ERROR_PVP_START_TROOP_CARD;
        case Refusal::None:
            break;
    }
    // The attack troop holds no hero of the nation the enemy banned (heroes of rows the stand-in does not
    // know pass), as the attack dialog checks it.
    const auto banned = static_cast<NCountry>(enemy->war.banCountry);
    for (const NetCardInfo* hero : troop) {
        if (NGuildWarInstance::IsBannedNation(store.Groups().TraitsOf(hero->card_index).country, banned)) {
            return C::ERROR_GUILD_WAR_GAME_BAN_COUNTRY;
        }
    }
    return std::nullopt;
}

GuildWarHandlers::ClearOutcome GuildWarHandlers::ApplyClear(AccountStore& store,
                                                            AccountStore::Account& account, int gate,
                                                            std::int64_t claimedDamage, bool counted) {
    ClearOutcome outcome;
    const guild_war_families::Mine mine = guild_war_families::MineOf(store, account);
    GuildRecord* enemy =
        mine.guild ? GuildHandlers::FindGuild(*mine.world, mine.guild->war.enemySeq) : nullptr;
    // Without a guild or enemy the outcome goes back as constructed, with no damage.
    if (!enemy) {
        return outcome;
    }
    // The clock may have ended the war while the battle was being fought. The state tells the
    // caller so; the damage is then left out, but the gates are still reported.
    outcome.state = mine.guild->war.state;
    NetGuildCastleInfo& castle = guild_war_families::CastleOf(*enemy);
    // The damage is the client's claim: no battle does more than the whole share and the bonus.
    const std::int64_t most =
        NConstants::GUILD_WAR_GATE_DAMAGE_FACTOR + NConstants::GUILD_WAR_GATE_DAMAGE_BONUS;
    if (counted && mine.guild->war.state == NGuildWarState::War && gate >= 1 &&
        gate <= guild_war_families::kGates) {
        std::int64_t& hp = guild_war_families::GateHp(castle, gate);
        // The claim is first held between 0 and the cap, then to what the gate has left. A
        // negative claim becomes 0 and can't heal the gate; with 30 left, a claim of 50 within the
        // cap counts as 30 and the gate ends at 0.
        const std::int64_t damage =
            std::min(std::clamp<std::int64_t>(claimedDamage, 0, most), std::max<std::int64_t>(hp, 0));
        hp -= damage;
        outcome.damage = static_cast<std::uint32_t>(damage);
        GuildWarAttack attack;
        attack.warSeq = mine.guild->war.warSeq;
        attack.gate = static_cast<std::uint8_t>(gate);
        attack.userNo = account.userNo;
        attack.entry.nick_name = account.nickName;
        attack.entry.damage = outcome.damage;
        attack.entry.reg_dt = store.ServerNow();
        // The attack is stored with the attacker's guild while the hit points came off the enemy's
        // castle. An attack that did no damage is recorded as well and shows in the history.
        mine.guild->war.attacks.push_back(attack);
    }
    // Filled after the damage, so the caller sees the gates as they now stand; gate 1 goes to
    // position 0.
    for (int g = 1; g <= guild_war_families::kGates; ++g) {
        outcome.gates[static_cast<std::size_t>(g - 1)] = guild_war_families::GateHp(castle, g);
    }
    return outcome;
}

}  // namespace testing_gameserver
