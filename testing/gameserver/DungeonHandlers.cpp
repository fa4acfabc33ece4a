#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RaidRules.h"
#include "testing/gameserver/RewardGrants.h"

#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketDailyDungeonClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonInfo.h"
#include "client/net/packets/modes/WebPacketDailyDungeonStart.h"
#include "client/net/packets/modes/WebPacketInfinityGoldStartGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerInfo.h"
#include "client/net/packets/modes/WebPacketInfinityTowerStartGame.h"
#include "client/net/packets/modes/WebPacketRaidDetailInfo.h"
#include "client/net/packets/modes/WebPacketRaidGameClear.h"
#include "client/net/packets/modes/WebPacketRaidGameStart.h"
#include "client/net/packets/modes/WebPacketRaidInfo.h"
#include "client/net/packets/modes/WebPacketRaidRank.h"
#include "client/net/packets/modes/WebPacketRaidReward.h"
#include "client/wire/NAttribute.h"

#include <algorithm>
#include <map>
#include <tuple>

// The dungeon families of the stand-in: the daily dungeon, the infinite and dragon towers, the raid bosses.
namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::Read;
using mode_support::GrantStageClear;
using mode_support::IssueKey;
using mode_support::KeyStart;
using mode_support::PostBoxHolds;
using mode_support::PostRewards;
using mode_support::ResultAttempt;

constexpr std::uint32_t kRaidFloor = 0;

// The day's starts belong to the day: at midnight the count (and with it the free run) starts again.
void RollDailyDay(ModeState& modes, const eng::DateTime& now) {
    if (modes.dailyStartDay != now.Date()) {
        modes.dailyStartDay = now.Date();
        modes.dailyStarts = 0;
    }
}

std::string DailyDungeonInfo(AccountStore& store, Account& account, const std::string&) {
    RollDailyDay(account.modes, store.ServerNow());
    WebPacket::DailyDungeonInfoRecords::Response reply;
    reply.CanFreeStart = account.modes.dailyStarts == 0;
    reply.DailyStartCount = account.modes.dailyStarts;
    return Answer(reply);
}

// The daily dungeon opens at its unlock stage. The stage is the one the asked weekday's dungeon starts at the
// asked difficulty. The first start of the day is today's free run, for today's dungeon only; every other
// start pays with one daily ticket or with the day's ruby price (own weekday or another one, by that
// difficulty). A refused start changes nothing.
std::string DailyDungeonStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DailyDungeonStartRecords::Request>(json);
    const eng::DateTime now = store.ServerNow();
    ModeState& modes = account.modes;
    // The day rolls over only with a start taken: a refusal leaves the account's day as it was.
    const std::uint8_t startsToday = modes.dailyStartDay == now.Date() ? modes.dailyStarts : 0;
    const bool today = request.dayOfWeek == now.DayOfWeek();
    const auto difficulty = static_cast<int>(request.difficultyType);
    if (difficulty < 0 || difficulty >= static_cast<int>(NLevelOfDifficulty::Max)) {
        return Code(C::ERROR_DAILY_DUNGEON_NOT_DIFFICULTY_TYPE_1);
    }
    const StageRule* stage = store.FindStageRule(request.StageIndex);
    if (!stage || stage->dailyDayOfWeek != request.dayOfWeek ||
        stage->dailyDifficulty != request.difficultyType) {
        return Code(C::ERROR_DAILY_DUNGEON_NOT_DIFFICULTY_TYPE_2);
    }
    if (const std::optional<C> refused =
            mode_support::EmptyTroopRefusal(store, account, "DailyDungeonStart", request.select_troops_no)) {
        return Code(*refused);
    }
    const bool freeRun = startsToday == 0;
    if (freeRun && !today) {
        // Another weekday opens only once today's free run is used.
        return Code(C::ERROR_DAILY_DUNGEON_NOT_CLEAR);
    }
    if (!freeRun) {
        if (request.freeTicket) {
            auto held = std::find_if(modes.items.begin(), modes.items.end(), [&](const NetItemInfo& item) {
                return item.item_seq == request.freeTicket->ItemSeq;
            });
            if (held == modes.items.end() || held->item_count < NConstantsCS::DailyDungeon::NEED_TICKET) {
                return Code(C::ERROR_DAILY_DUNGEON_FREE_TICKET_COUNT);
            }
            held->item_count -= NConstantsCS::DailyDungeon::NEED_TICKET;
        } else if (request.isRuby == 1) {
            const std::uint32_t price = NConstantsCS::DailyDungeon::StartAgainRuby(difficulty, today);
            if (account.userInfo.ruby < price) {
                return Code(C::ERROR_NOT_ENOUGH_RUBY);
            }
            account.userInfo.ruby -= price;
        } else {
            return Code(C::ERROR_DAILY_DUNGEON_MAX_START);
        }
    }
    RollDailyDay(modes, now);
    ++modes.dailyStarts;
    WebPacket::DailyDungeonStartRecords::Response reply;
    reply.GameKey = IssueKey(account, "DailyDungeonStart", request.StageIndex,
                             mode_support::StartTroopNo(request.select_troops_no));
    return Answer(reply);
}

