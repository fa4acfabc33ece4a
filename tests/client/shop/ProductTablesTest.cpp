// What a product can give (the contents table: heroes first, a box's chance table opened), the mileage
// grade's item rewards, and the small product widgets: the price group with its entries and the confirm
// widget.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NChanceTableDataInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NPriceGroupGui.h"
#include "client/shop/screens/NPriceGui.h"
#include "client/shop/screens/NProductConfirmGui.h"
#include "client/shop/screens/NProductTableGui.h"
#include "client/shop/screens/NShopMileageRewardTableDlg.h"
#include "client/shop/screens/NShopProductGui.h"
#include "client/wire/NetCashProductInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace producttables {

// Fills an NDataManager with small hand-made tables and checks what the shop shows for products
// built on them. A test first gives its products, through SetProducts or its own rows, then
// collects the contents directly or opens a dialog or widget. Heroes, Items and Shown flatten the
// result into plain numbers or strings, kept in their original order, so that one comparison
// covers content, count and order. Widgets that draw later need frames run before they are read.
class ProductTablesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Tests push dialogs through NManagerBase::sm_BaseInstance, so a manager screen has to be
        // up before any test body runs.
        MakeScreen<NManagerBase>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        // Heroes 1 to 3 (grades 3, 5, 5); plain items 11 (grade 2) and 12 (grade 4); box 20 opens chance
        // table 30 of heroes, box 21 table 31 of items, whose two data rows both hold item 11.
        std::vector<NCardData> heroes(3);
        // Heroes 2 and 3 share grade 5 on purpose: only a tie in grade shows that the index
        // decides the order next.
        const int grades[] = {3, 5, 5};
        for (int i = 0; i < 3; ++i) {
            heroes[i].m_CardIndex = i + 1;
            heroes[i].m_InitGrade = grades[i];
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, heroes,
                                  &NCardData::m_CardIndex);
        // Items 20 and 21 are boxes only because m_ChanceId leads to a chance table; 11 and 12
        // leave that field at its default and count as plain items.
        std::vector<NItemData> items(4);
        items[0].m_ItemIndex = 11;
        items[0].m_ItemGrade = 2;
        items[1].m_ItemIndex = 12;
        items[1].m_ItemGrade = 4;
        items[2].m_ItemIndex = 20;
        items[2].m_ChanceId = 30;
        items[3].m_ItemIndex = 21;
        items[3].m_ChanceId = 31;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        // A box is resolved in three steps: item 20 has chance id 30, table 30 names data rows 40
        // and 41, and those rows hold the hero indexes. A number changed in one table must be
        // changed in the next one too.
        testsupport::SetTableRows(m_Data->m_ChanceTableLoad, m_Data->m_ChanceTableMap,
                                  {Chance(30, NRewardReposit::CardInven, {40, 41}),
                                   Chance(31, NRewardReposit::ItemInven, {42, 43})},
                                  &NChanceTable::m_Index);
        // Hero 2 stands in both rows of table 30, which gives the hero list a duplicate to drop.
        // The 0 in row 43 is an id that must yield no entry: the box test expects just the two
        // 11s.
        testsupport::SetTableRows(m_Data->m_ChanceTableDataLoad, m_Data->m_ChanceTableDataMap,
                                  {Data(40, {1, 2}), Data(41, {2, 3}), Data(42, {11}), Data(43, {11, 0})},
                                  &NChanceTableData::m_Index);
    }
    void TearDown() override {
        // The shop inventory is one shared object, and the price group test puts store prices in
        // it. Assigning a fresh one keeps those prices from reaching the next test.
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    // Builds a chance table with a single info block holding one data reference per id. The data
    // rows carry bare numbers, so the reposit given here is what tells whether they mean heroes
    // (CardInven) or items (ItemInven).
    static NChanceTable Chance(int index, NRewardReposit reposit, std::vector<int> dataRows) {
        NChanceTable table;
        table.m_Index = index;
        table.m_RewardReposit = reposit;
        auto info = std::make_shared<NChanceTable::NChanceInfo>();
        for (int id : dataRows) {
            auto data = std::make_shared<NChanceTable::NChanceInfoData>();
            data->m_DataId = id;
            info->m_ChanceInfoData.push_back(data);
        }
        table.m_ChanceInfoList.push_back(info);
        return table;
    }
    // Only the id of each entry is set; everything else stays at its default. The count of 1
    // expected for a box's items is therefore not something these rows ask for.
    static NChanceTableData Data(int index, std::vector<int> ids) {
        NChanceTableData row;
        row.m_Index = index;
        for (int id : ids) {
            auto entry = std::make_shared<NChanceTableDataInfo>();
            entry->m_DataID = id;
            row.m_DataList.push_back(entry);
        }
        return row;
    }
    // Minimum and maximum count are the same, so the amount is fixed and a test can expect an
    // exact number: Item(Shop, 12, 3) must show up as the pair {12, 3}.
    static std::shared_ptr<NRewardData::NRewardBaseItem> Item(NRewardWay way, int index, int count) {
        auto item = std::make_shared<NRewardData::NRewardBaseItem>();
        item->m_RewardObtain = way;
        item->m_RewardItem = index;
        item->m_ObtainChance = 100.0f;
        item->m_CountMin = count;
        item->m_CountMax = count;
        return item;
    }
    // A product of that index giving those entries.
    void SetProducts(
        std::vector<std::pair<int, std::vector<std::shared_ptr<NRewardData::NRewardBase>>>> list) {
        std::vector<NProductData> rows;
        // Taken by non-const reference so that the entry lists can be moved out of the parameter
        // below instead of copied.
        for (auto& [index, entries] : list) {
            auto reward = std::make_shared<NRewardData>();
            reward->m_Rewards = std::move(entries);
            // The reference is good only until the next emplace_back, which may reallocate the
            // vector; it is used within this pass alone.
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = index;
            // The mileage test compares the dialog's title with this pattern, so product 50001 has
            // to be named "Product_50001".
            row.m_ProductName = "Product_" + std::to_string(index);
            row.m_RewardData = reward;
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, rows,
                                  &NProductData::m_ProductIndex);
    }
    static std::vector<int> Heroes(const NProductTableGui::Contents& contents) {
        std::vector<int> indexes;
        for (const auto& hero : contents.heroes) {
            indexes.push_back(hero->m_CardIndex);
        }
        return indexes;
    }
    static std::vector<std::pair<int, int>> Items(const NProductTableGui::Contents& contents) {
        std::vector<std::pair<int, int>> shown;
        for (const auto& item : contents.items) {
            shown.emplace_back(item->ItemIndex(), item->ItemCount());
        }
        return shown;
    }
    // The product is dereferenced unchecked, so SetProducts must have stored that index first.
    // Only Shop entries are asked for, while both heroes and items are accepted as contents.
    NProductTableGui::Contents Contents(int product) {
        return NProductTableGui::CollectContents(*m_Data->FindProductData(product), {NRewardWay::Shop},
                                                 {NRewardReposit::CardInven, NRewardReposit::ItemInven});
    }
    // What the active entries of a grid show: "hero N" or "item N xC", in grid order.
    static std::vector<std::string> Shown(const eng::GuiGrid& grid) {
        std::vector<std::string> shown;
        for (eng::SceneObject* entry : grid.GetChildList()) {
            // The hero component is tried first and counts only when it holds data; otherwise the
            // item component gets its turn. An entry where neither holds data adds no string, so
            // the result can be shorter than the child list.
            if (auto* card = entry->GetComponent<NUpdateCardInstInfo>(); card && card->Card_Data()) {
                shown.push_back("hero " + std::to_string(card->Card_Data()->m_CardIndex));
            } else if (auto* item = entry->GetComponent<NUpdateItemInfo>(); item && item->Item_Inst()) {
                shown.push_back("item " + std::to_string(item->Item_Inst()->ItemIndex()) + " x" +
                                std::to_string(item->Item_Inst()->ItemCount()));
            }
        }
        return shown;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(ProductTablesTest, ABoxOfHeroesListsEachHeroOnceHighestGradeFirst) {
    SetProducts({{1, {Item(NRewardWay::Shop, 20, 1)}}});
    const NProductTableGui::Contents contents = Contents(1);
    // Rows 40 and 41 together give 1, 2, 2, 3. Hero 2 is kept once, heroes 3 and 2 lead with grade
    // 5, and hero 1 follows with grade 3.
    EXPECT_EQ(Heroes(contents), (std::vector<int>{3, 2, 1})) << "grade 5 first, then the higher index";
    EXPECT_TRUE(contents.items.empty()) << "the box itself is not listed";
}

TEST_F(ProductTablesTest, AnItemInTwoDataRowsOfABoxIsListedTwiceEachOnce) {
    // The box comes first in the product with a count of 5, yet item 12 must lead by grade and the
    // box's items must show 1, not 5. Unlike heroes, equal items are not merged. The Clear entry
    // also uses item 11, so if it slipped through it would appear as an extra {11, 9}.
    SetProducts(
        {{1,
          {Item(NRewardWay::Shop, 21, 5), Item(NRewardWay::Shop, 12, 3), Item(NRewardWay::Clear, 11, 9)}}});
    EXPECT_EQ(Items(Contents(1)), (std::vector<std::pair<int, int>>{{12, 3}, {11, 1}, {11, 1}}))
        << "grade 4 first; the box's item once per data row, count 1; another way's entry left out";
}

TEST_F(ProductTablesTest, TheOpenTableShowsOnlyTheLastProductHeroesBeforeItems) {
    // The plain item is placed before the box of heroes, so the expected order can't come from
    // simply following the product's own entries.
    SetProducts({{1, {Item(NRewardWay::Shop, 12, 2), Item(NRewardWay::Shop, 20, 1)}},
                 {2, {Item(NRewardWay::Shop, 11, 4)}}});
    eng::SceneObject* pushed = NManagerBase::sm_BaseInstance->PushDialog(
        NProductTableGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(pushed, nullptr);
    auto* table = pushed->GetComponent<NProductTableGui>();
    // UpdateGui is run as a task, so the grid is read only after some frames have passed.
    table->StartTask(table->UpdateGui(m_Data->FindProductData(1)), "UpdateGui");
    eng::testing::RunFrames(2);
    EXPECT_EQ(Shown(*table->m_grid), (std::vector<std::string>{"hero 3", "hero 2", "hero 1", "item 12 x2"}));
    for (eng::SceneObject* entry : table->m_grid->GetChildList()) {
        // The entries are for display only: no widget anywhere inside one may keep a collider,
        // since that would let it take touches.
        for (eng::GuiWidget* widget : entry->GetComponentsInChildren<eng::GuiWidget>(true)) {
            EXPECT_FALSE(widget->HasCollider()) << entry->Name() << " can be touched";
        }
    }
    // The same open table goes from four entries to one, which shows that the heroes and the item
    // of product 1 don't linger.
    table->StartTask(table->UpdateGui(m_Data->FindProductData(2)), "UpdateGui");
    eng::testing::RunFrames(2);
    EXPECT_EQ(Shown(*table->m_grid), (std::vector<std::string>{"item 11 x4"}));
}

TEST_F(ProductTablesTest, TheMileageTableListsTheGradeProductsShopItems) {
    SetProducts({{50001, {Item(NRewardWay::Shop, 12, 2), Item(NRewardWay::Event, 11, 1)}},
                 {50002, {Item(NRewardWay::Event, 11, 1)}}});
    // The dialog takes its product from this static index, so it is set before the push.
    NShopMileageRewardTableDlg::sm_MileageProductIndex = 50001;
    NManagerBase::sm_BaseInstance->PushDialog(NShopMileageRewardTableDlg::kPath,
                                              GameLoad::CachingType::Mortality_LoadStep);
    eng::testing::RunFrames(2);
    NShopMileageRewardTableDlg* dialog = NShopMileageRewardTableDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_RewardTitle->Text(), "Product_50001");
    EXPECT_EQ(Shown(*dialog->m_Grid), (std::vector<std::string>{"item 12 x2"}));

    // A grade whose product gives no shop item: its title and an empty grid.
    NShopMileageRewardTableDlg::sm_MileageProductIndex = 50002;
    // Called directly on the open dialog, with no frames run before the checks: title and grid
    // must both be up to date when it returns. The earlier "item 12 x2" has to be gone as well.
    dialog->UpdateMileageReward();
    EXPECT_EQ(dialog->m_RewardTitle->Text(), "Product_50002");
    EXPECT_TRUE(Shown(*dialog->m_Grid).empty());
}

TEST_F(ProductTablesTest, ThePriceGroupListsTheStorePriceThenEachGameCurrencyNextFrame) {
    NProductData row;
    row.m_ProductIndex = 7;
    row.m_GoldPrice = 1'000;
    // A sale of 0.1 takes a tenth off: gold 1,000 becomes 900 and diamonds 40 become 36. The
    // dragon scale price of 2 is expected to stay 2.
    row.m_SerialSale = 0.1f;
    row.m_DiamondPrice = 40;
    row.m_DragonScale3Price = 2;
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {row},
                              &NProductData::m_ProductIndex);
    NetCashProductInfo cash;
    // The store price finds its product by this index, which must equal m_ProductIndex above.
    cash.shop_index = 7;
    cash.price = 1'200;
    NShopInven::Instance().SetNetCashProductInfoList({cash});
    eng::SceneObject* root = eng::SceneObject::Create("Offer");
    NPriceGroupGui* group = NPriceGroupGui::AddTo(*root, "PriceGroup", 0.0f, 0.0f);
    group->SetProductInstance(std::make_shared<NProductInstance>(m_Data->FindProductData(7)));
    EXPECT_EQ(group->m_PriceTable->Owner().ChildCount(), 0) << "drawn in the next frame";
    eng::testing::RunFrames(2);
    std::vector<std::string> shown;
    for (eng::SceneObject* entry : group->m_PriceTable->GetChildList()) {
        const NPriceGui* price = entry->GetComponent<NPriceGui>();
        shown.push_back(eng::EnumToString(price->m_Wealth) + " " + price->m_lbPrice->Text());
        // The icon list is indexed by the WealthType value, None included, so exactly the icon at
        // the entry's own currency may be active. Reordering the enum or the icons alone would
        // break this.
        const auto wealth = static_cast<std::size_t>(price->m_Wealth);
        for (std::size_t i = 0; i < price->m_WealthIcons.size(); ++i) {
            EXPECT_EQ(price->m_WealthIcons[i]->ActiveSelf(), i == wealth) << shown.back() << " icon " << i;
        }
    }
    // The two escaped bytes are the yen sign in UTF-8. The space after them also ends the hex
    // escape; without it the digit 1 would be read as part of the escape.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"None \xc2\xa5 1,200", "Gold 900", "Diamond 36", "DragonScales3 2"}));

    // Set again, the entries are reused.
    group->SetProductInstance(std::make_shared<NProductInstance>(m_Data->FindProductData(7)));
    eng::testing::RunFrames(2);
    // ChildCount looks at the table's own object and GetChildList at what the table lays out. Both
    // being 4 rules out a second set of entries, whether listed or left aside.
    EXPECT_EQ(group->m_PriceTable->Owner().ChildCount(), 4);
    EXPECT_EQ(group->m_PriceTable->GetChildList().size(), 4u);
}

// A price's icon wears its currency's picture: the wealth item row's icon (none for a store price).
TEST_F(ProductTablesTest, APriceEntrysIconIsItsCurrencysPicture) {
    std::vector<NItemData> rows(2);
    // A currency's picture comes from the item table, in the row that GetWealthDataIndex names, so
    // the rows are keyed by that index rather than by a made-up number.
    rows[0].m_ItemIndex = NConstants::GetWealthDataIndex(WealthType::Ruby);
    rows[0].m_IconSpriteName = "icon_ruby";
    rows[1].m_ItemIndex = NConstants::GetWealthDataIndex(WealthType::Gold);
    rows[1].m_IconSpriteName = "icon_gold";
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, rows, &NItemData::m_ItemIndex);
    eng::SceneObject* object = NObjectTemplate::Find(NPriceGui::kPath)->Instantiate();
    auto* entry = object->GetComponent<NPriceGui>();
    const struct {
        WealthType wealth;
        std::string picture;
    } cases[] = {{WealthType::Ruby, "icon_ruby"}, {WealthType::Gold, "icon_gold"}, {WealthType::None, ""}};
    // One entry goes through all the cases in turn, so each pass also checks that the picture of
    // the currency before it is replaced.
    for (const auto& c : cases) {
        entry->SetGui(c.wealth, 10, c.wealth == WealthType::None ? "$ 9.99" : "");
        eng::testing::RunFrames(1);
        const eng::SceneObject* icon = entry->m_WealthIcons[static_cast<std::size_t>(c.wealth)].Get();
        ASSERT_TRUE(icon && icon->ActiveSelf()) << c.picture;
        EXPECT_EQ(icon->GetComponent<eng::GuiSprite>()->SpriteName(), c.picture);
    }
    eng::World::DestroyImmediate(object);
}

