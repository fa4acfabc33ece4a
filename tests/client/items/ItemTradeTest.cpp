// The trade market as the client sees it: the rules the screens apply before a request (price, fee, pages,
// a listing's state), the guards of the two list requests, the replies' effects on the stores, and a
// listing made against the stand-in's trade server, whose address the login gives.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/data/NItemTrade.h"
#include "client/items/trade/NItemTradeListGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NMyItemTradeObjectGui.h"
#include "client/items/trade/NMyTradeInfoGui.h"
#include "client/items/trade/NPanelItemTradeRegisterInfoDlg.h"
#include "client/items/trade/NPanelMyItemTradeListGui.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/packets/items/NItemTradeReplyHooks.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace R = NItemTradeRules;

TEST(ItemTradeRulesTest, PriceTextsReadAsWholeGoldWithoutOverflow) {
    struct Case {
        const char* text;
        std::int64_t price;
        const char* refused;  // with an item chosen and room for a listing
    };
    const Case cases[] = {
        {"", 0, "Message_ItemTrade_0004"},
        {"abc", 0, "Message_ItemTrade_0004"},
        {"12a", 0, "Message_ItemTrade_0004"},
        {"-5", 0, "Message_ItemTrade_0004"},
        {" 1500 ", 1500, ""},
        {"100000000", 100'000'000, ""},
        {"100000001", 100'000'001, "Message_ItemTrade_0010"},
        // Past 32 bits: too high, never wrapped round to a small price.
        {"4294967297", std::numeric_limits<std::int32_t>::max(), "Message_ItemTrade_0010"},
        {"99999999999999999999999", std::numeric_limits<std::int32_t>::max(), "Message_ItemTrade_0010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(R::ParsePrice(c.text), c.price);
        EXPECT_EQ(R::CheckRegister(0, true, R::ParsePrice(c.text)), c.refused);
    }
}

TEST(ItemTradeRulesTest, RegisterChecksRunInOrderAndTheFeeIs250AGrade) {
    // Ten listings stop the form before anything else, even with no item.
    EXPECT_EQ(R::CheckRegister(10, false, 0), "Message_ItemTrade_0012");
    EXPECT_EQ(R::CheckRegister(9, false, 0), "Message_ItemTrade_0005");
    EXPECT_EQ(R::RegisterFee(1), 250);
    EXPECT_EQ(R::RegisterFee(3), 750);
    EXPECT_EQ(R::RegisterFee(6), 1500);
    EXPECT_EQ(R::TaxLabel(NTradeDayType::Day_1), "3%");
    EXPECT_EQ(R::TaxLabel(NTradeDayType::Day_3), "5%");
    EXPECT_EQ(R::TaxLabel(NTradeDayType::Day_7), "7%");
    EXPECT_EQ(R::DayOfToggle(2), NTradeDayType::Day_7);
    EXPECT_EQ(R::DayOfToggle(5), NTradeDayType::Day_1);
}

TEST(ItemTradeRulesTest, PagesOfTenOverTheServersTotal) {
    struct Case {
        std::int64_t count;
        int page;
        std::int64_t pages;
        const char* label;
    };
    const Case cases[] = {
        {0, 0, 0, "1/1"},
        {10, 0, 1, "1/1"},
        {11, 1, 2, "2/2"},
        {119, 2, 12, "3/12"},
        // A total past 32 bits keeps its width.
        {5'000'000'000LL, 0, 500'000'000LL, "1/500000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(R::TotalPages(c.count), c.pages);
        EXPECT_EQ(R::PageLabel(c.page, c.count), c.label);
    }
}

TEST(ItemTradeRulesTest, ASoldListingStaysToBeCollectedPastItsExpiry) {
    const eng::DateTime now = eng::DateTime::Now();
    struct Case {
        bool sold;
        double hoursLeft;
        R::RowState state;
    };
    const Case cases[] = {
        {false, 5.0, R::RowState::OnSale},
        {false, -1.0, R::RowState::Expired},
        {true, 5.0, R::RowState::Sold},
        {true, -1.0, R::RowState::Sold},
    };
    for (const Case& c : cases) {
        NetTradeProductInfo listing;
        listing.SalesCompleted = c.sold ? 1 : 0;
        listing.ExpireDate = now.AddHours(c.hoursLeft);
        EXPECT_EQ(R::StateOf(listing, now), c.state) << c.sold << " " << c.hoursLeft;
    }
}

TEST(ItemTradeAddressTest, TheTradeServerPassesTheAddressRuleAndItsKeyStaysOutOfTheLog) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"https://trade.example.com/api/", "https://trade.example.com/api/"},
        {"https://trade.example.com/api/?key=s3cret", "https://trade.example.com/api/?***"},
        {"https://user:s3cret@trade.example.com/api/", "https://***@trade.example.com/api/"},
        {"http://10.0.0.5/api/#token", "http://10.0.0.5/api/?***"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NSession::AddressForLog(c.url), c.logged) << c.url;
    }
