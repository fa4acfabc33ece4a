// The item dialogs and the item slot lead to the crafting screens: enhancing, awakening and making from the
// action dialog, the make information dialog, the slot's grade-tinted recipe materials and enhance boost,
// and the slot's clicks on the enhance screen.
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffType.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemEnhancePresentManager.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/net/session/NSessionAction.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the item dialog, the item slot and the crafting panels as bare components in a scene,
// with a signed-in session behind them. SetUp files the item rows, gives the server five records
// and fetches them, so the tests work on items that came through the real list reply. Much of what
// they check is left in shared places: the session's target stage and selected item, and the
// inventory's selected recipe, category, sort and grade. Those singletons carry over from step to
// step, so tests reset them before an action whose refusal shows only as nothing having changed.
constexpr std::uint32_t kBlade = 501;
constexpr std::uint32_t kCraftingDialogsOre = 601;
constexpr std::uint32_t kCharm = 701;
constexpr std::uint32_t kCrystal = 801;

// A signed-in player with blades 501 (+5, grade 4), 502 (+2, grade 4, locked) and 503 (grade 2), ore 600 and
// a crystal 800.
class CraftingDialogsTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        NItemData blade = testsupport::ItemRow(kBlade, NItemType::Weapon, NItemUseType::Permanent, 1);
        blade.m_ItemGrade = 4;
        // The boost check relies on this value: item 501 uses this row, and its boost mark appears
        // on the enhance screen because of it.
        blade.m_EnhanceAmp = 1.5f;
        NItemData ore =
            testsupport::ItemRow(kCraftingDialogsOre, NItemType::Material, NItemUseType::Count, 99);
        ore.m_ItemGrade = 2;
        NItemData charm = testsupport::ItemRow(kCharm, NItemType::Ring, NItemUseType::Permanent, 1);
        // Group and grade together matter here: a charm finds its recipe by grade, while its Ring
        // type sends it to the accessory page.
        charm.m_ItemGroup = NItemGroup::Charm;
        charm.m_ItemGrade = 5;
        testsupport::SetItemRows(
            *m_Data, {blade, ore, charm,
                      testsupport::ItemRow(kCrystal, NItemType::DevilCrystal, NItemUseType::Permanent, 1)});
        std::vector<NetItemInfo> items{
            testsupport::ItemRecord(501, kBlade, 1), testsupport::ItemRecord(502, kBlade, 1),
            testsupport::ItemRecord(503, kBlade, 1), testsupport::ItemRecord(600, kCraftingDialogsOre, 4),
            testsupport::ItemRecord(800, kCrystal, 1)};
        // These points put 501 at +5, the top level that the enhance and awaken tests count on.
        // 503 gets none and stays at +0.
        items[0].item_enhance_point = 100000;
        items[1].item_enhance_point = 100000;
        items[1].is_lock = 1;
        m_Server->SetItems("mode", items);
        // The rows are filed before this fetch. The count after it stops the test early if a
        // record was lost, since Held is dereferenced freely later on.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_EQ(NItemInven::Instance().ItemCount(), 5u);
        m_Dialog = eng::SceneObject::Create("ItemDialog")->AddComponent<NPanelItemInfoDlgGui>();
    }
    void TearDown() override {
        // The inventory and its selected recipe outlive the fixture, so both are dropped by hand.
        // This comes before the base TearDown because m_Session belongs to the base.
        NItemInven::Instance().Clear();
        NItemInven::Instance().m_SelectCombineData.reset();
        m_Session->m_SelectItemInstList.clear();
        ModeServerTest::TearDown();
    }
    static std::shared_ptr<NItemInstance> Held(std::uint64_t seq) {
        // The pointer is the inventory's own item, so comparing against Held compares identity,
        // and a change made through it is a change to the held item.
        return NItemInven::Instance().FindItemInst(seq);
    }
    void Recipes(std::vector<NItemCombineData> rows) {
        // Replaces the whole recipe table; rows left by an earlier call do not remain beside the
        // new ones.
        testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap,
                                  std::move(rows), &NItemCombineData::m_ItemCombineIndex);
    }
    static NItemCombineData Recipe(int index, bool active, int madeIndex) {
        NItemCombineData recipe;
        recipe.m_ItemCombineIndex = index;
        recipe.m_Activity = active;
        // The made item is a loose row with nothing but its index, so recipes can make items such
        // as 901 that have no table row. Its grade and type keep their defaults.
        auto made = std::make_shared<NItemData>();
        made->m_ItemIndex = madeIndex;
        recipe.m_ItemData = made;
        return recipe;
    }
    NUpdateItemInfo* Slot(std::uint64_t seq, const char* name = "Slot") {
        auto* slot = eng::SceneObject::Create(name)->AddComponent<NUpdateItemInfo>();
        // The item is set on a slot without widgets. Tests that look at a name or a mark wire
        // those first and build their own slot.
        slot->SetItem_Inst(Held(seq));
        return slot;
    }

    NPanelItemInfoDlgGui* m_Dialog = nullptr;
};

