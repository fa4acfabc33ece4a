// The stand-in's achievement claims: a reward only of a completed step, once; a force-complete only of a
// running survey or deck-strength step. A refusal changes nothing; a claim grants the step's reward row, into
// the account or, for a reward that goes by post, into the post box.
#include "client/net/packets/social/WebPacketAchievementForceComplete.h"
#include "client/net/packets/social/WebPacketTakeAchievementReward.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/ShopRules.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AchievementHandlers;
using testing_gameserver::AchievementRules;
using testing_gameserver::StageReward;

// Sends encoded requests through the achievement handlers and checks both the reply code and the
// account behind it. SetUp loads the rules and keeps a pointer to the player's stored account, so
// a test can plant progress records there and see what a claim did to them. Tests that need other
// rules replace the whole table on the same store. A planted record reads step, state, count, open
// conditions; steps count from 0, and state 0 is running, 1 completed and 2 rewarded.
class AchievementClaimRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        AchievementRules rules;
        rules.Add({31, {{"Survey", "Count", {}, 1}}});
        rules.Add({32, {{"Deck_Strength", "Count", {}, 1}}});
        rules.Add({33, {{"Hero_Get", "Count", {}, 3}}});
        StageReward gold;
        gold.reposit = NRewardReposit::GoldInven;
        // The count and its maximum are equal, so that the tests can compare with an exact amount.
        gold.count = 150;
        gold.countMax = 150;
        gold.chance = 100.0f;
        // Copied once the gold row is complete: the ruby row keeps its chance of 100, and only the
        // place and the amount differ.
        StageReward ruby = gold;
        ruby.reposit = NRewardReposit::RubyInven;
        ruby.count = ruby.countMax = 7;
        // The second step's reward is the one a claim at the second step grants.
        rules.Add({34, {{"Hero_Get", "Count", {}, 1, {ruby}}, {"Hero_Get", "Count", {}, 2, {gold}}}});
        // The flag after the steps sends the reward by post. Its two entries become two posts,
        // gold first and ruby last.
        rules.Add({35, {{"Login_Daily", "Count", {}, 1, {gold, ruby}}}, true});
        m_Store.SetAchievementRules(rules);
        m_Store.SetHeroes("player", {});
        // The handlers work on this same account in the store, so their changes show through the
        // pointer and records planted through it are what they judge.
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // Must equal the session_key of the requests, because Answer finds the account by it.
        m_Account->sessionKey = "key";
    }
    // Builds the request the packet name calls for; a name other than TakeAchievementReward is
    // sent as a force-complete. The answer is decoded once as a bare header for its code and, when
    // out is given, again as the full response. The type of out is that of a claim's response, so
    // pass it only with a claim.
    WebResultCode Ask(const std::string& packet, std::uint32_t id,
                      WebPacket::TakeAchievementRewardRecords::Response* out = nullptr) {
        std::string json;
        if (packet == "TakeAchievementReward") {
            WebPacket::TakeAchievementRewardRecords::Request request;
            request.session_key = "key";
            request.achievementIndex = id;
            json = eng::JsonCodec::Encode(request);
        } else {
            WebPacket::AchievementForceCompleteRecords::Request request;
            request.session_key = "key";
            request.achievementId = id;
            json = eng::JsonCodec::Encode(request);
        }
        ResponsePacketHeader reply;
        const std::optional<std::string> answer = AchievementHandlers::Answer(m_Store, packet, json);
        EXPECT_TRUE(answer && eng::JsonCodec::Decode(*answer, reply));
        if (out) {
            EXPECT_TRUE(eng::JsonCodec::Decode(*answer, *out));
        }
        return reply.ret_code;
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
};

TEST_F(AchievementClaimRulesTest, OnlyACompletedStepIsRewardedAndOnlyOnce) {
    // Still running, with a count of 1 towards the goal of 3, so no reward is due.
    m_Account->modes.achievements[33] = {0, 0, 1, {}};
    m_Account->modes.achievements[31] = {0, 1, 1, {}};
    struct Case {
        std::uint32_t id;
        WebResultCode code;
        std::int32_t stateAfter;
    };
    // The order matters, since the rows share one account: the first claim of 31 moves its state
    // from 1 to 2, and the second meets that 2 and is refused. 99 has neither rule nor record, and
    // the -1 checks that the refusal creates none.
    const Case cases[] = {{99, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, -1},
                          {33, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, 0},
                          {31, WebResultCode::OK, 2},
                          {31, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Ask("TakeAchievementReward", c.id), c.code) << c.id;
        auto found = m_Account->modes.achievements.find(c.id);
        EXPECT_EQ(found == m_Account->modes.achievements.end() ? -1 : found->second.state, c.stateAfter)
            << c.id;
    }
}

