// The stand-in's death temple seasons: an ended season settles the account's place into the reward table's
// row for it, which the claim files into the post box once; refusals change nothing. Its clears: a won run
// pays its floor's reward row (the row the interval panel lists), the first clear's entries once per floor; a
// start of a stage that is no temple floor is refused and changes nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketDeathTempleInfo.h"
#include "client/net/packets/modes/WebPacketDeathTempleSeasonReward.h"
#include "client/net/packets/modes/WebPacketDeathTempleStartGame.h"
#include "client/net/packets/modes/WebPacketDeathTemplelClearGame.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/RuleCardCases.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using testing_gameserver::StageReward;
using testing_gameserver::StageRule;
using testing_gameserver::TempleRewardRules;
using C = WebResultCode;

// The chance of 100 goes with the exact sums the tests expect: an entry must not depend on a draw.
StageReward Entry(NRewardWay way, NRewardReposit reposit, std::uint32_t count) {
    StageReward entry;
    entry.way = way;
    entry.reposit = reposit;
    entry.count = count;
    entry.chance = 100.0f;
    return entry;
}

// Takes the way a default entry has, because a season row is paid for a place and not for a clear
// or a first clear.
StageReward SeasonGold(std::uint32_t count) {
    return Entry(StageReward{}.way, NRewardReposit::GoldInven, count);
}

// The sample table's shape: first place, places 2 to 10, a tier row (no season row), the top 10 per cent.
TempleRewardRules SampleRules() {
    TempleRewardRules rules;
    // A row reads as id, kind of place, first and last of its range, and rewards. Rows 1 and 2
    // share the kind for plain places, and the last row's range counts in per cent. The ids skip
    // 4, so a test that expects id 5 cannot be met by a position in the list.
    rules.rows = {{1, 1, 1, 1, {SeasonGold(1000)}},
                  {2, 1, 2, 10, {SeasonGold(500), SeasonGold(50)}},
                  {3, 2, 0, 10, {SeasonGold(7)}},
                  {5, 4, 0, 10, {SeasonGold(100)}}};
    return rules;
}

// Two accounts compete in one store, so a place can be earned against somebody. The tests write
// the points straight into the records, move the calendar on and let the next request settle the
// season.
class DeathTempleSeasonTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetTempleRewards(SampleRules());
        // Both accounts get their heroes before either pointer is taken, so the pointers do not
        // depend on how the store holds its accounts while it grows.
        m_Store.SetHeroes("rival", {test_support::EveryTroopHero(1)});
        m_Store.SetHeroes("player", {test_support::EveryTroopHero(1)});
        m_Rival = m_Store.FindByUserNo(m_Store.FindBySocialId("rival")->userNo);
        m_Player = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // Both past the death temple's unlock stage.
        m_Rival->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::deathTowerStage;
        m_Player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::deathTowerStage;
        // Both records begin in the running season.
        Info(*m_Rival);
        // Called for its effect on the record, the answer is dropped. Points written by a test
        // afterwards then belong to the season that NextSeason ends.
        Info(*m_Player);
    }
    // Calls the handler straight from the table with the account in hand, so no login or session
    // key is needed. An unknown packet name makes at() throw.
    std::string Ask(AccountStore::Account& account, const std::string& packet) {
        return ModeHandlers::Table().at(packet)(m_Store, account, "{}");
    }
    WebPacket::DeathTempleInfoRecords::Response Info(AccountStore::Account& account) {
        WebPacket::DeathTempleInfoRecords::Response reply;
        const std::string json = Ask(account, "DeathTempleInfo");
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value. After a failed decode the caller goes on with whatever the reply holds, and the
        // raw JSON is in the message.
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    // Returns the code alone; what a claim did is read from the player's posts. A claim can also
    // be the first request of a new season, without an Info before it.
    C Claim() {
        WebPacket::DeathTempleSeasonRewardRecords::Response reply;
        const std::string json = Ask(*m_Player, "DeathTempleSeasonReward");
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply.ret_code;
    }
    // Past the season's end and its settlement.
    void NextSeason() { m_Store.SetDayOffset(14); }

    AccountStore m_Store;
    // Both pointers lead into m_Store, which owns the accounts, and are set anew by SetUp for each
    // test.
    AccountStore::Account* m_Rival = nullptr;
    AccountStore::Account* m_Player = nullptr;
};

