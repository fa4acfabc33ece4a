// The item make scene as the sample bundle lists it: the manager, and the root screen with its recipe tabs
// (each with its makeable mark), filters, grade popup, recipe list, the shown recipe with its materials, the
// price, the make and history buttons and the presentation; the recipe nodes, the make count panel, the
// combine reward panel and the single result dialog.
#include "client/base/NClientPaths.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/crafting/NPanelCombineRewardGui.h"
#include "client/items/crafting/NCraftingSceneParts.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/items/crafting/NItemCombineResultDlg.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/NPanelItemCombineCountGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace {

constexpr const char* kRecipeNodePath = "bundle/gui/itemmake/NItemCombineObject.prefab";
// The path is borrowed from NItemCombineInfoDlg, so that dialog and the lists here share the one
// material node registered below.
constexpr const char* kMaterialNodePath = NItemCombineInfoDlg::kNodePath;
constexpr const char* kRewardRowPath = "bundle/gui/itemmake/NPanelCombineRewardGui_Item.prefab";
constexpr float kDirectSeconds = 1.0f;
// Tabs and filters carry different group numbers, so that picking a filter does not switch off the
// chosen tab.
constexpr int kCategoryGroup = 61;
constexpr int kFilterGroup = 62;

NUpdateItemInfo* AddSlot(eng::SceneObject& parent, float x, float y) {
    return NCraftingSceneParts::AddSlot(parent, "ItemInfo", x, y);
}

// Builds a holder with a scroll view and, inside that, a grid, and wires all three to the list
// component. The position goes to the holder alone, so the view and the grid move with it.
NItemCombineListGui* AddList(eng::SceneObject& parent, const char* name, float x, float y, float cellHeight,
                             const char* nodePath) {
    eng::SceneObject* holder = eng::SceneObject::Create(name, &parent);
    holder->SetLocalPosition({x, y, 0.0f});
    auto* list = holder->AddComponent<NItemCombineListGui>();
    // This stores the template and creates no node from it. That lets a material node own a list
    // of material nodes without building itself without end.
    list->m_Object = NObjectTemplate::Find(nodePath);
    eng::SceneObject* view = eng::SceneObject::Create("ScrollView", holder);
    list->m_Scroll = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetCellHeight(cellHeight);
    // One cell a line makes the grid a vertical list whose step is cellHeight.
    grid->SetMaxPerLine(1);
    list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    return list;
}

// Both node templates use NItemCombineObject but fill different fields: a material gets a child
// list and a sub-recipe button, a recipe gets a mark and a selection frame. Code in that class
// must therefore expect the other kind's fields to be empty.
void RegisterNodes() {
    // A material: its slot, chosen over needed, the sub-recipe button, and the sub-recipe's own materials.
    NObjectTemplate::Register(kMaterialNodePath, "UI", [](eng::SceneObject& root) {
        auto* node = root.AddComponent<NItemCombineObject>();
        node->m_ItemInfo = eng::Ref<NUpdateItemInfo>(AddSlot(root, -150.0f, 0.0f));
        node->m_ItemNameNeedCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbNeedCount", 0.0f));
        // This button is kept in a field so that the node can reach it later; the use-material
        // button below is bound to its handler and not kept.
        node->m_CombineRefreshButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_SubRecipe", 150.0f, 0.0f, node, "OnClick_ShowMat", "Label", "Label_SubRecipe"));
        NMessageBoxSlots::AddButton(root, "Btn_UseMaterial", 150.0f, -40.0f, node, "Onclick_UseMaterialCheck",
                                    "Label", "Label_UseMaterial");
        // The child list makes nodes of this same template, so a sub-recipe's materials can open
        // sub-recipes of their own to any depth.
        node->m_ChildListGui = eng::Ref<NItemCombineListGui>(
            AddList(root, "ChildList", 60.0f, -100.0f, 100.0f, kMaterialNodePath));
    });
    // A recipe of the list: its result, the makeable mark and the selection frame.
    NObjectTemplate::Register(kRecipeNodePath, "UI", [](eng::SceneObject& root) {
        auto* node = root.AddComponent<NItemCombineObject>();
        // The height of 100 equals the cell height RegisterRoot gives the recipe list; change both
        // together or the rows overlap or drift apart.
        root.AddComponent<eng::GuiWidget>()->SetDimensions(300, 100);
        node->m_ItemInfo = eng::Ref<NUpdateItemInfo>(AddSlot(root, -100.0f, 0.0f));
        eng::SceneObject* icon = eng::SceneObject::Create("PossibleIcon", &root);
        icon->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_possible");
        node->m_PossibleIcon = eng::Ref<eng::SceneObject>(icon);
        eng::SceneObject* frame = eng::SceneObject::Create("Select", &root);
        frame->AddComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        // The frame starts hidden, so a fresh node does not look selected.
        frame->SetActive(false);
        node->m_objSelect = eng::Ref<eng::SceneObject>(frame);
        NMessageBoxSlots::AddButton(root, "Btn_Show", 100.0f, 0.0f, node, "OnClick_Show", "Label",
                                    "Label_Show");
    });
}