TEST_F(AchievementClaimRulesTest, AClaimGrantsTheClaimedStepsRewardRow) {
    // Step 1 is the second of the two, so this claim must pay its 150 gold and leave out the first
    // step's 7 rubies.
    m_Account->modes.achievements[34] = {1, 1, 2, {}};
    m_Account->modes.achievements[35] = {0, 1, 1, {}};
    // Later checks compare with these starting values, so they hold whatever wealth a new account
    // begins with.
    const std::uint32_t gold = m_Account->userInfo.gold;
    const std::uint32_t ruby = m_Account->userInfo.ruby;
    const std::size_t posts = m_Account->social.posts.size();

    WebPacket::TakeAchievementRewardRecords::Response reply;
    ASSERT_EQ(Ask("TakeAchievementReward", 34, &reply), WebResultCode::OK);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::GoldInven);
    EXPECT_EQ(reply.packages[0].RewardCount, 150u);
    // FinalCount is the balance after the grant, while RewardCount above is the amount granted.
    EXPECT_EQ(reply.packages[0].FinalCount, gold + 150);
    EXPECT_EQ(m_Account->userInfo.gold, gold + 150);
    EXPECT_EQ(m_Account->userInfo.ruby, ruby) << "the first step's reward is not granted again";

    // By post: nothing reaches the account, a gift post per entry waits in the box.
    WebPacket::TakeAchievementRewardRecords::Response byPost;
    ASSERT_EQ(Ask("TakeAchievementReward", 35, &byPost), WebResultCode::OK);
    EXPECT_TRUE(byPost.packages.empty());
    EXPECT_EQ(m_Account->userInfo.gold, gold + 150);
    ASSERT_EQ(m_Account->social.posts.size(), posts + 2);
    const NetPostInfo& last = m_Account->social.posts.back();
    ASSERT_TRUE(last.package);
    EXPECT_EQ(last.package->RewardReposit, NRewardReposit::RubyInven);
    EXPECT_EQ(last.package->RewardCount, 7u);
    EXPECT_NE(last.postSeq, 0u);

    // A refused claim grants nothing.
    EXPECT_EQ(Ask("TakeAchievementReward", 34), WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD);
    EXPECT_EQ(m_Account->userInfo.gold, gold + 150);
}