TEST_F(CraftingDialogsTest, EnhanceLeadsToTheEnhanceScreenOrToTheCrystalSkillBelowTheTopLevel) {
    auto* crafting = eng::SceneObject::Create("Crafting")->AddComponent<NItemCombineManager>();
    (void)crafting;
    // The target stage starts at None, so a refused enhance shows as a stage that did not move.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    m_Dialog->Try_Enhance(Held(501));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "+5 is the top level";

    m_Dialog->Try_Enhance(Held(503));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_ItemEnhance);
    // The session holds the item as decimal text of its sequence number, not as a number.
    EXPECT_EQ(m_Session->m_SelectItemGuid, "503");

    // The blade's step left the target at ItemEnhance, which would hide the crystal's refusal.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    m_Dialog->Try_Enhance(Held(800));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "a crystal needs its own screen";
    // The call is repeated with nothing changed but this manager, so the new stage can only come
    // from its presence.
    eng::SceneObject::Create("Devil")->AddComponent<NDevilCrystalManager>();
    m_Dialog->Try_Enhance(Held(800));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_SkillEnhance);
}

TEST_F(CraftingDialogsTest, AwakenOpensTheAwakenPanelOnlyForAnItemOfGradeThreeAtItsTopLevel) {
    m_Dialog->Try_Awaken(Held(503));
    EXPECT_FALSE(NpanelAwakenItemGui::sm_Instance) << "grade 2";
    // A copy is lowered to level 4, one under the limit, so the held item 502 keeps its own level.
    const auto below = std::make_shared<NItemInstance>(*Held(502));
    below->SetEnchancePoint(4, 0);
    m_Dialog->Try_Awaken(below);
    EXPECT_FALSE(NpanelAwakenItemGui::sm_Instance) << "below +5";

    m_Dialog->Try_Awaken(Held(501));
    // The panel is not looked for until two frames have passed, so an opening that is put off to a
    // later frame is still found.
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NpanelAwakenItemGui::sm_Instance);
    // The panel has to show the held item itself; an equal copy would fail this pointer
    // comparison.
    EXPECT_EQ(NpanelAwakenItemGui::sm_Instance->ShownItem(), Held(501));
    EXPECT_EQ(m_Session->m_SelectItemGuid, "501");
}