std::string DailyDungeonClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DailyDungeonClearRecords::Request>(json);
    ModeState::Attempt* attempt =
        ResultAttempt(store, account, request.result.gameKey, {"DailyDungeonStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    WebPacket::DailyDungeonClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const bool firstClear = account.modes.dailyCleared.insert(attempt->stageIndex).second;
        reply.game_result = GrantStageClear(store, account, *attempt, firstClear);
        store.ReportAchievement(account, "Daily_StageClear", attempt->stageIndex);
    }
    reply.AfterRuby = account.userInfo.ruby;
    return Answer(reply);
}

// The towers' patterns as the sample tower table lists them: the attribute and floor 0 of each tower.
struct TowerPattern {
    std::int32_t index;
    NAttribute attribute;
    std::int32_t angelBegin;
    std::int32_t dragonBegin;
};
constexpr TowerPattern kTowerPatterns[] = {
    {1, NAttribute::Fire, 5100, 5200},
    {2, NAttribute::Water, 5100, 5200},
};

const TowerPattern& PatternOf(std::int32_t index) {
    for (const TowerPattern& pattern : kTowerPatterns) {
        if (pattern.index == index) {
            return pattern;
        }
    }
    return kTowerPatterns[0];
}

// The pattern turns to the next one at its update time (the next midnight of the stand-in's calendar, which
// the client counts against the login's server time); a new pattern starts both ladders again.
void RollTowerPattern(ModeState& modes, const eng::DateTime& now) {
    if (modes.towerPattern != 0 && now < modes.towerNextUpdate) {
        return;
    }
    const std::size_t count = std::size(kTowerPatterns);
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (kTowerPatterns[i].index == modes.towerPattern) {
            next = (i + 1) % count;
        }
    }
    if (modes.towerPattern != 0) {
        modes.infinityClear = 0;
        modes.dragonClear = 0;
    }
    modes.towerPattern = kTowerPatterns[next].index;
    modes.towerNextUpdate = now.Date().AddDays(1);
}

