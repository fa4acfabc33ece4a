// The trade market's and the event mini-games' families against the stand-in, in the order a player meets
// them: the packet each posts and to which server, the members of its body (the trade capitals, no `min` on
// a first page), and what its answer leaves in the client's stores and in the account. Two rival accounts
// list items first, so the market has eleven listings: a page of ten and one more.
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/packets/events/WebPacketEventInfoList.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/FailedAnswers.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kTeBlade = 531;  // a grade-3 weapon: fee 750
constexpr std::uint32_t kTeHelm = 541;   // a grade-1 armour: fee 250
constexpr std::uint64_t kTeOwnBlade = 4001;
constexpr std::uint32_t kTeRivalBladePrice = 300;
constexpr std::int64_t kTeOwnGold = 20'000;
// These three go into Data1 of their events as the allowance, and the answers must report what is
// left: 3 - 1 = 2 throws, 2 - 1 = 1 spin and 12 - 3 = 9 coins.
constexpr std::int32_t kTeDice = 3;
constexpr std::int32_t kTeSpins = 2;
constexpr std::int32_t kTeCoins = 12;
// The key that ties the roulette's Data11 to its entry in the reward table; both places must use
// the same number.
constexpr std::uint32_t kTeRouletteReward = 9001;

// The names of a JSON object's own members (nested members are not counted).
std::set<std::string> TradeEventTopLevelMembers(const std::string& json) {
    // A small scanner that tracks nesting depth and takes a string as a name when it sits at depth
    // 1 and a colon follows. For {"a":{"b":1},"c":"x"} it returns a and c: b is found at depth 2,
    // and x is followed by a brace.
    std::set<std::string> names;
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < json.size() && json[end] != '"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                end += json[end] == '\\' ? 2 : 1;
            }
            std::size_t after = end + 1;
            while (after < json.size() && json[after] == ' ') {
                ++after;
            }
            if (depth == 1 && after < json.size() && json[after] == ':') {
                names.insert(json.substr(i + 1, end - i - 1));
            }
            // Jumping to the closing quote keeps braces and brackets inside a string from changing
            // the depth.
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return names;
}

