// Every progress kind the sample achievement table names is reported where its event happens: a hero or an
// item gained (by any grant), the day's first login, a league win and a purchase, each through its own
// family.
#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/modes/WebPacketPvpClearGame.h"
#include "client/net/packets/modes/WebPacketPvpStartGame.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/social/WebPacketPostCardTake.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/PostHandlers.h"
#include "testing/gameserver/ShopHandlers.h"
#include "tests/support/PostRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AchievementRules;
using Account = AccountStore::Account;
using C = WebResultCode;

// Sends packets to the post, login, mode and shop handlers and checks that the achievement of the
// matching kind moves. SetUp gives the store one rule per kind, a product, a league rival and a
// player with the means to use them. The events run one after another on that one account, and
// Progress sums up the record before and after each. Ask calls a family's table entry directly on
// the account, while the last test goes through the family's Answer, whose reply header carries
// the changes.
constexpr std::uint32_t kHeroGot = 9001;
constexpr std::uint32_t kLoggedIn = 9002;
constexpr std::uint32_t kItemsGot = 9004;
constexpr std::uint32_t kLeagueWon = 9101;
constexpr std::uint32_t kBought = 9103;

class AchievementReportsTest : public ::testing::Test {
public:
    void SetUp() override {
        // The sample table's five kinds that no mode's answer reported before.
        AchievementRules rules;
        // The goals of these rules lie above what one event gives, so the records stay at state 0
        // and show the bare movement. Here each listed hero closes its own condition: gaining 1001
        // leaves 1002 open and the count at 0.
        rules.Add({kHeroGot, {{"Hero_Get", "Condition", {1001, 1002}, 2}}});
        rules.Add({kLoggedIn, {{"Login_Daily", "Count", {}, 2}}});
        // Counts the pieces gained of the listed items: 3 of item 5002 give a count of 3 out of 5,
        // and both conditions stay open.
        rules.Add({kItemsGot, {{"Item_Get", "ConditionCount", {5001, 5002}, 5}}});
        rules.Add({kLeagueWon, {{"Pvp_Win", "Count", {}, 3}}});
        rules.Add({kBought, {{"Shop_Buy", "Count", {}, 3}}});
        m_Store.SetAchievementRules(rules);
        testing_gameserver::ShopRules shop;
        testing_gameserver::ShopRules::Product product;
        product.id = 1;
        product.kind = "Lottery";
        product.wealth = WealthType::Gold;
        product.price = 100;
        product.selling = true;
        // Gold as the product's reward keeps the purchase apart from the hero and item kinds,
        // which are reported on a gain by any grant.
        testing_gameserver::StageReward gold;
        gold.reposit = NRewardReposit::GoldInven;
        gold.count = gold.countMax = 1;
        gold.chance = 100.0f;
        product.rewards = {gold};
        shop.products[1] = product;
        m_Store.SetShopRules(shop);
        NetCardInfo hero(1002u);
        hero.card_seq = 1;
        hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
        testing_gameserver::LeagueSettings league;
        testing_gameserver::LeagueSettings::Rival& rival = league.rivals.emplace_back();
        rival.socialId = "rival";
        rival.nickName = "R";
        rival.heroes = {hero};
        m_Store.SetLeague(std::move(league));
        // Heroes set this way are not reported as gained: 1002 is on the hero achievement's list,
        // yet its progress must still read as none before the first event.
        m_Store.SetHeroes("player", {hero});
        NetUserInfo wealth;
        wealth.gold = 1000;
        wealth.dagger = 3;
        m_Store.SetUserInfo("player", wealth);
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // Past every content's stage of the campaign.
        m_Account->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::deathTowerStage;
    }
    // The achievement's progress as the server keeps it: "count/state", or "-" for none.
    std::string Progress(std::uint32_t id) const {
        // The third part of the text is the number of conditions still open, so one hero gained
        // out of two reads 0/0/1.
        auto found = m_Account->modes.achievements.find(id);
        return found == m_Account->modes.achievements.end()
                   ? "-"
                   : std::to_string(found->second.count) + "/" + std::to_string(found->second.state) + "/" +
                         std::to_string(found->second.open.size());
    }
    // Family is the handler class whose table holds the packet. The handler is given the account
    // itself, so these requests need no session key.
    template <class Family>
    C Ask(const std::string& packet, const std::string& json) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Family::Table().at(packet)(m_Store, *m_Account, json), reply));
        return reply.ret_code;
    }

    AccountStore m_Store;
    Account* m_Account = nullptr;
};

