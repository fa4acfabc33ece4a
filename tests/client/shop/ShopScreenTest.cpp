// The shop screen's list: the rows of the page on sale and shown (a real-money record's "use_yn" and show
// window), a follow-up only after its predecessor was bought and then in its place, and the order unsold
// first, then mark 1, 3, 2, other marks, unmarked, each by page slot.
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NShopInven.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/platform/NWebPage.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopProductFrameGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace {

// Checks what the shop screen lists for a page, first as a plain query and then on a live screen
// that hears the server's replies. ShopScreenTest puts table rows, real-money records, marks and
// buy counts into the data manager and NShopInven and reads the answer of ShownProducts as a list
// of indexes. ShopScreenRepliesTest instantiates the screen from its template, sets TryShopPage,
// runs the reply hooks and reads the active slots' names. Both fixtures write to the NShopInven
// singleton, so each puts a fresh one back before the base teardown.
class ShopScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    // The defaults let a row pass: it is on sale and on the Gold page, the one Shown() asks for. A
    // test then spoils one field to see the row drop out.
    static NProductData Row(int index, int slot) {
        NProductData row;
        row.m_ProductIndex = index;
        row.m_PageSlot = slot;
        row.m_ShopPage = NShopPage::ShopPage_Gold;
        row.m_SellingState = NSellingState::Selling;
        row.m_JewelPrice = 10;
        return row;
    }
    static NetCashProductInfo Record(int index, const char* use) {
        NetCashProductInfo record;
        record.shop_index = static_cast<std::uint32_t>(index);
        record.use_yn = use;
        // The show window reaches a day to either side of now, so a record is shown unless the
        // test changes its flag or its end.
        record.show_start_date = eng::DateTime::Now().AddDays(-1);
        record.show_end_date = eng::DateTime::Now().AddDays(1);
        record.start_date = record.show_start_date;
        record.end_date = record.show_end_date;
        return record;
    }
    // The catalogue holds these records, its real-money lists kept.
    static void Hold(std::vector<NetShopInfo> infos) {
        NShopInven& shop = NShopInven::Instance();
        shop.ApplyShopInfo(std::move(infos), shop.NetCashProductInfoList(), shop.NetProductMarkList());
    }
    static NetShopInfo Bought(int index, int count) {
        NetShopInfo info;
        info.ProductId = static_cast<std::uint32_t>(index);
        info.BuyCount = static_cast<std::uint16_t>(count);
        return info;
    }
    // The indexes keep the order of the list, so comparing them checks the sorting as well as
    // which products are there.
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (const auto& row : NSceneShopRootGui::ShownProducts(NShopPage::ShopPage_Gold)) {
            indexes.push_back(row->m_ProductIndex);
        }
        return indexes;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(ShopScreenTest, ThePageListsWhatIsOnSaleAndShownAndAFollowUpInItsPredecessorsPlace) {
    NProductData off = Row(1, 1);
    off.m_SellingState = NSellingState::None;
    NProductData follow = Row(5, 5);
    // Product 5 waits for 4 to be bought, although it is on sale and on the right page itself.
    follow.m_needProduct = 4;
    NProductData other = Row(9, 9);
    other.m_ShopPage = NShopPage::ShopPage_Ruby;
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap,
                              {off, Row(2, 2), Row(3, 3), Row(4, 4), follow, other, Row(6, 6)},
                              &NProductData::m_ProductIndex);
    // The flag is one that passes, so the closed show window is the one thing that can drop 6.
    NetCashProductInfo hidden = Record(6, "y");
    hidden.show_end_date = eng::DateTime::Now().AddDays(-1);
    // Product 2 falls to "N" and 6 to its window, while 3 shows that a capital "Y" passes too.
    // Product 4 has no record and is still listed, so a missing record does not hide a row.
    NShopInven::Instance().SetNetCashProductInfoList({Record(2, "N"), Record(3, "Y"), hidden});
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4})) << "off sale, 'N', past its show window, or another page";

    // A record with a count of 0 must not count as a purchase: the buy count decides, not the
    // presence of the record.
    Hold({Bought(4, 0)});
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4})) << "a predecessor held but never bought";
    Hold({Bought(4, 1)});
    EXPECT_EQ(Shown(), (std::vector<int>{3, 5})) << "the follow-up replaces its bought predecessor";
}

