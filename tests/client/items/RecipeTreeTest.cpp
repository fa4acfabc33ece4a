// The recipe tree: nodes by depth under the node of the recipe that lists them, a sub-recipe's node needing
// one whatever its parent needs, a sub-recipe met twice getting two sets of materials, loops and endless
// nesting in downloaded recipes cut, the gold still needed, the pinch zoom's bounds and the tree's size.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/combine/NItemCombineDataListGui.h"
#include "client/items/crafting/combine/NItemCombineDlg.h"
#include "client/items/crafting/combine/NItemCombinePresentManager.h"
#include "client/items/crafting/combine/NSceneItemCombineRootGui.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/items/crafting/tree/NItemCombineMaterialGui.h"
#include "client/items/crafting/tree/NItemCombineMtrlInfo.h"
#include "client/items/crafting/tree/NItemCombineTable.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// SetUp registers the node template under this path and fetches it back by the same path for the
// frame, so both uses must share the constant.
constexpr const char* kNodePath = "bundle/gui/test/RecipeTreeNode.prefab";
// Items 981-989; recipes 81-89 make the item of the same last digit.
constexpr std::uint32_t kTreeItem = 980;
// Recipe digits start at 1: Material and SetRecipes read digit 0 as "no recipe", so id 80 cannot
// be named as a sub-recipe.
constexpr int kTreeRecipe = 80;

// Shorthand for one material row, which SetRecipes expands. {2, 3, 2} stands for three of item
// 982, made by recipe 82; {4, 2, 0} for two of item 984 with no recipe of its own.
struct Material {
    int item;  // last digit
    int count;
    int recipe;  // last digit, 0 for none
};