// Registers the single result dialog, the reward row and the reward panel. The panel's builder
// looks the row up by path, so the row must be registered before a panel is built.
void RegisterResultDialogs() {
    NObjectTemplate::Register(NSceneItemMakeRootGuiV3::kResultDlgPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemCombineResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 420);
        dialog->m_ItemInfo = eng::Ref<NUpdateItemInfo>(AddSlot(root, 0.0f, 60.0f));
        dialog->m_lbItemName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbItemName", -60.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -160.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
    // One row of the reward panel's list, shown when a make pays more than one kind of item.
    NObjectTemplate::Register(kRewardRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(200, 100);
        // The slot is not wired to a field, as the row has no component of its own to hold one.
        // NPanelCombineRewardGui finds it by searching the row's children for an NUpdateItemInfo.
        AddSlot(root, 0.0f, 0.0f);
    });
    NObjectTemplate::Register(NPanelCombineRewardGui::kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelCombineRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 600, 480);
        NUpdateItemInfo* single = AddSlot(root, 0.0f, 80.0f);
        // A count make pays several of one stack: the large view names how many beside the item.
        single->m_bTextValue = true;
        panel->m_SingleInfo = eng::Ref<NUpdateItemInfo>(single);
        // The scroll view sits under a group object, so the panel can hide or show the whole list
        // with one SetActive when it changes between one entry and several.
        eng::SceneObject* group = eng::SceneObject::Create("ScrollGroup", &root);
        panel->m_ScrollGroup = eng::Ref<eng::SceneObject>(group);
        eng::SceneObject* view = eng::SceneObject::Create("ScrollView", group);
        panel->m_ScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        panel->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>());
        panel->m_Child = NObjectTemplate::Find(kRewardRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, panel, "OnClick_Close", "Tag_Confirm");
    });
}

