// The older make screen's item catalogue: grade lists of one category (one row per material family), their
// sorts, the category popup, and the make-info panel that leads to the combine screen.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/catalogue/NItemDataViewGui.h"
#include "client/items/crafting/catalogue/NItemListGui.h"
#include "client/items/crafting/catalogue/NItemMakeInfoGui.h"
#include "client/items/crafting/catalogue/NSceneItemMakeRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// SetUp registers a template built in code under each of these paths, and the list helper and the
// tests look them up again by the same string.
constexpr const char* kSlotPath = "Resources/Test/CatalogueSlot";
constexpr const char* kListPath = "Resources/Test/CatalogueList";
constexpr const char* kPanelPath = "Resources/Test/CatalogueMakeInfo";

// Builds one permanent item row. The family goes into m_MaterialKey, which is what makes a grade
// list fold several rows into one line.
NItemData Row(int index, NItemType type, int grade, NJobType job, int family, std::vector<int> buffs = {}) {
    NItemData row = testsupport::ItemRow(static_cast<std::uint32_t>(index), type, NItemUseType::Permanent, 1);
    row.m_ItemGrade = static_cast<std::uint8_t>(grade);
    row.m_JobType = job;
    row.m_MaterialKey = family;
    // Only a caller that names buffs replaces the row's own, so a row made without them keeps
    // whatever ItemRow gave it.
    if (!buffs.empty()) {
        row.m_Buffs = std::move(buffs);
    }
    return row;
}

// Grade-4 weapons: 9101 and 9102 share a family with 9103 (only 9101 is listed), 9104 (a mage's, attack 50)
// and 9105 (a warrior's, attack 20); a grade-2 necklace and a grade-3 ring.
class ItemCatalogueTest : public modestest::ItemServerTest {
public:
    void SetUp() override {
        ItemServerTest::SetUp();
        // The weapons refer to these buffs by index: 9104 carries 9901 and so scores 50 attack,
        // 9105 carries 9902 and scores 20, and 9101 has neither and sorts as nothing.
        testsupport::SetStatBuffRows(*m_Data, 9801, NBuffType::AD, {{9901, 50.0f}, {9902, 20.0f}});
        testsupport::SetItemRows(*m_Data, {Row(9101, NItemType::Weapon, 4, NJobType::Hunter, 91),
                                           Row(9102, NItemType::Weapon, 4, NJobType::Warrior, 91),
                                           Row(9103, NItemType::Weapon, 4, NJobType::Warrior, 91),
                                           Row(9104, NItemType::Weapon, 4, NJobType::Mage, 94, {9901}),
                                           Row(9105, NItemType::Weapon, 4, NJobType::Warrior, 95, {9902}),
                                           Row(9106, NItemType::Necklace, 2, NJobType::None, 96),
                                           Row(9107, NItemType::Ring, 3, NJobType::None, 97)});
        // The slot template has a single component, NUpdateItemInfo, because Shown reads the row
        // back from it and needs nothing else of a slot.
        NObjectTemplate::Register(kSlotPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NUpdateItemInfo>(); });
        NObjectTemplate::Register(kListPath, "UI", [](eng::SceneObject& root) {
            auto* list = root.AddComponent<NItemListGui>();
            list->m_Grid =
                eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", &root)->AddComponent<eng::GuiGrid>());
            // The list keeps the slot template it will clone for its rows, so the slot path has to
            // be registered before this builder looks it up.
            list->m_ItemPrefab = NObjectTemplate::Find(kSlotPath);
            list->m_txListTitle = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Title", &root)->AddComponent<eng::GuiLabel>());
        });
        NObjectTemplate::Register(kPanelPath, "UI", [](eng::SceneObject& root) {
            auto* panel = root.AddComponent<NItemMakeInfoGui>();
            panel->m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(root.AddComponent<NUpdateItemInfo>());
        });
        // Sort and direction are static and shared by every list, so a choice made in one test
        // would carry into the next if it were not reset here.
        NItemListGui::m_IsLow = false;
        NItemListGui::m_SelectAbility = GameSort::SortType::None;
    }
    // Reads the rows in the order of the grid's children, so one comparison checks both which rows
    // were picked and how they were sorted. Each child must hold a slot that already has its row.
    static std::vector<int> Shown(const NItemListGui& list) {
        std::vector<int> rows;
        const eng::SceneObject& grid = list.m_Grid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            rows.push_back(grid.GetChild(i)->GetComponent<NUpdateItemInfo>()->Item_Data()->m_ItemIndex);
        }
        return rows;
    }
    // Type and grade are set right after the template is instantiated and before the caller runs
    // UpdateGui, which picks the rows by them.
    static NItemListGui* List(NItemType type, int grade) {
        auto* list = NObjectTemplate::Find(kListPath)->Instantiate()->GetComponent<NItemListGui>();
        list->m_Type = type;
        list->m_Grade = grade;
        return list;
    }
};