// Builds a small node template and a frame by hand, so the tree can be tested without the game's
// own layout. A test calls SetRecipes, then Show, and reads the result either by depth with Rows
// or by parent with ChildItems.
class RecipeTreeTest : public modestest::ItemServerTest {
public:
    // The order matters. The base fixture comes first because the item rows go into its m_Data,
    // and the template is registered before the frame looks it up. Awake is called by hand at the
    // end, once the fields it may read are filled.
    void SetUp() override {
        ItemServerTest::SetUp();
        std::vector<NItemData> rows;
        for (std::uint32_t i = 1; i <= 9; ++i) {
            NItemData row = testsupport::ItemRow(kTreeItem + i, NItemType::Material, NItemUseType::Count, 99);
            row.m_MaterialKey = row.m_ItemIndex;
            rows.push_back(row);
        }
        testsupport::SetItemRows(*m_Data, rows);
        // Builds one node: a 100 by 100 widget with three link sprites, a count label and a child
        // table. The tests read these parts directly, so one left unset here would fail them for
        // reasons that have nothing to do with the tree.
        NObjectTemplate::Register(kNodePath, "UI", [](eng::SceneObject& root) {
            root.AddComponent<eng::GuiWidget>()->SetDimensions(100, 100);
            root.AddComponent<NUpdateItemInfo>();
            auto* node = root.AddComponent<NItemCombineMaterialGui>();
            const auto sprite = [&root](const char* name) {
                return eng::Ref<eng::GuiSprite>(eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiSprite>());
            };
            node->m_UpLink = sprite("Up");
            node->m_DnLink = sprite("Down");
            node->m_SideLink = sprite("Side");
            eng::SceneObject* table = eng::SceneObject::Create("Table", &root);
            // The nodes of a recipe's materials hang in this table. Its offset of 140 equals the
            // node's height of 100 plus the gap of 40 that the frame is given below.
            table->SetLocalPosition({0.0f, -140.0f, 0.0f});
            node->m_Table = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
            node->m_ItemCount = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Count", &root)->AddComponent<eng::GuiLabel>());
        });
        eng::SceneObject* frameObject = eng::SceneObject::Create("Tree");
        eng::SceneObject* treeObject = eng::SceneObject::Create("Table", frameObject);
        auto* tree = treeObject->AddComponent<eng::GuiWidget>();
        // The starting size that the zoom and size test counts from: its 300 + 110 and 200 repeat
        // these numbers and must change with them.
        tree->SetDimensions(300, 200);
        m_Frame = frameObject->AddComponent<NItemCombineFrame>();
        m_Frame->m_ItemCombineTable = eng::Ref<eng::GuiWidget>(tree);
        m_Frame->m_ItemMaterialPreFab = NObjectTemplate::Find(kNodePath);
        m_Frame->m_ItemMaterialWidth = 100;
        m_Frame->m_ItemMaterialGapHeight = 40;
        m_Frame->m_NeedGold = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Gold", frameObject)->AddComponent<eng::GuiLabel>());
        m_Frame->Awake();
    }
    // The frame goes before the base fixture is torn down, the reverse of SetUp. The check covers
    // a SetUp that stopped before the frame was made, since TearDown still runs then.
    void TearDown() override {
        if (m_Frame) {
            eng::World::DestroyImmediate(&m_Frame->Owner());
        }
        ItemServerTest::TearDown();
    }
    // Recipes by last digit: (recipe, price, made item, materials).
    struct RecipeRow {
        int recipe;
        int price;
        int made;
        std::vector<Material> materials;
    };
    // Turns the shorthand into table rows, puts them in the recipe map and then links the
    // materials to their rows. Items are looked up here by id, so they must already be in m_Data,
    // which SetUp sees to.
    void SetRecipes(const std::vector<RecipeRow>& recipes) {
        std::vector<NItemCombineData> table;
        for (const RecipeRow& r : recipes) {
            // A later emplace_back may move the rows in memory, so this reference is good for the
            // current pass of the loop and must not be kept beyond it.
            NItemCombineData& recipe = table.emplace_back();
            recipe.m_ItemCombineIndex = kTreeRecipe + r.recipe;
            recipe.m_Activity = true;
            recipe.m_Price = r.price;
            recipe.m_ItemData = m_Data->FindItemData(static_cast<int>(kTreeItem) + r.made);
            for (const Material& m : r.materials) {
                auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
                row->m_MaterialItemData = m_Data->FindItemData(static_cast<int>(kTreeItem) + m.item);
                row->m_MaterialItemCount = m.count;
                // Digit 0 has to become index 0, not 80: adding the base without the check would
                // turn a plain material into one that names a recipe.
                row->m_MaterialCombineIndex = m.recipe > 0 ? kTreeRecipe + m.recipe : 0;
                recipe.m_ItemCombineMaterialList.push_back(row);
            }
        }
        testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap, std::move(table),
                                  &NItemCombineData::m_ItemCombineIndex);
        // As the loader does: every material names the row that lists it.
        for (const auto& [id, recipe] : m_Data->m_ItemCombineDataMap) {
            // This has to wait until the rows are in the map. The owner is a plain pointer, so one
            // taken from the local vector above would not point at the row that the map holds.
            for (const auto& material : recipe->m_ItemCombineMaterialList) {
                material->m_OwnerData = recipe.get();
            }
        }
    }
    void Show(int recipe) {
        m_Frame->UpdateItemCombine(m_Data->FindItemCombineDataMap(kTreeRecipe + recipe), true);
    }
    // Each depth's nodes as "item:owned/needed", joined by spaces.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& step : m_Frame->m_ItemCombineStepInfoList) {
            std::string row;
            for (const NItemCombineMaterialGui* node : step.m_MatStepList) {
                row += (row.empty() ? "" : " ") +
                       std::to_string(node->m_ItemCombineMatData->m_MaterialItemData->m_ItemIndex - kTreeItem) +
                       ":" + node->CountText();
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Walks the scene objects under the node's table instead of the frame's step list, so it
    // proves where the nodes were really attached. Each child of the table must be a tree node, as
    // its component is used straight away.
    static std::vector<std::string> ChildItems(const NItemCombineMaterialGui& node) {
        std::vector<std::string> items;
        const eng::SceneObject& table = node.m_Table->Owner();
        for (int i = 0; i < table.ChildCount(); ++i) {
            const auto* child = table.GetChild(i)->GetComponent<NItemCombineMaterialGui>();
            items.push_back(std::to_string(child->m_ItemCombineMatData->m_MaterialItemData->m_ItemIndex - kTreeItem));
        }
        return items;
    }

    // Not owned through this pointer: the world holds the frame's object, and TearDown destroys it
    // there.
    NItemCombineFrame* m_Frame = nullptr;
};

