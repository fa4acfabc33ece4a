// The item inventory grid on its own: the filters a host sets, new items first and the sort, the selection
// kept over a listing, incremental removal, the batch by grade, the category tabs of the item scene that
// configure it, and the decomposition's prices.
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/content/NClientContent.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemGradeSelectDlg.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelMatInvenGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiWidget.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using GameSort::FilterType;
using Seqs = std::vector<std::uint64_t>;

// Rows: 10..15 weapons of grade 1..6, 20 armour, 21 gloves, 22 shoes, 23 ring, 24 necklace, 25 an enhance
// material, 26 a weapon charm, 27 a potential, 28 a plain material, 29 a grade-2 weapon boosting its
// enhancement (factor 1.5).
constexpr std::uint32_t kWeapon = 10;

// One item to put in the store: the sequence number the tests assert on and the index of the row
// it uses. The two are independent, so several items can share a row, as seqs 1 and 2 both use row
// 11 in the batch test.
struct Held {
    std::uint64_t seq;
    std::uint32_t index;
};

// Fixture with a session, a small item table and one grid wired by hand. Some tests call TearDown
// and SetUp themselves between table cases, so both must work repeatedly within one test and leave
// nothing behind in the static state they touch.
class ItemGridTest : public testsupport::ClientTest {
protected:
    // Points at the panel under test and does not own it. SetUp and UseMaterialPanel both replace
    // it, so a pointer to the grid kept from before either call is stale.
    NPanelItemInvenGui* m_Grid = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject::Create("Session")->AddComponent<NSession>();
        auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        using testsupport::ItemRow;
        std::vector<NItemData> rows;
        // Weapon rows take the first six positions, so grade g has index 10 + g - 1 and sits at
        // rows[g - 1]. Grade 4, for example, is index 13 at rows[3].
        for (int grade = 1; grade <= 6; ++grade) {
            rows.push_back(ItemRow(kWeapon + grade - 1, NItemType::Weapon, NItemUseType::Permanent));
            rows.back().m_ItemGrade = grade;
        }
        // The order of this table matters: the lines below reach rows by position and take the
        // last one for index 29. Add a row in the middle or at the end and those positions have to
        // move with it.
        const std::pair<std::uint32_t, NItemType> others[] = {
            {20, NItemType::Armor},  {21, NItemType::Gloves},    {22, NItemType::Shose},
            {23, NItemType::Ring},   {24, NItemType::Necklace},  {25, NItemType::MaterialEnhance},
            {26, NItemType::Weapon}, {27, NItemType::Potential}, {28, NItemType::Material},
            {29, NItemType::Weapon}};
        for (const auto& [index, type] : others) {
            rows.push_back(ItemRow(index, type, NItemUseType::Permanent));
            // One shared grade makes these rows tie with weapon 11, so the expected lists also
            // check the second sort key, the item index: 29 comes before 28 and 11 comes last of
            // the grade.
            rows.back().m_ItemGrade = 2;
        }
        // Six weapons come first and 26 is the seventh entry of the table, hence position 12. It
        // keeps the type Weapon and differs by its group, so a filter that looked at the type
        // alone would list it among the weapons.
        rows[6 + 6].m_ItemGroup = NItemGroup::Charm;  // 26
        rows.back().m_EnhanceAmp = 1.5f;              // 29
        rows[3].m_Trade = NItemTrade::Able;           // 13, the one tradable row
        rows[1].m_MaterialKey = 7;                    // 11 and 29 share a material key
        rows.back().m_MaterialKey = 7;
        // The rows are moved away here, so every change by position has to come before this call.
        testsupport::SetItemRows(*data, std::move(rows));
        eng::SceneObject* panel = eng::SceneObject::Create("ItemInven");
        m_Grid = panel->AddComponent<NPanelItemInvenGui>();
        // The panel gets its list, counter and empty sign by hand, since it is built from a bare
        // object here and not from a template. Listing and the assertions on the count and the
        // empty sign both go through these three references.
        m_Grid->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", panel)->AddComponent<eng::GuiGrid>());
        m_Grid->m_txItemCount =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Count", panel)->AddComponent<eng::GuiLabel>());
        m_Grid->m_EmptyObject =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Empty", panel)->AddComponent<eng::GuiLabel>());
        // The direction is static and outlives the grid, so a test that turned it would change the
        // order in the next one. Despite the name, true lists high grades first, and most expected
        // lists below rely on that.
        NPanelItemInvenGui::m_IsLow = true;
    }
    // The grid's parts on a material panel instead of the plain grid.
    void UseMaterialPanel() {
        eng::SceneObject* panel = eng::SceneObject::Create("MatInven");
        auto* materials = panel->AddComponent<NPanelMatInvenGui>();
        // The old grid is destroyed while m_Grid still points at it, so this has to stay ahead of
        // the assignment below. Afterwards the material panel is the one grid left, which the test
        // on sm_Instance depends on.
        eng::World::DestroyImmediate(&m_Grid->Owner());
        m_Grid = materials;
        auto* grid = eng::SceneObject::Create("Grid", panel)->AddComponent<eng::GuiGrid>();
        m_Grid->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        m_Grid->m_txItemCount =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Count", panel)->AddComponent<eng::GuiLabel>());
        m_Grid->m_EmptyObject =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Empty", panel)->AddComponent<eng::GuiLabel>());
    }
    void TearDown() override {
        // The store is a singleton that outlives the fixture's objects. Without this, items held
        // by one test or table case would still be listed in the next.
        NItemInven::Instance().Clear();
        ClientTest::TearDown();
    }

    // Hands the store a complete list, as a full item message does, so a second call replaces what
    // was held before. The hero frame test uses this: after holding sixteen items it holds two new
    // ones and expects none of the old.
    static void Hold(const std::vector<Held>& held) {
        std::vector<NetItemInfo> list;
        for (const Held& h : held) {
            list.push_back(testsupport::ItemRecord(h.seq, h.index, 1));
        }
        NItemInven::Instance().RecvItemListAll(list);
    }
    // Holds sixteen items, one for each row, with the sequence number 100 + index. An expected 113
    // therefore reads directly as the item on row 13, the tradable grade-4 weapon.
    static void HoldOnePerRow() {
        std::vector<Held> held;
        for (std::uint32_t index :
             {10u, 11u, 12u, 13u, 14u, 15u, 20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u}) {
            held.push_back({100 + index, index});
        }
        Hold(held);
    }
    // Reads the sequence numbers from the grid's slots in display order, so one comparison checks
    // both the filter and the sort. A slot without an item becomes 0 instead of being skipped,
    // which makes a leftover empty slot fail the comparison.
    Seqs Listed() const {
        Seqs seqs;
        for (NUpdateItemInfo* slot : m_Grid->Slots()) {
            seqs.push_back(slot->Item_Inst() ? slot->Item_Inst()->ItemSeq() : 0);
        }
        return seqs;
    }
    // Looks an item up in the store, so it has to come after Hold. Changes made through the
    // result, such as a lock or a new mark, reach the item the grid lists. Being static, it can
    // also be called from the captureless lambdas in the tables below.
    static std::shared_ptr<NItemInstance> Item(std::uint64_t seq) {
        return NItemInven::Instance().FindItemInst(seq);
    }
};