// Sets up a market filled by two rivals, a player "mode" with one blade, and three running events,
// and gives the tests short ways to read both the client's stores and the server's accounts.
class TradeAndEventGameFamiliesTest : public modestest::ItemServerTest {
public:
    // The order matters. Item rows and kinds come first because listing an item needs them, then
    // the rivals fill the market, and "mode" logs in last so that the session ends up as the
    // player's. The player's items and gold are on the server before that login. The events come
    // after it.
    void SetUp() override {
        ItemServerTest::SetUp();
        NItemData blade = testsupport::ItemRow(kTeBlade, NItemType::Weapon, NItemUseType::Permanent);
        blade.m_ItemGrade = 3;
        NItemData helm = testsupport::ItemRow(kTeHelm, NItemType::Armor, NItemUseType::Permanent);
        helm.m_ItemGrade = 1;
        testsupport::SetItemRows(*m_Data, {blade, helm});
        // The server gets the same types and grades as the client's rows, 3 for the blade and 1
        // for the helm; a change to one side has to be made on the other too.
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kTeBlade, {NItemType::Weapon, 3, 0});
        kinds.Add(kTeHelm, {NItemType::Armor, 1, 0});
        m_Server->SetItemKinds(kinds);
        PrepareMarket();
        NetItemInfo own = testsupport::ItemRecord(kTeOwnBlade, kTeBlade, 1);
        // Five trades are allowed at first, so the first registration must leave 4, and the later
        // withdrawal must not bring the fifth back.
        own.tradableCount = 5;
        m_Server->SetItems("mode", {own});
        NetUserInfo wealth = m_Server->FindAccount("mode")->userInfo;
        wealth.gold = kTeOwnGold;
        m_Server->SetUserInfo("mode", wealth);
        Login("mode");
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        PrepareEvents();
    }
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        // The trade store is a single shared instance that outlives the fixture; without this, one
        // test's listings would show up in the next.
        NItemTradeInven::Instance().Clear();
        ItemServerTest::TearDown();
    }
    // One rival lists ten helms at 100 to 1,000 gold, another one blade at 300.
    void PrepareMarket() {
        std::vector<NetItemInfo> helms;
        for (std::uint64_t seq = 1; seq <= 10; ++seq) {
            NetItemInfo helm = testsupport::ItemRecord(7000 + seq, kTeHelm, 1);
            helm.tradableCount = 1;
            helms.push_back(helm);
        }
        NetItemInfo blade = testsupport::ItemRecord(8001, kTeBlade, 1);
        blade.tradableCount = 1;
        // The gold covers the listing fees, ten helms at 250 making 2,500 for the first rival and
        // 750 for the second, and leaves the first rival enough to buy the player's blade for
        // 2,000 later.
        NetUserInfo rich;
        rich.gold = 100'000;
        for (const char* rival : {"trade-rival", "trade-rival-2"}) {
            m_Server->SetUserInfo(rival, rich);
        }
        m_Server->SetItems("trade-rival", helms);
        m_Server->SetItems("trade-rival-2", {blade});
        Login("trade-rival");
        // Sequence numbers 7001 to 7010 get prices of 100 to 1,000. As the helms' prices all
        // differ, the first and last listing of a page are enough to show how it was sorted.
        for (std::uint64_t seq = 1; seq <= 10; ++seq) {
            ASSERT_TRUE(Run(m_Session->Process_TradeProductRegister(
                std::to_string(7000 + seq), static_cast<int>(seq * 100), NTradeDayType::Day_3)));
            NOkMessageBox::CloseMessageBox();
        }
        Login("trade-rival-2");
        ASSERT_TRUE(
            Run(m_Session->Process_TradeProductRegister("8001", kTeRivalBladePrice, NTradeDayType::Day_1)));
        NOkMessageBox::CloseMessageBox();
        // The rivals registered through this same client, so their listings are in its
        // own-listings store; they must go before the player logs in.
        NItemTradeInven::Instance().Clear();
    }
    // The server runs a dice, a roulette and a coin-pusher event; the client holds the same three records.
    void PrepareEvents() {
        testing_gameserver::EventRules rules;
        std::vector<NetEventInfo> held;
        // Each call gives the server a rule row and the client a matching record, so both sides
        // start from the same numbers.
        auto add = [&](NEventType type, auto fill) {
            testing_gameserver::EventRules::Row row;
            row.info.eventType = type;
            row.info.eventNum = 1;
            row.info.endHour = 24;
            fill(row.info);
            rules.Add(row);
            NetEventInfo record = row.info;
            // The dates are set on the client's copy alone, after the row was added. They are
            // relative to the server's time, from one day ago to five days ahead, so the event
            // counts as running whenever the test is run.
            record.beginDate = NSession::ServerNow().AddDays(-1);
            record.endDate = NSession::ServerNow().AddDays(5);
            held.push_back(record);
        };
        add(NEventType::DiceGame, [](NetEventInfo& info) { info.Data1 = kTeDice; });
        // Every spin promotes; level 1 has a reward.
        add(NEventType::RouletteGame, [](NetEventInfo& info) {
            info.Data1 = kTeSpins;
            info.Data3 = 100;
            info.Data11 = static_cast<std::int32_t>(kTeRouletteReward);
        });
        // The slot answers Ruby.
        add(NEventType::CoinDozer, [](NetEventInfo& info) {
            info.Data1 = kTeCoins;
            info.Data24 = 1;
        });
        testing_gameserver::StageReward gold;
        gold.reposit = NRewardReposit::GoldInven;
        gold.count = 10;
        // With a single reward at a chance of 1.0 the roulette's prize does not depend on the
        // draw.
        gold.chance = 1.0f;
        rules.SetRewards({{kTeRouletteReward, {gold}}});
        m_Server->SetEventRules(std::move(rules));
        // A fixed seed makes the server's draws the same in every run.
        m_Server->SetDrawSeed(1);
        m_Events->SetEventInfoList(held);
    }
    // The result is dereferenced unchecked, so PrepareEvents must have run first. Callers fetch
    // the record again after each answer instead of keeping it.
    const NetEventInfo& Event(NEventType type) const { return *m_Events->GetEnableEvent(type, 1); }
    const NItemTradeInven::ProductList& Market() const {
        return NItemTradeInven::Instance().ItemTradeProductMap();
    }
    const NItemTradeInven::ProductList& Own() const { return NItemTradeInven::Instance().MyItemTradeMap(); }
    // Looks in the server's account, not in the client's store, and matches by kind of item, not
    // by sequence number. The account must exist.
    bool ServerHolds(const std::string& socialId, std::uint32_t index) const {
        const auto account = m_Server->FindAccount(socialId);
        return std::any_of(account->modes.items.begin(), account->modes.items.end(),
                           [index](const NetItemInfo& item) { return item.item_index == index; });
    }
    // Builds a listing that only the client knows until a test adds it somewhere. It ended an hour
    // ago, and its item number 4500 differs from the player's blade 4001. Each call makes a new
    // object, so a caller may change it freely.
    static NItemTradeInven::ProductPtr Listing(const char* seq, std::uint32_t itemIndex) {
        auto listing = std::make_shared<NetTradeProductInfo>();
        listing->ProductSeq = seq;
        listing->ProductPrice = 1200;
        listing->ItemInfo.item_seq = 4500;
        listing->ItemInfo.item_index = itemIndex;
        listing->ExpireDate = NSession::ServerNow().AddHours(-1.0);
        return listing;
    }
    // Lists the own blade and hands back the listing's seq.
    std::string ListOwnBlade(int price, NTradeDayType days) {
        EXPECT_TRUE(Run(m_Session->Process_TradeProductRegister(std::to_string(kTeOwnBlade), price, days)));
        NOkMessageBox::CloseMessageBox();
        // The new listing is taken from the end of the own list. If the registration failed and
        // the list is empty, an empty string comes back.
        return Own().empty() ? std::string() : Own().back()->ProductSeq;
    }

    // The gold held just before the family's request went out.
    std::int64_t m_GoldBefore = 0;
    // Carries a listing's number from one step to a later one: the search stores the rival blade's
    // number, and the buy after it uses that.
    std::string m_Seq;
};

