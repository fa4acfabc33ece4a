#include "testing/gameserver/ModeHandlers.h"

#include "testing/gameserver/EventHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/StoryHandlers.h"

#include "client/data/NConstantsCS.h"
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
#include "client/net/packets/modes/WebPacketDeathTempleInfo.h"
#include "client/net/packets/modes/WebPacketDeathTempleRank.h"
#include "client/net/packets/modes/WebPacketDeathTempleReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleSeasonReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleStartGame.h"
#include "client/net/packets/modes/WebPacketDeathTempleWaveClear.h"
#include "client/net/packets/modes/WebPacketDeathTemplelClearGame.h"
#include "client/net/packets/modes/WebPacketFriendlyMatch.h"
#include "client/net/packets/modes/WebPacketInfinityGoldStartGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerInfo.h"
#include "client/net/packets/modes/WebPacketInfinityTowerStartGame.h"
#include "client/net/packets/modes/WebPacketInvadeClear.h"
#include "client/net/packets/modes/WebPacketInvadeFindMatch.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "client/net/packets/modes/WebPacketInvadeInfo.h"
#include "client/net/packets/modes/WebPacketInvadeMineEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeResourceExtraction.h"
#include "client/net/packets/modes/WebPacketInvadeRevenge.h"
#include "client/net/packets/modes/WebPacketInvadeStart.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponTroopChange.h"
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
#include "client/net/packets/modes/WebPacketRoadTrialClearGame.h"
#include "client/net/packets/modes/WebPacketRoadTrialInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialInit.h"
#include "client/net/packets/modes/WebPacketRoadTrialMatchInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialReward.h"
#include "client/net/packets/modes/WebPacketRoadTrialSkip.h"
#include "client/net/packets/modes/WebPacketRoadTrialStageInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialStartGame.h"
#include "client/net/session/WebPacketSyncData.h"
#include "client/net/wire/NetAchievement.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/math/Saturate.h"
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
using mode_support::ClearGold;
using mode_support::GrantClear;
using mode_support::IssueKey;
using mode_support::kClearExp;
using mode_support::KeyStart;
using mode_support::LiveAttempt;
using mode_support::ResultAttempt;

// The stage's rule from the table the server was given; without a table, the fixed rule of the stand-in.
std::optional<StageRule> AdventureRule(const AccountStore& store, std::uint32_t stage) {
    if (!store.HasStageRules()) {
        return StageRule{kAdventureCrystalCost, ClearGold(stage), kClearExp, kClearExp, {}};
    }
    const StageRule* rule = store.FindStageRule(stage);
    return rule ? std::optional<StageRule>(*rule) : std::nullopt;
}

NetRewardData Reward(NRewardReposit reposit, NRewardWay way, std::uint32_t count, std::uint32_t final) {
    return RewardGrants::Line(reposit, way, count, final);
}

bool HasWay(const StageReward& entry, NRewardWay way) {
    return (static_cast<int>(entry.way) & static_cast<int>(way)) != 0;
}

// The entries of the stage's reward row that this clear earns, each drawn (chance, count, pick) with the
// server's generator: every clear's and every drop's, and on the first clear the first clear's. The drops are
// decided here, not named by the start: the battle's own course stays that of its seed and input.
void GrantStageRewards(AccountStore& store, Account& account, const StageRule& rule, bool firstClear,
                       std::vector<NetRewardData>& granted) {
    for (const StageReward& entry : rule.rewards) {
        const bool first = firstClear && HasWay(entry, NRewardWay::First);
        const bool drop = HasWay(entry, NRewardWay::Drop);
        if (!(first || drop || HasWay(entry, NRewardWay::Clear))) {
            continue;
        }
        if (std::optional<StageReward> drawn = RewardGrants::Draw(store.Drawing(), entry)) {
            const NRewardWay way = first ? NRewardWay::First : drop ? NRewardWay::Drop : NRewardWay::Clear;
            RewardGrants::File(account, *drawn, way, granted);
        }
    }
}

