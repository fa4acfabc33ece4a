// The rule cards of the trade, shop and store kits, summoning, coupons, events and the coin pusher, post box,
// friends, attendance, achievements and collection sets (docs/design/testing-gameserver-economy.md), row by
// row: each request sent with one precondition broken gets the card's code, and the saved accounts and shared
// state are byte for byte as they were.
#include "client/data/NConstantsCS.h"
#include "client/model/social/NPostInstance.h"
#include "client/model/social/NPostRules.h"
#include "client/net/packets/social/WebPacketPostTake.h"
#include "client/wire/PlatformCode.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/AttendanceHandlers.h"
#include "testing/gameserver/CollectRules.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/FriendHandlers.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/PostHandlers.h"
#include "testing/gameserver/ShopHandlers.h"
#include "testing/gameserver/TradeMarket.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

namespace gs = testing_gameserver;
using gs::AccountStore;
using Account = AccountStore::Account;
using C = WebResultCode;

// The fee follows from the grade that SetUp registers for this item, so the 749 gold in the "short
// of the fee" row sits one below it. Changing the grade moves that boundary.
constexpr std::uint32_t kSword = 3101;  // a grade-3 weapon: its listing fee is 750
// The request texts below write 41 and 42 as plain digits, so these two constants and those
// literals have to change together. Both players hold a sword under number 41.
constexpr std::uint64_t kSwordSeq = 41;
constexpr std::uint64_t kWornSeq = 42;

// Count and countMax are equal, so a draw between them has one possible amount and the expected
// totals stay exact.
gs::StageReward Gold(std::uint32_t count) {
    gs::StageReward entry;
    entry.reposit = NRewardReposit::GoldInven;
    entry.count = entry.countMax = count;
    entry.chance = 100.0f;
    return entry;
}

// Defaults to a product on sale that grants ten gold; callers overwrite the kind, rewards or flags
// afterwards. The id is passed in as well as used as the map key, and the two must agree.
gs::ShopRules::Product Product(std::uint32_t id, WealthType wealth, std::uint32_t price) {
    gs::ShopRules::Product product;
    product.id = id;
    product.kind = "Lottery";
    product.wealth = wealth;
    product.price = price;
    product.selling = true;
    product.rewards = {Gold(10)};
    return product;
}

// The package is filled in for letters too, which lets a caller change the reward through
// post.package straight after this returns. The count is one unless the caller replaces it.
NetPostInfo Post(POST_GROUP group, NRewardReposit reposit, std::uint32_t index) {
    NetPostInfo post;
    post.postGroup = static_cast<std::uint8_t>(group);
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardIndex = index;
    reward.RewardCount = 1;
    post.package = reward;
    return post;
}

// These ids keep clear of products 1 to 4 made in SetUp and of product 90 in the wealth cap test,
// since all of them share one product map.
constexpr std::uint32_t kHeroSummon = 11;     // 50 rubies, hero 1001, saves mileage
constexpr std::uint32_t kItemSummon = 12;     // 500 gold, a sword
constexpr std::uint32_t kCharmSummon = 13;    // 50 rubies, by its own packet
constexpr std::uint32_t kGoldCharm = 14;      // a charm summon priced in gold
constexpr std::uint32_t kEmptySummon = 15;    // draws nothing
constexpr std::uint32_t kCrystalSummon = 16;  // priced in a wealth the shop does not take
// The id comes from the client's constants because the product is recognised as a mileage reward
// by it; its own price is None and 0, and the cost is A_Grade_Mileage.
constexpr std::uint32_t kGradeAReward = NConstantsCS::Shop_Mileage::A_Grade_Product;
// The two entries become two posts, which is what lets the Achievements test offer a box with room
// for one of them and then a box with room for both.
constexpr std::uint32_t kPostedAchievement = 33;  // two gold entries, by post
constexpr std::uint32_t kHeroSet = 7;             // a collect set of hero 1001, its reward by post
// The seven-day attendance's first day, whose reward (a sword) goes by post.
const std::string kWeekDayOne = R"("eventType":)" +
                                std::to_string(static_cast<int>(NEventType::Attendence7Day)) +
                                R"(,"eventNum":1,"clearStep":1)";

// The summon shop's products: hero and item lotteries, charm summons and a mileage grade's reward.
void AddSummons(gs::ShopRules& shop) {
    // Hero 1001 is also the hero of post 2, of the player's card library and of the collect set,
    // so a change of index has to follow through to those.
    gs::StageReward hero;
    hero.reposit = NRewardReposit::CardInven;
    hero.index = 1001;
    hero.count = hero.countMax = 1;
    hero.chance = 100.0f;
    // Copied from the hero entry to inherit the count of one and the chance of 100; the store it
    // goes to and the index are what differ.
    gs::StageReward sword = hero;
    sword.reposit = NRewardReposit::ItemInven;
    sword.index = kSword;
    shop.products[kHeroSummon] = Product(kHeroSummon, WealthType::Ruby, 50);
    // Replaces the ten gold that Product puts in, so the summon grants a hero and nothing else.
    shop.products[kHeroSummon].rewards = {hero};
    shop.products[kHeroSummon].saveMileage = true;
    shop.products[kItemSummon] = Product(kItemSummon, WealthType::Gold, 500);
    shop.products[kItemSummon].rewards = {sword};
    shop.products[kCharmSummon] = Product(kCharmSummon, WealthType::Ruby, 50);
    shop.products[kCharmSummon].kind = "Lottery_Charm";
    shop.products[kCharmSummon].rewards = {sword};
    // The copy has to come after the charm summon is complete, because it takes over the kind and
    // the sword reward. It also carries id 13 along, hence the new id on the next line.
    shop.products[kGoldCharm] = shop.products[kCharmSummon];
    shop.products[kGoldCharm].id = kGoldCharm;
    shop.products[kGoldCharm].wealth = WealthType::Gold;
    shop.products[kEmptySummon] = Product(kEmptySummon, WealthType::Gold, 10);
    // Product filled in ten gold, so the list must be emptied for this summon to have nothing to
    // draw. At 10 gold the player can afford it, which leaves the empty list as the reason for
    // refusal.
    shop.products[kEmptySummon].rewards.clear();
    shop.products[kCrystalSummon] = Product(kCrystalSummon, WealthType::Crystal, 10);
    shop.products[kGradeAReward] = Product(kGradeAReward, WealthType::None, 0);
    shop.products[kGradeAReward].rewards = {hero};
}

