// The stand-in's shop: a purchase takes its price, draws its rewards with the seeded draws and counts the
// product; a refused purchase (unknown or cash product, off sale, a used-up limit, a short balance, a
// discount the product has not, a store receipt, the wrong family) changes nothing; the birthday gift comes
// once a year on the registered day.
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ShopHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ShopHandlers;
using testing_gameserver::ShopRules;
using testing_gameserver::StageReward;
using Account = AccountStore::Account;
using C = WebResultCode;

StageReward HeroDraw() {
    StageReward draw;
    draw.reposit = NRewardReposit::CardInven;
    draw.count = 1;
    draw.chance = 100.0f;
    draw.picks = {{1001, 0.5f}, {1002, 0.5f}};
    return draw;
}

ShopRules::Product Summon(std::uint32_t id, WealthType wealth, std::uint32_t price) {
    ShopRules::Product product;
    product.id = id;
    product.kind = "Lottery";
    product.wealth = wealth;
    product.price = price;
    product.selling = true;
    product.rewards = {HeroDraw()};
    return product;
}

class ShopRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        ShopRules rules;
        rules.products[1] = Summon(1, WealthType::Ruby, 300);
        rules.products[1].saveMileage = true;
        rules.products[2] = Summon(2, WealthType::Gold, 5000);
        rules.products[2].maxBuy = 1;
        rules.products[3] = Summon(3, WealthType::Ruby, 100);
        rules.products[3].kind = "Lottery_Charm";
        rules.products[4] = Summon(4, WealthType::Ruby, 10);
        rules.products[4].cash = true;
        rules.products[5] = Summon(5, WealthType::Ruby, 10);
        rules.products[5].selling = false;
        rules.products[6] = Summon(6, WealthType::Ruby, 1000);
        rules.products[6].serialSale = 0.5f;
        rules.products[7] = Summon(7, WealthType::Ruby, 10);
        rules.products[7].rewards.clear();
        StageReward gift;
        gift.reposit = NRewardReposit::RubyInven;
        gift.count = 500;
        gift.chance = 100.0f;
        rules.birthdayRewards = {gift};
        m_Store.SetShopRules(std::move(rules));
        m_Store.SetDrawSeed(3);
        m_Store.SetHeroes("player", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        m_Account->userInfo.ruby = 400;
        m_Account->userInfo.gold = 6000;
    }
    template <class Reply>
    Reply Ask(const std::string& packet, const std::string& request, C code = {}) {
        Reply reply;
        const std::string json = ShopHandlers::Table().at(packet)(m_Store, *m_Account, request);
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, code) << packet << " " << request << " " << json;
        return reply;
    }
    WebPacket::ShopPurchaseRecords::Response Buy(std::uint32_t product, C code = {}, bool discount = false) {
        WebPacket::ShopPurchaseRecords::Request request;
        request.product_id = product;
        request.Discount = discount;
        return Ask<WebPacket::ShopPurchaseRecords::Response>("ShopPurchase", eng::JsonCodec::Encode(request), code);
    }

    AccountStore m_Store;
    Account* m_Account = nullptr;
};

TEST_F(ShopRulesTest, APurchaseTakesItsPriceGrantsItsDrawAndCountsTheProduct) {
    const auto reply = Buy(1);
    EXPECT_EQ(reply.product_id, 1u);
    EXPECT_EQ(reply.after_jewel, 100u);
    EXPECT_EQ(m_Account->userInfo.ruby, 100u);
    EXPECT_EQ(reply.after_mileage, ShopHandlers::kSummonMileage);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::CardInven);
    ASSERT_EQ(m_Account->heroes.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardGuid, m_Account->heroes[0].card_seq);
    EXPECT_EQ(reply.packages[0].RewardIndex, m_Account->heroes[0].card_index);
    ASSERT_TRUE(reply.productInfo);
    EXPECT_EQ(reply.productInfo->BuyCount, 1u);
    ASSERT_EQ(m_Account->modes.shopProducts.size(), 1u);
    EXPECT_EQ(m_Account->modes.shopProducts[0].ProductId, 1u);

    // The same seed draws the same hero.
    const std::uint32_t first = m_Account->heroes[0].card_index;
    m_Store.SetDrawSeed(3);
    m_Account->userInfo.ruby = 300;
    EXPECT_EQ(Buy(1).packages.at(0).RewardIndex, first);
    EXPECT_EQ(m_Account->modes.shopProducts[0].BuyCount, 2u);
}