TEST_F(CraftingDialogsTest, MakeSelectsTheRecipeOfTheItemOrOfTheCharmsGradeAndGoesToTheMakeScreen) {
    // The blade's recipe carries the item's own index, 501. The charm is item 701 but its recipe
    // is 5698, so a lookup by item index would miss it. The ore has a matching recipe that is
    // switched off.
    Recipes({Recipe(kBlade, true, kBlade), Recipe(5698, true, kCharm),
             Recipe(kCraftingDialogsOre, false, kCraftingDialogsOre)});
    // A recipe of 0 stands for a refusal, in which case neither a recipe nor a new stage may be
    // left behind.
    struct Case {
        const char* name;
        std::function<void(CraftingDialogsTest&)> start;
        int recipe;
    };
    const Case cases[] = {
        {"an item's own recipe", [](CraftingDialogsTest& t) { t.m_Dialog->Try_Combine(Held(501)); }, kBlade},
        {"a grade 5 charm's recipe",
         [](CraftingDialogsTest& t) { t.m_Dialog->Try_CombineData(t.m_Data->FindItemData(kCharm)); }, 5698},
        {"an inactive recipe", [](CraftingDialogsTest& t) { t.m_Dialog->Try_Combine(Held(600)); }, 0},
        {"no recipe", [](CraftingDialogsTest& t) { t.m_Dialog->Try_Combine(Held(800)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recipe and stage are both cleared for each case; otherwise a refusal would still show
        // the choice of the case before it.
        NItemInven::Instance().m_SelectCombineData.reset();
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        c.start(*this);
        const auto& chosen = NItemInven::Instance().m_SelectCombineData;
        EXPECT_EQ(chosen ? chosen->m_ItemCombineIndex : 0, c.recipe);
        EXPECT_EQ(m_Session->ToSceneStage(),
                  c.recipe ? NSceneStage::SceneStage_ItemMake : NSceneStage::SceneStage_None);
    }
}

TEST_F(CraftingDialogsTest, MakeInformationShowsTheRecipeThatMakesTheSlotsItem) {
    // The recipe's index, 9, differs from the item it makes, 501, so the dialog can find it only
    // by the item made.
    NItemCombineData recipe = Recipe(9, true, kBlade);
    auto material = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
    material->m_MaterialItemData = m_Data->FindItemData(kCraftingDialogsOre);
    material->m_MaterialItemCount = 3;
    recipe.m_ItemCombineMaterialList.push_back(material);
    Recipes({recipe});
    // The drop list is put in the scene only to see it told to close; nothing is listed in it.
    auto* drops = eng::SceneObject::Create("Drops")->AddComponent<NAdventureDropItemDlgGui>();
    m_Dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(Slot(501));
    m_Dialog->OnClick_ItemMakeInfo();
    EXPECT_TRUE(drops->m_WillClose) << "the stage's drop list gives way to the make information";
    NItemCombineInfoDlg* info = NItemCombineInfoDlg::sm_Instance.Get();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ItemData->m_ItemIndex, static_cast<int>(kBlade));
    ASSERT_EQ(info->ShownMaterials().size(), 1u);
    EXPECT_EQ(info->ShownMaterials()[0]->m_MaterialItemCount, 3);
    EXPECT_EQ(info->ShownType(), NItemType::Weapon);
    ASSERT_TRUE(NItemInven::Instance().m_SelectCombineData);
    EXPECT_EQ(NItemInven::Instance().m_SelectCombineData->m_ItemCombineIndex, 9);

    m_Dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(Slot(600));
    // The blade's recipe is still selected at this point. Without the reset, the check below would
    // see recipe 9 and fail for the wrong reason.
    NItemInven::Instance().m_SelectCombineData.reset();
    m_Dialog->OnClick_ItemMakeInfo();
    EXPECT_FALSE(NItemInven::Instance().m_SelectCombineData) << "the ore is made by no recipe";
}

TEST_F(CraftingDialogsTest, TheWayToGetTheSlotsItemClosesTheStagesDropList) {
    auto* drops = eng::SceneObject::Create("Drops")->AddComponent<NAdventureDropItemDlgGui>();
    m_Dialog->mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(Slot(600));
    m_Dialog->OnClick_ItemGetInfo();
    EXPECT_TRUE(drops->m_WillClose) << "the stage's drop list gives way to the way to get the item";
}

TEST_F(CraftingDialogsTest, ARecipeNodeNamesItsMaterialWithItsGradeAndTheEnhanceScreenShowsTheBoost) {
    // Builds a fresh slot each time, with the recipe node or the recipe list on the same object.
    // Those components and the label have to be there before SetItem_Inst, because that call
    // writes the name.
    const auto nameOf = [this](std::uint64_t seq, bool node, bool list) {
        eng::SceneObject* object = eng::SceneObject::Create("Slot");
        if (node) {
            object->AddComponent<NItemCombineObject>();
        }
        if (list) {
            object->AddComponent<NItemCombineListGui>();
        }
        auto* slot = object->AddComponent<NUpdateItemInfo>();
        slot->m_TxName = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("TxName", object)->AddComponent<eng::GuiLabel>());
        slot->SetItem_Inst(Held(seq));
        return slot->m_TxName->Text();
    };
    // The ore's name outside any recipe is the measure for the other combinations.
    const std::string plain = nameOf(600, false, false);
    EXPECT_EQ(nameOf(600, false, true), plain);
    EXPECT_EQ(nameOf(600, true, true), plain) << "a recipe row names its result plainly";
    // With a node but no list, the name starts with a bracketed tag, and the plain name follows
    // directly after the tag that turns the text white again.
    const std::string tinted = nameOf(600, true, false);
    EXPECT_NE(tinted, plain);
    EXPECT_EQ(tinted.front(), '[');
    EXPECT_NE(tinted.find("[FFFFFF]" + plain), std::string::npos) << tinted;
    EXPECT_EQ(nameOf(501, true, false), nameOf(501, false, false)) << "only materials are tinted";

    const auto boostShown = [this] {
        eng::SceneObject* object = eng::SceneObject::Create("Slot");
        auto* slot = object->AddComponent<NUpdateItemInfo>();
        slot->m_objEnhanceAmp = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Amp", object));
        // The mark is switched off by hand, so a true result means that setting the item switched
        // it on.
        slot->m_objEnhanceAmp->SetActive(false);
        slot->SetItem_Inst(Held(501));
        return slot->m_objEnhanceAmp->ActiveSelf();
    };
    EXPECT_FALSE(boostShown());
    // Both calls use the same item 501, whose row has a factor of 1.5. Only the manager added
    // between them differs.
    eng::SceneObject::Create("EnhanceManager")->AddComponent<NItemEnhanceManager>();
    EXPECT_TRUE(boostShown()) << "a row that boosts enhancing, on the enhance screen";
}

TEST_F(CraftingDialogsTest, OnTheEnhanceScreenASlotClickChoosesOrDropsAMaterialAfterItsChecks) {
    // The current stage, not the target stage used in the tests above, decides what a slot click
    // does. Item 503 is the one being enhanced, so the ore and the other blades can serve as
    // material.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_ItemEnhance);
    m_Session->m_SelectItemGuid = "503";
    auto* root = eng::SceneObject::Create("Enhance")->AddComponent<NSceneItemEnhanceRootGui>();
    eng::testing::LogCapture quiet;

    NUpdateItemInfo* ore = Slot(600);
    ore->OnClick_ItemDetail();
    EXPECT_TRUE(root->IsContainItem(ore));
    EXPECT_TRUE(ore->Selected());
    // The same click works as a toggle: the first one registers the ore and marks the slot, the
    // second undoes both.
    ore->OnClick_ItemDetail();
    EXPECT_FALSE(root->IsContainItem(ore));
    EXPECT_FALSE(ore->Selected());

    NUpdateItemInfo* locked = Slot(502);
    locked->OnClick_ItemDetail();
    EXPECT_FALSE(root->IsContainItem(locked));
    EXPECT_TRUE(testsupport::TopDialog<NMessageBoxYesNo>())
        << "a locked item is first offered to be unlocked";

    NUpdateItemInfo* enhanced = Slot(501);
    enhanced->OnClick_ItemDetail();
    EXPECT_FALSE(root->IsContainItem(enhanced));
    EXPECT_TRUE(testsupport::TopDialog<NYNMessageBox>()) << "spending an enhanced item is asked first";
    // The registration is called directly, without pressing the box's Yes, and goes through
    // without asking a second time.
    enhanced->SetEnhanceRegistItem();
    EXPECT_TRUE(root->IsContainItem(enhanced));

    // The ore was accepted earlier in this test, so its refusal from here on can only come from
    // this flag.
    root->m_EnhanceProcess = true;
    NUpdateItemInfo* again = Slot(600);
    again->OnClick_ItemDetail();
    EXPECT_FALSE(root->IsContainItem(again)) << "no material while the presentation runs";
    EXPECT_FALSE(again->Selected());
}

TEST_F(CraftingDialogsTest, TheMaterialPickerChoosesStacksByHandAndUnlocksALockedOneFirst) {
    NItemCombineData recipe = Recipe(9, true, 900);
    auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
    // The material is the blade row, of which three are held (501, 502 and 503), while the recipe
    // needs one. That leaves the picker a real choice.
    row->m_MaterialItemData = Held(503)->ItemData();
    row->m_MaterialItemCount = 1;
    recipe.m_ItemCombineMaterialList.push_back(row);
    NItemInven& items = NItemInven::Instance();
    // Selecting a recipe also picks its materials. The rest of the test starts from 503 being
    // chosen, hence the ASSERT after this.
    items.SelectCombineData(std::make_shared<NItemCombineData>(recipe));
    ASSERT_TRUE(items.IsSelectMaterial(503)) << "the free +0 blade is chosen first";
    auto* picker = eng::SceneObject::Create("Picker")->AddComponent<NItemCombineUseMaterialGui>();
    auto* node = eng::SceneObject::Create("Node")->AddComponent<NItemCombineObject>();
    node->UpdateGui(std::shared_ptr<const NItemCombineData::NItemCombineMaterialData>(row), true);
    // The picker redraws this node after a change, so it has to be set before the first slot
    // click.
    picker->m_selectCombineObject = eng::Ref<NItemCombineObject>(node);
    // The count is taken after the node's first draw, so only redraws caused by the picker are
    // measured from here.
    const int redraws = node->m_RedrawCount;
    eng::testing::LogCapture quiet;

    Slot(503)->OnClick_CombineChange();
    EXPECT_FALSE(items.IsSelectMaterial(503)) << "a chosen stack is unchosen without a question";
    EXPECT_EQ(node->m_RedrawCount, redraws + 1);

    Slot(501)->OnClick_CombineChange();
    EXPECT_FALSE(items.IsSelectMaterial(501)) << "the +5 blade is asked about first";
    EXPECT_TRUE(testsupport::TopDialog<NMessageBoxYesNo>());
    // Confirms the choice that the click left waiting. The picker has remembered 501 by itself, as
    // the call names no item.
    picker->SetChangeMaterial();
    EXPECT_TRUE(items.IsSelectMaterial(501));

    // One of one is already taken by 501, so this click has to be turned down until that piece is
    // given back.
    Slot(503)->OnClick_CombineChange();
    EXPECT_FALSE(items.IsSelectMaterial(503)) << "the recipe has its one blade";

    Slot(502)->OnClick_CombineChange();
    EXPECT_FALSE(items.IsSelectMaterial(502)) << "a locked stack is not taken at once";
    // Unlocking is a request to the server: it is sent here, and the item's lock is checked only
    // after the queue has run.
    picker->Event_ItmeUnLock();
    ASSERT_TRUE(RunQueue());
    ExpectBody("ItemLockOrUnLock", {"ItemSeq\":502"}, {"IsLock"});
    EXPECT_FALSE(Held(502)->IsLock());
    // The three redraws are giving back 503, taking 501 and the unlock reply. The refused clicks
    // on 503 and 502 and the question about 501 add none.
    EXPECT_EQ(node->m_RedrawCount, redraws + 3) << "the choice and the lock reply redraw the material";
}

// The picker's own template lists each held piece of the material in a slot that shows it and takes a tap
// (its pieces had stood bare, with no picture, name or button).
TEST_F(CraftingDialogsTest, ThePickersTemplateShowsEachHeldPieceInASlotThatChoosesIt) {
    NItemCombineData recipe = Recipe(9, true, 900);
    auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
    row->m_MaterialItemData = Held(503)->ItemData();
    row->m_MaterialItemCount = 1;
    recipe.m_ItemCombineMaterialList.push_back(row);
    NItemInven& items = NItemInven::Instance();
    items.SelectCombineData(std::make_shared<NItemCombineData>(recipe));
    ASSERT_TRUE(items.IsSelectMaterial(503));
    // The picker comes from its registered template here, so its slots and their wiring are tested
    // too, which the bare component of the test above cannot show.
    eng::SceneObject* object = NObjectTemplate::Find(NItemCombineUseMaterialGui::kPath)->Instantiate();
    auto* picker = object->GetComponent<NItemCombineUseMaterialGui>();
    ASSERT_TRUE(picker->m_objet) << "the picker has a slot template";
    // No recipe node is passed; the item row alone tells the picker which held pieces to list.
    picker->UpdateGui(nullptr, Held(503)->ItemData());
    ASSERT_FALSE(picker->m_itemInfoList.empty());
    NUpdateItemInfo* chosen = nullptr;
    for (const auto& held : picker->m_itemInfoList) {
        NUpdateItemInfo* slot = held.Get();
        // This is an ASSERT because the next line reads through the label.
        ASSERT_TRUE(slot->SpIcon && slot->m_TxName) << "a slot shows the piece";
        EXPECT_EQ(slot->m_TxName->Text(), slot->Item_Inst()->GetItemName());
        if (slot->Item_Inst()->ItemSeq() == 503) {
            chosen = slot;
        }
    }
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->m_objSelect->ActiveSelf()) << "the chosen piece is marked";
    auto* button = chosen->Owner().GetComponent<eng::GuiButton>();
    ASSERT_TRUE(button) << "a slot takes a tap";
    // The tap goes through the button and not straight to the slot's method, so a slot whose
    // button leads nowhere fails here.
    button->OnClick();
    EXPECT_FALSE(items.IsSelectMaterial(503)) << "the tap gives the piece back";
    EXPECT_FALSE(chosen->m_objSelect->ActiveSelf());
    eng::World::DestroyImmediate(object);
}

