// The stand-in's shop: a purchase takes its price, draws its rewards with the seeded draws and counts the
// product; a refused purchase (unknown or cash product, off sale, a used-up limit, a short balance, a
// discount the product has not, a store receipt that does not check, a publisher payment past the product's
// limit, the wrong family) changes nothing; the birthday gift comes once a year on the registered day; the
// catalogue marks the banded store products. A grade's mileage reward costs that grade's mileage.
// A costume or a costume set is sold by the wardrobe: the costumes still missing, to an account with a hero
// of their families, a set at its final price.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopProductInfo.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseCheck.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/ShopHandlers.h"
#include "testing/gameserver/StoreReceipts.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ShopHandlers;
using testing_gameserver::ShopRules;
using testing_gameserver::StageReward;
using testing_gameserver::StoreReceipts;
using Account = AccountStore::Account;
using C = WebResultCode;

// One reward row that is sure to grant a hero: chance 100 and count 1 fix that one hero comes out,
// and the two equal weights leave the choice between 1001 and 1002 to the store's seeded draw.
// Tests can therefore count heroes exactly but must not expect a given one unless they set the
// seed themselves.
StageReward HeroDraw() {
    StageReward draw;
    draw.reposit = NRewardReposit::CardInven;
    draw.count = 1;
    draw.chance = 100.0f;
    draw.picks = {{1001, 0.5f}, {1002, 0.5f}};
    return draw;
}

// Builds a product that is on sale and grants one hero draw. Whatever is not set here (cash,
// limit, serial sale, need group, page) keeps its default, so that a test changes just the trait
// it is about. The result belongs to no shop yet: the caller stores it under the same id in a
// ShopRules and hands that to the store.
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

