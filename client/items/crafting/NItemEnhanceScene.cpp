// The item enhance scene as the sample bundle lists it: the manager, and the root screen with the target
// slot, six material anchors, the item grid, the level labels and bar, the price, the count, the enhance,
// back and skip buttons and the presentation; the result dialog with its option rows.
#include "client/app/NClientPaths.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemEnhanceResultDlg.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace item_enhance_scene {

constexpr const char* kRootPath = "bundle/gui/itemenhance/NSceneItemEnhanceRootGui.prefab";
constexpr int kMaterialAnchors = 6;
constexpr float kDirectSeconds = 1.0f;

eng::Ref<eng::GuiLabel> LabelAt(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 120));
}

void AddGrid(eng::SceneObject& root, NSceneItemEnhanceRootGui& screen) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "ItemInven", -360.0f, 0.0f);
    auto* grid = object->AddComponent<NPanelItemInvenGui>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*object, "ScrollView", 0.0f, 160.0f);
    screen.m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* cells = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    cells->SetCellWidth(100.0f);
    cells->SetCellHeight(110.0f);
    cells->SetMaxPerLine(4);
    grid->m_Grid = eng::Ref<eng::GuiGrid>(cells);
    grid->m_ItemSlotPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    grid->m_txItemCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbItemCount", 260.0f));
    grid->m_txItemMaxCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbItemMax", 230.0f));
    grid->m_EmptyObject = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbEmpty", 0.0f));
    auto* popup = NMessageBoxSlots::AddChild(*object, "PopupFilter", -160.0f, 260.0f)
                      ->AddComponent<eng::GuiPopupList>();
    grid->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
    screen.m_ItemInvenGui = eng::Ref<NPanelItemInvenGui>(grid);
}

void AddTargetAndMaterials(eng::SceneObject& root, NSceneItemEnhanceRootGui& screen) {
    screen.m_wgInfoBase =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "InfoBase", 260.0f, 200.0f));
    eng::SceneObject* materials = NMessageBoxSlots::AddChild(root, "Materials", 100.0f, 40.0f);
    for (int i = 0; i < kMaterialAnchors; ++i) {
        screen.m_wgMaterialItem.emplace_back(NMessageBoxSlots::AddChild(
            *materials, "Material" + std::to_string(i + 1), 100.0f * (i % 3), -110.0f * (i / 3)));
    }
    screen.m_objInfoPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
}

void AddLevels(eng::SceneObject& root, NSceneItemEnhanceRootGui& screen) {
    screen.m_Enhance = LabelAt(root, "lbEnhance", 160.0f, 300.0f);
    screen.m_EnhanceTo = LabelAt(root, "lbEnhanceTo", 360.0f, 300.0f);
    screen.m_EnhancePersent = LabelAt(root, "lbEnhancePersent", 160.0f, 260.0f);
    screen.m_EnhanceAddPersent = LabelAt(root, "lbEnhanceAddPersent", 360.0f, 260.0f);
    screen.m_ItemEnchantPoint = LabelAt(root, "lbItemEnchantPoint", 260.0f, 120.0f);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "EnhanceSlider", 260.0f, 90.0f);
    bar->AddComponent<eng::GuiWidget>()->SetDimensions(300, 20);
    screen.m_EnhanceSlider = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiSlider>());
    screen.m_GoldPrice = LabelAt(root, "lbGoldPrice", 420.0f, -230.0f);
    screen.m_lbSelectCount = LabelAt(root, "lbSelectCount", 260.0f, -200.0f);
}

void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneItemEnhanceRootGui>();
        AddGrid(root, *screen);
        AddTargetAndMaterials(root, *screen);
        AddLevels(root, *screen);
        screen->m_btnItemEnhance = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_ItemEnhance", 420.0f, -300.0f, screen, "OnClick_ItemEnhance", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 330.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
        eng::SceneObject* direct = eng::SceneObject::Create("Direct", &root);
        auto* cut = direct->AddComponent<eng::CutScene>();
        cut->SetDuration(kDirectSeconds);
        NMessageBoxSlots::AddButton(*direct, "Btn_Skip", 500.0f, 330.0f, screen, "OnClick_Skip", "Label");
        screen->m_DirectCutscene = eng::Ref<eng::CutScene>(cut);
        screen->m_DirectObj = eng::Ref<eng::SceneObject>(direct);
    });
}

void BuildScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NItemEnhanceManager");
    auto* manager = object->AddComponent<NItemEnhanceManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
}

}  // namespace item_enhance_scene

void NItemEnhanceManager::RegisterScene() {
    NItemEnhanceResultDlg::RegisterTemplate();
    item_enhance_scene::RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { item_enhance_scene::BuildScene(); });
}