// The crystal-dungeon charge of the stage's chapter, which the clear answers carry (0 outside a chapter).
std::int32_t ChapterCharge(const Account& account, const StageRule& rule) {
    auto found = account.modes.crystalCharge.find(rule.chapter);
    return rule.chapter > 0 && found != account.modes.crystalCharge.end() ? found->second : 0;
}

std::string AdventureStart(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStartRecords::Request>(json);
    const std::optional<StageRule> rule = AdventureRule(store, request.stage_index);
    // A stage without a wave has nothing to fight: no battle is started for it, nothing is taken.
    if (!rule || rule->waves == 0) {
        return Code(C::ERROR_STAGE_DATA_ERROR);
    }
    NetUserInfo& user = account.userInfo;
    if (user.crystal < rule->needCrystal) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= rule->needCrystal;
    WebPacket::AdventureStartRecords::Response reply;
    reply.game_key = IssueKey(account, "AdventureStart", request.stage_index,
                              static_cast<std::uint8_t>(std::clamp<int>(request.select_troops_no, 1, 4)));
    reply.drop_reward_info.is_drop_gold = true;
    reply.epic_monster_charge = ModeHandlers::EpicCharge(store, account, request.stage_index);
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
    const eng::DateTime now = eng::DateTime::Now();
    std::int32_t& charge = account.modes.crystalCharge[rule->chapter];
    eng::DateTime& openUntil = account.modes.crystalOpenUntil[rule->chapter];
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
        }
        reply.after_charge_point = charge;
        reply.dungeon_open_time = openUntil;
    }
    reply.game_key = IssueKey(account, "AdventureDungeonStart", request.stage_index);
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
    ModeState::Attempt* attempt = ResultAttempt(account, request.result.gameKey, {"AdventureStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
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
        reply.game_result = GrantClear(account, rule.clearGold, rule.clearUserExp, firstClear);
        std::vector<NetRewardData>& granted = reply.game_result->reward_data_list;
        GrantStageRewards(store, account, rule, firstClear, granted);
        reply.game_result->card_exp = rule.clearExp;
        reply.cardInfoList = RewardGrants::GrantHeroExp(store, account, attempt->troopNo, rule.clearExp,
                                                        &reply.is_card_level_max);
        reply.charge_point = ChapterCharge(account, rule);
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
    ModeState::Attempt* attempt = ResultAttempt(account, request.result.gameKey, {"AdventureDungeonStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    attempt->lost = request.result.result == NGameResult::FAIL;
    WebPacket::AdventureDungeonClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const StageRule rule = AdventureRule(store, attempt->stageIndex).value_or(StageRule{});
        reply.game_result = GrantClear(account, rule.clearGold, rule.clearUserExp, false);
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
        GrantStageRewards(store, account, *rule, false, run.reward_data_list);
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
    reply.charge_point = ChapterCharge(account, *rule);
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
    for (const Account& other : store.Accounts()) {
        if (std::to_string(other.userNo) == request.user_seq) {
            reply.CardList = PvpTroop(other);
            NetFriendInfo info;
            info.user_seq = request.user_seq;
            info.nick_name = other.nickName;
            reply.friendInfo = info;
        }
    }
    return Answer(reply);
}

// The stored count of an auto-charging wealth; the stand-in charges nothing over time.
std::string SyncData(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::SyncDataRecords::Request>(json);
    const NetUserInfo& user = account.userInfo;
    WebPacket::SyncDataRecords::Response reply;
    reply.eWealthType = request.eWealthType;
    switch (request.eWealthType) {
        case WealthType::Crystal:
        case WealthType::Gcrystal:
            reply.count = user.crystal;
            break;
        case WealthType::Dagger:
            reply.count = user.dagger;
            break;
        case WealthType::LightKey:
            reply.count = user.light_key;
            break;
        case WealthType::Portal:
            reply.count = user.portal;
            break;
        case WealthType::Skull:
            reply.count = user.skull;
            break;
        case WealthType::Flag:
            reply.count = user.flag;
            break;
        default:
            break;
    }
    reply.update_time = eng::DateTime::Now();
    return Answer(reply);
}

constexpr std::uint32_t kInvadeGoldOre = 500;
constexpr std::uint32_t kRoadTrialSkipRuby = 50;
constexpr std::uint32_t kRoadTrialInitRuby = 100;

std::string QuestStageStart(AccountStore&, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    if (user.crystal < kAdventureCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kAdventureCrystalCost;
    WebPacket::QuestStageStartRecords::Response reply;
    reply.game_key = IssueKey(account, "QuestStageStart", 0);
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    return Answer(reply);
}

std::string QuestStageClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestStageClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.game_key, {"QuestStageStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    WebPacket::QuestStageClearRecords::Response reply;
    if (request.success != 0) {
        reply.game_result = GrantClear(account, 1, false);
    }
    return Answer(reply);
}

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

std::string RoadTrialStartGame(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialStartGameRecords::Request>(json);
    if (const C code = RoadTrialGateCode(account.modes.roadTrial, request.stageIndex); code != C::OK) {
        return Code(code);
    }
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

std::string RoadTrialClearGame(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.gameResult.gameKey, {"RoadTrialStartGame"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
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

// The next gate's match: the closest opponent, whose league deck enters the gate whole. It is recorded as
// the gate's opponent; a new search for the same gate replaces it.
std::string RoadTrialMatchInfo(AccountStore& store, Account& account, const std::string&) {
    NetRoadTrialInfo& run = account.modes.roadTrial;
    run.roadTrialState = 1;
    const Account* rival = Opponent(store, account);
    if (!rival) {
        WebPacket::RoadTrialMatchInfoRecords::Response reply;
        reply.season_number = 1;
        return Answer(reply);
    }
    std::vector<NetCardInfo> deck = PvpTroop(*rival);
    for (NetCardInfo& hero : deck) {
        hero.road_trial_hp_rate = 100;
        hero.road_trial_mp_rate = 100;
    }
    const auto gate = static_cast<std::uint16_t>(run.stageClearIndex + 1);
    account.modes.roadTrialGates[gate] = {rival->userNo, deck};
    return Answer(RoadTrialOpponent<WebPacket::RoadTrialMatchInfoRecords::Response>(*rival, std::move(deck)));
}

// A gate's recorded opponent as the gate's battle left it; a gate not met yet shows the closest opponent,
// recording nothing.
std::string RoadTrialStageInfo(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::RoadTrialStageInfoRecords::Request>(json);
    using Response = WebPacket::RoadTrialStageInfoRecords::Response;
    auto recorded = account.modes.roadTrialGates.find(request.stageIndex);
    if (recorded != account.modes.roadTrialGates.end()) {
        if (const Account* rival = store.FindByUserNo(recorded->second.rival)) {
            return Answer(RoadTrialOpponent<Response>(*rival, recorded->second.deck));
        }
    }
    if (const Account* rival = Opponent(store, account)) {
        return Answer(RoadTrialOpponent<Response>(*rival, PvpTroop(*rival)));
    }
    Response reply;
    reply.season_number = 1;
    return Answer(reply);
}

std::string RoadTrialSkip(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::RoadTrialSkipRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    if (user.ruby < kRoadTrialSkipRuby) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    user.ruby -= kRoadTrialSkipRuby;
    NetRoadTrialInfo& run = account.modes.roadTrial;
    run.stageClearIndex = std::max(run.stageClearIndex, request.skipStageIndex);
    WebPacket::RoadTrialSkipRecords::Response reply;
    reply.userRuby = user.ruby;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

std::string RoadTrialReward(AccountStore&, Account& account, const std::string&) {
    account.modes.roadTrial.isReward = true;
    WebPacket::RoadTrialRewardRecords::Response reply;
    reply.roadTrialInfo = account.modes.roadTrial;
    return Answer(reply);
}

std::string RoadTrialInit(AccountStore&, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    if (user.ruby < kRoadTrialInitRuby) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    user.ruby -= kRoadTrialInitRuby;
    NetRoadTrialInfo& run = account.modes.roadTrial;
    const std::uint8_t resets = static_cast<std::uint8_t>(run.initCount + 1);
    run = NetRoadTrialInfo();
    run.initCount = resets;
    // A new run meets its opponents afresh, and every hero enters it whole.
    account.modes.roadTrialGates.clear();
    for (NetCardInfo& hero : account.heroes) {
        hero.road_trial_enter_day = 0;
    }
    run.roadTrialEnterDate = eng::DateTime::Now();
    WebPacket::RoadTrialInitRecords::Response reply;
    reply.userRuby = user.ruby;
    reply.roadTrialInfo = run;
    return Answer(reply);
}

// A search finds the closest opponent; a revenge the attacker of the history entry it names.
template <class Records>
std::string InvadeTarget(AccountStore& store, Account& account, const std::string& json) {
    typename Records::Response reply;
    const Account* rival = nullptr;
    if constexpr (std::is_same_v<Records, WebPacket::InvadeRevengeRecords>) {
        const auto request = Read<typename Records::Request>(json);
        for (const NetInvadeHistory& entry : account.modes.invadeHistory) {
            if (entry.history_seq == request.history_seq && entry.invade_type == 1) {
                rival = store.FindByUserNo(entry.target_user_seq);
            }
        }
    }
    // Without such an entry the stand-in offers its closest opponent, as for a search.
    if (!rival) {
        rival = Opponent(store, account);
    }
    account.modes.invadeTarget = 0;
    if (rival) {
        reply.nick_name = rival->nickName;
        reply.userExp = rival->userInfo.user_exp;
        reply.gold_ore = rival->modes.goldOre;
        reply.invade_deck = PvpTroop(*rival);
        reply.weaponList = rival->modes.invadeWeapons;
        reply.weaponTroopList = rival->modes.invadeWeaponTroops;
        account.modes.invadeTarget = rival->userNo;
    }
    return Answer(reply);
}

std::string InvadeStart(AccountStore&, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    if (user.flag < 1) {
        return Code(C::ERROR_NOT_ENOUGH_FLAG);
    }
    user.flag -= 1;
    return KeyStart<WebPacket::InvadeStartRecords>(account, "InvadeStart", 0);
}

std::string InvadeClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.game_key, {"InvadeStart"});
    if (!attempt) {
        return Code(C::ERROR_INVADE_CLEAR_GAME_KEY);
    }
    attempt->spent = true;
    const std::uint32_t gained = kInvadeGoldOre * request.clear_step / 100;
    account.modes.goldOre += gained;
    ++account.modes.invadeCount;
    store.ReportAchievement(account, "Invade_Complete", 0);
    store.ReportAchievement(account, "Invade_GoldSteal", 0, gained);
    // Both sides keep the invasion in their history: the attacker's entry shows its result, the
    // defender's offers the revenge.
    Account* defender = account.modes.invadeTarget != account.userNo
                            ? store.FindByUserNo(account.modes.invadeTarget)
                            : nullptr;
    // History numbers run on from the highest any account holds, so that they stay unique across runs on
    // one account file.
    std::uint64_t nextSeq = 1;
    for (const Account& holder : store.Accounts()) {
        for (const NetInvadeHistory& kept : holder.modes.invadeHistory) {
            nextSeq = std::max(nextSeq, kept.history_seq + 1);
        }
    }
    const auto entry = [&](const Account& owner, const Account* other, std::uint8_t type) {
        NetInvadeHistory history;
        history.history_seq = nextSeq++;
        history.user_seq = owner.userNo;
        history.invade_type = type;
        history.clear_step = request.clear_step;
        history.invade_gold_ore = gained;
        if (other) {
            history.target_user_seq = other->userNo;
            history.target_nick_name = other->nickName;
        }
        history.reg_dt = eng::DateTime::Now();
        return history;
    };
    account.modes.invadeHistory.push_back(entry(account, defender, 0));
    if (defender) {
        defender->modes.invadeHistory.push_back(entry(*defender, &account, 1));
    }
    WebPacket::InvadeClearRecords::Response reply;
    reply.get_gold_ore = gained;
    reply.po_gold_ore = account.modes.goldOre;
    return Answer(reply);
}

std::string InvadeInfo(AccountStore&, Account& account, const std::string&) {
    const ModeState& modes = account.modes;
    WebPacket::InvadeInfoRecords::Response reply;
    reply.invade_cnt = modes.invadeCount;
    reply.gold_ore = modes.goldOre;
    reply.consume_gold_ore = modes.gatheredGoldOre;
    reply.mining_cnt = modes.miningCount;
    reply.mine_enhance = modes.mineEnhance;
    reply.weapon_list = modes.invadeWeapons;
    reply.weapon_troop_list = modes.invadeWeaponTroops;
    return Answer(reply);
}

std::string InvadeHistoryList(AccountStore&, Account& account, const std::string&) {
    WebPacket::InvadeHistoryListRecords::Response reply;
    for (const NetInvadeHistory& history : account.modes.invadeHistory) {
        reply.invade_history_list.emplace_back(history);
    }
    return Answer(reply);
}

std::string InvadeResourceExtraction(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeResourceExtractionRecords::Request>(json);
    ModeState& modes = account.modes;
    const std::uint64_t spent = std::uint64_t{request.consume_to_gold} + request.consume_to_goldbar +
                                request.consume_to_mithril + request.consume_to_seal;
    if (spent > modes.goldOre) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD_ORE);
    }
    modes.goldOre -= static_cast<std::uint32_t>(spent);
    modes.gatheredGoldOre += static_cast<std::uint32_t>(spent);
    modes.miningCount = static_cast<std::uint8_t>(
        modes.miningCount > request.use_cnt ? modes.miningCount - request.use_cnt : 0);
    WebPacket::InvadeResourceExtractionRecords::Response reply;
    reply.po_gold_ore = modes.goldOre;
    reply.po_mining_cnt = modes.miningCount;
    // The ore spent on gold comes back as gold; the other products stay with their own stores.
    if (request.consume_to_gold > 0) {
        const auto gold =
            static_cast<std::uint32_t>(request.consume_to_gold / NConstantsCS::InvadeDefine::GOLD_EXCHANGE);
        account.userInfo.gold += gold;
        reply.po_gold = account.userInfo.gold;
        reply.packages.push_back(
            Reward(NRewardReposit::GoldInven, NRewardWay::None, gold, account.userInfo.gold));
    }
    return Answer(reply);
}

std::string InvadeMineEnhance(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeMineEnhanceRecords::Request>(json);
    account.modes.mineEnhance = static_cast<std::uint8_t>(account.modes.mineEnhance + request.enhance_num);
    WebPacket::InvadeMineEnhanceRecords::Response reply;
    reply.po_gold = account.userInfo.gold;
    reply.po_mine_enhance = account.modes.mineEnhance;
    return Answer(reply);
}

// A tool the account has not improved yet stands at level 1 until its first enhancement.
std::string InvadeWeaponEnhance(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponEnhanceRecords::Request>(json);
    std::vector<NetInvadeWeapon>& weapons = account.modes.invadeWeapons;
    auto weapon = std::find_if(weapons.begin(), weapons.end(), [&](const NetInvadeWeapon& held) {
        return held.weapon_idx == request.weapon_index;
    });
    if (weapon == weapons.end()) {
        weapon = weapons.insert(weapons.end(), NetInvadeWeapon{request.weapon_index, 1, 0, 0});
    }
    const auto raise = [](std::uint8_t value, int steps) {
        return static_cast<std::uint8_t>(std::min(value + std::max(steps, 0), 255));
    };
    switch (request.enhance_type) {
        case 0:
            weapon->lv = raise(weapon->lv, request.enhance_num);
            break;
        case 1:
            weapon->enhance = raise(weapon->enhance, request.enhance_num);
            break;
        default:
            weapon->evolve = raise(weapon->evolve, 1);
            break;
    }
    WebPacket::InvadeWeaponEnhanceRecords::Response reply;
    reply.po_ruby = account.userInfo.ruby;
    reply.po_gold = account.userInfo.gold;
    reply.po_lv = weapon->lv;
    reply.po_weapon_enhance = weapon->enhance;
    reply.po_evolve = weapon->evolve;
    return Answer(reply);
}

// The placement follows the rule the client's base applies to its own copy.
std::string InvadeWeaponTroopChange(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponTroopChangeRecords::Request>(json);
    NInvadeInven::SetDefenceToolDeckSlot(
        account.modes.invadeWeaponTroops,
        static_cast<int>(std::min<std::uint32_t>(request.weapon_index, INT32_MAX)), request.troop_num,
        request.troop_slot);
    return Code(C::OK);
}

std::string AdventureStoryStart(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStoryStartRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    if (user.crystal < kAdventureCrystalCost) {
        return Code(C::ERROR_NOT_ENOUGH_CRYSTAL);
    }
    user.crystal -= kAdventureCrystalCost;
    WebPacket::AdventureStoryStartRecords::Response reply;
    reply.game_key = IssueKey(account, "AdventureStoryStart", request.stage_index);
    reply.CrystalCount = static_cast<std::int32_t>(user.crystal);
    return Answer(reply);
}

std::string AdventureStoryClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AdventureStoryClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.result.gameKey, {"AdventureStoryStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    WebPacket::AdventureStoryClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        const bool firstClear = account.modes.storyDepth < attempt->stageIndex;
        reply.game_result = GrantClear(account, attempt->stageIndex, firstClear);
        account.modes.storyDepth = std::max(account.modes.storyDepth, attempt->stageIndex);
        StoryHandlers::RecordStars(account, attempt->stageIndex, request.star);
    }
    reply.adv_progress = static_cast<std::int32_t>(account.modes.storyDepth);
    return Answer(reply);
}

NetDeathTempleInfo DeathTempleRecord(const Account& account) {
    NetDeathTempleInfo info;
    info.lp = account.modes.deathTempleLp;
    info.dt_point = account.modes.deathTempleBest;
    info.my_rank = 1;
    return info;
}

std::string DeathTempleInfo(AccountStore&, Account& account, const std::string&) {
    WebPacket::DeathTempleInfoRecords::Response reply;
    reply.skull = static_cast<std::uint16_t>(std::min<std::uint32_t>(account.userInfo.skull, 0xFFFF));
    reply.deathTempleInfo = DeathTempleRecord(account);
    reply.seasonInfo.seasonId = 1;
    reply.current_score = account.modes.deathTempleKeptScore;
    reply.current_wave = account.modes.deathTempleKeptWave;
    return Answer(reply);
}

std::string DeathTempleStartGame(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTempleStartGameRecords::Request>(json);
    NetUserInfo& user = account.userInfo;
    if (user.skull < 1) {
        return Code(C::ERROR_NOT_ENOUGH_SKULL);
    }
    user.skull -= 1;
    WebPacket::DeathTempleStartGameRecords::Response reply;
    reply.game_key = IssueKey(account, "DeathTempleStartGame",
                              static_cast<std::uint32_t>(std::max(request.stage_index, 0)));
    reply.po_skull = user.skull;
    return Answer(reply);
}

std::string DeathTempleWaveClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTempleWaveClearRecords::Request>(json);
    if (!LiveAttempt(account, request.game_key, {"DeathTempleStartGame"})) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY);
    }
    return Code(C::OK);
}