#ifdef NDEBUG
    // Plain http reaches loopback only; a refused address leaves the last one in place.
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    EXPECT_TRUE(session->SetTradeServerUrl("http://127.0.0.2:9001/api/"));
    EXPECT_FALSE(session->SetTradeServerUrl("http://trade.example.com/api/"));
    EXPECT_EQ(session->TradeServer(), "http://127.0.0.2:9001/api/");
    EXPECT_TRUE(session->SetTradeServerUrl("https://trade.example.com/api/"));
    eng::World::DestroyImmediate(&session->Owner());
#endif
}

TEST(ItemTradeAddressTest, ARefusedGameServerAddressKeepsItsKeyOutOfTheLog) {
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    eng::testing::LogCapture log;
    EXPECT_FALSE(
        session->AddGameServer(NSession::ServerList::Dev, "ftp://user:s3cret@game.example.com/?key=s3cret"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "game server address refused (https needed): ftp://***@game.example.com/?***"));
    EXPECT_FALSE(log.Contains("s3cret"));
    eng::World::DestroyImmediate(&session->Owner());
}

constexpr std::uint32_t kTradeBlade = 531;  // a grade-3 weapon
constexpr std::uint64_t kTradeBladeSeq = 4001;
constexpr std::uint32_t kBoundRing = 532;
constexpr std::uint64_t kBoundRingSeq = 4002;

class ItemTradeTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        NItemData row = testsupport::ItemRow(kTradeBlade, NItemType::Weapon, NItemUseType::Permanent);
        row.m_ItemGrade = 3;
        row.m_Trade = NItemTrade::Able;
        // A ring its row keeps from the market.
        NItemData ring = testsupport::ItemRow(kBoundRing, NItemType::Ring, NItemUseType::Permanent);
        ring.m_ItemGrade = 2;
        ring.m_Trade = NItemTrade::Disable;
        testsupport::SetItemRows(*m_Data, {row, ring});
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kTradeBlade, {NItemType::Weapon, 3, 0});
        m_Server->SetItemKinds(kinds);
        NetItemInfo blade = testsupport::ItemRecord(kTradeBladeSeq, kTradeBlade, 1);
        blade.tradableCount = 2;
        m_Server->SetItems("mode", {blade, testsupport::ItemRecord(kBoundRingSeq, kBoundRing, 1)});
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NItemTradeInven::Instance().Clear();
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    static std::shared_ptr<NetTradeProductInfo> Listing(const char* seq, bool sold, double hoursLeft) {
        auto listing = std::make_shared<NetTradeProductInfo>();
        listing->ProductSeq = seq;
        listing->ProductPrice = 1200;
        listing->ItemInfo.item_index = kTradeBlade;
        listing->SalesCompleted = sold ? 1 : 0;
        listing->ExpireDate = NSession::ServerNow().AddHours(hoursLeft);
        return listing;
    }
};

TEST_F(ItemTradeTest, ListingGoesToTheTradeServerTheLoginNamed) {
    ASSERT_FALSE(m_Server->TradeUrl().empty());
    EXPECT_EQ(m_Session->TradeServer(), m_Server->TradeUrl());
    ASSERT_TRUE(Run(
        m_Session->Process_TradeProductRegister(std::to_string(kTradeBladeSeq), 5000, NTradeDayType::Day_7)));
    EXPECT_EQ(m_User->Gold(), kGold - 750);
    EXPECT_EQ(NItemInven::Instance().FindItemInst(kTradeBladeSeq), nullptr);
    NItemTradeInven& trade = NItemTradeInven::Instance();
    ASSERT_EQ(trade.GetMyTradeCount(), 1);
    EXPECT_EQ(trade.MyItemTradeMap()[0]->ItemInfo.tradableCount, 1);

    // The server's own record replaces the one the reply built.
    trade.ClearMyTrade();
    ASSERT_TRUE(Run(m_Session->Process_TradeProductMyList()));
    ASSERT_EQ(trade.GetMyTradeCount(), 1);
    EXPECT_EQ(trade.MyItemTradeMap()[0]->ProductPrice, 5000u);
    EXPECT_EQ(trade.MyItemTradeMap()[0]->ItemInfo.item_index, kTradeBlade);
    EXPECT_TRUE(trade.MyTradeDirtyFlag());

    // Cancelled, the item is held again.
    ASSERT_TRUE(Run(m_Session->Process_TradeProductCancle(trade.MyItemTradeMap()[0]->ProductSeq)));
    EXPECT_EQ(trade.GetMyTradeCount(), 0);
    EXPECT_NE(NItemInven::Instance().FindItemInst(kTradeBladeSeq), nullptr);
}

