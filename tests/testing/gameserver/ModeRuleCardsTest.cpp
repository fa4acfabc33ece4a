// The modes' rule cards (docs/design/testing-gameserver-modes.md, "Rule cards: modes"), row by row: an
// account able to do everything the modes ask, one precondition broken, the card's code answered, and the
// saved account, the other accounts and the shared raid state byte for byte as they were.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryClear.h"
#include "client/net/packets/adventure/WebPacketQuestPage.h"
#include "client/net/packets/adventure/WebPacketQuestStageClear.h"
#include "client/net/packets/events/WebPacketEventStageClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonStart.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/RuleCardCases.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using testing_gameserver::StageRule;
using Account = AccountStore::Account;
using C = WebResultCode;

// Wednesday noon.
const eng::DateTime kNoon(2026, 12, 30, 12, 0, 0);
constexpr int kWednesday = 3;
constexpr std::uint32_t kWednesdayEasy = 7009;
constexpr std::uint32_t kMondayEasy = 7001;
constexpr std::uint64_t kTicket = 77;
constexpr std::uint64_t kOwnHero = 1;
constexpr std::uint32_t kStoryStage = 81001;
constexpr std::uint32_t kEventStage = 9101;
constexpr std::uint32_t kDungeonStage = 3001;
constexpr int kQuestFamily = 10;

// A hero in every troop: each start's troop holds one.
NetCardInfo TroopHero(std::uint64_t seq) {
    return test_support::EveryTroopHero(seq);
}

// The player, past every unlock stage, rich in every currency and key, with a rival that lends a hero and
// holds a base worth invading; the daily and road-trial stages of the sample table.
class RuleCard {
public:
    // `edit` changes the stage rules before the store takes them.
    explicit RuleCard(const std::function<void(std::map<std::uint32_t, StageRule>&)>& edit = {}) {
        std::map<std::uint32_t, StageRule> rules;
        for (int day = 0; day < 7; ++day) {
            for (int level = 0; level < 4; ++level) {
                StageRule& rule = rules[7001 + static_cast<std::uint32_t>((day + 6) % 7 * 4 + level)];
                rule.adventure = false;
                rule.dailyDayOfWeek = day;
                rule.dailyDifficulty = static_cast<NLevelOfDifficulty>(level);
            }
        }
        for (std::uint32_t gate = 0; gate < 10; ++gate) {
            rules[71000 + gate].rewards.push_back(
                {NRewardWay::Clear, NRewardReposit::ItemInven, 5006, 10, 100});
        }
        // The towers' ten floors each, two campaign stages, a story and an event stage, and quest 1 on the
        // first stage.
        for (std::uint32_t floor = 0; floor < 10; ++floor) {
            rules[5100 + floor].adventure = false;
            rules[5200 + floor].adventure = false;
        }
        for (std::uint32_t stage : {1u, 2u}) {
            rules[stage].needCrystal = 5;
        }
        rules[kStoryStage].adventure = false;
        rules[kStoryStage].mode = NGameMode::Story;
        rules[kEventStage].adventure = false;
        rules[kEventStage].mode = NGameMode::Event;
        // The death temple's first floor.
        rules[70000].adventure = false;
        rules[70000].mode = NGameMode::DeathTemple;
        // A second story stage, and chapter 1's crystal dungeon (its Easy step), entered by the chapter's
        // last Epic stage (2 here); the story of the first story stage waits for stage 1.
        rules[kStoryStage + 1].adventure = false;
        rules[kStoryStage + 1].mode = NGameMode::Story;
        StageRule& dungeon = rules[kDungeonStage];
        dungeon.adventure = false;
        dungeon.mode = NGameMode::CrystalDungeon;
        dungeon.chapter = 1;
        testing_gameserver::ChapterRule chapter;
        chapter.stages[static_cast<std::size_t>(NLevelOfDifficulty::Easy)] = {1};
        chapter.stages[static_cast<std::size_t>(NLevelOfDifficulty::Epic)] = {2};
        store.SetChapterRules({{1, chapter}});
        store.SetStoryStages({{kStoryStage, {1, 1, NLevelOfDifficulty::Easy, 1}}});
        if (edit) {
            edit(rules);
        }
        store.SetStageRules(std::move(rules));
        // Quest 1 needs nothing; quest 2 of its page needs it done, quest 3 a hero of family 10 in a troop.
        // Quest 1's talk offers two rewards, an item each.
        const auto item = [](std::uint32_t index, std::uint32_t count) {
            return testing_gameserver::StageReward{
                NRewardWay::Clear, NRewardReposit::ItemInven, index, count, 100.0f, count};
        };
        store.SetQuestStages({{1, {1, 1, {}, {}, {item(5006, 1), item(5007, 2)}}},
                              {2, {2, 1, {1}, {}, {}}},
                              {3, {2, 1, {}, {kQuestFamily}, {}}}});
        testing_gameserver::MercenaryLenders lenders;
        lenders.lenders.push_back({"rival", 21, 300, 0});
        store.SetHeroes("rival", {TroopHero(21)});
        store.SetMercenaries(lenders);
        // A new base owns defence tools 5 and 6.
        testing_gameserver::LeagueSettings league = store.League();
        league.startWeapons = {5, 6};
        store.SetLeague(std::move(league));
        // The hero table knows the troops' hero (a store without one judges no troop).
        testing_gameserver::CardGroups groups;
        groups.Add(1001, 1);
        store.SetCardGroups(groups);
        store.SetHeroes("player", {TroopHero(kOwnHero)});
        player = store.FindByUserNo(store.FindBySocialId("player")->userNo);
        rival = store.FindByUserNo(store.FindBySocialId("rival")->userNo);
        NetUserInfo& user = player->userInfo;
        user.ruby = 100'000;
        user.gold = 10'000'000;
        user.light_key = 5;
        user.flag = 5;
        user.dagger = 5;
        user.skull = 5;
        user.crystal = 100;
        player->modes.adventureDepth = 261;
        player->modes.items.push_back(NetItemInfo{});
        player->modes.items.back().item_seq = kTicket;
        player->modes.items.back().item_count = 5;
        player->modes.goldOre = 1000;
        player->modes.invadeTarget = rival->userNo;
        // The time-driven state each family rolls on its first look is rolled once before every row.
        for (const char* look : {"DailyDungeonInfo", "InfinityTowerInfo", "DeathTempleInfo", "InvadeInfo",
                                 "RoadTrialInfo", "MercenaryInfo"}) {
            ModeHandlers::Table().at(look)(store, *player, "{}");
        }
    }
    std::string Saved() const {
        std::string saved;
        for (const Account& account : store.AccountsForTest()) {
            saved += test_support::SavedState(store, account);
        }
        return saved;
    }

    AccountStore store;
    Account* player = nullptr;
    Account* rival = nullptr;
};

std::string DailyBody(std::uint32_t stage, int day, int difficulty, std::uint8_t isRuby = 0,
                      bool ticket = false) {
    WebPacket::DailyDungeonStartRecords::Request request;
    request.StageIndex = stage;
    request.dayOfWeek = day;
    request.difficultyType = static_cast<NLevelOfDifficulty>(difficulty);
    request.isRuby = isRuby;
    if (ticket) {
        request.freeTicket = NetUseMaterial{kTicket, 1};
    }
    return eng::JsonCodec::Encode(request);
}