// A tower opens at its unlock stage; only the progress floor of the tower may be started, with one light key;
// the dragon tower takes heroes of the pattern's attribute (heroes of rows the stand-in does not know pass).
template <class Records>
std::string TowerStart(AccountStore& store, Account& account, const std::string& json, bool dragon,
                       const char* packet) {
    auto request = Read<typename Records::Request>(json);
    ModeState& modes = account.modes;
    // The checks see today's pattern; a refused start keeps the pattern the account had.
    const auto kept =
        std::tuple{modes.towerPattern, modes.towerNextUpdate, modes.infinityClear, modes.dragonClear};
    const auto refuse = [&modes, &kept](C code) {
        std::tie(modes.towerPattern, modes.towerNextUpdate, modes.infinityClear, modes.dragonClear) = kept;
        return Code(code);
    };
    RollTowerPattern(modes, store.ServerNow());
    const TowerPattern& pattern = PatternOf(modes.towerPattern);
    const std::int32_t floor = request.stage_index - (dragon ? pattern.dragonBegin : pattern.angelBegin);
    // The floor is a row of the stage table the server was given: a ladder longer than its table ends there.
    if (floor != (dragon ? modes.dragonClear : modes.infinityClear) ||
        floor >= static_cast<std::int32_t>(NConstantsCS::InfinityDefine::MAX_FLOOR) ||
        (store.HasStageRules() && !store.FindStageRule(static_cast<std::uint32_t>(request.stage_index)))) {
        return refuse(C::ERROR_INFINITY_TOWER_DATA_ERROR);
    }
    if (const std::optional<C> refused =
            mode_support::EmptyTroopRefusal(store, account, packet, request.select_troops_no)) {
        return refuse(*refused);
    }
    NetUserInfo& user = account.userInfo;
    if (user.light_key < 1) {
        return refuse(C::ERROR_NOT_ENOUGH_LIGHTKEY);
    }
    if (dragon) {
        for (NetCardInfo& hero : account.heroes) {
            if (!hero.FindCardTroopInfo(TroopType::Troop_Dragon)) {
                continue;
            }
            const NAttribute attribute = store.Groups().TraitsOf(hero.card_index).attribute;
            if (attribute != NAttribute::None && attribute != pattern.attribute) {
                return refuse(C::ERROR_GAME_MODE_NOT_MATCH);
            }
        }
    }
    user.light_key -= 1;
    typename Records::Response reply;
    reply.game_key = IssueKey(account, packet, static_cast<std::uint32_t>(std::max(request.stage_index, 0)),
                              mode_support::StartTroopNo(request.select_troops_no));
    reply.po_lightkey = user.light_key;
    return Answer(reply);
}

std::string InfinityTowerInfo(AccountStore& store, Account& account, const std::string&) {
    RollTowerPattern(account.modes, store.ServerNow());
    WebPacket::InfinityTowerInfoRecords::Response reply;
    reply.infinity_clear_stage = account.modes.infinityClear;
    reply.dragon_clear_stage = account.modes.dragonClear;
    reply.monster_pattern = account.modes.towerPattern;
    reply.next_update_time = account.modes.towerNextUpdate;
    reply.remained_key = account.userInfo.light_key;
    return Answer(reply);
}

std::string InfinityTowerClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InfinityTowerClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.result.gameKey,
                                                {"InfinityTowerStartGame", "InfinityGoldStartGame"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    WebPacket::InfinityTowerClearGameRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const bool dragon = attempt->startPacket == "InfinityGoldStartGame";
        const TowerPattern& pattern = PatternOf(account.modes.towerPattern);
        std::int32_t& cleared = dragon ? account.modes.dragonClear : account.modes.infinityClear;
        // The progress is the floors cleared: the started floor's number plus one.
        const std::int32_t floor = static_cast<std::int32_t>(attempt->stageIndex) -
                                   (dragon ? pattern.dragonBegin : pattern.angelBegin);
        cleared = std::max(cleared, floor + 1);
        reply.game_result = GrantStageClear(store, account, *attempt, false);
        store.ReportAchievement(account, dragon ? "Dragon_StageClear" : "Infi_StageClear",
                                attempt->stageIndex);
    }
    reply.infinity_last_clear_stage = account.modes.infinityClear;
    reply.dragon_last_clear_stage = account.modes.dragonClear;
    reply.po_lightkey = account.userInfo.light_key;
    return Answer(reply);
}

SharedModeState::RaidBoss* FindBoss(AccountStore& store, std::uint64_t raidSeq) {
    for (auto& boss : store.Shared().raids) {
        if (boss.raidSeq == raidSeq) {
            return &boss;
        }
    }
    return nullptr;
}

