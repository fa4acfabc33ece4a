// A shop slot's fill: one price in its wealth's container (serial-sale price, gold before a ruby-and-diamond
// pair, the store price last), the costume set's plain buy button, the buy-limit line and the sold-out cover,
// the catalogue's mark bands over the first-purchase band, the bonus-diamond line, the sale countdown with
// its covers, and the display model that a refill replaces.
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetEventInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/screens/NShopProductFrameGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shopslot {

// Fills shop slots made from the shop's own template and reads back which price containers,
// labels, bands and covers are active. A test sets the product rows first, then the state in
// NShopInven (store records, buy counts, marks), and then calls Slot(), which instantiates the
// template and runs UpdateProduct; the fill reads that state, so it has to be in place by then.
// ShownPrices and ShownBands turn the containers into lists of names, so one container too many
// fails a check as surely as a wrong one. The last test instead lets a shop list own the slots and
// watches a frame change them.
class ShopSlotTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen<NManagerBase>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    // The row is on sale but has no price, page or limit, so whatever a slot shows beyond that
    // comes from what the test adds.
    static NProductData Row(int index) {
        NProductData row;
        row.m_ProductIndex = index;
        row.m_SellingState = NSellingState::Selling;
        return row;
    }
    void SetRows(std::vector<NProductData> rows) {
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
    }
    // A slot of the shop's template, filled from the row of that index.
    NShopProductGui* Slot(int index) {
        // The template brings the labels, containers and covers that the tests read; a bare
        // component would not have them wired.
        eng::SceneObject* object = NObjectTemplate::Find(NShopProductGui::kPath)->Instantiate();
        auto* slot = object->GetComponent<NShopProductGui>();
        slot->UpdateProduct(std::shared_ptr<const NProductData>(m_Data->FindProductData(index)));
        return slot;
    }
    // A restriction of 1 with a limit of 5 gives the line "5/5 left this month", while 0 and 0 set
    // no limit. The sale window starts out equal to the show window, two days to either side of
    // now, and tests that need them apart move one afterwards.
    static NetCashProductInfo Record(int index, std::uint8_t restrict, std::uint32_t limit) {
        NetCashProductInfo record;
        record.shop_index = static_cast<std::uint32_t>(index);
        record.sell_restrict = restrict;
        record.sell_restrict_cnt = limit;
        record.use_yn = "y";
        record.price = 600;
        record.show_start_date = eng::DateTime::Now().AddDays(-2);
        record.show_end_date = eng::DateTime::Now().AddDays(2);
        record.start_date = record.show_start_date;
        record.end_date = record.show_end_date;
        return record;
    }
    static void Bought(int index, int count) {
        NetShopInfo info;
        info.ProductId = static_cast<std::uint32_t>(index);
        info.BuyCount = static_cast<std::uint16_t>(count);
        NShopInven& shop = NShopInven::Instance();
        // The store records and marks are handed back in, so a limit set by an earlier record
        // still applies after the purchase is noted.
        shop.ApplyShopInfo({info}, shop.NetCashProductInfoList(), shop.NetProductMarkList());
    }
    // The names of the slot's price containers that show.
    static std::vector<std::string> ShownPrices(const NShopProductGui& slot) {
        std::vector<std::string> shown;
        // The loop goes over pointers to the slot's references, so nothing is copied. The buy
        // button's container is among them, which is how a costume set is seen to show the button
        // and no price.
        for (const auto* base :
             {&slot.m_GoldPriceBase, &slot.m_JewelDiaPriceBase, &slot.m_JewelPriceBase,
              &slot.m_HonorPriceBase, &slot.m_TrophyPriceBase, &slot.m_DiaPriceBase, &slot.m_FlagPriceBase,
              &slot.m_DragonScalesPriceBase, &slot.m_DragonScales2PriceBase, &slot.m_DragonScales3PriceBase,
              &slot.m_CashPriceBase, &slot.m_BuyBase}) {
            if ((*base)->ActiveSelf()) {
                shown.push_back((*base)->Name());
            }
        }
        return shown;
    }
    static std::vector<std::string> ShownBands(const NShopProductGui& slot) {
        std::vector<std::string> shown;
        for (const auto* band : {&slot.m_ObjBandHot, &slot.m_ObjBandNew, &slot.m_ObjBandSale,
                                 &slot.m_ObjBandBonus, &slot.m_ObjBandEvent, &slot.m_ObjBandRenewal}) {
            if ((*band)->ActiveSelf()) {
                shown.push_back((*band)->Name());
            }
        }
        return shown;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(ShopSlotTest, TheFirstPriceThatAppliesShowsInItsWealthsContainer) {
    struct Case {
        const char* name;
        // This is a plain function pointer, so the lambdas in the table cannot capture anything.
        void (*set)(NProductData&);
        std::vector<std::string> shown;
        std::string text;
    };
    // The cases with two prices settle the precedence: with gold at 1,000 and ruby at 50, just the
    // gold container may show. Since the whole list of shown containers is compared, a second
    // visible price fails the case.
    const Case cases[] = {
        {"gold before ruby",
         [](NProductData& r) {
             r.m_GoldPrice = 1'000;
             r.m_JewelPrice = 50;
         },
         {"GoldPriceBase"},
         "1,000"},
        {"ruby and diamond together",
         [](NProductData& r) {
             // Ruby and diamond set together get a container of their own with two labels. The
             // table checks the ruby text, and the diamond text is checked after the loop's common
             // checks.
             r.m_JewelPrice = 50;
             r.m_DiamondPrice = 7;
         },
         {"JewelDiaPriceBase"},
         "50"},
        {"ruby alone", [](NProductData& r) { r.m_JewelPrice = 50; }, {"JewelPriceBase"}, "50"},
        {"honour before diamond",
         [](NProductData& r) {
             r.m_HonorPrice = 30;
             // Diamond pairs up with ruby but not with honour: here the 7 is not shown at all.
             r.m_DiamondPrice = 7;
         },
         {"HonorPriceBase"},
         "30"},
        {"trophy", [](NProductData& r) { r.m_TrophyPrice = 12; }, {"TrophyPriceBase"}, "12"},
        {"diamond alone", [](NProductData& r) { r.m_DiamondPrice = 7; }, {"DiaPriceBase"}, "7"},
        {"flag", [](NProductData& r) { r.m_FlagPrice = 3; }, {"FlagPriceBase"}, "3"},
        {"dragon scales 2",
         [](NProductData& r) { r.m_DragonScale2Price = 4; },
         {"DragonScales2PriceBase"},
         "4"},
        {"dragon scales 3",
         [](NProductData& r) { r.m_DragonScale3Price = 5; },
         {"DragonScales3PriceBase"},
         "5"},
        {"the serial-sale price",
         [](NProductData& r) {
             r.m_GoldPrice = 1'000;
             // The serial sale is a share taken off the price: 1,000 less 0.15 of it is 850.
             r.m_SerialSale = 0.15f;
         },
         {"GoldPriceBase"},
         "850"},
        {"a costume set: the buy button, no price",
         [](NProductData& r) {
             r.m_JewelPrice = 50;
             // The set hides the ruby price of 50 as well, so the label text expected is empty.
             r.m_CostumeSet = {1, 2};
         },
         {"BuyBase"},
         ""},
    };
    for (const Case& c : cases) {
        NProductData row = Row(10);
        c.set(row);
        SetRows({row});
        NShopProductGui* slot = Slot(10);
        EXPECT_EQ(ShownPrices(*slot), c.shown) << c.name;
        // The label to read follows from the expected container, because each container has its
        // own. A name that is not in this chain reads as empty text, as the costume set's button
        // does, so a case for a further container needs its label added here.
        const std::string shown =
            c.shown.front() == "GoldPriceBase"            ? slot->m_txGoldPrice->Text()
            : c.shown.front() == "JewelDiaPriceBase"      ? slot->m_txJDJewelPrice->Text()
            : c.shown.front() == "JewelPriceBase"         ? slot->m_txJewelPrice->Text()
            : c.shown.front() == "HonorPriceBase"         ? slot->m_txHonorPrice->Text()
            : c.shown.front() == "TrophyPriceBase"        ? slot->m_txTrophyPrice->Text()
            : c.shown.front() == "DiaPriceBase"           ? slot->m_txDiaPrice->Text()
            : c.shown.front() == "FlagPriceBase"          ? slot->m_txFlagPrice->Text()
            : c.shown.front() == "DragonScales2PriceBase" ? slot->m_txDragonScales2Price->Text()
            : c.shown.front() == "DragonScales3PriceBase" ? slot->m_txDragonScales3Price->Text()
                                                          : std::string();
        EXPECT_EQ(shown, c.text) << c.name;
        if (c.shown.front() == "JewelDiaPriceBase") {
            // The 7 is the row's m_DiamondPrice, the second half of the pair.
            EXPECT_EQ(slot->m_txJDDiaPrice->Text(), "7");
        }
    }
    // A product sold in the store shows the store's price.
    SetRows({Row(11)});
    // Row 11 has no price of its own, so the 600 of the store record is the last one left to show.
    NShopInven::Instance().SetNetCashProductInfoList({Record(11, 0, 0)});
    NShopProductGui* cash = Slot(11);
    EXPECT_EQ(ShownPrices(*cash), std::vector<std::string>{"CashPriceBase"});
    // The space after the second escape also ends it: a hex escape takes in every hex digit that
    // follows, so digits placed directly behind it would be read as part of it.
    EXPECT_EQ(cash->m_txCashPrice->Text(), "\xc2\xa5 600");
}

TEST_F(ShopSlotTest, TheLimitLineCountsWhatIsLeftAndAReachedLimitCoversTheSlot) {
    NProductData monthly = Row(20);
    // A product of this type takes its limit from the store record, while the daily one below
    // carries its limit in the row's m_maxBuy.
    monthly.m_ProductType = NProductType::Cash;
    NProductData daily = Row(21);
    daily.m_ProductType = NProductType::LimitCountDay;
    daily.m_maxBuy = 5;
    daily.m_GoldPrice = 100;
    NProductData storeOnly = Row(22);
    storeOnly.m_ProductType = NProductType::Cash;
    SetRows({monthly, daily, storeOnly});
    // Just product 20 gets a record. That leaves 21 to show a limit that comes from the row, and
    // 22 to show a store product with no limit known.
    NShopInven::Instance().SetNetCashProductInfoList({Record(20, 1, 5)});

    NShopProductGui* fresh = Slot(20);
    EXPECT_TRUE(fresh->m_txBuyCondition->Owner().ActiveSelf());
    EXPECT_EQ(fresh->m_txBuyCondition->Text(), "5/5 left this month") << "never bought: the whole limit";

    // Two of five bought leaves 5 - 2 = 3, and the slot stays uncovered.
    Bought(20, 2);
    NShopProductGui* twice = Slot(20);
    EXPECT_EQ(twice->m_txBuyCondition->Text(), "3/5 left this month");
    EXPECT_FALSE(twice->m_SoldoutBase->ActiveSelf());

    // At 5 - 5 = 0 the line stays and the cover comes on with its own text, taking the place of
    // the price.
    Bought(20, 5);
    NShopProductGui* spent = Slot(20);
    EXPECT_EQ(spent->m_txBuyCondition->Text(), "0/5 left this month");
    EXPECT_TRUE(spent->m_SoldoutBase->ActiveSelf());
    EXPECT_EQ(spent->m_txSoldout->Text(), "Sold out");
    EXPECT_TRUE(ShownPrices(*spent).empty()) << "its price hidden";

    // Nothing has been bought of 21 yet and it has no store record, so both numbers come from
    // m_maxBuy, and the wording says today instead of this month.
    NShopProductGui* day = Slot(21);
    EXPECT_EQ(day->m_txBuyCondition->Text(), "5/5 left today") << "a limited row the catalogue lacks";
    Bought(21, 2);
    EXPECT_EQ(Slot(21)->m_txBuyCondition->Text(), "3/5 left today");
    Bought(21, 5);
    EXPECT_TRUE(Slot(21)->m_SoldoutBase->ActiveSelf());

    NShopProductGui* plain = Slot(22);
    EXPECT_FALSE(plain->m_txBuyCondition->Owner().ActiveSelf()) << "a store row without a record has no line";
}

TEST_F(ShopSlotTest, AMarkShowsItsOwnBandOverTheFirstPurchaseBand) {
    NProductData first = Row(30);
    first.m_GoldPrice = 100;
    // The number refers to the reward set up below, whose m_RewardIndex is also 600.
    first.m_FirstBuyReward = 600;
    NRewardData reward;
    reward.m_RewardIndex = 600;
    testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                              &NRewardData::m_RewardIndex);
    // The copies are taken after the price and the first-purchase reward are set, so all four rows
    // qualify for the event band alike and the marks are the one difference that matters.
    NProductData second = first;
    second.m_ProductIndex = 31;
    NProductData third = first;
    third.m_ProductIndex = 32;
    NProductData fourth = first;
    fourth.m_ProductIndex = 33;
    SetRows({first, second, third, fourth});
    auto* events = eng::SceneObject::Create("NEventInven")->AddComponent<NEventInven>();
    NetEventInfo event;
    event.eventType = NEventType::ShopFirstRubyPurchase;
    // This value and the next feed the band's count, which reads "2/3" on the unmarked product.
    event.Data1 = 3;
    event.UserData1 = 1;
    event.UserData2 = 0;
    // The event runs from a day ago to a day ahead, so it is on while each slot is filled.
    event.beginDate = eng::DateTime::Now().AddDays(-1);
    event.endDate = eng::DateTime::Now().AddDays(1);
    event.endHour = 24;
    events->SetEventInfoList({event});
    // The pairs are product index and mark. Product 30 is left out so that the event band can show
    // there; on the others the mark's band has to replace it, not join it: 2 gives Hot, 1 gives
    // New and 3 gives Renewal.
    NShopInven::Instance().SetNetProductMarkList({{31, 2}, {32, 1}, {33, 3}});

    NShopProductGui* unmarked = Slot(30);
    EXPECT_EQ(ShownBands(*unmarked), std::vector<std::string>{"BandEvent"});
    EXPECT_EQ(unmarked->m_txEventCount->Text(), "2/3");
    EXPECT_EQ(ShownBands(*Slot(31)), std::vector<std::string>{"BandHot"}) << "mark 2, during the event";
    EXPECT_EQ(ShownBands(*Slot(32)), std::vector<std::string>{"BandNew"});
    EXPECT_EQ(ShownBands(*Slot(33)), std::vector<std::string>{"BandRenewal"});
}

TEST_F(ShopSlotTest, TheFirstBonusDiamondEntryShowsItsLine) {
    auto reward = std::make_shared<NRewardData>();
    auto shop = std::make_shared<NRewardData::NRewardAmountInfo>();
    // This entry also pays out diamonds, but as part of the purchase. Just the way of obtaining
    // tells it from the bonus entry.
    shop->m_RewardObtain = NRewardWay::Shop;
    shop->m_Reposit = NRewardReposit::DiamondInven;
    shop->m_CountMin = 500;
    auto bonus = std::make_shared<NRewardData::NRewardAmountInfo>();
    bonus->m_RewardObtain = NRewardWay::ShopBonus;
    bonus->m_Reposit = NRewardReposit::DiamondInven;
    bonus->m_CountMin = 40;
    // The ordinary entry comes first, so a fill that took the first diamond entry would show 500,
    // and one that added them up 540, instead of 40.
    reward->m_Rewards = {shop, bonus};
    NProductData row = Row(40);
    row.m_JewelPrice = 10;
    // The reward hangs directly on the row, so this test needs no reward table.
    row.m_RewardData = reward;
    NProductData none = Row(41);
    none.m_JewelPrice = 10;
    SetRows({row, none});
    NShopProductGui* slot = Slot(40);
    EXPECT_TRUE(slot->m_DiaBonusBase->ActiveSelf());
    EXPECT_EQ(slot->m_txBonusDia->Text(), "+40 bonus diamonds");
    EXPECT_FALSE(Slot(41)->m_DiaBonusBase->ActiveSelf());
}

TEST_F(ShopSlotTest, ATimedProductWaitsCountsDownAndEndsSoldOut) {
    NProductData row = Row(50);
    row.m_ProductType = NProductType::Cash;
    SetRows({row});
    // One moment serves all cases, and the windows lie hours away from it, so a slow run cannot
    // cross a boundary.
    const eng::DateTime now = eng::DateTime::Now();
    struct Case {
        const char* name;
        int startHours;
        int endHours;
        bool waiting;
        bool soldOut;
        bool counting;
    };
    const Case cases[] = {
        {"before its start, inside its show window", 2, 4, true, false, true},
        {"during its sale", -2, 4, false, false, true},
        {"after its end, still shown", -4, -2, false, true, false},
    };
    for (const Case& c : cases) {
        NetCashProductInfo record = Record(50, 0, 0);
        record.product_type = 5;
        // Just the sale window moves. The show window from Record() still reaches two days to
        // either side, so a sale that ran from four to two hours ago is over while the product is
        // still shown.
        record.start_date = now.AddHours(c.startHours);
        record.end_date = now.AddHours(c.endHours);
        NShopInven::Instance().SetNetCashProductInfoList({record});
        NShopProductGui* slot = Slot(50);
        // The frame lets the slot's own update run before the checks, so they cover the countdown
        // as well as the fill.
        eng::testing::RunFrames(1);
        EXPECT_EQ(slot->m_SelWaitBase->ActiveSelf(), c.waiting) << c.name;
        EXPECT_EQ(slot->m_SoldoutBase->ActiveSelf(), c.soldOut) << c.name;
        // Just the presence of the text is checked, because the time left changes from run to run.
        EXPECT_EQ(!slot->m_txBuyTimer->Text().empty(), c.counting) << c.name;
        // Waiting and sold out both hide the price, so of the three cases it shows only during the
        // sale.
        EXPECT_EQ(slot->m_CashPriceBase->ActiveSelf(), !c.waiting && !c.soldOut) << c.name;
        // The slot is removed before the next case swaps the record, so no earlier slot is around
        // while that one is checked.
        eng::World::DestroyImmediate(&slot->Owner());
    }
}

TEST_F(ShopSlotTest, ARefillReplacesTheDisplayModel) {
    NProductData pictured = Row(60);
    pictured.m_JewelPrice = 10;
    pictured.m_ProductPrefabPath = NShopProductGui::kSamplePicturePath;
    NProductData bare = Row(61);
    bare.m_JewelPrice = 10;
    SetRows({pictured, bare});
    NShopProductGui* slot = Slot(60);
    eng::SceneObject* model = slot->m_ProductPrefabObj.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), &slot->Owner());
    // The count is taken with one model in place, so a refill that added a model without removing
    // the old one would raise it.
    const int children = slot->Owner().ChildCount();
    // The row is the same one again: even an unchanged product gets a new model.
    slot->UpdateProduct(std::shared_ptr<const NProductData>(m_Data->FindProductData(60)));
    eng::testing::RunFrames(1);
    ASSERT_TRUE(slot->m_ProductPrefabObj);
    // The old pointer is just compared and never followed, since its object may already be gone.
    EXPECT_NE(slot->m_ProductPrefabObj.Get(), model);
    EXPECT_EQ(slot->Owner().ChildCount(), children) << "the old model is gone, the new one in its place";

    slot->UpdateProduct(std::shared_ptr<const NProductData>(m_Data->FindProductData(61)));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(slot->m_ProductPrefabObj) << "a row without a model leaves none";
}

