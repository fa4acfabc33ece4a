#include "testing/gameserver/ModeHandlers.h"

#include "testing/gameserver/GuildWarHandlers.h"

#include "testing/gameserver/EventHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/StoryHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NStageProgress.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/net/packets/adventure/WebPacketAchievementUpdate.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureClearTicket.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonClear.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonStart.h"
#include "client/net/packets/adventure/WebPacketAdventureRewards.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryClear.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryStart.h"
#include "client/net/packets/adventure/WebPacketAdventureWaveClear.h"
#include "client/net/packets/adventure/WebPacketGameContinue.h"
#include "client/net/packets/adventure/WebPacketQuestStageClear.h"
#include "client/net/packets/adventure/WebPacketQuestStageStart.h"
#include "client/net/packets/events/WebPacketEventStageClear.h"
#include "client/net/packets/events/WebPacketEventStageStart.h"
#include "client/net/packets/guild/WebPacketGuildWarClearGame.h"
#include "client/net/packets/guild/WebPacketGuildWarStartGame.h"
#include "client/net/packets/modes/WebPacketDailyDungeonClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonInfo.h"
#include "client/net/packets/modes/WebPacketDailyDungeonStart.h"
#include "client/net/packets/modes/WebPacketFriendlyMatch.h"
#include "client/net/packets/modes/WebPacketInfinityGoldStartGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerInfo.h"
#include "client/net/packets/modes/WebPacketInfinityTowerStartGame.h"
#include "client/net/packets/modes/WebPacketPvpClearGame.h"
#include "client/net/packets/modes/WebPacketPvpFriendRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRank.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankSeasonInfo.h"
#include "client/net/packets/modes/WebPacketPvpHallOfFameRankUserInfo.h"
#include "client/net/packets/modes/WebPacketPvpHistoryInfo.h"
#include "client/net/packets/modes/WebPacketPvpInfo.h"
#include "client/net/packets/modes/WebPacketPvpMyRank.h"
#include "client/net/packets/modes/WebPacketPvpRegister.h"
#include "client/net/packets/modes/WebPacketPvpRivalInfo.h"
#include "client/net/packets/modes/WebPacketPvpSeasonReward.h"
#include "client/net/packets/modes/WebPacketPvpSelectMatch.h"
#include "client/net/packets/modes/WebPacketPvpStartGame.h"
#include "client/net/packets/modes/WebPacketPvpThisWeeklyRank.h"
#include "client/net/packets/modes/WebPacketPvpTierRank.h"
#include "client/net/packets/modes/WebPacketRaidDetailInfo.h"
#include "client/net/packets/modes/WebPacketRaidGameClear.h"
#include "client/net/packets/modes/WebPacketRaidGameStart.h"
#include "client/net/packets/modes/WebPacketRaidInfo.h"
#include "client/net/packets/modes/WebPacketRaidRank.h"
#include "client/net/packets/modes/WebPacketRaidReward.h"
#include "client/net/session/WebPacketSyncData.h"
#include "client/wire/NetAchievement.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/math/Saturate.h"
#include "testing/gameserver/CouponHandlers.h"
#include "testing/gameserver/QuestHandlers.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <map>
#include <type_traits>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

// The stand-in's rules: what a start costs and what a clear of stage N grants.
constexpr std::uint32_t kAdventureCrystalCost = 6;
constexpr std::uint32_t kDungeonCrystalCost = 10;
// The client asks the same price (COMMON_CONTINUE_RUBY).
constexpr std::uint32_t kContinueRubyCost = 50;

using handler::Answer;
using handler::Code;

// The battle key a request names, if any: the families carry it at the top ("game_key") or in their result
// block ("gameKey"); issued keys hold no quote, so the text up to the next one is the key.
std::string RequestGameKey(const std::string& json) {
    for (const char* name : {"\"game_key\":\"", "\"gameKey\":\""}) {
        const std::size_t at = json.find(name);
        if (at != std::string::npos) {
            const std::size_t begin = at + std::char_traits<char>::length(name);
            const std::size_t end = json.find('"', begin);
            if (end != std::string::npos) {
                return json.substr(begin, end - begin);
            }
        }
    }
    return {};
}
using handler::FindHero;
using handler::FindItem;
using handler::Read;
using mode_support::EmptyTroopRefusal;
using mode_support::GrantClear;
using mode_support::GrantStageClear;
using mode_support::GrantStageRewards;
using mode_support::IssueKey;
using mode_support::LiveAttempt;
using mode_support::ResultAttempt;
using mode_support::StartTroopNo;