void FreeRunUsed(RuleCard& t) {
    t.player->modes.dailyStarts = 1;
}

void FreeAttacksUsed(RuleCard& t) {
    t.player->modes.raidAttacks[1] = NConstantsCS::Raid::MAX_ATTACK_COUNT;
}

// A row: the request, the one precondition broken (in the body, or by breakIt on the able account), and the
// code. able prepares what the family's request needs beyond the able account (a claim needs an attack on a
// fallen boss); without breakIt the same request on the able account is not refused with that code.
struct Case {
    const char* card;
    const char* broken;
    const char* packet;
    std::string body;
    std::function<void(RuleCard&)> breakIt;
    C code;
    std::function<void(RuleCard&)> able = nullptr;
};

void AttackedFallenBoss(RuleCard& t) {
    t.player->modes.raidAttacks[1] = 1;
    t.store.Shared().raids.front().curHp = 0;
}

// The last league season's reward waiting to be claimed.
void SeasonRewardWaiting(RuleCard& t) {
    testing_gameserver::LeagueSettings league = t.store.League();
    league.lastSeasonRewardDataId = 7;
    t.store.SetLeague(std::move(league));
}

void QuestOneDone(RuleCard& t) {
    t.player->modes.quests[1][1].quest_index = 1;
    t.player->modes.quests[1][1].quest_done = true;
}

// The player's hero (in troop 1) is of the family quest 3 needs.
void QuestFamilyKnown(RuleCard& t) {
    testing_gameserver::CardGroups groups;
    groups.Add(1001, kQuestFamily);
    t.store.SetCardGroups(groups);
}

void InvasionLocked(RuleCard& t) {
    t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage - 1;
}

void GateCleared(RuleCard& t) {
    t.player->modes.roadTrial.stageClearIndex = 1;
    t.player->modes.roadTrial.difficulty = {10};
}