TEST_F(ShopScreenTest, UnsoldComeFirstThenByMarkThenBySlot) {
    std::vector<NProductData> rows;
    for (int i = 1; i <= 7; ++i) {
        // Index 1 gets slot 7 and index 7 gets slot 1, so a list sorted by index would not pass
        // for one sorted by slot.
        NProductData row = Row(i, 8 - i);  // slots in reverse of the indexes
        row.m_ProductType = NProductType::LimitCountDay;
        // With a limit of 1, a single purchase sells a product out, so the count of 1 below covers
        // product 1 and the count of 0 leaves product 2 unsold.
        row.m_maxBuy = 1;
        rows.push_back(row);
    }
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, rows,
                              &NProductData::m_ProductIndex);
    NShopInven& shop = NShopInven::Instance();
    // 1 sold out with mark 1; marks 2, 3, 1 and 9 on 2 to 5; 6 and 7 unmarked.
    shop.SetNetProductMarkList({{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 9}});
    Hold({Bought(1, 1), Bought(2, 0)});
    // Among the unsold, mark 1 puts 4 first, then mark 3 gives 3, mark 2 gives 2 and mark 9 gives
    // 5. The unmarked 7 (slot 1) comes before 6 (slot 2). Product 1 is last in spite of its mark
    // 1, because being sold out outweighs any mark.
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 2, 5, 7, 6, 1}));
    EXPECT_TRUE(NSceneShopRootGui::IsSoldOut(m_Data->FindProductData(1).get()));
    EXPECT_FALSE(NSceneShopRootGui::IsSoldOut(m_Data->FindProductData(2).get()));
    // A missing product counts as not sold out instead of failing.
    EXPECT_FALSE(NSceneShopRootGui::IsSoldOut(nullptr));
}

TEST_F(ShopScreenTest, OpeningWithNoPageChosenShowsThePackagePage) {
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
    auto* screen = eng::SceneObject::Create("Shop")->AddComponent<NSceneShopRootGui>();
    screen->UpdateTabPage();
    EXPECT_EQ(screen->m_ShopPage, NShopPage::ShopPage_Package);
    // The fallback is written back to the catalogue as well, so the screen and TryShopPage agree
    // on the page afterwards.
    EXPECT_EQ(NShopInven::Instance().TryShopPage, NShopPage::ShopPage_Package);
}

// The open shop hears the catalogue and purchase answers: a catalogue turns it to the page tried (its tab
// switched on) and lists that page, a purchase's changed catalogue lists the page again.
class ShopScreenRepliesTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NProductData> rows;
        for (auto [index, page] : {std::pair{1, NShopPage::ShopPage_Gold}, std::pair{2, NShopPage::ShopPage_Ruby},
                                   std::pair{3, NShopPage::ShopPage_Ruby}}) {
            // The reference holds until the next emplace_back, which may move the rows, so it must
            // not be kept beyond one turn of the loop.
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = index;
            row.m_PageSlot = index;
            row.m_ShopPage = page;
            row.m_SellingState = NSellingState::Selling;
            row.m_JewelPrice = 10;
        }
        // The last row is product 3 at this point; after the loop below it would be 22, so the
        // order of the two steps matters.
        rows.back().m_needProduct = 2;  // 3 follows 2 once 2 was bought
        // Indexes 11 to 22 make twelve rows, the number of slots the scrolling test expects.
        for (int index = 11; index <= 22; ++index) {  // a page longer than the list's view
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = index;
            row.m_PageSlot = index;
            row.m_ShopPage = NShopPage::ShopPage_Jewel;
            row.m_SellingState = NSellingState::Selling;
            row.m_JewelPrice = 10;
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        // The page is chosen before the screen is instantiated, so it opens on Gold with product 1
        // as its one slot.
        NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Gold;
        m_Screen = NObjectTemplate::Find(NSceneShopRootGui::kPath)->Instantiate()->GetComponent<NSceneShopRootGui>();
        eng::testing::RunFrames(2);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Shop);
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        ModeServerTest::TearDown();
    }
    bool TabOn(NShopPage page) const {
        // The page's enum value is used directly as the index of its tab button.
        return m_Screen->m_ShopButtonList[static_cast<std::size_t>(page)]->Value();
    }
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        const eng::SceneObject& list = m_Screen->m_ShopProductFrameGui->Owner();
        for (int i = 0; i < list.ChildCount(); ++i) {
            // Slots that exist but are switched off are skipped, so a slot kept from a longer list
            // does not count as shown. The names end in the product index.
            if (const eng::SceneObject* child = list.GetChild(i); child->ActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }
    NSceneShopRootGui* m_Screen = nullptr;
};