// A player ("p", post 1 a gift, post 2 a hero card, a sword to sell and one worn) and another ("o", with a
// listing of its own), the shop with its summons, a daily attendance board, a coin pusher and two
// achievements.
class RuleCardsTest : public ::testing::Test {
public:
    // Runs before each test and again from Hold for each row, building a new store every time.
    // References obtained from Of before a call belong to the destroyed store and must be fetched
    // again. The rules go in first, then the accounts, and the session keys before the final
    // request, which needs one.
    void SetUp() override {
        m_Store = std::make_unique<AccountStore>();
        gs::ItemKinds kinds;
        kinds.Add(kSword, {NItemType::Weapon, 3, 0});
        m_Store->SetItemKinds(kinds);
        gs::ShopRules shop;
        // Priced at 300 against the 100 rubies each player starts with, for the row that is short
        // of rubies.
        shop.products[1] = Product(1, WealthType::Ruby, 300);
        shop.products[2] = Product(2, WealthType::Gold, 100);
        // A limit of one means a single successful purchase in a row's setup is enough to reach
        // it.
        shop.products[2].maxBuy = 1;
        shop.products[3] = Product(3, WealthType::Gold, 100);
        shop.products[3].selling = false;
        shop.products[4] = Product(4, WealthType::Ruby, 10);
        // Ten rubies would be affordable, so the refusal of this product comes from its being sold
        // for cash and not from the price.
        shop.products[4].cash = true;
        AddSummons(shop);
        m_Store->SetShopRules(shop);
        gs::AttendanceRules attendance;
        gs::AttendanceRules::Row daily;
        daily.id = 1;
        daily.type = "Default";
        daily.steps = {{1, {Gold(100)}}, {2, {Gold(200)}}};
        // The bonus needs a count of three, so a board that has just been opened, with no day
        // claimed, is short of it.
        daily.bonus = {{3, {Gold(1000)}}};
        attendance.Add(daily);
        m_Store->SetAttendanceRules(attendance);
        gs::EventRules events;
        gs::EventRules::Row dozer;
        dozer.info.eventType = NEventType::CoinDozer;
        dozer.info.eventNum = 1;
        dozer.info.endHour = 24;
        // Twenty coins for the day: a first sync spending 21 is refused, and after spending 1 a
        // request for 20 is refused as well because 19 are left.
        dozer.info.Data1 = 20;
        events.Add(dozer);
        gs::EventRules::Row week;
        week.info.eventType = NEventType::Attendence7Day;
        week.info.eventNum = 1;
        week.info.endHour = 24;
        // Data1 carries the index of the item given for the first day, so clearing step 1 posts a
        // sword.
        week.info.Data1 = static_cast<std::int32_t>(kSword);
        week.info.Data2 = 1;
        events.Add(week);
        m_Store->SetEventRules(std::make_shared<const gs::EventRules>(std::move(events)));
        gs::AchievementRules achievements;
        // One hero is enough to complete this step, whether it comes from a summon or from taking
        // the card post, and both ways are used below.
        achievements.Add({31, {{"Hero_Get", "Count", {}, 1, {Gold(5)}}}});
        achievements.Add({32, {{"Survey", "Count", {}, 1}}});
        // The trailing true sends the reward by post instead of granting it directly, so claiming
        // it depends on room in the post box.
        achievements.Add({kPostedAchievement, {{"Survey", "Count", {}, 1, {Gold(5), Gold(6)}}}, true});
        m_Store->SetAchievementRules(achievements);
        gs::CollectRules collections;
        collections.Add(kHeroSet, {NCollect::Collect, {1001}, {}, 0, {Gold(7)}});
        m_Store->SetCollectRules(collections);
        // The accounts are first named here, p before o. The PostBox rows write p's user number as
        // the plain text 1001, so the order matters.
        for (const char* who : {"p", "o"}) {
            NetUserInfo wealth;
            // 1000 gold covers one listing fee of 750 or the 500 gold summon but not the other
            // player's price of 5000. 100 rubies cover two summons at 50 and not the 300 ruby
            // product.
            wealth.gold = 1000;
            wealth.ruby = 100;
            m_Store->SetUserInfo(who, wealth);
        }
        NetItemInfo sword;
        sword.item_seq = kSwordSeq;
        sword.item_index = kSword;
        sword.item_count = 1;
        // Must be above zero for the sword to be listed; one Trade row sets it to 0 to get the
        // trade count refusal.
        sword.tradableCount = 2;
        NetItemInfo worn = sword;
        worn.item_seq = kWornSeq;
        // A hero's number in card_seq is what marks the item as worn. Everything else is copied
        // from the free sword, so wearing is the one reason item 42 cannot be listed.
        worn.card_seq = 7;
        m_Store->SetItems("p", {sword, worn});
        m_Store->SetItems("o", {sword});
        // The library entry alone completes the collect set: the player holds no hero at this
        // point, and the Summoning test counts heroes from zero.
        Of("p").modes.cardLibrary.insert(1001);
        // Has to match the "key-" plus name that Answer puts in its requests, or the requests
        // would not find their account.
        Of("p").sessionKey = "key-p";
        Of("o").sessionKey = "key-o";
        Of("p").nickName = "Pia";
        Of("o").nickName = "Oto";
        // The order fixes the post numbers: this gift becomes post 1 and the hero card below
        // becomes post 2, as the rows name them.
        AccountStore::AddPost(Of("p"), Post(POST_GROUP::GIFT, NRewardReposit::GoldInven, 0));
        AccountStore::AddPost(Of("p"), Post(POST_GROUP::CARD, NRewardReposit::CardInven, 1001));
        // The other player's listing, for the buyer's rows.
        ASSERT_EQ(Ask("o", "TradeProductRegister", R"("item_seq":41,"product_price":5000,"sales_day":3)"),
                  C::OK);
    }
    // Returns the stored account itself, so tests can edit it in place. The name must be one SetUp
    // created, because the results of both lookups are dereferenced directly.
    Account& Of(const char* who) { return *m_Store->FindByUserNo(m_Store->FindBySocialId(who)->userNo); }
    std::string No(const char* who) { return std::to_string(Of(who).userNo); }
    std::string Saved() const {
        // Both accounts and the shared state, such as the market's listings, go into one string,
        // so a refused request that touched the other player or a listing shows up in the
        // comparison too.
        return gs::AccountFile::Encode(m_Store->AccountsForTest(), m_Store->Shared());
    }
    // The answer of whichever family answers the packet, as the game (or trade) server dispatches it.
    std::string Answer(const char* who, const std::string& packet, const std::string& members) {
        // With no members the comma is left out to keep the JSON valid: for "p" that gives
        // {"session_key":"key-p"}, and otherwise the members follow after a comma.
        const std::string json = std::string("{\"session_key\":\"key-") + who + "\"" +
                                 (members.empty() ? "" : "," + members) + "}";
        using Family = std::optional<std::string> (*)(AccountStore&, const std::string&, const std::string&);
        // A family returns an empty optional for a packet that is not its own, so the first one to
        // give a value settles the answer. The market is asked last, after all of these have
        // passed.
        for (Family family : {&gs::ModeHandlers::Answer, &gs::ShopHandlers::Answer, &gs::PostHandlers::Answer,
                              &gs::FriendHandlers::Answer, &gs::AttendanceHandlers::Answer,
                              &gs::AchievementHandlers::Answer, &gs::GrowthHandlers::Answer}) {
            if (std::optional<std::string> answer = family(*m_Store, packet, json)) {
                return *answer;
            }
        }
        // The fallback text is not JSON, so a misspelt packet name fails the decode in Ask and the
        // failure message shows it, instead of passing as some result code.
        return m_Market.Answer(*m_Store, packet, json, m_Store->ServerNow()).value_or("no family");
    }
    C Ask(const char* who, const std::string& packet, const std::string& members) {
        ResponsePacketHeader reply;
        const std::string answer = Answer(who, packet, members);
        // EXPECT is used because gtest's ASSERT macros need a function returning void, and this
        // one returns the code. The packet and raw answer are printed on failure.
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << packet << ": " << answer;
        return reply.ret_code;
    }