TEST(ModeRuleCardsTest, EachBrokenPreconditionIsRefusedWithItsCodeAndChangesNothing) {
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t noon = kNoon.Ticks();
    eng::DateTime::SetClock([noon] { return noon; });
    const std::string wednesdayEasy = DailyBody(kWednesdayEasy, kWednesday, 0);
    const Case cases[] = {
        // Daily dungeon.
        {"daily", "the content locked", "DailyDungeonStart", wednesdayEasy,
         [](RuleCard& t) { t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::dailyStage - 1; },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"daily", "a difficulty out of range", "DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 7),
         nullptr, C::ERROR_DAILY_DUNGEON_NOT_DIFFICULTY_TYPE_1},
        {"daily", "a tower floor", "DailyDungeonStart", DailyBody(5100, kWednesday, 0), nullptr,
         C::ERROR_DAILY_DUNGEON_NOT_DIFFICULTY_TYPE_2},
        {"daily", "another weekday during the free run", "DailyDungeonStart", DailyBody(kMondayEasy, 1, 0),
         nullptr, C::ERROR_DAILY_DUNGEON_NOT_CLEAR},
        {"daily", "neither ticket nor rubies", "DailyDungeonStart", wednesdayEasy, FreeRunUsed,
         C::ERROR_DAILY_DUNGEON_MAX_START},
        {"daily", "rubies short", "DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 0, 1),
         [](RuleCard& t) { t.player->userInfo.ruby = 39; }, C::ERROR_NOT_ENOUGH_RUBY, FreeRunUsed},
        {"daily", "the ticket spent", "DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 0, 0, true),
         [](RuleCard& t) { t.player->modes.items.back().item_count = 0; },
         C::ERROR_DAILY_DUNGEON_FREE_TICKET_COUNT, FreeRunUsed},
        // Towers.
        {"towers", "the content locked", "InfinityTowerStartGame", R"({"stage_index":5100})",
         [](RuleCard& t) { t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::infiTowerStage - 1; },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"towers", "not the progress floor", "InfinityTowerStartGame", R"({"stage_index":5101})", nullptr,
         C::ERROR_INFINITY_TOWER_DATA_ERROR},
        {"towers", "no light key", "InfinityGoldStartGame", R"({"stage_index":5200})",
         [](RuleCard& t) { t.player->userInfo.light_key = 0; }, C::ERROR_NOT_ENOUGH_LIGHTKEY},
        // Raids.
        {"raids", "the content locked", "RaidGameStart", R"({"RaidSeq":1})",
         [](RuleCard& t) { t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::raidStageEasy - 1; },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"raids", "the difficulty locked", "RaidGameStart", R"({"RaidSeq":1})",
         [](RuleCard& t) {
             t.store.Shared().raids.front().difficulty = NLevelOfDifficulty::Normal;
             t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::raidStageNormal - 1;
         },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"raids", "the boss fallen", "RaidGameStart", R"({"RaidSeq":1})",
         [](RuleCard& t) { t.store.Shared().raids.front().curHp = 0; }, C::ERROR_RAID_GAME_CLEAR_PROGRESS_RAID_INFO},
        {"raids", "free attacks used, no ticket", "RaidGameStart", R"({"RaidSeq":1})", FreeAttacksUsed,
         C::ERROR_RAID_GAME_START_FREE_TICKET_COUNT},
        {"raids", "free attacks used, rubies short", "RaidGameStart", R"({"RaidSeq":1,"isRuby":1})",
         [](RuleCard& t) { t.player->userInfo.ruby = NConstantsCS::Raid::NEED_RUBY - 1; },
         C::ERROR_NOT_ENOUGH_RUBY, FreeAttacksUsed},
        {"raids", "a claim on an unknown boss", "RaidReward", R"({"RaidSeq":9})", nullptr,
         C::ERROR_RAID_REWARD_RAID_INFO},
        {"raids", "a claim without an attack", "RaidReward", R"({"RaidSeq":1})",
         [](RuleCard& t) { t.player->modes.raidAttacks.clear(); }, C::ERROR_RAID_REWARD_NO_ATTACK,
         AttackedFallenBoss},
        {"raids", "a claim on a boss standing", "RaidReward", R"({"RaidSeq":1})",
         [](RuleCard& t) {
             t.store.Shared().raids.front().curHp = t.store.Shared().raids.front().maxHp * 9 / 10;
         },
         C::ERROR_RAID_REWARD_NOT_END_RAID_1, AttackedFallenBoss},
        {"raids", "a second claim", "RaidReward", R"({"RaidSeq":1})",
         [](RuleCard& t) { t.player->modes.raidRewarded.insert(1); }, C::ERROR_RAID_REWARD_ALREADY_RECV_REWARD,
         AttackedFallenBoss},
        // Road trial.
        {"road trial", "the content locked", "RoadTrialStartGame", R"({"stageIndex":1})",
         [](RuleCard& t) { t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::roadStage - 1; },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"road trial", "not the next gate", "RoadTrialStartGame", R"({"stageIndex":2})", nullptr,
         C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"road trial", "the run rewarded", "RoadTrialStartGame", R"({"stageIndex":1})",
         [](RuleCard& t) { t.player->modes.roadTrial.isReward = true; }, C::ERROR_ROAD_TRIAL_IS_REWARD},
        {"road trial", "the run lost", "RoadTrialStartGame", R"({"stageIndex":1})",
         [](RuleCard& t) { t.player->modes.roadTrial.isDefeat = true; }, C::ERROR_ROAD_TRIAL_IS_DEFEAT},
        {"road trial", "no red key left", "RoadTrialStartGame", R"({"stageIndex":1})",
         [](RuleCard& t) { t.player->modes.roadTrialRedKeysUsed = testing_gameserver::ModeState::kRoadTrialRedKeys; },
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"road trial", "a skip from a run never reset", "RoadTrialSkip", R"({"skipStageIndex":10})", nullptr,
         C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"road trial", "a skip past the gate reached", "RoadTrialSkip", R"({"skipStageIndex":4})",
         [](RuleCard& t) { t.player->modes.roadTrialReachedGate = 3; }, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR,
         [](RuleCard& t) {
             t.player->modes.roadTrial.initCount = 1;
             t.player->modes.roadTrialReachedGate = 10;
         }},
        {"road trial", "a reward with no gate cleared", "RoadTrialReward", "{}", nullptr,
         C::ERROR_ROAD_TRIAL_REWARD_ZERO},
        {"road trial", "a reward into a full post box", "RoadTrialReward", "{}",
         [](RuleCard& t) { t.player->social.posts.assign(99, NetPostInfo{}); }, C::ERROR_POST_MAX, GateCleared},
        {"road trial", "a second reward", "RoadTrialReward", "{}",
         [](RuleCard& t) { t.player->modes.roadTrial.isReward = true; }, C::ERROR_ROAD_TRIAL_IS_REWARD,
         GateCleared},
        {"road trial", "a reset past the limit", "RoadTrialInit", "{}",
         [](RuleCard& t) { t.player->modes.roadTrial.initCount = 1; }, C::ERROR_ROAD_TRIAL_INIT_OVER},
        {"road trial", "a reset short of rubies", "RoadTrialInit", "{}",
         [](RuleCard& t) { t.player->userInfo.ruby = 499; }, C::ERROR_NOT_ENOUGH_RUBY},
        // Death temple.
        {"death temple", "the content locked", "DeathTempleStartGame", R"({"stage_index":70000})",
         [](RuleCard& t) {
             t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::deathTowerStage - 1;
         },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"death temple", "a kept run not collected", "DeathTempleStartGame", R"({"stage_index":70000})",
         [](RuleCard& t) { t.player->modes.deathTempleKeptScore = 10; }, C::ERROR_DEATH_TEMPLE_START_GAME_MODE},
        {"death temple", "no skull", "DeathTempleStartGame", R"({"stage_index":70000})",
         [](RuleCard& t) {
             t.player->userInfo.skull = 0;
             t.player->modes.deathTempleSkullTime = eng::DateTime::Now();
         },
         C::ERROR_NOT_ENOUGH_SKULL},
        {"death temple", "a reward with nothing kept", "DeathTempleReward", "{}", nullptr,
         C::ERROR_DEATH_TEMPLE_REWARD_ZERO},
        {"death temple", "a season reward not earned", "DeathTempleSeasonReward", "{}", nullptr,
         C::ERROR_DEATH_TEMPLE_REWARD_SEASON},
        // League.
        {"league", "the content locked", "PvpStartGame", "{}",
         [](RuleCard& t) { t.player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::pvpStage - 1; },
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"league", "no league troop", "PvpStartGame", "{}",
         [](RuleCard& t) { t.player->heroes.front().card_troop_info.reset(); }, C::ERROR_PVP_START_TROOP_CARD},
        {"league", "no dagger", "PvpStartGame", "{}", [](RuleCard& t) { t.player->userInfo.dagger = 0; },
         C::ERROR_NOT_ENOUGH_DAGGER},
        {"league", "a rival not offered", "PvpStartGame", R"({"rivalseq":999})", nullptr,
         C::ERROR_PVP_SELECTMATCH_NOT_RIVAL},
        {"league", "a paid choice short of rubies", "PvpSelectMatch", R"({"is_ruby":1})",
         [](RuleCard& t) { t.player->userInfo.ruby = 0; }, C::ERROR_NOT_ENOUGH_RUBY},
        {"league", "a season reward not waiting", "PvpSeasonReward", "{}", nullptr,
         C::ERROR_PVP_SEASON_REWARD_NOT_EXISTS},
        {"league", "a season reward taken", "PvpSeasonReward", "{}",
         [](RuleCard& t) { t.player->modes.league.seasonRewardTaken = true; },
         C::ERROR_PVP_SEASON_REWARD_NOT_EXISTS, SeasonRewardWaiting},
        {"league", "a season reward into a full post box", "PvpSeasonReward", "{}",
         [](RuleCard& t) { t.player->social.posts.assign(99, NetPostInfo{}); }, C::ERROR_POST_MAX,
         SeasonRewardWaiting},
        // Invasion: neither a search, a revenge nor a start before its stage.
        {"invasion", "the content locked", "InvadeFindMatch", "{}", InvasionLocked, C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"invasion", "the content locked", "InvadeRevenge", R"({"history_seq":999})", InvasionLocked,
         C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"invasion", "the content locked", "InvadeStart", "{}", InvasionLocked, C::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"invasion", "every base shielded", "InvadeFindMatch", "{}",
         [](RuleCard& t) { t.rival->modes.invadeShieldEnd = eng::DateTime::Now().AddDays(1); },
         C::RET_INVADE_MATCHING_NOT_FOUND},
        {"invasion", "a revenge on an entry not held", "InvadeRevenge", R"({"history_seq":999})", nullptr,
         C::ERROR_INVADE_REVENGE_UPDATE},
        {"invasion", "a start with no target found", "InvadeStart", "{}",
         [](RuleCard& t) { t.player->modes.invadeTarget = 0; }, C::ERROR_INVADE_FIND_USER},
        {"invasion", "a start on a shielded target", "InvadeStart", "{}",
         [](RuleCard& t) { t.rival->modes.invadeShieldEnd = eng::DateTime::Now().AddDays(1); },
         C::ERROR_INVADE_SHEILD_DT},
        {"invasion", "no flag", "InvadeStart", "{}", [](RuleCard& t) { t.player->userInfo.flag = 0; },
         C::ERROR_NOT_ENOUGH_FLAG},
        {"invasion", "a clear with a key not issued", "InvadeClear", R"({"game_key":"nokey","clear_step":100})",
         nullptr, C::ERROR_INVADE_CLEAR_GAME_KEY},
        // Gold mine.
        {"gold mine", "more ore than stored", "InvadeResourceExtraction", R"({"consume_to_gold":1001,"use_cnt":1})",
         nullptr, C::ERROR_INVADE_RESOURCE_EXTRACTION_GOLD_ORE},
        {"gold mine", "no mining left", "InvadeResourceExtraction", R"({"consume_to_gold":100,"use_cnt":1})",
         [](RuleCard& t) { t.player->modes.miningCount = 0; }, C::ERROR_INVADE_RESOURCE_EXTRACTION_MINING_CNT},
        {"gold mine", "past the top level", "InvadeMineEnhance", R"({"enhance_num":40})", nullptr,
         C::ERROR_INVADE_MINE_MAX},
        {"gold mine", "gold short", "InvadeMineEnhance", R"({"enhance_num":1})",
         [](RuleCard& t) { t.player->userInfo.gold = 0; }, C::ERROR_NOT_ENOUGH_GOLD},
        // Defence tools.
        {"defence tools", "a tool not owned", "InvadeWeaponEnhance", R"({"weapon_index":999,"enhance_num":1})",
         nullptr, C::ERROR_INVADE_WEAPON_INDEX},
        {"defence tools", "past the top level", "InvadeWeaponEnhance", R"({"weapon_index":5,"enhance_num":30})",
         nullptr, C::ERROR_INVADE_WEAPON_MAX_LEVEL},
        {"defence tools", "an unknown growth", "InvadeWeaponEnhance",
         R"({"weapon_index":5,"enhance_type":3,"enhance_num":1})", nullptr, C::ERROR_INVADE_WEAPON_ENHANCE_TYPE},
        {"defence tools", "gold short", "InvadeWeaponEnhance", R"({"weapon_index":5,"enhance_num":1})",
         [](RuleCard& t) { t.player->userInfo.gold = 0; }, C::ERROR_NOT_ENOUGH_GOLD},
        {"defence tools", "a troop that does not exist", "InvadeWeaponTroopChange",
         R"({"weapon_index":5,"troop_num":4,"troop_slot":1})", nullptr, C::ERROR_INVADE_WEAPON_INDEX},
        // Mercenaries.
        {"mercenaries", "a down payment above the limit", "MercenaryRegister",
         R"({"card_seq":1,"mercenary_price":5001})", nullptr, C::ERROR_MERCENARY_DOWNPAYMENT_GOLD},
        {"mercenaries", "a hero not owned", "MercenaryRegister", R"({"card_seq":99,"mercenary_price":100})",
         nullptr, C::ERROR_MERCENARY_INVALID_CARD_SEQ},
        {"mercenaries", "gold short of the registration", "MercenaryRegister",
         R"({"card_seq":1,"mercenary_price":100})", [](RuleCard& t) { t.player->userInfo.gold = 999; },
         C::ERROR_NOT_ENOUGH_GOLD},
        {"mercenaries", "taking back with nothing lent", "MercenaryUnRegister", "{}", nullptr,
         C::ERROR_MERCENARY_INVALID_CARD_SEQ},
        {"mercenaries", "a hero its owner does not lend", "MercenaryHire", "", nullptr,
         C::ERROR_MERCENARY_INVALID_CARD_INFO},
        {"mercenaries", "a hire while one is in effect", "MercenaryHire", "",
         [](RuleCard& t) {
             t.player->modes.mercenary.hireOwner = t.rival->userNo;
             t.player->modes.mercenary.hireCard = 21;
             t.player->modes.mercenary.hireExpire = eng::DateTime::Now().AddHours(1);
         },
         C::ERROR_MERCENARY_INVALID_CARD_INFO},
        {"mercenaries", "gold short of the hire", "MercenaryHire", "",
         [](RuleCard& t) { t.player->userInfo.gold = 799; }, C::ERROR_NOT_ENOUGH_GOLD},
        {"mercenaries", "a dismissal with no hire", "MercenaryFire", "{}", nullptr,
         C::ERROR_MERCENARY_INVALID_CARD_INFO},
        {"mercenaries", "a spawn enhance past the top", "MercenarySpawnEnhance", R"({"enhance_level":11})",
         nullptr, C::ERROR_MERCENARY_INVALID_CARD_INFO},
        {"mercenaries", "a spawn enhance short of rubies", "MercenarySpawnEnhance", R"({"enhance_level":1})",
         [](RuleCard& t) { t.player->userInfo.ruby = 0; }, C::ERROR_NOT_ENOUGH_RUBY},
        // Starts of stages no table holds, or of another mode's (the start takes nothing, issues no key).
        {"adventure", "a stage not a row", "AdventureStart", R"({"stage_index":999999})", nullptr,
         C::ERROR_STAGE_DATA_ERROR},
        {"adventure", "a tower floor", "AdventureStart", R"({"stage_index":5100})", nullptr,
         C::ERROR_GAME_MODE_NOT_MATCH},
        {"story", "a stage not a row", "AdventureStoryStart", R"({"stage_index":999999})", nullptr,
         C::ERROR_STAGE_DATA_ERROR},
        // Starts past what the client offers: the progress is the highest cleared stage, the next one the
        // playable one (the account byte-equal, nothing taken).
        {"adventure", "a stage past the progress", "AdventureStart", R"({"stage_index":2})",
         [](RuleCard& t) { t.player->modes.adventureDepth = 0; }, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"crystal dungeon", "a row of another mode", "AdventureDungeonStart", R"({"stage_index":2})", nullptr,
         C::ERROR_GAME_MODE_NOT_MATCH},
        {"crystal dungeon", "its chapter's last Epic stage not playable", "AdventureDungeonStart",
         R"({"stage_index":)" + std::to_string(kDungeonStage) + "}",
         [](RuleCard& t) { t.player->modes.adventureDepth = 0; }, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"story", "its adventure stage not cleared", "AdventureStoryStart",
         R"({"stage_index":)" + std::to_string(kStoryStage) + "}",
         [](RuleCard& t) { t.player->modes.adventureDepth = 0; }, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"story", "a story stage not provided yet", "AdventureStoryStart",
         R"({"stage_index":)" + std::to_string(kStoryStage + 1) + "}", nullptr,
         C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"story", "an adventure stage", "AdventureStoryStart", R"({"stage_index":2})", nullptr,
         C::ERROR_GAME_MODE_NOT_MATCH},
        {"event", "an adventure stage", "EventStageStart", R"({"stage_index":2})", nullptr,
         C::ERROR_GAME_MODE_NOT_MATCH},
        {"quest", "a quest not a row", "QuestStageStart", R"({"quest_index":999999})", nullptr,
         C::ERROR_QUEST_STAGE_START_QUEST_XML_DATA},
        // A quest the board shows closed: its needed quest not done, its hero family in no troop 1 to 3.
        {"quest", "a needed quest not done", "QuestStageStart", R"({"quest_index":2})",
         [](RuleCard& t) { t.player->modes.quests[1][1].quest_done = false; },
         C::ERROR_QUEST_STAGE_START_QUEST_NEED_QUEST, QuestOneDone},
        {"quest", "a needed hero family in no troop", "QuestStageStart", R"({"quest_index":3})",
         [](RuleCard& t) { t.player->heroes.front().card_troop_info.reset(); },
         C::ERROR_QUEST_STAGE_START_QUEST_NEED_CARD, QuestFamilyKnown},
        {"event", "a stage not a row", "EventStageStart", R"({"stage_index":999999})", nullptr,
         C::ERROR_STAGE_DATA_ERROR},
        {"towers", "the progress floor past the table's floors", "InfinityTowerStartGame",
         R"({"stage_index":5110})", nullptr, C::ERROR_INFINITY_TOWER_DATA_ERROR,
         [](RuleCard& t) { t.player->modes.infinityClear = 10; }},
        // Visits.
        {"visits", "an account that does not exist", "Visit", R"({"user_seq":999999})", nullptr,
         C::ERROR_VISIT_NOT_FIND_USER},
    };
    const auto ask = [](const Case& c, RuleCard& card) {
        // A hire names the rival's lent hero unless the row names another.
        std::string body = c.body;
        if (body.empty()) {
            const bool lent = std::string(c.broken) != "a hero its owner does not lend";
            body = R"({"friend_seq":)" + std::to_string(card.rival->userNo) + R"(,"card_seq":)" +
                   (lent ? "21" : "22") + "}";
        }
        ResponsePacketHeader reply;
        const std::string answer = ModeHandlers::Table().at(c.packet)(card.store, *card.player, body);
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        return reply.ret_code;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << ": " << c.broken);
        if (c.breakIt) {
            RuleCard control;
            if (c.able) {
                c.able(control);
            }
            EXPECT_NE(ask(c, control), c.code) << "the able account is refused as well";
        }
        auto card = std::make_unique<RuleCard>();
        if (c.able) {
            c.able(*card);
        }
        if (c.breakIt) {
            c.breakIt(*card);
        }
        const std::string before = card->Saved();
        EXPECT_EQ(ask(c, *card), c.code);
        EXPECT_EQ(card->Saved(), before);
    }
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
}