TEST_F(RecipeTreeTest, TheTreeHangsEachDepthUnderTheRecipeThatListsIt) {
    struct Case {
        const char* name;
        std::vector<RecipeRow> recipes;
        std::vector<std::string> rows;
        std::vector<std::string> rootChildren;
    };
    // No item is owned, so each count starts with 0. In the third case recipe 1 wants three of
    // item 2, yet its node reads 0/1, and the row below reads 4:0/2 for a single make, not 0/6. In
    // the loop case recipe 2 lists item 1, made by recipe 1 again; that material is dropped while
    // its neighbour, item 3, stays.
    const std::vector<Case> cases = {
        {"a recipe without materials is its root alone", {{1, 10, 1, {}}}, {"1:0/1", ""}, {}},
        {"plain materials in table order", {{1, 10, 1, {{2, 2, 0}, {3, 1, 0}}}}, {"1:0/1", "2:0/2 3:0/1"},
         {"2", "3"}},
        {"a sub-recipe's node needs one whatever its parent needs",
         {{1, 10, 1, {{2, 3, 2}}}, {2, 5, 2, {{4, 2, 0}}}},
         {"1:0/1", "2:0/1", "4:0/2"},
         {"2"}},
        {"a sub-recipe met twice gets two sets of materials",
         {{1, 10, 1, {{2, 1, 2}, {2, 1, 2}}}, {2, 5, 2, {{4, 2, 0}, {5, 1, 0}}}},
         {"1:0/1", "2:0/1 2:0/1", "4:0/2 5:0/1 4:0/2 5:0/1"},
         {"2", "2"}},
        {"a material whose sub-recipe has no row is left out", {{1, 10, 1, {{2, 1, 7}, {3, 1, 0}}}},
         {"1:0/1", "3:0/1"}, {"3"}},
        {"a loop in the recipes is cut where it comes back",
         {{1, 10, 1, {{2, 1, 2}}}, {2, 5, 2, {{1, 1, 1}, {3, 1, 0}}}},
         {"1:0/1", "2:0/1", "3:0/1"},
         {"2"}},
    };
    eng::testing::LogCapture quiet;
    // The cases share one frame, so each also checks that Show clears the tree before it: a node
    // left over would turn up in Rows or among the root's children.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecipes(c.recipes);
        Show(1);
        EXPECT_EQ(Rows(), c.rows);
        ASSERT_TRUE(m_Frame->m_RootIcm);
        EXPECT_EQ(ChildItems(*m_Frame->m_RootIcm.Get()), c.rootChildren);
        // The root has no parent, so its upward link stays hidden. The other two links show
        // exactly when at least one child was really placed, which a recipe without materials does
        // not manage.
        EXPECT_FALSE(m_Frame->m_RootIcm->m_UpLink->Owner().ActiveSelf());
        EXPECT_EQ(m_Frame->m_RootIcm->m_DnLink->Owner().ActiveSelf(), !c.rootChildren.empty());
        EXPECT_EQ(m_Frame->m_RootIcm->m_SideLink->Owner().ActiveSelf(), !c.rootChildren.empty());
    }
    // Each copy of the twice-met sub-recipe holds its own materials.
    SetRecipes(cases[3].recipes);
    Show(1);
    // Rows would read the same if all four nodes at the third depth hung under one copy. Asking
    // each copy for its children shows that they are split two and two.
    for (const NItemCombineMaterialGui* copy : m_Frame->m_ItemCombineStepInfoList[1].m_MatStepList) {
        EXPECT_EQ(ChildItems(*copy), (std::vector<std::string>{"4", "5"}));
    }
}