// The stage's rule from the table the server was given; without a table, the stand-in's fixed price and no
// grant (a clear pays what a table says, and there is none).
std::optional<StageRule> AdventureRule(const AccountStore& store, std::uint32_t stage) {
    if (!store.HasStageRules()) {
        return StageRule{kAdventureCrystalCost};
    }
    const StageRule* rule = store.FindStageRule(stage);
    return rule ? std::optional<StageRule>(*rule) : std::nullopt;
}

// A won clear or a sweep's run of a chapter's adventure stage raises the chapter's crystal-dungeon charge by
// this much, up to the full charge: a dungeon step takes 20 + 25 per step, so two clears open Easy and seven
// open Epic.
constexpr std::int32_t kClearCharge = 10;
constexpr std::int32_t kFullCharge = 100;

// The stage's chapter's charge after `runs` clears of it, which the clear answers carry (0 outside a
// chapter).
std::int32_t RaiseChapterCharge(Account& account, const StageRule& rule, std::size_t runs) {
    if (rule.chapter <= 0 || !rule.adventure) {
        return 0;
    }
    const auto found = account.modes.crystalCharge.find(rule.chapter);
    const std::int32_t held = found == account.modes.crystalCharge.end() ? 0 : found->second;
    if (runs == 0) {
        return held;
    }
    const std::int32_t raised = static_cast<std::int32_t>(
        std::min<std::int64_t>(held + static_cast<std::int64_t>(runs) * kClearCharge, kFullCharge));
    account.modes.crystalCharge[rule.chapter] = std::max(held, raised);
    return std::max(held, raised);
}

// The client offers a stage up to the one after the progress, and the server holds to the same rule (without
// a table the stand-in's stages are not numbered in the order of play, so it does not).
bool PlayableByProgress(const AccountStore& store, const Account& account, std::int64_t stage) {
    return !store.HasStageRules() || NStageProgress::IsPlayableStage(stage, account.modes.adventureDepth);
}

// The row names the mode the start plays; without a table every stage plays in every mode.
bool OfMode(const AccountStore& store, const StageRule& rule, NGameMode mode) {
    return !store.HasStageRules() || rule.mode == mode;
}

std::string AdventureStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStartRecords::Request>(json);
    const std::optional<StageRule> rule = AdventureRule(store, request.stage_index);
    // A stage without a wave has nothing to fight: no battle is started for it, nothing is taken.
    if (!rule || rule->waves == 0) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    // The towers', dungeons' and events' floors share the stage table; each is started by its own mode.
    if (!rule->adventure) {
        return Code(C::ERROR_GAME_MODE_NOT_MATCH);
    }
    if (!PlayableByProgress(store, account, request.stage_index)) {
        return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    }
    if (const std::optional<C> refused =
            EmptyTroopRefusal(store, account, "AdventureStart", request.select_troops_no)) {
        return Code(*refused);
    }
    NetUserInfo& user = account.userInfo;
    if (user.crystal < rule->needCrystal) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= rule->needCrystal;
    WebPacket::AdventureStartRecords::Response reply;
    reply.game_key =
        IssueKey(account, "AdventureStart", request.stage_index, StartTroopNo(request.select_troops_no));
    reply.drop_reward_info.is_drop_gold = true;
    reply.epic_monster_charge = ModeHandlers::EpicCharge(store, account, request.stage_index);
    // A full gauge brings the stage's traps into this battle and is spent on them.
    const bool traps =
        std::any_of(rule->waveTraps.begin(), rule->waveTraps.end(), [](std::int32_t t) { return t > 0; });
    if (reply.epic_monster_charge >= ModeHandlers::kFullEpicCharge && traps) {
        reply.wave_trap_list = rule->waveTraps;
        reply.epic_monster_charge = 0;
        account.modes.adventureEpicCharge[*store.ChapterOfStage(request.stage_index)] = 0;
    }
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    reply.total_gold = user.gold;
    reply.select_stage_index = static_cast<std::int32_t>(request.stage_index);
    return Answer(reply);
}

