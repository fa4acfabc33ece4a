// The death temple and road trial requests as the stand-in answers them, over the stored accounts.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/RankingsType.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/modes/WebPacketDeathTempleInfo.h"
#include "client/net/packets/modes/WebPacketDeathTempleRank.h"
#include "client/net/packets/modes/WebPacketDeathTempleReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleSeasonReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleStartGame.h"
#include "client/net/packets/modes/WebPacketDeathTempleWaveClear.h"
#include "client/net/packets/modes/WebPacketDeathTemplelClearGame.h"
#include "client/net/packets/modes/WebPacketRoadTrialClearGame.h"
#include "client/net/packets/modes/WebPacketRoadTrialInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialInit.h"
#include "client/net/packets/modes/WebPacketRoadTrialMatchInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialReward.h"
#include "client/net/packets/modes/WebPacketRoadTrialSkip.h"
#include "client/net/packets/modes/WebPacketRoadTrialStageInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialStartGame.h"
#include "client/wire/NetAchievement.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::FindHero;
using handler::Read;
using mode_support::DrawPostLines;
using mode_support::IssueKey;
using mode_support::KeyStart;
using mode_support::LiveAttempt;
using mode_support::Opponent;
using mode_support::PostBoxHolds;
using mode_support::PostRewards;
using mode_support::PvpTroop;
using mode_support::ResultAttempt;

// The road trial's rules as the client holds them: the gates' rows from 71000, ten gates, ten difficulties,
// one reset at 500 rubies; a skip is free.
constexpr std::uint32_t kRoadTrialStartStage = 71000;
constexpr std::uint16_t kRoadTrialGates = 10;
constexpr std::uint16_t kRoadTrialMaxDifficulty = 10;
constexpr std::uint32_t kRoadTrialInitRuby = 500;
constexpr std::uint8_t kRoadTrialInitLimit = 1;

// Whether the run can fight that gate: the one after the last cleared only, while the run's reward is not
// taken and no defeat ended it.
C RoadTrialGateCode(const NetRoadTrialInfo& run, std::uint32_t gate) {
    if (run.isReward) {
        return C::ERROR_ROAD_TRIAL_IS_REWARD;
    }
    if (run.isDefeat) {
        return C::ERROR_ROAD_TRIAL_IS_DEFEAT;
    }
    return gate == std::uint32_t{run.stageClearIndex} + 1 ? C::OK : C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR;
}

// A run entered: its day is the start of the first gate, on the stand-in's calendar (the client holds the run
// to today's by the login's server time).
void EnterRoadTrial(NetRoadTrialInfo& run, eng::DateTime now) {
    if (run.roadTrialEnterDate == eng::DateTime()) {
        run.roadTrialEnterDate = now;
    }
}

// Every start takes one red key; without one nothing starts and nothing is spent.
std::string RoadTrialStartGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialStartGameRecords::Request>(json);
    NetRoadTrialInfo& run = account.modes.roadTrial;
    if (const C code = RoadTrialGateCode(run, request.stageIndex); code != C::OK) {
        return Code(code);
    }
    // The road trial is fought with its own troop (its one number).
    if (const std::optional<C> refused = mode_support::EmptyTroopRefusal(store, account, "RoadTrialStartGame", 1)) {
        return Code(*refused);
    }
    if (account.modes.roadTrialRedKeysUsed >= ModeState::kRoadTrialRedKeys) {
        return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
    }
    ++account.modes.roadTrialRedKeysUsed;
    EnterRoadTrial(run, store.ServerNow());
    return KeyStart<WebPacket::RoadTrialStartGameRecords>(account, "RoadTrialStartGame", request.stageIndex);
}

std::uint8_t Percent(std::uint8_t rate) {
    return std::min<std::uint8_t>(rate, 100);
}

