// The stand-in's trade market: one market over the stored accounts. A seller's item leaves the inventory
// with the fee paid, a buyer pays and holds the item, the seller collects the price less the tax; a bad
// request gets its code and changes nothing.
#include "client/net/packets/items/WebPacketTradeProductBuy.h"
#include "client/net/packets/items/WebPacketTradeProductGetExpireProduct.h"
#include "client/net/packets/items/WebPacketTradeProductList.h"
#include "client/net/packets/items/WebPacketTradeProductMyList.h"
#include "client/net/packets/items/WebPacketTradeProductProfit.h"
#include "client/net/packets/items/WebPacketTradeProductRegister.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/TradeMarket.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ItemKinds;
using testing_gameserver::TradeMarket;
using C = WebResultCode;

constexpr std::uint32_t kTradeSword = 3101;  // a grade-3 weapon: fee 750
// Sequence number of one sword held by the seller, as against kTradeSword, which is the kind.
// Tests needing a second item take kTradeSwordSeq + 1, so that a request names one record without
// doubt.
constexpr std::uint64_t kTradeSwordSeq = 41;
constexpr std::uint32_t kTradeHelm = 3201;  // a grade-1 armour: fee 250
constexpr std::uint32_t kBoundRing = 3301;  // a ring whose row lets no trade

// The part of the login answer the tests need. The ENG_RECORD line is what lets JsonCodec fill
// session_key by name.
struct Login {
    std::string session_key;
    ENG_RECORD(Login, ENG_FIELD(session_key))
};

// Two logged-in accounts around one store and one market. The helpers send requests as JSON
// through TradeMarket::Answer, the seller's key going with Register and Collect and the buyer's
// with Buy; Account then reads the store to show what a request really did. The market's listings
// live in the store rather than in m_Market, which is why Listings takes a store and why a test
// can clear or reload them there.
class TradeMarketTest : public ::testing::Test {
public:
    // Each test starts with a seller holding one sword with three trades left, a buyer without
    // items, and 10,000 gold on both sides. The gold sums in the tests count from there.
    void SetUp() override {
        ItemKinds kinds;
        kinds.Add(kTradeSword, {NItemType::Weapon, 3, 0});
        kinds.Add(kTradeHelm, {NItemType::Armor, 1, 0});
        ItemKinds::Kind bound{NItemType::Ring, 2, 0};
        // The sword and the helm leave this flag at its default, under which they can be listed.
        // The ring is the one kind that differs.
        bound.tradable = false;
        kinds.Add(kBoundRing, bound);
        m_Store.SetItemKinds(kinds);
        NetItemInfo sword;
        sword.item_seq = kTradeSwordSeq;
        sword.item_index = kTradeSword;
        sword.item_count = 1;
        sword.tradableCount = 3;
        m_Store.SetItems("seller", {sword});
        for (const char* who : {"seller", "buyer"}) {
            NetUserInfo user;
            user.gold = 10'000;
            m_Store.SetUserInfo(who, user);
            Login login;
            // The comparison goes through std::string because == on two const char* would compare
            // addresses. The conditional yields the member itself, so the key is assigned straight
            // to m_Seller or m_Buyer.
            eng::JsonCodec::Decode(
                *m_Store.Answer("UserLogin", std::string("{\"social_id\":\"") + who + "\"}", ""), login);
            (std::string(who) == "seller" ? m_Seller : m_Buyer) = login.session_key;
        }
        // The clock is read once and handed to the market with each request, so a test decides
        // when a listing expires by moving m_Now, without waiting.
        m_Now = eng::DateTime::Now();
    }
    // Sends one request and checks its result code, OK unless the caller expects a refusal. The
    // request is taken by value so that the session key can be set on a copy; a caller may reuse
    // its own for a second call. Checks here are EXPECT, since gtest's ASSERT cannot be used in a
    // function that returns a value. A wrong code therefore marks the test failed but lets it run
    // on.
    template <class Reply, class Request>
    Reply Post(const char* packet, const std::string& key, Request request, C expected = C::OK) {
        request.session_key = key;
        const std::optional<std::string> answer =
            m_Market.Answer(m_Store, packet, eng::JsonCodec::Encode(request), m_Now);
        EXPECT_TRUE(answer.has_value()) << packet;
        // With no answer at all, the empty object "{}" is decoded instead, so the caller still
        // gets a Reply to look at.
        Reply reply;
        eng::JsonCodec::Decode(answer.value_or("{}"), reply);
        EXPECT_EQ(reply.ret_code, expected) << packet << ": " << answer.value_or("");
        return reply;
    }
    // Lists an item of the seller for three days, the duration behind the 5 % tax and the four-day
    // jump in the tests that use it. Tests of another duration build the request themselves.
    WebPacket::TradeProductRegisterRecords::Response Register(std::int32_t price, C expected = C::OK,
                                                              std::uint64_t seq = kTradeSwordSeq) {
        WebPacket::TradeProductRegisterRecords::Request request;
        request.item_seq = seq;
        request.product_price = price;
        request.sales_day = NTradeDayType::Day_3;
        return Post<WebPacket::TradeProductRegisterRecords::Response>("TradeProductRegister", m_Seller,
                                                                      request, expected);
    }
    WebPacket::TradeProductBuyRecords::Response Buy(std::uint64_t product, C expected = C::OK) {
        WebPacket::TradeProductBuyRecords::Request request;
        request.product_seq = product;
        return Post<WebPacket::TradeProductBuyRecords::Response>("TradeProductBuy", m_Buyer, request,
                                                                 expected);
    }
    WebPacket::TradeProductProfitRecords::Response Collect(std::uint64_t product, C expected = C::OK) {
        WebPacket::TradeProductProfitRecords::Request request;
        request.product_seq = product;
        return Post<WebPacket::TradeProductProfitRecords::Response>("TradeProductProfit", m_Seller, request,
                                                                    expected);
    }
    // Looks the account up anew on each call, so a check after a request sees its effect. The name
    // must be one the store knows, as the result is dereferenced directly.
    const AccountStore::Account& Account(const char* who) const { return *m_Store.FindBySocialId(who); }