TEST_F(RecipeTreeTest, RecipesNestedPastSixteenAreCutAndLogged) {
    // Thirty recipes 1000, 1001, ... each made from the next one's item: distinct ids, no loop, too deep.
    std::vector<NItemCombineData> chain;
    for (int depth = 0; depth < 30; ++depth) {
        NItemCombineData& recipe = chain.emplace_back();
        recipe.m_ItemCombineIndex = 1000 + depth;
        // The made items alternate so that the links fit. Depth 0 makes 981 from 982, depth 1
        // makes 982 from 981, depth 2 makes 981 again. Two items are enough because the recipe
        // ids, not the items, are what must differ here.
        recipe.m_ItemData = m_Data->FindItemData(static_cast<int>(kTreeItem) + 1 + depth % 2);
        auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
        row->m_MaterialItemData = m_Data->FindItemData(static_cast<int>(kTreeItem) + 2 - depth % 2);
        row->m_MaterialItemCount = 1;
        // The last recipe, 1029, names 1030, which has no row. The cut comes long before that, so
        // the missing row plays no part in the result.
        row->m_MaterialCombineIndex = 1000 + depth + 1;
        recipe.m_ItemCombineMaterialList.push_back(row);
    }
    testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap, std::move(chain),
                              &NItemCombineData::m_ItemCombineIndex);
    // Must be in place before the update, since the message checked at the end is logged while the
    // tree is being built.
    eng::testing::LogCapture log;
    m_Frame->UpdateItemCombine(m_Data->FindItemCombineDataMap(1000), true);
    // With the limit at 16 this is 18: the root at depth 0, nodes at depths 1 to 16, and the depth
    // that was opened below them and stayed empty.
    EXPECT_EQ(m_Frame->m_ItemCombineStepInfoList.size(),
              static_cast<std::size_t>(NItemCombineFrame::kMaxRecipeDepth + 2))
        << "seventeen depths of nodes and the empty one below";
    EXPECT_TRUE(log.Contains("deeper than 16"));
}

