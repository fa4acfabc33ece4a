// The stand-in keeps a whole adventure chapter consistent: the crystals a start takes, progress and the best
// stars from the reported result, rewards drawn from the stage's rows with its own seeded draws, hero
// experience by the client's level curve and cap, dropped heroes filed as new heroes, star rewards granted
// once with their row's contents, and the tables it reads all that from.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSecurityData.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureClearTicket.h"
#include "client/net/packets/adventure/WebPacketAdventureCrystalInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureStarReward.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/resources/NBuiltinText.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Aes256.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/Draws.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/RewardGrants.h"
#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AdventureTables;
using testing_gameserver::CardGroups;
using testing_gameserver::ChapterRule;
using testing_gameserver::Draws;
using testing_gameserver::ModeHandlers;
using testing_gameserver::RewardGrants;
using testing_gameserver::StageReward;
using testing_gameserver::StageRule;
using C = WebResultCode;
using R = NRewardReposit;
using W = NRewardWay;

constexpr std::uint32_t kGrade = 3;
constexpr std::uint32_t kCrystalCost = 5;
// Enough experience that a first clear lifts a new hero to level 3.
const std::uint32_t kClearExp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(3, kGrade));

// A stage's rows: gold by chance of count, an item on the first clear only, an item half the time; the boss
// stage drops one of two heroes.
StageRule Stage(bool boss) {
    StageRule rule{kCrystalCost, 100, kClearExp, 10};
    rule.chapter = 1;
    rule.rewards = {{W::Clear, R::GoldInven, 0, 10, 100.0f, 20},
                    {W::First, R::ItemInven, 5001, 1, 100.0f},
                    {W::Clear, R::ItemInven, 5002, 1, 50.0f, 2}};
    if (boss) {
        rule.rewards.push_back({W::Drop, R::CardInven, 0, 1, 100.0f, 1, {{2001, 1.0f}, {2002, 1.0f}}});
    }
    return rule;
}