    // The member texts are built once, before Hold rebuilds the fixture for the first row. Any
    // user number or product number in them must therefore come out the same in each new fixture.
    struct Row {
        const char* card;
        std::function<void(RuleCardsTest&)> before;  // requests that set the row up (each OK)
        const char* packet;
        std::string members;
        C code;
    };
    // Each row on a fresh fixture: set up, then the broken request refused with its code, nothing changed.
    void Hold(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            // Adds the row's description to any failure below it, including those from its setup
            // requests.
            SCOPED_TRACE(row.card);
            SetUp();
            // Rows that give {} leave this function empty, and calling an empty std::function
            // would throw.
            if (row.before) {
                row.before(*this);
            }
            // Taken after the setup step, so the changes made by its own requests are not blamed
            // on the refused one.
            const std::string saved = Saved();
            EXPECT_EQ(Ask("p", row.packet, row.members), row.code) << row.packet << " " << row.members;
            EXPECT_EQ(Saved(), saved) << "a refusal changes nothing";
        }
    }
    // Returns void so that ASSERT_EQ may be used. A failure ends this helper, not its caller,
    // which carries on with the failure recorded.
    void Ok(const char* packet, const std::string& members) { ASSERT_EQ(Ask("p", packet, members), C::OK); }
    // Letters into the player's post box, as the start account's "letters" fill it, until it has room for
    // `places` more posts only.
    void FillPostBox(std::size_t places = 0) {
        Account& p = Of("p");
        // Adds posts while places + 1 more would still fit, so it stops with exactly that many
        // places free. With 0 it goes on until not one more fits; with 1 it stops when two no
        // longer fit. Posts that OrdinaryPosts leaves out, like the held hero card, do not use up
        // room.
        while (NPostRules::HasRoom(NPostRules::OrdinaryPosts(p.social.posts), places + 1)) {
            AccountStore::AddPost(p, Post(POST_GROUP::LETTER, NRewardReposit::None, 0));
        }
    }
    // Static, so that its address can be given directly as a row's setup step.
    static void FullPostBox(RuleCardsTest& t) { t.FillPostBox(); }

    std::unique_ptr<AccountStore> m_Store;
    // SetUp does not replace this object. The listings live in the store's shared state, so a new
    // store still starts with an empty market.
    gs::TradeMarket m_Market;
};