// A closed crystal dungeon takes 20 + 25 charge points a step and then stays open for an hour, during which
// entering is free; the server checks the charge itself, whatever the client decided. Stages the table does
// not place in a chapter are not charge-checked.
std::string AdventureDungeonStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureDungeonStartRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    const std::optional<StageRule> rule = AdventureRule(store, request.stage_index);
    if (!rule) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    if (!OfMode(store, *rule, NGameMode::CrystalDungeon)) {
        return Code(C::ERROR_GAME_MODE_NOT_MATCH);
    }
    // The chapter's crystal slot follows its last Epic stage, which the map opens the dungeon by.
    if (const ChapterRule* chapter = store.FindChapterRule(rule->chapter); chapter && store.HasStageRules()) {
        const std::vector<std::uint32_t>& epic =
            chapter->stages[static_cast<std::size_t>(NLevelOfDifficulty::Epic)];
        if (epic.empty() || !PlayableByProgress(store, account, epic.back())) {
            return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
        }
    }
    if (const std::optional<C> refused =
            EmptyTroopRefusal(store, account, "AdventureDungeonStart", request.select_troops_no)) {
        return Code(*refused);
    }
    // The open hour is on the stand-in's calendar, which the client's count-down reads.
    const eng::DateTime now = store.ServerNow();
    // Read without making entries: a refused start leaves the account as it was.
    const auto chargeAt = account.modes.crystalCharge.find(rule->chapter);
    const auto openAt = account.modes.crystalOpenUntil.find(rule->chapter);
    std::int32_t charge = chargeAt == account.modes.crystalCharge.end() ? 0 : chargeAt->second;
    eng::DateTime openUntil =
        openAt == account.modes.crystalOpenUntil.end() ? eng::DateTime() : openAt->second;
    const bool open = openUntil > now;
    const std::int32_t need = 20 + 25 * rule->step;
    if (rule->chapter > 0 && !open && charge < need) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL_CHARGE_POINT);
    }
    if (user.crystal < kDungeonCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kDungeonCrystalCost;
    WebPacket::AdventureDungeonStartRecords::Response reply;
    if (rule->chapter > 0) {
        if (!open) {
            charge -= need;
            openUntil = now.AddHours(1);
            account.modes.crystalCharge[rule->chapter] = charge;
            account.modes.crystalOpenUntil[rule->chapter] = openUntil;
        }
        reply.after_charge_point = charge;
        reply.dungeon_open_time = openUntil;
    }
    reply.game_key = IssueKey(account, "AdventureDungeonStart", request.stage_index,
                              StartTroopNo(request.select_troops_no));
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    reply.select_stage_index = static_cast<std::int32_t>(request.stage_index);
    return Answer(reply);
}

std::string AdventureWaveClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureWaveClearRecords::Request>(json);
    ModeState::Attempt* attempt = LiveAttempt(account, request.game_key, {"AdventureStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (request.stage_index != attempt->stageIndex) {
        return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    }
    WebPacket::AdventureWaveClearRecords::Response reply;
    reply.cardInfoList = RewardGrants::GrantHeroExp(store, account, attempt->troopNo, 0);
    return Answer(reply);
}

std::string AdventureClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.result.gameKey, {"AdventureStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    // A key answers for the stage it was issued for only.
    if (request.result.stageIndex != 0 &&
        static_cast<std::uint32_t>(request.result.stageIndex) != attempt->stageIndex) {
        return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    }
    // Nor is a win over no wave granted, whatever issued the key.
    if (const std::optional<StageRule> rule = AdventureRule(store, attempt->stageIndex);
        request.result.result == NGameResult::CLEAR && rule && rule->waves == 0) {
        return Code(C::ERROR_STAGE_CLEAR_WAVE_NOT_MATCH);
    }
    attempt->spent = true;
    attempt->lost = request.result.result == NGameResult::FAIL;
    ModeState& modes = account.modes;
    WebPacket::AdventureClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const std::uint32_t stage = attempt->stageIndex;
        const bool firstClear = modes.adventureDepth < stage;
        const StageRule rule = AdventureRule(store, stage).value_or(StageRule{});
        const NRewardData::ClearExp exp = mode_support::ClearExpOf(rule);
        reply.game_result =
            GrantClear(account, rule.clearGold, static_cast<std::uint32_t>(exp.account), firstClear);
        GrantStageRewards(store, account, rule, firstClear, *reply.game_result);
        reply.game_result->card_exp = static_cast<std::uint32_t>(exp.card);
        reply.cardInfoList = RewardGrants::GrantHeroExp(
            store, account, attempt->troopNo, reply.game_result->card_exp, &reply.is_card_level_max);
        reply.charge_point = RaiseChapterCharge(account, rule, 1);
        modes.adventureDepth = std::max(modes.adventureDepth, stage);
        std::uint8_t& stars = modes.adventureStars[stage];
        // A stage has three stars: a larger count from the client would count towards the star rewards.
        constexpr std::uint8_t kStageStars = 3;
        stars = std::max(stars, std::min(request.star, kStageStars));
        account.userInfo.highest_clear_advstage_index = modes.adventureDepth;
        reply.epic_monster_charge = ModeHandlers::RaiseEpicCharge(store, account, stage);
        store.ReportAchievement(account, "Adven_StageClear", stage);
    }
    reply.adv_progress = static_cast<std::int32_t>(modes.adventureDepth);
    return Answer(reply);
}