TEST_F(ItemTradeTest, AFailedListRequestOpensItsGuardAgain) {
    m_Server->SetReply("TradeProductList", "{\"ret_code\":400301}");
    m_Server->SetReply("TradeProductMyList", "{\"ret_code\":400401}");
    NItemTradeInven& trade = NItemTradeInven::Instance();
    Run(m_Session->Process_TradeProductList(NItemTradeCategory::Weapons, NItemGrade::ItemGrade_1,
                                            NTradeFilterType::Price, NTradeFilterOrderType::ASC, 0, 9));
    EXPECT_TRUE(trade.TradeProductDirtyFlag());
    NOkMessageBox::CloseMessageBox();
    Run(m_Session->Process_TradeProductMyList());
    EXPECT_TRUE(trade.MyTradeDirtyFlag());
}

TEST_F(ItemTradeTest, ABadListingIsSkippedAndTheTotalKeepsItsWidth) {
    m_Server->SetReply("TradeProductList",
                       "{\"ret_code\":0,\"count\":5000000000,\"productList\":["
                       "{\"ProductSeq\":\"12x\",\"ProductPrice\":5,\"ItemInfo\":{\"item_index\":531}},"
                       "{\"ProductSeq\":\"13\",\"ProductPrice\":5,\"ItemInfo\":{\"item_index\":0}},"
                       "{\"ProductSeq\":\"14\",\"ProductPrice\":5,\"ItemInfo\":{\"item_index\":531}}]}");
    ASSERT_TRUE(
        Run(m_Session->Process_TradeProductList(NItemTradeCategory::Weapons, NItemGrade::ItemGrade_3,
                                                NTradeFilterType::Price, NTradeFilterOrderType::ASC, 0, 9)));
    NItemTradeInven& trade = NItemTradeInven::Instance();
    ASSERT_EQ(trade.ItemTradeProductMap().size(), 1u);
    EXPECT_EQ(trade.ItemTradeProductMap()[0]->ProductSeq, "14");
    EXPECT_EQ(trade.ProductCount(), 5'000'000'000LL);
}

TEST_F(ItemTradeTest, TheBuyAnswerSendsTheItemStoreToBeReadAgain) {
    m_Server->SetReply("TradeProductBuy", "{\"ret_code\":0,\"after_gold\":300}");
    NItemTradeInven& trade = NItemTradeInven::Instance();
    trade.AddItemTradeProductInfo(Listing("77", false, 5.0));
    NItemInven::Instance().Dirty = false;
    ASSERT_TRUE(Run(m_Session->Process_TradeProductBuy("77")));
    EXPECT_EQ(m_User->Gold(), 300);
    EXPECT_TRUE(trade.ItemTradeProductMap().empty());
    // The answer names no item: only a fresh item list shows what was bought.
    EXPECT_TRUE(NItemInven::Instance().Dirty);
}

// The registration's answer names only the listing's seq and the gold: the listing is made from what was
// sent and the item held. A held trade count of 0 stays 0 (it used to wrap to 255), an item no longer held
// gives a listing without an item, and a duration the market does not know gets no expiry.
TEST_F(ItemTradeTest, TheRegisterAnswerBuildsTheListingFromWhatWasSent) {
    struct Case {
        const char* what;
        std::optional<std::uint8_t> held;  // the trade count of the held item; none: not held
        NTradeDayType days;
        std::uint8_t listed;
        std::optional<double> expiresInDays;
    };
    const Case cases[] = {
        {"one trade of two used", 2, NTradeDayType::Day_3, 1, 3.0},
        {"no trades left stays none", 0, NTradeDayType::Day_1, 0, 1.0},
        {"an item no longer held", std::nullopt, NTradeDayType::Day_7, 0, 7.0},
        {"a duration the market does not know", 1, static_cast<NTradeDayType>(2), 0, std::nullopt},
    };
    constexpr std::uint64_t kSeq = 4100;
    m_Server->SetReply("TradeProductRegister", "{\"ret_code\":0,\"product_seq\":61,\"after_gold\":250}");
    NItemTradeInven& trade = NItemTradeInven::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trade.ClearMyTrade();
        if (c.held) {
            NetItemInfo record = testsupport::ItemRecord(kSeq, kTradeBlade, 1);
            record.tradableCount = *c.held;
            NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(
                std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(record))));
        }
        const std::size_t itemsBefore = NItemInven::Instance().ItemCount();
        ASSERT_TRUE(Run(m_Session->Process_TradeProductRegister(std::to_string(kSeq), 900, c.days)));
        NOkMessageBox::CloseMessageBox();
        ASSERT_EQ(trade.GetMyTradeCount(), 1);
        const NetTradeProductInfo& listing = *trade.MyItemTradeMap()[0];
        EXPECT_EQ(listing.ProductSeq, "61");
        EXPECT_EQ(listing.ItemInfo.tradableCount, c.listed);
        EXPECT_EQ(listing.ItemInfo.item_index, c.held ? kTradeBlade : 0u);
        EXPECT_EQ(NItemInven::Instance().FindItemInst(kSeq), nullptr);
        EXPECT_EQ(NItemInven::Instance().ItemCount(), itemsBefore - (c.held ? 1 : 0));
        if (c.expiresInDays) {
            EXPECT_NEAR((listing.ExpireDate - NSession::ServerNow()).TotalSeconds() / 86400.0,
                        *c.expiresInDays, 0.01);
        } else {
            EXPECT_EQ(listing.ExpireDate, eng::DateTime());
        }
    }
}