TEST_F(CraftingDialogsTest, TheMakeInfoDialogForgetsItsRecipeWhenClosedButKeepsItForTheMakeScreen) {
    Recipes({Recipe(9, true, static_cast<int>(kBlade))});
    struct Case {
        const char* name;
        std::uint32_t item;
        bool toMake;
        NCombineCategory page;
        bool kept;
    };
    // The category starts at Etc in each case. A blade moves it to Weapons and a charm to
    // Accessory; closing the dialog, or sending a crystal, leaves it alone. The recipe survives
    // wherever the make screen was asked for.
    const Case cases[] = {
        {"closed", kBlade, false, NCombineCategory::Etc, false},
        {"a ring to the make screen", kCharm, true, NCombineCategory::Accessory, true},
        {"a weapon to the make screen", kBlade, true, NCombineCategory::Weapons, true},
        {"a crystal keeps the category", kCrystal, true, NCombineCategory::Etc, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NItemInven::Instance().SetTryCombinePage(NCombineCategory::Etc);
        NItemInven::Instance().SelectCombineData(m_Data->FindItemCombineDataMap(9));
        auto* info = eng::SceneObject::Create("MakeInfo")->AddComponent<NItemCombineInfoDlg>();
        // The item decides the page, while the selected recipe stays number 9 in each case, so the
        // two results are independent.
        info->ItemData = m_Data->FindItemData(static_cast<int>(c.item));
        if (c.toMake) {
            info->OnClick_GotoItemMake();
        }
        // Destroying the object is the close under test. After it, info points at nothing, so the
        // checks read the inventory alone.
        eng::World::DestroyImmediate(&info->Owner());
        EXPECT_EQ(NItemInven::Instance().TryCombinePage(), c.page);
        EXPECT_EQ(static_cast<bool>(NItemInven::Instance().m_SelectCombineData), c.kept);
    }
}

TEST_F(CraftingDialogsTest, TheMakeInfoListModeSortsByTheMakeSortAndFiltersByGrade) {
    // Attack buffs of 30 and 20 on item 901, one of 40 on 902; 903 is a grade-6 devil box; 904 has no row.
    testsupport::SetStatBuffRows(*m_Data, 9501, NBuffType::AD, {{9601, 30.0f}, {9602, 20.0f}, {9603, 40.0f}});
    // Recipe n makes item 900 + n. The made row is copied before grade, type and buffs are set
    // because the recipe holds it as shared data.
    const auto recipe = [](int index, int grade, NItemType type, std::vector<int> buffs) {
        NItemCombineData row = Recipe(index, true, 900 + index);
        auto made = std::make_shared<NItemData>(*row.m_ItemData);
        made->m_ItemGrade = static_cast<std::uint8_t>(grade);
        made->m_ItemType = type;
        if (!buffs.empty()) {
            made->m_Buffs = std::move(buffs);
        }
        row.m_ItemData = made;
        return std::make_shared<const NItemCombineData>(row);
    };
    const NItemCombineInfoDlg::Recipes recipes{
        recipe(1, 3, NItemType::Weapon, {9601, 9602}), recipe(2, 5, NItemType::Weapon, {9603}),
        recipe(3, 6, NItemType::DBoxLottery, {}), recipe(4, 4, NItemType::Armor, {})};

    auto* info = eng::SceneObject::Create("MakeInfo")->AddComponent<NItemCombineInfoDlg>();
    // The node template is registered under a path of this test and holds only the recipe
    // component, so the list can create nodes without the real artwork.
    constexpr const char* kInfoNode = "Resources/Test/MakeInfoNode";
    NObjectTemplate::Register(kInfoNode, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NItemCombineObject>(); });
    info->m_Object = NObjectTemplate::Find(kInfoNode);
    info->m_Grid = eng::Ref<eng::GuiGrid>(
        eng::SceneObject::Create("Grid", &info->Owner())->AddComponent<eng::GuiGrid>());
    info->m_objNotice = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Notice", &info->Owner()));
    // Reads the order from the grid's children. Hidden nodes and nodes without a recipe are
    // skipped, because a shorter listing leaves its spare nodes in the grid.
    const auto shown = [info] {
        std::vector<int> order;
        const eng::SceneObject& grid = info->m_Grid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const auto* node = grid.GetChild(i)->GetComponent<NItemCombineObject>();
            if (grid.GetChild(i)->ActiveSelf() && node->combine_data()) {
                order.push_back(node->combine_data()->m_ItemCombineIndex);
            }
        }
        return order;
    };
    struct Case {
        const char* name;
        MakeItemSort sort;
        NCombineGrade grade;
        std::vector<int> order;
    };
    // The grades are 3, 5, 6 and 4 for recipes 1 to 4, so sorting by grade gives 3, 2, 4, 1. For
    // attack, recipe 1 sums to 50 and beats the 40 of recipe 2; 3 and 4 have no attack and follow
    // by grade. Rare lets only grade 3 through.
    const Case cases[] = {
        {"attack: 30 + 20 before 40, the rest by grade",
         MakeItemSort::Attack,
         NCombineGrade::All,
         {1, 2, 3, 4}},
        {"grade", MakeItemSort::Grade, NCombineGrade::All, {3, 2, 4, 1}},
        {"devil boxes first, the rest as given",
         MakeItemSort::DevilCristal,
         NCombineGrade::All,
         {3, 1, 2, 4}},
        {"rare only", MakeItemSort::Grade, NCombineGrade::Rare, {1}},
        {"a grade outside the choices shows none", MakeItemSort::Grade, static_cast<NCombineGrade>(5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sort and grade filter are not arguments of UpdateGui; it takes them from the inventory,
        // so they are set first.
        NItemInven::Instance().SetTryCombineAbility(c.sort);
        NItemInven::Instance().SetTryCombineGrade(c.grade);
        info->UpdateGui(&recipes, true);
        EXPECT_EQ(shown(), c.order);
        EXPECT_FALSE(info->m_objNotice->ActiveSelf()) << "recipes were given";
    }
    // The last case showed none of them, yet the four nodes are still children of the grid: they
    // were hidden for use by a later listing.
    EXPECT_EQ(info->m_Grid->Owner().ChildCount(), 4) << "nodes are pooled";
    // The last case left a filter that hides everything, so it is opened again before a node is
    // looked up.
    NItemInven::Instance().SetTryCombineGrade(NCombineGrade::All);
    info->UpdateGui(&recipes, true);
    ASSERT_TRUE(info->FindItemCombineObject(2));
    EXPECT_EQ(info->FindItemCombineObject(2)->combine_data()->m_ItemCombineIndex, 2);
    EXPECT_FALSE(info->FindItemCombineObject(7));
    // An empty list brings up the notice, whereas a filter that hides all given recipes does not,
    // as the last case above showed.
    const NItemCombineInfoDlg::Recipes none;
    info->UpdateGui(&none, true);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(info->m_objNotice->ActiveSelf());
    info->m_bReleseCD = false;
    eng::World::DestroyImmediate(&info->Owner());
}

TEST_F(CraftingDialogsTest, TheRecipeListScrollsToTheSelectedRecipeOnlyBeyondTheFirstHalfView) {
    // Twenty recipes in one column of 100-unit cells under a 1,000-unit view: the half view holds 5 rows.
    std::vector<std::shared_ptr<const NItemCombineData>> rows;
    for (int i = 1; i <= 20; ++i) {
        rows.push_back(std::make_shared<const NItemCombineData>(Recipe(i, true, 900 + i)));
    }
    // The list holds the same recipe objects as rows, so selecting rows[6] selects an element of
    // the list and not a copy.
    const NItemCombineListGui::Recipes recipes(rows.begin(), rows.end());
    eng::SceneObject* view = eng::SceneObject::Create("View");
    auto* panel = view->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 1000.0f});
    // With no soft border the full 1,000 units count as visible, which keeps the expected
    // positions whole.
    panel->SetClipSoftness({0.0f, 0.0f});
    auto* scroll = view->AddComponent<eng::GuiScrollView>();
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(100.0f);
    grid->SetMaxPerLine(1);
    // Twenty centred rows of 100 span 2,000 units, so the first sits at 950 and the last at -950.
    // The expected positions below follow from that.
    grid->SetPivot(eng::GuiPivot::Center);
    eng::SceneObject* holder = eng::SceneObject::Create("RecipeList");
    auto* fit = holder->AddComponent<eng::GuiWidget>();
    fit->SetDimensions(100, 1000);
    auto* list = holder->AddComponent<NItemCombineListGui>();
    constexpr const char* kRowNode = "Resources/Test/MakeRowNode";
    // Each row node gets a size of 100 by 100, so the content's bounds match the grid cells and
    // the scroll limits can be worked out.
    NObjectTemplate::Register(kRowNode, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(100, 100);
        root.AddComponent<NItemCombineObject>();
    });
    list->m_Object = NObjectTemplate::Find(kRowNode);
    list->m_Scroll = eng::Ref<eng::GuiScrollView>(scroll);
    list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    NItemInven& inven = NItemInven::Instance();
    inven.SetTryCombineGrade(NCombineGrade::All);
    // The recipes all have the same default grade, so this sort has to keep the given order; row
    // numbers and positions depend on it.
    inven.SetTryCombineAbility(MakeItemSort::Grade);

    list->m_UpdateCOC = false;
    inven.m_SelectCombineData.reset();
    // With scrolling off and nothing selected, this listing gives the resting position that later
    // steps are measured against.
    list->UpdateGui(&recipes, true);
    const eng::Vector3 start = view->LocalPosition();
    const float startClip = panel->ClipOffset().y;
    struct Case {
        const char* name;
        int selected;  // 1-based row, 0 for none
        bool scrolls;
        float y;  // the view's new position: the row's negated place (rows 100 apart, the first at 950)
    };
    // Row 7 sits at 950 - 600 = 350, so the view moves to -350; row 12 sits at -150 and gives 150.
    // Row 20 would give 950, but content of 2,000 under a view of 1,000 can move only between -500
    // and 500.
    const Case cases[] = {
        {"nothing selected", 0, false, 0.0f},
        {"the first row", 1, false, 0.0f},
        {"the fifth row lies in the half view", 5, false, 0.0f},
        {"the seventh row lies beyond it", 7, true, -350.0f},
        {"the twelfth row", 12, true, 150.0f},
        {"the last row is kept within the content", 20, true, 500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inven.m_SelectCombineData = c.selected > 0 ? rows[c.selected - 1] : nullptr;
        list->m_UpdateCOC = true;
        list->UpdateGui(&recipes, true);
        if (!c.scrolls) {
            EXPECT_EQ(view->LocalPosition(), start);
            continue;
        }
        EXPECT_GT(view->LocalPosition().y, start.y) << "the content moves up under the view";
        EXPECT_EQ(view->LocalPosition().x, start.x) << "a vertical list keeps its x";
        // The node comes to the view's centre: the clip area stays on screen while the content moves.
        EXPECT_FLOAT_EQ(view->LocalPosition().y, c.y);
        // The clip offset moves by the same distance the other way: if the view rises by 150, the
        // offset falls by 150.
        EXPECT_FLOAT_EQ(panel->ClipOffset().y, startClip - (view->LocalPosition().y - start.y));
        EXPECT_EQ(scroll->ConstrainOffset().y, 0.0f) << "kept within the content";
    }

    // Switched off (the make tutorial), a listing leaves the view at its start.
    inven.m_SelectCombineData = rows[8];
    list->m_UpdateCOC = false;
    // The last case left the view at 500, so being back at the start shows that a listing resets
    // the position before any scrolling.
    list->UpdateGui(&recipes, true);
    EXPECT_EQ(view->LocalPosition(), start);
    // A selected recipe the list does not show moves nothing.
    inven.m_SelectCombineData = std::make_shared<const NItemCombineData>(Recipe(11, true, 911));
    // The selected recipe has the same index, 11, as a listed row but is another object. The list
    // therefore matches by identity; a match by index would have scrolled.
    list->UpdateCOC();
    EXPECT_EQ(view->LocalPosition(), start);
    // The list's width-fitting widget changing size scrolls again.
    inven.m_SelectCombineData = rows[8];
    // No listing is made here and the scroll switch is still off, so the widget's size change
    // alone brings the ninth row into view.
    fit->SetDimensions(120, 1000);
    EXPECT_GT(view->LocalPosition().y, start.y);
    // The view and the list holder are separate roots, so each has to be destroyed on its own.
    eng::World::DestroyImmediate(view);
    eng::World::DestroyImmediate(holder);
}