std::string AdventureDungeonClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureDungeonClearRecords::Request>(json);
    ModeState::Attempt* attempt =
        ResultAttempt(store, account, request.result.gameKey, {"AdventureDungeonStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    attempt->lost = request.result.result == NGameResult::FAIL;
    WebPacket::AdventureDungeonClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        // A dungeon clear pays its gold, the account's experience and its reward row's clear and drop
        // rewards; it is no first clear and gives the heroes no experience.
        const StageRule rule = AdventureRule(store, attempt->stageIndex).value_or(StageRule{});
        reply.game_result =
            GrantClear(account, rule.clearGold,
                       static_cast<std::uint32_t>(mode_support::ClearExpOf(rule).account), false);
        GrantStageRewards(store, account, rule, false, *reply.game_result);
    }
    return Answer(reply);
}

// A sweep clears a stage already cleared with three stars once per ticket named (at most 10, and never more
// runs than kill entries); the tickets must be held, and each run made spends one. Each run takes the
// stage's crystals while they last and grants the clear the
// server computes with the rows' repeat rewards and drops drawn for it; the sweeps stop early when the
// crystals run out. The kill counts are the client's draws: a run claiming more than 5 heroes a wave of the
// stage is refused.
std::string AdventureClearTicket(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureClearTicketRecords::Request>(json);
    const std::optional<StageRule> rule = AdventureRule(store, request.stage_index);
    if (!rule) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    constexpr std::uint8_t kSweepStars = 3;
    const auto stars = account.modes.adventureStars.find(request.stage_index);
    if (stars == account.modes.adventureStars.end() || stars->second < kSweepStars) {
        return Code(C::ERROR_STAGE_STAR_NOT_CONDITION);
    }
    constexpr std::uint32_t kMaxTickets = 10;
    constexpr std::uint32_t kHeroesPerWave = 5;
    // The tickets named must be the account's own stacks, each holding what is named of it.
    std::map<std::uint64_t, std::uint64_t> named;
    for (const NetUseMaterial& stack : request.use_item) {
        named[stack.ItemSeq] += stack.UseCount;
    }
    std::uint64_t tickets = 0;
    for (const auto& [seq, count] : named) {
        const NetItemInfo* held = FindItem(account, seq);
        if (!held || held->item_count < count) {
            return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
        }
        tickets += count;
    }
    const std::size_t runs =
        std::min<std::size_t>({static_cast<std::size_t>(std::min<std::uint64_t>(tickets, kMaxTickets)),
                               request.monster_kill.size()});
    if (runs == 0 || request.boss_monster_kill.size() < runs) {
        return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
    }
    for (std::size_t run = 0; run < runs; ++run) {
        if (std::uint32_t{request.monster_kill[run]} + request.boss_monster_kill[run] >
            kHeroesPerWave * rule->waves) {
            return Code(C::ERROR_STAGE_CLEAR_WAVE_NOT_MATCH);
        }
    }
    WebPacket::AdventureClearTicketRecords::Response reply;
    NetUserInfo& user = account.userInfo;
    std::uint32_t exp = 0;
    for (std::size_t sweep = 0; sweep < runs; ++sweep) {
        if (user.crystal < rule->needCrystal) {
            reply.stop_reason_code = C::ERROR_NOT_ENOUGH_CRYSTAL;
            break;
        }
        user.crystal -= rule->needCrystal;
        NetGameResultInfo& run = reply.game_result_list.emplace_back(
            GrantClear(account, rule->clearGold, rule->clearUserExp, false));
        // Each run is a repeat clear of the stage's rows: their clear entries and their drops, drawn per run.
        GrantStageRewards(store, account, *rule, false, run);
        exp += rule->clearExp;
        ++reply.ClearCount;
    }
    // One ticket per run made, from the stacks in the order named; the answer gives what each stack holds
    // now.
    std::uint64_t spend = reply.ClearCount;
    reply.after_use_item.emplace();
    for (const auto& [seq, count] : named) {
        NetItemInfo* held = FindItem(account, seq);
        const std::uint64_t taken = std::min<std::uint64_t>({spend, count, held->item_count});
        held->item_count -= static_cast<std::uint32_t>(taken);
        spend -= taken;
        reply.after_use_item->push_back({seq, held->item_count});
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    reply.cardInfoList = RewardGrants::GrantHeroExp(
        store, account, static_cast<std::uint8_t>(std::clamp(request.select_troops_no, 0, 4)), exp,
        &reply.is_card_level_max);
    reply.charge_point = RaiseChapterCharge(account, *rule, reply.ClearCount);
    reply.epic_monster_charge = ModeHandlers::EpicCharge(store, account, request.stage_index);
    return Answer(reply);
}

std::string GameContinue(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GameContinueRecords::Request>(json);
    // The defeat's result came first and spent the key; the continue takes that battle up again.
    auto found = account.modes.attempts.find(request.game_key);
    ModeState::Attempt* attempt = found == account.modes.attempts.end() ? nullptr : &found->second;
    const bool adventure = attempt && (attempt->startPacket == "AdventureStart" ||
                                       attempt->startPacket == "AdventureDungeonStart");
    if (!adventure || (attempt->spent && !attempt->lost)) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    NetUserInfo& user = account.userInfo;
    std::uint32_t& balance = request.wealthType == WealthType::Diamond ? user.diamond : user.ruby;
    if (balance < kContinueRubyCost) {
        return Code(request.wealthType == WealthType::Diamond ? C::ERROR_NOT_ENOUGH_DIAMOND
                                                              : C::ERROR_NOT_ENOUGH_RUBY);
    }
    balance -= kContinueRubyCost;
    attempt->spent = false;
    attempt->lost = false;
    WebPacket::GameContinueRecords::Response reply;
    reply.ruby = user.ruby;
    reply.diamond = user.diamond;
    return Answer(reply);
}

using mode_support::Opponent;
using mode_support::PvpTroop;

std::string FriendlyMatch(AccountStore& store, Account&, const std::string& json) {
    auto request = Read<WebPacket::FriendlyMatchRecords::Request>(json);
    WebPacket::FriendlyMatchRecords::Response reply;
    if (const Account* other = store.AccountNamed(request.user_seq)) {
        reply.CardList = PvpTroop(*other);
        NetFriendInfo info;
        info.user_seq = request.user_seq;
        info.nick_name = other->nickName;
        reply.friendInfo = info;
    }
    return Answer(reply);
}

// One auto-charging counter on the stand-in's own clock: one unit each interval up to the cap, counted from
// the last charge; a counter at its cap restarts its clock when it drops below.
void Charge(std::uint32_t& count, eng::DateTime& last, std::uint32_t cap, double seconds, eng::DateTime now) {
    if (count >= cap || last == eng::DateTime::MinValue() || last > now) {
        last = now;
        return;
    }
    const auto units = static_cast<std::uint64_t>((now - last).TotalSeconds() / seconds);
    const std::uint64_t added = std::min<std::uint64_t>(units, cap - count);
    count += static_cast<std::uint32_t>(added);
    last = count >= cap ? now : last + eng::TimeSpan::FromSeconds(static_cast<double>(units) * seconds);
}

// The count of a wealth after the charges that came due, with the time of its last charge; the other
// counters as they are stored.
std::string SyncData(AccountStore& store, Account& account, const std::string& json) {
    using Define = NConstantsCS::WealthDefine;
    auto request = Read<WebPacket::SyncDataRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    const eng::DateTime now = store.ServerNow();
    WebPacket::SyncDataRecords::Response reply;
    reply.eWealthType = request.eWealthType;
    reply.LastUpdateTime = now;
    auto charged = [&](std::uint32_t& count, eng::DateTime& last, std::uint32_t cap, double seconds) {
        Charge(count, last, cap, seconds, now);
        reply.LastUpdateTime = last;
        return count;
    };
    std::uint32_t count = 0;
    switch (request.eWealthType) {
        case WealthType::Crystal:
        case WealthType::Gcrystal:
            count = charged(user.crystal, user.gcrystal_update_time, Define::GCRYSTAL_AUTO_CHARGE_SUM_FACTOR,
                            Define::CRYSTAL_AUTO_CHARGE_SEC);
            break;
        case WealthType::Dagger:
            count = charged(user.dagger, user.dagger_update_time, Define::DAGGER_AUTO_CHARGE_CNT_MAX,
                            Define::DAGGER_AUTO_CHARGE_SEC);
            break;
        case WealthType::Skull:
            count = charged(user.skull, user.skull_update_time, Define::SKULL_AUTO_CHARGE_CNT_MAX,
                            Define::SKULL_AUTO_CHARGE_SEC);
            break;
        case WealthType::LightKey:
            count = user.light_key;
            break;
        case WealthType::Portal:
            count = user.portal;
            break;
        case WealthType::Flag:
            count = user.flag;
            break;
        default:
            break;
    }
    reply.SyncValue = static_cast<std::int32_t>(std::min<std::uint32_t>(count, 0x7fffffffu));
    return Answer(reply);
}

// The quest board's start names its quest: a row of the quest table, open by the board's own rule, its
// battle the quest's stage at that stage's price. A start that names none plays no stage the server knows,
// costs the stand-in's fixed price and its clear pays nothing.
std::string QuestStageStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestStageStartRecords::Request>(json);
    std::uint32_t stage = 0;
    std::uint32_t price = kAdventureCrystalCost;
    if (request.quest_index != 0) {
        const auto quest = store.QuestStages().find(request.quest_index);
        const StageRule* rule =
            quest == store.QuestStages().end() ? nullptr : store.FindStageRule(quest->second.stage);
        if (!rule) {
            return Code(C::ERROR_QUEST_STAGE_START_QUEST_XML_DATA);
        }
        if (const C code = quest_handlers::QuestStartCode(store, account, request.quest_index, quest->second);
            code != C::OK) {
            return Code(code);
        }
        stage = quest->second.stage;
        price = rule->needCrystal;
    }
    const auto troop = static_cast<std::int64_t>(request.select_troops_no);
    if (const std::optional<C> refused = EmptyTroopRefusal(store, account, "QuestStageStart", troop)) {
        return Code(*refused);
    }
    NetUserInfo& user = account.userInfo;
    if (user.crystal < price) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= price;
    account.modes.questTried = request.quest_index;
    WebPacket::QuestStageStartRecords::Response reply;
    reply.game_key = IssueKey(account, "QuestStageStart", stage, StartTroopNo(troop));
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    return Answer(reply);
}