TEST_F(ShopRulesTest, ARefusedPurchaseChangesNothing) {
    Buy(2);  // the gold summon's one purchase
    const NetUserInfo before = m_Account->userInfo;
    const std::size_t heroes = m_Account->heroes.size();
    const std::vector<NetShopInfo> bought = m_Account->modes.shopProducts;
    struct Case {
        const char* name;
        std::uint32_t product;
        bool discount;
        C code;
    };
    const Case cases[] = {
        {"a product the shop does not have", 99, false, C::ERROR_SHOP_SHOP_XML_DATA},
        {"a product that grants nothing", 7, false, C::ERROR_SHOP_SHOP_XML_DATA},
        {"a real-money product", 4, false, C::ERROR_SHOP_NOT_PURCHASE},
        {"a product off sale", 5, false, C::ERROR_SHOP_NOT_PURCHASE},
        {"a used-up limit", 2, false, C::ERROR_SHOP_BUY_CNT},
        {"more ruby than held", 6, false, C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"a discount the product has not", 1, true, C::ERROR_SHOP_DISCOUNT},
        {"a charm summon through the ordinary family", 3, false, C::ERROR_SHOP_SHOP_XML_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buy(c.product, c.code, c.discount);
        EXPECT_EQ(m_Account->userInfo.ruby, before.ruby);
        EXPECT_EQ(m_Account->userInfo.gold, before.gold);
        EXPECT_EQ(m_Account->userInfo.mileage, before.mileage);
        EXPECT_EQ(m_Account->heroes.size(), heroes);
        EXPECT_EQ(m_Account->modes.shopProducts.size(), bought.size());
        EXPECT_EQ(m_Account->modes.shopProducts[0].BuyCount, bought[0].BuyCount);
    }
    WebPacket::ShopPurchaseRecords::Request receipt;
    receipt.product_id = 1;
    receipt.purchase.emplace();
    Ask<WebPacket::ShopPurchaseRecords::Response>("ShopPurchase", eng::JsonCodec::Encode(receipt),
                                                  C::ERROR_SHOP_RECEIPT_KEY);
    EXPECT_EQ(m_Account->userInfo.ruby, before.ruby);
}

TEST_F(ShopRulesTest, TheDiscountIsTakenOffAsTheClientShowsIt) {
    m_Account->userInfo.ruby = 500;
    EXPECT_EQ(Buy(6, {}, true).after_jewel, 0u);
}

TEST_F(ShopRulesTest, CharmSummonsGoThroughTheirOwnFamily) {
    WebPacket::ExclusiveItemLotteryRecords::Request request;
    request.product_id = 3;
    const auto reply = Ask<WebPacket::ExclusiveItemLotteryRecords::Response>(
        "ExclusiveItemLottery", eng::JsonCodec::Encode(request));
    EXPECT_EQ(reply.po_ruby, 300u);
    EXPECT_EQ(reply.packages.size(), 1u);
    request.product_id = 1;
    Ask<WebPacket::ExclusiveItemLotteryRecords::Response>("ExclusiveItemLottery", eng::JsonCodec::Encode(request),
                                                          C::ERROR_SHOP_SHOP_XML_DATA);
    EXPECT_EQ(m_Account->userInfo.ruby, 300u);
}

TEST_F(ShopRulesTest, TheBirthdayGiftComesOnceAYearOnTheRegisteredDay) {
    using Reply = WebPacket::BirthdayRewardRecords::Response;
    // A leap year's date, so that every month and day is one.
    auto on = [](const eng::DateTime& day) { return eng::DateTime(2000, day.Month(), day.Day()); };
    const eng::DateTime today = m_Store.ServerNow();
    struct Case {
        const char* name;
        eng::DateTime birthday;
        C code;
    };
    const Case refused[] = {{"no birthday", eng::DateTime(), C::ERROR_SHOP_NOT_BIRTHDAY_REGISTER},
                            {"the unregistered date", eng::DateTime(1900, 1, 1), C::ERROR_SHOP_NOT_BIRTHDAY_REGISTER},
                            {"tomorrow", on(today.AddDays(1)), C::ERROR_BIRTHDAY_REWARD}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        m_Account->userInfo.birthday = c.birthday;
        Ask<Reply>("BirthdayReward", "{}", c.code);
        EXPECT_EQ(m_Account->userInfo.ruby, 400u);
    }
    m_Account->userInfo.birthday = on(today);
    const auto reply = Ask<Reply>("BirthdayReward", "{}");
    ASSERT_TRUE(reply.packages);
    ASSERT_EQ(reply.packages->size(), 1u);
    EXPECT_EQ(m_Account->userInfo.ruby, 900u);
    Ask<Reply>("BirthdayReward", "{}", C::ERROR_BIRTHDAY_REWARD);
    EXPECT_EQ(m_Account->userInfo.ruby, 900u);
}

}  // namespace