// The account's attacks on the boss and the damage they did, read without filing an entry: an entry in the
// attacks makes the account one of the boss's attackers.
std::uint8_t RaidAttackCount(const Account& account, std::uint64_t raidSeq) {
    auto found = account.modes.raidAttacks.find(raidSeq);
    return found == account.modes.raidAttacks.end() ? 0 : found->second;
}

std::uint64_t RaidDamageDealt(const Account& account, std::uint64_t raidSeq) {
    auto found = account.modes.raidDamage.find(raidSeq);
    return found == account.modes.raidDamage.end() ? 0 : found->second;
}

std::string RaidInfo(AccountStore& store, Account& account, const std::string&) {
    WebPacket::RaidInfoRecords::Response reply;
    // The client counts each raid down to its end from the login's server time, so every boss comes with its
    // open window on the stand-in's calendar.
    const RaidWindow window = RaidOpenWindow(store.ServerNow());
    for (const auto& boss : store.Shared().raids) {
        NetRaidInfo raid;
        raid.RaidSeq = boss.raidSeq;
        raid.RaidIdx = boss.raidIdx;
        raid.RaidLevel = boss.level;
        raid.StartDateTime = window.start;
        raid.EndDateTime = window.end;
        raid.MaxHP = boss.maxHp;
        raid.CurHP = boss.curHp;
        raid.IsProgress = boss.curHp > 0 ? RaidProgress::Progress : RaidProgress::End;
        raid.AttackCount = RaidAttackCount(account, boss.raidSeq);
        raid.CanRecvReward =
            boss.curHp <= 0 && raid.AttackCount > 0 && account.modes.raidRewarded.count(boss.raidSeq) == 0;
        reply.raidList.push_back(raid);
    }
    return Answer(reply);
}

// One attacker of a boss as its account's entry tells it.
struct RaidAttacker {
    std::uint64_t userNo = 0;
    std::string nickName;
    std::uint64_t damage = 0;
};

// The accounts that attacked the boss, most damage first (equal damage in account order).
std::vector<RaidAttacker> RaidAttackers(const AccountStore& store, std::uint64_t raidSeq) {
    std::vector<RaidAttacker> attackers;
    store.ForEachEntry([&](const AccountStore::Entry& other) {
        const auto raid = std::ranges::find(other.raids, raidSeq, &AccountStore::Entry::Raid::raidSeq);
        if (raid != other.raids.end()) {
            attackers.push_back({other.userNo, other.nickName, raid->damage});
        }
    });
    std::stable_sort(attackers.begin(), attackers.end(),
                     [](const RaidAttacker& a, const RaidAttacker& b) { return a.damage > b.damage; });
    return attackers;
}

// The account's place among the attackers (1 for the most damage; past the last when it is none of them).
std::size_t AttackerPlace(const std::vector<RaidAttacker>& attackers, const Account& account) {
    return static_cast<std::size_t>(std::ranges::find(attackers, account.userNo, &RaidAttacker::userNo) -
                                    attackers.begin());
}

std::string RaidDetailInfo(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RaidDetailInfoRecords::Request>(json);
    if (!FindBoss(store, request.RaidSeq)) {
        return Code(C::ERROR_RAID_REWARD_RAID_INFO);
    }
    WebPacket::RaidDetailInfoRecords::Response reply;
    const std::vector<RaidAttacker> attackers = RaidAttackers(store, request.RaidSeq);
    reply.info.TotalUser = static_cast<std::uint32_t>(attackers.size());
    const std::size_t place = AttackerPlace(attackers, account);
    reply.info.Rank = place == attackers.size() ? 0 : static_cast<std::uint32_t>(place + 1);
    reply.info.Damage = RaidDamageDealt(account, request.RaidSeq);
    reply.info.TotalAttackCount = RaidAttackCount(account, request.RaidSeq);
    reply.info.IsRecvReward = account.modes.raidRewarded.count(request.RaidSeq) != 0;
    return Answer(reply);
}