// Fills the screen's tab, mark and filter vectors. Their order is the order of the two tables
// here, and the screen tells the toggles apart by position, so a table entry can't be moved on its
// own.
void AddTabs(eng::SceneObject& root, NSceneItemMakeRootGuiV3& screen) {
    struct Captioned {
        const char* name;
        const char* term;
    };
    // In the order of the recipe categories.
    static constexpr Captioned kTabs[] = {{"Tab_Weapons", "Label_Item_Weapon"},
                                          {"Tab_Armors", "Label_Item_Armor"},
                                          {"Tab_Accessory", "Label_Item_Category_Accessory"},
                                          {"Tab_Charm", "Label_Item_Category_Charm"},
                                          {"Tab_Potential", "Label_Item_Category_Potential"},
                                          {"Tab_CoreMake", "Label_ItemMake_Category_Core"},
                                          {"Tab_Etc", "Label_Item_Category_Etc"}};
    eng::SceneObject* row = eng::SceneObject::Create("Tabs", &root);
    row->SetLocalPosition({-560.0f, 250.0f, 0.0f});
    auto* grid = row->AddComponent<eng::GuiGrid>();
    grid->SetCellHeight(70.0f);
    // One tab a line puts the tabs in a column, 70 apart.
    grid->SetMaxPerLine(1);
    screen.m_TabGrid = eng::Ref<eng::GuiGrid>(grid);
    for (const Captioned& tab : kTabs) {
        // Both coordinates are zero because the row's grid does the spacing.
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*row, tab.name, 0.0f, 0.0f, kCategoryGroup, tab.term);
        toggle->onChange.emplace_back(&screen, "OnChange_CategoryToggle");
        screen.m_tgCategory.emplace_back(toggle);
        eng::SceneObject* mark = eng::SceneObject::Create("NewMark", &toggle->Owner());
        mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
        mark->SetActive(false);
        // The toggle and its mark are added in the same pass, so one index names the same tab in
        // both vectors: m_NewMarks[3] belongs to Tab_Charm, as m_tgCategory[3] does.
        screen.m_NewMarks.emplace_back(mark);
    }
    // The indices 3, 4 and 5 are the places of Tab_Charm, Tab_Potential and Tab_CoreMake in kTabs.
    // A tab inserted before them shifts these places, and the three references would then point at
    // the wrong tabs.
    screen.m_TabCharm = eng::Ref<eng::SceneObject>(&screen.m_tgCategory[3]->Owner());
    screen.m_TabPotentail = eng::Ref<eng::SceneObject>(&screen.m_tgCategory[4]->Owner());
    screen.m_TabCoreMake = eng::Ref<eng::SceneObject>(&screen.m_tgCategory[5]->Owner());
    // In the order of the filters.
    static constexpr Captioned kFilters[] = {{"Filter_All", "Label_Item_All"},
                                             {"Filter_Possible", "Label_ItemMake_Filter_Possible"},
                                             {"Filter_Possesion", "Label_ItemMake_Filter_Possesion"}};
    // The filters have no grid, so x is stepped by hand: -380, -250 and -120. The popup at x 40
    // comes after them on the same line.
    float x = -380.0f;
    for (const Captioned& filter : kFilters) {
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, filter.name, x, 300.0f, kFilterGroup, filter.term);
        toggle->onChange.emplace_back(&screen, "OnChage_FilterToggle");
        screen.m_tgFilter.emplace_back(toggle);
        x += 130.0f;
    }
    auto* popup = NMessageBoxSlots::AddPopupList(root, "GradePopup", 40.0f, 300.0f, 160);
    eng::SceneObject* popupObject = &popup->Owner();
    // The label is a child of the popup's own object and is handed to the popup as the text it
    // writes to.
    popup->SetLabel(NMessageBoxSlots::AddLabel(*popupObject, "Label", 0.0f));
    popup->onChange.emplace_back(&screen, "OnChange_Sort");
    screen.m_Sort = eng::Ref<eng::GuiPopupList>(popup);
}