TEST_F(RecipeTreeTest, TheGoldLabelCountsWhatTheOwnedItemsDoNotCover) {
    // Recipe 1 (100 gold) takes A (item 2) twice, then B (item 3), then A once more; A is made by recipe 2
    // (20 gold), B by recipe 3 (30 gold). The owned items are used up in the walk's order.
    SetRecipes({{1, 100, 1, {{2, 2, 2}, {3, 1, 3}, {2, 1, 2}}}, {2, 20, 2, {}}, {3, 30, 3, {}}});
    m_Session->m_SelectItemDataIndex = static_cast<std::int32_t>(kTreeItem) + 1;
    struct Case {
        std::uint32_t ownedA;
        std::uint32_t ownedB;
        const char* gold;
    };
    // Recipe 1's own 100 always counts. With 5 A, the first A takes 2 and the last takes 1, so
    // just B's 30 is added: 130. With 2 A the last A adds 20: 150. With nothing owned it is 100 +
    // 20 + 30 + 20 = 170, so the first A costs 20 once although two are needed. With 2 B and no A
    // it is 100 + 20 + 20 = 140.
    const Case cases[] = {
        {5, 0, "130"},  // 5 - 2 leaves 3 for the last A
        {3, 0, "130"},  // 1 left, exactly the last A's
        {2, 0, "150"},  // exactly the first A's: the entry is gone for the last A
        {0, 0, "170"},
        {0, 2, "140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ownedA) + " A, " + std::to_string(c.ownedB) + " B");
        std::vector<NetItemInfo> items;
        // An item that is not owned gets no record at all, instead of a record with a count of 0.
        if (c.ownedA > 0) {
            items.push_back(testsupport::ItemRecord(600, kTreeItem + 2, c.ownedA));
        }
        if (c.ownedB > 0) {
            items.push_back(testsupport::ItemRecord(601, kTreeItem + 3, c.ownedB));
        }
        // The counts travel from the server's list into the session's inventory, and only then to
        // the tree. Show has to come after the list is processed, or the label would be worked out
        // from the previous case's items.
        m_Server->SetItems("mode", items);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        Show(1);
        EXPECT_EQ(m_Frame->m_NeedGold->Text(), c.gold);
    }
    // This reads the tree left by the last case, no A and two B, so it depends on the order of the
    // cases. The first A shows 1 as needed although the recipe lists 2.
    EXPECT_EQ(Rows()[1], "2:0/1 3:2/1 2:0/1") << "the counts follow the inventory; a sub-recipe needs one";
}

TEST_F(RecipeTreeTest, ThePinchZoomStaysWithinItsBoundsAndATreeKeepsTheWidgetsStartingSize) {
    // A lone root is smaller than the widget's start (300 x 200) both ways; three rows are higher.
    SetRecipes({{1, 10, 1, {}}, {2, 10, 2, {{3, 1, 3}}}, {3, 10, 3, {{4, 1, 0}}}});
    Show(1);
    EXPECT_EQ(m_Frame->m_ItemCombineTable->Width(), 300 + 110) << "narrower than the start: its width + 110";
    EXPECT_EQ(m_Frame->m_ItemCombineTable->Height(), 200);
    // Recipe 2 nests items 2, 3 and 4. Three nodes of 100 with two gaps of 40 already come to 380,
    // more than the 340 checked below, while the single column stays narrower than the starting
    // 300.
    Show(2);
    EXPECT_EQ(m_Frame->m_ItemCombineTable->Width(), 300 + 110);
    EXPECT_GT(m_Frame->m_ItemCombineTable->Height(), 200 + 140) << "three rows take the tree's own height";
    eng::SceneObject& tree = m_Frame->m_ItemCombineTable->Owner();
    // Zoom adds its argument to the scale and holds the result between 1 and 2. Here 1.05 - 0.1
    // would be 0.95 and stops at 1; then 1 + 0.5 gives 1.5, and 1.5 + 0.6 would be 2.1 and stops
    // at 2. The checks read different axes because the scale must stay even.
    tree.SetLocalScale(eng::Vector3{1.05f});
    m_Frame->Zoom(-0.1f);
    EXPECT_FLOAT_EQ(tree.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tree.LocalScale().z, 1.0f);
    m_Frame->Zoom(0.5f);
    EXPECT_FLOAT_EQ(tree.LocalScale().y, 1.5f);
    m_Frame->Zoom(0.6f);
    EXPECT_FLOAT_EQ(tree.LocalScale().x, 2.0f) << "the ceiling";
    Show(2);
    EXPECT_FLOAT_EQ(tree.LocalScale().x, 1.0f) << "a new tree starts unzoomed";
}

TEST_F(RecipeTreeTest, TheMakeScreensTreeViewShowsTheSelectedRecipeAndANodeTapSelectsItsSubRecipe) {
    SetRecipes({{1, 10, 1, {{2, 1, 2}}}, {2, 5, 2, {{4, 2, 0}}}});
    auto* make = eng::SceneObject::Create("Make")->AddComponent<NSceneItemMakeRootGuiV3>();
    make->m_TreeView = eng::Ref<NItemCombineFrame>(m_Frame);
    // The tree view is switched off first, so the checks below also show that the screen hands the
    // recipe to the tree while the tree is not the chosen view.
    make->SetTreeView(false);
    make->SetCombineData(m_Data->FindItemCombineDataMap(kTreeRecipe + 1), true);
    ASSERT_TRUE(m_Frame->ItemCombineData());
    EXPECT_EQ(m_Frame->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 1);
    ASSERT_EQ(m_Frame->m_ItemCombineStepInfoList.size(), 3u);
    m_Frame->m_ItemCombineStepInfoList[1].m_MatStepList.front()->OnClick_SelectItemMaterial();
    ASSERT_TRUE(make->LastCombineData());
    EXPECT_EQ(make->LastCombineData()->m_ItemCombineIndex, kTreeRecipe + 2);
    EXPECT_EQ(m_Frame->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 2) << "the tree follows";
    // The first tap rebuilt the tree for recipe 2, so the node is fetched again from the list
    // instead of being kept. At this depth there is now item 4, which has no recipe, and the
    // selection must stay as it was.
    m_Frame->m_ItemCombineStepInfoList[1].m_MatStepList.front()->OnClick_SelectItemMaterial();
    EXPECT_EQ(make->LastCombineData()->m_ItemCombineIndex, kTreeRecipe + 2) << "a plain material selects nothing";
    // The inventory is reached through a shared instance that outlives this test, so a recipe left
    // selected there would carry over into the next one.
    NItemInven::Instance().m_SelectCombineData.reset();
    eng::World::DestroyImmediate(&make->Owner());
}

// The make screen's own template: its tree view stands hidden in the node's place until the tree toggle
// shows it, and its nodes take a tap that selects their sub-recipe (the template set no tree view, and the
// nodes had no button).
TEST_F(RecipeTreeTest, TheMakeScreensTemplateSwitchesToItsTreeViewWhoseNodesSelectTheirSubRecipe) {
    SetRecipes({{1, 10, 1, {{2, 1, 2}}}, {2, 5, 2, {{4, 2, 0}}}});
    // Unlike the test before, this one uses the registered template with its own tree view, not
    // the fixture's m_Frame, so it checks how the parts are wired together.
    eng::SceneObject* object = NObjectTemplate::Find(NSceneItemMakeRootGuiV3::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    auto* make = object->GetComponent<NSceneItemMakeRootGuiV3>();
    ASSERT_TRUE(make);
    NItemCombineFrame* tree = make->m_TreeView.Get();
    ASSERT_TRUE(tree) << "the template sets the tree view";
    eng::SceneObject* toggleObject = object->FindChild("Toggle_TreeView");
    ASSERT_TRUE(toggleObject);
    auto* toggle = toggleObject->GetComponent<eng::GuiToggle>();
    make->SetCombineData(m_Data->FindItemCombineDataMap(kTreeRecipe + 1), true);
    EXPECT_TRUE(make->m_Detail->Owner().ActiveSelf()) << "the screen starts with the node";
    EXPECT_FALSE(tree->Owner().ActiveSelf());

    // Goes through the toggle instead of calling SetTreeView, so it fails if the toggle is not
    // connected to the screen.
    toggle->Set(true);
    EXPECT_FALSE(make->m_Detail->Owner().ActiveSelf());
    ASSERT_TRUE(tree->Owner().ActiveSelf());
    ASSERT_TRUE(tree->ItemCombineData());
    EXPECT_EQ(tree->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 1);
    ASSERT_EQ(tree->m_ItemCombineStepInfoList.size(), 3u);
    // The tap goes through the button, not straight to OnClick_SelectItemMaterial, so a node whose
    // button leads nowhere is caught as well.
    auto* node = tree->m_ItemCombineStepInfoList[1].m_MatStepList.front()->Owner().GetComponent<eng::GuiButton>();
    ASSERT_TRUE(node) << "a node takes a tap";
    node->OnClick();
    ASSERT_TRUE(make->LastCombineData());
    EXPECT_EQ(make->LastCombineData()->m_ItemCombineIndex, kTreeRecipe + 2);
    EXPECT_EQ(tree->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 2) << "the tree follows";

    toggle->Set(false);
    EXPECT_TRUE(make->m_Detail->Owner().ActiveSelf()) << "switched off, the node shows the sub-recipe";
    EXPECT_FALSE(tree->Owner().ActiveSelf());
    NItemInven::Instance().m_SelectCombineData.reset();
    eng::World::DestroyImmediate(object);
}

// The older combine screen makes nothing: its confirmation and its item dialog say that items are made on
// the make screen and send nothing, and its presentation shows no item that was never made.
TEST_F(RecipeTreeTest, TheOlderCombineSaysItemsAreMadeOnTheMakeScreenAndShowsNoResult) {
    SetRecipes({{1, 10, 1, {{2, 1, 0}}}});
    // Lets a frame pass before it reads the message box. With no box open it returns an empty
    // string, so the comparison fails with readable text instead of the test stopping on a null
    // pointer.
    const auto okText = [] {
        eng::testing::RunFrames(1);
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    };
    auto* manager = eng::SceneObject::Create("Combine")->AddComponent<NItemCombineManager>();
    auto* root = eng::SceneObject::Create("CombineRoot")->AddComponent<NSceneItemCombineRootGui>();
    Show(1);
    // Taken before the first action and compared after the last, so one count covers the
    // confirmation, the dialog and the presentation together.
    const std::size_t posts = m_Server->PostCount("ItemCombine2");
    root->Notify_ItemCombine();
    EXPECT_EQ(okText(), NUtil::Localize("Message_ItemCombine_MakeOnMakeScreen"));
    // Closed so that the next okText can only read a message that the dialog itself brought up,
    // not this one with the same text.
    NOkMessageBox::CloseMessageBox();

    auto* dialog = eng::SceneObject::Create("CombineDlg")->AddComponent<NItemCombineDlg>();
    dialog->m_ItemCombineData = m_Data->FindItemCombineDataMap(kTreeRecipe + 1);
    // Gives the stage a known value, so the check after the call can tell that the dialog did not
    // ask for another scene.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    dialog->OnChange_CombineStage();
    EXPECT_EQ(okText(), NUtil::Localize("Message_ItemCombine_MakeOnMakeScreen"));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "no presentation of a make";
    ASSERT_TRUE(NItemInven::Instance().m_SelectCombineData) << "the recipe waits for the make screen";
    EXPECT_EQ(NItemInven::Instance().m_SelectCombineData->m_ItemCombineIndex, kTreeRecipe + 1);
    NOkMessageBox::CloseMessageBox();

    auto* present = eng::SceneObject::Create("Present")->AddComponent<NItemCombinePresentManager>();
    // Points at the make screen's result dialog, so that a missing result is not merely due to an
    // empty path.
    present->m_ItemCombineResultPath = NSceneItemMakeRootGuiV3::kResultDlgPath;
    present->StartTask(present->ItemCombinePresentCo());
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NItemCombineResultDlg::sm_Instance) << "no result of an item that was never made";
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), posts);
    NItemInven::Instance().m_SelectCombineData.reset();
    eng::World::DestroyImmediate(&present->Owner());
    eng::World::DestroyImmediate(&root->Owner());
    eng::World::DestroyImmediate(&manager->Owner());
}