std::string DeathTemplelClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::DeathTemplelClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.result.gameKey, {"DeathTempleStartGame"});
    if (!attempt) {
        return Code(C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY);
    }
    attempt->spent = true;
    ModeState& modes = account.modes;
    WebPacket::DeathTemplelClearGameRecords::Response reply;
    // A run left after a wave is kept, to be collected later; it counts for nothing yet.
    if (request.result.result == NGameResult::EXIT) {
        if (request.wave >= 1) {
            modes.deathTempleKeptScore = request.point;
            modes.deathTempleKeptWave = request.wave;
        }
        return Answer(reply);
    }
    modes.deathTempleBest = std::max(modes.deathTempleBest, request.point);
    modes.deathTempleLp += request.wave;
    if (request.result.result == NGameResult::CLEAR) {
        store.ReportAchievement(account, "DeathTemple_Clear", 0);
    }
    reply.deathTempleInfo = DeathTempleRecord(account);
    reply.reward_data_list.emplace();
    return Answer(reply);
}

std::string DeathTempleRank(AccountStore& store, Account&, const std::string&) {
    WebPacket::DeathTempleRankRecords::Response reply;
    std::vector<const Account*> sorted;
    for (const Account& other : store.Accounts()) {
        sorted.push_back(&other);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Account* a, const Account* b) {
        return a->modes.deathTempleBest > b->modes.deathTempleBest;
    });
    reply.rank_list.emplace();
    std::uint64_t rank = 0;
    for (const Account* other : sorted) {
        NetDeathTempleRankingInfo row;
        row.rank = ++rank;
        row.user_seq = other->userNo;
        row.nick_name = other->nickName;
        row.death_point = other->modes.deathTempleBest;
        reply.rank_list->emplace_back(std::move(row));
    }
    return Answer(reply);
}