// Holds one store with a small catalogue and one account that asks the shop's handlers directly,
// with no login before it. Requests and replies still pass through their JSON form, so a field
// that does not survive encoding shows up in these tests too.
class ShopRulesTest : public ::testing::Test {
public:
    // Products 2 to 7 each depart from a plain summon in one trait, so that a refusal can be put
    // down to that trait: 2 has a limit of one, 3 is of the charm family, 4 is for real money, 5
    // is off sale, 6 costs more than the account holds and 7 grants nothing.
    void SetUp() override {
        ShopRules rules;
        rules.products[1] = Summon(1, WealthType::Ruby, 300);
        // The one product here flagged to save mileage; the purchase test reads the gain back as
        // kSummonMileage.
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
        // Half off 1,000 is 500 ruby, still above the 400 held, so the refusal test finds the
        // balance short even at the sale price.
        rules.products[6].serialSale = 0.5f;
        rules.products[7] = Summon(7, WealthType::Ruby, 10);
        // The product stays in the catalogue and on sale with no reward rows, which is a different
        // case from an unknown id although both are answered with ERROR_SHOP_SHOP_XML_DATA.
        rules.products[7].rewards.clear();
        // The grade A mileage reward: off sale and without a price, bought with mileage alone.
        rules.products[50002] = Summon(50002, WealthType::None, 0);
        rules.products[50002].selling = false;
        StageReward gift;
        gift.reposit = NRewardReposit::RubyInven;
        gift.count = 500;
        gift.chance = 100.0f;
        rules.birthdayRewards = {gift};
        // The local rules are moved from and must not be read afterwards. A test that needs
        // another catalogue copies m_Store.Shop(), changes the copy and sets it again.
        m_Store.SetShopRules(std::move(rules));
        // A fixed seed makes the draws repeatable; the purchase test sets the same seed again to
        // get the same hero.
        m_Store.SetDrawSeed(3);
        // With an empty hero list, heroes.size() counts just what the purchases of a test have
        // granted. The next line dereferences the lookup of "player" unchecked, so the account has
        // to exist by then.
        m_Store.SetHeroes("player", {});
        // The lookup by social id serves to learn the number; the lookup by number gives the
        // pointer that the tests write through.
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // Enough for one purchase of product 1 (300 ruby, 100 left) and one of product 2 (5,000
        // gold, 1,000 left), but for no second one of either.
        m_Account->userInfo.ruby = 400;
        m_Account->userInfo.gold = 6000;
    }
    // Finds the handler by packet name, runs it on the fixture's account, checks the result code
    // and returns the decoded reply for further checks. An unknown packet name makes at() throw,
    // which fails the test. The default code is the zero value, the one a granted purchase answers
    // with.
    template <class Reply>
    Reply Ask(const std::string& packet, const std::string& request, C code = {}) {
        Reply reply;
        const std::string json = ShopHandlers::Table().at(packet)(m_Store, *m_Account, request);
        // These have to be EXPECT checks, since a Google Test ASSERT cannot be used in a function
        // that returns a value. When decoding fails the test is marked failed and goes on with
        // whatever the reply holds.
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, code) << packet << " " << request << " " << json;
        return reply;
    }
    // The expected code comes before the discount flag, so a successful purchase at a discount is
    // written Buy(6, {}, true).
    WebPacket::ShopPurchaseRecords::Response Buy(std::uint32_t product, C code = {}, bool discount = false) {
        WebPacket::ShopPurchaseRecords::Request request;
        request.product_id = product;
        request.Discount = discount;
        return Ask<WebPacket::ShopPurchaseRecords::Response>("ShopPurchase", eng::JsonCodec::Encode(request),
                                                             code);
    }

    // Two store packages of the step event, 9 then 10, bought in that order.
    void StepPackages() {
        // Adds to a copy of the present catalogue, so the products of SetUp stay on sale beside
        // the two packages.
        ShopRules rules = m_Store.Shop();
        for (std::uint32_t id : {9u, 10u}) {
            rules.products[id] = Summon(id, WealthType::Ruby, 0);
            rules.products[id].cash = true;
            // The shared need group makes the two products one chain, and the order in which they
            // are pushed to tableOrder makes 9 come before 10. Neither gets a shop page, since a
            // product with a page is left out of a chain.
            rules.products[id].needGroup = 7;
            rules.tableOrder.push_back(id);
            rules.cashProducts[id].shop_index = id;
            // The id under which the store knows the package, "step.9" for product 9; a desktop
            // payment has to name it.
            rules.cashProducts[id].market_productid = "step." + std::to_string(id);
        }
        m_Store.SetShopRules(std::move(rules));
        auto events = std::make_shared<testing_gameserver::EventRules>();
        testing_gameserver::EventRules::Row step;
        step.info.eventType = NEventType::PurchaseStep;
        // The event carries 9, the id of the first package, and not 7, the need group that the
        // packages share.
        step.info.eventNum = 9;
        events->Add(step);
        m_Store.SetEventRules(events);
    }
    // The check of a publisher order, as the client asks it.
    WebPacket::ShopRequestPurchaseCheckRecords::Response Check(const std::string& order, C code) {
        // StoreReceipts::Answer is given no account, unlike the handlers that Ask calls, so the
        // account must hold the session key that the request names.
        m_Account->sessionKey = "session";
        WebPacket::ShopRequestPurchaseCheckRecords::Request request;
        request.session_key = "session";
        request.order_id_hubkit = order;
        WebPacket::ShopRequestPurchaseCheckRecords::Response reply;
        // The answer is optional. The check below tests that it is there before decoding it, so a
        // packet that is not taken fails the test without dereferencing nothing.
        const std::optional<std::string> json =
            StoreReceipts::Answer(m_Store, "ShopRequestPurchaseCheck", eng::JsonCodec::Encode(request));
        EXPECT_TRUE(json && eng::JsonCodec::Decode(*json, reply));
        EXPECT_EQ(reply.ret_code, code) << order;
        return reply;
    }
    // A purchase number for a store product on the market.
    std::uint64_t Issue(std::uint32_t product, MarketType market, C code = {}) {
        // Returns the issued number, which is 0 when the purchase is refused.
        WebPacket::ShopRequestPurchaseIDRecords::Request issue;
        issue.product_id = product;
        // The request's purchase section is optional and has to be created before its market can
        // be set.
        issue.purchase.emplace().market = market;
        return Ask<WebPacket::ShopRequestPurchaseIDRecords::Response>("ShopRequestPurchaseID",
                                                                      eng::JsonCodec::Encode(issue), code)
            .purchase_seq;
    }

    AccountStore m_Store;
    // Points into m_Store, which owns the account; it is set in SetUp and valid no longer than the
    // store.
    Account* m_Account = nullptr;
};

