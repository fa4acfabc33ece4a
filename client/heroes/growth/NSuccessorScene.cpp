// The successor scene as the sample bundle lists it: the manager with the camera and its anchors, the
// hero's figure and the material figures; the root screen with twelve material slots and their count, the
// two road groups (points, level) with their buttons, the successor skill with its hold tip, the levels, the
// points table, the two gauges, the two golds, the hero list's holder and the two views.
#include "client/base/NClientPaths.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiTweenAlpha.h"

namespace {

// Builds a gauge from two objects: the slider on the named one and, as its child, a 300 by 16
// sprite that serves as the slider's foreground. The slider belongs to its scene object; the plain
// pointer returned is for the caller to wrap in a Ref.
eng::GuiSlider* SuccessorGauge(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* gauge = eng::SceneObject::Create(name, &parent);
    gauge->SetLocalPosition({x, y, 0.0f});
    auto* slider = gauge->AddComponent<eng::GuiSlider>();
    auto* fill = eng::SceneObject::Create("Fill", gauge)->AddComponent<eng::GuiSprite>();
    fill->SetDimensions(300, 16);
    slider->SetForeground(fill);
    return slider;
}

// Registers the builder of the root screen under kRootPath, the same path BuildSuccessorScene
// gives the manager as its main screen. The builder adds the screen component first, because the
// slots, labels and buttons that follow are stored in it or call it.
void RegisterSuccessorRoot() {
    NObjectTemplate::Register(NSuccessorManager::kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneSuccessorRootGui>();
        NGrowthSceneParts::AddMaterialSlots(root, *screen);
        // Wraps the label in a Ref so that the result can go straight into the screen's fields.
        const auto label = [](eng::SceneObject& parent, const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(parent, name, x, y));
        };
        // The point road's group, then the level road's: the screen shows the one the hero's points call for.
        eng::SceneObject* pointRoad = NGrowthSceneParts::AddHolder(root, "SuccessorPoint", 0.0f, 0.0f);
        eng::SceneObject* levelRoad = NGrowthSceneParts::AddHolder(root, "SuccessorLevel", 0.0f, 0.0f);
        // The order is fixed: index 0 holds the point road's group and index 1 the level road's.
        // Code that picks a group by index depends on it.
        screen->m_SuccessorStateObj.emplace_back(pointRoad);
        screen->m_SuccessorStateObj.emplace_back(levelRoad);
        // Both road buttons sit at the same spot, as do the two gold labels, because only one
        // group is meant to be visible at a time. The handlers are passed as strings, so renaming
        // a method of the screen has to be matched here.
        NMessageBoxSlots::AddButton(*pointRoad, "Btn_SuccessorPoint", 420.0f, -300.0f, screen,
                                    "OnClick_SuccessorPoint", "Label", "Label_Successor_Point");
        NMessageBoxSlots::AddButton(*levelRoad, "Btn_SuccessorEnhance", 420.0f, -300.0f, screen,
                                    "OnClick_SuccessorEnhance", "Label", "Label_LevelUp");
        screen->m_lbPointNeedGold = label(*pointRoad, "lbPointNeedGold", 200.0f, -300.0f);
        screen->m_lbEnhanceNeedGold = label(*levelRoad, "lbEnhanceNeedGold", 200.0f, -300.0f);

        NSkillEnhanceInfo* skill = NSkillEnhanceInfo::AddSlot(
            root, "SuccessorSkill", NSKillInstType::Skill_Successor, -480.0f, 160.0f);
        screen->m_SkillEnhanceInfo = eng::Ref<NSkillEnhanceInfo>(skill);
        // The press handler goes on the skill slot's own object, so the hold tip belongs to the
        // same place on screen as the skill.
        screen->m_PressSkillGui = eng::Ref<NOnPressSkillGui>(skill->Owner().AddComponent<NOnPressSkillGui>());
        // The level labels are lists on the screen; this scene gives each a single entry, the
        // present level on the left and the one it leads to on the right.
        screen->m_Enhance.push_back(label(root, "SuccessorLevel", -300.0f, 100.0f));
        screen->m_EnhanceTo.push_back(label(root, "SuccessorLevelTo", -100.0f, 100.0f));

        // The three point labels are children of the table's object, so their x of -100, 0 and 100
        // is relative to it; the current points therefore start out at -300 in the root's space.
        eng::SceneObject* points = NGrowthSceneParts::AddHolder(root, "PointTable", -200.0f, 40.0f);
        screen->m_PointTable = eng::Ref<eng::GuiTable>(points->AddComponent<eng::GuiTable>());
        screen->m_lbCurrentPoint = label(*points, "lbCurrentPoint", -100.0f, 0.0f);
        screen->m_lbAddPoint = label(*points, "lbAddPoint", 0.0f, 0.0f);
        screen->m_lbNeedPoint = label(*points, "lbNeedPoint", 100.0f, 0.0f);
        screen->m_slPoint = eng::Ref<eng::GuiSlider>(SuccessorGauge(root, "slPoint", -200.0f, 0.0f));

        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        screen->m_HeroDeckInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "HeroInven", 480.0f, 0.0f));
        // Looked up while the screen is being built, so the hero list's template has to be
        // registered by then.
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
        // Has to come before the block below, which takes the first entry of m_PresentObjects as
        // the parent for its gauge and label.
        NGrowthSceneParts::AddViews(root, *screen);
        // The presentation view's own gauge and points.
        eng::SceneObject& present = screen->m_PresentObjects.front()->Owner();
        screen->m_slPointPresent =
            eng::Ref<eng::GuiSlider>(SuccessorGauge(present, "slPointPresent", 0.0f, -240.0f));
        screen->m_lbPointPresent = label(present, "lbPointPresent", 0.0f, -200.0f);
    });
}

// Places the UI root first, then the manager on an object of its own. The paths tell the manager
// which session and main screen to use, and AddStage adds the shared stage parts to the same
// object. The UI root's template must already be registered.
void BuildSuccessorScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NSuccessorManager");
    auto* manager = object->AddComponent<NSuccessorManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSuccessorManager::kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    NGrowthSceneParts::AddStage(*object, *manager);
}

}  // namespace

// The two registrations belong together: the scene's manager refers to the root screen only by
// path, so without the first one there would be no template behind that path.
void NSuccessorManager::RegisterScene() {
    RegisterSuccessorRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildSuccessorScene(); });
}