TEST_F(CraftingDialogsTest, TheMakeResultsCloseLeavesTheEnhancePresentationButOnlyClosesElsewhere) {
    struct Case {
        const char* name;
        bool presentation;
        NSceneStage to;
    };
    const Case cases[] = {
        {"on the make screen the close only closes", false, NSceneStage::SceneStage_None},
        {"in the enhance presentation it goes back to the make stage", true, NSceneStage::SceneStage_ItemMake},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        // The make stage is put on the stack as the place to return to, with the target at None,
        // so going back is told apart from merely closing.
        m_Session->PushSceneStage(NSceneStage::SceneStage_ItemMake);
        eng::SceneObject* manager = nullptr;
        if (c.presentation) {
            manager = eng::SceneObject::Create("PresentManager");
            // The long wait keeps the presentation from moving on by itself during the frame that
            // the test runs.
            manager->AddComponent<NItemEnhancePresentManager>()->m_DirectionWaitTime = 1000.0f;
        }
        auto* dialog = eng::SceneObject::Create("Result")->AddComponent<NItemCombineResultDlg>();
        // The reference is taken before the close because it turns empty once the dialog is
        // destroyed; the plain pointer could not show that.
        const eng::Ref<NItemCombineResultDlg> held(dialog);
        dialog->OnClick_Close();
        EXPECT_EQ(m_Session->ToSceneStage(), c.to);
        eng::testing::RunFrames(1);
        EXPECT_FALSE(held) << "the dialog closes";
        if (manager) {
            eng::World::DestroyImmediate(manager);
        } else {
            // Closing outside the presentation leaves the pushed stage on the stack, so the test
            // takes it off again.
            m_Session->PopSceneStage();
        }
    }
}

