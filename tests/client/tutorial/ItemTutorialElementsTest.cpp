// The item screen tutorial elements over a synthetic step: what each element index does with the item
// screens present or absent, the done test of the equip lesson, the crystal's scroll, the potential dummy by
// grade, the empty recipe list, and the made-up records that never reach a request or an inventory.
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/data/NTutoData.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleItemDummies.h"
#include "client/tutorial/elements/NTutoEleItemScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/ItemRows.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace item_elements {

// Set on the blade's row alone, so an item counts as the equip lesson's material by this key and
// not by its type: the charm row is a weapon as well.
constexpr int kMaterial = 77;
// The hero group the equip lesson looks for. The card row kHeroCard belongs to it, and the charm's
// dummy must come out exclusive to it.
constexpr int kGroup = 1206;
constexpr int kHeroCard = 1206;
constexpr int kCharmRow = 8001;
constexpr int kWornRow = 8002;
constexpr int kBladeRow = 8003;
constexpr int kCrystalRow = 8004;
constexpr int kHighCrystalRow = 8005;
// The potential dummies of grades 1 to 3.
const std::vector<int> kPotentialRows = {8101, 8102, 8103};
// The tutorial index PlayingOverlay gives both to the overlay and to its row, so the two agree
// when a clear is sent.
constexpr int kTutorial = 30;

using Cat = NSceneItemRootGui::CategoryItem;