// A locked content answers none of the requests its screens send once open, before anything else they
// carry is looked at: a reset of the road trial at stage 30 takes no rubies, a placement of a defence tool
// before stage 110 writes nothing, a league offer before the season's join writes no offers, a skip answers
// the lock's code rather than the run's. One row a content, each of its requests with an empty body and with
// a body the able account would be answered on.
TEST(ModeRuleCardsTest, EveryRequestOfALockedContentIsRefusedByTheLockFirst) {
    using Lock = NConstantsCS::ContentsLock_Tarn;
    struct Content {
        const char* name;
        std::uint16_t stage;
        std::vector<std::pair<const char*, std::string>> requests;
    };
    const Content contents[] = {
        {"tower",
         Lock::infiTowerStage,
         {{"InfinityTowerStartGame", R"({"stage_index":5100})"}, {"InfinityTowerClearGame", "{}"}}},
        {"dragon tower", Lock::dragonTowerStage, {{"InfinityGoldStartGame", R"({"stage_index":5200})"}}},
        {"league",
         Lock::pvpStage,
         {{"PvpRegister", "{}"},
          {"PvpSelectMatch", "{}"},
          {"PvpSelectMatch", R"({"is_ruby":1})"},
          {"PvpStartGame", "{}"},
          {"PvpClearGame", "{}"},
          {"PvpSeasonReward", "{}"}}},
        {"daily dungeon",
         Lock::dailyStage,
         {{"DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 0)}, {"DailyDungeonClear", "{}"}}},
        {"raids",
         Lock::raidStageEasy,
         {{"RaidGameStart", R"({"RaidSeq":1})"},
          {"RaidGameClear", "{}"},
          {"RaidReward", R"({"RaidSeq":1})"}}},
        {"road trial",
         Lock::roadStage,
         {{"RoadTrialMatchInfo", R"({"difficulty":1})"},
          {"RoadTrialStartGame", R"({"stageIndex":1})"},
          {"RoadTrialClearGame", "{}"},
          {"RoadTrialSkip", R"({"skipStageIndex":1})"},
          {"RoadTrialReward", "{}"},
          {"RoadTrialInit", "{}"}}},
        {"invasion",
         Lock::invadeStage,
         {{"InvadeFindMatch", "{}"},
          {"InvadeRevenge", "{}"},
          {"InvadeStart", "{}"},
          {"InvadeClear", "{}"},
          {"InvadeResourceExtraction", R"({"consume_to_gold":100,"use_cnt":1})"},
          {"InvadeMineEnhance", R"({"enhance_num":1})"},
          {"InvadeWeaponEnhance", R"({"weapon_index":5,"enhance_num":1})"},
          {"InvadeWeaponTroopChange", R"({"weapon_index":5,"troop_num":1,"troop_slot":1})"}}},
        {"death temple",
         Lock::deathTowerStage,
         {{"DeathTempleStartGame", R"({"stage_index":70000})"},
          {"DeathTempleWaveClear", "{}"},
          {"DeathTemplelClearGame", "{}"},
          {"DeathTempleReward", "{}"},
          {"DeathTempleSeasonReward", "{}"}}},
    };
    for (const Content& content : contents) {
        for (const auto& [packet, body] : content.requests) {
            SCOPED_TRACE(testing::Message() << content.name << ": " << packet << " " << body);
            RuleCard card;
            card.player->modes.adventureDepth = content.stage - 1u;
            const std::string before = card.Saved();
            ResponsePacketHeader reply;
            ASSERT_TRUE(eng::JsonCodec::Decode(
                ModeHandlers::Table().at(packet)(card.store, *card.player, body), reply));
            EXPECT_EQ(reply.ret_code, C::ERROR_NOT_ENOUGH_USER_LEVEL);
            EXPECT_EQ(card.Saved(), before);
        }
    }

    // At the content's stage the same requests go on to their own rules: the reset is taken.
    RuleCard open;
    open.player->modes.adventureDepth = Lock::roadStage;
    ResponsePacketHeader reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        ModeHandlers::Table().at("RoadTrialInit")(open.store, *open.player, "{}"), reply));
    EXPECT_EQ(reply.ret_code, C::OK);
    EXPECT_EQ(open.player->userInfo.ruby, 100'000u - NConstantsCS::RoadTrialDefine::INIT_RUBY_NUM);
}

// Every start is fought by a troop of the troop type its battle takes (the base troop of the number named,
// the towers', the raid's, the road trial's and the death temple's own): a troop holding no hero starts no
// battle, takes no crystals, key or skull and issues no key (the client refuses with "NeedToSetDeck"), and a
// troop number past the four troops is refused alike.
TEST(ModeRuleCardsTest, AStartWithAnEmptyTroopIsRefusedAndTakesNothing) {
    struct Case {
        const char* packet;
        std::string body;
        TroopType type;
        NTroopsNo emptied;
        std::function<void(RuleCard&)> able = nullptr;
    };
    using T = TroopType;
    using N = NTroopsNo;
    const Case cases[] = {
        {"QuestStageStart", R"({"quest_index":1,"quest_page":1,"select_troops_no":2})", T::Troop_Base,
         N::TroopsNo_2},
        {"QuestStageStart", R"({"select_troops_no":4})", T::Troop_Base, N::TroopsNo_4},
        {"AdventureStart", R"({"stage_index":1,"select_troops_no":3})", T::Troop_Base, N::TroopsNo_3},
        {"AdventureStart", R"({"stage_index":1,"select_troops_no":9})", T::None, N::TroopsNo_None},
        {"AdventureStart", R"({"stage_index":1,"select_troops_no":-1})", T::None, N::TroopsNo_None},
        {"AdventureDungeonStart", R"({"stage_index":3001,"select_troops_no":1})", T::Troop_Base,
         N::TroopsNo_1, [](RuleCard& t) { t.player->modes.crystalCharge[1] = 100; }},
        {"AdventureStoryStart", R"({"stage_index":81001,"select_troops_no":1})", T::Troop_Base,
         N::TroopsNo_1},
        {"EventStageStart", R"({"stage_index":9101,"select_troops_no":2})", T::Troop_Base, N::TroopsNo_2},
        {"DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 0), T::Troop_Base, N::TroopsNo_1},
        {"InfinityTowerStartGame", R"({"stage_index":5100})", T::Troop_Tower, N::TroopsNo_1},
        {"InfinityGoldStartGame", R"({"stage_index":5200,"select_troops_no":2})", T::Troop_Dragon,
         N::TroopsNo_2},
        {"RaidGameStart", R"({"RaidSeq":1,"select_troops_no":1})", T::Troop_Raid, N::TroopsNo_1},
        {"RoadTrialStartGame", R"({"stageIndex":1})", T::Troop_RoadTrial, N::TroopsNo_1},
        {"DeathTempleStartGame", R"({"stage_index":70000})", T::Troop_DeathTemple, N::TroopsNo_1},
    };
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t noon = kNoon.Ticks();
    eng::DateTime::SetClock([noon] { return noon; });
    const auto ask = [](RuleCard& card, const Case& c) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(
            ModeHandlers::Table().at(c.packet)(card.store, *card.player, c.body), reply));
        return reply.ret_code;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packet << " " << c.body);
        if (c.type != T::None) {
            RuleCard manned;
            if (c.able) {
                c.able(manned);
            }
            EXPECT_EQ(ask(manned, c), C::OK) << "the troop manned, the start is taken";
        }
        RuleCard card;
        if (c.able) {
            c.able(card);
        }
        if (c.type != T::None) {
            card.player->heroes.front().SetDeckSlotPos(c.type, c.emptied, 0);
        }
        const std::string before = card.Saved();
        EXPECT_EQ(ask(card, c), C::ERROR_QUEST_STAGE_START_TROOP_CARD_CNT);
        EXPECT_EQ(card.Saved(), before);
    }
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
}