// One row of the table that the runner walks: how to send a request, where it must arrive, what
// its body must hold and what must have changed afterwards.
struct TradeEventFamily {
    const char* name;
    // Makes what the request needs and hands back the family's task.
    std::function<eng::Task(TradeAndEventGameFamiliesTest&)> start;
    const char* packet;
    bool trade;
    // The body's own members (the header's left out) and texts it holds.
    std::set<std::string> members;
    // These are searched for in the raw JSON, so they must be written as the encoder does, with no
    // space after the colon. They check values, while the set above checks names.
    std::vector<std::string> holds;
    std::function<void(TradeAndEventGameFamiliesTest&)> applied;
};

// The rows form one continuous story and depend on their order: the search finds the listing that
// the buy takes, the registration makes the listing that the own list shows and the withdrawal
// ends, and the coin sync earns the star that the slot spends. Moving, adding or removing a row
// changes what the later ones find.
std::vector<TradeEventFamily> TradeEventFamilies() {
    using T = TradeAndEventGameFamiliesTest;
    return {
        {"a first market page carries max alone of its fields",
         [](T& t) {
             // Both bounds are inclusive, so 0 to 9 asks for ten listings. No category, no grade,
             // the price filter, ascending order and a lower bound of 0 are all left out of the
             // body, which leaves max.
             return t.m_Session->Process_TradeProductList(NItemTradeCategory::None,
                                                          NItemGrade::ItemGrade_None, NTradeFilterType::Price,
                                                          NTradeFilterOrderType::ASC, 0, 9);
         },
         "TradeProductList",
         true,
         {"max"},
         {"\"max\":9"},
         [](T& t) {
             // Ten listings are held, but the total reports all eleven. Sorted by price, the page
             // holds 100, 200, 300 twice for a helm and the blade, and then 400 to 900.
             ASSERT_EQ(t.Market().size(), 10u);
             EXPECT_EQ(t.Market().front()->ProductPrice, 100u);
             EXPECT_EQ(NItemTradeInven::Instance().ProductCount(), 11);
             EXPECT_TRUE(NItemTradeInven::Instance().TradeProductDirtyFlag());
         }},
        {"the next page is appended after the first",
         [](T& t) {
             return t.m_Session->Process_TradeProductList(NItemTradeCategory::None,
                                                          NItemGrade::ItemGrade_None, NTradeFilterType::Price,
                                                          NTradeFilterOrderType::ASC, 10, 19);
         },
         "TradeProductList",
         true,
         {"min", "max"},
         {"\"min\":10", "\"max\":19"},
         [](T& t) {
             // The one listing left for the second page is the helm at 1,000. It must stand at the
             // end, with the first page still in front of it.
             ASSERT_EQ(t.Market().size(), 11u);
             EXPECT_EQ(t.Market().front()->ProductPrice, 100u);
             EXPECT_EQ(t.Market().back()->ProductPrice, 1000u);
         }},
        {"a filtered first page replaces the listings held",
         [](T& t) {
             return t.m_Session->Process_TradeProductList(NItemTradeCategory::Armors, NItemGrade::ItemGrade_1,
                                                          NTradeFilterType::Price,
                                                          NTradeFilterOrderType::DESC, 0, 9);
         },
         "TradeProductList",
         true,
         {"itemTradeCategory", "itemGrade", "tradeFilterOrderType", "max"},
         {"\"itemTradeCategory\":2", "\"itemGrade\":1", "\"tradeFilterOrderType\":1"},
         [](T& t) {
             // The blade is a grade-3 weapon and drops out, so the ten helms remain, dearest
             // first, and the total falls from 11 to 10. Eleven listings held from before must not
             // remain in front of them.
             ASSERT_EQ(t.Market().size(), 10u);
             EXPECT_EQ(t.Market().front()->ProductPrice, 1000u);
             EXPECT_EQ(NItemTradeInven::Instance().ProductCount(), 10);
         }},
        {"a search names ItemIndex and TradeFilterType with capitals",
         [](T& t) {
             // Unlike the price filter, which is left out of the body, the expiry filter is sent
             // as 1, and so is the descending order.
             return t.m_Session->Process_TradeProductSearch(kTeBlade, NTradeFilterType::ExpireDate,
                                                            NTradeFilterOrderType::DESC, 0, 9);
         },
         "TradeProductSearch",
         true,
         {"ItemIndex", "TradeFilterType", "tradeFilterOrderType", "max"},
         {"\"ItemIndex\":531", "\"TradeFilterType\":1", "\"tradeFilterOrderType\":1"},
         [](T& t) {
             ASSERT_EQ(t.Market().size(), 1u);
             EXPECT_EQ(t.Market()[0]->ProductPrice, kTeRivalBladePrice);
             EXPECT_EQ(NItemTradeInven::Instance().ProductCount(), 1);
             // Kept for the next row, which buys exactly this listing.
             t.m_Seq = t.Market()[0]->ProductSeq;
         }},
        {"a buy pays the price and sends the item store to be read again",
         [](T& t) {
             // Cleared first, so that a set flag afterwards can only come from the buy.
             NItemInven::Instance().Dirty = false;
             return t.m_Session->Process_TradeProductBuy(t.m_Seq);
         },
         "TradeProductBuy",
         true,
         {"product_seq"},
         {},
         [](T& t) {
             // With the starting 20,000 gold the buy leaves 19,700, and client and server must
             // agree on it. The server's account then holds two items, the player's own blade and
             // the bought one.
             EXPECT_EQ(t.m_User->Gold(), t.m_GoldBefore - kTeRivalBladePrice);
             EXPECT_EQ(static_cast<std::int64_t>(t.Server().FindAccount("mode")->userInfo.gold),
                       t.m_User->Gold());
             EXPECT_TRUE(t.Market().empty());
             EXPECT_TRUE(NItemInven::Instance().Dirty);
             EXPECT_EQ(t.Server().FindAccount("mode")->modes.items.size(), 2u) << "the bought blade is held";
         }},
        {"a registration takes the fee and the item, one trade used up",
         [](T& t) {
             return t.m_Session->Process_TradeProductRegister(std::to_string(kTeOwnBlade), 5000,
                                                              NTradeDayType::Day_7);
         },
         "TradeProductRegister",
         true,
         {"item_seq", "product_price", "sales_day"},
         {"\"item_seq\":4001", "\"product_price\":5000", "\"sales_day\":7"},
         [](T& t) {
             // The fee is the 750 of a grade-3 weapon, although the asking price is 5,000. The
             // blade leaves the item store and lives on in the listing, with 5 - 1 = 4 trades
             // left.
             EXPECT_EQ(t.m_User->Gold(), t.m_GoldBefore - 750);
             EXPECT_FALSE(T::Held(kTeOwnBlade));
             ASSERT_EQ(t.Own().size(), 1u);
             EXPECT_EQ(t.Own()[0]->ItemInfo.tradableCount, 4);
             EXPECT_EQ(t.Own()[0]->ProductPrice, 5000u);
             const double days = (t.Own()[0]->ExpireDate - NSession::ServerNow()).TotalSeconds() / 86400.0;
             // The tolerance of 0.01 day is 864 seconds, which leaves room for the time that
             // passes between the registration and this check.
             EXPECT_NEAR(days, 7.0, 0.01);
         }},
        {"the own list is the server's",
         [](T& t) {
             // The own list is emptied first, so the listing checked afterwards must have come
             // with the answer and not from the registration before it.
             NItemTradeInven::Instance().ClearMyTrade();
             return t.m_Session->Process_TradeProductMyList();
         },
         "TradeProductMyList",
         true,
         {},
         {},
         [](T& t) {
             ASSERT_EQ(t.Own().size(), 1u);
             EXPECT_EQ(t.Own()[0]->ItemInfo.item_index, kTeBlade);
             EXPECT_EQ(t.Own()[0]->ItemInfo.tradableCount, 4);
             EXPECT_TRUE(NItemTradeInven::Instance().MyTradeDirtyFlag());
         }},
        {"a withdrawal gives the item back",
         [](T& t) { return t.m_Session->Process_TradeProductCancle(t.Own()[0]->ProductSeq); },
         "TradeProductCancle",
         true,
         {"product_seq"},
         {},
         [](T& t) {
             EXPECT_TRUE(t.Own().empty());
             // Held gives back a pointer, so it is asserted before the next line reads through it.
             // The count stays at 4: a withdrawn listing has still used up a trade.
             ASSERT_TRUE(T::Held(kTeOwnBlade));
             EXPECT_EQ(T::Held(kTeOwnBlade)->BaseInfo().tradableCount, 4);
             EXPECT_TRUE(t.ServerHolds("mode", kTeBlade));
         }},
        {"an expired listing's item is taken back",
         [](T& t) {
             // The blade is listed for one day and the server's day then moved on by two, which
             // puts the listing past its end. The registration is finished inside this step,
             // before the task under test is made.
             const std::string seq = t.ListOwnBlade(800, NTradeDayType::Day_1);
             t.Server().SetDayOffset(2);
             return t.m_Session->Process_TradeProductGetExpireProduct(seq);
         },
         "TradeProductGetExpireProduct",
         true,
         {"product_seq"},
         {},
         [](T& t) {
             // The server is shared by the rows that follow, so its day is set back before
             // anything else is checked.
             t.Server().SetDayOffset(0);
             EXPECT_TRUE(t.Own().empty());
             EXPECT_TRUE(T::Held(kTeOwnBlade));
             EXPECT_EQ(t.Server().FindAccount("mode")->modes.items.size(), 2u);
         }},
        {"a sold listing's gold arrives less the tax",
         [](T& t) {
             // The number is saved before the account changes, because both the rival's buy and
             // the player's claim need it.
             t.m_Seq = t.ListOwnBlade(2000, NTradeDayType::Day_3);
             // A rival buys it; the own listing stays on this client as the registration made it.
             t.Login("trade-rival");
             EXPECT_TRUE(t.Run(t.m_Session->Process_TradeProductBuy(t.m_Seq)));
             NOkMessageBox::CloseMessageBox();
             t.Login("mode");
             // Taken again here because the runner's value dates from before the listing fee of
             // 750 was paid; against that older value the expected gain of 1,900 would not come
             // out.
             t.m_GoldBefore = t.m_User->Gold();
             return t.m_Session->Process_TradeProductProfit(t.m_Seq);
         },
         "TradeProductProfit",
         true,
         {"product_seq"},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_User->Gold(), t.m_GoldBefore + 1900) << "5 % of 2,000 withheld for three days";
             EXPECT_EQ(static_cast<std::int64_t>(t.Server().FindAccount("mode")->userInfo.gold),
                       t.m_User->Gold());
             EXPECT_TRUE(t.Own().empty());
         }},
        {"a dice throw carries the header alone",
         [](T& t) { return t.m_Session->Process_EventThrowDice({}); },
         "EventThrowDice",
         false,
         {},
         {},
         [](T& t) {
             const NetEventInfo& dice = t.Event(NEventType::DiceGame);
             // One of three throws is used up. The position comes from a draw, so only its range
             // is checked, not one exact value.
             EXPECT_EQ(dice.UserData1, kTeDice - 1);
             EXPECT_GE(dice.UserData2, 2);
             EXPECT_LE(dice.UserData2, 7);
         }},
        {"a roulette spin carries the header alone",
         [](T& t) { return t.m_Session->Process_EventRoulette({}); },
         "EventRoulette",
         false,
         {},
         {},
         [](T& t) {
             const NetEventInfo& roulette = t.Event(NEventType::RouletteGame);
             EXPECT_EQ(roulette.UserData1, kTeSpins - 1);
             // Each spin is set to promote, so the level moves to 1 after a single spin, and one
             // of the two spins remains.
             EXPECT_EQ(roulette.UserData3, 1) << "promoted";
             EXPECT_EQ(roulette.UserData4, 1);
         }},
        {"a coin sync leaves its zero counts out",
         [](T& t) { return t.m_Session->Process_EventCoindozer(3, 1, 0, 0, 0, {}); },
         "EventCoindozer",
         false,
         {"Need_Coin", "Add_Star"},
         {"\"Need_Coin\":3", "\"Add_Star\":1"},
         [](T& t) {
             const NetEventInfo& dozer = t.Event(NEventType::CoinDozer);
             // Three of the twelve coins are spent, which leaves 9, and one star is gained. The
             // row after this needs that star: its slot spin takes the count back to 0.
             EXPECT_EQ(dozer.UserData1, kTeCoins - 3);
             EXPECT_EQ(dozer.UserData2, 1);
         }},
        {"a slot spin costs the star",
         [](T& t) { return t.m_Session->Process_EventCoindozerRoulette({}); },
         "EventCoindozerRoulette",
         false,
         {},
         {},
         [](T& t) { EXPECT_EQ(t.Event(NEventType::CoinDozer).UserData2, 0); }},
    };
}