// A package's achievement is paid only to an account that bought a product listing it; any other account's
// claim is refused and changes nothing.
TEST_F(AchievementClaimRulesTest, APackagesAchievementPaysOnlyItsBuyer) {
    AchievementRules rules;
    StageReward ruby;
    ruby.reposit = NRewardReposit::RubyInven;
    ruby.count = ruby.countMax = 200;
    ruby.chance = 100.0f;
    // Of the two flags after the steps, the first (by post) is off, so the rubies go straight to
    // the account; the second marks a package's achievement.
    rules.Add({36, {{"Adven_StageClear", "Count", {}, 1, {ruby}}}, false, true});
    rules.Add({37, {{"Adven_StageClear", "Count", {}, 1, {ruby}}}, false, true});  // listed by no product
    m_Store.SetAchievementRules(rules);
    testing_gameserver::ShopRules shop;
    // Only 8404 lists achievement 36. 8403 lists none, so holding it must not open the claim.
    shop.products[8404].id = 8404;
    shop.products[8404].achievements = {36};
    shop.products[8403].id = 8403;
    m_Store.SetShopRules(shop);
    // Writes the purchase straight into the account instead of sending a shop packet, so no price
    // or product reward disturbs the state being compared.
    const auto bought = [](std::uint32_t product) {
        return [product](AchievementClaimRulesTest& t) {
            NetShopInfo held;
            held.ProductId = product;
            held.BuyCount = 1;
            t.m_Account->modes.shopProducts.push_back(held);
        };
    };
    struct Case {
        const char* name;
        std::function<void(AchievementClaimRulesTest&)> prepare;
        std::uint32_t id;
    };
    const Case cases[] = {
        {"the package not bought", nullptr, 36},
        {"another product bought", bought(8403), 36},
        {"a package achievement no product sells", bought(8404), 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no purchases and both steps completed, which leaves the missing
        // purchase as the reason for a refusal.
        m_Account->modes.shopProducts.clear();
        m_Account->modes.achievements[36] = {0, 1, 1, {}};
        m_Account->modes.achievements[37] = {0, 1, 1, {}};
        if (c.prepare) {
            c.prepare(*this);
        }
        // Comparing the whole saved state also catches a changed record or an added post, which a
        // look at the rubies alone would miss.
        const std::string before = test_support::SavedState(m_Store, *m_Account);
        EXPECT_EQ(Ask("TakeAchievementReward", c.id), WebResultCode::ERROR_ACHIEVEMENT_CAN_NOT_REWARD);
        EXPECT_EQ(test_support::SavedState(m_Store, *m_Account), before);
    }

    m_Account->modes.shopProducts.clear();
    // The record of 36 is still completed after the refusals, so the purchase alone turns the same
    // claim into a paid one.
    bought(8404)(*this);
    const std::uint32_t rubies = m_Account->userInfo.ruby;
    ASSERT_EQ(Ask("TakeAchievementReward", 36), WebResultCode::OK);
    EXPECT_EQ(m_Account->userInfo.ruby, rubies + 200);
}

// A claim before the last step opens the next step, running from nothing, with its own conditions; the last
// step's claim leaves the achievement rewarded.
TEST_F(AchievementClaimRulesTest, AClaimBeforeTheLastStepOpensTheNextOne) {
    AchievementRules rules;
    // The first step only counts; the second lists two conditions that must each be met.
    rules.Add({36, {{"Hero_Get", "Count", {}, 1}, {"Hero_Get", "Condition", {1001, 1002}, 2}}});
    m_Store.SetAchievementRules(rules);
    // The count of 4 is past the goal of 1. The surplus must not carry over: the next step is
    // expected to start at 0.
    m_Account->modes.achievements[36] = {0, 1, 4, {}};

    ASSERT_EQ(Ask("TakeAchievementReward", 36), WebResultCode::OK);
    const testing_gameserver::AchievementProgress& record = m_Account->modes.achievements.at(36);
    EXPECT_EQ(record.step, 1u);
    EXPECT_EQ(record.state, 0);
    EXPECT_EQ(record.count, 0u);
    // Opening a step fills the open set with all its conditions.
    EXPECT_EQ(record.open, (std::set<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(Ask("TakeAchievementReward", 36), WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD)
        << "the next step is not done yet";

    // Planted at the last step: with none to follow, the step stays 1 and the state becomes 2.
    m_Account->modes.achievements[36] = {1, 1, 0, {}};
    ASSERT_EQ(Ask("TakeAchievementReward", 36), WebResultCode::OK);
    EXPECT_EQ(m_Account->modes.achievements.at(36).step, 1u);
    EXPECT_EQ(m_Account->modes.achievements.at(36).state, 2);
}

TEST_F(AchievementClaimRulesTest, ForceCompleteOnlyOfASurveyOrTheDecksStrength) {
    // No record was planted, so the force-complete itself must write the completed one checked
    // next. Asking again then meets a step that is no longer running and is refused.
    EXPECT_EQ(Ask("AchievementForceComplete", 31), WebResultCode::OK);
    EXPECT_EQ(m_Account->modes.achievements.at(31).state, 1);
    EXPECT_EQ(Ask("AchievementForceComplete", 31), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE) << "once";
    EXPECT_EQ(Ask("AchievementForceComplete", 32), WebResultCode::OK);
    EXPECT_EQ(Ask("AchievementForceComplete", 33), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE);
    // A refusal must not leave an empty record behind.
    EXPECT_EQ(m_Account->modes.achievements.count(33), 0u);
    EXPECT_EQ(Ask("AchievementForceComplete", 99), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE);
}

// The list answers every record, whatever changed before; a claim's answer carries the record it changed,
// so that the client shows the step taken.
TEST_F(AchievementClaimRulesTest, TheListAndAClaimCarryTheRecordsInTheirHeader) {
    m_Account->modes.achievements[31] = {0, 1, 1, {}};
    m_Account->modes.achievements[33] = {0, 0, 2, {4, 6}};
    // Reads only the header. The text (none) tells a reply without an achievement block from one
    // whose block is empty.
    const auto header = [](const std::optional<std::string>& answer) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(answer && eng::JsonCodec::Decode(*answer, reply));
        return reply.achievement ? reply.achievement->updateRawData : std::string("(none)");
    };
    // Records are joined by a bar, and each reads id:step:state:count:open conditions. So 33 is at
    // step 0, running, with a count of 2 and conditions 4 and 6 open.
    EXPECT_EQ(header(AchievementHandlers::Answer(m_Store, "AchievementList", R"({"session_key":"key"})")),
              "31:0:1:1:|33:0:0:2:4,6");
    // The claim moves 31 to state 2 and names it alone; 33 did not change and is left out.
    EXPECT_EQ(header(AchievementHandlers::Answer(m_Store, "TakeAchievementReward", eng::JsonCodec::Encode([] {
                                                     WebPacket::TakeAchievementRewardRecords::Request request;
                                                     request.session_key = "key";
                                                     request.achievementIndex = 31;
                                                     return request;
                                                 }()))),
              "31:0:2:1:");
    EXPECT_TRUE(m_Account->modes.achievementChanges.empty()) << "carried once";
    EXPECT_EQ(header(AchievementHandlers::Answer(m_Store, "AchievementList", R"({"session_key":"nobody"})")),
              "(none)")
        << "no list for an unknown session";
}

// While the bingo board runs, the list names every cell from the start, at 0 where nothing moved it, without
// writing a record into the account; a cell with progress is listed as it stands, and with no board running
// the cells are listed only once they move.
TEST_F(AchievementClaimRulesTest, TheRunningBingoBoardsCellsAreListedFromTheStart) {
    AchievementRules rules;
    AchievementRules::Rule cell{41, {{"Pvp_Win", "Count", {}, 3}}};
    cell.bingo = true;
    rules.Add(cell);
    AchievementRules::Rule listed{42, {{"Adven_StageClear", "Condition", {7, 9}, 0}}};
    listed.bingo = true;
    rules.Add(listed);
    // Not a bingo cell: without a record it must stay out of the list even while a board runs.
    rules.Add({43, {{"Hero_Get", "Count", {}, 3}}});
    m_Store.SetAchievementRules(rules);
    m_Account->modes.achievements[41] = {0, 0, 2, {}};
    const auto list = [&] {
        ResponsePacketHeader reply;
        const std::optional<std::string> answer =
            AchievementHandlers::Answer(m_Store, "AchievementList", R"({"session_key":"key"})");
        EXPECT_TRUE(answer && eng::JsonCodec::Decode(*answer, reply));
        return reply.achievement ? reply.achievement->updateRawData : std::string("(none)");
    };
    EXPECT_EQ(list(), "41:0:0:2:") << "no board running";
    // A board from day -1 to day 5 spans today, so 42 is listed without a record: step, state and
    // count 0, conditions 7 and 9 open. One that begins on day 2 is not running yet, so only 41,
    // which has a record, is listed.
    for (const auto& [what, beginDays, expected] :
         {std::tuple{"a board running", -1, "41:0:0:2:|42:0:0:0:7,9"},
          std::tuple{"a board to come", 2, "41:0:0:2:"}}) {
        SCOPED_TRACE(what);
        testing_gameserver::EventRules events;
        testing_gameserver::EventRules::Row board;
        board.info.eventType = NEventType::BingoGame;
        board.info.eventNum = 1;
        board.beginDays = beginDays;
        board.endDays = 5;
        events.Add(board);
        // The event rules are replaced as a whole, so the second case does not see the first one's
        // board.
        m_Store.SetEventRules(std::make_shared<const testing_gameserver::EventRules>(std::move(events)));
        EXPECT_EQ(list(), expected);
        EXPECT_EQ(m_Account->modes.achievements.size(), 1u) << "the list writes no record";
    }
}

}  // namespace
