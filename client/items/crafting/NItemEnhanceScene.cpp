// The item enhance scene as the sample bundle lists it: the manager, and the root screen with the target
// slot, six material anchors, the item grid, the level labels and bar, the price, the count, the enhance,
// back and skip buttons and the presentation; the result dialog with its option rows.
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NCraftingSceneParts.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemEnhancePresentManager.h"
#include "client/items/crafting/NItemEnhanceResultDlg.h"
#include "client/items/crafting/NSceneItemEnhancePresentRootGui.h"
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
// The anchors stand in rows of three, so a seventh would open a third row below the two that six
// fill.
constexpr int kMaterialAnchors = 6;
constexpr float kDirectSeconds = 1.0f;

eng::Ref<eng::GuiLabel> LabelAt(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 120));
}

// AddItemGrid returns the item panel and hands the scroll view back through its last argument. The
// pointer starts as null and is read after the call, because the screen's reference can't be made
// before the helper has run.
void AddGrid(eng::SceneObject& root, NSceneItemEnhanceRootGui& screen) {
    eng::GuiScrollView* scroll = nullptr;
    screen.m_ItemInvenGui =
        eng::Ref<NPanelItemInvenGui>(NCraftingSceneParts::AddItemGrid(root, -360.0f, 0.0f, &scroll));
    screen.m_UIScrollView = eng::Ref<eng::GuiScrollView>(scroll);
}

void AddTargetAndMaterials(eng::SceneObject& root, NSceneItemEnhanceRootGui& screen) {
    screen.m_wgInfoBase =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "InfoBase", 260.0f, 200.0f));
    eng::SceneObject* materials = NMessageBoxSlots::AddChild(root, "Materials", 100.0f, 40.0f);
    // Names count from 1 while the vector counts from 0. The column is i % 3 and the row i / 3: i
    // = 4 makes Material5 at x 100, y -110 relative to Materials, and stands at index 4 of
    // m_wgMaterialItem.
    for (int i = 0; i < kMaterialAnchors; ++i) {
        screen.m_wgMaterialItem.emplace_back(NMessageBoxSlots::AddChild(
            *materials, "Material" + std::to_string(i + 1), 100.0f * (i % 3), -110.0f * (i / 3)));
    }
    // The anchors stay empty here; the screen gets the slot's template beside them. The lookup
    // runs while the root is being built, so the template must be registered by then.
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
    // The component is a slider, but the screen holds it as a progress bar, so GuiSlider has to
    // stay convertible to GuiProgressBar.
    screen.m_EnhanceSlider = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiSlider>());
    screen.m_GoldPrice = LabelAt(root, "lbGoldPrice", 420.0f, -230.0f);
    screen.m_lbSelectCount = LabelAt(root, "lbSelectCount", 260.0f, -200.0f);
}

// The builder captures nothing and works on the root it is given, so it can be kept after this
// call and run for a new root.
void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        // The screen component comes first: the helpers below fill its fields, and the buttons
        // take it as the target of their clicks.
        auto* screen = root.AddComponent<NSceneItemEnhanceRootGui>();
        AddGrid(root, *screen);
        AddTargetAndMaterials(root, *screen);
        AddLevels(root, *screen);
        // Handlers are bound by name, so the compiler does not notice when a method is renamed and
        // the string here is not.
        screen->m_btnItemEnhance = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_ItemEnhance", 420.0f, -300.0f, screen,
                                        "OnClick_ItemEnhance", "Label", "Label_ItemEnhance"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
        eng::SceneObject* direct = eng::SceneObject::Create("Direct", &root);
        auto* cut = direct->AddComponent<eng::CutScene>();
        cut->SetDuration(kDirectSeconds);
        // The skip button hangs under Direct and not under the root, so it belongs to the
        // presentation's object and is switched with it.
        NMessageBoxSlots::AddButton(*direct, "Btn_Skip", 500.0f, 330.0f, screen, "OnClick_Skip", "Label");
        screen->m_DirectCutscene = eng::Ref<eng::CutScene>(cut);
        screen->m_DirectObj = eng::Ref<eng::SceneObject>(direct);
    });
}

// The manager is told the same path that RegisterRoot registers; the two must stay equal for it to
// find its screen.
void BuildScene() {
    NCraftingSceneParts::AddManager<NItemEnhanceManager>("NItemEnhanceManager", kRootPath);
}

// The enhance presentation stage: its wait, then back (no make screen lies below an enhance).
constexpr const char* kPresentRootPath = "bundle/gui/itemenhance/NSceneItemEnhancePresentRootGui.prefab";
// This string is the key the scene is registered under, so whoever loads the scene has to use
// exactly this spelling.
constexpr const char* kPresentScenePath = "bundle/scene/inlobby/sceneItemEnhancePresnet";

void RegisterPresent() {
    NObjectTemplate::Register(kPresentRootPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NSceneItemEnhancePresentRootGui>();
    });
    eng::SceneManager::Register(kPresentScenePath, [](eng::Scene&) {
        NCraftingSceneParts::AddManager<NItemEnhancePresentManager>("NItemEnhancePresentManager",
                                                                    kPresentRootPath);
    });
}

}  // namespace item_enhance_scene

// This records builders and builds no scene itself. It has to run before the enhance scene or its
// presentation is loaded, since the managers and the root look up their templates by path.
void NItemEnhanceManager::RegisterScene() {
    NItemEnhanceResultDlg::RegisterTemplate();
    item_enhance_scene::RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { item_enhance_scene::BuildScene(); });
    item_enhance_scene::RegisterPresent();
}