// For each row the packet count and the gold are noted, the request is run to its end, and then
// the body and the effects are checked. State is deliberately carried from row to row, so a failed
// assertion here ends the whole walk.
TEST_F(TradeAndEventGameFamiliesTest, EachFamilyPostsItsBodyToItsServerAndAppliesTheAnswer) {
    const std::set<std::string> header = {"session_key", "client_version"};
    for (const TradeEventFamily& family : TradeEventFamilies()) {
        SCOPED_TRACE(family.name);
        // Counted before start, because the same packet may have been sent by the setup or by an
        // earlier row; what matters is that exactly one more arrives.
        const std::size_t posted = m_Server->PostCount(family.packet);
        m_GoldBefore = m_User->Gold();
        eng::Task task = family.start(*this);
        ASSERT_TRUE(Run(std::move(task)));
        ASSERT_EQ(m_Server->PostCount(family.packet), posted + 1);
        const auto requests = m_Server->Requests();
        // Searched from the back to get the newest request of this packet. Older ones of the same
        // name, such as the earlier market pages, have other bodies.
        const auto last = std::find_if(requests.rbegin(), requests.rend(),
                                       [&](const auto& request) { return request.packet == family.packet; });
        EXPECT_EQ(last->trade, family.trade);
        std::set<std::string> members = TradeEventTopLevelMembers(last->json);
        for (const std::string& name : header) {
            members.erase(name);
        }
        // The sets must be equal, so an unexpected member fails as well as a missing one. This is
        // how the rows show that a zero lower bound or a zero count was not sent.
        EXPECT_EQ(members, family.members) << last->json;
        for (const std::string& text : family.holds) {
            EXPECT_NE(last->json.find(text), std::string::npos) << text << " in " << last->json;
        }
        family.applied(*this);
        NOkMessageBox::CloseMessageBox();
    }
}