std::string QuestStageClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestStageClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.game_key, {"QuestStageStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    // A won clear's chosen talk reward is one the quest offers (the victory sends -1 for none).
    if (request.success != 0 &&
        !quest_handlers::RewardChoiceValid(store, account, request.sel_reward_index)) {
        return Code(C::ERROR_QUEST_STAGE_CLEAR_REWARD);
    }
    attempt->spent = true;
    WebPacket::QuestStageClearRecords::Response reply;
    if (request.success != 0) {
        reply.game_result = GrantStageClear(store, account, *attempt, false);
        quest_handlers::FileQuestDone(store, account, request.sel_reward_index,
                                      reply.game_result->reward_data_list);
    }
    return Answer(reply);
}

// A story stage is a row of the stage table the server was given (without one, the stand-in's fixed price).
std::string AdventureStoryStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStoryStartRecords::Request>(json);
    const StageRule* rule = store.FindStageRule(request.stage_index);
    if (store.HasStageRules() && !rule) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    if (rule && !OfMode(store, *rule, NGameMode::Story)) {
        return Code(C::ERROR_GAME_MODE_NOT_MATCH);
    }
    // The story map's own rule: the story row's adventure stage cleared, and only the first story stage.
    if (const auto story = store.StoryStages().find(request.stage_index); store.HasStageRules()) {
        const std::int64_t need = story == store.StoryStages().end() ? 0 : story->second.needAdventure;
        if (NStageProgress::StoryEntryOf(request.stage_index, need, account.modes.adventureDepth) !=
            NStageProgress::StoryEntry::Open) {
            return Code(C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
        }
    }
    if (const std::optional<C> refused =
            EmptyTroopRefusal(store, account, "AdventureStoryStart", request.select_troops_no)) {
        return Code(*refused);
    }
    NetUserInfo& user = account.userInfo;
    if (user.crystal < kAdventureCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kAdventureCrystalCost;
    WebPacket::AdventureStoryStartRecords::Response reply;
    reply.game_key =
        IssueKey(account, "AdventureStoryStart", request.stage_index, StartTroopNo(request.select_troops_no));
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    return Answer(reply);
}

std::string AdventureStoryClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStoryClearRecords::Request>(json);
    ModeState::Attempt* attempt =
        ResultAttempt(store, account, request.result.gameKey, {"AdventureStoryStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    WebPacket::AdventureStoryClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const bool firstClear = account.modes.storyDepth < attempt->stageIndex;
        reply.game_result = GrantStageClear(store, account, *attempt, firstClear);
        account.modes.storyDepth = std::max(account.modes.storyDepth, attempt->stageIndex);
        StoryHandlers::RecordStars(account, attempt->stageIndex, request.star);
    }
    reply.adv_progress = static_cast<std::int32_t>(account.modes.storyDepth);
    return Answer(reply);
}

// An attack on a gate of the guild at war, while the war runs, by the attack dialog's checks
// (GuildWarHandlers::CheckAttack); it costs a seal and the key remembers the gate.
std::string GuildWarStartGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GuildWarStartGameRecords::Request>(json);
    const int gate = static_cast<int>(request.gate);
    if (const auto refused = GuildWarHandlers::CheckAttack(store, account, request.enemy_guild_seq, gate)) {
        return Code(*refused);
    }
    constexpr auto kSeals = static_cast<std::uint32_t>(NConstantsCS::GuildWarDefine::GUILD_WAR_NEED_SEAL_CNT);
    if (account.userInfo.seal < kSeals) {
        return Code(C::ERROR_NOT_ENOUGH_SEAL);
    }
    account.userInfo.seal -= kSeals;
    WebPacket::GuildWarStartGameRecords::Response reply;
    reply.game_key = IssueKey(account, "GuildWarStartGame", static_cast<std::uint32_t>(gate));
    reply.po_seal = account.userInfo.seal;
    return Answer(reply);
}

