// The shop catalogue as the server leaves it on the client: the catalogue answer applied, the buy states,
// limit lines, sale windows, free summons and mileage grades it answers, the limit update, and the
// stand-in's catalogue, purchases and refusals.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/WealthInfo.h"
#include "client/net/packets/lobby/NLobbyStoreHooks.h"
#include "client/net/packets/shop/WebPacketShopPayLoad.h"
#include "client/net/packets/shop/WebPacketShopProductInfo.h"
#include "client/wire/NetPurchaseInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/i18n/TermStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using C = WebResultCode;
using testing_gameserver::ShopRules;
using testing_gameserver::StageReward;
using Grade = NShopInven::MileageGrade;

eng::DateTime At(int day, int hour = 12) {
    return *eng::DateTime::FromParts(2031, 3, day, hour, 0, 0);
}

class ShopCatalogueTest : public modestest::ModeServerTest {
public:
    static constexpr int kWeekly = 9101;  // 50 gold, five a week
    static constexpr int kPlain = 9102;   // 30 ruby, no limit
    static constexpr int kDaily = 9103;   // 10 ruby, two a day
    static constexpr int kReady = 9104;   // not yet on sale
    static constexpr int kFreeHero = NShopInven::m_HighHero_1_Free_Index;
    static constexpr int kFreeLowHero = NShopInven::m_LowHero_1_Free_Index;
    static constexpr int kFreeDevil = NShopInven::m_LowDevil_Free_Index;

    void SetUp() override {
        ModeServerTest::SetUp();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("shop");
        terms->AddTerm("English", "Product_Restrict_Month", "month {0}/{1}");
        terms->AddTerm("English", "Product_Restrict_Week", "week {0}/{1}");
        terms->AddTerm("English", "Product_Restrict_Day", "day {0}/{1}");
        terms->AddTerm("English", "Product_Restrict_One", "once {0}");
        eng::TermStore::Get().AddSource(terms);

        std::vector<NProductData> rows;
        ShopRules rules;
        auto add = [&](int id, NProductType type, int maxBuy, WealthType wealth, int price,
                       NSellingState state) {
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = id;
            row.m_ProductType = type;
            row.m_maxBuy = maxBuy;
            row.m_wealthType = wealth;
            (wealth == WealthType::Gold ? row.m_GoldPrice : row.m_JewelPrice) = price;
            row.m_SellingState = state;
            row.m_ShopPage = NShopPage::ShopPage_Gold;
            row.m_waitMin = type == NProductType::CoolTimeFirstBuy ? 60 : 0;
            ShopRules::Product& product = rules.products[static_cast<std::uint32_t>(id)];
            product.id = static_cast<std::uint32_t>(id);
            product.kind = "Normal";
            product.wealth = wealth;
            product.price = static_cast<std::uint32_t>(price);
            product.selling = state == NSellingState::Selling;
            product.listed = state != NSellingState::None;
            product.maxBuy = static_cast<std::uint32_t>(maxBuy);
            product.type = type;
            StageReward honor;
            honor.reposit = NRewardReposit::HonorInven;
            honor.count = 1;
            honor.chance = 100.0f;
            product.rewards = {honor};
            rules.tableOrder.push_back(product.id);
        };
        add(kWeekly, NProductType::LimitCountWeek, 5, WealthType::Gold, 50, NSellingState::Selling);
        add(kPlain, NProductType::Normal, 0, WealthType::Ruby, 30, NSellingState::Selling);
        add(kDaily, NProductType::LimitCountDay, 2, WealthType::Ruby, 10, NSellingState::Selling);
        add(kReady, NProductType::Normal, 0, WealthType::Ruby, 10, NSellingState::Ready);
        for (int id : {kFreeHero, kFreeLowHero, kFreeDevil}) {
            add(id, NProductType::CoolTimeFirstBuy, 0, WealthType::Ruby, 0, NSellingState::Selling);
        }
        add(NConstantsCS::Shop_Mileage::B_Grade_Product, NProductType::Normal, 0, WealthType::Ruby, 0,
            NSellingState::Selling);
        add(NConstantsCS::Shop_Mileage::R_Grade_Product, NProductType::Normal, 0, WealthType::Ruby, 0,
            NSellingState::Selling);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        m_Server->SetShopRules(std::move(rules));
        NShopInven::Instance() = NShopInven();
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::DateTime::SetClock({});
        ModeServerTest::TearDown();
    }
    static NetShopInfo Held(int id, std::uint16_t bought) {
        NetShopInfo info;
        info.ProductId = static_cast<std::uint32_t>(id);
        info.BuyCount = bought;
        return info;
    }
    static NetCashProductInfo Cash(int id, std::uint8_t restrict, std::uint32_t count) {
        NetCashProductInfo cash;
        cash.shop_index = static_cast<std::uint32_t>(id);
        cash.sell_restrict = restrict;
        cash.sell_restrict_cnt = count;
        return cash;
    }
    const NProductData* Row(int id) { return m_Data->FindProductData(id).get(); }
    bool Buy(int id) {
        auto product = std::make_shared<NProductInstance>(
            std::shared_ptr<const NProductData>(m_Data->FindProductData(id)));
        return Run(m_Session->Process_ShopPurchase(product, false, std::nullopt, true));
    }
    bool ReadCatalogue() {
        NShopInven::Instance().DirtyFlag = true;
        NShopInven::Instance().Request_ShopInfo();
        return RunQueue();
    }
};