// What a failed trade or event-game request must leave alone on the client: gold, items, both listing caches
// with the market's total, the two list guards (open again after a failed list) and the event records.
std::string TradeEventSnapshot(const TradeAndEventGameFamiliesTest& t) {
    // Everything is written into one text, so a single comparison covers it all. The order of
    // items and listings counts too: a list that was merely rearranged gives a different text.
    const NItemTradeInven& trade = NItemTradeInven::Instance();
    std::string text = std::to_string(t.m_User->Gold()) + ";";
    for (const auto& item : NItemInven::Instance().Items()) {
        text += eng::JsonCodec::Encode(item->BaseInfo().ToNetItemInfo());
    }
    for (const auto* list : {&trade.MyItemTradeMap(), &trade.ItemTradeProductMap()}) {
        text += ";";
        for (const auto& listing : *list) {
            text += eng::JsonCodec::Encode(*listing);
        }
    }
    // An upper-case letter stands for a set flag and a lower-case one for a cleared flag, so a
    // flag that flips changes the text.
    text += ";" + std::to_string(trade.ProductCount()) + (trade.MyTradeDirtyFlag() ? "M" : "m") +
            (trade.TradeProductDirtyFlag() ? "T" : "t");
    for (NEventType type : {NEventType::DiceGame, NEventType::RouletteGame, NEventType::CoinDozer}) {
        text += eng::JsonCodec::Encode(t.Event(type));
    }
    return text;
}