TEST(DeathTempleRewardRowsTest, APlaceEarnsTheFirstSeasonRowThatCoversIt) {
    const TempleRewardRules rules = SampleRules();
    struct Case {
        std::uint64_t rank;
        std::uint64_t ranked;
        std::uint32_t row;  // 0: none
    };
    // The shares decide beyond place 10: 20 of 200 is exactly 10 per cent and earns row 5, while
    // 21 of 200 is 10.5 and 11 of 50 is 22, so both earn none. Place 10 of 40 is 25 per cent but
    // is covered by row 2 already. Place 0 and a ranking of nobody earn nothing.
    const Case cases[] = {
        {1, 1, 1},    {2, 2, 2},   {10, 40, 2}, {11, 200, 5}, {20, 200, 5},
        {21, 200, 0}, {11, 50, 0}, {0, 5, 0},   {1, 0, 0},
    };
    for (const Case& c : cases) {
        const TempleRewardRules::Row* row = rules.ForPlace(c.rank, c.ranked);
        // A missing row is compared as 0, which works because no sample row has the id 0.
        EXPECT_EQ(row ? row->id : 0u, c.row) << "place " << c.rank << " of " << c.ranked;
    }
}

TEST_F(DeathTempleSeasonTest, AnEndedSeasonSettlesIntoItsRewardWhichIsClaimedOnceIntoThePostBox) {
    // 50 points against 30 put the player second, which leads to row 2 with its two rewards of 500
    // and 50.
    m_Rival->modes.deathTempleLp = 50;
    m_Player->modes.deathTempleLp = 30;
    m_Player->modes.deathTempleBest = 80;
    // Asking during the season must not settle it, or the place would be fixed before the last
    // points are in.
    EXPECT_EQ(Info(*m_Player).last_season_reward_data_id, 0u) << "the season is still running";

    NextSeason();
    // This request is what settles the season for the player: it fills the reward fields and
    // clears the points and the best result together.
    const auto reply = Info(*m_Player);
    EXPECT_EQ(reply.last_season_reward_id, 1u) << "the ended season's id";
    EXPECT_EQ(reply.last_season_reward_data_id, 2u) << "second place: places 2 to 10";
    ASSERT_TRUE(reply.deathTempleInfo);
    EXPECT_EQ(reply.deathTempleInfo->lp, 0u) << "the new season starts from nothing";
    EXPECT_EQ(m_Player->modes.deathTempleBest, 0u);
    // A second request in the new season sees points of 0. If it settled again, the waiting reward
    // would be lost.
    EXPECT_EQ(Info(*m_Player).last_season_reward_data_id, 2u) << "settled once, kept until claimed";

    ASSERT_EQ(Claim(), C::OK);
    // Fatal, as are the package checks that follow, because the lines after them index the posts
    // and dereference their packages.
    ASSERT_EQ(m_Player->social.posts.size(), 2u) << "a post per reward of the row";
    ASSERT_TRUE(m_Player->social.posts[0].package && m_Player->social.posts[1].package);
    EXPECT_EQ(m_Player->social.posts[0].package->RewardReposit, NRewardReposit::GoldInven);
    EXPECT_EQ(m_Player->social.posts[0].package->RewardCount, 500u);
    EXPECT_EQ(m_Player->social.posts[1].package->RewardCount, 50u);
    // The claim clears the waiting season, which is why the second claim below finds nothing and
    // is refused instead of paying row 2 again.
    EXPECT_EQ(Info(*m_Player).last_season_reward_id, 0u);

    EXPECT_EQ(Claim(), C::ERROR_DEATH_TEMPLE_REWARD_SEASON) << "a second claim";
    EXPECT_EQ(m_Player->social.posts.size(), 2u);
}

TEST_F(DeathTempleSeasonTest, ASeasonWithoutPointsOrAPlaceOutsideTheTableSettlesIntoNothing) {
    // The rival alone scores and the player stays at 0 points. The table would pay a second place,
    // so the empty result comes from the missing points and not from a missing row.
    m_Rival->modes.deathTempleLp = 50;
    NextSeason();
    EXPECT_EQ(Info(*m_Player).last_season_reward_id, 0u) << "no points in the season";
    EXPECT_EQ(Claim(), C::ERROR_DEATH_TEMPLE_REWARD_SEASON);
    EXPECT_TRUE(m_Player->social.posts.empty());
}

TEST_F(DeathTempleSeasonTest, AFullPostBoxRefusesTheClaimAndKeepsTheReward) {
    // With the rival at 0 points the player is first and earns row 1, which has a single reward
    // and so needs room for exactly one post.
    m_Player->modes.deathTempleLp = 30;
    NextSeason();
    // 99 posts are a full box: a claim is refused at 99 and goes through at 98, which brings the
    // box back to 99.
    for (int k = 0; k < 99; ++k) {
        AccountStore::AddPost(*m_Player, NetPostInfo{});
    }
    // The refusal saves nothing, not even the season's settlement: the first place still waits for a claim.
    const std::string before = test_support::SavedState(m_Store, *m_Player);
    EXPECT_EQ(Claim(), C::ERROR_POST_MAX);
    EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before);
    // Frees one place. The claim that follows has to settle the season by itself, since the
    // refused one kept nothing of it.
    m_Player->social.posts.pop_back();
    EXPECT_EQ(Claim(), C::OK) << "room for the one post";
    EXPECT_EQ(m_Player->social.posts.size(), 99u);
    EXPECT_EQ(m_Player->social.posts.back().arg1, 1u) << "the first place's row";
}