class ItemTutorialElementsTest : public testsupport::StandInServerTest {
protected:
    // The order matters: MakeRequestScreen fills m_Session and returns the data manager, the login
    // needs that session, and the tables are replaced after it. The held count comes last, so it
    // already includes whatever the login brought.
    void SetUp() override {
        StandInServerTest::SetUp();
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "itemtutor", {}, NetUserInfo{}));
        using testsupport::ItemRow;
        // The lines below adjust these rows by position, so a new row belongs at the end. Inserted
        // earlier, it would move the charm group, the material or the grade to another item.
        std::vector<NItemData> rows = {
            ItemRow(kCharmRow, NItemType::Weapon, NItemUseType::Permanent),
            ItemRow(kWornRow, NItemType::Armor, NItemUseType::Permanent),
            ItemRow(kBladeRow, NItemType::Weapon, NItemUseType::Permanent),
            ItemRow(kCrystalRow, NItemType::DevilCrystal, NItemUseType::Permanent),
            ItemRow(kHighCrystalRow, NItemType::DevilCrystal, NItemUseType::Permanent)};
        rows[0].m_ItemGroup = NItemGroup::Charm;
        // The second crystal gets the higher grade, which is what the crystal lesson ranks by. The
        // other crystal keeps the grade ItemRow gives it.
        rows[4].m_ItemGrade = 3;
        rows[2].m_MaterialKey = kMaterial;
        // One potential row for each of the grades 1 to 3, in that order: the entry at position
        // grade - 1 fits the grade.
        for (int index : kPotentialRows) {
            rows.push_back(
                ItemRow(static_cast<std::uint32_t>(index), NItemType::Potential, NItemUseType::Permanent));
        }
        testsupport::SetItemRows(*m_Data, std::move(rows));
        std::vector<NCardData> cards(1);
        cards[0].m_CardIndex = kHeroCard;
        cards[0].m_CardGroup = kGroup;
        // Cards 2000 to 2005 have an initial grade equal to their last digit and a group equal to
        // their index. The potential test can therefore pick a hero's grade through its card index
        // alone.
        for (int grade = 0; grade <= 5; ++grade) {
            NCardData& card = cards.emplace_back();
            card.m_CardIndex = 2000 + grade;
            card.m_CardGroup = 2000 + grade;
            card.m_InitGrade = grade;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
        // The baseline for the checks that no dummy was added. They compare with this count and
        // not with zero, so items present after the login do no harm.
        m_Held = NItemInven::Instance().ItemCount();
    }

    // The cast is unchecked: T must be the class the step was made with, and the index must lie
    // within its element list.
    template <class T>
    static T* Element(NTutoStepGui& step, int index) {
        return static_cast<T*>(step.m_TutoElementList[static_cast<std::size_t>(index)].Get());
    }
    // One frame of the current element, without running the screens' own frames.
    static void Frame(NTutoStepGui& step) {
        // The step may have no current element, for example after a move past its end, and then
        // the frame does nothing.
        if (NTutoElementGui* element = step.GetCurrentTutoElement()) {
            element->Update();
        }
    }
    // The current element's next: a move by one when it lets go.
    static int Leave(NTutoStepGui& step) {
        // The return value is the index after the request to move. An element that holds on leaves
        // it unchanged, so 0 after leaving element 0 means it is still waiting.
        step.NextTutoElement(1);
        return step.TutoElementIndex();
    }
    // Makes an item from a row of the tables set in SetUp without adding it to the inventory. A
    // test that needs the item held adds it itself. The sequence number tells apart items made
    // from the same row.
    std::shared_ptr<NItemInstance> Item(int row, std::uint64_t seq) {
        auto item =
            std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(m_Data->FindItemData(row)));
        // The record is filled by hand because the item comes from table data and not from a
        // server reply.
        item->BaseInfoRecord()->item_seq = seq;
        item->BaseInfoRecord()->item_index = static_cast<std::uint32_t>(row);
        return item;
    }

    // The item screen: six category tabs of 80 x 40, the inventory panel whose grid (in a scroll view) shows
    // these items in slots 100 apart from x 0, and one hero equipment widget.
    NSceneItemRootGui* OpenItemScreen(const std::vector<std::shared_ptr<NItemInstance>>& shown = {}) {
        // Elements are never handed this screen; they have to find it themselves. It must
        // therefore exist before the element that uses it begins.
        auto* root = eng::SceneObject::Create("ItemRoot")->AddComponent<NSceneItemRootGui>();
        for (int i = 0; i < NSceneItemRootGui::kCategoryCount; ++i) {
            eng::SceneObject* tab = eng::SceneObject::Create("Tab" + std::to_string(i), &root->Owner());
            // The tabs stand 10 apart, so each has its own position and a highlight placed on the
            // wrong tab fails the position check.
            tab->SetPosition({10.0f * static_cast<float>(i), 300.0f, 0.0f});
            tab->AddComponent<eng::GuiSprite>()->SetDimensions(80, 40);
            root->m_tgCategory.emplace_back(tab->AddComponent<eng::GuiToggle>());
        }
        auto* panel = eng::SceneObject::Create("Inven", &root->Owner())->AddComponent<NPanelItemInvenGui>();
        // The scroll view has to be an ancestor of the grid, because the crystal test reaches it
        // by walking up from the grid.
        auto* view = eng::SceneObject::Create("View", &panel->Owner())->AddComponent<eng::GuiScrollView>();
        // Kept in the fixture so that the crystal test can read how far the lesson scrolled.
        m_Bar = eng::SceneObject::Create("Bar", &panel->Owner())->AddComponent<eng::GuiProgressBar>();
        view->SetHorizontalScrollBar(m_Bar);
        auto* grid = eng::SceneObject::Create("Grid", &view->Owner())->AddComponent<eng::GuiGrid>();
        panel->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Slot", &grid->Owner());
            object->SetLocalPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            object->AddComponent<eng::GuiSprite>()->SetDimensions(100, 100);
            // The slot holds the caller's own item object, so tests can compare pointers to see
            // which item an element picked.
            object->AddComponent<NUpdateItemInfo>()->SetItem_Inst(shown[i]);
        }
        root->m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(panel);
        eng::SceneObject* hero = eng::SceneObject::Create("HeroEquip", &root->Owner());
        // Away from the origin, so a widget that was never moved cannot pass for one placed over
        // the hero's equipment.
        hero->SetPosition({-400.0f, 50.0f, 0.0f});
        root->m_HeroEquipInvenGuis.emplace_back(hero->AddComponent<NItemInvenGui>());
        return root;
    }
    // The item view with a hero panel per hero group, offering the item on each (its own equip offer).
    NPanelItemViewGui* OpenItemView(const std::vector<int>& groups,
                                    const std::shared_ptr<NItemInstance>& item) {
        auto* view = eng::SceneObject::Create("ItemView")->AddComponent<NPanelItemViewGui>();
        // Panel i stands at y -100 * (i + 1): the first at -100, the second at -200. With
        // different heights, a position check also tells which hero was pointed at.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            auto data = std::make_shared<NCardData>();
            data->m_CardGroup = groups[i];
            eng::SceneObject* object = eng::SceneObject::Create("HeroPanel", &view->Owner());
            object->SetPosition({0.0f, -100.0f * static_cast<float>(i + 1), 0.0f});
            auto* panel = object->AddComponent<NItemInvenGui>();
            // The panel needs its weapon slot before the card is set and the item offered; the
            // tests offer the blade, which is a weapon.
            panel->mItemInfo[0] = eng::Ref<NUpdateItemInfo>(
                eng::SceneObject::Create("Weapon", object)->AddComponent<NUpdateItemInfo>());
            panel->SetCardInst(std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(data)));
            view->m_ItemInvens.emplace_back(panel);
        }
        // An EXPECT and not an ASSERT, because gtest's fatal assertions return without a value and
        // so cannot stand in a function that returns a pointer.
        EXPECT_TRUE(view->TryItemEquip(item));
        return view;
    }
    // A hero of the group in base troop 1, wearing the item when given.
    static void FileTroopHero(int group, const std::shared_ptr<NItemInstance>& worn) {
        auto data = std::make_shared<NCardData>();
        data->m_CardGroup = group;
        auto hero = std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(data));
        // The sequence number is fixed, so two heroes filed here would share it. Callers clear the
        // troop dictionary before filing the next one.
        hero->BaseInfo().card_seq = 91;
        hero->SetTroopNo(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
        hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
        if (worn) {
            // The item is put on before the hero joins the dictionary, so a lesson never sees the
            // hero without it.
            hero->EquipItem(worn, true);
        }
        NCardTroopInven::TroopDic().TroopJoin(hero);
    }
    // An overlay playing the tutorial (no reward): the last elements send its clear.
    static void PlayingOverlay() {
        auto* overlay = eng::SceneObject::Create("Overlay")->AddComponent<NTutorialManagerGui>();
        // The instance is set by hand, and the tutorial row carries nothing but its index. That is
        // enough for a lesson's last element to send its clear.
        NTutorialManagerGui::sm_Instance = eng::Ref<NTutorialManagerGui>(overlay);
        auto row = std::make_shared<NTutoData>();
        row->m_TutoIndex = kTutorial;
        overlay->m_TutoData = row;
        overlay->m_TutorialIndex = kTutorial;
    }
    // Hangs an item slot under each element's pointer, for the elements that draw a copy of the
    // item there. Call it before the element under test begins or runs its frame, or it finds no
    // slot to fill.
    static void AddPointerSlot(NTutoStepGui& step) {
        for (const auto& element : step.m_TutoElementList) {
            eng::SceneObject::Create("Slot", element->m_BtnNextObj.Get())->AddComponent<NUpdateItemInfo>();
        }
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    // Belongs to the screen opened last: each OpenItemScreen replaces it, and it must not be read
    // once that screen is destroyed.
    eng::GuiProgressBar* m_Bar = nullptr;
    std::size_t m_Held = 0;
};

