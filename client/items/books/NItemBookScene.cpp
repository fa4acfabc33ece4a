// The item book scene: its manager and root screen with seven category tabs, the list panel (grade
// drop-down, direction toggle, item grid in a scroll view), the detail slot with its where-to-get and make
// buttons, and the back button.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/items/books/NItemBookListGui.h"
#include "client/items/books/NItemBookManager.h"
#include "client/items/books/NSceneItemBookRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace {

// Template path of one item slot. RegisterTemplates registers it and BuildListPanel looks it up,
// so both must keep using this constant.
constexpr const char* kItemSlotPath = "bundle/gui/itembook/NItemBookSlot";
constexpr int kCategoryGroup = 63;
// Sizes the caption table and bounds the tab loop. A raised count without a new caption would
// leave a null caption at the end of the table, while a surplus caption does not compile.
constexpr int kCategories = 7;

// An item's picture and name, and what a tap on it does (the list's slots choose, the detail slot shows the
// row in full in the book dialog).
NUpdateItemInfo* ItemSlot(eng::SceneObject& object, const char* onTap) {
    auto* picture = object.AddComponent<eng::GuiSprite>();
    picture->SetDimensions(90, 90);
    picture->SetCollider(true);
    auto* slot = object.AddComponent<NUpdateItemInfo>();
    slot->SpIcon = eng::Ref<eng::GuiSprite>(picture);
    slot->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxName", 0.0f, -55.0f, 100));
    object.AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, onTap);
    eng::SceneObject* select = NMessageBoxSlots::AddChild(object, "Select", 0.0f, 0.0f);
    select->AddComponent<eng::GuiSprite>()->SetSpriteName("slot_select");
    slot->m_objSelect = eng::Ref<eng::SceneObject>(select);
    return slot;
}

// Fills the list's fields with the widgets it creates, so the list component must exist before
// this runs. The handlers are bound to that same component by operation name.
void BuildListPanel(eng::SceneObject& root, NItemBookListGui& list) {
    auto* popup = NMessageBoxSlots::AddPopupList(root, "PopupGrade", -200.0f, 260.0f, 160);
    eng::SceneObject* popupObject = &popup->Owner();
    popup->SetLabel(NMessageBoxSlots::AddLabel(*popupObject, "Label", 0.0f));
    // The drop-down and the direction toggle both call UpdateItemDataSort and hand over no value
    // of their own, so one operation serves a change of either control.
    popup->onChange.emplace_back(&list, "UpdateItemDataSort");
    list.m_PopupSort = eng::Ref<eng::GuiPopupList>(popup);
    // Gets group 0, not kCategoryGroup, which keeps it apart from the seven category tabs.
    eng::GuiToggle* highLow =
        NMessageBoxSlots::AddToggle(root, "ToggleHighLow", 0.0f, 260.0f, 0, "Label_ItemBook_LowFirst");
    highLow->onChange.emplace_back(&list, "UpdateItemDataSort");
    list.m_ToggleHighLow = eng::Ref<eng::GuiToggle>(highLow);
    eng::SceneObject* scroll = NMessageBoxSlots::AddChild(root, "Scroll", -150.0f, 0.0f);
    list.m_ScrollView = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*scroll, "Grid", -300.0f, 200.0f)->AddComponent<eng::GuiGrid>();
    // Six cells of 100 units make a row 600 wide, and the 90 unit pictures leave 10 units between
    // neighbours.
    grid->SetMaxPerLine(6);
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(100.0f);
    list.m_Grid = eng::Ref<eng::GuiGrid>(grid);
    // The slot template has to be registered by the time a panel is built. RegisterTemplates takes
    // care of this by registering it ahead of the root screen.
    list.m_ItemPrefab = NObjectTemplate::Find(kItemSlotPath);
    eng::SceneObject* detail = NMessageBoxSlots::AddChild(root, "Detail", 420.0f, 120.0f);
    // The detail slot shares ItemSlot with the grid but is built in place, not from the template,
    // and its tap runs a different operation from the one the grid's slots get.
    list.m_SelectUpdateItemInfo = eng::Ref<NUpdateItemInfo>(ItemSlot(*detail, "OnClick_ItemDetailByItemData"));
    // Over the empty detail slot until an item is chosen, saying what the slot is for.
    eng::SceneObject* none = NMessageBoxSlots::AddChild(*detail, "NoneData", 0.0f, 0.0f);
    NMessageBoxSlots::AddLabelAt(*none, "TxNone", 0.0f, 0.0f, 160)
        ->Owner()
        .AddComponent<NTermCaption>()
        ->Show("Label_ItemBook_ChooseItem");
    list.m_NoneData = eng::Ref<eng::SceneObject>(none);
    NMessageBoxSlots::AddButton(root, "Btn_GetInfo", 360.0f, -60.0f, &list, "OnClick_ItemGetInfo",
                                "Label_ItemBook_GetInfo");
    NMessageBoxSlots::AddButton(root, "Btn_MakeInfo", 480.0f, -60.0f, &list, "OnClick_ItemMakeInfo",
                                "Label_ItemBook_MakeInfo");
}

void BuildItemBookRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneItemBookRootGui>();
    // The tab handlers capture this reference instead of the raw pointer, so a toggle change that
    // comes after the screen is gone finds null and does nothing.
    const eng::Ref<NSceneItemBookRootGui> held(screen);
    // In the order of the categories: weapon to necklace, then the devil crystals.
    static constexpr const char* kCaptions[kCategories] = {
        "Label_Item_Weapon", "Label_Item_Armor",    "Label_Item_Gloves",
        "Label_Item_Shoes",  "Label_Item_Ring",     "Label_Item_Necklace",
        "Label_Item_Category_DevilCristal"};
    // The tabs stand 130 units apart from x = -400: tab 0 at -400, tab 3 at -10, tab 6 at 380.
    for (int tab = 0; tab < kCategories; ++tab) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Tab" + std::to_string(tab),
                                                             -400.0f + 130.0f * tab, 280.0f, kCategoryGroup,
                                                             kCaptions[tab]);
        // The tab number is captured by value, since the loop variable is gone when the handler
        // runs. It is also the category number passed to OnChange_Category, so the order of
        // kCaptions decides which category a caption opens.
        toggle->onChange.emplace_back([held, tab] {
            if (NSceneItemBookRootGui* self = held.Get()) {
                self->OnChange_Category(tab);
            }
        });
        // Appended in loop order, so the position in m_tgCategory equals the category number.
        screen->m_tgCategory.emplace_back(toggle);
    }
    eng::SceneObject* panel = NMessageBoxSlots::AddChild(root, "ListPanel", 0.0f, 0.0f);
    // The list component is added first because BuildListPanel binds handlers to it and writes its
    // fields.
    auto* list = panel->AddComponent<NItemBookListGui>();
    BuildListPanel(*panel, *list);
    screen->m_ListGui = eng::Ref<NItemBookListGui>(list);
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PrepStage", "Tag_Back");
}

void BuildItemBookScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    // The paths and the top menu are set after AddComponent returns, so code that runs inside that
    // call cannot read them yet.
    auto* manager = eng::SceneObject::Create("NItemBookManager")->AddComponent<NItemBookManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSceneItemBookRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
}

}  // namespace

// Both entries store a builder under a path. Slots made from the template get OnClick_ItemDetail,
// and kPath is the same path the scene's manager receives as its main screen.
void NSceneItemBookRootGui::RegisterTemplates() {
    NObjectTemplate::Register(kItemSlotPath, "UI", [](eng::SceneObject& root) {
        root.SetName("ItemSlot");
        ItemSlot(root, "OnClick_ItemDetail");
    });
    NObjectTemplate::Register(kPath, "UI", BuildItemBookRoot);
}

// The templates are registered along with the scene, before its builder is stored, so they can be
// found when the scene is built.
void NItemBookManager::RegisterScene() {
    NSceneItemBookRootGui::RegisterTemplates();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildItemBookScene(); });
}