// What a script cannot send, since a result's key is only in its start's answer: the result requests of each
// family played against the server directly.
struct Battle {
    const char* family;
    const char* start;
    std::string startBody;
    const char* clear;
    // The clear's body for the key, won, with that many stars where the family reports stars.
    std::function<std::string(const std::string& key, std::uint8_t stars)> clearBody;
};

NetGameResult Won(const std::string& key, std::uint32_t stage = 0) {
    NetGameResult result;
    result.result = NGameResult::CLEAR;
    result.gameKey = key;
    result.stageIndex = static_cast<std::int32_t>(stage);
    return result;
}

template <class Request>
std::string WonBody(const std::string& key, std::uint32_t stage = 0) {
    Request request;
    request.result = Won(key, stage);
    return eng::JsonCodec::Encode(request);
}

std::vector<Battle> Battles() {
    return {
        {"adventure", "AdventureStart", R"({"stage_index":2})", "AdventureClear",
         [](const std::string& key, std::uint8_t stars) {
             WebPacket::AdventureClearRecords::Request request;
             request.result = Won(key, 2);
             request.star = stars;
             return eng::JsonCodec::Encode(request);
         }},
        {"story", "AdventureStoryStart", R"({"stage_index":)" + std::to_string(kStoryStage) + "}",
         "AdventureStoryClear",
         [](const std::string& key, std::uint8_t stars) {
             WebPacket::AdventureStoryClearRecords::Request request;
             request.result = Won(key);
             request.star = stars;
             return eng::JsonCodec::Encode(request);
         }},
        {"tower", "InfinityTowerStartGame", R"({"stage_index":5100})", "InfinityTowerClearGame",
         [](const std::string& key, std::uint8_t) {
             return WonBody<WebPacket::InfinityTowerClearGameRecords::Request>(key);
         }},
        {"daily dungeon", "DailyDungeonStart", DailyBody(kWednesdayEasy, kWednesday, 0), "DailyDungeonClear",
         [](const std::string& key, std::uint8_t) {
             return WonBody<WebPacket::DailyDungeonClearRecords::Request>(key);
         }},
        {"event", "EventStageStart", R"({"stage_index":)" + std::to_string(kEventStage) + "}",
         "EventStageClear",
         [](const std::string& key, std::uint8_t) {
             return WonBody<WebPacket::EventStageClearRecords::Request>(key);
         }},
        {"quest", "QuestStageStart", R"({"quest_index":1})", "QuestStageClear",
         [](const std::string& key, std::uint8_t) {
             WebPacket::QuestStageClearRecords::Request request;
             request.game_key = key;
             request.success = 1;
             return eng::JsonCodec::Encode(request);
         }},
    };
}