// The two stage numbers are keys into the table built by Rules below; the tests tell them apart by
// the rule stored under each.
constexpr std::uint32_t kFloor = 70000;
constexpr std::uint32_t kCampaignStage = 9001;

// The sample floor's row in small: a clear's account experience and 150 gold, and 30 rubies for the first
// clear; beside it a campaign stage.
std::map<std::uint32_t, StageRule> Rules() {
    std::map<std::uint32_t, StageRule> rules;
    StageRule& floor = rules[kFloor];
    floor.adventure = false;
    floor.mode = NGameMode::DeathTemple;
    // Account experience is a field of the rule and not an entry of rewards, yet the answer to a
    // clear lists it as a line of its own, which the test reads as AccountExpInven.
    floor.rowUserExp = 12;
    floor.rewards = {Entry(NRewardWay::Clear, NRewardReposit::GoldInven, 150),
                     Entry(NRewardWay::First, NRewardReposit::RubyInven, 30)};
    // The bare index expression inserts a default rule. The stage is therefore known to the table
    // but lacks the DeathTemple mode, which is a different case from a number the table does not
    // hold.
    rules[kCampaignStage];
    return rules;
}

// One account plays the small table from Rules. Start opens a run and gives its key, and a clear
// must bring that key back, so each test begins with a start.
class DeathTempleClearTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetStageRules(Rules());
        m_Store.SetHeroes("player", {test_support::EveryTroopHero(1)});
        m_Player = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        m_Player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::deathTowerStage;
        m_Player->userInfo.skull = 5;
        // Gold and rubies start from 0 so that the balances after a run equal what the runs have
        // paid.
        m_Player->userInfo.gold = 0;
        m_Player->userInfo.ruby = 0;
    }
    // Reply comes first because the caller has to name it, while Request is deduced from the
    // argument.
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, const Request& request) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, *m_Player, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    WebPacket::DeathTempleStartGameRecords::Response Start(std::uint32_t stage) {
        WebPacket::DeathTempleStartGameRecords::Request request;
        // The cast follows the field's own type, so the helper can take the stage numbers as the
        // rule table keys them.
        request.stage_index = static_cast<decltype(request.stage_index)>(stage);
        return Ask<WebPacket::DeathTempleStartGameRecords::Response>("DeathTempleStartGame", request);
    }
    // A run of the floor won at wave 3 (7 points).
    WebPacket::DeathTemplelClearGameRecords::Response WonRun() {
        const auto start = Start(kFloor);
        EXPECT_EQ(start.ret_code, C::OK);
        WebPacket::DeathTemplelClearGameRecords::Request request;
        request.wave = 3;
        request.point = 7;
        // The key ties the clear to the run just started; without it the handler answers with a
        // game key error.
        request.result.gameKey = start.game_key;
        request.result.result = NGameResult::CLEAR;
        return Ask<WebPacket::DeathTemplelClearGameRecords::Response>("DeathTemplelClearGame", request);
    }

    AccountStore m_Store;
    AccountStore::Account* m_Player = nullptr;
};

// Adds up the answer's lines for one reposit. A reply without a list counts as an empty one and
// gives 0, and the temporary list lives until the loop ends.
std::uint32_t Paid(const WebPacket::DeathTemplelClearGameRecords::Response& reply, NRewardReposit reposit) {
    std::uint32_t paid = 0;
    for (const NetRewardData& line : reply.reward_data_list.value_or(std::vector<NetRewardData>{})) {
        paid += line.RewardReposit == reposit ? line.RewardCount : 0;
    }
    return paid;
}

TEST_F(DeathTempleClearTest, AWonRunPaysItsFloorsRowAndTheFirstClearsEntriesOnce) {
    struct Case {
        const char* run;
        std::uint32_t gold;
        std::uint32_t ruby;
    };
    // gold and ruby are balances after the run, not payments: two clears at 150 make 300, while
    // the rubies stay at 30 because the first-clear entry is not paid again.
    const Case cases[] = {{"the first clear", 150, 30}, {"a second clear", 300, 30}};
    for (const Case& c : cases) {
        const auto reply = WonRun();
        ASSERT_EQ(reply.ret_code, C::OK) << c.run;
        EXPECT_EQ(m_Player->userInfo.gold, c.gold) << c.run << ": the row's gold, not the run's points";
        EXPECT_EQ(m_Player->userInfo.ruby, c.ruby) << c.run;
        // The answer is checked for each run by itself, so it is 150 both times while the balance
        // grows.
        EXPECT_EQ(Paid(reply, NRewardReposit::GoldInven), 150u) << c.run << ": answered as paid";
        EXPECT_EQ(Paid(reply, NRewardReposit::AccountExpInven), 12u) << c.run;
    }
    EXPECT_EQ(m_Player->modes.deathTempleBest, 7u) << "the points still count for the ranking";
}