// A listing without an item record (registered for an item this client no longer held) gives nothing back
// when withdrawn: an empty record would be held as an item of no row. The item list is read again instead.
TEST_F(ItemTradeTest, AWithdrawnListingWithoutItsItemAddsNoEmptyItem) {
    m_Server->SetReply("TradeProductRegister", "{\"ret_code\":0,\"product_seq\":62,\"after_gold\":250}");
    m_Server->SetReply("TradeProductCancle", "{\"ret_code\":0}");
    ASSERT_TRUE(Run(m_Session->Process_TradeProductRegister("4200", 900, NTradeDayType::Day_1)));
    NOkMessageBox::CloseMessageBox();
    const std::size_t itemsBefore = NItemInven::Instance().ItemCount();
    NItemInven::Instance().Dirty = false;
    ASSERT_TRUE(Run(m_Session->Process_TradeProductCancle("62")));
    EXPECT_EQ(NItemTradeInven::Instance().GetMyTradeCount(), 0);
    EXPECT_EQ(NItemInven::Instance().ItemCount(), itemsBefore);
    EXPECT_EQ(NItemInven::Instance().FindItemInst(std::uint64_t{0}), nullptr);
    EXPECT_TRUE(NItemInven::Instance().Dirty);
}

// A sale's gold is added to what the account holds without passing the counter's end.
TEST_F(ItemTradeTest, CollectedGoldStopsAtTheCountersEnd) {
    constexpr std::int64_t kNearEnd = std::numeric_limits<std::int64_t>::max() - 10;
    m_Server->SetReply("TradeProductProfit", "{\"ret_code\":0,\"getGold\":95,\"tax\":5}");
    std::int64_t dialogNewGold = 0;
    std::uint32_t dialogPrice = 0;
    // Heard within this test only: the content's hooks are registered again for the next one.
    NItemTradeReplyHooks::OnTradeProfitReceived.Add(
        [&](std::int64_t, std::int64_t newGold, std::uint32_t price, std::uint32_t, std::uint32_t) {
            dialogNewGold = newGold;
            dialogPrice = price;
        });
    NItemTradeInven::Instance().AddMyItemTradeInfo(Listing("63", true, 1.0));
    m_User->SetGold(kNearEnd);
    ASSERT_TRUE(Run(m_Session->Process_TradeProductProfit("63")));
    EXPECT_EQ(m_User->Gold(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(dialogNewGold, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(dialogPrice, 100u);
    EXPECT_EQ(NItemTradeInven::Instance().GetMyTradeCount(), 0);
}

TEST_F(ItemTradeTest, OwnRowsShowTheOneActionTheirStateAllows) {
    auto* rowObject = eng::SceneObject::Create("Row");
    auto* row = rowObject->AddComponent<NMyItemTradeObjectGui>();
    auto label = [rowObject](const char* name) {
        return eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create(name, rowObject)->AddComponent<eng::GuiLabel>());
    };
    auto button = [rowObject](const char* name) {
        return eng::Ref<eng::GuiButton>(
            eng::SceneObject::Create(name, rowObject)->AddComponent<eng::GuiButton>());
    };
    row->m_Label_TradePrice = label("Price");
    row->m_Label_TradeState = label("State");
    row->m_Label_RemainTime = label("Remain");
    row->m_BtnTradeCancel = button("Cancel");
    row->m_BtnTradeProfit = button("Profit");
    row->m_BtnTradeExpire = button("Expire");
    struct Case {
        bool sold;
        double hoursLeft;
        bool cancel, profit, expire;
    };
    const Case cases[] = {
        {false, 5.0, true, false, false},
        {true, 5.0, false, true, false},
        {false, -1.0, false, false, true},
        // Sold wins over the expiry: the gold is collected, never the item taken back.
        {true, -1.0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sold) + " " + std::to_string(c.hoursLeft));
        row->SetTradeProductInfo(Listing("90", c.sold, c.hoursLeft));
        EXPECT_EQ(row->m_BtnTradeCancel->Owner().ActiveSelf(), c.cancel);
        EXPECT_EQ(row->m_BtnTradeProfit->Owner().ActiveSelf(), c.profit);
        EXPECT_EQ(row->m_BtnTradeExpire->Owner().ActiveSelf(), c.expire);
        EXPECT_EQ(row->m_Label_TradePrice->Text(), "1200");
    }

    // The countdown's end deletes nothing before the next fetch: the row turns to what the server will say.
    NItemTradeInven& trade = NItemTradeInven::Instance();
    auto listing = Listing("91", false, -1.0);
    trade.AddMyItemTradeInfo(listing);
    row->SetTradeProductInfo(listing);
    row->OnEndTimer();
    EXPECT_EQ(trade.GetMyTradeCount(), 1);
    EXPECT_TRUE(row->m_BtnTradeExpire->Owner().ActiveSelf());
    eng::World::DestroyImmediate(rowObject);
}

}  // namespace