TEST_F(ItemTutorialElementsTest, EachElementSkipsItsActionWithoutItsScreenAndStaysOnlyWhereItWaits) {
    // Element index x screens present or absent: the index after one frame and the element's next.
    enum Kind { Item30, Charm, Devil, Potential, Combine };
    // One row of the table: which lesson, which element starts, whether the screens exist, and the
    // index expected after one frame and one attempt to leave.
    struct Case {
        std::string name;
        Kind kind;
        int element;
        bool screens;
        int after;
    };
    // Two elements hold on when their screen is missing, equip 0 and equip 2, so their expected
    // index equals the starting one. Each other row moves on by exactly one: equip 1 without a
    // dialog gives 2, and charm 4 without a hero widget gives 5.
    const std::vector<Case> cases = {
        {"equip: no inventory, the item slot waits", Item30, 0, false, 0},
        {"equip: the item slot opens its detail", Item30, 0, true, 1},
        {"equip: no item dialog", Item30, 1, false, 2},
        {"equip: no item view, the choice waits", Item30, 2, false, 2},
        {"equip: the hero's choice", Item30, 2, true, 3},
        {"equip: no item screen to hide", Item30, 3, false, 4},
        {"charm: no item screen", Charm, 1, false, 2},
        {"charm: the tab", Charm, 1, true, 2},
        {"charm: no manager or dummy", Charm, 2, false, 3},
        {"charm: no dialog to close", Charm, 3, false, 4},
        {"charm: no hero widget", Charm, 4, false, 5},
        {"devil: no crystal", Devil, 0, false, 1},
        {"devil: no dialog to close", Devil, 1, false, 2},
        {"potential: no grid", Potential, 0, false, 1},
        {"potential: the last", Potential, 2, false, 3},
        {"combine: no making screen", Combine, 0, false, 1},
        {"combine: no recipe row", Combine, 1, false, 2},
        {"combine: the recipe row", Combine, 1, true, 2},
    };
    const auto blade = Item(kBladeRow, 300);
    for (const Case& c : cases) {
        // A hero in troop 1 already wearing the material would send equip element 0 straight to
        // index 3, so none may be left over.
        NCardTroopInven::TroopDic().Clear();
        // A case with screens gets the whole set, whatever its lesson, so the table needs a single
        // flag.
        if (c.screens) {
            OpenItemScreen({blade});
            OpenItemView({kGroup}, blade);
            auto* make = eng::SceneObject::Create("Make")->AddComponent<NSceneItemMakeRootGuiV3>();
            auto* list =
                eng::SceneObject::Create("List", &make->Owner())->AddComponent<NItemCombineListGui>();
            auto* grid = eng::SceneObject::Create("Grid", &list->Owner())->AddComponent<eng::GuiGrid>();
            list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
            eng::SceneObject::Create("Row", &grid->Owner())->AddComponent<NItemCombineObject>();
            make->m_ListGui = eng::Ref<NItemCombineListGui>(list);
        }
        // The counts leave at least one element behind the highest index each lesson starts from
        // here. Potential starts at 2 of 4 elements, so leaving it shows as index 3 and not as the
        // end of the step.
        NTutoStepGui* step = c.kind == Item30      ? testsupport::MakeElementStep<NTutoEle_Item30>(5)
                             : c.kind == Charm     ? testsupport::MakeElementStep<NTutoEle_Charm>(6)
                             : c.kind == Devil     ? testsupport::MakeElementStep<NTutoEle_Devil>(4)
                             : c.kind == Potential ? testsupport::MakeElementStep<NTutoEle_Potential>(4)
                                                   : testsupport::MakeElementStep<NTutoEle_ItemCombine>(6);
        for (const auto& element : step->m_TutoElementList) {
            // The step's class differs from case to case; the cast yields null for the other
            // lessons, which have no material or group to set.
            if (auto* equip = dynamic_cast<NTutoEle_Item30*>(element.Get())) {
                equip->m_ItemMaterial = kMaterial;
                equip->m_CardGroup = kGroup;
            }
        }
        // Comes after the screens and the lesson's fields, because an element may look at both as
        // it begins.
        step->SetTutoElement(c.element);
        Frame(*step);
        EXPECT_EQ(Leave(*step), c.after) << c.name;
        // The screens are not destroyed here; their instance handles are emptied instead.
        // Otherwise a following case without screens would still find those of the case before.
        NSceneItemRootGui::sm_Instance.Reset();
        NPanelItemInvenGui::sm_Instance.Reset();
        NPanelItemViewGui::sm_Instance.Reset();
        NSceneItemMakeRootGuiV3::sm_Instance.Reset();
        eng::testing::RunFrames(1);
    }
}