TEST_F(ShopCatalogueTest, TheAnswerKeepsTheLaterRecordDropsRowlessOnesAndIndexesTheCashRecords) {
    NShopInven& shop = NShopInven::Instance();
    NetCashProductMarkInfo mark;
    mark.shop_index = kPlain;
    mark.mark = 3;
    NetCashProductInfo first = Cash(kPlain, 1, 4);
    NetCashProductInfo second = Cash(kPlain, 2, 9);
    shop.ApplyShopInfo({Held(kWeekly, 1), Held(9999, 1), Held(kWeekly, 3)}, {first, second}, {mark});
    EXPECT_FALSE(shop.DirtyFlag);
    ASSERT_EQ(shop.ProductInstMap().size(), 1u) << "a record without a product row is dropped";
    ASSERT_NE(shop.FindProductInst(kWeekly), nullptr);
    EXPECT_EQ(shop.FindProductInst(kWeekly)->BaseInfo().BuyCount, 3) << "the later record wins";
    EXPECT_EQ(shop.FindProductInst(9999), nullptr);
    ASSERT_NE(shop.FindCashProductInfo(kPlain), nullptr);
    EXPECT_EQ(shop.FindCashProductInfo(kPlain)->sell_restrict_cnt, 4u) << "the first record of a shop index";
    EXPECT_EQ(shop.FindCashProductInfo(-kPlain), nullptr);
    ASSERT_NE(shop.FindProductMarkInfo(kPlain), nullptr);
    EXPECT_EQ(shop.FindProductMarkInfo(kPlain)->mark, 3);
    EXPECT_EQ(shop.FindProductMarkInfo(kWeekly), nullptr);
    // The next answer replaces the map and both lists.
    shop.ApplyShopInfo({Held(kPlain, 0)}, {}, {});
    EXPECT_EQ(shop.FindProductInst(kWeekly), nullptr);
    EXPECT_EQ(shop.FindCashProductInfo(kPlain), nullptr);
    EXPECT_EQ(shop.FindProductMarkInfo(kPlain), nullptr);
}