// Registers the builder of the whole make screen. The templates it looks up, for the recipe node,
// the material node and the result dialog, come from RegisterNodes and RegisterResultDialogs.
void RegisterRoot() {
    NObjectTemplate::Register(NSceneItemMakeRootGuiV3::kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemMakeRootGuiV3>();
        AddTabs(root, *screen);
        screen->m_ListGui = eng::Ref<NItemCombineListGui>(
            AddList(root, "RecipeList", -300.0f, 180.0f, 100.0f, kRecipeNodePath));
        // The notice hangs under the recipe list's object, so it moves and hides with the list. It
        // starts hidden, and its text is localized once, when the screen is built.
        eng::SceneObject* notice = eng::SceneObject::Create("Notice", &screen->m_ListGui->Owner());
        NMessageBoxSlots::AddLabel(*notice, "lbNotice", 0.0f)->SetText(NUtil::Localize("Label_Item_Combine_NoList"));
        notice->SetActive(false);
        screen->m_ListGui->m_objNotice = eng::Ref<eng::SceneObject>(notice);

        eng::SceneObject* detailObject = eng::SceneObject::Create("Detail", &root);
        detailObject->SetLocalPosition({200.0f, 200.0f, 0.0f});
        // The shown recipe uses the same component as a list node, with MaterialList as its child
        // list. Filling the detail and opening a sub-recipe thus run through the same class.
        auto* detail = detailObject->AddComponent<NItemCombineObject>();
        detail->m_ItemInfo = eng::Ref<NUpdateItemInfo>(AddSlot(*detailObject, 0.0f, 0.0f));
        eng::SceneObject* icon = eng::SceneObject::Create("PossibleIcon", detailObject);
        icon->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_possible");
        detail->m_PossibleIcon = eng::Ref<eng::SceneObject>(icon);
        detail->m_ChildListGui = eng::Ref<NItemCombineListGui>(
            AddList(*detailObject, "MaterialList", 0.0f, -120.0f, 100.0f, kMaterialNodePath));
        screen->m_Detail = eng::Ref<NItemCombineObject>(detail);

        // The tree view: the selected recipe as its tree in the node's place, by the tree toggle (the screen
        // starts with the node and its materials).
        NItemCombineFrame* tree = NItemCombineManager::AddTree(root, "TreeView", 260.0f, 20.0f, 680.0f, 360.0f);
        // The tree starts hidden to agree with the screen's starting view, the node with its
        // materials.
        tree->Owner().SetActive(false);
        screen->m_TreeView = eng::Ref<NItemCombineFrame>(tree);
        // Group 0 keeps this toggle out of the tab group and the filter group, so switching the
        // view leaves both choices alone.
        eng::GuiToggle* treeToggle =
            NMessageBoxSlots::AddToggle(root, "Toggle_TreeView", -100.0f, -300.0f, 0, "Label_ItemMake_TreeView");
        // The handler captures a reference instead of the raw screen pointer and asks it for the
        // screen at each change, so a change with no screen behind it does nothing.
        const eng::Ref<NSceneItemMakeRootGuiV3> held(screen);
        treeToggle->onChange.emplace_back([held] {
            // The handler takes no argument, so it reads the toggle being changed from Current(),
            // which can be null and is tested with the screen.
            const eng::GuiToggle* toggle = eng::GuiToggle::Current();
            if (NSceneItemMakeRootGuiV3* self = held.Get(); self && toggle) {
                // The screen's switch names the node view: on shows the tree.
                self->SetTreeView(!toggle->Value());
            }
        });

        // The placeholder stands at the same x as the detail, 200, and holds a plain dash.
        eng::SceneObject* none = eng::SceneObject::Create("NoneData", &root);
        none->SetLocalPosition({200.0f, 0.0f, 0.0f});
        NMessageBoxSlots::AddLabel(*none, "lbNone", 0.0f)->SetText("-");
        screen->m_NoneData = eng::Ref<eng::SceneObject>(none);
        screen->m_CombineGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CombineGold", -230.0f));
        // AddLabel takes a height but no x, so the position is set again here, which puts the
        // price straight above the make button at x 420.
        screen->m_CombineGold->Owner().SetLocalPosition({420.0f, -230.0f, 0.0f});
        screen->m_CombineButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Combine", 420.0f, -300.0f, screen, "OnClick_Combine", "Label", "Label_Combine"));
        // This button steps back through the recipes shown; Btn_Back below has a different handler
        // and leaves the stage.
        screen->m_PrepButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_PrevHistory", 200.0f, -300.0f, screen, "OnClick_PrevHistory", "Tag_Back"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PrepStage",
                                    "Tag_Back");

        eng::SceneObject* direct = eng::SceneObject::Create("Direct", &root);
        auto* cut = direct->AddComponent<eng::CutScene>();
        // The cut scene's length is set here, while starting it is left to the screen, which gets
        // both the cut scene and its object.
        cut->SetDuration(kDirectSeconds);
        screen->m_DirectCutscene = eng::Ref<eng::CutScene>(cut);
        screen->m_DirectObj = eng::Ref<eng::SceneObject>(direct);
        // The result dialog is stored as a template, so an instance has to be made from it before
        // anything can be shown.
        screen->m_ResultDlg = NObjectTemplate::Find(NSceneItemMakeRootGuiV3::kResultDlgPath);
    });
}

// Puts the UI root into the scene before the manager is created, so the manager's screen has a
// place to go. The result of Find is used at once: the template at kUiRootPath must be registered
// before this scene is built.
void BuildScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NItemMakeManager");
    auto* manager = object->AddComponent<NItemMakeManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // The manager gets the screen's path and not a screen; it must be the path RegisterRoot
    // registers.
    manager->m_MainGuiPath = NSceneItemMakeRootGuiV3::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
}

}  // namespace

// Call this before the make scene is loaded. The calls record builders that look up one another's
// templates when they run, so what matters is that the whole set is registered by then.
void NItemMakeManager::RegisterScene() {
    RegisterNodes();
    RegisterResultDialogs();
    NPanelItemCombineCountGui::RegisterTemplate();
    NItemCombineUseMaterialGui::RegisterTemplate();
    RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildScene(); });
}
