// The level-up scene as the sample bundle lists it: the manager with the camera and its anchors, the target's
// figure and the material figures; the root screen with its twelve material slots and count, the level and
// experience texts, the gold, the gauge, the buttons and the hero list's holder.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"

namespace {

constexpr const char* kLevelUpRootPath = "bundle/gui/herolevelup/NSceneCardLevelUpRootGui.prefab";

// The builder captures nothing and works only on the root it is handed, so it can be kept and run
// after this function has returned. The screen component is added first because the slots, labels,
// buttons and views that follow are wired into it.
void RegisterLevelUpRoot() {
    NObjectTemplate::Register(kLevelUpRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneCardLevelUpRootGui>();
        NGrowthSceneParts::AddMaterialSlots(root, *screen);
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, name, x, y));
        };
        screen->m_Enhance = label("Level", -300.0f, 100.0f);
        screen->m_EnhanceTo = label("LevelTo", -100.0f, 100.0f);
        screen->m_EnhancePresent = label("LevelPresent", -200.0f, 60.0f);
        screen->m_EnhancePersent = label("ExpPersent", -200.0f, 20.0f);
        // The screen keeps its point texts and its gauges in lists; this scene puts one entry in
        // each.
        screen->m_CardEnchantPoint.push_back(label("CardExpPoint", -200.0f, -20.0f));
        screen->m_NeedEnhanceGold = label("NeedEnhanceGold", -200.0f, -60.0f);
        screen->m_EnhanceSlider.emplace_back(NGrowthSceneParts::AddBar(root, "ExpSlider", -200.0f, 40.0f));
        // A button is given its handler by name, so the string has to match an operation of the
        // screen's class; renaming the method there would not stop this file from compiling.
        NMessageBoxSlots::AddButton(root, "Btn_LevelUp", 420.0f, -300.0f, screen, "OnClick_LevelUp", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        screen->m_HeroInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "HeroInven", 480.0f, 0.0f));
        // Looked up while the root is being built, so the hero list's template has to be
        // registered by then.
        screen->m_HeroInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
        NGrowthSceneParts::AddViews(root, *screen);
    });
}

// The UI root goes in before the manager. The manager is given paths, not objects, and its main
// screen is the same constant that RegisterLevelUpRoot registers under, so the two cannot drift
// apart.
void BuildLevelUpScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NCardLevelUpManager");
    auto* manager = object->AddComponent<NCardLevelUpManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kLevelUpRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    NGrowthSceneParts::AddStage(*object, *manager);
}

}  // namespace

void NCardLevelUpManager::RegisterScene() {
    // The root's template is registered ahead of the scene, so its path is known by the time the
    // scene is built.
    RegisterLevelUpRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildLevelUpScene(); });
}