// Runs each request against each kind of failure and compares the client's state before and after.
// Unlike the table above, every combination starts from a fresh setup, so the order of these rows
// does not matter.
TEST_F(TradeAndEventGameFamiliesTest, ARefusedOrLostAnswerChangesNothing) {
    using T = TradeAndEventGameFamiliesTest;
    struct Failing {
        const char* packet;
        std::function<eng::Task(T&)> start;
    };
    const Failing families[] = {
        {"TradeProductRegister",
         [](T& t) {
             return t.m_Session->Process_TradeProductRegister(std::to_string(kTeOwnBlade), 900,
                                                              NTradeDayType::Day_1);
         }},
        {"TradeProductMyList", [](T& t) { return t.m_Session->Process_TradeProductMyList(); }},
        {"TradeProductCancle", [](T& t) { return t.m_Session->Process_TradeProductCancle("99"); }},
        {"TradeProductGetExpireProduct",
         [](T& t) { return t.m_Session->Process_TradeProductGetExpireProduct("99"); }},
        {"TradeProductProfit", [](T& t) { return t.m_Session->Process_TradeProductProfit("99"); }},
        {"TradeProductList",
         [](T& t) {
             return t.m_Session->Process_TradeProductList(NItemTradeCategory::None,
                                                          NItemGrade::ItemGrade_None, NTradeFilterType::Price,
                                                          NTradeFilterOrderType::ASC, 0, 9);
         }},
        {"TradeProductSearch",
         [](T& t) {
             return t.m_Session->Process_TradeProductSearch(kTeBlade, NTradeFilterType::Price,
                                                            NTradeFilterOrderType::ASC, 0, 9);
         }},
        {"TradeProductBuy", [](T& t) { return t.m_Session->Process_TradeProductBuy("98"); }},
        {"EventThrowDice", [](T& t) { return t.m_Session->Process_EventThrowDice({}); }},
        {"EventRoulette", [](T& t) { return t.m_Session->Process_EventRoulette({}); }},
        {"EventCoindozer", [](T& t) { return t.m_Session->Process_EventCoindozer(3, 1, 0, 0, 0, {}); }},
        {"EventCoindozerRoulette", [](T& t) { return t.m_Session->Process_EventCoindozerRoulette({}); }},
    };
    // The refusal carries plausible results along with its error code, all different from what the
    // client holds: gold 1, a total of 3, a foreign listing and a dice record with UserData1 at
    // 77. If any of it were applied in spite of the code, the snapshot would change.
    const std::string refusal =
        R"({"ret_code":400301,"after_gold":1,"product_seq":5,"getGold":7,"tax":1,"count":3,)"
        R"("productList":[{"ProductSeq":"5","ProductPrice":5,"ItemInfo":{"item_index":531}}],)"
        R"("netEventInfo":{"eventType":1008,"eventNum":1,"UserData1":77}})";
    for (const testsupport::FailedAnswer& failure : testsupport::FailedAnswers(refusal)) {
        // An answer that cannot be read sends the player back to the title: nothing of this run stays.
        if (std::string_view(failure.name) == "no ret_code") {
            continue;
        }
        for (const Failing& family : families) {
            SCOPED_TRACE(std::string(failure.name) + ": " + family.packet);
            // Called by hand to start each combination afresh. The framework has already run SetUp
            // once and will run TearDown once at the end, so this order keeps the calls paired.
            TearDown();
            SetUp();
            NItemTradeInven& trade = NItemTradeInven::Instance();
            // Listing 99 goes into the own list as a finished sale and 98 into the market, in the
            // client's stores alone. The requests thus have an entry that a wrongly applied answer
            // could remove, and the total of 1 matches the market.
            auto own = T::Listing("99", kTeBlade);
            own->SalesCompleted = 1;
            trade.AddMyItemTradeInfo(own);
            trade.AddItemTradeProductInfo(T::Listing("98", kTeHelm));
            trade.SetProductCount(1);
            // The failure is arranged after SetUp, because the setup itself registers the rivals'
            // listings and needs those answers to succeed.
            failure.arrange(Server(), family.packet);
            // Taken after the listings were added and before the request, so that the request is
            // the only thing that can make a difference.
            const std::string before = TradeEventSnapshot(*this);
            eng::testing::LogCapture quiet;
            ASSERT_TRUE(Run(family.start(*this)));
            // At least one, not exactly one: for TradeProductRegister the setup has already posted
            // the same packet for the rivals.
            EXPECT_GE(m_Server->PostCount(family.packet), 1u);
            NOkMessageBox::CloseMessageBox();
            EXPECT_EQ(TradeEventSnapshot(*this), before);
            EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
        }
    }
}

// No family sends the event list, but its records read the server's answer.
TEST(EventInfoListRecordsTest, AnAnswerWithoutItsListReadsAsAnEmptyList) {
    // The same reply is decoded twice. A missing list is no decoding error and leaves the list
    // empty; the second answer then fills it with one record, whose type 1008 must read as the
    // dice game.
    WebPacket::EventInfoListRecords::Response reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"ret_code":0})", reply));
    EXPECT_TRUE(reply.netEventInfoList.empty());
    ASSERT_TRUE(eng::JsonCodec::Decode(
        R"({"ret_code":0,"netEventInfoList":[{"eventType":1008,"eventNum":2}]})", reply));
    ASSERT_EQ(reply.netEventInfoList.size(), 1u);
    EXPECT_EQ(reply.netEventInfoList[0].eventType, NEventType::DiceGame);
}

}  // namespace
