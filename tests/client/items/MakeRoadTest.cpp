// The make screen's roads against the stand-in: the single road, the count road with its panel, the
// question before an enhanced material, and one make at a time.
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NPanelItemCombineCountGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/CombineRules.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The client's item rows, the client's recipe table and the server's combine rules all name these
// numbers. The two sides are filled separately in SetUp, so an id, price or count changed on one
// side has to change on the other as well.
constexpr std::uint32_t kMakeRoadOre = 6101;
constexpr std::uint32_t kMakeRoadBlade = 6102;
constexpr std::uint32_t kMakeRoadSword = 6103;
constexpr std::uint32_t kMakeRoadPotion = 6104;
constexpr int kSwordRecipe = 31;   // a sword from 2 ore, 100 gold
constexpr int kPotionRecipe = 32;  // a potion (stacks of 10) from 2 ore, 10 gold
constexpr int kRemakeRecipe = 33;  // a sword from a blade, 100 gold

// Ore 600 (5, locked), 601 (5, timed), 602 (10); blade 700 at +1.
class MakeRoadTest : public modestest::ItemServerTest {
public:
    // The order matters: Recipe() looks its items up in the client data, so the item rows go in
    // before the recipe table, and the item list is fetched before the screen is created, so the
    // screen starts with the stacks in place.
    void SetUp() override {
        ItemServerTest::SetUp();
        // The last argument is the stack limit. The potion's 10 is what sends it through the count
        // panel, while the sword's 1 sends it straight to a single make.
        std::vector<NItemData> rows{
            testsupport::ItemRow(kMakeRoadOre, NItemType::Material, NItemUseType::Count, 99),
            testsupport::ItemRow(kMakeRoadBlade, NItemType::Weapon, NItemUseType::Permanent, 1),
            testsupport::ItemRow(kMakeRoadSword, NItemType::Weapon, NItemUseType::Permanent, 1),
            testsupport::ItemRow(kMakeRoadPotion, NItemType::Material, NItemUseType::Count, 10)};
        for (NItemData& row : rows) {
            // Each row gets its own index as material key, so no two of the rows share one.
            row.m_MaterialKey = row.m_ItemIndex;
        }
        testsupport::SetItemRows(*m_Data, std::move(rows));
        testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap,
                                  {Recipe(kSwordRecipe, kMakeRoadSword, kMakeRoadOre, 2, 100),
                                   Recipe(kPotionRecipe, kMakeRoadPotion, kMakeRoadOre, 2, 10),
                                   Recipe(kRemakeRecipe, kMakeRoadSword, kMakeRoadBlade, 1, 100)},
                                  &NItemCombineData::m_ItemCombineIndex);
        // The server's copy of the same three recipes. Both sides have to agree on result, price
        // and material, or a make the client sends would be judged by other rules.
        testing_gameserver::CombineRules recipes;
        recipes.Add(kSwordRecipe, {kMakeRoadSword, 100, {{kMakeRoadOre, 2, 0}}});
        recipes.Add(kPotionRecipe, {kMakeRoadPotion, 10, {{kMakeRoadOre, 2, 0}}});
        recipes.Add(kRemakeRecipe, {kMakeRoadSword, 100, {{kMakeRoadBlade, 1, 0}}});
        m_Server->SetCombineRules(std::move(recipes));
        std::vector<NetItemInfo> items{
            testsupport::ItemRecord(600, kMakeRoadOre, 5), testsupport::ItemRecord(601, kMakeRoadOre, 5),
            testsupport::ItemRecord(602, kMakeRoadOre, 10), testsupport::ItemRecord(700, kMakeRoadBlade, 1)};
        // Two of the three ore stacks are barred from being spent, one by its lock and one by its
        // expiry, so of the 20 ore held only the 10 in stack 602 are left for the count road.
        items[0].is_lock = 1;
        items[1].expire_type = NItemExpireType::PeriodEnable;
        // This enhancement is what makes the remake recipe ask before it spends the blade.
        items[3].item_enhance_point = 100000;
        m_Server->SetItems("mode", items);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown, so no test body meets m_Make as null from this point.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_Make = eng::SceneObject::Create("Make")->AddComponent<NSceneItemMakeRootGuiV3>();
        eng::testing::RunFrames(1);
    }
    // The chosen recipe and the count sit in the NItemInven singleton, not in the screen, so they
    // are put back by hand. The count road test, for one, sets the count to 3, and the value
    // should not reach the next test.
    void TearDown() override {
        NItemInven::Instance().m_SelectCombineData.reset();
        NItemInven::Instance().SelectCombineCnt = 1;
        ItemServerTest::TearDown();
    }
    // Builds a recipe with exactly one material. The item rows must already be in m_Data, because
    // both the result and the material are looked up there. The material's own recipe index is
    // left at its default, and the test with the looping recipes sets it afterwards.
    NItemCombineData Recipe(int id, std::uint32_t made, std::uint32_t material, int count, int price) {
        NItemCombineData recipe;
        recipe.m_ItemCombineIndex = id;
        recipe.m_Activity = true;
        recipe.m_Price = price;
        recipe.m_ItemData = m_Data->FindItemData(static_cast<int>(made));
        auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
        row->m_MaterialItemData = m_Data->FindItemData(static_cast<int>(material));
        row->m_MaterialItemCount = count;
        recipe.m_ItemCombineMaterialList.push_back(row);
        return recipe;
    }
    // Chooses the recipe directly in NItemInven and so goes round the screen. Tests that need the
    // screen's button and detail to follow the choice call SetCombineData on the screen instead.
    void Select(int id) { NItemInven::Instance().SelectCombineData(m_Data->FindItemCombineDataMap(id)); }

    // A plain pointer to a component that belongs to its scene object. A test that destroys that
    // object has to null it.
    NSceneItemMakeRootGuiV3* m_Make = nullptr;
};