// What a fought gate leaves: the player's heroes carry their hit points and mana (in percent) into the next
// gate, stamped with the run's day so that the client does not take them for a new run's and fill them
// again; the opponent's heroes keep theirs in the deck recorded for the gate.
void KeepRoadTrialStates(Account& account, std::uint16_t gate,
                         const WebPacket::RoadTrialClearGameRecords::Request& request) {
    const auto day = static_cast<std::uint16_t>(account.modes.roadTrial.roadTrialEnterDate.DayOfYear());
    for (const NetCardStateInfo& state : request.cardStateList) {
        NetCardInfo* hero = FindHero(account, state.cardSeq);
        hero->road_trial_hp_rate = Percent(state.cardHpRate);
        hero->road_trial_mp_rate = Percent(state.cardMpRate);
        hero->road_trial_enter_day = day;
    }
    auto recorded = account.modes.roadTrialGates.find(gate);
    if (recorded == account.modes.roadTrialGates.end()) {
        return;
    }
    for (const NetCardStateInfo& state : request.matchCardStateList) {
        for (NetCardInfo& hero : recorded->second.deck) {
            if (hero.card_seq == state.cardSeq) {
                hero.road_trial_hp_rate = Percent(state.cardHpRate);
                hero.road_trial_mp_rate = Percent(state.cardMpRate);
            }
        }
    }
}

std::string RoadTrialClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialClearGameRecords::Request>(json);
    ModeState::Attempt* attempt =
        ResultAttempt(store, account, request.gameResult.gameKey, {"RoadTrialStartGame"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.gameResult.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    NetRoadTrialInfo& run = account.modes.roadTrial;
    // The key answers for its own gate, and only while that gate is still the run's next one.
    if (static_cast<std::uint32_t>(request.gameResult.stageIndex) != attempt->stageIndex) {
        return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    }
    if (const C code = RoadTrialGateCode(run, attempt->stageIndex); code != C::OK) {
        return Code(code);
    }
    // A battle left sends no hit points: the heroes stay as they were.
    const NGameResult result = request.gameResult.result;
    const bool fought = result == NGameResult::CLEAR || result == NGameResult::FAIL;
    if (fought &&
        !std::all_of(request.cardStateList.begin(), request.cardStateList.end(),
                     [&](const NetCardStateInfo& state) { return FindHero(account, state.cardSeq); })) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    attempt->spent = true;
    if (fought) {
        KeepRoadTrialStates(account, static_cast<std::uint16_t>(attempt->stageIndex), request);
    }
    if (result == NGameResult::CLEAR) {
        ++run.stageClearIndex;
        run.roadTrialState = 0;
    } else if (result == NGameResult::FAIL) {
        run.isDefeat = true;
    }
    WebPacket::RoadTrialClearGameRecords::Response reply;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

std::string RoadTrialInfo(AccountStore&, Account& account, const std::string&) {
    WebPacket::RoadTrialInfoRecords::Response reply;
    reply.roadTrialInfo = account.modes.roadTrial;
    reply.SeasonId = 1;
    return Answer(reply);
}

// An opponent's answer: the rival's account and the deck met.
template <class Response>
Response RoadTrialOpponent(const Account& rival, std::vector<NetCardInfo> deck) {
    Response reply;
    reply.user_seq = rival.userNo;
    reply.nick_name = rival.nickName;
    reply.user_exp = rival.userInfo.user_exp;
    reply.pvp_deck = std::move(deck);
    reply.season_number = 1;
    return reply;
}

// The rival's road-trial troop (troop 1), placed in the league troop's slots the client reads an opponent
// from; a rival without one defends with its league troop.
std::vector<NetCardInfo> RoadTrialTroop(const Account& rival) {
    std::vector<NetCardInfo> deck;
    for (const NetCardInfo& hero : rival.heroes) {
        const std::uint8_t slot = hero.GetDeckSlotPos(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1);
        if (slot == 0) {
            continue;
        }
        NetCardInfo& placed = deck.emplace_back(hero);
        placed.card_troop_info.reset();
        placed.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, slot);
    }
    return deck.empty() ? PvpTroop(rival) : deck;
}

// The next gate's match at the difficulty asked (kept for its gate, the list padded with unchosen gates):
// the closest opponent's road-trial troop enters the gate whole. It is recorded as the gate's opponent; a
// new search for the same gate replaces it.
std::string RoadTrialMatchInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::RoadTrialMatchInfoRecords::Request>(json);
    NetRoadTrialInfo& run = account.modes.roadTrial;
    const auto gate = static_cast<std::uint16_t>(run.stageClearIndex + 1);
    if (const C code = RoadTrialGateCode(run, gate); code != C::OK) {
        return Code(code);
    }
    // A difficulty is one the difficulty dialog offers, 1 to the top (0 is none chosen, which pays nothing).
    if (gate > kRoadTrialGates || request.difficulty < 1 || request.difficulty > kRoadTrialMaxDifficulty ||
        (request.stageIndex != 0 && request.stageIndex != gate)) {
        return Code(C::ERROR_ROAD_TRIAL_INFO_DATA);
    }
    const Account* rival = Opponent(store, account);
    if (!rival) {
        return Code(C::ERROR_ROAD_TRIAL_INFO_DATA);
    }
    if (run.difficulty.size() < gate) {
        run.difficulty.resize(gate, 0);
    }
    run.difficulty[gate - 1] = request.difficulty;
    run.roadTrialState = 1;
    std::vector<NetCardInfo> deck = RoadTrialTroop(*rival);
    for (NetCardInfo& hero : deck) {
        hero.road_trial_hp_rate = 100;
        hero.road_trial_mp_rate = 100;
    }
    account.modes.roadTrialGates[gate] = {rival->userNo, deck};
    return Answer(RoadTrialOpponent<WebPacket::RoadTrialMatchInfoRecords::Response>(*rival, std::move(deck)));
}