TEST_F(ShopCatalogueTest, BuyStatesFollowTheRowTheLimitAndTheCount) {
    struct Case {
        int product;
        int bought;  // -1: no instance
        std::optional<NetCashProductInfo> cash;
        NSellingState state;
        const char* message;  // empty: no message
    };
    const Case cases[] = {
        {kWeekly, -1, std::nullopt, NSellingState::Selling, ""},
        {kWeekly, 4, std::nullopt, NSellingState::Selling, ""},
        {kWeekly, 5, std::nullopt, NSellingState::SoldOut, "ERROR_SHOP_MAX_BUY_COUNT"},
        {kPlain, 40, std::nullopt, NSellingState::Selling, ""},
        {kReady, 0, std::nullopt, NSellingState::Ready, "Message_Shop_Ready"},
        {kReady, 9, Cash(kReady, 1, 1), NSellingState::Ready, "Message_Shop_Ready"},
        // A real-money record's limit replaces the row's.
        {kWeekly, 5, Cash(kWeekly, 2, 6), NSellingState::Selling, ""},
        {kWeekly, 6, Cash(kWeekly, 2, 6), NSellingState::SoldOut, "ERROR_SHOP_MAX_BUY_COUNT"},
        {kWeekly, 9, Cash(kWeekly, 0, 6), NSellingState::Selling, ""},
        {kPlain, -1, Cash(kPlain, 3, 1), NSellingState::Selling, ""},
    };
    NShopInven& shop = NShopInven::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " bought " + std::to_string(c.bought));
        std::vector<NetShopInfo> held;
        if (c.bought >= 0) {
            held.push_back(Held(c.product, static_cast<std::uint16_t>(c.bought)));
        }
        std::vector<NetCashProductInfo> cash;
        if (c.cash) {
            cash.push_back(*c.cash);
        }
        shop.ApplyShopInfo(held, cash, {});
        EXPECT_EQ(shop.GetBuyProductState(Row(c.product)), c.state);
        EXPECT_EQ(shop.GetBuyProductErrorMessage(Row(c.product)),
                  NUtil::Localize(c.message).empty() ? "" : NUtil::Localize(c.message));
    }
    EXPECT_EQ(shop.GetBuyProductState(nullptr), NSellingState::SoldOut);
    EXPECT_EQ(shop.GetBuyProductErrorMessage(nullptr), NUtil::Localize("Message_Shop_SoldOut"));
}

TEST_F(ShopCatalogueTest, LimitLinesShowWhatIsLeftOfTheirKind) {
    NShopInven& shop = NShopInven::Instance();
    struct Case {
        std::uint8_t restrict;
        std::uint32_t count;
        std::uint16_t bought;
        const char* plain;  // from the record alone
        const char* left;   // after the instance's purchases
    };
    const Case cases[] = {
        {1, 3, 1, "month 3/3", "month 2/3"},
        {2, 5, 5, "week 5/5", "week 0/5"},
        {3, 2, 7, "day 2/2", "day 0/2"},
        {4, 1, 0, "once 1", "once 1"},
        {0, 5, 1, "", ""},
        {9, 5, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.restrict));
        const NetCashProductInfo cash = Cash(kWeekly, c.restrict, c.count);
        NProductInstance inst{Held(kWeekly, c.bought)};
        EXPECT_EQ(shop.GetLimitCount(Row(kWeekly), &cash), c.plain);
        EXPECT_EQ(shop.GetLimitCount(&inst, &cash), c.left);
    }
    // By the row's product type and a count.
    EXPECT_EQ(shop.GetLimitCount(Row(kWeekly), 5), "week 0/5");
    EXPECT_EQ(shop.GetLimitCount(Row(kDaily), 1), "day 1/2");
    EXPECT_EQ(shop.GetLimitCount(Row(kDaily), 9), "day 0/2");
    EXPECT_EQ(shop.GetLimitCount(Row(kPlain), 0), "");
}

TEST_F(ShopCatalogueTest, AWideSaleWindowOpensFromItsDisplayStart) {
    struct Case {
        std::uint32_t productType;
        int now;       // day of the month
        bool enabled;  // GetProductEnable
        bool buyable;  // GetProductPossibleBuy
    };
    // Sale from the 10th to the 20th, display from the 9th to the 22nd.
    const Case cases[] = {
        {5, 8, false, false},  {5, 9, true, false},  {5, 10, true, true}, {5, 21, true, false},
        {5, 23, false, false}, {1, 9, false, false}, {1, 15, true, true}, {1, 21, false, false},
    };
    NetCashProductInfo cash = Cash(kPlain, 0, 0);
    cash.start_date = At(10);
    cash.end_date = At(20);
    cash.show_start_date = At(9);
    cash.show_end_date = At(22);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.productType) + " on " + std::to_string(c.now));
        cash.product_type = c.productType;
        eng::DateTime start;
        eng::DateTime end;
        EXPECT_EQ(NProductInstance::GetProductEnable(&cash, At(c.now), start, end), c.enabled);
        EXPECT_EQ(start, c.productType == 5 ? At(9) : At(10));
        EXPECT_EQ(end, c.productType == 5 ? At(22) : At(20));
        EXPECT_EQ(NProductInstance::GetProductPossibleBuy(&cash, At(c.now), start, end), c.buyable);
        EXPECT_EQ(start, At(10));
    }
    eng::DateTime start;
    eng::DateTime end;
    EXPECT_TRUE(NProductInstance::GetProductEnable(nullptr, At(1), start, end)) << "no record is always open";
    EXPECT_EQ(start, eng::DateTime::MinValue());
    EXPECT_EQ(end, eng::DateTime::MaxValue());
}