std::string RaidRank(AccountStore& store, Account&, const std::string& json) {
    auto request = Read<WebPacket::RaidRankRecords::Request>(json);
    WebPacket::RaidRankRecords::Response reply;
    std::uint64_t rank = 0;
    for (const RaidAttacker& other : RaidAttackers(store, request.RaidSeq)) {
        RaidRankingInfo row;
        row.rank = ++rank;
        row.user_seq = other.userNo;
        row.nick_name = other.nickName;
        row.damage = other.damage;
        reply.raidRankList.push_back(std::move(row));
    }
    return Answer(reply);
}

NRewardReposit RaidCurrencyReposit(WealthType currency) {
    switch (currency) {
        case WealthType::DragonScales2:
            return NRewardReposit::Scales2Inven;
        case WealthType::DragonScales3:
            return NRewardReposit::Scales3Inven;
        default:
            return NRewardReposit::ScalesInven;
    }
}

// A boss's reward is claimed once, by one of its attackers, after its fall: a claim on a boss still standing
// is refused and leaves the claim for after the kill.
std::string RaidReward(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RaidRewardRecords::Request>(json);
    const SharedModeState::RaidBoss* boss = FindBoss(store, request.RaidSeq);
    if (!boss) {
        return Code(C::ERROR_RAID_REWARD_RAID_INFO);
    }
    if (RaidAttackCount(account, request.RaidSeq) == 0) {
        return Code(C::ERROR_RAID_REWARD_NO_ATTACK);
    }
    if (boss->curHp > 0) {
        return Code(C::ERROR_RAID_REWARD_NOT_END_RAID_1);
    }
    if (account.modes.raidRewarded.count(request.RaidSeq) != 0) {
        return Code(C::ERROR_RAID_REWARD_ALREADY_RECV_REWARD);
    }
    // The reward goes to the post box (the answer carries none): one line of the difficulty's raid
    // currency, by the attacker's place among the boss's attackers.
    const std::vector<RaidAttacker> attackers = RaidAttackers(store, request.RaidSeq);
    const auto place = static_cast<std::uint64_t>(AttackerPlace(attackers, account) + 1);
    const NRaidRewardData::Amount paid =
        RaidClaimReward(store.RaidRewards(), boss->difficulty, boss->level, place, attackers.size());
    std::vector<NetRewardData> rewards;
    if (paid.count > 0) {
        rewards.push_back(RewardGrants::Line(RaidCurrencyReposit(paid.currency), NRewardWay::Post,
                                             static_cast<std::uint32_t>(paid.count), 0));
    }
    if (!rewards.empty() && !PostBoxHolds(account, rewards.size())) {
        return Code(C::ERROR_POST_MAX);
    }
    PostRewards(account, rewards, "Raid reward", static_cast<std::uint32_t>(request.RaidSeq));
    account.modes.raidRewarded.insert(request.RaidSeq);
    return Code(C::OK);
}

std::string RaidGameStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RaidGameStartRecords::Request>(json);
    // Raids open at their unlock stage (the table's lock); each difficulty above Easy then waits for its own.
    SharedModeState::RaidBoss* boss = FindBoss(store, request.RaidSeq);
    if (!boss || boss->curHp <= 0) {
        return Code(C::ERROR_RAID_GAME_CLEAR_PROGRESS_RAID_INFO);
    }
    // The difficulty's content lock holds on every road to the start, a full scale's included.
    if (RaidStartLocked(boss->difficulty, account.modes.adventureDepth)) {
        return Code(C::ERROR_NOT_ENOUGH_USER_LEVEL);
    }
    if (const std::optional<C> refused =
            mode_support::EmptyTroopRefusal(store, account, "RaidGameStart", request.select_troops_no)) {
        return Code(*refused);
    }
    // The free attacks used, an attack costs rubies or a free ticket, which the attack's end reports.
    std::optional<NetUseMaterial> ticket;
    if (RaidAttackCount(account, request.RaidSeq) >= NConstantsCS::Raid::MAX_ATTACK_COUNT) {
        if (request.isRuby != 0) {
            if (account.userInfo.ruby < NConstantsCS::Raid::NEED_RUBY) {
                return Code(C::ERROR_NOT_ENOUGH_RUBY);
            }
            account.userInfo.ruby -= NConstantsCS::Raid::NEED_RUBY;
        } else {
            auto held = request.freeTicket
                            ? std::find_if(account.modes.items.begin(), account.modes.items.end(),
                                           [&](const NetItemInfo& item) {
                                               return item.item_seq == request.freeTicket->ItemSeq;
                                           })
                            : account.modes.items.end();
            if (held == account.modes.items.end() || held->item_count < NConstantsCS::Raid::NEED_TICKET) {
                return Code(C::ERROR_RAID_GAME_START_FREE_TICKET_COUNT);
            }
            held->item_count -= NConstantsCS::Raid::NEED_TICKET;
            ticket = NetUseMaterial{held->item_seq, NConstantsCS::Raid::NEED_TICKET};
        }
    }
    std::string reply = KeyStart<WebPacket::RaidGameStartRecords>(
        account, "RaidGameStart", static_cast<std::uint32_t>(request.RaidSeq));
    if (ticket) {
        auto key = Read<WebPacket::RaidGameStartRecords::Response>(reply).game_key;
        account.modes.raidTickets[key] = *ticket;
    }
    return reply;
}