TEST_F(RuleCardsTest, Trade) {
    // Read from the fixture gtest built for this test and used after Hold has rebuilt it; it stays
    // right because o's listing is the first one registered each time.
    const std::string other = std::to_string(gs::TradeMarket::Listings(*m_Store).at(0).productSeq);
    // Each register row breaks one condition while the rest hold: 100000001 is one past the price
    // bound, 2 days is not an offered duration though 1 and 3 are, and 749 gold is one short of
    // the fee.
    Hold({
        {"no price",
         {},
         "TradeProductRegister",
         R"("item_seq":41,"product_price":0,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD},
        {"above the price bound",
         {},
         "TradeProductRegister",
         R"("item_seq":41,"product_price":100000001,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD},
        {"no such duration",
         {},
         "TradeProductRegister",
         R"("item_seq":41,"product_price":10,"sales_day":2)",
         C::ERROR_MARKET_REGISTER_RES_ITEM_INFO},
        {"an item not held",
         {},
         "TradeProductRegister",
         R"("item_seq":999,"product_price":10,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_RES_ITEM_INFO},
        {"a worn item",
         {},
         "TradeProductRegister",
         R"("item_seq":42,"product_price":10,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_RES_ITEM_INFO},
        {"no trades left", [](RuleCardsTest& t) { t.Of("p").modes.items[0].tradableCount = 0; },
         "TradeProductRegister", R"("item_seq":41,"product_price":10,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_TRADE_COUNT},
        {"short of the fee", [](RuleCardsTest& t) { t.Of("p").userInfo.gold = 749; }, "TradeProductRegister",
         R"("item_seq":41,"product_price":10,"sales_day":1)", C::ERROR_MARKET_REGISTER_NOT_ENOUGH_GOLD},
        {"ten listings already",
         [](RuleCardsTest& t) {
             // The listings are written straight into the shared state because registering them
             // would cost a fee each, and 1000 gold pays for just one. The seller number is what
             // makes them count against p.
             for (int n = 0; n < gs::TradeMarket::kMaxListings; ++n) {
                 gs::MarketListing listing;
                 listing.productSeq = 100 + static_cast<std::uint64_t>(n);
                 listing.sellerUserNo = t.Of("p").userNo;
                 t.m_Store->Shared().market.listings.push_back(listing);
             }
         },
         "TradeProductRegister", R"("item_seq":41,"product_price":10,"sales_day":1)",
         C::ERROR_MARKET_REGISTER_MAX_PRODUCT_CNT},
        {"short of the price", {}, "TradeProductBuy", "\"product_seq\":" + other, C::ERROR_NOT_ENOUGH_GOLD},
        {"no such listing",
         {},
         "TradeProductBuy",
         "\"product_seq\":1",
         C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA},
        {"the buyer's own listing",
         [](RuleCardsTest& t) {
             // Priced at 10 so that the gold left after the 750 fee would cover it, which rules
             // out lack of gold as the reason. The other player's listing took the first number,
             // so this one is kFirstProductSeq + 1.
             t.Ok("TradeProductRegister", R"("item_seq":41,"product_price":10,"sales_day":1)");
         },
         "TradeProductBuy", "\"product_seq\":" + std::to_string(gs::TradeMarket::kFirstProductSeq + 1),
         C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA},
        {"an unsold listing's gold",
         {},
         "TradeProductProfit",
         "\"product_seq\":" + other,
         C::ERROR_MARKET_PROFIT_NOT_SALES},
        {"another seller's listing",
         {},
         "TradeProductCancle",
         "\"product_seq\":" + other,
         C::ERROR_MARKET_CANCLE_REDIS_DATA_USER_SEQ},
        {"a listing before its expiry",
         {},
         "TradeProductGetExpireProduct",
         "\"product_seq\":" + other,
         C::ERROR_MARKET_EXPIRE_NOT_EXPIRE},
    });
}

// The products are arranged so that one thing is wrong at a time. The discount row, for instance,
// uses product 2, which is on sale, affordable and not yet bought.
TEST_F(RuleCardsTest, ShopAndStoreKits) {
    Hold({
        {"no such product", {}, "ShopPurchase", "\"product_id\":999", C::ERROR_SHOP_SHOP_XML_DATA},
        {"off sale", {}, "ShopPurchase", "\"product_id\":3", C::ERROR_SHOP_NOT_PURCHASE},
        {"a store product for wealth", {}, "ShopPurchase", "\"product_id\":4", C::ERROR_SHOP_NOT_PURCHASE},
        {"short rubies", {}, "ShopPurchase", "\"product_id\":1", C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"bought to its limit", [](RuleCardsTest& t) { t.Ok("ShopPurchase", "\"product_id\":2"); },
         "ShopPurchase", "\"product_id\":2", C::ERROR_SHOP_BUY_CNT},
        {"a discount with no window open",
         {},
         "ShopPurchase",
         "\"product_id\":2,\"Discount\":true",
         C::ERROR_SHOP_DISCOUNT},
        {"an unsigned store receipt",
         {},
         "ShopPurchase",
         R"("purchase":{"purchase_seq":100001,"store_prod_id":"x","receipt_key":"o1","receipt_json":"{}"})",
         C::ERROR_SHOP_RECEIPT_KEY},
    });
}

TEST_F(RuleCardsTest, Summoning) {
    const auto buy = [](std::uint32_t id) { return "\"product_id\":" + std::to_string(id); };
    // The price rows sit one below the price: 49 rubies for 50 and 499 gold for 500. The charm
    // rows check both directions, since the two packets must each refuse the other's kind of
    // summon.
    Hold({
        {"no such summon", {}, "ShopPurchase", buy(999), C::ERROR_SHOP_SHOP_XML_DATA},
        {"a summon that draws nothing", {}, "ShopPurchase", buy(kEmptySummon), C::ERROR_SHOP_SHOP_XML_DATA},
        {"a price in a wealth the shop does not take",
         {},
         "ShopPurchase",
         buy(kCrystalSummon),
         C::ERROR_SHOP_SHOP_XML_DATA},
        {"a summon off sale", {}, "ShopPurchase", buy(3), C::ERROR_SHOP_NOT_PURCHASE},
        {"a summon sold in the store", {}, "ShopPurchase", buy(4), C::ERROR_SHOP_NOT_PURCHASE},
        {"a discount with no window open",
         {},
         "ShopPurchase",
         buy(kHeroSummon) + ",\"Discount\":true",
         C::ERROR_SHOP_DISCOUNT},
        {"summoned to its limit", [](RuleCardsTest& t) { t.Ok("ShopPurchase", "\"product_id\":2"); },
         "ShopPurchase", buy(2), C::ERROR_SHOP_BUY_CNT},
        {"a hero summon short of rubies", [](RuleCardsTest& t) { t.Of("p").userInfo.ruby = 49; },
         "ShopPurchase", buy(kHeroSummon), C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"an item summon short of gold", [](RuleCardsTest& t) { t.Of("p").userInfo.gold = 499; },
         "ShopPurchase", buy(kItemSummon), C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"a charm summon by the shop's packet",
         {},
         "ShopPurchase",
         buy(kCharmSummon),
         C::ERROR_SHOP_SHOP_XML_DATA},
        {"a hero summon by the charm packet",
         {},
         "ExclusiveItemLottery",
         buy(kHeroSummon),
         C::ERROR_SHOP_SHOP_XML_DATA},
        {"a charm summon priced in gold",
         {},
         "ExclusiveItemLottery",
         buy(kGoldCharm),
         C::ERROR_SHOP_SHOP_XML_DATA},
        {"a charm summon short of rubies", [](RuleCardsTest& t) { t.Of("p").userInfo.ruby = 49; },
         "ExclusiveItemLottery", buy(kCharmSummon), C::ERROR_SHOP_NOT_ENOUGH_WEALTH},
        {"a grade's reward short of its mileage", [](RuleCardsTest& t) { t.Of("p").userInfo.mileage = 359; },
         "ShopPurchase", buy(kGradeAReward), C::ERROR_NOT_ENOUGH_MILEAGE},
        {"a grade's reward of gold the gold store cannot hold whole",
         [](RuleCardsTest& t) {
             // Works on a copy of the rules and sets it back whole. The reward reference below
             // points into this copy, so the edits have to be finished before SetShopRules.
             gs::ShopRules shop = t.m_Store->Shop();
             gs::StageReward& reward = shop.products[kGradeAReward].rewards.front();
             reward.reposit = NRewardReposit::GoldInven;
             reward.index = 0;
             // Two gold against room for one: the store is set to one below its cap, and a grant
             // that fits in part must be refused outright.
             reward.count = 2;
             reward.countMax = 2;
             t.m_Store->SetShopRules(shop);
             // Enough for the grade's cost, so the full gold store is left as the only reason to
             // refuse.
             t.Of("p").userInfo.mileage = 400;
             t.Of("p").userInfo.gold = NConstantsCS::WealthDefine::GOLD_CNT_MAX - 1;
         },
         "ShopPurchase", buy(kGradeAReward), C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
    });

    // The main roads: the price taken, the draw granted and counted, a summon's mileage saved.
    SetUp();
    // Hold leaves behind the state of its last row, which had altered shop rules and a nearly full
    // gold store, hence the fresh SetUp just before.
    Ok("ShopPurchase", buy(kHeroSummon));
    // A live reference, so the checks below see the effect of later requests. It must be taken
    // after SetUp, which replaces the store.
    const Account& p = Of("p");
    EXPECT_EQ(p.userInfo.ruby, 50u);
    EXPECT_EQ(p.userInfo.mileage, gs::ShopHandlers::kSummonMileage);
    ASSERT_EQ(p.heroes.size(), 1u);
    EXPECT_EQ(p.heroes[0].card_index, 1001u);
    EXPECT_EQ(p.modes.achievements.at(31).count, 1u) << "a hero got";
    Ok("ExclusiveItemLottery", buy(kCharmSummon));
    // The second 50 of the 100 starting rubies; the hero summon took the first.
    EXPECT_EQ(p.userInfo.ruby, 0u);
    EXPECT_EQ(p.modes.items.size(), 3u) << "the charm summon's sword beside the two held";
    // Overwrites the mileage the hero summon saved, so the check after the purchase can start from
    // a round 400.
    Of("p").userInfo.mileage = 400;
    Ok("ShopPurchase", buy(kGradeAReward));
    EXPECT_EQ(p.userInfo.mileage, 400u - NConstantsCS::Shop_Mileage::A_Grade_Mileage);
    // The same hero 1001 again: a duplicate is added as a second hero instead of being merged into
    // the first.
    EXPECT_EQ(p.heroes.size(), 2u);
    EXPECT_EQ(p.userInfo.gold, 1000u) << "the mileage reward costs no wealth";
}

TEST_F(RuleCardsTest, EventsAndTheCoinPusher) {
    // The coin pusher is tested both before its board exists and after a first sync of one coin.
    // Stars and prizes have to be backed by coins spent and by spins, so a client claiming them
    // for nothing is refused, even in its very first sync.
    Hold({
        {"a claim of no event kind",
         {},
         "EventClear",
         R"("eventType":0,"eventNum":1,"clearStep":1)",
         C::ERROR_EVENT_INFO},
        {"a throw with no dice event", {}, "EventThrowDice", "", C::ERROR_EVENT_INFO},
        {"more coins spent than held", [](RuleCardsTest& t) { t.Ok("EventCoindozer", R"("Need_Coin":1)"); },
         "EventCoindozer", R"("Need_Coin":20)", C::ERROR_NOT_ENOUGH_MATERIAL},
        {"every star and prize for no coin",
         [](RuleCardsTest& t) { t.Ok("EventCoindozer", R"("Need_Coin":1)"); }, "EventCoindozer",
         R"("Need_Coin":0,"Add_Star":30,"Goldbar_Reward":10,"Ruby_Reward":8,"Box_Reward":5)",
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a prize coin no spin dropped", [](RuleCardsTest& t) { t.Ok("EventCoindozer", R"("Need_Coin":1)"); },
         "EventCoindozer", R"("Ruby_Reward":1)", C::ERROR_EVENT_CLEAR_CHECK_FAIL},
        {"a spin without a star", [](RuleCardsTest& t) { t.Ok("EventCoindozer", R"("Need_Coin":1)"); },
         "EventCoindozerRoulette", "", C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a first spin, before any board",
         {},
         "EventCoindozerRoulette",
         "",
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a first sync past the day's coins, before any board",
         {},
         "EventCoindozer",
         R"("Need_Coin":21)",
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a first sync of stars no coin earned",
         {},
         "EventCoindozer",
         R"("Add_Star":30)",
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a day's reward into a full post box", &FullPostBox, "EventClear", kWeekDayOne, C::ERROR_POST_MAX},
    });
    // With room, the day's sword is posted.
    SetUp();
    // Counted before the claim instead of written as a number, so more starting posts in SetUp
    // would not break the check.
    const std::size_t posts = Of("p").social.posts.size();
    Ok("EventClear", kWeekDayOne);
    EXPECT_EQ(Of("p").social.posts.size(), posts + 1);
}

TEST_F(RuleCardsTest, Coupons) {
    // The gift is posted: a full box refuses the coupon, which stays unused.
    Hold({{"a gift into a full post box", &FullPostBox, "CouponReward", R"("coupon":"WELCOME100")",
           C::ERROR_POST_MAX}});
    // The coupon service's verdict travels in the answer's text; the result code stays 0.
    for (const char* code : {"NOSUCHCODE", "WELCOME100"}) {
        SCOPED_TRACE(code);
        SetUp();
        // Spent in both rounds, so WELCOME100 is a used coupon by the time it is sent again, while
        // NOSUCHCODE is simply unknown. The state is saved after this, with the gift already
        // posted.
        ASSERT_EQ(Ask("p", "CouponReward", "\"coupon\":\"WELCOME100\""), C::OK);
        const std::string saved = Saved();
        // Uses Answer instead of Ask because the verdict is in the body, and Ask hands back the
        // result code alone.
        const std::string answer = Answer("p", "CouponReward", std::string("\"coupon\":\"") + code + "\"");
        // The verdict is JSON inside a JSON string, so its quotes arrive with backslashes and the
        // search text must contain them. The unknown code expects 1 and the used one 2; the first
        // letter tells the two apart.
        EXPECT_NE(answer.find(std::string("\\\"Code\\\":") + (code[0] == 'N' ? "1" : "2")), std::string::npos)
            << answer;
        EXPECT_EQ(Saved(), saved);
    }
}

TEST_F(RuleCardsTest, PostBox) {
    // Posts 1 and 2 are the gift and the hero card from SetUp, and each packet must refuse the
    // other's group. In the [1,1] row the whole take is refused, so the first mention of post 1
    // must not be granted either.
    Hold({
        {"a post not held", {}, "PostTake", R"("postSeqList":[9])", C::ERROR_POST_IS_NOT_EXIST},
        {"a post twice in one take", {}, "PostTake", R"("postSeqList":[1,1])", C::ERROR_POST_IS_NOT_EXIST},
        {"a second take", [](RuleCardsTest& t) { t.Ok("PostTake", R"("postSeqList":[1])"); }, "PostTake",
         R"("postSeqList":[1])", C::ERROR_POST_IS_NOT_EXIST},
        {"a card post as a gift", {}, "PostTake", R"("postSeqList":[2])", C::ERROR_POST_CAN_NOT_RECEIVE},
        {"a gift post as a card", {}, "PostCardTake", R"("postSeqList":[1])", C::ERROR_POST_CAN_NOT_RECEIVE},
        {"a gift post sold as a card",
         {},
         "PostCardSell",
         R"("postSeqList":[1])",
         C::ERROR_POST_CAN_NOT_RECEIVE},
        {"a gift post as a lottery", {}, "PostTakeLottery", R"("postSeq":1)", C::ERROR_POST_CAN_NOT_RECEIVE},
        {"a letter to a stranger",
         {},
         "PostSend",
         R"("friend_seq":"1002","post_text":"hi")",
         C::ERROR_POST_NOT_FOUND_FRIEND},
        {"a letter to oneself",
         {},
         "PostSend",
         R"("friend_seq":"1001","post_text":"hi")",
         C::ERROR_POST_CAN_NOT_SEND_SELF},
    });
}

TEST_F(RuleCardsTest, Friends) {
    // Asks for the other player's number when the row runs, from the rebuilt fixture it is given.
    const auto asked = [](RuleCardsTest& t) { t.Ok("FriendInviteSend", "\"friend_seq\":" + t.No("o")); };
    Hold({
        {"a request to oneself",
         {},
         "FriendInviteSend",
         "\"friend_seq\":" + No("p"),
         C::ERROR_FRIEND_INVITE_SAME_SEQ},
        {"a request to nobody", {}, "FriendInviteSend", "\"friend_seq\":424242", C::ERROR_FRIEND_NOT_FOUND},
        {"a second request", asked, "FriendInviteSend", "\"friend_seq\":" + No("o"),
         C::ERROR_FRIEND_ALEADY_INVITE_SEND},
        {"an accept of no request",
         {},
         "FriendInviteAccept",
         "\"friend_seq\":" + No("o"),
         C::ERROR_FRIEND_NOT_FOUND},
        {"a cancel of no request",
         {},
         "FriendInviteCancel",
         "\"friend_seq\":" + No("o"),
         C::ERROR_FRIEND_NOT_FOUND},
        {"a request past the friend limit",
         [](RuleCardsTest& t) {
             // Fills the list with empty entries up to the limit. The keys start at 900000 to stay
             // clear of real user numbers, so the other player is not already among the friends
             // when the request is sent.
             for (std::uint64_t n = 0; n < NConstantsCS::Friend::FriendMaxCount; ++n) {
                 t.Of("p").social.friends[900'000 + n] = {};
             }
         },
         "FriendInviteSend", "\"friend_seq\":" + No("o"), C::ERROR_FRIEND_MY_FRIEND_LIST_MAX},
        {"honour to a stranger",
         {},
         "FriendSendHonor",
         "\"friend_seq\":\"" + No("o") + "\"",
         C::ERROR_FRIEND_NOT_FOUND},
        {"honour to all with no friend", {}, "FriendAllSendHonor", "", C::ERROR_FRIEND_ALLSEND_NOT_USER},
        {"an introduction of one character",
         {},
         "UserEditSelfIntroduction",
         R"("selfIntroduction":"a")",
         C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH},
    });
}

// One rule for every wealth store of the caps table (WealthDefine): a grant the store cannot hold whole is
// not made. A post of it stays in the box, answered OK and left out of the posts taken (the client then tells
// the player the store is full); a purchase of it is refused with ERROR_NOT_ENOUGH_WEALTH_INVENTORY, taking
// nothing. One below the cap, a grant of one fits and is made.
TEST_F(RuleCardsTest, AGrantAWealthStoreCannotHoldWholeIsNotMade) {
    using W = NConstantsCS::WealthDefine;
    // The pointer to member lets one loop body read and set a different counter of NetUserInfo for
    // each wealth, written as userInfo.*w.counter.
    struct Wealth {
        const char* name;
        NRewardReposit reposit;
        std::uint32_t NetUserInfo::*counter;
        std::uint32_t cap;
    };
    const Wealth wealths[] = {
        {"gold", NRewardReposit::GoldInven, &NetUserInfo::gold, W::GOLD_CNT_MAX},
        {"rubies", NRewardReposit::RubyInven, &NetUserInfo::ruby, W::RUBY_CNT_MAX},
        {"crystals", NRewardReposit::CrystalInven, &NetUserInfo::crystal, W::CRYSTAL_CNT_MAX},
        {"light keys", NRewardReposit::LightKeyInven, &NetUserInfo::light_key, W::LIGHTKEY_CNT_MAX},
        {"honour", NRewardReposit::HonorInven, &NetUserInfo::honor, W::HONOR_CNT_MAX},
        {"diamonds", NRewardReposit::DiamondInven, &NetUserInfo::diamond, W::DIA_CNT_MAX},
        {"daggers", NRewardReposit::DaggerInven, &NetUserInfo::dagger, W::DAGGER_CNT_MAX},
        {"skulls", NRewardReposit::SkullInven, &NetUserInfo::skull, W::SKULL_CNT_MAX},
    };
    // The purchase requests below spell this id out as 90, so both have to change together.
    constexpr std::uint32_t kWealthProduct = 90;
    for (const Wealth& w : wealths) {
        SCOPED_TRACE(w.name);
        // A post of two, and a product of two for 10 gold, into a store one below its cap.
        const auto prepare = [&](std::uint32_t count) {
            // Discards whatever the previous step left, so a saved state must be taken after this
            // helper and not before it.
            SetUp();
            // Room for exactly one: a count of 2 cannot be held whole and a count of 1 just
            // reaches the cap. For gold this replaces the starting 1000; the other wealths keep
            // that gold to pay the price of 10.
            Of("p").userInfo.*w.counter = w.cap - 1;
            NetPostInfo post = Post(POST_GROUP::GIFT, w.reposit, 0);
            post.package->RewardCount = count;
            const std::uint64_t seq = AccountStore::AddPost(Of("p"), post);
            gs::ShopRules shop = m_Store->Shop();
            shop.products[kWealthProduct] = Product(kWealthProduct, WealthType::Gold, 10);
            // Product put in a single ten gold entry, and these lines turn it into the wealth
            // under test with the wanted amount.
            shop.products[kWealthProduct].rewards.front().reposit = w.reposit;
            shop.products[kWealthProduct].rewards.front().count = count;
            shop.products[kWealthProduct].rewards.front().countMax = count;
            m_Store->SetShopRules(shop);
            return "\"postSeqList\":[" + std::to_string(seq) + "]";
        };
        const std::string take = prepare(2);
        std::string saved = Saved();
        WebPacket::PostTakeRecords::Response held;
        // Decoded as the full response because the code is OK even when the post is held back; the
        // empty list of taken posts is what shows it.
        ASSERT_TRUE(eng::JsonCodec::Decode(Answer("p", "PostTake", take), held));
        EXPECT_EQ(held.ret_code, C::OK);
        EXPECT_TRUE(held.takeSeqList.empty()) << "the post held back";
        EXPECT_TRUE(held.packages.empty());
        EXPECT_EQ(Saved(), saved) << "the post stays, the store as it was";
        // For gold this shows that room is judged before the price comes off: cap - 1 - 10 + 2
        // would fit, yet the purchase must still be refused.
        EXPECT_EQ(Ask("p", "ShopPurchase", "\"product_id\":90"), C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY);
        EXPECT_EQ(Saved(), saved) << "a refused purchase takes nothing";

        const std::string fits = prepare(1);
        WebPacket::PostTakeRecords::Response taken;
        ASSERT_TRUE(eng::JsonCodec::Decode(Answer("p", "PostTake", fits), taken));
        EXPECT_EQ(taken.takeSeqList.size(), 1u);
        EXPECT_EQ(Of("p").userInfo.*w.counter, w.cap);
        // Starts over because taking the post has just filled the store to its cap. The returned
        // request text is not needed for a purchase.
        prepare(1);
        EXPECT_EQ(Ask("p", "ShopPurchase", "\"product_id\":90"), C::OK);
        // Gold pays the price from the same counter it is granted to: cap - 1 + 1 - 10 leaves cap
        // - 10. The other wealths end at the cap, as their price came out of gold.
        EXPECT_EQ(Of("p").userInfo.*w.counter, w.cap - (w.reposit == NRewardReposit::GoldInven ? 10u : 0u));
    }
}

TEST_F(RuleCardsTest, Attendance) {
    // Opening the attendance gives the account its boards, so rows that test a claim's own rules
    // send this first. Board 1 is the daily row of SetUp, and 9 is no board at all.
    const auto opened = [](RuleCardsTest& t) { t.Ok("AttendenceUpdate", ""); };
    Hold({
        {"a board not held", opened, "AttendenceCheck", R"("attendence_index":9)",
         C::ERROR_ATTENDENCE_IS_NONE},
        {"a second claim the same day",
         [](RuleCardsTest& t) {
             t.Ok("AttendenceUpdate", "");
             t.Ok("AttendenceCheck", R"("attendence_index":1)");
         },
         "AttendenceCheck", R"("attendence_index":1)", C::ERROR_ATTENDENCE_UPDATE},
        {"a bonus before its count", opened, "AttendenceBonusCheck", R"("attendence_index":1)",
         C::ERROR_ATTENDENCE_BONUS_CNT},
        // The test server's next-day hook, which no screen sends, is the staff's alone: a player's would open
        // the day's claim again as often as he sent it.
        {"the next-day hook from a player",
         [](RuleCardsTest& t) {
             // The day is claimed first, so a hook that wrongly worked would reopen it and the
             // change would show in the saved state.
             t.Ok("AttendenceUpdate", "");
             t.Ok("AttendenceCheck", R"("attendence_index":1)");
         },
         "AttendenceTestNextDay", R"("attendence_index":1)", C::ERROR_WRONG_COMMAND},
    });

    // A developer's account (which signs in as staff) may move its board on: the day's claim opens again.
    SetUp();
    Of("p").platform = static_cast<std::int32_t>(PlatformCode::Dev);
    Ok("AttendenceUpdate", "");
    Ok("AttendenceCheck", R"("attendence_index":1)");
    // Shows that the day really is closed for this account too, so the successful claim at the end
    // can be credited to the hook.
    EXPECT_EQ(Ask("p", "AttendenceCheck", R"("attendence_index":1)"), C::ERROR_ATTENDENCE_UPDATE);
    Ok("AttendenceTestNextDay", R"("attendence_index":1)");
    Ok("AttendenceCheck", R"("attendence_index":1)");
}

TEST_F(RuleCardsTest, Achievements) {
    Hold({
        {"a claim of a step not complete",
         {},
         "TakeAchievementReward",
         R"("achievementIndex":31)",
         C::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD},
        {"a second claim",
         [](RuleCardsTest& t) {
             // Taking the hero card from post 2 counts as getting a hero and completes achievement
             // 31, whose single reward is then claimed before the row claims it again.
             t.Ok("PostCardTake", R"("postSeqList":[2])");
             t.Ok("TakeAchievementReward", R"("achievementIndex":31)");
         },
         "TakeAchievementReward", R"("achievementIndex":31)", C::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD},
        {"a force-complete of a step that counts play",
         {},
         "AchievementForceComplete",
         R"("achievementId":31)",
         C::ERROR_ACHIEVEMENT_FORCE_COMPLETE},
        {"a force-complete of no achievement",
         {},
         "AchievementForceComplete",
         R"("achievementId":99)",
         C::ERROR_ACHIEVEMENT_FORCE_COMPLETE},
        {"a reward by post into a box with room for one of its two posts",
         [](RuleCardsTest& t) {
             // Completing comes before filling, and the claim is left to the row itself. With one
             // place for two posts the reward must be refused as a whole, without posting the
             // first entry.
             t.Ok("AchievementForceComplete", R"("achievementId":33)");
             t.FillPostBox(1);
         },
         "TakeAchievementReward", R"("achievementIndex":33)", C::ERROR_POST_MAX},
    });
    // Room for both: the held hero card is not counted against the box.
    SetUp();
    // Achievement 33 is a survey step and may be completed by request, unlike 31, which counts
    // heroes actually obtained.
    Ok("AchievementForceComplete", R"("achievementId":33)");
    FillPostBox(2);
    // Counted after the letters went in, so the difference is the two reward posts alone.
    const std::size_t posts = Of("p").social.posts.size();
    Ok("TakeAchievementReward", R"("achievementIndex":33)");
    EXPECT_EQ(Of("p").social.posts.size(), posts + 2);
}

TEST_F(RuleCardsTest, CollectionSets) {
    const std::string set = R"("collectType":2,"collectionSeq":)" + std::to_string(kHeroSet);
    // Hero 1001 in the card library makes the set claimable from the start, so the first row fails
    // for lack of room alone. The second row takes the set successfully in its setup, and the
    // repeat must not grant the reward again.
    Hold({
        {"a set's reward into a full post box", &FullPostBox, "CollectionClear", set, C::ERROR_POST_MAX},
        {"a set taken twice", [&set](RuleCardsTest& t) { t.Ok("CollectionClear", set); }, "CollectionClear",
         set, C::ERROR_COLLECTION_REWARD_DUPLICATE},
    });
}

}  // namespace