TEST(RecipeListOrderTest, HigherGradeFirstThenLowerTypeThenLowerJobAndRecipesWithoutAnItemLast) {
    // One recipe to sort. When item is false the remaining fields are placeholders: the recipe is
    // built without item data and they are not read.
    struct Row {
        int id;
        bool item;
        int grade;
        NItemType type;
        NJobType job;
    };
    const std::vector<Row> rows = {
        {1, true, 5, NItemType::Weapon, NJobType::None}, {2, false, 0, NItemType::None, NJobType::None},
        {3, true, 6, NItemType::Armor, NJobType::None},  {4, true, 6, NItemType::Weapon, NJobType::Mage},
        {5, true, 6, NItemType::Weapon, NJobType::None}, {6, true, 6, NItemType::Weapon, NJobType::None},
    };
    std::vector<std::shared_ptr<const NItemCombineData>> recipes;
    for (const Row& r : rows) {
        auto recipe = std::make_shared<NItemCombineData>();
        recipe->m_ItemCombineIndex = r.id;
        if (r.item) {
            auto item = std::make_shared<NItemData>();
            item->m_ItemGrade = static_cast<std::uint8_t>(r.grade);
            item->m_ItemType = r.type;
            item->m_JobType = r.job;
            recipe->m_ItemData = item;
        }
        recipes.push_back(recipe);
    }
    // Sorts in place. Grade 6 comes before grade 5, so recipe 1 follows 3 to 6. Within grade 6 the
    // weapons precede the armor of recipe 3, and job None precedes Mage, which puts 4 after 5 and
    // 6. Those two tie on all three fields and stay in the order given. Recipe 2 has no item and
    // goes last.
    NItemCombineDataListGui::SortRecipes(recipes);
    std::vector<int> order;
    for (const auto& recipe : recipes) {
        order.push_back(recipe->m_ItemCombineIndex);
    }
    EXPECT_EQ(order, (std::vector<int>{5, 6, 4, 3, 1, 2}));
}