C Ask(RuleCard& card, const char* packet, const std::string& body, std::string* answer = nullptr) {
    const std::string text = ModeHandlers::Table().at(packet)(card.store, *card.player, body);
    if (answer) {
        *answer = text;
    }
    ResponsePacketHeader reply;
    EXPECT_TRUE(eng::JsonCodec::Decode(text, reply)) << text;
    return reply.ret_code;
}

// The battle key of a start's answer (the daily dungeon names it GameKey).
std::string KeyOf(const std::string& answer) {
    for (const std::string name : {"\"game_key\":\"", "\"GameKey\":\""}) {
        if (const std::size_t at = answer.find(name); at != std::string::npos) {
            const std::size_t begin = at + name.size();
            return answer.substr(begin, answer.find('"', begin) - begin);
        }
    }
    return {};
}

// A second clear of one key is refused and grants nothing: the saved account is byte for byte what the first
// clear left, and only the key's count of result requests (the run's record of what the client sent, kept
// beside the accounts) moves.
TEST(ModeRuleCardsTest, ASecondClearOfOneKeyIsRefusedAndChangesNothing) {
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t noon = kNoon.Ticks();
    eng::DateTime::SetClock([noon] { return noon; });
    for (const Battle& b : Battles()) {
        SCOPED_TRACE(b.family);
        RuleCard card;
        std::string started;
        ASSERT_EQ(Ask(card, b.start, b.startBody, &started), C::OK) << started;
        const std::string key = KeyOf(started);
        ASSERT_FALSE(key.empty()) << started;
        ASSERT_EQ(Ask(card, b.clear, b.clearBody(key, 3)), C::OK);
        const std::uint32_t counted = card.store.Run().Results(key);
        EXPECT_EQ(counted, 1u);
        const std::string before = card.Saved();
        EXPECT_EQ(Ask(card, b.clear, b.clearBody(key, 3)), C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
        EXPECT_EQ(card.Saved(), before);
        EXPECT_EQ(card.store.Run().Results(key), counted + 1);
    }
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
}

// The quest board's rule on the stand-in: a quest opens once the quests it needs are done, and a won clear
// (not a lost one) of the quest the start named files it done with the reward chosen, which the page then
// answers and which opens the quest that needs it.
TEST(ModeRuleCardsTest, AWonQuestClearFilesItsQuestDoneAndOpensTheQuestThatNeedsIt) {
    RuleCard card;
    const auto play = [&card](bool won) {
        std::string started;
        EXPECT_EQ(Ask(card, "QuestStageStart", R"({"quest_index":1,"quest_page":1})", &started), C::OK);
        const std::string clear = R"({"game_key":")" + KeyOf(started) +
                                  (won ? R"(","success":1,)" : R"(",)") + R"("sel_reward_index":1})";
        EXPECT_EQ(Ask(card, "QuestStageClear", clear), C::OK);
    };
    EXPECT_EQ(Ask(card, "QuestStageStart", R"({"quest_index":2})"),
              C::ERROR_QUEST_STAGE_START_QUEST_NEED_QUEST);
    play(false);
    EXPECT_EQ(Ask(card, "QuestStageStart", R"({"quest_index":2})"),
              C::ERROR_QUEST_STAGE_START_QUEST_NEED_QUEST);
    play(true);
    std::string page;
    ASSERT_EQ(Ask(card, "QuestPage", R"({"quest_page":1})", &page), C::OK);
    WebPacket::QuestPageRecords::Response shown;
    ASSERT_TRUE(eng::JsonCodec::Decode(page, shown)) << page;
    ASSERT_EQ(shown.quest_info_list.size(), 1u) << page;
    EXPECT_EQ(shown.quest_info_list[0].quest_index, 1);
    EXPECT_TRUE(shown.quest_info_list[0].quest_done);
    EXPECT_EQ(shown.quest_info_list[0].selecte_reward_index, 1);
    EXPECT_EQ(Ask(card, "QuestStageStart", R"({"quest_index":2})"), C::OK);
}