TEST_F(ItemTutorialElementsTest, TheEquipLessonJumpsToItsEndOnlyWhenTheTroopHeroWearsTheMaterial) {
    struct Case {
        std::string name;
        int group;  // the troop hero's group, 0: no hero
        int row;    // what it wears, 0: nothing
        int after;  // element 0's first frame
    };
    // Both the group and the material have to match. Group 9 with the blade stays at 0, and so
    // does kGroup with the armor, whose row has no material set here. Only kGroup with the blade
    // jumps to 3, the last of the four elements.
    const std::vector<Case> cases = {
        {"no hero in troop 1", 0, 0, 0},
        {"the hero wears nothing", kGroup, 0, 0},
        {"the hero wears another material", kGroup, kWornRow, 0},
        {"another hero wears the material", 9, kBladeRow, 0},
        {"the hero wears the material", kGroup, kBladeRow, 3},
    };
    for (const Case& c : cases) {
        // The hero of the previous case would otherwise still be in troop 1 and decide this one.
        NCardTroopInven::TroopDic().Clear();
        if (c.group != 0) {
            // Row 0 becomes a null item, and FileTroopHero then files the hero with nothing
            // equipped.
            FileTroopHero(c.group, c.row ? Item(c.row, 55) : nullptr);
        }
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Item30>(4);
        // The step already stands on element 0 at this point, so the done test has to read these
        // fields in the element's frame, not when it begins.
        for (const auto& element : step->m_TutoElementList) {
            static_cast<NTutoEle_Item30*>(element.Get())->m_ItemMaterial = kMaterial;
            static_cast<NTutoEle_Item30*>(element.Get())->m_CardGroup = kGroup;
        }
        // There is no Leave here: any move comes from the element's own frame.
        Frame(*step);
        EXPECT_EQ(step->TutoElementIndex(), c.after) << c.name;
    }
}

TEST_F(ItemTutorialElementsTest, TheEquipLessonPointsAtTheItemAndTheHerosChoiceAndClearsAtItsEnd) {
    PlayingOverlay();
    const auto blade = Item(kBladeRow, 300);
    const auto other = Item(kWornRow, 301);
    // The blade is in the second slot, so an element that simply took the first one would point at
    // the armor.
    NSceneItemRootGui* root = OpenItemScreen({other, blade});
    // The wanted group is likewise second, behind a hero of group 9 who is offered the same blade.
    NPanelItemViewGui* view = OpenItemView({9, kGroup}, blade);
    // A fifth element after the lesson's four, so that leaving element 3 is a move.
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Item30>(5);
    AddPointerSlot(*step);
    for (const auto& element : step->m_TutoElementList) {
        static_cast<NTutoEle_Item30*>(element.Get())->m_ItemMaterial = kMaterial;
        static_cast<NTutoEle_Item30*>(element.Get())->m_CardGroup = kGroup;
    }
    auto* first = Element<NTutoEle_Item30>(*step, 0);
    Frame(*step);
    // Fatal, because the lines after it go through this reference.
    ASSERT_TRUE(first->m_UpdateItemInfo);
    EXPECT_EQ(first->m_UpdateItemInfo->Item_Inst(), blade);
    // The blade's slot is 100 to the right of the first one, so the pointer must really have moved
    // to it.
    EXPECT_EQ(first->m_BtnNextObj->Position(), first->m_UpdateItemInfo->Owner().Position());
    EXPECT_EQ(first->m_BtnNextObj->GetComponentInChildren<NUpdateItemInfo>(true)->Item_Inst(), blade)
        << "the pointer's copy shows the item";
    // Jumps over element 1, which deals with the item dialog, so that the hero's choice is tested
    // on its own.
    step->SetTutoElement(2);
    auto* choose = Element<NTutoEle_Item30>(*step, 2);
    Frame(*step);
    ASSERT_TRUE(choose->m_EquipSelectGui);
    EXPECT_EQ(choose->m_EquipSelectGui.Get(), view->PanelEquipSelectGuiList()[1].Get()) << "the hero's group";
    EXPECT_EQ(choose->m_BtnNextObj->Position(), choose->m_EquipSelectGui->Owner().Position());
    step->SetTutoElement(3);
    // Counted just before leaving, so the check below sees only the clear caused by this step.
    const std::size_t clears = m_Server->PostCount("TutorialClear");
    EXPECT_EQ(Leave(*step), 4);
    EXPECT_FALSE(root->Owner().ActiveSelf()) << "the item screen is hidden";
    // The clear waits in the request queue; the server's count is meaningful only after the queue
    // has run.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
}