// Chapter 1 at Easy: stages 11, 12 and the boss 13; its star rewards need 3 and 9 stars and grant rubies and
// a hero.
class Campaign {
public:
    static void Build(AccountStore& store, AccountStore::Account& account, std::uint32_t seed) {
        store.SetStageRules({{11, Stage(false)}, {12, Stage(false)}, {13, Stage(true)}});
        ChapterRule chapter;
        chapter.stages[0] = {11, 12, 13};
        chapter.starNeeds[0] = {3, 9};
        chapter.starRewards[0] = {{{W::Shop, R::RubyInven, 0, 100, 100.0f}},
                                  {{W::Shop, R::CardInven, 2001, 1, 100.0f}}};
        store.SetChapterRules({{1, chapter}});
        CardGroups groups;
        for (std::uint32_t index : {1001u, 1002u, 1003u, 1004u, 2001u, 2002u}) {
            groups.Add(index, index, kGrade);
        }
        store.SetCardGroups(groups);
        store.SetDrawSeed(seed);
        account = {};
        account.userNo = 1001;
        // Just below the chapter's first stage, as the store opens it for a new player.
        account.modes.adventureDepth = 10;
        account.userInfo.crystal = 3 * kCrystalCost + 1;
        for (std::uint64_t seq = 1; seq <= 4; ++seq) {
            NetCardInfo& hero = account.heroes.emplace_back(static_cast<std::uint32_t>(1000 + seq));
            hero.card_seq = seq;
            // Three heroes in troop 1, the fourth a spare.
            if (seq <= 3) {
                hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1,
                                    static_cast<std::uint8_t>(seq));
            }
        }
    }

    std::string Answer(const std::string& packet, const std::string& json) {
        const auto& table = ModeHandlers::AdventureTable().contains(packet) ? ModeHandlers::AdventureTable()
                                                                            : ModeHandlers::Table();
        return table.at(packet)(m_Store, m_Account, json);
    }
    template <class Reply>
    static Reply Read(const std::string& json) {
        Reply reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    static C Code(const std::string& json) { return Read<ResponsePacketHeader>(json).ret_code; }

    std::string StartJson(std::uint32_t stage) {
        WebPacket::AdventureStartRecords::Request request;
        request.stage_index = stage;
        request.select_troops_no = 1;
        return Answer("AdventureStart", eng::JsonCodec::Encode(request));
    }
    WebPacket::AdventureStartRecords::Response Start(std::uint32_t stage) {
        return Read<WebPacket::AdventureStartRecords::Response>(StartJson(stage));
    }
    WebPacket::AdventureClearRecords::Response Clear(const std::string& key, std::uint32_t stage,
                                                     std::uint8_t star,
                                                     NGameResult result = NGameResult::CLEAR) {
        WebPacket::AdventureClearRecords::Request request;
        request.result.gameKey = key;
        request.result.stageIndex = static_cast<std::int32_t>(stage);
        request.result.result = result;
        request.star = star;
        return Read<WebPacket::AdventureClearRecords::Response>(
            Answer("AdventureClear", eng::JsonCodec::Encode(request)));
    }
    WebPacket::AdventureClearRecords::Response Play(std::uint32_t stage, std::uint8_t star) {
        return Clear(Start(stage).game_key, stage, star);
    }
    std::string ClaimJson(int number) {
        WebPacket::AdventureStarRewardRecords::Request request;
        request.chapter_index = 1;
        request.difficulty = NLevelOfDifficulty::Easy;
        request.star_reward_num = static_cast<std::uint16_t>(number);
        return Answer("AdventureStarReward", eng::JsonCodec::Encode(request));
    }
    const NetCardInfo* Hero(std::uint64_t seq) const {
        auto found = std::ranges::find(m_Account.heroes, seq, &NetCardInfo::card_seq);
        return found == m_Account.heroes.end() ? nullptr : &*found;
    }
    static std::vector<NetRewardData> Lines(const std::vector<NetRewardData>& lines, R reposit) {
        std::vector<NetRewardData> kept;
        std::ranges::copy_if(lines, std::back_inserter(kept),
                             [reposit](const NetRewardData& line) { return line.RewardReposit == reposit; });
        return kept;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

class AdventureCampaignTest : public ::testing::Test, public Campaign {
public:
    void SetUp() override { Build(m_Store, m_Account, 7); }
};

TEST_F(AdventureCampaignTest, AChapterPlayedThroughKeepsTheAccountConsistent) {
    const std::array<std::uint8_t, 3> stars{3, 2, 3};
    std::uint32_t gold = 0;
    for (std::uint32_t stage = 11; stage <= 13; ++stage) {
        SCOPED_TRACE(stage);
        const std::uint32_t crystals = m_Account.userInfo.crystal;
        const auto start = Start(stage);
        ASSERT_FALSE(start.game_key.empty());
        EXPECT_EQ(start.CrystalCount, static_cast<std::int32_t>(crystals - kCrystalCost));
        EXPECT_EQ(m_Account.userInfo.crystal, crystals - kCrystalCost);
        const auto clear = Clear(start.game_key, stage, stars[stage - 11]);
        ASSERT_TRUE(clear.game_result);
        const std::vector<NetRewardData>& lines = clear.game_result->reward_data_list;
        // Every gold line's total is the account's gold after it; the drawn gold lies in its range.
        const auto golds = Lines(lines, R::GoldInven);
        ASSERT_EQ(golds.size(), 2u) << "the stage's clear gold and its row's";
        EXPECT_EQ(golds.back().FinalCount, m_Account.userInfo.gold);
        EXPECT_GE(golds.back().RewardCount, 10u);
        EXPECT_LE(golds.back().RewardCount, 20u);
        gold += 100 + golds.back().RewardCount;
        // The result's clear gold is what the clear paid in all, the row's gold with the stage's.
        EXPECT_EQ(clear.game_result->reward_clear_gold, 100 + golds.back().RewardCount);
        EXPECT_EQ(clear.game_result->reward_drop_gold, 0u);
        const auto items = Lines(lines, R::ItemInven);
        ASSERT_GE(items.size(), 1u);
        EXPECT_EQ(items.front().RewardIndex, 5001u) << "the first clear's item";
        EXPECT_EQ(items.front().RewardWay, W::First);
        for (const NetRewardData& item : items) {
            auto held = std::ranges::find(m_Account.modes.items, item.RewardGuid, &NetItemInfo::item_seq);
            ASSERT_NE(held, m_Account.modes.items.end()) << "each granted item is filed";
            EXPECT_EQ(held->item_count, item.FinalCount);
        }
        // The troop's heroes rise by the client's curve; the spare gains nothing.
        ASSERT_TRUE(clear.cardInfoList);
        ASSERT_EQ(clear.cardInfoList->size(), 3u);
        const std::uint32_t exp = kClearExp * (stage - 10);
        for (const NetCardInfo& hero : *clear.cardInfoList) {
            EXPECT_EQ(hero.card_exp, exp);
            EXPECT_EQ(Hero(hero.card_seq)->card_exp, exp);
        }
        EXPECT_GE(NDataManager::GetCardLevel(static_cast<int>(kGrade), exp, 0), 3)
            << "the level the client shows";
        EXPECT_EQ(Hero(4)->card_exp, 0u);
        EXPECT_FALSE(clear.is_card_level_max);
        EXPECT_EQ(clear.adv_progress, static_cast<std::int32_t>(stage));
        const auto heroes = Lines(lines, R::CardInven);
        if (stage != 13) {
            EXPECT_TRUE(heroes.empty());
            continue;
        }
        // The boss's hero: drawn by the win, not named by the start (a start's drops would change the
        // battle's course), and filed as a new hero in no troop.
        EXPECT_TRUE(start.drop_reward_info.drop_card_indices.empty());
        ASSERT_EQ(heroes.size(), 1u);
        EXPECT_EQ(heroes[0].RewardWay, W::Drop);
        const std::uint32_t dropped = heroes[0].RewardIndex;
        EXPECT_TRUE(dropped == 2001 || dropped == 2002);
        EXPECT_EQ(heroes[0].RewardGuid, 5u) << "a fresh sequence number";
        const NetCardInfo* filed = Hero(5);
        ASSERT_NE(filed, nullptr);
        EXPECT_EQ(filed->card_index, dropped);
        EXPECT_EQ(filed->user_seq, m_Account.userNo);
        EXPECT_FALSE(filed->InTroopCheck());
    }
    EXPECT_EQ(m_Account.userInfo.gold, gold);
    EXPECT_EQ(m_Account.modes.adventureDepth, 13u);

    WebPacket::AdventureCrystalInfoRecords::Request info;
    info.chapter_index = 1;
    info.difficulty = NLevelOfDifficulty::Easy;
    EXPECT_EQ(Read<WebPacket::AdventureCrystalInfoRecords::Response>(
                  Answer("AdventureCrystalInfo", eng::JsonCodec::Encode(info)))
                  .clear_star,
              "3,2,3");

    // 8 stars: the first reward (3) is granted once, the second (9) not yet.
    const std::uint32_t ruby = m_Account.userInfo.ruby;
    const auto first = Read<WebPacket::AdventureStarRewardRecords::Response>(ClaimJson(1));
    ASSERT_EQ(first.packages.size(), 1u);
    EXPECT_EQ(first.packages[0].RewardReposit, R::RubyInven);
    EXPECT_EQ(first.packages[0].RewardCount, 100u);
    EXPECT_EQ(first.packages[0].FinalCount, ruby + 100);
    EXPECT_EQ(m_Account.userInfo.ruby, ruby + 100);
    EXPECT_EQ(Code(ClaimJson(1)), C::ERROR_ALREADY_STAR_REWARD);
    EXPECT_EQ(m_Account.userInfo.ruby, ruby + 100);
    EXPECT_EQ(Code(ClaimJson(2)), C::ERRPR_STAR_REWARD);

    // One crystal left: the start is refused and takes nothing.
    EXPECT_EQ(Code(StartJson(12)), C::ERROR_NOT_ENOUGH_CRYSTAL);
    EXPECT_EQ(m_Account.userInfo.crystal, 1u);

    // Replays: a worse result keeps the best stars and repeats no first-clear item; a better one lifts them.
    m_Account.userInfo.crystal = 2 * kCrystalCost;
    const auto worse = Play(12, 1);
    ASSERT_TRUE(worse.game_result);
    for (const NetRewardData& line : worse.game_result->reward_data_list) {
        EXPECT_NE(line.RewardWay, W::First);
    }
    EXPECT_EQ(m_Account.modes.adventureStars[12], 2);
    Play(12, 200);
    EXPECT_EQ(m_Account.modes.adventureStars[12], 3) << "no more than a stage's three stars";
    EXPECT_EQ(m_Account.modes.adventureDepth, 13u) << "a replay moves no progress";

    const std::size_t heroes = m_Account.heroes.size();
    const auto second = Read<WebPacket::AdventureStarRewardRecords::Response>(ClaimJson(2));
    ASSERT_EQ(second.packages.size(), 1u);
    EXPECT_EQ(second.packages[0].RewardReposit, R::CardInven);
    EXPECT_EQ(second.packages[0].RewardIndex, 2001u);
    ASSERT_EQ(m_Account.heroes.size(), heroes + 1);
    EXPECT_EQ(m_Account.heroes.back().card_seq, second.packages[0].RewardGuid);
    EXPECT_EQ(Code(ClaimJson(2)), C::ERROR_ALREADY_STAR_REWARD);
    EXPECT_EQ(m_Account.heroes.size(), heroes + 1);
}

TEST_F(AdventureCampaignTest, ALossChangesNothingButTheAttempt) {
    Play(11, 3);
    const auto start = Start(12);
    const AccountStore::Account before = m_Account;
    const auto lost = Clear(start.game_key, 12, 0, NGameResult::FAIL);
    EXPECT_FALSE(lost.game_result);
    EXPECT_FALSE(lost.cardInfoList);
    EXPECT_EQ(m_Account.userInfo.gold, before.userInfo.gold);
    EXPECT_EQ(m_Account.userInfo.user_exp, before.userInfo.user_exp);
    EXPECT_EQ(m_Account.userInfo.crystal, before.userInfo.crystal);
    EXPECT_EQ(m_Account.modes.items.size(), before.modes.items.size());
    ASSERT_EQ(m_Account.heroes.size(), before.heroes.size()) << "no drop";
    for (std::size_t i = 0; i < m_Account.heroes.size(); ++i) {
        EXPECT_EQ(m_Account.heroes[i].card_exp, before.heroes[i].card_exp);
    }
    EXPECT_EQ(m_Account.modes.adventureDepth, 11u);
    EXPECT_EQ(m_Account.modes.adventureStars, before.modes.adventureStars);
    EXPECT_TRUE(m_Account.modes.attempts.at(start.game_key).spent);
}

TEST_F(AdventureCampaignTest, OneSeedRepeatsTheDrawsAndAnotherDoesNot) {
    // Each run clears the boss stage again and again: drawn gold, the half-chance item and the dropped hero.
    auto run = [](std::uint32_t seed) {
        Campaign t;
        Build(t.m_Store, t.m_Account, seed);
        t.m_Account.userInfo.crystal = 20 * kCrystalCost;
        t.m_Account.modes.adventureDepth = 12;
        std::vector<std::string> answers;
        for (int n = 0; n < 20; ++n) {
            const auto start = t.Start(13);
            auto clear = t.Clear(start.game_key, 13, 3);
            answers.push_back(eng::JsonCodec::Encode(*clear.game_result));
        }
        return answers;
    };
    const auto once = run(11);
    EXPECT_EQ(run(11), once);
    EXPECT_NE(run(12), once);
}

TEST_F(AdventureCampaignTest, ASweepDrawsEachRunsRewardsAndDrops) {
    m_Account.modes.adventureDepth = 12;
    Play(13, 3);
    const std::int32_t charged = m_Account.modes.crystalCharge.at(1);
    m_Account.userInfo.crystal = 2 * kCrystalCost;
    const std::size_t heroes = m_Account.heroes.size();
    WebPacket::AdventureClearTicketRecords::Request request;
    request.stage_index = 13;
    request.select_troops_no = 1;
    request.monster_kill = {3, 3};
    request.boss_monster_kill = {1, 1};
    request.use_item = {{77, 2}};
    NetItemInfo tickets;
    tickets.item_seq = 77;
    tickets.item_index = 5015;
    tickets.item_count = 2;
    m_Account.modes.items.push_back(tickets);
    const auto reply = Read<WebPacket::AdventureClearTicketRecords::Response>(
        Answer("AdventureClearTicket", eng::JsonCodec::Encode(request)));
    ASSERT_EQ(reply.game_result_list.size(), 2u);
    for (const NetGameResultInfo& run : reply.game_result_list) {
        const auto golds = Lines(run.reward_data_list, R::GoldInven);
        ASSERT_EQ(golds.size(), 2u);
        // A run's summary row reads its clear gold: every gold line of the run, not the stage's alone.
        EXPECT_EQ(run.reward_clear_gold, golds.front().RewardCount + golds.back().RewardCount);
        EXPECT_EQ(Lines(run.reward_data_list, R::CardInven).size(), 1u) << "the boss's drop, every run";
        for (const NetRewardData& line : run.reward_data_list) {
            EXPECT_NE(line.RewardWay, W::First);
        }
    }
    EXPECT_EQ(m_Account.heroes.size(), heroes + 2);
    EXPECT_EQ(Lines(reply.game_result_list.back().reward_data_list, R::GoldInven).back().FinalCount,
              m_Account.userInfo.gold);
    // Each run charges the chapter's crystal dungeon as a clear does.
    EXPECT_EQ(reply.charge_point, charged + 20);
    EXPECT_EQ(m_Account.modes.crystalCharge.at(1), charged + 20);
}

TEST_F(AdventureCampaignTest, AGrantedItemTakesANumberNoWornItemHolds) {
    // The first reward item was put on: it left the inventory list but keeps its number.
    NetItemInfo worn;
    worn.item_seq = 800000;
    worn.item_index = 5001;
    worn.item_count = 1;
    m_Account.heroes[0].equip_items = std::vector<NetItemInfo>{worn};
    const auto clear = Play(11, 3);
    ASSERT_TRUE(clear.game_result);
    const auto items = Lines(clear.game_result->reward_data_list, R::ItemInven);
    ASSERT_FALSE(items.empty());
    for (const NetRewardData& item : items) {
        EXPECT_GT(item.RewardGuid, worn.item_seq);
    }
}

TEST_F(AdventureCampaignTest, TheAnswersCarryTheChapterCharges) {
    // The client stores each answer's charges as they come: an answer without them would empty its gauges.
    m_Account.modes.adventureEpicCharge[{1, 0}] = 40;
    m_Account.modes.crystalCharge[1] = 55;
    const auto start = Start(11);
    EXPECT_EQ(start.epic_monster_charge, 40);
    const auto clear = Clear(start.game_key, 11, 3);
    EXPECT_GT(clear.epic_monster_charge, 40);
    // A won clear charges its chapter's crystal dungeon by 10.
    EXPECT_EQ(clear.charge_point, 65);
    WebPacket::AdventureCrystalInfoRecords::Request info;
    info.chapter_index = 1;
    info.difficulty = NLevelOfDifficulty::Easy;
    const auto reply = Read<WebPacket::AdventureCrystalInfoRecords::Response>(
        Answer("AdventureCrystalInfo", eng::JsonCodec::Encode(info)));
    EXPECT_EQ(reply.charge_point, 65);
    EXPECT_EQ(reply.epic_monster_charge, clear.epic_monster_charge);
    // Up to the full charge, and a lost battle charges nothing.
    m_Account.modes.crystalCharge[1] = 95;
    EXPECT_EQ(Play(11, 3).charge_point, 100);
    const auto lost = Start(11);
    WebPacket::AdventureClearRecords::Request defeat;
    defeat.result.gameKey = lost.game_key;
    defeat.result.stageIndex = 11;
    defeat.result.result = NGameResult::FAIL;
    m_Account.modes.crystalCharge[1] = 30;
    Answer("AdventureClear", eng::JsonCodec::Encode(defeat));
    EXPECT_EQ(m_Account.modes.crystalCharge.at(1), 30);
}

TEST(StandInDrawsTest, CountsCoverTheirRangeChancesAndPicksFollowTheirWeights) {
    Draws draws(5);
    std::set<std::uint32_t> counts;
    std::array<int, 3> picks{};
    const std::array<float, 3> weights{1.0f, 0.0f, 3.0f};
    int hits = 0;
    for (int n = 0; n < 4000; ++n) {
        counts.insert(draws.Count(3, 5));
        ++picks[draws.Pick(weights)];
        hits += draws.Chance(25.0f) ? 1 : 0;
        EXPECT_TRUE(draws.Chance(100.0f));
        EXPECT_FALSE(draws.Chance(0.0f));
    }
    EXPECT_EQ(counts, (std::set<std::uint32_t>{3, 4, 5}));
    EXPECT_EQ(draws.Count(7, 2), 7u) << "an empty range gives its lower end";
    EXPECT_EQ(picks[1], 0) << "a weight of 0 is never drawn";
    EXPECT_NEAR(static_cast<double>(picks[2]) / picks[0], 3.0, 0.4);
    EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
}

TEST_F(AdventureCampaignTest, AFullEpicGaugeBringsTheStagesTrapsOnceAndIsSpent) {
    // Stage 11's second wave lists trap 4301: below the top the start places none.
    StageRule trapped = Stage(false);
    trapped.waveTraps = {0, 4301};
    m_Store.SetStageRules({{11, trapped}, {12, Stage(false)}, {13, Stage(true)}});
    m_Account.modes.adventureEpicCharge[{1, 0}] = ModeHandlers::kFullEpicCharge - 1;
    EXPECT_TRUE(Start(11).wave_trap_list.empty());
    m_Account.modes.adventureEpicCharge[{1, 0}] = ModeHandlers::kFullEpicCharge;
    EXPECT_TRUE(Start(12).wave_trap_list.empty()) << "a full gauge over a stage of no trap stays full";
    const auto full = Start(11);
    EXPECT_EQ(full.wave_trap_list, (std::vector<std::int32_t>{0, 4301}));
    EXPECT_EQ(full.epic_monster_charge, 0);
    EXPECT_EQ(m_Account.modes.adventureEpicCharge.at({1, 0}), 0);
    EXPECT_TRUE(Start(11).wave_trap_list.empty()) << "the gauge is spent";
}

TEST_F(AdventureCampaignTest, HeroExperienceStopsAtTheTopLevel) {
    const std::uint32_t cap = RewardGrants::HeroExpCap(kGrade, 0);
    EXPECT_EQ(NDataManager::GetCardLevel(static_cast<int>(kGrade), cap, 0),
              static_cast<int>(NConstantsCS::Restriction::MaxCardLevel));
    m_Account.heroes[0].card_exp = cap - 5;
    const auto clear = Play(11, 3);
    ASSERT_TRUE(clear.cardInfoList);
    EXPECT_EQ((*clear.cardInfoList)[0].card_exp, cap);
    EXPECT_EQ(m_Account.heroes[0].card_exp, cap);
    EXPECT_EQ(m_Account.heroes[1].card_exp, kClearExp);
    EXPECT_TRUE(clear.is_card_level_max) << "the result screen says experience was lost";
}

TEST(AdventureTablesTest, TheTablesGiveStageRewardsDropsAndStarRewards) {
    testsupport::BundleFolder folder;
    auto table = [&folder](const char* file, const std::string& rows) {
        folder.Write(std::string("xml/") + file,
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" + rows + "</Root>\n");
    };
    table("Stage.xml",
          "<Stage><id>11</id><chapter>1</chapter><slot>2</slot><levelOfDifficulty>Easy</levelOfDifficulty>"
          "<needCrystal>6</needCrystal><clearEXP>40</clearEXP><rewardId>6001</rewardId></Stage>"
          "<Stage><id>10</id><chapter>1</chapter><slot>1</slot><levelOfDifficulty>Easy</levelOfDifficulty></"
          "Stage>");
    table("Reward.xml",
          "<RewardData><id>6001</id>"
          "<rewardBaseItemList><rewardBaseItem><obtainPath>First</obtainPath><itemIndex>5001</itemIndex>"
          "<obtainChance>100</obtainChance><countMin>1</countMin><countMax>3</countMax></rewardBaseItem>"
          "</rewardBaseItemList>"
          "<rewardChanceList><rewardChance><obtainPath>Drop</obtainPath><obtainChance>30</obtainChance>"
          "<chanceId>7001</chanceId><countMin>1</countMin><countMax>1</countMax></rewardChance></"
          "rewardChanceList>"
          "</RewardData>"
          "<RewardData><id>6004</id><rewardRubyList><rewardRubyInfo><obtainPath>Shop</obtainPath>"
          "<obtainChance>100</obtainChance><countMin>50</countMin><countMax>50</countMax></rewardRubyInfo>"
          "</rewardRubyList></RewardData>");
    table("ChanceTable.xml",
          "<ChanceTable><id>7001</id><invenType>CardInven</invenType>"
          "<chanceColumn><columnId>1</columnId><chance>0.8</chance></chanceColumn>"
          "<chanceColumn><columnId>2</columnId><chance>0.2</chance></chanceColumn>"
          "<chanceInfo_1><dataId>7101</dataId><chance>1.0</chance></chanceInfo_1>"
          "<chanceInfo_2><dataId>7102</dataId><chance>1.0</chance></chanceInfo_2></ChanceTable>");
    table("ChanceTableData.xml",
          "<ChanceTableData><id>7101</id><dataList><dataId>2001</dataId></dataList>"
          "<dataList><dataId>2002</dataId></dataList></ChanceTableData>"
          "<ChanceTableData><id>7102</id><dataList><dataId>2003</dataId></dataList></ChanceTableData>");
    table("Chapter.xml",
          "<Chapter><id>1</id><starRewardId01><star_count>3</star_count><rewardId>6004</rewardId>"
          "</starRewardId01></Chapter>");
    const std::string xml = NBuiltinText::BundleRoot() + "/xml";
    std::string error;
    const std::optional<AdventureTables> tables = AdventureTables::Read(xml, error);
    ASSERT_TRUE(tables) << error;
    const StageRule& stage = tables->stages.at(11);
    EXPECT_EQ(stage.needCrystal, 6u);
    EXPECT_EQ(stage.clearExp, 40u);
    ASSERT_EQ(stage.rewards.size(), 2u);
    EXPECT_EQ(stage.rewards[0].way, W::First);
    EXPECT_EQ(stage.rewards[0].count, 1u);
    EXPECT_EQ(stage.rewards[0].countMax, 3u);
    const StageReward& drop = stage.rewards[1];
    EXPECT_EQ(drop.reposit, R::CardInven);
    EXPECT_EQ(drop.way, W::Drop);
    EXPECT_FLOAT_EQ(drop.chance, 30.0f);
    ASSERT_EQ(drop.picks.size(), 3u);
    EXPECT_EQ(drop.picks[0].index, 2001u);
    EXPECT_FLOAT_EQ(drop.picks[0].weight, 0.4f) << "the column's chance shared among its data row";
    EXPECT_EQ(drop.picks[2].index, 2003u);
    EXPECT_FLOAT_EQ(drop.picks[2].weight, 0.2f);
    const ChapterRule& chapter = tables->chapters.at(1);
    EXPECT_EQ(chapter.stages[0], (std::vector<std::uint32_t>{10, 11})) << "in slot order";
    EXPECT_EQ(chapter.starNeeds[0], (std::vector<std::int32_t>{3}));
    ASSERT_EQ(chapter.starRewards[0].size(), 1u);
    ASSERT_EQ(chapter.starRewards[0][0].size(), 1u);
    EXPECT_EQ(chapter.starRewards[0][0][0].reposit, R::RubyInven);
    EXPECT_EQ(chapter.starRewards[0][0][0].count, 50u);

    // A file cut short inside its rows does not read, rather than reading as fewer rows.
    folder.Write("xml/Reward.xml", "<Root><RewardData><id>6001</id></RewardData><RewardData><id>60");
    EXPECT_FALSE(AdventureTables::Read(xml, error));
    EXPECT_FALSE(error.empty());
    folder.Write("xml/Card.xml", "<Root><Card><id>1001</id><cardGroup>1</cardGroup></Card><Card><id>10");
    EXPECT_FALSE(CardGroups::ReadTable(xml + "/Card.xml", error));
}

TEST(AdventureTablesTest, TheSamplePackReadsWhole) {
    std::string error;
    const std::optional<AdventureTables> tables = AdventureTables::Read("samples/bundle/xml", error);
    ASSERT_TRUE(tables) << error;
    ASSERT_FALSE(tables->chapters.empty());
    for (const auto& [number, chapter] : tables->chapters) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(chapter.stages[0].empty()) << "every chapter is played at Easy";
        for (const auto& stages : chapter.stages) {
            for (std::uint32_t stage : stages) {
                EXPECT_TRUE(tables->stages.contains(stage)) << stage;
            }
        }
        for (std::size_t level = 0; level < 4; ++level) {
            EXPECT_EQ(chapter.starRewards[level].size(), chapter.starNeeds[level].size());
        }
    }
    for (const auto& [number, stage] : tables->stages) {
        for (const StageReward& entry : stage.rewards) {
            if (entry.reposit == R::CardInven || entry.reposit == R::ItemInven) {
                EXPECT_TRUE(entry.index != 0 || !entry.picks.empty())
                    << "stage " << number << " names its yield";
            }
        }
    }
    // The quests with their pages and what opens them, a needed quest one of the same page.
    ASSERT_FALSE(tables->quests.empty());
    bool needs = false;
    for (const auto& [index, quest] : tables->quests) {
        SCOPED_TRACE(index);
        EXPECT_GT(quest.page, 0);
        for (int need : quest.needQuestList) {
            const auto found = tables->quests.find(need);
            EXPECT_TRUE(need == 0 || (found != tables->quests.end() && found->second.page == quest.page))
                << need;
        }
        needs = needs || !quest.needQuestList.empty() || !quest.needCardGroupList.empty();
    }
    EXPECT_TRUE(needs) << "the quest table's lists are read";
}

// The whole server on loopback: one player's boss stage won again and again, its answers as posted back.
std::vector<std::string> PlayOnLoopback(const NSecurityData& security, std::optional<std::uint32_t> seed) {
    testing_gameserver::GameServer server(security);
    server.SetStageRules({{13, Stage(true)}});
    if (seed) {
        server.SetDrawSeed(*seed);
    }
    // The player has played up to the boss stage it repeats.
    testing_gameserver::StartAccount past;
    past.stages = {{12, 3}};
    server.SetStartAccount(past);
    NetUserInfo wealth;
    wealth.crystal = 100 * kCrystalCost;
    server.SetUserInfo("player", wealth);
    NetCardInfo hero(1001);
    hero.card_seq = 1;
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
    server.SetHeroes("player", {hero});
    EXPECT_TRUE(server.Start());
    const std::string base = server.BaseUrl();
    httplib::Client client(base.substr(0, base.find("/api/")));
    auto post = [&](const std::string& packet, const std::string& json) {
        const auto body = eng::Aes256::EncryptText(json, security.key, security.iv);
        const auto answer = client.Post("/api/" + packet, body.value_or(""), "application/json");
        struct Envelope {
            std::string Data;
            ENG_RECORD(Envelope, ENG_FIELD(Data))
        } envelope;
        if (!answer || !eng::JsonCodec::Decode(answer->body, envelope)) {
            return std::string();
        }
        return eng::Aes256::DecryptText(envelope.Data, security.key, security.iv).value_or("");
    };
    struct Login {
        std::string session_key;
        ENG_RECORD(Login, ENG_FIELD(session_key))
    } login;
    EXPECT_TRUE(eng::JsonCodec::Decode(post("UserLogin", R"({"social_id":"player"})"), login));
    std::vector<std::string> answers;
    for (int n = 0; n < 12; ++n) {
        WebPacket::AdventureStartRecords::Request start;
        start.session_key = login.session_key;
        start.stage_index = 13;
        start.select_troops_no = 1;
        WebPacket::AdventureStartRecords::Response started;
        EXPECT_TRUE(eng::JsonCodec::Decode(post("AdventureStart", eng::JsonCodec::Encode(start)), started));
        WebPacket::AdventureClearRecords::Request clear;
        clear.session_key = login.session_key;
        clear.result.gameKey = started.game_key;
        clear.result.stageIndex = 13;
        clear.result.result = NGameResult::CLEAR;
        clear.star = 3;
        WebPacket::AdventureClearRecords::Response cleared;
        EXPECT_TRUE(eng::JsonCodec::Decode(post("AdventureClear", eng::JsonCodec::Encode(clear)), cleared));
        EXPECT_TRUE(cleared.game_result);
        answers.push_back(eng::JsonCodec::Encode(cleared.game_result.value_or(NetGameResultInfo{})));
    }
    server.Stop();
    return answers;
}

TEST(StandInDrawSeedTest, TheServersSeedRepeatsItsAnswers) {
    const std::optional<NSecurityData> security =
        NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    ASSERT_TRUE(security);
    const auto seeded = PlayOnLoopback(*security, 21);
    EXPECT_EQ(PlayOnLoopback(*security, 21), seeded);
    EXPECT_NE(PlayOnLoopback(*security, 22), seeded);
    // Without a seed the server draws as it likes; it still answers every battle.
    EXPECT_EQ(PlayOnLoopback(*security, std::nullopt).size(), seeded.size());
}

}  // namespace