// The stand-in's clock at Wednesday noon for one test, the machine's again after it.
struct NoonClock {
    NoonClock() {
        eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
        eng::DateTime::SetClock([noon = kNoon.Ticks()] { return noon; });
    }
    ~NoonClock() {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
    }
    NoonClock(const NoonClock&) = delete;
    NoonClock& operator=(const NoonClock&) = delete;
};

// Fields a result or a talk names are held to what the battle offers: a talk choice needs its quest
// battle's live key and that battle's quest, a won quest clear a talk reward the quest offers (the chosen one
// is paid), a clear a result that exists. Each refusal writes nothing.
TEST(ModeRuleCardsTest, AResultOrATalkNamesOnlyWhatItsBattleOffers) {
    RuleCard card;
    std::string started;
    ASSERT_EQ(Ask(card, "QuestStageStart", R"({"quest_index":1,"quest_page":1})", &started), C::OK);
    const std::string key = KeyOf(started);
    const auto talk = [&key](const std::string& gameKey, int quest) {
        return R"({"game_key":")" + (gameKey.empty() ? key : gameKey) + R"(","quest_index":)" +
               std::to_string(quest) + R"(,"quest_talk_cut":1,"quest_talk_step":1,"quest_talk_slot":2})";
    };
    const auto clear = [&key](int choice) {
        return R"({"game_key":")" + key + R"(","success":1,"sel_reward_index":)" + std::to_string(choice) +
               "}";
    };
    struct Case {
        const char* what;
        const char* packet;
        std::string body;
        C code;
    };
    for (const Case& c : {
             Case{"a talk under a made-up key", "QuestTalkSelect", talk("made-up", 1),
                  C::ERROR_QUEST_TALK_GAME_KEY},
             Case{"a talk of another quest", "QuestTalkSelect", talk("", 2), C::ERROR_QUEST_TALK_QUEST_INDEX},
             Case{"a talk reward 99 of two", "QuestStageClear", clear(99), C::ERROR_QUEST_STAGE_CLEAR_REWARD},
             Case{"a talk reward past the two", "QuestStageClear", clear(2),
                  C::ERROR_QUEST_STAGE_CLEAR_REWARD},
         }) {
        SCOPED_TRACE(c.what);
        const std::string before = card.Saved();
        EXPECT_EQ(Ask(card, c.packet, c.body), c.code);
        EXPECT_EQ(card.Saved(), before);
    }
    ASSERT_EQ(Ask(card, "QuestTalkSelect", talk("", 1)), C::OK);
    ASSERT_EQ(card.player->modes.quests[1][1].quest_select_list.size(), 1u) << "on the quest's own page";
    std::string cleared;
    ASSERT_EQ(Ask(card, "QuestStageClear", clear(1), &cleared), C::OK);
    WebPacket::QuestStageClearRecords::Response paid;
    ASSERT_TRUE(eng::JsonCodec::Decode(cleared, paid));
    ASSERT_TRUE(paid.game_result.has_value());
    EXPECT_TRUE(std::ranges::any_of(paid.game_result->reward_data_list,
                                    [](const NetRewardData& line) {
                                        return line.RewardReposit == NRewardReposit::ItemInven &&
                                               line.RewardIndex == 5007 && line.RewardCount == 2;
                                    }))
        << "the chosen reward paid: " << cleared;
    EXPECT_TRUE(std::ranges::any_of(card.player->modes.items,
                                    [](const NetItemInfo& item) { return item.item_index == 5007; }));

    // A clear's result is one of the results there are.
    ASSERT_EQ(Ask(card, "AdventureStart", R"({"stage_index":1})", &started), C::OK);
    NetGameResult result = Won(KeyOf(started), 1);
    result.result = static_cast<NGameResult>(9);
    WebPacket::AdventureClearRecords::Request adventure;
    adventure.result = result;
    const std::string before = card.Saved();
    EXPECT_EQ(Ask(card, "AdventureClear", eng::JsonCodec::Encode(adventure)), C::ERROR_WRONG_COMMAND);
    EXPECT_EQ(card.Saved(), before);
    adventure.result.result = NGameResult::CLEAR;
    EXPECT_EQ(Ask(card, "AdventureClear", eng::JsonCodec::Encode(adventure)), C::OK);
}