// The kept run's reward: its points in gold, reported as final counters; the run is collected.
std::string DeathTempleReward(AccountStore&, Account& account, const std::string&) {
    ModeState& modes = account.modes;
    WebPacket::DeathTempleRewardRecords::Response reply;
    reply.reward_data_list.emplace();
    if (modes.deathTempleKeptScore > 0) {
        account.userInfo.gold += modes.deathTempleKeptScore;
        reply.reward_data_list->push_back(Reward(NRewardReposit::GoldInven, NRewardWay::Clear,
                                                 modes.deathTempleKeptScore, account.userInfo.gold));
    }
    modes.deathTempleKeptScore = 0;
    modes.deathTempleKeptWave = 0;
    return Answer(reply);
}

// An attack on a standing gate of the guild at war; the key remembers the gate.
std::string GuildWarStartGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GuildWarStartGameRecords::Request>(json);
    const SharedModeState::WarCastle& castle = store.Shared().warCastle;
    const int gate = static_cast<int>(request.gate);
    if (request.enemy_guild_seq != castle.guildSeq) {
        return Code(C::ERROR_GUILD_WAR_GAME_STATE);
    }
    if (gate < 1 || gate > 4 || castle.gateHp[static_cast<std::size_t>(gate - 1)] <= 0) {
        return Code(C::ERROR_GUILD_WAR_GAME_GATE_HP);
    }
    WebPacket::GuildWarStartGameRecords::Response reply;
    reply.game_key = IssueKey(account, "GuildWarStartGame", static_cast<std::uint32_t>(gate));
    reply.po_seal = account.userInfo.seal;
    return Answer(reply);
}