// An attack's end: won or lost, its damage (bounded by the stand-in) wears the gate down and pays one gold
// per point; given up, it only spends the key.
std::string GuildWarClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GuildWarClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.game_key, {"GuildWarStartGame"});
    if (!attempt) {
        return Code(C::ERROR_GUILD_WAR_CLEAR_GAME_KEY);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    const bool counted = request.result.result != NGameResult::EXIT;
    const GuildWarHandlers::ClearOutcome outcome = GuildWarHandlers::ApplyClear(
        store, account, static_cast<int>(attempt->stageIndex), request.damage, counted);
    WebPacket::GuildWarClearGameRecords::Response reply;
    reply.state = outcome.state;
    if (counted) {
        account.modes.guildWarContribution = eng::SaturateCast<std::uint32_t>(
            eng::SaturatingAdd(account.modes.guildWarContribution, outcome.damage));
        reply.get_guild_war_contributiveness = outcome.damage;
        reply.get_gold =
            RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven, outcome.damage);
    }
    reply.total_guild_war_contributiveness = account.modes.guildWarContribution;
    reply.po_gold = account.userInfo.gold;
    reply.gate1hp = outcome.gates[0];
    reply.gate2hp = outcome.gates[1];
    reply.gate3hp = outcome.gates[2];
    reply.gate4hp = outcome.gates[3];
    return Answer(reply);
}