    AccountStore m_Store;
    TradeMarket m_Market;
    std::string m_Seller;
    std::string m_Buyer;
    eng::DateTime m_Now;
};

// Follows one sword through a whole sale. Seller: 10,000 - 750 fee = 9,250, then + 1,900 = 11,150.
// Buyer: 10,000 - 2,000 = 8,000. The 750 and the tax of 100 reach neither side.
TEST_F(TradeMarketTest, SellerListsBuyerBuysSellerCollectsGoldLessTax) {
    const auto listed = Register(2000);
    EXPECT_EQ(listed.after_gold, 10'000 - 750);
    EXPECT_TRUE(Account("seller").modes.items.empty());

    WebPacket::TradeProductListRecords::Request query;
    query.itemTradeCategory = NItemTradeCategory::Weapons;
    query.itemGrade = NItemGrade::ItemGrade_3;
    query.min = 0;
    query.max = 9;
    const auto page = Post<WebPacket::TradeProductListRecords::Response>("TradeProductList", m_Buyer, query);
    ASSERT_EQ(page.count, 1);
    ASSERT_EQ(page.productList.size(), 1u);
    // The list carries the sequence number as text while the register reply has it as a number,
    // hence to_string.
    EXPECT_EQ(page.productList[0].ProductSeq, std::to_string(listed.product_seq));
    // Listing uses up one trade: the sword came with 3.
    EXPECT_EQ(page.productList[0].ItemInfo.tradableCount, 2);

    EXPECT_EQ(Buy(listed.product_seq).after_gold, 10'000 - 2000);
    ASSERT_EQ(Account("buyer").modes.items.size(), 1u);
    EXPECT_EQ(Account("buyer").modes.items[0].item_index, kTradeSword);

    const auto mine = Post<WebPacket::TradeProductMyListRecords::Response>(
        "TradeProductMyList", m_Seller, WebPacket::TradeProductMyListRecords::Request{});
    ASSERT_EQ(mine.productList.size(), 1u);
    // A sold listing stays with the seller, marked completed, until the gold is collected.
    // Collecting is what removes it, as the empty Listings below shows.
    EXPECT_EQ(mine.productList[0].SalesCompleted, 1);

    WebPacket::TradeProductProfitRecords::Request collect;
    collect.product_seq = listed.product_seq;
    const auto profit =
        Post<WebPacket::TradeProductProfitRecords::Response>("TradeProductProfit", m_Seller, collect);
    EXPECT_EQ(profit.tax, 100u);  // 5 % for 3 days
    EXPECT_EQ(profit.getGold, 1900u);
    EXPECT_EQ(Account("seller").userInfo.gold, 10'000u - 750u + 1900u);
    EXPECT_TRUE(TradeMarket::Listings(m_Store).empty());
    // Collected once only.
    Post<WebPacket::TradeProductProfitRecords::Response>("TradeProductProfit", m_Seller, collect,
                                                         C::ERROR_MARKET_PROFIT_NOT_SALES);
}

// Each refusal must leave gold and inventory as they were; the later cases rely on it, since they
// offer the same sword again.
TEST_F(TradeMarketTest, BadRequestsGetTheirCodeAndChangeNothing) {
    struct Case {
        const char* what;
        std::int32_t price;
        C expected;
    };
    const Case cases[] = {
        {"no price", 0, C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD},
        {"above the bound", 100'000'001, C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD},
        {"negative", -5, C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Register(c.price, c.expected);
        EXPECT_EQ(Account("seller").userInfo.gold, 10'000u);
        EXPECT_EQ(Account("seller").modes.items.size(), 1u);
    }
    Register(1000, C::ERROR_MARKET_REGISTER_RES_ITEM_INFO, 999);  // not held

    const auto listed = Register(9000);
    // Only one listing has been made, so the next number belongs to none.
    Buy(listed.product_seq + 1, C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA);
    Buy(listed.product_seq);
    // Sold once: a second buyer finds nothing, and pays nothing.
    const std::uint32_t goldAfter = Account("buyer").userInfo.gold;
    // The buyer has 1,000 left of 10,000 after paying 9,000. The code is still the one for a
    // listing not found rather than for short gold, so the listing is looked up before the purse.
    Buy(listed.product_seq, C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA);
    EXPECT_EQ(Account("buyer").userInfo.gold, goldAfter);
    EXPECT_EQ(Account("buyer").modes.items.size(), 1u);
}

TEST_F(TradeMarketTest, ShortGoldAndAnEleventhListingAreRefused) {
    std::vector<NetItemInfo> items;
    for (std::uint64_t seq = 1; seq <= 11; ++seq) {
        NetItemInfo item;
        item.item_seq = seq;
        item.item_index = kTradeSword;
        item.tradableCount = 1;
        items.push_back(item);
    }
    m_Store.SetItems("seller", items);
    NetUserInfo rich;
    // Enough for eleven fees of 750, so that the eleventh listing can fail on the count alone:
    // after ten, 92,500 is left.
    rich.gold = 100'000;
    m_Store.SetUserInfo("seller", rich);
    std::uint64_t last = 0;
    for (std::uint64_t seq = 1; seq <= 10; ++seq) {
        last = Register(50'000, C::OK, seq).product_seq;
    }
    Register(50'000, C::ERROR_MARKET_REGISTER_MAX_PRODUCT_CNT, 11);
    // The refused eleventh sword is still in the inventory, and the gold below shows ten fees, not
    // eleven.
    EXPECT_EQ(Account("seller").modes.items.size(), 1u);
    EXPECT_EQ(Account("seller").userInfo.gold, 100'000u - 10 * 750u);

    // The buyer holds 10,000: a listing at 50,000 is out of reach.
    Buy(last, C::ERROR_NOT_ENOUGH_GOLD);
    EXPECT_EQ(Account("buyer").userInfo.gold, 10'000u);
    EXPECT_TRUE(Account("buyer").modes.items.empty());

    NetUserInfo poor;
    // One gold short of the sword's fee of 750.
    poor.gold = 749;
    m_Store.SetUserInfo("seller", poor);
    WebPacket::TradeProductRegisterRecords::Request request;
    request.item_seq = 11;
    request.product_price = 10;
    request.sales_day = NTradeDayType::Day_1;
    // The ten listings are still open, as the purchase above was refused. They are cleared so that
    // the limit on listings cannot be what turns this request down.
    m_Store.Shared().market = {};
    Post<WebPacket::TradeProductRegisterRecords::Response>("TradeProductRegister", m_Seller, request,
                                                           C::ERROR_MARKET_REGISTER_NOT_ENOUGH_GOLD);
    EXPECT_EQ(Account("seller").userInfo.gold, 749u);
}

// The item table decides what may be listed: a row that lets no trade is refused with its code, even with
// trades left on the item's record, and the seller keeps item and gold.
TEST_F(TradeMarketTest, AnItemWhoseRowLetsNoTradeIsNotListed) {
    // A copy of the sword's record, so the ring also has three trades left; its kind is then the
    // one reason to refuse it.
    NetItemInfo ring = Account("seller").modes.items[0];
    ring.item_seq = kTradeSwordSeq + 1;
    ring.item_index = kBoundRing;
    // The braces copy both records before SetItems runs, so it is fine that one of them is read
    // from the very inventory being replaced.
    m_Store.SetItems("seller", {Account("seller").modes.items[0], ring});
    Register(1000, C::ERROR_MARKET_REGISTER_TRADE_DISABLE, kTradeSwordSeq + 1);
    EXPECT_EQ(Account("seller").userInfo.gold, 10'000u);
    EXPECT_EQ(Account("seller").modes.items.size(), 2u);
    EXPECT_TRUE(TradeMarket::Listings(m_Store).empty());
    // The sword still lists, so the refusal concerned the ring and not the seller.
    Register(1000);
}

// A filter at its zero value lets every category or grade through; the others narrow the page.
TEST_F(TradeMarketTest, FiltersAtZeroLetEveryCategoryAndGradeThrough) {
    // Again a copy of the sword, with another number and kind. Category and grade follow from
    // item_index through the kinds given in SetUp: armour of grade 1.
    NetItemInfo helm = Account("seller").modes.items[0];
    helm.item_seq = kTradeSwordSeq + 1;
    helm.item_index = kTradeHelm;
    m_Store.SetItems("seller", {Account("seller").modes.items[0], helm});
    Register(1000);
    Register(500, C::OK, kTradeSwordSeq + 1);
    struct Case {
        NItemTradeCategory category;
        NItemGrade grade;
        std::int64_t count;
    };
    // The filters apply together. The sword is a weapon of grade 3 and the helm an armour of grade
    // 1, so Armors with grade 3 finds nothing: each item fails one of the two.
    const Case cases[] = {
        {NItemTradeCategory::None, NItemGrade::ItemGrade_None, 2},
        {NItemTradeCategory::Weapons, NItemGrade::ItemGrade_None, 1},
        {NItemTradeCategory::None, NItemGrade::ItemGrade_1, 1},
        {NItemTradeCategory::Armors, NItemGrade::ItemGrade_3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category) * 10 + static_cast<int>(c.grade));
        WebPacket::TradeProductListRecords::Request query;
        query.itemTradeCategory = c.category;
        query.itemGrade = c.grade;
        query.max = 9;
        const auto page =
            Post<WebPacket::TradeProductListRecords::Response>("TradeProductList", m_Buyer, query);
        EXPECT_EQ(page.count, c.count);
        EXPECT_EQ(static_cast<std::int64_t>(page.productList.size()), c.count);
    }
}

// A listing past its days leaves the market; its item goes back to the seller then, and not before.
TEST_F(TradeMarketTest, AnExpiredListingLeavesTheMarketAndOnlyThenGoesBack) {
    const auto listed = Register(2000);  // three days
    WebPacket::TradeProductGetExpireProductRecords::Request reclaim;
    reclaim.product_seq = listed.product_seq;
    Post<ResponsePacketHeader>("TradeProductGetExpireProduct", m_Seller, reclaim,
                               C::ERROR_MARKET_EXPIRE_NOT_EXPIRE);
    EXPECT_TRUE(Account("seller").modes.items.empty());

    // One day past the three the listing was made for.
    m_Now = m_Now.AddDays(4);
    WebPacket::TradeProductListRecords::Request query;
    query.max = 9;
    EXPECT_EQ(Post<WebPacket::TradeProductListRecords::Response>("TradeProductList", m_Buyer, query).count,
              0);
    // The buyer could afford the 2,000, so it is the expiry that refuses the purchase, with the
    // same code as for a listing that does not exist.
    Buy(listed.product_seq, C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA);
    Post<ResponsePacketHeader>("TradeProductGetExpireProduct", m_Seller, reclaim);
    ASSERT_EQ(Account("seller").modes.items.size(), 1u);
    EXPECT_EQ(Account("seller").modes.items[0].tradableCount, 2) << "the listing used one trade";
    EXPECT_TRUE(TradeMarket::Listings(m_Store).empty());
}

// The tax is the sale's duration's: 3 % for a day, 5 % for three, 7 % for seven, on the whole price.
TEST_F(TradeMarketTest, TheTaxIsTheListingsDurations) {
    struct Case {
        NTradeDayType days;
        std::uint32_t price;
        std::uint32_t tax;
    };
    const Case cases[] = {
        {NTradeDayType::Day_1, 2000, 60},
        {NTradeDayType::Day_3, 2000, 100},
        {NTradeDayType::Day_7, 2000, 140},
        {NTradeDayType::Day_7, 99, 6},  // 6.93 rounds down
    };
    // Inventory and gold are set afresh for each case, and Collect has removed the previous
    // listing, so each sum starts from 10,000 again. The session keys stay valid when the user
    // record is replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.days));
        NetItemInfo sword;
        sword.item_seq = kTradeSwordSeq;
        sword.item_index = kTradeSword;
        sword.item_count = 1;
        sword.tradableCount = 3;
        m_Store.SetItems("seller", {sword});
        NetUserInfo user;
        user.gold = 10'000;
        m_Store.SetUserInfo("seller", user);
        m_Store.SetUserInfo("buyer", user);
        WebPacket::TradeProductRegisterRecords::Request request;
        request.item_seq = kTradeSwordSeq;
        request.product_price = static_cast<std::int32_t>(c.price);
        request.sales_day = c.days;
        const auto listed =
            Post<WebPacket::TradeProductRegisterRecords::Response>("TradeProductRegister", m_Seller, request);
        Buy(listed.product_seq);
        const auto profit = Collect(listed.product_seq);
        EXPECT_EQ(profit.tax, c.tax);
        EXPECT_EQ(profit.getGold, c.price - c.tax);
        // The fee is 750 whatever the duration or price. For the last case: 10,000 - 750 + 99 - 6
        // = 9,343.
        EXPECT_EQ(Account("seller").userInfo.gold, 10'000u - 750u + c.price - c.tax);
    }
}

// The market is saved with the accounts: a listed item, and then its unclaimed gold, are there for the next
// run's store on the same file.
TEST_F(TradeMarketTest, ListingsAndUnclaimedGoldOutlastTheRun) {
    // The store's file and the side files its database keeps beside it go with the folder.
    const testsupport::TempFolder folder("trade-market");
    const std::filesystem::path file = folder / "accounts.json";
    std::string error;
    // The accounts from SetUp stay in the store when it gets its file, since the sword is listed
    // right after.
    ASSERT_TRUE(m_Store.SetFile(file.string(), error)) << error;
    const auto listed = Register(2000);
    ASSERT_TRUE(m_Store.Save());

    // Neither this store nor the one after is given item kinds, so buying and collecting have to
    // work from what was saved with the listing.
    AccountStore next;
    ASSERT_TRUE(next.SetFile(file.string(), error)) << error;
    ASSERT_EQ(TradeMarket::Listings(next).size(), 1u);
    EXPECT_EQ(TradeMarket::Listings(next)[0].productSeq, listed.product_seq);
    EXPECT_EQ(TradeMarket::Listings(next)[0].item.item_index, kTradeSword);
    EXPECT_EQ(next.FindBySocialId("seller")->userInfo.gold, 10'000u - 750u);
    // Bought in that run; the seller collects in the one after.
    TradeMarket market;
    // Post is tied to m_Store, so requests to the other stores are built by hand. The key comes
    // from the login in the first store: sessions are kept in the file too.
    WebPacket::TradeProductBuyRecords::Request buy;
    buy.session_key = m_Buyer;
    buy.product_seq = listed.product_seq;
    WebPacket::TradeProductBuyRecords::Response bought;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        *market.Answer(next, "TradeProductBuy", eng::JsonCodec::Encode(buy), m_Now), bought));
    ASSERT_EQ(bought.ret_code, C::OK);
    ASSERT_TRUE(next.Save());

    AccountStore last;
    ASSERT_TRUE(last.SetFile(file.string(), error)) << error;
    ASSERT_EQ(TradeMarket::Listings(last).size(), 1u);
    // The sale itself was saved, not just the listing; without the mark the seller could not
    // collect here.
    EXPECT_TRUE(TradeMarket::Listings(last)[0].sold);
    WebPacket::TradeProductProfitRecords::Request collect;
    collect.session_key = m_Seller;
    collect.product_seq = listed.product_seq;
    WebPacket::TradeProductProfitRecords::Response profit;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        *market.Answer(last, "TradeProductProfit", eng::JsonCodec::Encode(collect), m_Now), profit));
    EXPECT_EQ(profit.ret_code, C::OK);
    EXPECT_EQ(profit.getGold, 1900u);
    EXPECT_EQ(last.FindBySocialId("seller")->userInfo.gold, 10'000u - 750u + 1900u);
    ASSERT_TRUE(last.Save());
}

}  // namespace