TEST_F(ShopScreenRepliesTest, ACatalogueTurnsToThePageTriedAndAPurchaseListsItAgain) {
    ASSERT_TRUE(TabOn(NShopPage::ShopPage_Gold));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"NShopProductGui1"}));

    // The hook is run without a page, so the page to turn to has to be in TryShopPage before it
    // runs.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Ruby;
    NShopReplyHooks::OnShopInfoReceived.Run();
    EXPECT_TRUE(TabOn(NShopPage::ShopPage_Ruby));
    EXPECT_FALSE(TabOn(NShopPage::ShopPage_Gold));
    // Product 3 is on this page too, but stays out while its predecessor 2 has not been bought.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"NShopProductGui2"}));

    // A purchase of 2 lets its follow-up take its place.
    NetShopInfo bought;
    bought.ProductId = 2;
    bought.BuyCount = 1;
    // The catalogue has to hold the new count before the hook runs, because the rebuild picks its
    // products from there.
    NShopInven::Instance().UpdateProductInfo(bought);
    NShopReplyHooks::OnShopListChanged.Run();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"NShopProductGui3"}));
    EXPECT_FALSE(NShopInven::Instance().DirtyInfoFlag) << "the rebuild took the flag";

    // A page without a tab leaves the tabs alone and still lists.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Raid;
    NShopReplyHooks::OnShopInfoReceived.Run();
    // The Ruby tab stays on from before, while the list is empty because no row lies on the Raid
    // page.
    EXPECT_TRUE(TabOn(NShopPage::ShopPage_Ruby));
    EXPECT_TRUE(Slots().empty());
}

TEST_F(ShopScreenRepliesTest, TheCommercialLawPageOpensOnlyASecureAddress) {
    // The refused addresses are an empty one, one with plain http and one with a scheme that runs
    // script.
    for (const char* refused : {"", "http://www.example.invalid/law", "javascript:alert(1)"}) {
        SCOPED_TRACE(refused);
        m_Screen->OnClick_CommercialLaw(refused);
        // A frame passes before the check, so a page that opens late would be noticed too.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(NWebPage::sm_Instance);
    }
    m_Screen->OnClick_CommercialLaw("https://www.example.invalid/law.html");
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NWebPage::sm_Instance);
    EXPECT_EQ(NWebPage::sm_Instance->m_url, "https://www.example.invalid/law.html");
    EXPECT_TRUE(NWebPage::sm_Instance->m_BtnBack->ActiveSelf()) << "with its back button";
}

TEST_F(ShopScreenRepliesTest, ARefreshOfThePageKeepsThePlaceAndAnotherListStartsAtTheTop) {
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Jewel;
    m_Screen->UpdateTabPage();
    eng::testing::RunFrames(2);
    ASSERT_EQ(Slots().size(), 12u);
    eng::SceneObject& list = m_Screen->m_ShopProductFrameGui->Owner();
    // The resting height is measured before any scrolling, as the last check compares against it.
    const float top = list.LocalPosition().y;
    m_Screen->m_ShopProductFrameGui->mScrollView->MoveRelative(eng::Vector3(0.0f, 300.0f, 0.0f));
    const float scrolled = list.LocalPosition().y;
    // If the list had not moved, keeping the place and going back to the top would look the same,
    // and the checks below would prove nothing.
    ASSERT_NE(scrolled, top);

    // A day's refresh (the flag set) lists the page where the player was.
    NShopInven::Instance().DirtyInfoFlag = true;
    m_Screen->UpdateSceneShopRootGui();
    EXPECT_EQ(list.LocalPosition().y, scrolled);
    EXPECT_FALSE(NShopInven::Instance().DirtyInfoFlag);
    // Any other rebuild starts at the top.
    m_Screen->UpdateSceneShopRootGui();
    EXPECT_EQ(list.LocalPosition().y, top);
}

}  // namespace