TEST_F(MakeRoadTest, TheCountRoadPaysWithFreeStacksOnlyAndAsksBeforeAnEnhancedOne) {
    eng::testing::LogCapture quiet;
    Select(kPotionRecipe);
    // Three makes at 2 ore each need 6 ore. They come out of stack 602 alone, which goes from 10
    // to 4, and the request must name that one stack with a UseCount of 6.
    NItemInven::Instance().SelectCombineCnt = 3;
    m_Make->SendCombine2();
    // The send is only on its way until the queue has run, so the post count and the stacks are
    // read after it.
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(m_Server->PostCount("ItemCombine2"), 1u);
    EXPECT_NE(LastPosted("ItemCombine2").find(R"("material_item_list":[{"ItemSeq":602,"UseCount":6}])"),
              std::string::npos)
        << LastPosted("ItemCombine2");
    EXPECT_EQ(Count(600), 5) << "the locked stack is not spent";
    EXPECT_EQ(Count(601), 5) << "nor the timed one";
    EXPECT_EQ(Count(602), 4);

    // Set by hand between the two makes. With the flag at true, SendCombine2 gets as far as the
    // question about the blade.
    m_Make->m_SendDirty = true;
    Select(kRemakeRecipe);
    // Only one blade is held and the recipe takes one, so the count of 3 from the first half has
    // to go back to 1.
    NItemInven::Instance().SelectCombineCnt = 1;
    m_Make->SendCombine2();
    eng::testing::RunFrames(2);
    EXPECT_TRUE(testsupport::TopDialog<NMessageBoxYesNo>()) << "the +1 blade is asked about";
    // Running the queue with the question still open shows that nothing was sent behind it: the
    // one post counted is still the potion's.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 1u);
    // Stands in for the answer: the test calls the sending step itself rather than pressing the
    // dialog's button.
    m_Make->TrySendCombine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 2u) << "the yes sends it";
    EXPECT_FALSE(Held(700));
}