// One open attempt a mode: a second start closes the first, whose clear is then refused with the family's
// key code and writes nothing, while the second key pays once; starts again and again keep one attempt of
// the mode in the saved account.
TEST(ModeRuleCardsTest, AStartClosesTheEarlierAttemptOfItsMode) {
    const NoonClock noon;
    for (const Battle& b : Battles()) {
        SCOPED_TRACE(b.family);
        RuleCard card;
        std::string first;
        std::string second;
        ASSERT_EQ(Ask(card, b.start, b.startBody, &first), C::OK) << first;
        const std::size_t kept = card.player->modes.attempts.size();
        // Three more starts (the tower's light keys allow four in all; each daily run takes the free one).
        for (int start = 0; start < 3; ++start) {
            card.player->modes.dailyStarts = 0;
            ASSERT_EQ(Ask(card, b.start, b.startBody, &second), C::OK) << second;
        }
        EXPECT_EQ(card.player->modes.attempts.size(), kept) << "a start adds no attempt past its mode's one";
        const std::string before = card.Saved();
        EXPECT_EQ(Ask(card, b.clear, b.clearBody(KeyOf(first), 3)), C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
        EXPECT_EQ(card.Saved(), before);
        EXPECT_EQ(Ask(card, b.clear, b.clearBody(KeyOf(second), 3)), C::OK);
    }
}

// A clear refused for its key (another mode's key, a spent key) writes nothing, its count included.
TEST(ModeRuleCardsTest, AClearRefusedForItsKeyWritesNothing) {
    const NoonClock noon;
    const std::vector<Battle> battles = Battles();
    for (std::size_t at = 0; at < battles.size(); ++at) {
        const Battle& b = battles[at];
        const Battle& other = battles[(at + 1) % battles.size()];
        SCOPED_TRACE(b.family);
        RuleCard card;
        std::string started;
        ASSERT_EQ(Ask(card, other.start, other.startBody, &started), C::OK) << started;
        const std::string before = card.Saved();
        EXPECT_NE(Ask(card, b.clear, b.clearBody(KeyOf(started), 3)), C::OK);
        EXPECT_EQ(card.Saved(), before) << "a clear given " << other.family << "'s key";
    }
}

// A clear naming 200 stars counts the three a stage has, for the star rewards and the chapter records.
TEST(ModeRuleCardsTest, StarsPastAStagesThreeCountAsThree) {
    for (const Battle& b : Battles()) {
        if (std::string(b.family) != "adventure" && std::string(b.family) != "story") {
            continue;
        }
        SCOPED_TRACE(b.family);
        RuleCard card;
        std::string started;
        ASSERT_EQ(Ask(card, b.start, b.startBody, &started), C::OK) << started;
        ASSERT_EQ(Ask(card, b.clear, b.clearBody(KeyOf(started), 200)), C::OK);
        const bool adventure = std::string(b.family) == "adventure";
        const auto& stars = adventure ? card.player->modes.adventureStars : card.player->modes.storyStars;
        EXPECT_EQ(stars.at(adventure ? 2 : kStoryStage), 3);
    }
}

// A start refused issues no key, so its clear is refused as well: neither changes the saved account.
TEST(ModeRuleCardsTest, TheClearOfARefusedStartIsRefusedAndChangesNothing) {
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t noon = kNoon.Ticks();
    eng::DateTime::SetClock([noon] { return noon; });
    struct Refused {
        const char* family;
        std::string startBody;
    };
    const std::map<std::string, Refused> refused = {
        {"adventure", {"a stage of another mode", R"({"stage_index":5100})"}},
        {"story", {"a stage no table holds", R"({"stage_index":999999})"}},
        {"tower", {"a floor above the progress", R"({"stage_index":5101})"}},
        {"daily dungeon", {"a tower floor", DailyBody(5100, kWednesday, 0)}},
        {"event", {"a stage no table holds", R"({"stage_index":999999})"}},
        {"quest", {"a quest no table holds", R"({"quest_index":999999})"}},
    };
    for (const Battle& b : Battles()) {
        const Refused& r = refused.at(b.family);
        SCOPED_TRACE(testing::Message() << b.family << ": " << r.family);
        RuleCard card;
        const std::string before = card.Saved();
        std::string answer;
        EXPECT_NE(Ask(card, b.start, r.startBody, &answer), C::OK);
        const std::string key = KeyOf(answer);
        EXPECT_TRUE(key.empty()) << answer;
        // The clear names what a client could: the refused start's empty key, or one made up.
        for (const std::string& named : {key, std::string("00000000-0000-0000-0000-000000000000")}) {
            EXPECT_EQ(Ask(card, b.clear, b.clearBody(named, 3)), C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
        }
        EXPECT_EQ(card.Saved(), before);
    }
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
}

// The result block of any clear's answer.
struct ClearReply {
    NetGameResultInfo game_result;
    ENG_RECORD(ClearReply, ENG_FIELD(game_result))
};

// A won tower floor and a won first daily dungeon pay their reward rows whole, as the sample pack holds them
// (floor 5100: row 7201; daily 7001: row 7011, played here as the fixture's Wednesday stage): the gold and a
// first clear's gold and item, the account experience as a line of its own with the level it reaches, and
// the hero experience to the troop's heroes, both named in the result.
TEST(ModeRuleCardsTest, AWonClearPaysItsRewardRowWhole) {
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t noon = kNoon.Ticks();
    eng::DateTime::SetClock([noon] { return noon; });
    std::string error;
    const auto tables = testing_gameserver::AdventureTables::Read("samples/bundle/xml", error);
    ASSERT_TRUE(tables) << error;
    struct Case {
        const char* family;
        std::uint32_t sample;
        std::uint32_t played;
        std::uint32_t gold;
        std::uint32_t userExp;
        std::uint32_t cardExp;
        std::uint32_t item;
        // The troop the battle is fought with, which gains the hero experience.
        TroopType troop;
    };
    const Case cases[] = {
        {"tower", 5100, 5100, 400, 12, 25, 0, TroopType::Troop_Tower},
        {"daily dungeon", kMondayEasy, kWednesdayEasy, 500 + 1000, 20, 40, 5018, TroopType::Troop_Base}};
    const std::vector<Battle> battles = Battles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const auto battle = std::find_if(battles.begin(), battles.end(),
                                         [&](const Battle& b) { return std::string(b.family) == c.family; });
        ASSERT_NE(battle, battles.end());
        const StageRule& sample = tables->stages.at(c.sample);
        RuleCard card([&](std::map<std::uint32_t, StageRule>& rules) {
            StageRule& played = rules[c.played];
            played.clearGold = sample.clearGold;
            played.clearExp = sample.clearExp;
            played.clearUserExp = sample.clearUserExp;
            played.rowUserExp = sample.rowUserExp;
            played.rowExp = sample.rowExp;
            played.rewards = sample.rewards;
        });
        NetUserInfo& user = card.player->userInfo;
        // One point short of level 2: the clear's experience reaches it.
        user.user_exp = static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(2) - 1);
        NetCardInfo& hero = card.player->heroes.front();
        hero.SetDeckSlotPos(c.troop, NTroopsNo::TroopsNo_1, 1);
        const std::uint32_t gold = user.gold;
        const std::uint32_t heroExp = hero.card_exp;
        std::string started;
        ASSERT_EQ(Ask(card, battle->start, battle->startBody, &started), C::OK) << started;
        std::string cleared;
        ASSERT_EQ(Ask(card, battle->clear, battle->clearBody(KeyOf(started), 3), &cleared), C::OK);
        EXPECT_EQ(user.gold - gold, c.gold);
        EXPECT_EQ(NDataManager::UserLevelOfExp(static_cast<int>(user.user_exp)), 2) << cleared;
        EXPECT_EQ(card.player->heroes.front().card_exp - heroExp, c.cardExp);
        ClearReply reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(cleared, reply)) << cleared;
        EXPECT_EQ(reply.game_result.user_exp, c.userExp);
        EXPECT_EQ(reply.game_result.card_exp, c.cardExp);
        const auto& lines = reply.game_result.reward_data_list;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const NetRewardData& line) {
            return line.RewardReposit == NRewardReposit::AccountExpInven && line.RewardCount == c.userExp &&
                   line.FinalCount == user.user_exp;
        })) << cleared;
        if (c.item != 0) {
            EXPECT_TRUE(std::any_of(card.player->modes.items.begin(), card.player->modes.items.end(),
                                    [&](const NetItemInfo& held) { return held.item_index == c.item; }))
                << cleared;
        }
    }
    eng::DateTime::SetClock({});
}

}  // namespace