TEST_F(ItemTutorialElementsTest, TheEquipLessonsCloseShutsTheSchoolAndItsFinishGoesBackToTheLobby) {
    auto* school = eng::SceneObject::Create("School")->AddComponent<NAdventureSchoolDlgGui>();
    // Makes sure the dialog registered itself. Without this the later check for an empty instance
    // could pass with no dialog ever open.
    ASSERT_EQ(NAdventureSchoolDlgGui::sm_Instance.Get(), school);
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Item30>(4);
    step->SetTutoElement(3);
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NAdventureSchoolDlgGui::sm_Instance) << "the close begins by shutting the school dialog";

    // Without the item scene's manager the finish changes nothing; with it, the scene goes back.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    // Pushed after the lobby, so that going back from the item stage leads to the lobby.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Item);
    m_Session->SetToSceneStage(NSceneStage::SceneStage_Item);
    Element<NTutoEle_Item30>(*step, 3)->OnFinishTutorial();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Item);
    // From here the manager exists, and the same call that left the stage alone above must now
    // change it.
    eng::SceneObject::Create("ItemManager")->AddComponent<NItemManager>();
    Element<NTutoEle_Item30>(*step, 3)->OnFinishTutorial();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(ItemTutorialElementsTest, TheCharmTabMovesOnByItselfWhenOpenAndIsSwitchedOnOtherwise) {
    // The first pass has the player on another category, the second already on the charm tab.
    for (bool onCharm : {false, true}) {
        NSceneItemRootGui* root = OpenItemScreen();
        if (onCharm) {
            // The toggle goes on, the screen takes the category, and the toggle is put back off.
            // The screen is then on charm while its toggle reads false, so a lesson that switched
            // the tab on again would show up as true in the check at the end.
            root->m_tgCategory[static_cast<int>(Cat::Charm)]->Set(true);
            root->OnChange_Category(static_cast<int>(Cat::Charm));
            root->m_tgCategory[static_cast<int>(Cat::Charm)]->Set(false);
        }
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Charm>(5);
        auto* tab = eng::SceneObject::Create("TabHighlight")->AddComponent<eng::GuiSprite>();
        // Set before element 1 begins, because the highlight is placed and sized on entry: the
        // checks below run before the first frame.
        Element<NTutoEle_Charm>(*step, 1)->m_TabCharm = eng::Ref<eng::GuiWidget>(tab);
        step->SetTutoElement(1);
        const eng::SceneObject* charmTab = root->GetCategoryTab(static_cast<int>(Cat::Charm));
        EXPECT_EQ(tab->Owner().Position(), charmTab->Position());
        EXPECT_EQ(tab->Width(), 80);
        EXPECT_EQ(tab->Height(), 40);
        Frame(*step);
        // On the charm tab a single frame is enough to move on. Elsewhere the element waits, and
        // leaving it is what switches the tab on.
        EXPECT_EQ(step->TutoElementIndex(), onCharm ? 2 : 1) << onCharm;
        if (!onCharm) {
            EXPECT_EQ(Leave(*step), 2);
        }
        // The tab is switched on only when the player was elsewhere; on the charm tab it is not set again.
        EXPECT_EQ(root->m_tgCategory[static_cast<int>(Cat::Charm)]->Value(), !onCharm) << onCharm;
        // Removes this screen before the next pass opens its own, so the lesson cannot find the
        // old one.
        eng::World::Destroy(&root->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(ItemTutorialElementsTest, TheDummyCharmsDialogActsOnNothingAndNoDummyReachesTheInventory) {
    PlayingOverlay();
    // One item is enough: the dummy charm is shown over the grid's first slot, so that slot has to
    // exist.
    NSceneItemRootGui* root = OpenItemScreen({Item(kBladeRow, 300)});
    // A sixth element after the lesson's five, so that leaving element 4 is a move.
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Charm>(6);
    // Every element gets the indexes and widgets, since each builds its own dummies and does not
    // take over those of the element before.
    for (const auto& element : step->m_TutoElementList) {
        auto* charm = static_cast<NTutoEle_Charm*>(element.Get());
        charm->m_DummyCharmIndex = kCharmRow;
        charm->m_DummyCardIndex = kHeroCard;
        charm->m_DummyEquipItemIndex = kWornRow;
        charm->m_CharmItemInfo =
            eng::Ref<NUpdateItemInfo>(eng::SceneObject::Create("CharmSlot")->AddComponent<NUpdateItemInfo>());
        charm->m_BtnEquip = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("EquipHighlight"));
        charm->m_ItemInvenGui =
            eng::Ref<NItemInvenGui>(eng::SceneObject::Create("TutoHeroEquip")->AddComponent<NItemInvenGui>());
    }
    step->SetTutoElement(2);
    auto* shown = Element<NTutoEle_Charm>(*step, 2);
    // Fatal, because the dummy is dereferenced two lines further down.
    ASSERT_TRUE(shown->m_DummyCharmItem);
    EXPECT_EQ(shown->m_CharmItemInfo->Item_Inst(), shown->m_DummyCharmItem);
    EXPECT_EQ(shown->m_DummyCharmItem->ExclusiveCard(), static_cast<std::uint32_t>(kGroup));
    EXPECT_EQ(shown->m_CharmItemInfo->Owner().Position(),
              root->m_ItemInvenGui->m_Grid->Owner().GetChild(0)->Position());

    // Taken before the dialog opens. The same number serves the check after the clicks and, at the
    // end, the walk over all later requests.
    const std::size_t before = m_Server->Requests().size();
    // Leaving element 2 is what opens the dialog on the dummy.
    EXPECT_EQ(Leave(*step), 3);
    // No frame shows the dummy with its equip on, not even the one of the dialog's own fill.
    for (int frame = 0; frame < 3; ++frame) {
        eng::testing::RunFrames(1);
        const NPanelItemInfoDlgGui* open = NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui.Get();
        // The dialog may not be there or not be filled in the first frames; the check counts from
        // the moment it holds an item and has its button.
        if (open && open->m_ItemInst && open->m_btnEquip) {
            EXPECT_FALSE(open->m_btnEquip->IsEnabled()) << "frame " << frame;
        }
    }
    NPanelItemInfoDlgGui* dialog = NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui.Get();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->m_btnEquip);
    EXPECT_EQ(dialog->m_ItemInst, shown->m_DummyCharmItem);
    EXPECT_EQ(Element<NTutoEle_Charm>(*step, 3)->m_BtnEquip->Position(),
              dialog->m_btnEquip->Owner().Position());
    EXPECT_FALSE(dialog->m_btnEquip->IsEnabled()) << "the dummy's equip is off";
    // The player's touches on the dialog's buttons lead nowhere.
    for (const auto* button :
         {&dialog->m_btnEquip, &dialog->m_btnSell, &dialog->m_btnEnhance, &dialog->m_btnLock}) {
        // A button the dialog does not have is skipped; the equip button is known to exist from
        // the check above.
        if (eng::GuiButton* part = button->Get()) {
            part->OnClick();
        }
    }
    // Runs the queue first, so that a request the clicks had merely queued would be counted too.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->Requests().size(), before) << "no item request names the dummy";

    EXPECT_EQ(Leave(*step), 4);
    // Closing may take several frames, so this waits for it, up to 120 frames, and does not expect
    // it at once.
    EXPECT_TRUE(eng::testing::RunUntil([] { return !NPanelItemInfoBaseGui::sm_Instance; }, 120))
        << "element 3 closes the dialog";
    auto* worn = Element<NTutoEle_Charm>(*step, 4);
    ASSERT_TRUE(worn->m_DummyCard);
    EXPECT_EQ(worn->m_ItemInvenGui->CardInst(), worn->m_DummyCard);
    // Fatal, because the next line reads the first entry of the list.
    ASSERT_EQ(worn->m_DummyCard->EquipList().size(), 1u);
    EXPECT_EQ(worn->m_DummyCard->EquipList()[0], worn->m_DummyEquipItem);
    EXPECT_NE(worn->m_DummyCharmItem, shown->m_DummyCharmItem) << "each element makes its own";
    // The widget is placed over the hero's equipment in the element's frame, so the frame must run
    // before the positions are compared.
    Frame(*step);
    EXPECT_EQ(worn->m_ItemInvenGui->Owner().Position(), root->m_HeroEquipInvenGuis[0]->Owner().Position());

    const std::size_t clears = m_Server->PostCount("TutorialClear");
    EXPECT_EQ(Leave(*step), 5);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
    EXPECT_EQ(NItemInven::Instance().ItemCount(), m_Held) << "no dummy joined the inventory";
    // The made-up hero must stay out of the troop dictionary as well, looked up by its own
    // sequence number.
    EXPECT_FALSE(NCardTroopInven::TroopDic().FindCardInst(worn->m_DummyCard->CardSeq()));
    const auto sent = m_Server->Requests();
    // Starts at the first request after the dialog opened, so it covers the clicks, the closing
    // and the worn dummy, not the login.
    for (std::size_t i = before; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].packet, "TutorialClear") << "only the clear went out";
    }
}