TEST_F(ShopCatalogueTest, MileageGradesAndTheirRewardProducts) {
    struct Case {
        std::uint32_t mileage;
        Grade grade;
        int product;  // 0: none
    };
    const Case cases[] = {
        {0, Grade::Grade_None, 0},    {254, Grade::Grade_None, 0},   {255, Grade::Grade_B, 50001},
        {359, Grade::Grade_B, 50001}, {360, Grade::Grade_A, 0},      {1500, Grade::Grade_SS, 0},
        {2999, Grade::Grade_SS, 0},   {3000, Grade::Grade_R, 50005}, {90000, Grade::Grade_R, 50005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mileage);
        EXPECT_EQ(NShopInven::GetMileageGrade(c.mileage), c.grade);
        const auto product = NShopInven::GetMileageProduct(c.mileage);
        // The table here holds only the B and R grade products.
        EXPECT_EQ(product ? product->m_ProductIndex : 0, c.product);
    }
    NProductInstance reward{Held(NConstantsCS::Shop_Mileage::R_Grade_Product, 0)};
    NProductInstance plain{Held(kPlain, 0)};
    NProductInstance rowless{Held(9999, 0)};
    EXPECT_TRUE(reward.IsMileageProduct());
    EXPECT_FALSE(plain.IsMileageProduct());
    EXPECT_FALSE(rowless.IsMileageProduct());
    EXPECT_EQ(rowless.GetJewelPrice(false), -1) << "a product without a row has no price";
    EXPECT_EQ(plain.GetJewelPrice(false), 30);
}

TEST_F(ShopCatalogueTest, FreeSummonsWaitForTheirCoolDown) {
    NShopInven& shop = NShopInven::Instance();
    eng::DateTime::SetClock([] { return At(15).Ticks(); });
    m_Session->SetServerTimeNow(At(15));
    EXPECT_TRUE(shop.IsFreeSummonHeroProduct()) << "an empty catalogue offers the free hero summon";
    EXPECT_TRUE(shop.IsFreeSummonProduct());
    EXPECT_FALSE(shop.IsFreeSummonDevilProduct()) << "the devil summon must be held to be free";
    EXPECT_FALSE(shop.IsFreeSummonProduct(std::vector<int>{}));
    struct Case {
        int minutesAgo;  // the cool-down's start, before now
        bool free;
    };
    for (const Case& c : {Case{30, false}, Case{60, true}, Case{90, true}}) {
        SCOPED_TRACE(c.minutesAgo);
        std::vector<NetShopInfo> held;
        for (int id : {kFreeHero, kFreeLowHero, kFreeDevil}) {
            NetShopInfo& info = held.emplace_back(Held(id, 1));
            info.StartCooltime = At(15).AddMinutes(-c.minutesAgo);
        }
        shop.ApplyShopInfo(held, {}, {});
        EXPECT_EQ(shop.IsFreeSummonHeroProduct(), c.free);
        EXPECT_EQ(shop.IsFreeSummonProduct(), c.free);
        EXPECT_EQ(shop.IsFreeSummonDevilProduct(), c.free);
    }
}

TEST_F(ShopCatalogueTest, ALimitedPurchaseReadsTheCatalogueAgain) {
    NShopInven& shop = NShopInven::Instance();
    shop.ApplyShopInfo({}, {Cash(kPlain, 0, 0)}, {});
    struct Case {
        int product;
        bool asks;
    };
    for (const Case& c : {Case{kWeekly, true}, Case{kPlain, false}, Case{9999, false}}) {
        SCOPED_TRACE(c.product);
        const std::size_t before = m_Server->PostCount("ShopProductInfo");
        shop.DirtyFlag = false;
        shop.DirtyInfoFlag = false;
        shop.UpdateRestrictCount(c.product);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("ShopProductInfo"), before + (c.asks ? 1 : 0));
        EXPECT_EQ(shop.DirtyInfoFlag, c.asks);
    }
    shop.TryShopPage = NShopPage::ShopPage_Gold;
    shop.TryWealthShopPage(WealthType::Gold);
    EXPECT_EQ(shop.TryShopPage, NShopPage::ShopPage_Gold);
    shop.TryWealthShopPage(WealthType::Ruby);
    EXPECT_EQ(shop.TryShopPage, NShopPage::ShopPage_Exchange);
}