TEST_F(AchievementReportsTest, EachKindMovesOnWhereItsEventHappens) {
    struct Case {
        const char* what;
        std::function<void(AchievementReportsTest&)> event;
        std::uint32_t achievement;
        std::string progress;  // count/state/open conditions after the event
    };
    // The rows share one account and run in this order. Each first expects no record for its
    // achievement, so an earlier event that moved a later row's kind would fail there.
    const Case cases[] = {
        {"a hero taken from a card post",
         [](AchievementReportsTest& t) {
             // AddPost returns the number it gave the post, and the take request must name that
             // number.
             const std::uint64_t seq = AccountStore::AddPost(
                 *t.m_Account, testsupport::RewardPost(NRewardReposit::CardInven, 1001, 1, POST_GROUP::CARD));
             WebPacket::PostCardTakeRecords::Request take;
             take.postSeqList = {seq};
             EXPECT_EQ(t.Ask<testing_gameserver::PostHandlers>("PostCardTake", eng::JsonCodec::Encode(take)),
                       C::OK);
         },
         kHeroGot, "0/0/1"},
        {"items taken from a gift post",
         [](AchievementReportsTest& t) {
             const std::uint64_t seq = AccountStore::AddPost(
                 *t.m_Account, testsupport::RewardPost(NRewardReposit::ItemInven, 5002, 3, POST_GROUP::GIFT));
             WebPacket::PostTakeRecords::Request take;
             take.postSeqList = {seq};
             EXPECT_EQ(t.Ask<testing_gameserver::PostHandlers>("PostTake", eng::JsonCodec::Encode(take)),
                       C::OK);
         },
         kItemsGot, "3/0/2"},
        {"the day's logins count once",
         [](AchievementReportsTest& t) {
             // The goal is 2, so counting the second login of the day would not only raise the
             // count but also complete the step.
             t.m_Store.Answer("UserLogin", "{\"social_id\":\"player\"}", "");
             t.m_Store.Answer("UserLogin", "{\"social_id\":\"player\"}", "");
         },
         kLoggedIn, "1/0/0"},
        {"a league win",
         [](AchievementReportsTest& t) {
             WebPacket::PvpStartGameRecords::Request start;
             WebPacket::PvpStartGameRecords::Response started;
             // Decoded as the full response instead of going through Ask, which returns only the
             // code: the clear request must carry the game key handed out here.
             eng::JsonCodec::Decode(testing_gameserver::ModeHandlers::Table().at("PvpStartGame")(
                                        t.m_Store, *t.m_Account, eng::JsonCodec::Encode(start)),
                                    started);
             // A failed assertion leaves only this lambda; the loop goes on, and its progress
             // check then fails as well.
             ASSERT_EQ(started.ret_code, C::OK);
             WebPacket::PvpClearGameRecords::Request clear;
             clear.result.gameKey = started.game_key;
             clear.result.result = NGameResult::WIN;
             EXPECT_EQ(t.Ask<testing_gameserver::ModeHandlers>("PvpClearGame", eng::JsonCodec::Encode(clear)),
                       C::OK);
         },
         kLeagueWon, "1/0/0"},
        {"a purchase",
         [](AchievementReportsTest& t) {
             WebPacket::ShopPurchaseRecords::Request buy;
             buy.product_id = 1;
             EXPECT_EQ(t.Ask<testing_gameserver::ShopHandlers>("ShopPurchase", eng::JsonCodec::Encode(buy)),
                       C::OK);
         },
         kBought, "1/0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Progress(c.achievement), "-");
        c.event(*this);
        EXPECT_EQ(Progress(c.achievement), c.progress);
    }
    // Each moved only its own kind's achievements.
    EXPECT_EQ(m_Account->modes.achievements.size(), 5u);
}

// The changes ride on the answer of the family that made them, as on every mode's answer.
TEST_F(AchievementReportsTest, TheAnswerOfTheFamilyCarriesTheChange) {
    const std::uint64_t seq = AccountStore::AddPost(
        *m_Account, testsupport::RewardPost(NRewardReposit::CardInven, 1002, 1, POST_GROUP::CARD));
    // Answer looks the account up by session key, so unlike with Ask the account and the request
    // must both hold the same one.
    m_Account->sessionKey = "key";
    WebPacket::PostCardTakeRecords::Request take;
    take.session_key = "key";
    take.postSeqList = {seq};
    const std::optional<std::string> answer =
        testing_gameserver::PostHandlers::Answer(m_Store, "PostCardTake", eng::JsonCodec::Encode(take));
    ASSERT_TRUE(answer);
    // Reads id:step:state:count:open conditions. Hero 1002 was gained this time, so 1001 is the
    // condition left open.
    EXPECT_NE(answer->find("\"updateRawData\":\"9001:0:0:0:1001\""), std::string::npos) << *answer;
}

}  // namespace