// A gate's recorded opponent as the gate's battle left it; a gate not met yet shows the closest opponent,
// recording nothing.
std::string RoadTrialStageInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::RoadTrialStageInfoRecords::Request>(json);
    using Response = WebPacket::RoadTrialStageInfoRecords::Response;
    if (request.stageIndex < 1 || request.stageIndex > kRoadTrialGates) {
        return Code(C::ERROR_ROAD_TRIAL_INFO_DATA);
    }
    auto recorded = account.modes.roadTrialGates.find(request.stageIndex);
    if (recorded != account.modes.roadTrialGates.end()) {
        if (const Account* rival = store.FindByUserNo(recorded->second.rival)) {
            return Answer(RoadTrialOpponent<Response>(*rival, recorded->second.deck));
        }
    }
    if (const Account* rival = Opponent(store, account)) {
        return Answer(RoadTrialOpponent<Response>(*rival, RoadTrialTroop(*rival)));
    }
    return Code(C::ERROR_ROAD_TRIAL_INFO_DATA);
}

// A free skip, as the screen offers it after a reset: from a run not fought since the reset, to a gate up
// to the one the run had reached before it, while the run's reward is not taken.
std::string RoadTrialSkip(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialSkipRecords::Request>(json);
    NetRoadTrialInfo& run = account.modes.roadTrial;
    if (run.isReward) {
        return Code(C::ERROR_ROAD_TRIAL_IS_REWARD);
    }
    if (!NConstantsCS::RoadTrialDefine::CanSkipTo(request.skipStageIndex, run.stageClearIndex, run.initCount,
                                                  account.modes.roadTrialReachedGate)) {
        return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    }
    EnterRoadTrial(run, store.ServerNow());
    run.stageClearIndex = request.skipStageIndex;
    run.roadTrialState = 0;
    WebPacket::RoadTrialSkipRecords::Response reply;
    reply.userRuby = account.userInfo.ruby;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

// The run's reward as the client lists it: every gate passed, its items scaled by the difficulty chosen
// for it (difficulty / 10, truncated; nothing at 0, which makes no line), heroes whole and one post each,
// equal items summed.
std::vector<NetRewardData> RoadTrialRewards(const AccountStore& store, const NetRoadTrialInfo& run) {
    std::vector<NetRewardData> rewards;
    for (std::uint16_t k = 0; k < run.stageClearIndex && k < kRoadTrialGates; ++k) {
        const StageRule* rule = store.FindStageRule(kRoadTrialStartStage + k);
        if (!rule) {
            continue;
        }
        const std::uint32_t difficulty = k < run.difficulty.size() ? run.difficulty[k] : 0;
        for (const StageReward& entry : rule->rewards) {
            if (entry.way != NRewardWay::Clear) {
                continue;
            }
            if (entry.reposit == NRewardReposit::CardInven) {
                rewards.push_back(RewardGrants::Line(entry.reposit, NRewardWay::Post, 1, 0));
                rewards.back().RewardIndex = entry.index;
                continue;
            }
            const std::uint32_t amount = entry.count * std::min<std::uint32_t>(difficulty, 10) / 10;
            if (amount == 0) {
                continue;
            }
            auto same = std::find_if(rewards.begin(), rewards.end(), [&](const NetRewardData& line) {
                return line.RewardReposit == entry.reposit && line.RewardIndex == entry.index;
            });
            if (same != rewards.end()) {
                same->RewardCount += amount;
                continue;
            }
            rewards.push_back(RewardGrants::Line(entry.reposit, NRewardWay::Post, amount, 0));
            rewards.back().RewardIndex = entry.index;
        }
    }
    return rewards;
}

// The run's reward goes to the post box, once, and only while the box holds it all; a refusal changes
// nothing.
std::string RoadTrialReward(AccountStore& store, Account& account, const std::string&) {
    NetRoadTrialInfo& run = account.modes.roadTrial;
    if (run.isReward) {
        return Code(C::ERROR_ROAD_TRIAL_IS_REWARD);
    }
    if (run.stageClearIndex == 0) {
        return Code(C::ERROR_ROAD_TRIAL_REWARD_ZERO);
    }
    const std::vector<NetRewardData> rewards = RoadTrialRewards(store, run);
    if (!PostBoxHolds(account, rewards.size())) {
        return Code(C::ERROR_POST_MAX);
    }
    PostRewards(account, rewards, {}, 0);
    run.isReward = true;
    WebPacket::RoadTrialRewardRecords::Response reply;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

// A reset for 500 rubies, once a season; the run starts again at the first gate with its difficulties
// kept, and a refusal changes nothing.
std::string RoadTrialInit(AccountStore& store, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    NetRoadTrialInfo& run = account.modes.roadTrial;
    if (run.initCount >= kRoadTrialInitLimit) {
        return Code(C::ERROR_ROAD_TRIAL_INIT_OVER);
    }
    if (user.ruby < kRoadTrialInitRuby) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    user.ruby -= kRoadTrialInitRuby;
    account.modes.roadTrialReachedGate = run.stageClearIndex;
    NetRoadTrialInfo fresh;
    fresh.initCount = static_cast<std::uint8_t>(run.initCount + 1);
    fresh.difficulty = run.difficulty;
    fresh.roadTrialEnterDate = store.ServerNow();
    run = fresh;
    // A new run meets its opponents afresh, and every hero enters it whole.
    account.modes.roadTrialGates.clear();
    for (NetCardInfo& hero : account.heroes) {
        hero.road_trial_enter_day = 0;
    }
    WebPacket::RoadTrialInitRecords::Response reply;
    reply.userRuby = user.ruby;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

// The death temple's seasons: fortnights from the account's first season, each ending in a three-hour
// settlement. A new account's first season began a day before its first temple request.
constexpr std::int64_t kSeasonDays = 14;
constexpr double kSettlementHours = 3.0;
// A run ends at wave 20 at the latest; its points are round(0.8 x wave x wave), as the client counts.
constexpr std::uint32_t kMaxWave = 20;

struct TempleSeason {
    std::uint64_t id = 0;
    eng::DateTime start;
    eng::DateTime end;
    eng::DateTime calculate;
    bool Running(eng::DateTime now) const { return now >= start && now <= end; }
};

TempleSeason SeasonAt(Account& account, eng::DateTime now) {
    eng::DateTime& first = account.modes.deathTempleSeasonStart;
    if (first == eng::DateTime::MinValue()) {
        first = now.AddDays(-1);
    }
    const std::int64_t days = std::max<std::int64_t>((now - first).Ticks() / eng::TimeSpan::TicksPerDay, 0);
    TempleSeason season;
    season.id = static_cast<std::uint64_t>(days / kSeasonDays) + 1;
    season.start = first.AddDays(static_cast<double>((season.id - 1) * kSeasonDays));
    season.calculate = season.start.AddDays(static_cast<double>(kSeasonDays));
    season.end = season.calculate.AddHours(-kSettlementHours);
    return season;
}

// An ended season settles into its reward: the account's place among the accounts with league points
// earns the first season row of the reward table that covers it, to be claimed once; the league points and
// the best run start again with the new season. A record that names no season yet counts in the running one.
void SettleSeason(const AccountStore& store, Account& account, const TempleSeason& season) {
    ModeState& modes = account.modes;
    if (modes.deathTempleSeasonId == 0) {
        modes.deathTempleSeasonId = season.id;
        return;
    }
    if (modes.deathTempleSeasonId >= season.id) {
        return;
    }
    if (modes.deathTempleLp > 0) {
        std::uint64_t rank = 1;
        std::uint64_t ranked = 0;
        store.ForEachEntry([&](const AccountStore::Entry& other) {
            ranked += other.deathTempleLp > 0 ? 1 : 0;
            rank += other.deathTempleLp > modes.deathTempleLp ? 1 : 0;
        });
        if (const TempleRewardRules::Row* row = store.TempleRewards().ForPlace(rank, ranked)) {
            modes.deathTempleSeasonReward = static_cast<std::uint32_t>(modes.deathTempleSeasonId);
            modes.deathTempleSeasonRewardData = row->id;
        }
    }
    modes.deathTempleLp = 0;
    modes.deathTempleBest = 0;
    modes.deathTempleSeasonId = season.id;
}

// The season running now, the account's record settled into it first.
TempleSeason CurrentSeason(const AccountStore& store, Account& account, eng::DateTime now) {
    const TempleSeason season = SeasonAt(account, now);
    SettleSeason(store, account, season);
    return season;
}

std::uint32_t SurvivalPoints(std::uint32_t wave) {
    const std::uint32_t w = std::min(wave, kMaxWave);
    return static_cast<std::uint32_t>(std::lround(static_cast<float>(w * w) * 0.8f));
}

// Skulls come back one an hour up to the free cap; the clock starts with the account's first temple request
// and keeps the part of an hour already waited.
void RegainSkulls(Account& account, eng::DateTime now) {
    NetUserInfo& user = account.userInfo;
    eng::DateTime& clock = account.modes.deathTempleSkullTime;
    constexpr std::uint32_t cap = NConstantsCS::WealthDefine::SKULL_AUTO_CHARGE_CNT_MAX;
    const auto period = static_cast<std::int64_t>(NConstantsCS::WealthDefine::SKULL_AUTO_CHARGE_SEC *
                                                  static_cast<double>(eng::TimeSpan::TicksPerSecond));
    if (clock == eng::DateTime::MinValue() || user.skull >= cap || now < clock) {
        clock = now;
        return;
    }
    const std::int64_t gained = (now - clock).Ticks() / period;
    if (gained <= 0) {
        return;
    }
    user.skull = static_cast<std::uint32_t>(std::min<std::int64_t>(cap, user.skull + gained));
    clock = user.skull >= cap ? now : clock.AddTicks(gained * period);
}

NetDeathTempleInfo DeathTempleRecord(const AccountStore& store, const Account& account) {
    NetDeathTempleInfo info;
    info.lp = account.modes.deathTempleLp;
    info.dt_point = account.modes.deathTempleBest;
    // The rank among the stored accounts by league points (ties share the better place).
    std::uint64_t rank = 1;
    store.ForEachEntry([&](const AccountStore::Entry& other) {
        rank += other.deathTempleLp > account.modes.deathTempleLp ? 1 : 0;
    });
    info.my_rank = rank;
    info.my_tier_rank = rank;
    return info;
}

std::string DeathTempleInfo(AccountStore& store, Account& account, const std::string&) {
    const eng::DateTime now = store.ServerNow();
    RegainSkulls(account, now);
    const TempleSeason season = CurrentSeason(store, account, now);
    WebPacket::DeathTempleInfoRecords::Response reply;
    reply.skull = static_cast<std::uint16_t>(std::min<std::uint32_t>(account.userInfo.skull, 0xFFFF));
    reply.skull_last_update_time = account.modes.deathTempleSkullTime;
    reply.deathTempleInfo = DeathTempleRecord(store, account);
    NetDeathTempleSeasonInfo& window = reply.seasonInfo.emplace();
    window.seasonId = season.id;
    window.startDt = season.start;
    window.endDt = season.end;
    window.calculateDt = season.calculate;
    reply.current_score = account.modes.deathTempleKeptScore;
    reply.current_wave = account.modes.deathTempleKeptWave;
    reply.last_season_reward_id = account.modes.deathTempleSeasonReward;
    reply.last_season_reward_data_id = account.modes.deathTempleSeasonRewardData;
    return Answer(reply);
}

std::string DeathTempleStartGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTempleStartGameRecords::Request>(json);
    // The floor started must be one of the temple's stages (a stand-in without a stage table has none to
    // judge by): its reward row is what the clear pays.
    if (store.HasStageRules()) {
        const StageRule* floor =
            store.FindStageRule(static_cast<std::uint32_t>(std::max(request.stage_index, 0)));
        if (!floor || floor->mode != NGameMode::DeathTemple) {
            return Code(C::ERROR_DEATH_TEMPLE_START_STAGE_DATA);
        }
    }
    const eng::DateTime now = store.ServerNow();
    if (!CurrentSeason(store, account, now).Running(now)) {
        return Code(C::ERROR_DEATH_TEMPLE_START_NO_SEASON);
    }
    // A kept run must be collected before the next one.
    if (account.modes.deathTempleKeptScore > 0) {
        return Code(C::ERROR_DEATH_TEMPLE_START_GAME_MODE);
    }
    if (const std::optional<C> refused =
            mode_support::EmptyTroopRefusal(store, account, "DeathTempleStartGame", 1)) {
        return Code(*refused);
    }
    RegainSkulls(account, now);
    NetUserInfo& user = account.userInfo;
    if (user.skull < 1) {
        return Code(C::ERROR_NOT_ENOUGH_SKULL);
    }
    // The clock of a full stock starts with the skull spent.
    if (user.skull >= NConstantsCS::WealthDefine::SKULL_AUTO_CHARGE_CNT_MAX) {
        account.modes.deathTempleSkullTime = now;
    }
    user.skull -= 1;
    WebPacket::DeathTempleStartGameRecords::Response reply;
    reply.game_key = IssueKey(account, "DeathTempleStartGame",
                              static_cast<std::uint32_t>(std::max(request.stage_index, 0)));
    reply.po_skull = user.skull;
    reply.skull_update_time = account.modes.deathTempleSkullTime;
    return Answer(reply);
}

std::string DeathTempleWaveClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTempleWaveClearRecords::Request>(json);
    if (!LiveAttempt(account, request.game_key, {"DeathTempleStartGame"})) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY);
    }
    if (request.clear_wave > kMaxWave) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_WAVE);
    }
    return Code(C::OK);
}