namespace {

// The trade scene's screens against the stand-in: the own-listings tab, an item picked from its grid, the
// form's fee, the confirmation and the listing shown under the player's listings.
TEST_F(ItemTradeTest, AnItemPickedOnTheOwnTabIsListedAndShownThere) {
    if (!NObjectTemplate::Find(NSceneItemTradeRootGui::kPath)) {
        NItemTradeManager::RegisterScene();
    }
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NItemTradeManager")->AddComponent<NItemTradeManager>();
    manager->m_PanelTradeRegisterInfoDlg = NObjectTemplate::Find(NPanelItemTradeRegisterInfoDlg::kPath);
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemTrade);
    eng::SceneObject* rootObject = NObjectTemplate::Find(NSceneItemTradeRootGui::kPath)->Instantiate();
    auto* root = rootObject->GetComponent<NSceneItemTradeRootGui>();
    ASSERT_TRUE(RunQueue());
    NMyTradeInfoGui* mine = root->m_MyTradeInfo.Get();
    ASSERT_NE(mine, nullptr);
    // The pane asked for the own listings when it was made; the tab asks again once that was answered.
    root->OnChangeToggle_TradePage(NSceneItemTradeRootGui::kMyItemPage);
    ASSERT_TRUE(RunQueue());
    ASSERT_NE(mine->m_MyItemTradeListGui.Get(), nullptr);
    EXPECT_EQ(mine->m_MyItemTradeListGui->m_label_MyTradeRegisterCount->Text(), "0/10");