TEST_F(ShopCatalogueTest, TheCashPriceIsInTheConfiguredCurrency) {
    NShopInven& shop = NShopInven::Instance();
    NetCashProductInfo cash = Cash(kPlain, 0, 0);
    cash.price = 1200;
    shop.ApplyShopInfo({}, {cash}, {});
    EXPECT_EQ(shop.GetCashPrice(kPlain), "\xc2\xa5 1,200");
    EXPECT_EQ(shop.GetCashPrice(kWeekly), "") << "no real-money record";
    eng::Platform::Config().Set("shop.currencySign", "$");
    EXPECT_EQ(shop.GetCashPrice(kPlain), "$ 1,200");
    eng::Platform::Config().Set("shop.currencySign", "");
    EXPECT_EQ(shop.GetCashPrice(kPlain), "\xc2\xa5 1,200") << "an empty setting keeps the default";
    EXPECT_EQ(NShopInven::CurrencyCode(), "JPY");
}

TEST_F(ShopCatalogueTest, TheStandInListsEveryProductWithThisPeriodsPurchases) {
    eng::DateTime::SetClock([] { return At(12).Ticks(); });  // a Wednesday
    ASSERT_TRUE(Buy(kDaily));
    ASSERT_TRUE(Buy(kWeekly));
    ASSERT_TRUE(ReadCatalogue());
    ExpectBody("ShopProductInfo", {"market_code\":12"}, {});
    NShopInven& shop = NShopInven::Instance();
    EXPECT_EQ(shop.ProductInstMap().size(), 9u) << "every listed product, the one not yet on sale too";
    ASSERT_NE(shop.FindProductInst(kDaily), nullptr);
    EXPECT_EQ(shop.FindProductInst(kDaily)->BaseInfo().BuyCount, 1);
    EXPECT_EQ(shop.FindProductInst(kPlain)->BaseInfo().BuyCount, 0);
    // The next day the day's count starts again, the week's runs on; the next Monday that one starts again.
    struct Case {
        int day;
        std::uint16_t daily;
        std::uint16_t weekly;
    };
    for (const Case& c : {Case{13, 0, 1}, Case{17, 0, 0}}) {
        SCOPED_TRACE(c.day);
        const eng::DateTime now = At(c.day);
        eng::DateTime::SetClock([now] { return now.Ticks(); });
        ASSERT_TRUE(ReadCatalogue());
        EXPECT_EQ(shop.FindProductInst(kDaily)->BaseInfo().BuyCount, c.daily);
        EXPECT_EQ(shop.FindProductInst(kWeekly)->BaseInfo().BuyCount, c.weekly);
    }
}

TEST_F(ShopCatalogueTest, TheStandInRefusesWhatTheAccountCannotBuyAndChangesNothing) {
    eng::DateTime::SetClock([] { return At(12).Ticks(); });
    ASSERT_TRUE(Buy(kDaily));
    ASSERT_TRUE(Buy(kDaily));
    // 1000 gold buys the weekly product five times (its limit), 50 gold each.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Buy(kWeekly));
    }
    const auto before = m_Server->FindAccount("mode");
    ASSERT_TRUE(before);
    EXPECT_EQ(before->userInfo.ruby, kRuby - 20);
    struct Case {
        int product;
        C code;
    };
    const Case cases[] = {
        {kDaily, C::ERROR_SHOP_BUY_CNT},       // 301412: the day's two are bought
        {kWeekly, C::ERROR_SHOP_BUY_CNT},      // the week's five
        {kReady, C::ERROR_SHOP_NOT_PURCHASE},  // not on sale yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        testsupport::ReplyCodes codes;
        ASSERT_TRUE(Buy(c.product));
        ASSERT_FALSE(codes.Codes().empty());
        EXPECT_EQ(codes.Codes().back(), c.code);
    }
    EXPECT_EQ(static_cast<int>(C::ERROR_SHOP_BUY_CNT), 301412);
    // A short balance (301402): the plain product costs 30 ruby; spend down to 20.
    NetUserInfo poor = before->userInfo;
    poor.ruby = 20;
    m_Server->SetUserInfo("mode", poor);
    {
        testsupport::ReplyCodes codes;
        ASSERT_TRUE(Buy(kPlain));
        ASSERT_FALSE(codes.Codes().empty());
        EXPECT_EQ(codes.Codes().back(), C::ERROR_SHOP_NOT_ENOUGH_WEALTH);
    }
    EXPECT_EQ(static_cast<int>(C::ERROR_SHOP_NOT_ENOUGH_WEALTH), 301402);
    const auto after = m_Server->FindAccount("mode");
    EXPECT_EQ(after->userInfo.ruby, 20u);
    EXPECT_EQ(after->userInfo.gold, before->userInfo.gold);
    ASSERT_EQ(after->modes.shopProducts.size(), before->modes.shopProducts.size());
    for (std::size_t i = 0; i < after->modes.shopProducts.size(); ++i) {
        EXPECT_EQ(after->modes.shopProducts[i].BuyCount, before->modes.shopProducts[i].BuyCount);
    }
}