// An event stage is a row of the stage table the server was given.
std::string EventStageStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::EventStageStartRecords::Request>(json);
    const StageRule* rule = store.FindStageRule(request.stage_index);
    if (store.HasStageRules() && !rule) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    // An adventure (or any other mode's) row is no event stage: its clear would pay without its battle.
    if (rule && !OfMode(store, *rule, NGameMode::Event)) {
        return Code(C::ERROR_GAME_MODE_NOT_MATCH);
    }
    if (const std::optional<C> refused =
            EmptyTroopRefusal(store, account, "EventStageStart", request.select_troops_no)) {
        return Code(*refused);
    }
    WebPacket::EventStageStartRecords::Response reply;
    reply.game_key =
        IssueKey(account, "EventStageStart", request.stage_index, StartTroopNo(request.select_troops_no));
    return Answer(reply);
}

std::string EventStageClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::EventStageClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.result.gameKey, {"EventStageStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    if (!mode_support::KnownResult(request.result.result)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    attempt->spent = true;
    WebPacket::EventStageClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        reply.game_result = GrantStageClear(store, account, *attempt, false);
    }
    return Answer(reply);
}

}  // namespace

std::string ModeHandlers::WithAchievements(AccountStore::Account& account, std::string reply) {
    ModeState& modes = account.modes;
    if (modes.achievementChanges.empty() || reply.empty() || reply.front() != '{') {
        return reply;
    }
    NetAchievement changes;
    changes.updateRawData = AchievementRules::RawText(modes.achievements, modes.achievementChanges);
    modes.achievementChanges.clear();
    const bool alone = reply.size() > 1 && reply[1] == '}';
    reply.insert(1, "\"achievement\":" + eng::JsonCodec::Encode(changes) + (alone ? "" : ","));
    return reply;
}

namespace {

// An event the client reports itself: a beaten troop counts for the troop-death achievements on the
// difficulty it was beaten on.
std::string AchievementUpdate(AccountStore& store, Account& account, const std::string& json) {
    // A body that does not read would count no death and be answered OK as counted.
    WebPacket::AchievementUpdateRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_COMMAND);
    }
    if (request.type == NAchieveDetailType::Troop_Death) {
        store.ReportAchievement(account, "Troop_Death", static_cast<std::uint32_t>(request.diff));
    }
    return Code(C::OK);
}