TEST_F(RecipeTreeTest, TheFixedTableFillsEachSlotWithItsPositionsMaterialAndASubRecipeFromItDown) {
    SetRecipes({{1, 10, 1, {{2, 1, 2}, {3, 2, 0}}}, {2, 5, 2, {{4, 2, 0}}}});
    const auto slot = [](const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<NItemCombineMtrlInfo>();
    };
    auto* top = slot("Top");
    auto* first = slot("First");
    auto* second = slot("Second");
    auto* third = slot("Third");
    auto* below = slot("Below");
    // The position in this list decides the material: the first slot takes the recipe's first
    // material, the second its second. Recipe 1 has two, so the third slot is there to show that a
    // spare one stays empty.
    top->m_ChildCombineMtrlInfoList = {eng::Ref<NItemCombineMtrlInfo>(first), eng::Ref<NItemCombineMtrlInfo>(second),
                                       eng::Ref<NItemCombineMtrlInfo>(third)};
    first->m_ChildCombineMtrlInfoList = {eng::Ref<NItemCombineMtrlInfo>(below)};
    // Fills the second slot with a recipe beforehand. Its new material is plain, so the table has
    // to clear the old recipe and not just set the new item.
    second->SetItemCombineData(m_Data->FindItemCombineDataMap(kTreeRecipe + 2));
    auto* table = eng::SceneObject::Create("FixedTable")->AddComponent<NItemCombineTable>();
    table->m_ItemCombineMtrlInfoRoot = eng::Ref<NItemCombineMtrlInfo>(top);
    table->SetItemCombineData(m_Data->FindItemCombineDataMap(kTreeRecipe + 1));
    eng::testing::RunFrames(1);
    // Gives the item's last digit, or 0 for an empty slot; the test items run from 1 to 9, so 0
    // cannot be mistaken for one of them.
    const auto item = [](const NItemCombineMtrlInfo* s) {
        return s->Item_Data() ? s->Item_Data()->m_ItemIndex - static_cast<int>(kTreeItem) : 0;
    };
    EXPECT_EQ(item(top), 1);
    EXPECT_EQ(top->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 1);
    EXPECT_EQ(item(first), 2);
    ASSERT_TRUE(first->ItemCombineData());
    EXPECT_EQ(first->ItemCombineData()->m_ItemCombineIndex, kTreeRecipe + 2);
    // Item 4 is not among recipe 1's materials. It gets here through the first slot, which took
    // recipe 2 and passed that recipe's material on to its own child.
    EXPECT_EQ(item(below), 4);
    EXPECT_EQ(item(second), 3);
    EXPECT_FALSE(second->ItemCombineData()) << "a plain material's slot holds no recipe";
    EXPECT_EQ(item(third), 0) << "past the recipe's materials";
}

}  // namespace