TEST_F(MakeRoadTest, AStackableResultGoesThroughTheCountPanelAndAnyOtherStraightToOneMake) {
    eng::testing::LogCapture quiet;
    Select(kPotionRecipe);
    m_Make->OnClick_Combine();
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NPanelItemCombineCountGui::sm_Instance) << "potions stack to 10";
    EXPECT_TRUE(m_Make->IsCountCombine);
    // The queue runs before the zero is checked, since a request still waiting in it would also
    // leave the count at 0.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 0u);

    Select(kSwordRecipe);
    // Both presses come before the queue runs, so the second one meets a make that the server has
    // not answered yet.
    m_Make->OnClick_Combine();
    m_Make->OnClick_Combine();
    ASSERT_TRUE(RunQueue());
    // The potion above turned this flag on, so the check also shows that a single make turns it
    // off again.
    EXPECT_FALSE(m_Make->IsCountCombine);
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 1u) << "the second press waits for the first make";
    EXPECT_NE(LastPosted("ItemCombine2").find(R"("make_cnt":1,"itemcombine_index":31)"), std::string::npos)
        << LastPosted("ItemCombine2");
}

TEST_F(MakeRoadTest, TheCountPanelReadsTheSliderAndNeverDividesByNothing) {
    Select(kPotionRecipe);
    auto* panel = eng::SceneObject::Create("Count")->AddComponent<NPanelItemCombineCountGui>();
    auto* slider = eng::SceneObject::Create("Slider")->AddComponent<eng::GuiSlider>();
    // The handler is bound by its name as text. If OnChange_Count is renamed this string must
    // follow, as the compiler does not check it.
    slider->onChange.emplace_back(panel, "OnChange_Count");
    // The slider and both labels are attached before the frames run, so the panel has them when it
    // first works out its counts.
    panel->m_Slider = eng::Ref<eng::GuiSlider>(slider);
    panel->m_lbCount =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Label")->AddComponent<eng::GuiLabel>());
    panel->m_lbGold =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Gold")->AddComponent<eng::GuiLabel>());
    eng::testing::RunFrames(2);
    // Two limits meet at the same number here: 20 ore at 2 each make 10, and a potion stack holds
    // 10. The check therefore does not tell which of the two set the maximum.
    ASSERT_EQ(panel->PossibleCountMax, 10) << "twenty ore make ten, a full stack of potions";

    // A maximum of 3 replaces the 10 so that the slider's steps are thirds and the rounding shows.
    panel->PossibleCountMax = 3;
    struct Case {
        float slider;
        int count;
        const char* label;
        const char* gold;
    };
    // The count is cut down, not rounded: 0.99 of 3 is 2.97 and gives 2. A slider at 0 would give
    // 0 but is raised to the least count of 1, and a slider at 1 gives the full 3. The gold is the
    // count times the recipe's price of 10.
    const std::vector<Case> cases = {{0.99f, 2, "2/3", "20"}, {0.0f, 1, "1/3", "10"}, {1.0f, 3, "3/3", "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        slider->SetValue(c.slider);
        EXPECT_EQ(panel->ContinueCount(), c.count);
        EXPECT_EQ(panel->m_lbCount->Text(), c.label);
        EXPECT_EQ(panel->m_lbGold->Text(), c.gold);
    }
    panel->OnClick_Min();
    EXPECT_EQ(panel->ContinueCount(), 1);
    // The least count moves the bar to one third, not to 0, because the bar shows the count as a
    // share of the maximum.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f / 3.0f);

    // With a maximum of 0 that share would be a division by zero. The count stays at 1 and the
    // label reads "1/0", so the count alone does not tell whether a make is possible.
    panel->PossibleCountMax = 0;
    panel->OnClick_Max();
    EXPECT_EQ(panel->ContinueCount(), 1) << "the least count stands";
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "nothing to divide by: the bar stays at its start";
    EXPECT_EQ(panel->m_lbCount->Text(), "1/0");
    // The maximum, not the count of 1 still shown, has to stop the make, and the press ends in a
    // message box.
    panel->OnClick_Combine();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << "no make is possible";
}

TEST_F(MakeRoadTest, RecipesThatLeadBackToThemselvesAreDrawnOnceAndLogged) {
    // A node whose child list makes nodes like itself: as deep as the data goes.
    constexpr const char* kNode = "Resources/Test/MakeRoadNode";
    // The lambda runs when a node is built, not while it is registered. By then Find(kNode) knows
    // the path, which is what lets the template name itself as the template of its own children.
    NObjectTemplate::Register(kNode, "UI", [kNode](eng::SceneObject& root) {
        auto* node = root.AddComponent<NItemCombineObject>();
        eng::SceneObject* holder = eng::SceneObject::Create("Children", &root);
        auto* list = holder->AddComponent<NItemCombineListGui>();
        list->m_Object = NObjectTemplate::Find(kNode);
        list->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", holder)->AddComponent<eng::GuiGrid>());
        node->m_ChildListGui = eng::Ref<NItemCombineListGui>(list);
    });
    NItemCombineData first = Recipe(41, kMakeRoadSword, kMakeRoadOre, 1, 0);
    NItemCombineData second = Recipe(42, kMakeRoadBlade, kMakeRoadOre, 1, 0);
    // Closes the loop: recipe 41's material is made by 42, and 42's material is made by 41.
    // Drawing that follows these indices without remembering where it has been would not end.
    first.m_ItemCombineMaterialList[0]->m_MaterialCombineIndex = 42;
    second.m_ItemCombineMaterialList[0]->m_MaterialCombineIndex = 41;
    testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap, {first, second},
                              &NItemCombineData::m_ItemCombineIndex);
    eng::SceneObject* top = NObjectTemplate::Find(kNode)->Instantiate();
    // The capture starts before UpdateGui, which is the call expected to log the error.
    eng::testing::LogCapture log;
    top->GetComponent<NItemCombineObject>()->UpdateGui(
        std::shared_ptr<const NItemCombineData>(m_Data->FindItemCombineDataMap(41)), true);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "recipe 41 leads back to itself"));
    int depth = 0;
    // Follows the shape registered above: a node's first child is "Children", that one's first
    // child is "Grid", and the grid's first active child is the next node. The first step reaches
    // 42, the second reaches 41 again, and the third finds no active child, so the walk ends with
    // a depth of 2. An inactive row counts as not drawn.
    for (eng::SceneObject* at = top; at;) {
        eng::SceneObject* grid = at->GetChild(0) ? at->GetChild(0)->GetChild(0) : nullptr;
        at = grid && grid->ChildCount() > 0 && grid->GetChild(0)->ActiveSelf() ? grid->GetChild(0) : nullptr;
        depth += at ? 1 : 0;
    }
    EXPECT_EQ(depth, 2) << "41, its material 42, whose material 41 is drawn without its own";
}