    mine->OnClick_OpenItemTradeSelectDlg();
    eng::testing::RunFrames(2);
    ASSERT_NE(mine->m_PanelItemInvenGui.Get(), nullptr);
    NUpdateItemInfo* slot = mine->m_PanelItemInvenGui->FindItemInfo(std::to_string(kTradeBladeSeq));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(mine->m_PanelItemInvenGui->FindItemInfo(std::to_string(kBoundRingSeq)), nullptr)
        << "what the item table keeps from the market is not offered";
    slot->OnClick_ItemDetail();
    EXPECT_EQ(mine->m_label_TradeRegisterCost->Text(), "750Gold");
    EXPECT_EQ(mine->m_label_TradeCount->Text(), "2");
    mine->OnClick_TradeDuration(1);
    EXPECT_EQ(mine->m_label_TradeTex->Text(), "5%");
    mine->m_inputItemPrice->SetValue("4000");
    mine->OnClick_ItemTradeRegister();
    NPanelItemTradeRegisterInfoDlg* confirm = NPanelItemTradeRegisterInfoDlg::sm_Instance.Get();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_Label_TradePrice->Text(), "4,000");
    confirm->OnClick_TradeRegister();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(2);

    ASSERT_NE(mine->m_MyItemTradeListGui.Get(), nullptr);
    EXPECT_EQ(mine->m_MyItemTradeListGui->m_label_MyTradeRegisterCount->Text(), "1/10");
    ASSERT_EQ(NItemTradeInven::Instance().GetMyTradeCount(), 1);
    EXPECT_EQ(NItemTradeInven::Instance().MyItemTradeMap()[0]->ProductPrice, 4000u);
    EXPECT_EQ(m_User->Gold(), kGold - 750);
    const std::vector<NetItemInfo> held = m_Server->FindAccount("mode")->modes.items;
    ASSERT_EQ(held.size(), 1u) << "the blade went to the market";
    EXPECT_EQ(held[0].item_seq, kBoundRingSeq);
    eng::World::DestroyImmediate(rootObject);
    eng::World::DestroyImmediate(&manager->Owner());
}

}  // namespace

namespace {

std::string TradePageReply(int count, int first, int rows) {
    std::string list;
    for (int i = 0; i < rows; ++i) {
        list += (i ? "," : "") + std::string("{\"ProductSeq\":\"") + std::to_string(700 + first + i) +
                "\",\"ProductPrice\":" + std::to_string(100 + first + i) +
                ",\"ItemInfo\":{\"item_index\":531}}";
    }
    return "{\"ret_code\":0,\"count\":" + std::to_string(count) + ",\"productList\":[" + list + "]}";
}

// The market tab: a category asks for its first page once (a second ask waits for the answer), ten rows a
// page, and a page not cached is asked for with its own bounds.
TEST_F(ItemTradeTest, TheMarketTabAsksOncePerQueryAndPagesByTen) {
    if (!NObjectTemplate::Find(NSceneItemTradeRootGui::kPath)) {
        NItemTradeManager::RegisterScene();
    }
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NItemTradeManager")->AddComponent<NItemTradeManager>();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemTrade);
    eng::SceneObject* rootObject = NObjectTemplate::Find(NSceneItemTradeRootGui::kPath)->Instantiate();
    auto* root = rootObject->GetComponent<NSceneItemTradeRootGui>();
    ASSERT_TRUE(RunQueue());
    NItemTradeListGui* market = root->m_ItemTradeList.Get();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(m_Server->PostCount("TradeProductList"), 0u);

    m_Server->SetReply("TradeProductList", TradePageReply(11, 0, 10));
    market->m_ItemFilterButtonList[1]->Set(true);
    market->SendPacket_TradeProductList();  // still unanswered: not sent again
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Server->PostCount("TradeProductList"), 1u);
    ExpectBody("TradeProductList", {"itemTradeCategory\":2", "max\":9"}, {});
    EXPECT_EQ(market->m_Label_ProductPage->Text(), "1/2");
    EXPECT_EQ(NItemTradeInven::Instance().ItemTradeProductMap().size(), 10u);

    m_Server->SetReply("TradeProductList", TradePageReply(11, 10, 1));
    market->OnClick_NextPage();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Server->PostCount("TradeProductList"), 2u);
    ExpectBody("TradeProductList", {"min\":10", "max\":19"}, {});
    EXPECT_EQ(market->m_Label_ProductPage->Text(), "2/2");
    EXPECT_EQ(NItemTradeInven::Instance().ItemTradeProductMap().size(), 11u);
    // The last page: nothing further to ask; back a page is drawn from the cache.
    market->OnClick_NextPage();
    market->OnClick_PrevPage();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TradeProductList"), 2u);
    EXPECT_EQ(market->m_Label_ProductPage->Text(), "1/2");
    eng::World::DestroyImmediate(rootObject);
    eng::World::DestroyImmediate(&manager->Owner());
}

}  // namespace