// All cases run on the same grid, one after another, so SetFilter must fully replace the previous
// setting. The accessories case shows it: it follows one that chose the weapon filter, and would
// list nothing if that choice stayed.
TEST_F(ItemGridTest, TheFiltersAHostSetsDecideWhatIsListed) {
    HoldOnePerRow();
    struct Case {
        const char* name;
        std::vector<FilterType> filters;
        FilterType selected;
        bool charm;
        Seqs expected;  // in sorted order: grade high first, then item index high first
    };
    // Worked order for the first case: 115 to 112 are grades 6 to 3, then 129 down to 111 are the
    // grade-2 rows by falling index, and 110 is grade 1. The charm 126 is absent. The single
    // Potential case shows that one type narrows the list even while the selected filter is All.
    const std::vector<Case> cases = {
        {"no filter types: every item but charms",
         {},
         FilterType::All,
         false,
         {115, 114, 113, 112, 129, 128, 127, 125, 124, 123, 122, 121, 120, 111, 110}},
        {"only All: the same",
         {FilterType::All},
         FilterType::All,
         false,
         {115, 114, 113, 112, 129, 128, 127, 125, 124, 123, 122, 121, 120, 111, 110}},
        {"gear: the four types and the enhance material",
         {FilterType::All, FilterType::Weapon, FilterType::Armor, FilterType::Gloves, FilterType::Shose},
         FilterType::All,
         false,
         {115, 114, 113, 112, 129, 125, 122, 121, 120, 111, 110}},
        {"the weapon filter lists enhance materials too",
         {FilterType::All, FilterType::Weapon},
         FilterType::Weapon,
         false,
         {115, 114, 113, 112, 129, 125, 111, 110}},
        {"accessories",
         {FilterType::All, FilterType::Ring, FilterType::Necklace},
         FilterType::All,
         false,
         {124, 123}},
        {"one filter type alone", {FilterType::Potential}, FilterType::All, false, {127}},
        {"charms only with the charm flag",
         {FilterType::All, FilterType::Weapon},
         FilterType::All,
         true,
         {126}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Grid->SetFilter(c.filters, c.charm);
        // A chosen type goes through OpenItemInven, the way a pick from the list would, while All
        // uses the plain listing after SetFilter. Both ways in are covered by the same table.
        if (c.selected != FilterType::All) {
            m_Grid->OpenItemInven(c.selected);
        } else {
            m_Grid->UpdateItemInvenGuiBySession();
        }
        EXPECT_EQ(Listed(), c.expected);
    }
}

TEST_F(ItemGridTest, TheHostsNarrowingFiltersTakeItemsOut) {
    HoldOnePerRow();
    Item(110)->SetIsLock(true);
    struct Case {
        const char* name;
        // A plain function pointer taking the grid as its argument: the grid is rebuilt for each
        // case, so a lambda holding the grid from the time the table was written would use a
        // destroyed one.
        void (*set)(NPanelItemInvenGui&);
        Seqs expected;
    };
    const std::vector<Case> cases = {
        {"grades 5 and 6",
         [](NPanelItemInvenGui& g) {
             // Grade filters add up: two calls list both grades, and the second does not replace
             // the first.
             g.SetFilterGrade(5);
             g.SetFilterGrade(6);
         },
         {115, 114}},
        {"one item index", [](NPanelItemInvenGui& g) { g.AddFilterItemIndex(12); }, {112}},
        {"locked ones left out",
         [](NPanelItemInvenGui& g) {
             // Item 110 is the one item of grade 1 and is locked, so the two filters together
             // leave nothing. Had the lock been ignored, 110 would be listed.
             g.SetExceptLock(true);
             g.SetFilterGrade(1);
         },
         {}},
        {"a type left out",
         [](NPanelItemInvenGui& g) {
             // Grades 1 and 6 belong to weapons alone in this table. Leaving the weapon type out
             // therefore empties the list, and the enhance material 125 cannot slip in because its
             // grade is 2.
             g.SetExceptItemType(NItemType::Weapon);
             g.SetFilterGrade(1);
             g.SetFilterGrade(6);
         },
         {}},
        {"an item left out by guid",
         [](NPanelItemInvenGui& g) {
             g.SetFilterGrade(6);
             g.SetFilterGrade(5);
             g.SetExceptItemGuid(Item(115));
         },
         {114}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Narrowing filters collect on the grid, so each case gets a fresh fixture. The calls stay
        // paired: the first TearDown closes the framework's own SetUp, and the framework's final
        // TearDown closes the last SetUp made here.
        TearDown();
        SetUp();
        HoldOnePerRow();
        Item(110)->SetIsLock(true);
        m_Grid->SetFilter({FilterType::All, FilterType::Weapon}, false);
        // Runs after SetUp has put the new grid in m_Grid, and narrows on top of the weapon filter
        // set just before.
        c.set(*m_Grid);
        m_Grid->UpdateItemInvenGuiBySession();
        EXPECT_EQ(Listed(), c.expected);
        // The empty sign has to follow the list both ways: shown for an empty result and hidden as
        // soon as one item is listed.
        EXPECT_EQ(m_Grid->m_EmptyObject->Owner().ActiveSelf(), c.expected.empty());
    }
}

// The material panel is the grid's variant: every item filter of the grid, the direction toggle and the
// counter apply to it unchanged (its items sort by the grid's keys, new ones not put first).
TEST_F(ItemGridTest, TheMaterialPanelListsItemsThroughEveryFilterOfTheGrid) {
    struct Case {
        const char* name;
        void (*set)(NPanelItemInvenGui&);
        std::vector<FilterType> filters;
        bool charm;
        Seqs expected;
    };
    const std::vector<FilterType> weapons{FilterType::Weapon};
    // The weapon type lets through the weapons and the enhance material 125, and each case narrows
    // that set. Key 7 leaves rows 11 and 29, the trade filter leaves 13, and leaving the weapon
    // type out keeps just 125, so the enhance material is judged by its own type there.
    const std::vector<Case> cases = {
        {"weapons and their enhance material, high first",
         [](NPanelItemInvenGui&) {},
         weapons,
         false,
         {115, 114, 113, 112, 129, 125, 111, 110}},
        {"locked ones left out",
         [](NPanelItemInvenGui& g) {
             g.SetExceptLock(true);
             g.SetFilterGrade(1);
         },
         weapons,
         false,
         {}},
        {"tradable ones only",
         [](NPanelItemInvenGui& g) { g.SetFilterTradeDisable(true); },
         weapons,
         false,
         {113}},
        {"an item left out by guid",
         [](NPanelItemInvenGui& g) {
             g.SetFilterGrade(6);
             g.SetFilterGrade(5);
             g.SetExceptItemGuid(Item(115));
         },
         weapons,
         false,
         {114}},
        {"a type left out",
         [](NPanelItemInvenGui& g) { g.SetExceptItemType(NItemType::Weapon); },
         weapons,
         false,
         {125}},
        {"charms only", [](NPanelItemInvenGui&) {}, weapons, true, {126}},
        {"item indexes",
         [](NPanelItemInvenGui& g) {
             g.AddFilterItemIndex(12);
             g.AddFilterItemIndex(14);
         },
         weapons,
         false,
         {114, 112}},
        {"material keys",
         [](NPanelItemInvenGui& g) { g.m_FilterMaterialKeyList = {7}; },
         weapons,
         false,
         {129, 111}},
        {"enhance level 1, which none has",
         [](NPanelItemInvenGui& g) { g.m_FilterItemEnhance = 1; },
         weapons,
         false,
         {}},
        {"enhance level 0 and grade 2",
         [](NPanelItemInvenGui& g) {
             // The held items are at enhance level 0, so this filter alone takes none out and the
             // grade decides: 129, 125 and 111 remain. The case above asks for level 1 and gets
             // nothing.
             g.m_FilterItemEnhance = 0;
             g.SetFilterGrade(2);
         },
         weapons,
         false,
         {129, 125, 111}},
        {"the exclusive hero group",
         [](NPanelItemInvenGui& g) { g.SetFilterExclusiveCardGroup(3); },
         weapons,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Has to follow SetUp, which builds a plain grid, and precede the filters, which would
        // otherwise be set on the grid that is about to be destroyed.
        UseMaterialPanel();
        HoldOnePerRow();
        Item(110)->SetIsLock(true);
        m_Grid->SetFilter(c.filters, c.charm);
        c.set(*m_Grid);
        m_Grid->UpdateItemInvenGuiBySession();
        EXPECT_EQ(Listed(), c.expected);
        EXPECT_EQ(m_Grid->m_EmptyObject->Owner().ActiveSelf(), c.expected.empty());
        // The count does not depend on the filters: it stays 16 even in the cases that list
        // nothing.
        EXPECT_EQ(m_Grid->m_txItemCount->Text(), "16") << "the counter counts the whole store";
    }
    // The direction toggle turns the order; a new item is not put first.
    TearDown();
    SetUp();
    UseMaterialPanel();
    HoldOnePerRow();
    Item(112)->SetNewItem(true);
    auto* toggle = eng::SceneObject::Create("HighLow", &m_Grid->Owner())->AddComponent<eng::GuiToggle>();
    // SetUp left the static direction at high first. The toggle says the opposite, so the listing
    // has to take the direction from the toggle and write it to m_IsLow, which is checked below.
    toggle->Set(false);
    m_Grid->m_ToggleHighLow = eng::Ref<eng::GuiToggle>(toggle);
    m_Grid->SetFilter(weapons, false);
    m_Grid->UpdateItemInvenGuiBySession();
    EXPECT_FALSE(NPanelItemInvenGui::m_IsLow);
    // Low first turns both keys: grade 1 is 110, then grade 2 runs 111, 125, 129 by rising index,
    // then grades 3 to 6. Item 112 is marked new and still stands in its grade's place.
    EXPECT_EQ(Listed(), (Seqs{110, 111, 125, 129, 112, 113, 114, 115}));
    EXPECT_EQ(NPanelMatInvenGui::sm_MatInvenGui.Get(), m_Grid);
    EXPECT_EQ(NPanelItemInvenGui::sm_Instance.Get(), m_Grid) << "the material panel is the live grid";
}

TEST_F(ItemGridTest, NewItemsComeFirstWhateverTheDirectionAndEqualItemsCompareEqual) {
    // The grades by seq are 1, 6, 3 and 2. With 1 and 4 marked new, high first gives 4 (grade 2)
    // before 1 (grade 1), then 2 (grade 6) before 3 (grade 3). The direction orders the items
    // inside both groups but never the groups themselves.
    Hold({{1, 10}, {2, 15}, {3, 12}, {4, 11}});
    Item(1)->SetNewItem(true);
    Item(4)->SetNewItem(true);
    m_Grid->SetFilter({}, false);
    m_Grid->UpdateItemInvenGuiBySession();
    EXPECT_EQ(Listed(), (Seqs{4, 1, 2, 3}));
    NPanelItemInvenGui::m_IsLow = false;
    auto* toggle = eng::SceneObject::Create("HighLow", &m_Grid->Owner())->AddComponent<eng::GuiToggle>();
    toggle->Set(false);
    m_Grid->m_ToggleHighLow = eng::Ref<eng::GuiToggle>(toggle);
    m_Grid->UpdateItemInvenGuiBySession();
    EXPECT_EQ(Listed(), (Seqs{1, 4, 3, 2})) << "lower first, new ones still ahead";
    EXPECT_EQ(NPanelItemInvenGui::ItemSort(Item(1).get(), Item(1).get()), 0);
    // A copy is a different object with the same values, so a result of 0 shows that the
    // comparison rests on the sort keys and not on the address.
    const NItemInstance copy(*Item(2));
    EXPECT_EQ(NPanelItemInvenGui::ItemSort(Item(2).get(), &copy), 0);
}

// An item without a record or a data row goes after every item with one, in either direction: the order
// stays strict, so the sort keeps the items with rows in order around it.
TEST_F(ItemGridTest, ItemsWithoutARowSortLastInEitherDirection) {
    Hold({{1, 10}});
    const NItemInstance* withRow = Item(1).get();
    NItemInfo record;
    record.item_seq = 2;
    // No row has index 999, so this item has a record but no data row. That is a different state
    // from the null pointer in the table, and both must sort the same way.
    record.item_index = 999;
    const NItemInstance rowlessItem(std::make_shared<NItemInfo>(record));
    const NItemInstance* rowless = &rowlessItem;
    ASSERT_TRUE(withRow && withRow->ItemData() && !rowless->ItemData());
    struct Case {
        const char* what;
        const NItemInstance* a;
        const NItemInstance* b;
        int order;
    };
    // The expected signs hold for both directions, unlike those of ordinary keys. The pairs are
    // given both ways round because a sort needs the answers to mirror each other, and two items
    // without a row must be equal: if each claimed to come after the other, the order would
    // contradict itself.
    const Case cases[] = {
        {"no record after one", nullptr, withRow, 1}, {"one before no record", withRow, nullptr, -1},
        {"no row after one", rowless, withRow, 1},    {"one before no row", withRow, rowless, -1},
        {"two without", nullptr, rowless, 0},
    };
    for (bool isLow : {true, false}) {
        for (const Case& c : cases) {
            EXPECT_EQ(NPanelItemInvenGui::CompareItems(c.a, c.b, isLow), c.order)
                << c.what << ", low " << isLow;
        }
    }
}

TEST_F(ItemGridTest, AListingKeepsTheMarksAndRemovalTakesOneSlotOff) {
    Hold({{1, 10}, {2, 11}, {3, 12}});
    m_Grid->SetFilter({}, false);
    m_Grid->UpdateItemInvenGuiBySession();
    // Marks live on the slot while the listing may rebuild the slots, so the same listing is run
    // again after the mark to see it survive. Slots are looked up by the sequence number written
    // as text.
    m_Grid->FindItemInfo("2")->SetSelected(true);
    m_Grid->UpdateItemInvenGuiBySession();
    EXPECT_EQ(m_Grid->SelectedObjects(), (Seqs{2}));
    // Takes the item off the grid and not out of the store. Three items are still held afterwards,
    // which is why the counter below reads 3 with two slots left.
    m_Grid->RemoveItemInstToGrid(std::string("3"));
    EXPECT_EQ(Listed(), (Seqs{2, 1}));
    // The panel's own slot list has to shrink together with the visible grid; an entry left here
    // would refer to a slot that is no longer shown.
    EXPECT_EQ(m_Grid->m_UpdateItemInfoList.size(), 2u);
    m_Grid->RemoveItemInstToGrid(std::string("99"));
    EXPECT_EQ(m_Grid->m_txItemCount->Text(), "3") << "a guid no slot shows still recounts";
}

TEST_F(ItemGridTest, TheBatchByGradeSelectsUnlockedItemsOfTheTickedGradesForTheOpenPanel) {
    // Seqs 1, 2 and 4 are grade 2, and each stands for one rule: 1 is plain, 2 gets locked, and 4
    // uses row 29, which boosts its enhancement. Seqs 3 and 5 have grades that are not ticked.
    Hold({{1, 11}, {2, 11}, {3, 12}, {4, 29}, {5, 15}});
    Item(2)->SetIsLock(true);
    m_Grid->SetFilter({}, false);
    m_Grid->UpdateItemInvenGuiBySession();
    // The batch call below is not given a panel; it finds the open decomposition panel by itself.
    // The panel therefore has to exist before ItemGradeSelect runs.
    auto* panel = eng::SceneObject::Create("Decompose")->AddComponent<NItemDecompositionGui>();
    std::array<bool, 6> grades{};
    // Grades are counted from 1 and the array from 0, so grade g is at g - 1.
    grades[1] = true;  // grade 2
    m_Grid->ItemGradeSelect(grades, false, false);
    EXPECT_EQ(panel->m_SelectedItemList, (Seqs{1})) << "not the locked one, nor the boosting material";
    EXPECT_EQ(m_Grid->SelectedObjects(), (Seqs{1}));
    // Empties the panel's selection first, so the second result comes from the second batch alone.
    panel->UnSelectedItemListAll();
    // The last argument lets boosting materials in. Item 4 now joins ahead of item 1, in the order
    // of the listing: same grade, higher index. The locked item 2 still stays out.
    m_Grid->ItemGradeSelect(grades, false, true);
    EXPECT_EQ(panel->m_SelectedItemList, (Seqs{4, 1}));
}

TEST_F(ItemGridTest, TheGradeDialogHidesTheMaterialOptionForDecompositionAndPassesItsTicks) {
    Hold({{1, 14}, {2, 15}});
    m_Grid->SetFilter({}, false);
    m_Grid->UpdateItemInvenGuiBySession();
    auto* panel = eng::SceneObject::Create("Decompose")->AddComponent<NItemDecompositionGui>();
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NItemGradeSelectDlg_Path)->Instantiate();
    auto* dialog = object->GetComponent<NItemGradeSelectDlg>();
    ASSERT_NE(dialog, nullptr);
    // The dialog needs a frame to start before its parts are checked. The decomposition panel was
    // made earlier, so the dialog finds it open when it decides whether to hide the material
    // option.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(dialog->m_MaterialItemGroup->ActiveSelf());
    // Button 4 stands for grade 5. Setting the toggle must reach the dialog's grade array by its
    // change handler, and OK then passes the array on: seq 1 uses row 14 of grade 5 and is
    // selected, while seq 2 of grade 6 is not.
    dialog->m_checkBtns[4]->Set(true);
    EXPECT_TRUE(dialog->m_Grades[4]);
    dialog->OnClick_SelectOK();
    EXPECT_EQ(panel->m_SelectedItemList, (Seqs{1}));
}

TEST_F(ItemGridTest, DecompositionCostsThreeThousandGoldOrOneRubyAGrade) {
    Hold({{1, 14}, {2, 14}, {3, 14}, {4, 28}});
    eng::SceneObject* object =
        NObjectTemplate::Find(NConstants::NItemDecompositionChoisePreFab_Path)->Instantiate();
    auto* choice = object->GetComponent<NItemDecompositionChoiseGui>();
    ASSERT_NE(choice, nullptr);
    choice->OpenGui({1, 2, 3}, false);
    // The price follows the sum of the grades: three items of grade 5 make 15, so 15 x 3000 =
    // 45000 gold, or 15 rubies.
    EXPECT_EQ(choice->GoldPrice(), 45000u);
    EXPECT_EQ(choice->RubyPrice(), 15u);
    choice->OpenGui({4, 99}, false);
    EXPECT_EQ(choice->GoldPrice(), 6000u) << "a grade-2 material row; an item not held adds nothing";
    EXPECT_EQ(choice->RubyPrice(), 2u);
    // The flag says the numbers are heroes. An item with seq 1 is held and would cost 15000 gold,
    // so a price of 0 shows that the number is not looked up among the items.
    choice->OpenGui({1}, true);
    EXPECT_EQ(choice->GoldPrice(), 0u) << "heroes cost nothing here";
}

// The item scene's tabs list the grid at their own start, before the grid's: that listing already shows the
// saved direction, and saves it unchanged. Elsewhere the saved direction is neither shown nor written.
TEST_F(ItemGridTest, AListingBeforeTheGridsStartKeepsTheSavedDirection) {
    struct Case {
        const char* name;
        NSceneStage stage;
        bool toggleAfter;
    };
    for (const Case& c : {Case{"item scene", NSceneStage::SceneStage_Item, false},
                          Case{"another screen", NSceneStage::SceneStage_ItemEnhance, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Hold({{1, 10}, {2, 15}});
        NSession::sm_Session()->SetCurrentStage(c.stage);
        // The saved direction is low first and the toggle below starts at high first. Since the
        // two differ, the result tells which one the listing used. It is set again for each case
        // because the setting is static.
        NConfigManager::SetHeroHighLow(false);
        // An inactive grid has not run its start, which recreates the order of the item scene: a
        // listing first, the start later.
        m_Grid->Owner().SetActive(false);
        auto* toggle = eng::SceneObject::Create("HighLow", &m_Grid->Owner())->AddComponent<eng::GuiToggle>();
        toggle->Set(true);
        m_Grid->m_ToggleHighLow = eng::Ref<eng::GuiToggle>(toggle);
        m_Grid->SetFilter({}, false);
        m_Grid->UpdateItemInvenGuiBySession();
        EXPECT_EQ(toggle->Value(), c.toggleAfter);
        EXPECT_EQ(NPanelItemInvenGui::m_IsLow, c.toggleAfter);
        // Seq 1 is grade 1 and seq 2 is grade 6. In the item scene the saved low first wins and
        // gives 1, 2; on another screen the toggle stays on and gives 2, 1.
        EXPECT_EQ(Listed(), c.toggleAfter ? (Seqs{2, 1}) : (Seqs{1, 2}));
        // Now the grid's own start runs. It must not move the toggle again, and the saved value
        // must still be false in both cases, even where the toggle shows true.
        m_Grid->Owner().SetActive(true);
        eng::testing::RunFrames(1);
        EXPECT_EQ(toggle->Value(), c.toggleAfter) << "the start shows the saved direction once only";
        EXPECT_FALSE(NConfigManager::HeroHighLow());
    }
}

TEST_F(ItemGridTest, TheCategoryTabsHandTheirFiltersToTheGridAndAreSaved) {
    HoldOnePerRow();
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Item);
    NConfigManager::SetItemCategory(1);
    eng::SceneObject* rootObject = eng::SceneObject::Create("ItemRoot");
    // Kept inactive until the tabs, their handlers and the grid are attached, because the start
    // reads the saved category and switches a tab on.
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<NSceneItemRootGui>();
    root->m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(m_Grid);
    for (int i = 0; i < NSceneItemRootGui::kCategoryCount; ++i) {
        auto* toggle =
            eng::SceneObject::Create("Tab" + std::to_string(i), rootObject)->AddComponent<eng::GuiToggle>();
        const eng::Ref<NSceneItemRootGui> self(root);
        // The index is captured by value, since the handler runs long after the loop has ended.
        toggle->onChange.emplace_back([self, i] { self->OnChange_Category(i); });
        root->m_tgCategory.emplace_back(toggle);
    }
    // The item scene's grid has its type popup; its change lists.
    auto* popup = eng::SceneObject::Create("Popup", &m_Grid->Owner())->AddComponent<eng::GuiPopupList>();
    m_Grid->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
    // Holds until the first category has been applied, so it is checked on both sides of the
    // start.
    EXPECT_TRUE(root->IsFirstCatetory());
    rootObject->SetActive(true);
    eng::testing::RunFrames(2);
    EXPECT_EQ(root->SelectCategory(), NSceneItemRootGui::CategoryItem::Accessory);
    EXPECT_FALSE(root->IsFirstCatetory());
    EXPECT_EQ(Listed(), (Seqs{124, 123}));
    // The tabs built here are not put in a group, so the old tab is switched off by hand before
    // the new one is chosen.
    root->m_tgCategory[1]->Set(false);
    root->SetCategory(3);
    eng::testing::RunFrames(2);
    EXPECT_EQ(NConfigManager::ItemCategory(), 3);
    EXPECT_EQ(Listed(), (Seqs{126}));
    struct Case {
        std::uint32_t index;
        NSceneItemRootGui::CategoryItem category;
    };
    // Row 26 is the telling case: its type is Weapon like row 10, yet its group makes it a charm,
    // so the group has to be looked at before the type. The plain material 28 falls to Etc.
    for (const Case& c : {Case{10, NSceneItemRootGui::CategoryItem::Gear},
                          Case{23, NSceneItemRootGui::CategoryItem::Accessory},
                          Case{26, NSceneItemRootGui::CategoryItem::Charm},
                          Case{27, NSceneItemRootGui::CategoryItem::Potential},
                          Case{28, NSceneItemRootGui::CategoryItem::Etc}}) {
        EXPECT_EQ(NSceneItemRootGui::GetCategoryItem(
                      NDataManager::sm_Instance->FindItemData(static_cast<int>(c.index)).get()),
                  c.category)
            << c.index;
    }
}

TEST_F(ItemGridTest, MaterialsSortHeroesAndItemsByGradeAHeroTakingATie) {
    Hold({{1, 14}, {2, 15}});
    // Builds a hero from a row that has nothing but a grade, which is enough for a comparison by
    // grade.
    const auto heroOf = [](int grade) {
        auto row = std::make_shared<NCardData>();
        row->m_InitGrade = grade;
        return std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row));
    };
    using Mat = NPanelMatInvenGui::NMatInstance;
    // An entry holds either a hero or an item, the hero first and the other left null. Items 1 and
    // 2 use rows 14 and 15, hence grades 5 and 6.
    const Mat hero5{heroOf(5), nullptr};
    const Mat item5{nullptr, Item(1)};
    const Mat item6{nullptr, Item(2)};
    struct Case {
        bool high;
        const Mat* a;
        const Mat* b;
        int expected;
    };
    // Low first turns the tie round as well: at grade 5 the hero comes before the item going down
    // and after it going up. An entry compared with itself gives 0.
    const std::vector<Case> cases = {
        {true, &hero5, &item5, -1}, {false, &hero5, &item5, 1}, {true, &item6, &hero5, -1},
        {true, &item6, &item5, -1}, {true, &hero5, &hero5, 0},  {false, &item6, &hero5, 1},
    };
    for (const Case& c : cases) {
        NPanelItemInvenGui::m_IsLow = c.high;
        EXPECT_EQ(NPanelMatInvenGui::MatSort(*c.a, *c.b), c.expected) << c.high;
    }
    // This entry has neither a hero nor an item, so there is no grade to compare.
    EXPECT_EQ(NPanelMatInvenGui::MatSort(Mat{}, hero5), 0) << "a missing entry compares equal";
}


// The grid's template parts: the filter list opens on a touch (the filter took no touch, so no filter could
// be chosen).
TEST_F(ItemGridTest, TheTemplatesFilterListOpensOnATouch) {
    eng::SceneObject* object = eng::SceneObject::Create("Bag");
    NPanelItemInvenGui* bag = NPanelItemInvenGui::AddTemplateParts(*object);
    eng::GuiPopupList* filter = bag->m_PopupFilter.Get();
    ASSERT_TRUE(filter);
    // The widget is looked for on the list's own object, since a widget on a parent or child would
    // not pass its touch to this list.
    const auto* touch = filter->Owner().GetComponent<eng::GuiWidget>();
    ASSERT_TRUE(touch) << "the filter has a widget to touch";
    EXPECT_TRUE(touch->HasCollider());
    filter->AddItem("All");
    filter->OnClick();
    EXPECT_TRUE(filter->IsOpen()) << "a touch opens the list";
    filter->Close();
    eng::World::DestroyImmediate(object);
}

// A drop-down list opens on a touch of a widget of its own: the item make screen's and the item book's grade
// lists, the rune and devil crystal screens' item filters and the trade market's grade list had none (or one
// that took no touch), so a player could never choose from them; so had the guild's member and troop sorts
// and the visited player's hero sort, whose lists were built on bare objects.

class DropDownTouchTest : public testsupport::SamplePackTest {};

// Joins the names from just below the root down to the object, so a list C inside B inside the
// template A reads "B/C". The walk starts at the object's parent, so for the root itself it does
// not meet the root and runs to the top, giving the shelf's name in front.
std::string PathBelow(const eng::SceneObject& object, const eng::SceneObject& root) {
    std::string path = object.Name();
    for (const eng::SceneObject* up = object.Parent(); up && up != &root; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

TEST_F(DropDownTouchTest, EveryTemplatesDropDownListOpensOnATouch) {
    NClientContent::Register();
    eng::SceneObject* shelf = eng::SceneObject::Create("Shelf");
    // Failures are gathered here and reported after the loop, so one run names all the lists
    // without a touch. The set keeps them sorted and drops repeats of the same path.
    std::set<std::string> bare;
    int lists = 0;
    for (const std::string& path : NObjectTemplate::Paths()) {
        if (path.find("/test/") != std::string::npos) {
            continue;
        }
        eng::SceneObject* made = NObjectTemplate::Find(path)->Instantiate(shelf);
        ASSERT_NE(made, nullptr) << path;
        for (eng::GuiPopupList* list : made->GetComponentsInChildren<eng::GuiPopupList>(true)) {
            ++lists;
            const auto* touch = list->Owner().GetComponent<eng::GuiWidget>();
            if (!touch || !touch->HasCollider()) {
                bare.insert(path + " | " + PathBelow(list->Owner(), *made));
                // A list without a touch is recorded once and not opened, as its click would add
                // nothing to the report.
                continue;
            }
            list->AddItem("1");
            list->OnClick();
            EXPECT_TRUE(list->IsOpen()) << path << " | " << PathBelow(list->Owner(), *made);
            list->Close();
        }
        // Each template is removed before the next is made, so open panels do not pile up and
        // affect one another.
        eng::World::DestroyImmediate(made);
    }
    // Guards the loop itself: if the templates were not registered or no lists were found, there
    // would be no failures and the test would pass without checking anything.
    EXPECT_GE(lists, 15);
    for (const std::string& found : bare) {
        ADD_FAILURE() << "a drop-down list without a touch: " << found;
    }
}

}  // namespace

// The hero screens' item frame lists the equipment of its popup's types, charms and enhance materials left
// out, and lists again on its redraw.
TEST_F(ItemGridTest, TheHeroItemFrameListsEquipmentWithoutCharmsOrEnhanceMaterials) {
    HoldOnePerRow();
    eng::SceneObject* frameObject = eng::SceneObject::Create("ItemFrame");
    // Stays inactive until the grid and its popup are attached, because the frame sets the filters
    // and lists at its start.
    frameObject->SetActive(false);
    auto* frame = frameObject->AddComponent<NHeroDetailItemFrameGui>();
    frame->m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(m_Grid);
    auto* popup = eng::SceneObject::Create("Popup", &m_Grid->Owner())->AddComponent<eng::GuiPopupList>();
    m_Grid->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
    frameObject->SetActive(true);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Grid->FilterTypes(), NHeroDetailItemFrameGui::EquipFilter);
    // The popup must offer one entry for each filter type, so that a pick from it can be matched
    // to a type.
    EXPECT_EQ(popup->Items().size(), NHeroDetailItemFrameGui::EquipFilter.size());
    EXPECT_EQ(Listed(), (Seqs{115, 114, 113, 112, 129, 124, 123, 122, 121, 120, 111, 110}));
    m_Grid->OpenItemInven(FilterType::Weapon);
    // The same filter on the plain grid also lists 125, as the first test shows, so the exclusion
    // comes from the frame and has to survive a change of the popup's type.
    EXPECT_EQ(Listed(), (Seqs{115, 114, 113, 112, 129, 111, 110})) << "no enhance material under weapons";
    // Goes back to All first; under the weapon filter the ring held next would be left out for its
    // type and the redraw would prove nothing.
    m_Grid->OpenItemInven(FilterType::All);
    // Replaces the store with a ring and an enhance material. After the redraw the ring alone is
    // listed, which shows both that the frame read the store again and that it still leaves
    // enhance materials out.
    Hold({{201, 23}, {202, 25}});
    frame->UpdateGui();
    eng::testing::RunFrames(2);
    EXPECT_EQ(Listed(), (Seqs{201}));
}