TEST_F(ItemCatalogueTest, AGradeListShowsOneRowAFamilySortedByTheSharedStatAndDirection) {
    struct Case {
        const char* name;
        GameSort::SortType sort;
        bool low;
        std::vector<int> rows;
    };
    // All three listed weapons are grade 4, so sorting by grade ties and the job decides: warrior
    // 9105, mage 9104, hunter 9101. The name sort ties the same way and gives the same order with
    // m_IsLow false, so the direction does not turn the job order round. By attack the scores are
    // 50, 20 and 0, and there the direction does reverse the rows.
    const Case cases[] = {
        {"grade: one grade, so by job alone", GameSort::SortType::Grade, true, {9105, 9104, 9101}},
        {"attack, highest first", GameSort::SortType::Attack, false, {9104, 9105, 9101}},
        {"attack, lowest first", GameSort::SortType::Attack, true, {9101, 9105, 9104}},
        {"a name scores nothing", GameSort::SortType::Name, false, {9105, 9104, 9101}},
    };
    // One list serves all the cases, so UpdateGui has to replace the slots of the case before.
    // Shown runs with no frame in between, and leftover slots would appear as extra rows.
    NItemListGui* list = List(NItemType::Weapon, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NItemListGui::m_SelectAbility = c.sort;
        NItemListGui::m_IsLow = c.low;
        list->UpdateGui();
        EXPECT_EQ(Shown(*list), c.rows);
    }
    EXPECT_EQ(list->m_txListTitle->Text(), "영웅");
    // No row has grade 6. The list is held by a Ref, which turns empty when its object is gone,
    // where a plain pointer would dangle; the frame gives the removal time to happen.
    const eng::Ref<NItemListGui> empty(List(NItemType::Weapon, 6));
    empty->UpdateGui();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(empty) << "a grade without rows removes its list";
}