std::string DeathTemplelClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTemplelClearGameRecords::Request>(json);
    ModeState::Attempt* attempt =
        ResultAttempt(store, account, request.result.gameKey, {"DeathTempleStartGame"});
    if (!attempt) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    if (request.wave > kMaxWave) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_WAVE);
    }
    const eng::DateTime now = store.ServerNow();
    if (!CurrentSeason(store, account, now).Running(now)) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_NO_SEASON);
    }
    attempt->spent = true;
    ModeState& modes = account.modes;
    // The points come from the wave reached, not from what the client says they are.
    const std::uint32_t points = SurvivalPoints(request.wave);
    WebPacket::DeathTemplelClearGameRecords::Response reply;
    // A run left after a wave is kept, to be collected later; it counts for nothing yet.
    if (request.result.result == NGameResult::EXIT) {
        if (request.wave >= 1) {
            modes.deathTempleKeptScore = points;
            modes.deathTempleKeptWave = request.wave;
        }
        return Answer(reply);
    }
    modes.deathTempleBest = std::max(modes.deathTempleBest, points);
    modes.deathTempleLp += request.wave;
    reply.reward_data_list.emplace();
    if (request.result.result == NGameResult::CLEAR) {
        store.ReportAchievement(account, "DeathTemple_Clear", 0);
        // The floor's reward row, as its interval panel lists it: the clear's gold, account and hero
        // experience and its entries, the first clear's once per floor. The attempt is spent.
        const bool firstClear = modes.deathTempleCleared.insert(attempt->stageIndex).second;
        reply.reward_data_list =
            std::move(mode_support::GrantStageClear(store, account, *attempt, firstClear).reward_data_list);
    }
    reply.deathTempleInfo = DeathTempleRecord(store, account);
    return Answer(reply);
}