TEST_F(CraftingDialogsTest, ARecipeNodeSendsItsItemToTheTabThatDecomposesItOrSaysWhereNothingGivesIt) {
    struct Case {
        const char* name;
        NItemType type;
        int tab;
    };
    const Case cases[] = {{"a devil stone", NItemType::MaterialDevilStone, 4},
                          {"gear", NItemType::Weapon, 0}};
    auto* node = eng::SceneObject::Create("Node")->AddComponent<NItemCombineObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Category 2 is neither of the expected tabs, 4 and 0, so the result has to come from the
        // Yes answer.
        NConfigManager::SetItemCategory(2);
        node->UpdateGui(
            std::make_shared<const NItemData>(testsupport::ItemRow(990, c.type, NItemUseType::Count, 9)));
        node->OnClick_Decomposition();
        ASSERT_TRUE(NYNMessageBox::sm_Instance) << "asked first";
        NYNMessageBox::sm_Instance->OnClick_Yes();
        EXPECT_EQ(NConfigManager::ItemCategory(), c.tab);
    }
    // The node still shows the weapon of the last case, which no stage in these tables gives.
    node->OnClick_TryCollect();
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << "no stage gives it";
    NOkMessageBox::CloseMessageBox();
}

TEST_F(CraftingDialogsTest, TheCombineScreensAdventureRoadNeedsATroopAndTakesTheLastOne) {
    auto* crafting = eng::SceneObject::Create("Crafting")->AddComponent<NItemCombineManager>();
    eng::testing::LogCapture quiet;
    // The first try needs an empty troop, and the last deck is fixed so that the second try looks
    // where the hero is placed.
    NCardTroopInven::TroopDic().Clear();
    NConfigManager::SetLastDeck(1);
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    crafting->ChangeToAventure(1, 1);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "an empty troop stays";
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << "NeedToSetDeck";
    // The box is closed here so that it does not stay open over the second try.
    NOkMessageBox::CloseMessageBox();

    NetCardInfo hero = testsupport::HeroWearing(91, testsupport::ItemRecord(590, kBlade, 1));
    // The hero is placed in the first base troop, the one the last deck of 1 refers to. This is
    // done before filing, so the troop receives the hero with the position set.
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
    testsupport::FileHero(hero);
    // The same call as before now succeeds; the hero in the troop is the only thing that has
    // changed.
    crafting->ChangeToAventure(1, 1);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Aventure);
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_CollectToAdventure);
    // The fixture's TearDown clears items but not troops, so the hero is removed here.
    NCardTroopInven::TroopDic().Clear();
}

}  // namespace