// A tab whose list does not hold the chosen recipe drops it: the detail shows nothing and the make button
// neither shows nor sends the previous tab's recipe.
TEST_F(MakeRoadTest, AnotherTabDropsTheChosenRecipeSoNothingIsMadeFromIt) {
    // The tabs are indexed by the value of the category and the index is not range checked, so
    // there must be more tabs than the highest category value used below.
    for (int i = 0; i < 7; ++i) {
        m_Make->m_tgCategory.emplace_back(
            eng::SceneObject::Create("Tab" + std::to_string(i), &m_Make->Owner())->AddComponent<eng::GuiToggle>());
    }
    m_Make->m_CombineButton = eng::Ref<eng::GuiButton>(
        eng::SceneObject::Create("Btn_Combine", &m_Make->Owner())->AddComponent<eng::GuiButton>());
    eng::SceneObject* none = eng::SceneObject::Create("NoneData", &m_Make->Owner());
    m_Make->m_NoneData = eng::Ref<eng::SceneObject>(none);
    NItemInven& items = NItemInven::Instance();
    // The page is set to the sword's own tab first, so that the choice made next belongs to the
    // list shown.
    items.SetTryCombinePage(NCombineCategory::Weapons);
    // Goes through the screen, unlike Select(), because the make button's visibility is checked
    // along with the choice.
    m_Make->SetCombineData(m_Data->FindItemCombineDataMap(kSwordRecipe), true);
    ASSERT_TRUE(items.m_SelectCombineData);
    EXPECT_TRUE(m_Make->m_CombineButton->Owner().ActiveSelf());

    const int potential = static_cast<int>(NCombineCategory::Potential);
    // No callback is wired to these toggles, so the test switches the tab on and then calls the
    // handler itself, in that order.
    m_Make->m_tgCategory[static_cast<std::size_t>(potential)]->Set(true);
    m_Make->OnChange_Category(potential);
    EXPECT_EQ(items.TryCombinePage(), NCombineCategory::Potential);
    EXPECT_FALSE(items.m_SelectCombineData) << "the weapon recipe is not on the potential tab";
    EXPECT_FALSE(m_Make->m_CombineButton->Owner().ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
    // Calls the handler even though its button is hidden, to show that the press itself sends
    // nothing without a chosen recipe.
    m_Make->OnClick_Combine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 0u);

    // Back on its own tab the recipe can be chosen and made again.
    const int weapons = static_cast<int>(NCombineCategory::Weapons);
    // Going back shows that the drop only cleared the choice: the same recipe can be chosen and
    // sent once more.
    m_Make->m_tgCategory[static_cast<std::size_t>(weapons)]->Set(true);
    m_Make->OnChange_Category(weapons);
    m_Make->SetCombineData(m_Data->FindItemCombineDataMap(kSwordRecipe), true);
    m_Make->OnClick_Combine();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemCombine2"), 1u);
}