template <class Response>
std::string Empty(AccountStore&, Account&, const std::string&) {
    return Answer(Response{});
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::Table() {
    static const std::map<std::string, Handler> table = [] {
        std::map<std::string, Handler> own = {
            {"SyncData", SyncData},
            {"AchievementUpdate", AchievementUpdate},
            {"AdventureStart", AdventureStart},
            {"AdventureDungeonStart", AdventureDungeonStart},
            {"AdventureWaveClear", AdventureWaveClear},
            {"AdventureClear", AdventureClear},
            {"AdventureDungeonClear", AdventureDungeonClear},
            {"AdventureRewards", Empty<WebPacket::AdventureRewardsRecords::Response>},
            {"AdventureClearTicket", AdventureClearTicket},
            {"GameContinue", GameContinue},
            {"FriendlyMatch", FriendlyMatch},
            {"QuestStageStart", QuestStageStart},
            {"QuestStageClear", QuestStageClear},
            {"QuestPage", quest_handlers::QuestPage},
            {"QuestTalkSelect", quest_handlers::QuestTalkSelect},
            {"CouponReward", coupon_handlers::CouponReward},
            {"BirthdayRegister", coupon_handlers::BirthdayRegister},
            {"AdventureStoryInfo", StoryHandlers::AdventureStoryInfo},
            {"AdventureStoryStart", AdventureStoryStart},
            {"AdventureStoryClear", AdventureStoryClear},
            {"GuildWarStartGame", GuildWarStartGame},
            {"GuildWarClearGame", GuildWarClearGame},
            {"EventStageStart", EventStageStart},
            {"EventStageClear", EventStageClear},
        };
        own.insert(DungeonTable().begin(), DungeonTable().end());
        own.insert(LeagueTable().begin(), LeagueTable().end());
        own.insert(MercenaryTable().begin(), MercenaryTable().end());
        own.insert(VisitTable().begin(), VisitTable().end());
        own.insert(TutorialTable().begin(), TutorialTable().end());
        own.insert(TempleTrialTable().begin(), TempleTrialTable().end());
        own.insert(InvadeTable().begin(), InvadeTable().end());
        own.insert(EventHandlers::Table().begin(), EventHandlers::Table().end());
        // A locked content answers none of its requests, before anything else they carry is looked at.
        for (auto& [packet, handler] : own) {
            if (mode_support::LockStageOf(packet)) {
                handler = [packet = packet, inner = std::move(handler)](AccountStore& store, Account& account,
                                                                        const std::string& json) {
                    if (const std::optional<C> locked = mode_support::LockRefusal(store, account, packet)) {
                        return Code(*locked);
                    }
                    return inner(store, account, json);
                };
            }
        }
        return own;
    }();
    return table;
}

std::optional<std::string> ModeHandlers::Answer(AccountStore& store, const std::string& packet,
                                                const std::string& requestJson) {
    const auto& table = Table();
    auto handler = table.find(packet);
    if (handler == table.end()) {
        handler = AdventureTable().find(packet);
        if (handler == AdventureTable().end()) {
            return std::nullopt;
        }
    }
    Account* account = store.FindByRequest(requestJson);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    // A battle's result sent again as it was, because its answer was lost on the way, is answered as the
    // first time and applied once; another request under a spent key is refused by its handler as before.
    const std::string gameKey = RequestGameKey(requestJson);
    auto attempt = gameKey.empty() ? account->modes.attempts.end() : account->modes.attempts.find(gameKey);
    const bool open = attempt != account->modes.attempts.end() && !attempt->second.spent;
    if (attempt != account->modes.attempts.end() && attempt->second.spent &&
        attempt->second.resultPacket == packet && attempt->second.resultRequest == requestJson) {
        store.Run().NoteResult(account->userNo, gameKey, account->modes.attempts);
        return attempt->second.resultAnswer;
    }
    std::string answer = WithAchievements(*account, handler->second(store, *account, requestJson));
    // The handler may have added attempts (a start): the key's entry is looked up again.
    attempt = gameKey.empty() ? account->modes.attempts.end() : account->modes.attempts.find(gameKey);
    if (open && attempt != account->modes.attempts.end() && attempt->second.spent) {
        attempt->second.resultPacket = packet;
        attempt->second.resultRequest = requestJson;
        attempt->second.resultAnswer = answer;
    }
    return answer;
}

}  // namespace testing_gameserver