// The tier ranking ranks the tier group asked, the friends' ranking the player among their friends, the
// others every account; by league points, then best points.
std::string DeathTempleRank(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTempleRankRecords::Request>(json);
    using Entry = AccountStore::Entry;
    std::vector<const Entry*> sorted;
    store.ForEachEntry([&](const Entry& other) {
        if (request.type == static_cast<std::uint8_t>(RankingsType::Tier) &&
            NDataManager::FindPvpTierGroupByLP(other.deathTempleLp) != request.tier &&
            !(request.tier == TierGroup::Brons &&
              NDataManager::FindPvpTierGroupByLP(other.deathTempleLp) == TierGroup::None)) {
            return;
        }
        if (request.type == static_cast<std::uint8_t>(RankingsType::Friend) && other.userNo != account.userNo &&
            account.social.friends.count(other.userNo) == 0) {
            return;
        }
        sorted.push_back(&other);
    });
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        if (a->deathTempleLp != b->deathTempleLp) {
            return a->deathTempleLp > b->deathTempleLp;
        }
        return a->deathTempleBest > b->deathTempleBest;
    });
    WebPacket::DeathTempleRankRecords::Response reply;
    reply.rank_list.emplace();
    std::uint64_t rank = 0;
    for (const Entry* other : sorted) {
        NetDeathTempleRankingInfo row;
        row.rank = ++rank;
        row.user_seq = other->userNo;
        row.nick_name = other->nickName;
        row.user_exp = other->userExp;
        row.death_point = other->deathTempleLp;
        reply.rank_list->emplace_back(std::move(row));
    }
    return Answer(reply);
}