TEST_F(MakeRoadTest, TheGradePopupLeavesOutLockedGradesAndLeavingResetsTheChoice) {
    m_Data->m_PolicyData = std::make_shared<NPolicyData>();
    // Legend is the one grade locked by this policy, and it is the one missing from the expected
    // list below.
    m_Data->m_PolicyData->m_LockContent = {{NPlatform::Android, NPolicyLockContent::ItemLegend}};
    // A second screen beside the fixture's m_Make. The end of the test destroys one screen with a
    // lottery pending and the other without, so it needs two.
    auto* screen = eng::SceneObject::Create("Screen")->AddComponent<NSceneItemMakeRootGuiV3>();
    auto* popup = eng::SceneObject::Create("Popup")->AddComponent<eng::GuiPopupList>();
    screen->m_Sort = eng::Ref<eng::GuiPopupList>(popup);
    screen->InitPoupList();
    EXPECT_EQ(screen->m_SortGrade, (std::vector<NCombineGrade>{NCombineGrade::All, NCombineGrade::Rare,
                                                               NCombineGrade::Hero, NCombineGrade::Myth}));
    EXPECT_EQ(popup->Items().size(), 4u);

    struct Case {
        NItemGroup group;
        NCombineCategory category;
    };
    // CombineCategoryOf need not be one to one: crystals and goods both land on Etc.
    for (const Case& c : {Case{NItemGroup::WeType, NCombineCategory::Weapons},
                          Case{NItemGroup::Potential, NCombineCategory::Potential},
                          Case{NItemGroup::CardLottery, NCombineCategory::CoreMake},
                          Case{NItemGroup::DevilCrystal, NCombineCategory::Etc},
                          Case{NItemGroup::Goods, NCombineCategory::Etc}}) {
        EXPECT_EQ(CombineCategoryOf(c.group), c.category) << eng::EnumToString(c.group);
    }

    NItemInven& items = NItemInven::Instance();
    // Everything the reset touches is moved off its resting value first. Otherwise the checks at
    // the end would pass even if nothing had been reset.
    Select(kSwordRecipe);
    items.SetTryCombinePage(NCombineCategory::Etc);
    items.SetTryCombineFilter(NCombineFilter::Possible);
    items.SetTryCombineGrade(NCombineGrade::Hero);
    m_Session->SetSessionAction(NSessionAction::SessionAction_CombineLottery);
    eng::World::DestroyImmediate(&screen->Owner());
    EXPECT_TRUE(items.m_SelectCombineData) << "a pending lottery comes back to the same choice";
    // The pending action has to be cleared before the second screen goes, or that screen would
    // keep the choice just as the first one did.
    m_Session->SetSessionAction(NSessionAction::SessionAction_None);
    eng::World::DestroyImmediate(&m_Make->Owner());
    // The component went with its object in the line above, so the fixture's pointer must not be
    // left on it.
    m_Make = nullptr;
    EXPECT_FALSE(items.m_SelectCombineData);
    EXPECT_EQ(items.TryCombinePage(), NCombineCategory::Weapons);
    EXPECT_EQ(items.TryCombineFilter(), NCombineFilter::All);
    EXPECT_EQ(items.TryCombineGrade(), NCombineGrade::All);
}

}  // namespace