TEST_F(DeathTempleClearTest, AStartOfAStageThatIsNoTempleFloorIsRefusedAndSpendsNothing) {
    const std::string before = test_support::SavedState(m_Store, *m_Player);
    // A campaign stage, a number missing from the table and zero get the same refusal. The u
    // suffixes give the list one element type, which a braced list in a range loop needs.
    for (std::uint32_t stage : {kCampaignStage, 12345u, 0u}) {
        const auto reply = Start(stage);
        EXPECT_EQ(reply.ret_code, C::ERROR_DEATH_TEMPLE_START_STAGE_DATA) << stage;
        EXPECT_TRUE(reply.game_key.empty()) << stage;
    }
    EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before) << "no skull spent, no attempt kept";
    // A valid start on the same account shows that the refusals came from the stage: it is
    // accepted and takes one of the five skulls.
    EXPECT_EQ(Start(kFloor).ret_code, C::OK);
    EXPECT_EQ(m_Player->userInfo.skull, 4u);
}

TEST_F(DeathTempleClearTest, AHostileClearIsRefusedAndPaysNothing) {
    const auto start = Start(kFloor);
    ASSERT_EQ(start.ret_code, C::OK);
    // Clears the run properly first, so that its key is used up for the first case below. The
    // request is kept and gets a new key at the end.
    WebPacket::DeathTemplelClearGameRecords::Request won;
    won.wave = 3;
    won.result.gameKey = start.game_key;
    won.result.result = NGameResult::CLEAR;
    ASSERT_EQ(Ask<WebPacket::DeathTemplelClearGameRecords::Response>("DeathTemplelClearGame", won).ret_code,
              C::OK);
    struct Case {
        const char* what;
        std::string key;
        std::uint8_t wave;
        NGameResult result;
        C code;
    };
    // Wave and result are valid in these cases, which leaves the key as the one reason for a
    // refusal.
    const Case cases[] = {
        {"the same run cleared again", start.game_key, 3, NGameResult::CLEAR,
         C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY},
        {"a key never given", "9:forged", 3, NGameResult::CLEAR, C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY},
        {"no key", "", 3, NGameResult::CLEAR, C::ERROR_DEATH_TEMPLE_CLEAR_GAME_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so a difference points to the very refusal that caused it.
        const std::string before = test_support::SavedState(m_Store, *m_Player);
        WebPacket::DeathTemplelClearGameRecords::Request request;
        request.wave = c.wave;
        request.result.gameKey = c.key;
        request.result.result = c.result;
        const auto reply =
            Ask<WebPacket::DeathTemplelClearGameRecords::Response>("DeathTemplelClearGame", request);
        EXPECT_EQ(reply.ret_code, c.code);
        EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before);
    }
    // A live run's clear past the last wave or of no known result spends nothing of it either.
    const auto next = Start(kFloor);
    ASSERT_EQ(next.ret_code, C::OK);
    // Each tuple breaks one thing: wave 21 with a proper result, then the valid wave 3 with a
    // result of 99. The types are spelled out because the list needs tuples of one type.
    for (const auto& [wave, result, code] :
         {std::tuple{std::uint8_t{21}, NGameResult::CLEAR, C::ERROR_DEATH_TEMPLE_CLEAR_WAVE},
          std::tuple{std::uint8_t{3}, static_cast<NGameResult>(99), C::ERROR_WRONG_COMMAND}}) {
        const std::string before = test_support::SavedState(m_Store, *m_Player);
        WebPacket::DeathTemplelClearGameRecords::Request request;
        request.wave = wave;
        request.result.gameKey = next.game_key;
        request.result.result = result;
        EXPECT_EQ(
            Ask<WebPacket::DeathTemplelClearGameRecords::Response>("DeathTemplelClearGame", request).ret_code,
            code);
        EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before);
    }
    // The same wave and result as the first clear, now with the open run's key. Had a refusal used
    // up the run, this would answer with the game key error.
    won.result.gameKey = next.game_key;
    EXPECT_EQ(Ask<WebPacket::DeathTemplelClearGameRecords::Response>("DeathTemplelClearGame", won).ret_code,
              C::OK)
        << "the run still stands after the refusals";
}

}  // namespace