// The kept run's reward: its points in gold, reported as final counters; the run is collected. Nothing
// kept: refused, nothing changes.
std::string DeathTempleReward(AccountStore&, Account& account, const std::string&) {
    ModeState& modes = account.modes;
    if (modes.deathTempleKeptScore == 0) {
        return Code(C::ERROR_DEATH_TEMPLE_REWARD_ZERO);
    }
    WebPacket::DeathTempleRewardRecords::Response reply;
    reply.reward_data_list.emplace();
    RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven, modes.deathTempleKeptScore);
    reply.reward_data_list->push_back(RewardGrants::Line(NRewardReposit::GoldInven, NRewardWay::Clear,
                                                         modes.deathTempleKeptScore, account.userInfo.gold));
    modes.deathTempleKeptScore = 0;
    modes.deathTempleKeptWave = 0;
    return Answer(reply);
}

// The season reward the account holds, claimed once into the post box (a post per reward, as the client
// marks the box stale on this answer); without one, or with a box that cannot hold it, the claim is refused
// and nothing changes.
std::string DeathTempleSeasonReward(AccountStore& store, Account& account, const std::string&) {
    ModeState& modes = account.modes;
    // The claim sees the seasons settled by now; a refusal keeps the account's season record as it was.
    const auto kept = std::tuple{modes.deathTempleSeasonStart,  modes.deathTempleSeasonId,
                                 modes.deathTempleSeasonReward, modes.deathTempleSeasonRewardData,
                                 modes.deathTempleLp,           modes.deathTempleBest};
    const auto refuse = [&modes, &kept](C code) {
        std::tie(modes.deathTempleSeasonStart, modes.deathTempleSeasonId, modes.deathTempleSeasonReward,
                 modes.deathTempleSeasonRewardData, modes.deathTempleLp, modes.deathTempleBest) = kept;
        return Code(code);
    };
    CurrentSeason(store, account, store.ServerNow());
    if (modes.deathTempleSeasonReward == 0) {
        return refuse(C::ERROR_DEATH_TEMPLE_REWARD_SEASON);
    }
    std::vector<NetRewardData> rewards;
    if (const TempleRewardRules::Row* row = store.TempleRewards().Find(modes.deathTempleSeasonRewardData)) {
        rewards = DrawPostLines(store, row->rewards);
    }
    if (!rewards.empty() && !PostBoxHolds(account, rewards.size())) {
        return refuse(C::ERROR_POST_MAX);
    }
    PostRewards(account, rewards, "Death temple season reward", modes.deathTempleSeasonRewardData);
    modes.deathTempleSeasonReward = 0;
    modes.deathTempleSeasonRewardData = 0;
    return Code(C::OK);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::TempleTrialTable() {
    static const std::map<std::string, Handler> table = {
        {"RoadTrialStartGame", RoadTrialStartGame},
        {"RoadTrialClearGame", RoadTrialClearGame},
        {"RoadTrialInfo", RoadTrialInfo},
        {"RoadTrialMatchInfo", RoadTrialMatchInfo},
        {"RoadTrialStageInfo", RoadTrialStageInfo},
        {"RoadTrialSkip", RoadTrialSkip},
        {"RoadTrialReward", RoadTrialReward},
        {"RoadTrialInit", RoadTrialInit},
        {"DeathTempleInfo", DeathTempleInfo},
        {"DeathTempleStartGame", DeathTempleStartGame},
        {"DeathTempleWaveClear", DeathTempleWaveClear},
        {"DeathTemplelClearGame", DeathTemplelClearGame},
        {"DeathTempleRank", DeathTempleRank},
        {"DeathTempleSeasonReward", DeathTempleSeasonReward},
        {"DeathTempleReward", DeathTempleReward},
    };
    return table;
}

}  // namespace testing_gameserver