// An attack's end: won or lost, its damage wears the gate down and pays one gold per point; given up, it
// only spends the key.
std::string GuildWarClearGame(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::GuildWarClearGameRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.game_key, {"GuildWarStartGame"});
    if (!attempt) {
        return Code(C::ERROR_GUILD_WAR_CLEAR_GAME_KEY);
    }
    attempt->spent = true;
    SharedModeState::WarCastle& castle = store.Shared().warCastle;
    WebPacket::GuildWarClearGameRecords::Response reply;
    reply.state = NGuildWarState::War;
    if (request.result.result != NGameResult::EXIT) {
        const auto damage =
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(request.damage, 0, UINT32_MAX));
        std::int64_t& gate = castle.gateHp[std::clamp<std::size_t>(attempt->stageIndex, 1, 4) - 1];
        gate = std::max<std::int64_t>(gate - damage, 0);
        account.modes.guildWarContribution =
            eng::SaturateCast<std::uint32_t>(eng::SaturatingAdd(account.modes.guildWarContribution, damage));
        account.userInfo.gold =
            eng::SaturateCast<std::uint32_t>(eng::SaturatingAdd(account.userInfo.gold, damage));
        reply.get_guild_war_contributiveness = damage;
        reply.get_gold = damage;
    }
    reply.total_guild_war_contributiveness = account.modes.guildWarContribution;
    reply.po_gold = account.userInfo.gold;
    reply.gate1hp = castle.gateHp[0];
    reply.gate2hp = castle.gateHp[1];
    reply.gate3hp = castle.gateHp[2];
    reply.gate4hp = castle.gateHp[3];
    return Answer(reply);
}