// The catalogue carries a mark record for each store product the sample file gives a band, and none for the
// others.
TEST_F(ShopRulesTest, TheCatalogueMarksTheStoreProductsGivenABand) {
    ShopRules rules = m_Store.Shop();
    // All three get a store entry, but product 6 has mark 0, which counts as no band. The answer
    // therefore lists three products and two marks, for 4 and 7.
    for (auto [id, mark] : {std::pair<std::uint32_t, std::uint8_t>{4, 2}, {6, 0}, {7, 3}}) {
        rules.cashProducts[id].shop_index = id;
        rules.cashProducts[id].market_productid = "store." + std::to_string(id);
        rules.cashProducts[id].mark = mark;
    }
    m_Store.SetShopRules(std::move(rules));
    const auto reply = Ask<WebPacket::ShopProductInfoRecords::Response>("ShopProductInfo", "{}");
    EXPECT_EQ(reply.cash_product_list.size(), 3u);
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(reply.cash_product_mark_list.size(), 2u);
    EXPECT_EQ(reply.cash_product_mark_list[0].shop_index, 4u);
    EXPECT_EQ(reply.cash_product_mark_list[0].mark, 2);
    EXPECT_EQ(reply.cash_product_mark_list[1].shop_index, 7u);
    EXPECT_EQ(reply.cash_product_mark_list[1].mark, 3);
}

TEST_F(ShopRulesTest, APurchaseTakesItsPriceGrantsItsDrawAndCountsTheProduct) {
    // The price of 300 out of 400 ruby leaves 100, in the reply as well as on the account.
    const auto reply = Buy(1);
    EXPECT_EQ(reply.product_id, 1u);
    EXPECT_EQ(reply.after_jewel, 100u);
    EXPECT_EQ(m_Account->userInfo.ruby, 100u);
    EXPECT_EQ(reply.after_mileage, ShopHandlers::kSummonMileage);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::CardInven);
    ASSERT_EQ(m_Account->heroes.size(), 1u);
    // The package names the very hero that was added to the account, by its own number and by its
    // index, so the client can show the right card.
    EXPECT_EQ(reply.packages[0].RewardGuid, m_Account->heroes[0].card_seq);
    EXPECT_EQ(reply.packages[0].RewardIndex, m_Account->heroes[0].card_index);
    ASSERT_TRUE(reply.productInfo);
    EXPECT_EQ(reply.productInfo->BuyCount, 1u);
    ASSERT_EQ(m_Account->modes.shopProducts.size(), 1u);
    EXPECT_EQ(m_Account->modes.shopProducts[0].ProductId, 1u);

    // The same seed draws the same hero.
    const std::uint32_t first = m_Account->heroes[0].card_index;
    m_Store.SetDrawSeed(3);
    // The first purchase left 100 ruby, too little for a second at 300, so the balance is raised
    // before the draw is repeated.
    m_Account->userInfo.ruby = 300;
    EXPECT_EQ(Buy(1).packages.at(0).RewardIndex, first);
    // A further purchase raises the count in the product's existing record, which is still the
    // first in the list.
    EXPECT_EQ(m_Account->modes.shopProducts[0].BuyCount, 2u);
}

TEST_F(ShopRulesTest, ARefusedPurchaseChangesNothing) {
    Buy(2);  // the gold summon's one purchase
    // The state is copied after the gold summon, so it includes that purchase's record and hero.
    // The loop below relies on this when it indexes shopProducts[0].
    const NetUserInfo before = m_Account->userInfo;
    const std::size_t heroes = m_Account->heroes.size();
    const std::vector<NetShopInfo> bought = m_Account->modes.shopProducts;
    struct Case {
        const char* name;
        std::uint32_t product;
        bool discount;
        C code;
    };
    // Two cases also show which check comes first. Product 2 costs 5,000 gold and 1,000 is left,
    // yet the answer is the used-up limit and not the short balance. Product 1 at 300 is
    // affordable with 400 ruby, so its refusal comes from the discount flag alone.
    const Case cases[] = {
        {"a product the shop does not have", 99, false, C::ERROR_SHOP_SHOP_XML_DATA},
        {"a product that grants nothing", 7, false, C::ERROR_SHOP_SHOP_XML_DATA},
        {"a real-money product", 4, false, C::ERROR_SHOP_NOT_PURCHASE},
        {"a product off sale", 5, false, C::ERROR_SHOP_NOT_PURCHASE},
        {"a used-up limit", 2, false, C::ERROR_SHOP_BUY_CNT},
        {"more ruby than held", 6, false, C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"a discount outside a repurchase window", 1, true, C::ERROR_SHOP_DISCOUNT},
        {"a charm summon through the ordinary family", 3, false, C::ERROR_SHOP_SHOP_XML_DATA},
    };
    // The cases share one account without a reset between them, which works because a refusal
    // leaves it as it was. If one case did change something, the cases after it would fail along
    // with it.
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
    // An empty purchase section turns the request into one that carries a store receipt. Product 1
    // is affordable in ruby, so the refusal is due to the receipt, and the price must not be taken
    // from the balance instead.
    receipt.purchase.emplace();
    Ask<WebPacket::ShopPurchaseRecords::Response>("ShopPurchase", eng::JsonCodec::Encode(receipt),
                                                  C::ERROR_SHOP_RECEIPT_KEY);
    EXPECT_EQ(m_Account->userInfo.ruby, before.ruby);
}