std::string RaidGameClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RaidGameClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.result.gameKey, {"RaidGameStart"});
    if (!attempt) {
        return Code(C::ERROR_RAID_GAME_CLEAR_GAME_KEY);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    SharedModeState::RaidBoss* boss = FindBoss(store, attempt->stageIndex);
    WebPacket::RaidGameClearRecords::Response reply;
    if (boss) {
        // Every account shares the boss: an attack counts only the hit points that were left to take.
        const std::int64_t damage = RaidDamageTaken(boss->curHp, request.damage);
        boss->curHp = std::max<std::int64_t>(boss->curHp - damage, kRaidFloor);
        std::uint64_t& total = account.modes.raidDamage[boss->raidSeq];
        total += static_cast<std::uint64_t>(damage);
        reply.remaind_hp = static_cast<std::uint64_t>(boss->curHp);
        reply.totalDamage = total;
        std::uint8_t& attacks = account.modes.raidAttacks[boss->raidSeq];
        attacks = static_cast<std::uint8_t>(std::min(attacks + 1, 255));
        reply.attackCount = attacks;
        if (request.result.result == NGameResult::CLEAR) {
            store.ReportAchievement(account, "Raid_StageClear", 0);
        }
    }
    if (auto ticket = account.modes.raidTickets.find(request.result.gameKey);
        ticket != account.modes.raidTickets.end()) {
        reply.freeTicket = ticket->second;
        account.modes.raidTickets.erase(ticket);
    }
    reply.po_ruby = account.userInfo.ruby;
    return Answer(reply);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::DungeonTable() {
    static const std::map<std::string, Handler> table = {
        {"RaidInfo", RaidInfo},
        {"RaidDetailInfo", RaidDetailInfo},
        {"RaidRank", RaidRank},
        {"RaidReward", RaidReward},
        {"RaidGameStart", RaidGameStart},
        {"RaidGameClear", RaidGameClear},
        {"DailyDungeonInfo", DailyDungeonInfo},
        {"DailyDungeonStart", DailyDungeonStart},
        {"DailyDungeonClear", DailyDungeonClear},
        {"InfinityTowerInfo", InfinityTowerInfo},
        {"InfinityTowerClearGame", InfinityTowerClearGame},
        {"InfinityTowerStartGame",
         [](AccountStore& st, Account& a, const std::string& j) {
             return TowerStart<WebPacket::InfinityTowerStartGameRecords>(st, a, j, false,
                                                                         "InfinityTowerStartGame");
         }},
        {"InfinityGoldStartGame",
         [](AccountStore& st, Account& a, const std::string& j) {
             return TowerStart<WebPacket::InfinityGoldStartGameRecords>(st, a, j, true,
                                                                        "InfinityGoldStartGame");
         }},
    };
    return table;
}

}  // namespace testing_gameserver