TEST_F(ItemTutorialElementsTest, NoDummyRowMeansNoDummyAndNoDialog) {
    NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Charm>(5);
    auto* charm = Element<NTutoEle_Charm>(*step, 2);
    // No row in the item table has this index, so no dummy can be made from it.
    charm->m_DummyCharmIndex = 9999;
    auto* slot = eng::SceneObject::Create("CharmSlot")->AddComponent<NUpdateItemInfo>();
    const auto before = Item(kBladeRow, 1);
    // Filled beforehand, so that a slot left alone can be told from one that was cleared.
    slot->SetItem_Inst(before);
    charm->m_CharmItemInfo = eng::Ref<NUpdateItemInfo>(slot);
    step->SetTutoElement(2);
    EXPECT_FALSE(charm->m_DummyCharmItem);
    EXPECT_EQ(slot->Item_Inst(), before) << "the slot stays as it was";
    EXPECT_EQ(Leave(*step), 3);
    // Gives a dialog opened by the leave some frames to appear before its absence is checked.
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NPanelItemInfoBaseGui::sm_Instance);
}

TEST_F(ItemTutorialElementsTest, TheCrystalLessonScrollsToTheBestCrystalAndShowsItsDetail) {
    // Slots 100 apart from x 0: the crystal in slot 1 sits at x 100, in slot 3 at x 300.
    struct Case {
        std::string name;
        int slot;
        float offset;  // over the content's width
    };
    // Slot 1 is near enough to the edge for its full 100 to count, while slot 3 at 300 scrolls to
    // 180, which keeps 120 of the content to its left in view.
    const std::vector<Case> cases = {{"near the left edge", 1, 100.0f}, {"past the margin", 3, 180.0f}};
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);
    for (const Case& c : cases) {
        // Drops the crystals of the previous case, so the choice is between the two added here.
        NItemInven::Instance().Clear();
        auto weak = Item(kCrystalRow, 400);
        auto strong = Item(kHighCrystalRow, 401);
        // The weaker crystal goes in first, so picking by order of arrival would choose the wrong
        // one. It is not shown in any slot either.
        NItemInven::Instance().AddItemInst(weak);
        NItemInven::Instance().AddItemInst(strong);
        std::vector<std::shared_ptr<NItemInstance>> shown = {Item(kBladeRow, 1), Item(kBladeRow, 2),
                                                             Item(kBladeRow, 3), Item(kBladeRow, 4)};
        // The three other slots keep their blades, so the strong crystal's place in the grid is
        // the only thing that differs between the cases.
        shown[static_cast<std::size_t>(c.slot)] = strong;
        NSceneItemRootGui* root = OpenItemScreen(shown);
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Devil>(4);
        AddPointerSlot(*step);
        // The step was already on element 0 when it was made, before the pointer had its slot.
        // Starting the element again lets it fill that slot.
        step->SetTutoElement(0);
        auto* devil = Element<NTutoEle_Devil>(*step, 0);
        ASSERT_EQ(devil->m_ItemInst, strong) << "the panel's order puts the higher grade first";
        EXPECT_EQ(devil->m_UpdateItemInfo->Item_Inst(), strong);
        Frame(*step);
        ASSERT_TRUE(devil->m_InvenItem) << c.name;
        const auto* view =
            root->m_ItemInvenGui->m_Grid->Owner().GetComponentInParent<eng::GuiScrollView>(true);
        // The bar's value is a share of the whole content width. If the four slots give a width of
        // 400, the expected values are 100 / 400 = 0.25 and 180 / 400 = 0.45.
        const float w = view->ContentBounds().Size().x;
        ASSERT_GT(w, 0.0f);
        EXPECT_NEAR(m_Bar->Value(), c.offset / w, 1e-4f) << c.name;
        EXPECT_EQ(devil->m_UpdateItemInfo->Owner().Position(), devil->m_InvenItem->Owner().Position());
        EXPECT_EQ(Leave(*step), 1);
        eng::testing::RunFrames(3);
        EXPECT_TRUE(NPanelItemInfoBaseGui::sm_Instance) << "the crystal's detail is open";
        // Leaving element 1 closes the detail, so the move itself succeeds at once and the closing
        // is waited for afterwards.
        EXPECT_EQ(Leave(*step), 2);
        EXPECT_TRUE(eng::testing::RunUntil([] { return !NPanelItemInfoBaseGui::sm_Instance; }, 120))
            << "and closed again";
        eng::World::Destroy(&root->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(ItemTutorialElementsTest, ThePotentialDummyFitsTheSelectedHerosGrade) {
    struct Case {
        std::string name;
        int grade;
        int row;  // 0: no dummy
    };
    // The lowest dummy serves grade 0 as well as grade 1, both giving row 8101. Grade 3 takes the
    // third entry, 8103, and grade 5 lies beyond the three entries and gets none.
    const std::vector<Case> cases = {
        {"grade 0", 0, kPotentialRows[0]},
        {"grade 1", 1, kPotentialRows[0]},
        {"grade 3", 3, kPotentialRows[2]},
        {"beyond the list", 5, 0},
    };
    NSceneItemRootGui* root = OpenItemScreen({Item(kBladeRow, 1), Item(kBladeRow, 2)});
    // Moves the grid off the origin, where a slot that was never placed would stand.
    root->m_ItemInvenGui->m_Grid->Owner().SetPosition({-200.0f, 120.0f, 0.0f});
    for (const Case& c : cases) {
        NCardTroopInven::TroopDic().Clear();
        // The card index picks the grade: 2003 is the card SetUp gave the initial grade 3.
        NetCardInfo info(2000 + c.grade);
        info.card_seq = 70 + static_cast<std::uint64_t>(c.grade);
        testsupport::FileHero(info);
        // The selection is the sequence number as text, so it must match the hero filed just
        // above. The owner checked below is found through it.
        m_Session->SetSelectCardGuid(std::to_string(info.card_seq));
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_Potential>(3);
        auto* slot = eng::SceneObject::Create("PotentialSlot")->AddComponent<NUpdateItemInfo>();
        auto* gold = eng::SceneObject::Create("Gold")->AddComponent<eng::GuiLabel>();
        // All elements share one slot and one label, made anew for each case, so nothing shown for
        // the previous hero can satisfy a check.
        for (const auto& element : step->m_TutoElementList) {
            auto* potential = static_cast<NTutoEle_Potential*>(element.Get());
            potential->m_PotentialItemIndexs = kPotentialRows;
            potential->m_PotentialItemInfo = eng::Ref<NUpdateItemInfo>(slot);
            potential->m_NeedGold = eng::Ref<eng::GuiLabel>(gold);
        }
        // The list and the widgets were set after the step was made; element 0 has to begin again
        // to build its dummy from them.
        step->SetTutoElement(0);
        auto* first = Element<NTutoEle_Potential>(*step, 0);
        ASSERT_TRUE(first->m_OwnerCardInst) << c.name;
        if (c.row == 0) {
            EXPECT_FALSE(first->m_DummyPotentialItem) << c.name;
            EXPECT_FALSE(slot->Item_Inst()) << c.name;
        } else {
            ASSERT_TRUE(first->m_DummyPotentialItem) << c.name;
            EXPECT_EQ(first->m_DummyPotentialItem->ItemData()->m_ItemIndex, c.row) << c.name;
            EXPECT_EQ(first->m_DummyPotentialItem->ExclusiveCard(),
                      static_cast<std::uint32_t>(2000 + c.grade));
            EXPECT_EQ(slot->Item_Inst(), first->m_DummyPotentialItem) << c.name;
        }
        // The slot is placed over the grid in every case, even when there is no dummy to show in
        // it.
        Frame(*step);
        EXPECT_EQ(slot->Owner().Position(), root->m_ItemInvenGui->m_Grid->Owner().GetChild(0)->Position())
            << "over the grid's first slot";
        step->SetTutoElement(2);
        // The label is filled for each grade, also for the one without a dummy; the amount itself
        // is not checked.
        EXPECT_FALSE(gold->Text().empty()) << c.name;
        EXPECT_EQ(NItemInven::Instance().ItemCount(), m_Held) << c.name;
    }
}

TEST_F(ItemTutorialElementsTest, TheRecipeLessonDrawsTheFirstRowOnItsPointerAndOpensIt) {
    // One pass with rows and one with an empty list, each on a making screen of its own.
    for (bool rows : {true, false}) {
        auto* make = eng::SceneObject::Create("Make")->AddComponent<NSceneItemMakeRootGuiV3>();
        auto* toggle = eng::SceneObject::Create("Cat0", &make->Owner())->AddComponent<eng::GuiToggle>();
        make->m_tgCategory.emplace_back(toggle);
        auto* list = eng::SceneObject::Create("List", &make->Owner())->AddComponent<NItemCombineListGui>();
        auto* grid = eng::SceneObject::Create("Grid", &list->Owner())->AddComponent<eng::GuiGrid>();
        list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        make->m_ListGui = eng::Ref<NItemCombineListGui>(list);
        NItemCombineObject* row = nullptr;
        if (rows) {
            // An inactive row stands first in the grid, so the lesson has to look for the first
            // visible row and not for the first child.
            eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", &grid->Owner());
            hidden->AddComponent<NItemCombineObject>();
            hidden->SetActive(false);
            eng::SceneObject* shown = eng::SceneObject::Create("Row", &grid->Owner());
            // Differs from the pointer's starting place at 7, 8, so the final comparison shows
            // whether the pointer moved.
            shown->SetPosition({40.0f, -60.0f, 0.0f});
            row = shown->AddComponent<NItemCombineObject>();
        }
        NTutoStepGui* step = testsupport::MakeElementStep<NTutoEle_ItemCombine>(5);
        for (const auto& element : step->m_TutoElementList) {
            element->m_BtnNextObj->SetPosition({7.0f, 8.0f, 0.0f});
            // The pointer carries its own recipe widget, which the element finds in both passes,
            // with or without a row in the list.
            eng::SceneObject::Create("Copy", element->m_BtnNextObj.Get())->AddComponent<NItemCombineObject>();
        }
        // Nothing has run since the step was made, so the first element must switch the category
        // on as it begins.
        EXPECT_TRUE(toggle->Value()) << "the first category";
        EXPECT_FALSE(list->m_UpdateCOC);
        step->SetTutoElement(1);
        auto* combine = Element<NTutoEle_ItemCombine>(*step, 1);
        Frame(*step);
        // Without rows this compares with null: the element must find no recipe at all.
        EXPECT_EQ(combine->m_ItemCombineObjectGui.Get(), row) << rows;
        EXPECT_TRUE(combine->m_BtnCombineObjectGui) << rows;
        const eng::Vector3 at = rows ? row->Owner().Position() : eng::Vector3{7.0f, 8.0f, 0.0f};
        EXPECT_EQ(combine->m_BtnNextObj->Position(), at) << "an empty list leaves the pointer in place";
        EXPECT_EQ(Leave(*step), 2) << rows;
        // The next pass must find its own making screen and not this one, whose list still has a
        // row.
        eng::World::Destroy(&make->Owner());
        eng::testing::RunFrames(1);
    }
}

}  // namespace item_elements