std::string EventStageStart(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::EventStageStartRecords::Request>(json);
    return KeyStart<WebPacket::EventStageStartRecords>(account, "EventStageStart", request.stage_index);
}

std::string EventStageClear(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::EventStageClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.result.gameKey, {"EventStageStart"});
    if (!attempt) {
        return Code(C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    }
    attempt->spent = true;
    WebPacket::EventStageClearRecords::Response reply;
    if (request.result.result == NGameResult::CLEAR) {
        reply.game_result = GrantClear(account, attempt->stageIndex, false);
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

std::string OkMode(AccountStore&, Account&, const std::string&) {
    return Code(C::OK);
}

// An event the client reports itself: a beaten troop counts for the troop-death achievements on the
// difficulty it was beaten on.
std::string AchievementUpdate(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::AchievementUpdateRecords::Request>(json);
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
            {"RoadTrialStartGame", RoadTrialStartGame},
            {"RoadTrialClearGame", RoadTrialClearGame},
            {"RoadTrialInfo", RoadTrialInfo},
            {"RoadTrialMatchInfo", RoadTrialMatchInfo},
            {"RoadTrialStageInfo", RoadTrialStageInfo},
            {"RoadTrialSkip", RoadTrialSkip},
            {"RoadTrialReward", RoadTrialReward},
            {"RoadTrialInit", RoadTrialInit},
            {"InvadeFindMatch", InvadeTarget<WebPacket::InvadeFindMatchRecords>},
            {"InvadeRevenge", InvadeTarget<WebPacket::InvadeRevengeRecords>},
            {"InvadeStart", InvadeStart},
            {"InvadeClear", InvadeClear},
            {"InvadeInfo", InvadeInfo},
            {"InvadeHistoryList", InvadeHistoryList},
            {"InvadeResourceExtraction", InvadeResourceExtraction},
            {"InvadeMineEnhance", InvadeMineEnhance},
            {"InvadeWeaponEnhance", InvadeWeaponEnhance},
            {"InvadeWeaponTroopChange", InvadeWeaponTroopChange},
            {"AdventureStoryInfo", StoryHandlers::AdventureStoryInfo},
            {"AdventureStoryStart", AdventureStoryStart},
            {"AdventureStoryClear", AdventureStoryClear},
            {"DeathTempleInfo", DeathTempleInfo},
            {"DeathTempleStartGame", DeathTempleStartGame},
            {"DeathTempleWaveClear", DeathTempleWaveClear},
            {"DeathTemplelClearGame", DeathTemplelClearGame},
            {"DeathTempleRank", DeathTempleRank},
            {"DeathTempleSeasonReward", OkMode},
            {"DeathTempleReward", DeathTempleReward},
            {"GuildWarStartGame", GuildWarStartGame},
            {"GuildWarClearGame", GuildWarClearGame},
            {"EventStageStart", EventStageStart},
            {"EventStageClear", EventStageClear},
        };
        own.insert(DungeonTable().begin(), DungeonTable().end());
        own.insert(LeagueTable().begin(), LeagueTable().end());
        own.insert(MercenaryTable().begin(), MercenaryTable().end());
        own.insert(EventHandlers::Table().begin(), EventHandlers::Table().end());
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
        ++account->modes.resultRequests[gameKey];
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