TEST_F(ShopCatalogueTest, AnExchangeSetsBothBalancesFromTheAnswerAndARefusalNone) {
    struct Case {
        std::uint32_t spend;
        std::uint32_t ruby;
        std::int64_t gold;
    };
    // 400 gold a ruby on the stand-in; 600 ruby is more than the account holds.
    const Case cases[] = {{20, kRuby - 20, kGold + 8000LL}, {600, kRuby - 20, kGold + 8000LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spend);
        ASSERT_TRUE(Run(m_Session->Process_ExchangeGold(c.spend, std::nullopt)));
        ExpectBody("ExchangeGold", {"spendRubyNum\":" + std::to_string(c.spend)}, {});
        EXPECT_EQ(m_User->Ruby(), c.ruby);
        EXPECT_EQ(m_User->Gold(), c.gold);
    }
}

TEST_F(ShopCatalogueTest, TheRubyCheckSplitsBoughtAndFreeRuby) {
    std::pair<std::uint32_t, std::uint32_t> shown;
    NLobbyStoreHooks::OnRubyBalanceReceived.Add([&shown](std::uint32_t freeRuby, std::uint32_t payRuby) {
        shown = {freeRuby, payRuby};
    });
    ASSERT_TRUE(Run(m_Session->Process_CheckRuby()));
    EXPECT_EQ(shown.first, kRuby) << "nothing bought in a store: all of it is free";
    EXPECT_EQ(shown.second, 0u);
}

TEST_F(ShopCatalogueTest, TheStandInChargesOnItsOwnClock) {
    eng::DateTime::SetClock([] { return At(12).Ticks(); });
    ASSERT_TRUE(RunQueue());
    NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
    // Two daggers (1800 s each) came due since the last charge, 100 s into the third.
    info.dagger = 2;
    info.dagger_update_time = At(12).AddSeconds(-3700);
    m_Server->SetUserInfo("mode", info);
    WealthInfo* dagger = m_User->GetWealthInfo(WealthType::Dagger);
    ASSERT_NE(dagger, nullptr);
    ASSERT_FALSE(dagger->IsLock());
    dagger->Request_WealthInfo();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(dagger->Count(), 4u);
    EXPECT_EQ(dagger->LastUpdateTime(), At(12).AddSeconds(-100));
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.dagger, 4u);
}

TEST(PayloadRecordsTest, TheNeverSentPayloadRecordsKeepTheirWireNames) {
    WebPacket::ShopRequestPayLoadRecords::Request asked;
    asked.purchase_type = "inapp";
    asked.product_type = 8;
    asked.productId = 8001;
    EXPECT_NE(eng::JsonCodec::Encode(asked).find(R"("purchase_type":"inapp","product_type":8,"productId":8001})"),
              std::string::npos);
    WebPacket::ShopRequestPayLoadRecords::Response payload;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"ret_code":0,"developerPayload":"p-1"})", payload));
    EXPECT_EQ(payload.developerPayload, "p-1");
    WebPacket::ShopVerifyPayLoadRecords::Request verify;
    verify.productId = 8001;
    verify.developerPayload = "p-1";
    EXPECT_NE(eng::JsonCodec::Encode(verify).find(R"("productId":8001,"developerPayload":"p-1"})"), std::string::npos);
    EXPECT_EQ(WebPacket::ShopVerifyPayLoad().PacketName(), "ShopVerifyPayLoad");
}

}  // namespace