TEST_F(ProductTablesTest, APriceEntryShortensFromAThousandAndShowsItsFixedText) {
    eng::SceneObject* object = NObjectTemplate::Find(NPriceGui::kPath)->Instantiate();
    auto* entry = object->GetComponent<NPriceGui>();
    entry->SetGui(WealthType::Ruby, 999, "");
    eng::testing::RunFrames(1);
    EXPECT_EQ(entry->m_lbPrice->Text(), "999");
    // This amount is above 2,147,483,647, the largest signed 32-bit value, but still fits an
    // unsigned one. Divided by 1,000 it gives 4,000,000 and the K; passing through a signed int
    // would spoil it.
    entry->SetGui(WealthType::Ruby, 4'000'000'000u, "");
    eng::testing::RunFrames(1);
    EXPECT_EQ(entry->m_lbPrice->Text(), "4,000,000K") << "the whole unsigned amount";
    // With a fixed text given, the text is shown as it stands and the amount of 0 doesn't appear.
    entry->SetGui(WealthType::None, 0, "$ 9.99");
    eng::testing::RunFrames(1);
    EXPECT_EQ(entry->m_lbPrice->Text(), "$ 9.99");
}

TEST_F(ProductTablesTest, TheConfirmWidgetNamesTheProductAndMakesItsModelOnce) {
    NProductData pictured;
    pictured.m_ProductIndex = 8;
    pictured.m_ProductName = "Product_8";
    pictured.m_ProductPrefabPath = NShopProductGui::kSamplePicturePath;
    // The copy keeps the prefab path, so the second product has a model to make too. Without one,
    // a count that stays at 1 would prove nothing.
    NProductData other = pictured;
    other.m_ProductIndex = 9;
    other.m_ProductName = "Product_9";
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {pictured, other},
                              &NProductData::m_ProductIndex);
    eng::SceneObject* object = NObjectTemplate::Find(NProductConfirmGui::kPath)->Instantiate();
    auto* widget = object->GetComponent<NProductConfirmGui>();
    widget->SetProdectInst(std::make_shared<NProductInstance>(m_Data->FindProductData(8)));
    EXPECT_EQ(widget->m_txItemName->Text(), "Product_8");
    EXPECT_EQ(widget->m_PrefabContainer->ChildCount(), 1);
    // The name must follow the new product while the model count stays at 1, so a second call may
    // not add another model beside the first.
    widget->SetProdectInst(std::make_shared<NProductInstance>(m_Data->FindProductData(9)));
    EXPECT_EQ(widget->m_txItemName->Text(), "Product_9");
    EXPECT_EQ(widget->m_PrefabContainer->ChildCount(), 1) << "the container keeps its first model";
}

}  // namespace producttables