TEST_F(ItemCatalogueTest, TheCategoryPopupPicksTheNecklaceAtFiveAndTheRingAtSix) {
    eng::SceneObject* root = eng::SceneObject::Create("DataView");
    auto* view = root->AddComponent<NItemDataViewGui>();
    view->m_ScrollView = eng::Ref<eng::GuiScrollView>(root->AddComponent<eng::GuiScrollView>());
    view->m_Table =
        eng::Ref<eng::GuiTable>(eng::SceneObject::Create("Table", root)->AddComponent<eng::GuiTable>());
    view->m_ChildPrefab = NObjectTemplate::Find(kListPath);
    eng::testing::RunFrames(1);
    // The popup is wired only later, so this first update has no category to go by and must leave
    // the table empty.
    view->UpdateGui();
    eng::testing::RunFrames(2);
    EXPECT_EQ(view->m_Table->Owner().ChildCount(), 0)
        << "without a popup the index stays -1: nothing is built";

    auto* popup = eng::SceneObject::Create("PopupMain", root)->AddComponent<eng::GuiPopupList>();
    // The view goes by the position of the chosen entry, so the order of this list matters.
    // Counting from one, Necklace is the fifth entry and Ring the sixth; moving an entry would
    // select another type.
    for (const char* entry : {"Weapon", "Armor", "Gloves", "Shoes", "Necklace", "Ring", "Material"}) {
        popup->AddItem(entry);
    }
    view->m_PopupMain = eng::Ref<eng::GuiPopupList>(popup);
    struct Case {
        const char* entry;
        NItemType type;
        std::vector<int> rows;
    };
    // The cases run one after the other on the same view. The ring case therefore also checks that
    // the necklace list is gone, since the rows are gathered from everything left in the table.
    const Case cases[] = {{"Necklace", NItemType::Necklace, {9106}}, {"Ring", NItemType::Ring, {9107}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        popup->SetValue(c.entry);
        view->UpdateGui();
        // The frames let the new lists fill themselves and let lists of grades without rows drop
        // out before the table is read.
        eng::testing::RunFrames(3);
        EXPECT_EQ(view->m_ViewType, c.type);
        std::vector<int> rows;
        const eng::SceneObject& table = view->m_Table->Owner();
        for (int i = 0; i < table.ChildCount(); ++i) {
            for (int row : Shown(*table.GetChild(i)->GetComponent<NItemListGui>())) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows);
    }
    eng::World::DestroyImmediate(root);
}

TEST_F(ItemCatalogueTest, ChoosingAnItemReplacesItsPanelAndBothButtonsOpenTheCombineScreen) {
    eng::SceneObject* root = eng::SceneObject::Create("ItemMake");
    // The root stays inactive while its references are wired, so that activating it at the end
    // finds the prefab, the frame and the fade in place.
    root->SetActive(false);
    auto* screen = root->AddComponent<NSceneItemMakeRootGui>();
    screen->m_ItemMakeInfoGuiPrefab = NObjectTemplate::Find(kPanelPath);
    screen->m_ItemMakeInfoGuiFrame = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Frame", root));
    auto* fade = root->AddComponent<eng::GuiTweenAlpha>();
    // The fade starts disabled, so finding it enabled later proves that choosing an item switched
    // it on.
    fade->SetEnabled(false);
    screen->m_TwAlpha_UnSelectedItemMakeInfo = eng::Ref<eng::GuiTweenAlpha>(fade);
    root->SetActive(true);

    // Leaves a known index in the session. The button still changes the stage with nothing chosen,
    // but must not overwrite the 42.
    m_Session->SetTryItemDetailGuid("", 42);
    screen->OnClick_ChangeItemCombineStage();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_ItemCombine);
    EXPECT_EQ(m_Session->m_SelectItemDataIndex, 42) << "no item chosen: the session's stays";

    auto* first = eng::SceneObject::Create("First")->AddComponent<NUpdateItemInfo>();
    first->SetItem_Data(m_Data->FindItemData(9104));
    screen->SetCombineItemInfo(first);
    EXPECT_TRUE(fade->Enabled());
    // Switched off by hand, so that the second choice would be caught if it started the fade
    // again.
    fade->SetEnabled(false);
    // Kept as a Ref to watch the first panel: it must turn empty once the second choice has put
    // its own panel in m_CurItemMakeInfoGui.
    const eng::Ref<NItemMakeInfoGui> firstPanel = screen->m_CurItemMakeInfoGui;
    auto* second = eng::SceneObject::Create("Second")->AddComponent<NUpdateItemInfo>();
    second->SetItem_Data(m_Data->FindItemData(9105));
    screen->SetCombineItemInfo(second);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(firstPanel) << "the first panel closes";
    EXPECT_FALSE(fade->Enabled()) << "the fade runs once";
    ASSERT_TRUE(screen->m_CurItemMakeInfoGui);
    // On the make stage a catalogue slot's tap chooses its row.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemMake);
    // This slot stands outside the screen's root and is given no pointer to the screen, yet its
    // tap has to reach it. The session's stage must already be the make stage at that moment.
    auto* tapped = eng::SceneObject::Create("Tapped")->AddComponent<NUpdateItemInfo>();
    tapped->SetItem_Data(m_Data->FindItemData(9104));
    tapped->OnClick_ItemDetail();
    EXPECT_EQ(screen->m_SelectedItemData, m_Data->FindItemData(9104));
    ASSERT_TRUE(screen->m_CurItemMakeInfoGui);
    // The panel's own button takes the chosen row along, so 9104 replaces the 42 from the start.
    // The guid stays empty because a catalogue row is not an item the player holds.
    screen->m_CurItemMakeInfoGui->OnClick_ChangeItemCombineStage();
    EXPECT_EQ(m_Session->m_SelectItemDataIndex, 9104);
    EXPECT_EQ(m_Session->m_SelectItemGuid, "");
    eng::World::DestroyImmediate(root);
}

}  // namespace