TEST_F(ShopSlotTest, AProductLeavingItsShowWindowDropsOutWithoutCoveringTheNextProduct) {
    NProductData leaving = Row(70);
    leaving.m_ShopPage = NShopPage::ShopPage_Gold;
    leaving.m_PageSlot = 1;
    NProductData next = Row(71);
    next.m_ShopPage = NShopPage::ShopPage_Gold;
    next.m_PageSlot = 2;
    next.m_GoldPrice = 300;
    SetRows({leaving, next});
    // Product 70 starts inside both of its windows, so it is listed first by its page slot 1, with
    // 71 behind it.
    NShopInven::Instance().SetNetCashProductInfoList({Record(70, 0, 0)});
    // The shop screen's list, its own frame step kept out (it would ask the server for the catalogue).
    auto* screen = eng::SceneObject::Create("Shop")->AddComponent<NSceneShopRootGui>();
    eng::SceneObject* list = eng::SceneObject::Create("ProductList");
    auto* grid = list->AddComponent<eng::GuiGrid>();
    // The list is an object of its own and not a child of the screen, so it stays active and keeps
    // getting frames after the screen is switched off.
    auto* frame = list->AddComponent<NShopProductFrameGui>();
    frame->mGrid = eng::Ref<eng::GuiGrid>(grid);
    frame->mChildPrefab = NObjectTemplate::Find(NShopProductGui::kPath);
    screen->m_ShopProductFrameGui = eng::Ref<NShopProductFrameGui>(frame);
    // Both rows lie on the Gold page, so the rebuild called below lists the two of them.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Gold;
    screen->Owner().SetActive(false);
    screen->UpdateSceneShopRootGui();
    ASSERT_EQ(grid->GetChildList().size(), 2u);
    // The first slot's object is remembered to show later that it was refilled and not replaced by
    // a new one.
    eng::SceneObject* first = grid->GetChildList().front();

    // Its sale and show windows both end: the next frame drops it and the first slot shows the next product.
    NetCashProductInfo ended = Record(70, 0, 0);
    ended.show_end_date = eng::DateTime::Now().AddHours(-1);
    // Ending the sale as well is what would put the sold-out cover on this slot, the state that
    // must not pass to the next product.
    ended.end_date = ended.show_end_date;
    // The catalogue is changed without asking for a rebuild, so the frame itself has to notice
    // that the window has closed.
    NShopInven::Instance().SetNetCashProductInfoList({ended});
    eng::testing::RunFrames(1);
    ASSERT_EQ(grid->GetChildList().size(), 1u);
    // The object is the one that showed 70 before. It now has to show 71 with its gold price of
    // 300, so a refill must also undo the covers and prices of the earlier product.
    ASSERT_EQ(grid->GetChildList().front(), first);
    auto* slot = first->GetComponent<NShopProductGui>();
    EXPECT_EQ(slot->m_ProductData->m_ProductIndex, 71);
    EXPECT_EQ(ShownPrices(*slot), std::vector<std::string>{"GoldPriceBase"});
    EXPECT_FALSE(slot->m_SoldoutBase->ActiveSelf()) << "the dropped product's cover";
}

}  // namespace shopslot