TEST_F(ShopRulesTest, AMileageRewardIsBoughtWithTheGradesMileageAlone) {
    m_Account->userInfo.mileage = 359;  // one short of grade A's 360
    // The product is off sale, yet it is not answered with ERROR_SHOP_NOT_PURCHASE as product 5
    // is: a mileage reward is judged by the mileage held.
    Buy(50002, C::ERROR_NOT_ENOUGH_MILEAGE);
    EXPECT_EQ(m_Account->userInfo.mileage, 359u);
    EXPECT_TRUE(m_Account->heroes.empty());
    EXPECT_TRUE(m_Account->modes.shopProducts.empty());

    m_Account->userInfo.mileage = 400;
    const auto reply = Buy(50002);
    // 400 held less the 360 of grade A leaves 40.
    EXPECT_EQ(reply.after_mileage, 40u);
    EXPECT_EQ(reply.after_jewel, 400u) << "the exchange costs no wealth";
    EXPECT_EQ(m_Account->heroes.size(), 1u);
    ASSERT_TRUE(reply.productInfo);
    EXPECT_EQ(reply.productInfo->BuyCount, 1u);
}

TEST_F(ShopRulesTest, APurchaseCostsWhatTheClientsDialogAsks) {
    // The dialog asks the serial-sale price (1,000 at 50 % off is 500) and, in an open repurchase window,
    // that less the event's percentage rounded half away from zero, for ruby and honor; gold pays the
    // serial-sale price in a discount too.
    auto events = std::make_shared<testing_gameserver::EventRules>();
    for (std::uint32_t product : {6u, 8u}) {
        testing_gameserver::EventRules::Row row;
        row.info.eventType = NEventType::ShopRepurchaseDiscount;
        row.info.eventNum = static_cast<std::int32_t>(product);
        // Data1 is the percentage taken off in the window. For product 6 that is 15 % of the sale
        // price of 500, which is 75, so the discounted purchase costs 425.
        row.info.Data1 = 15;
        row.info.Data4 = 60;
        events->Add(row);
    }
    m_Store.SetEventRules(events);
    ShopRules rules = m_Store.Shop();
    rules.products[8] = Summon(8, WealthType::Gold, 1'000);
    rules.products[8].serialSale = 0.1f;
    m_Store.SetShopRules(std::move(rules));
    m_Account->userInfo.ruby = 1'000;
    m_Account->userInfo.gold = 2'000;

    Buy(6, C::ERROR_SHOP_DISCOUNT, true);  // no window before a first purchase
    EXPECT_EQ(m_Account->userInfo.ruby, 1'000u);
    // The first purchase at 500 takes half of the 1,000 ruby and opens the repurchase window.
    const auto first = Buy(6);
    EXPECT_EQ(first.after_jewel, 500u);
    ASSERT_EQ(first.eventInfo.size(), 1u) << "the window's record goes back to the client";
    EXPECT_GT(first.eventInfo[0].resetDate, eng::DateTime()) << "opened now";
    EXPECT_EQ(Buy(6, {}, true).after_jewel, 500u - 425u);
    // The 75 ruby left would not pay 425 either, so the answer also shows that the window is
    // checked ahead of the balance.
    Buy(6, C::ERROR_SHOP_DISCOUNT, true);  // the window was used up

    // 1,000 gold at 10 % off is 900, so 2,000 falls to 1,100 and then to 200. Had the 15 % been
    // taken off as well, the second purchase would have cost 765 and left 335.
    EXPECT_EQ(Buy(8).after_gold, 1'100u);
    EXPECT_EQ(Buy(8, {}, true).after_gold, 200u) << "gold at its serial-sale price";
}

TEST_F(ShopRulesTest, APublisherPaymentIsGrantedOnlyWithinTheProductsLimit) {
    // A store product bought once at most, with two purchase numbers issued before either was paid.
    ShopRules rules = m_Store.Shop();
    rules.products[4].maxBuy = 1;
    StageReward ruby;
    ruby.reposit = NRewardReposit::RubyInven;
    ruby.count = 50;
    ruby.chance = 100.0f;
    // A fixed 50 ruby replaces the hero draw, so what a payment grants can be read off the
    // balance: 400 becomes 450.
    rules.products[4].rewards = {ruby};
    rules.cashProducts[4].shop_index = 4;
    m_Store.SetShopRules(std::move(rules));
    for (std::uint64_t seq : {100001u, 100002u}) {
        // The numbers are written to the account by hand, which gives them known values to build
        // the order names from. The reference is used up before the next round adds another entry.
        testing_gameserver::PurchaseNumber& number = m_Account->modes.purchaseNumbers.emplace_back();
        number.seq = seq;
        number.productId = 4;
        // Ties the publisher's order to the purchase number. This has to come before the check,
        // which is asked by the order alone.
        StoreReceipts::NotePublisherPayment(m_Store, *m_Account, "HK." + std::to_string(seq), seq);
    }
    EXPECT_EQ(Check("HK.100001", C::OK).after_jewel, 450u);
    EXPECT_EQ(m_Account->modes.paidRuby, 50u);
    // Both payments were noted before either was granted, so the limit has to be checked again at
    // the moment of granting.
    Check("HK.100002", C::ERROR_SHOP_BUY_CNT);
    EXPECT_EQ(m_Account->userInfo.ruby, 450u) << "the second payment grants nothing";
    EXPECT_EQ(m_Account->modes.shopProducts.at(0).BuyCount, 1u);
    // The refused payment does not use up its purchase number.
    EXPECT_FALSE(m_Account->modes.purchaseNumbers[1].spent);
}

// Before the store charges, a store product whose wealth the account's store cannot hold whole is not sold:
// no purchase number is issued. Room for it, the number is.
TEST_F(ShopRulesTest, AStoreProductWhoseWealthCannotFitGetsNoPurchaseNumber) {
    ShopRules rules = m_Store.Shop();
    StageReward ruby;
    ruby.reposit = NRewardReposit::RubyInven;
    ruby.count = 50;
    ruby.chance = 100.0f;
    rules.products[4].rewards = {ruby};
    rules.cashProducts[4].shop_index = 4;
    m_Store.SetShopRules(std::move(rules));
    // With 49 of room, 50 ruby would go one past the maximum; with 50 of room they fit exactly.
    // The pair of balances pins down the boundary on both sides.
    m_Account->userInfo.ruby = NConstantsCS::WealthDefine::RUBY_CNT_MAX - 49;
    EXPECT_EQ(Issue(4, MarketType::OneStore, C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY), 0u);
    EXPECT_TRUE(m_Account->modes.purchaseNumbers.empty());
    m_Account->userInfo.ruby = NConstantsCS::WealthDefine::RUBY_CNT_MAX - 50;
    EXPECT_NE(Issue(4, MarketType::OneStore), 0u);
}

TEST_F(ShopRulesTest, ADesktopPaymentRefusedOutOfStepOrderIsNotFinalisedAtTheStore) {
    // The first step package's number is issued twice and both are authorised.
    StepPackages();
    // The same key is given to the partner service and to the store that calls it, so that the two
    // accept each other.
    m_Store.DesktopPartner().SetPublisherKey("partner");
    m_Store.SetDesktopStore("partner", "480");

    // Serves as the pattern for the payments below; each takes a copy and adds its own purchase
    // number.
    NetPurchaseInfo buyer;
    buyer.market = MarketType::Steam;
    std::vector<std::uint64_t> numbers;
    for (int i = 0; i < 2; ++i) {
        // Both numbers are obtained before either is paid. The second is thus properly issued and
        // authorised, and what stops it later is the step order alone.
        numbers.push_back(Issue(9, MarketType::Steam));
        ASSERT_TRUE(m_Store.DesktopPartner().Authorise(numbers.back(), true));
    }
    auto pay = [&](std::uint64_t seq, C code) {
        WebPacket::ShopPurchaseRecords::Request request;
        request.purchase = buyer;
        request.purchase->purchase_seq = seq;
        request.purchase->store_prod_id = "step.9";
        Ask<WebPacket::ShopPurchaseRecords::Response>("ShopPurchase", eng::JsonCodec::Encode(request), code);
    };

    pay(numbers[0], C::OK);
    EXPECT_EQ(m_Store.DesktopPartner().Status(numbers[0]), "Succeeded");
    // The step order has to be checked before the store is told to finalise the payment. The other
    // way round the player would be charged for a package that is then refused.
    pay(numbers[1], C::ERROR_EVENT_STEP);
    EXPECT_EQ(m_Store.DesktopPartner().Status(numbers[1]), "Approved") << "the player is not charged";
    EXPECT_EQ(m_Account->heroes.size(), 1u);
}

TEST_F(ShopRulesTest, APublisherPaymentTakesTheStepEventsOrderAsAStoreReceiptDoes) {
    StepPackages();
    // Two numbers for the first package again, this time paid through the publisher: the step
    // order must be applied by the check as well as by ShopPurchase.
    const std::uint64_t first = Issue(9, MarketType::OneStore);
    const std::uint64_t again = Issue(9, MarketType::OneStore);
    StoreReceipts::NotePublisherPayment(m_Store, *m_Account, "HK.1", first);
    StoreReceipts::NotePublisherPayment(m_Store, *m_Account, "HK.2", again);

    EXPECT_EQ(Check("HK.1", C::OK).eventInfo.size(), 1u) << "the step's record goes back to the client";
    Check("HK.2", C::ERROR_EVENT_STEP);
    EXPECT_EQ(m_Account->heroes.size(), 1u);
    EXPECT_NE(Issue(10, MarketType::OneStore), 0u) << "the next package is on sale";
}

TEST_F(ShopRulesTest, CharmSummonsGoThroughTheirOwnFamily) {
    WebPacket::ExclusiveItemLotteryRecords::Request request;
    request.product_id = 3;
    const auto reply = Ask<WebPacket::ExclusiveItemLotteryRecords::Response>("ExclusiveItemLottery",
                                                                             eng::JsonCodec::Encode(request));
    // The charm summon costs 100 of the 400 ruby.
    EXPECT_EQ(reply.po_ruby, 300u);
    EXPECT_EQ(reply.packages.size(), 1u);
    // The reverse of the refusal in the ordinary family: product 1 is no charm summon, so this
    // packet answers as if the shop did not have it, and takes no ruby.
    request.product_id = 1;
    Ask<WebPacket::ExclusiveItemLotteryRecords::Response>(
        "ExclusiveItemLottery", eng::JsonCodec::Encode(request), C::ERROR_SHOP_SHOP_XML_DATA);
    EXPECT_EQ(m_Account->userInfo.ruby, 300u);
}

TEST_F(ShopRulesTest, TheBirthdayGiftComesOnceAYearOnTheRegisteredDay) {
    using Reply = WebPacket::BirthdayRewardRecords::Response;
    // A leap year's date, so that every month and day is one.
    auto on = [](const eng::DateTime& day) { return eng::DateTime(2000, day.Month(), day.Day()); };
    // Taken from the store's clock and not from the machine's, because the store decides by its
    // own day whether the birthday has come.
    const eng::DateTime today = m_Store.ServerNow();
    struct Case {
        const char* name;
        eng::DateTime birthday;
        C code;
    };
    const Case refused[] = {
        {"no birthday", eng::DateTime(), C::ERROR_SHOP_NOT_BIRTHDAY_REGISTER},
        {"the unregistered date", eng::DateTime(1900, 1, 1), C::ERROR_SHOP_NOT_BIRTHDAY_REGISTER},
        {"tomorrow", on(today.AddDays(1)), C::ERROR_BIRTHDAY_REWARD}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        m_Account->userInfo.birthday = c.birthday;
        Ask<Reply>("BirthdayReward", "{}", c.code);
        EXPECT_EQ(m_Account->userInfo.ruby, 400u);
    }
    // The year is 2000 whatever the present year is, so the gift depends on month and day. It adds
    // 500 ruby to the 400 held.
    m_Account->userInfo.birthday = on(today);
    const auto reply = Ask<Reply>("BirthdayReward", "{}");
    ASSERT_TRUE(reply.packages);
    ASSERT_EQ(reply.packages->size(), 1u);
    EXPECT_EQ(m_Account->userInfo.ruby, 900u);
    // The birthday still matches, so it is the gift already taken that refuses this one.
    Ask<Reply>("BirthdayReward", "{}", C::ERROR_BIRTHDAY_REWARD);
    EXPECT_EQ(m_Account->userInfo.ruby, 900u);
}

}  // namespace

namespace {

using testing_gameserver::CardGroups;

// Costumes 11 (hero family 5) and 12, 13 (family 7) sold singly as products 21-23 for 300 rubies, and set 30
// of all three with a 0.2 set discount; the account has a hero of family 5 only at first.
class CostumeSaleTest : public ShopRulesTest {
public:
    // Runs the base SetUp for the account and then replaces the whole catalogue: the rules start
    // empty here, so the summons of the base class are not on sale in these tests.
    void SetUp() override {
        ShopRulesTest::SetUp();
        ShopRules rules;
        for (std::uint32_t n = 0; n < 3; ++n) {
            ShopRules::Product& single = rules.products[21 + n];
            single.id = 21 + n;
            single.kind = "Costume";
            single.wealth = WealthType::Ruby;
            single.price = 300;
            single.jewelPrice = 300;
            single.selling = true;
            // Product and costume numbers run side by side: product 21 sells costume 11, 22 sells
            // 12 and 23 sells 13.
            single.costume = 11 + n;
        }
        ShopRules::Product& set = rules.products[30];
        set.id = 30;
        set.kind = "Costume";
        set.wealth = WealthType::Ruby;
        // The listed price is the sum of the three singles, 3 times 300.
        set.jewelPrice = 900;
        set.selling = true;
        set.maxBuy = 1;
        set.serialSale = 0.2f;
        // The set names products, not costumes. Product 22 stands in it twice and must be sold
        // once, which the set test shows by its two packages.
        set.costumeSet = {21, 22, 23, 22};
        rules.costumeGroups = {{11, 5}, {12, 7}, {13, 7}};
        m_Store.SetShopRules(std::move(rules));
        CardGroups groups;
        // Places hero 105 in family 5 and hero 107 in family 7, the families that the costumes ask
        // for.
        groups.Add(105, 5);
        groups.Add(107, 7);
        m_Store.SetCardGroups(std::move(groups));
        m_Account->heroes.emplace_back(105).card_seq = 1;
        m_Account->userInfo.ruby = 1000;
    }
    // Uses find, so asking for a family without costumes gives an empty list and adds no entry to
    // the account.
    std::vector<std::uint32_t> Owned(std::uint32_t group) const {
        const auto found = m_Account->modes.costumes.find(group);
        return found == m_Account->modes.costumes.end() ? std::vector<std::uint32_t>{} : found->second;
    }
};

TEST_F(CostumeSaleTest, ASingleCostumeCostsItsPriceAndJoinsTheWardrobe) {
    // No repurchase window exists here, yet the flag is not refused with ERROR_SHOP_DISCOUNT as it
    // is for a summon.
    const auto reply = Buy(21, {}, true);  // the costume road always asks with the discount flag
    EXPECT_EQ(reply.after_jewel, 700u);
    ASSERT_EQ(reply.packages.size(), 1u);
    EXPECT_EQ(reply.packages[0].RewardReposit, NRewardReposit::CostumeInven);
    EXPECT_EQ(reply.packages[0].RewardIndex, 11u);
    EXPECT_EQ(Owned(5), std::vector<std::uint32_t>{11});
    ASSERT_TRUE(reply.productInfo);
    EXPECT_EQ(reply.productInfo->BuyCount, 1u);
}

TEST_F(CostumeSaleTest, ASetCostsTheFinalPriceOfItsMissingCostumes) {
    m_Account->heroes.emplace_back(107).card_seq = 2;
    m_Account->modes.costumes[5] = {11};
    // 900 listed, two missing: 720 after the discount, less the owned costume's 240, is 480.
    const auto reply = Buy(30, {}, true);
    EXPECT_EQ(reply.after_jewel, 520u);
    // Four entries in the set give two packages: costume 11 is owned already and the repeated
    // entry adds nothing.
    ASSERT_EQ(reply.packages.size(), 2u);
    EXPECT_EQ(reply.packages[0].RewardIndex, 12u);
    EXPECT_EQ(reply.packages[1].RewardIndex, 13u);
    EXPECT_EQ(Owned(7), (std::vector<std::uint32_t>{12, 13}));
    EXPECT_EQ(Owned(5), std::vector<std::uint32_t>{11});
}

TEST_F(CostumeSaleTest, ARefusedCostumePurchaseChangesNothing) {
    struct Case {
        const char* name;
        std::uint32_t product;
        // Brings the account into the state that the case is about, before the purchase is asked.
        std::function<void(Account&)> prepare;
        C code;
    };
    const Case cases[] = {
        {"no hero of the set's second family", 30, [](Account&) {},
         C::ERROR_CARD_COSTUME_NOT_EXIST_CARD_INDEX},
        {"no hero of the costume's family", 22, [](Account&) {}, C::ERROR_CARD_COSTUME_NOT_EXIST_CARD_INDEX},
        {"a costume owned already", 21, [](Account& a) { a.modes.costumes[5] = {11}; },
         C::ERROR_SHOP_BUY_CNT},
        {"a set of owned costumes only", 30,
         [](Account& a) {
             a.heroes.emplace_back(107).card_seq = 2;
             a.modes.costumes[5] = {11};
             a.modes.costumes[7] = {12, 13};
         },
         C::ERROR_SHOP_BUY_CNT},
        {"fewer rubies than the final price", 30,
         [](Account& a) {
             a.heroes.emplace_back(107).card_seq = 2;
             // Nothing of the set is owned here, so the price is the full 900 less 20 %, which is
             // 720; the balance is one short of it.
             a.userInfo.ruby = 719;
         },
         C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"the set's one purchase used", 30,
         [](Account& a) {
             a.heroes.emplace_back(107).card_seq = 2;
             // The limit is used up by a hand-written record. Heroes of both families and 1,000
             // ruby are there, so no other reason for a refusal is left.
             NetShopInfo& bought = a.modes.shopProducts.emplace_back();
             bought.ProductId = 30;
             bought.BuyCount = 1;
         },
         C::ERROR_SHOP_BUY_CNT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The account is put back from this copy after the case, since prepare changes it. It is
        // assigned in place, so m_Account stays valid.
        Account before = *m_Account;
        c.prepare(*m_Account);
        // What the purchase leaves is compared with the state after prepare and not with the one
        // before it, which prepare has changed.
        const Account prepared = *m_Account;
        Buy(c.product, c.code, true);
        EXPECT_EQ(m_Account->userInfo.ruby, prepared.userInfo.ruby);
        EXPECT_EQ(m_Account->modes.costumes, prepared.modes.costumes);
        EXPECT_EQ(m_Account->modes.shopProducts.size(), prepared.modes.shopProducts.size());
        *m_Account = before;
    }
}

// The store products come from their sample file (a file that does not read is refused with its name, a
// missing one sells nothing, a row without its index or store id is left out); a step chain is the products
// on sale on no shop page of the product's need group, in table order.
TEST(ShopRulesFileTest, StoreProductsReadFromTheirFileAndStepChainsKeepTableOrder) {
    const testsupport::TempFolder folder("shop-rules-file-test");
    const std::string file = (folder / "CashProducts.json").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. Of the three rows, the second has index 0 and the third no store id, which leaves
    // 8201.
    std::ofstream(file) << R"({"products":[{"shop_index":8201,"market_productid":"step.1","price":120},
        {"shop_index":0,"market_productid":"none"},{"shop_index":8202}]})";
    ShopRules rules;
    std::string error;
    ASSERT_TRUE(rules.ReadCashProducts(file, error)) << error;
    ASSERT_EQ(rules.cashProducts.size(), 1u);
    EXPECT_EQ(rules.FindCash(8201)->market_productid, "step.1");
    EXPECT_EQ(rules.FindCash(8202), nullptr);
    EXPECT_TRUE(rules.ReadCashProducts((folder / "missing.json").string(), error));
    std::ofstream(file) << "{not json";
    EXPECT_FALSE(rules.ReadCashProducts(file, error));
    EXPECT_NE(error.find(file), std::string::npos);

    // The ids are out of numeric order on purpose: a chain sorted by id would give 10, 30. From
    // this order 20 drops out for its page, 40 for being off sale and 50 for its other need group.
    for (std::uint32_t id : {30u, 10u, 20u, 40u, 50u}) {
        ShopRules::Product& product = rules.products[id];
        product.id = id;
        product.selling = id != 40;
        product.needGroup = id == 50 ? 9 : 8;
        rules.tableOrder.push_back(id);
    }
    rules.products[20].page = "ShopPage_Package";
    EXPECT_EQ(rules.ChainOf(10), (std::vector<std::uint32_t>{30, 10})) << "table order, on sale, no page";
    EXPECT_TRUE(rules.ChainOf(99).empty());
}

TEST(ShopRulesFileTest, ARowIsPaidInTheWealthItsPriceIsIn) {
    // The sample's gold page product names gold but is priced in ruby (50 at 10 % serial sale): the client
    // asks 45 ruby, and so does the stand-in.
    std::string error;
    // The path is relative, so the test has to run from the folder that holds samples.
    const std::optional<ShopRules> rules = ShopRules::Read("samples/bundle/xml", error);
    ASSERT_TRUE(rules) << error;
    const ShopRules::Product* gold = rules->Find(8002);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->wealth, WealthType::Ruby);
    // The price after the serial sale: 50 less 10 % is 45.
    EXPECT_EQ(gold->PriceOf(), 45u);
    EXPECT_FALSE(gold->cash);
    const ShopRules::Product* ruby = rules->Find(8001);
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->cash) << "a real-money product has no game-currency price";
}

}  // namespace
