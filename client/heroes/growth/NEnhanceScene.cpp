// The enhance scene as the sample bundle lists it: the manager with the camera and its anchors, the target's
// figure and six material figures; the root screen with its twelve material slots, count, buttons, the hero
// list's holder and the enhance panel with its texts and gauge; the result dialog comes from its own
// template.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"

namespace {

constexpr const char* kEnhanceRootPath = "bundle/gui/heroenhance/NSceneEnhanceRootGui.prefab";

// The enhance panel: the target's card, its levels, points and gold, and the gauge.
void AddEnhancePanel(eng::SceneObject& root) {
    eng::SceneObject* object = eng::SceneObject::Create("NHeroEnhanceGui", &root);
    object->SetLocalPosition({-200.0f, 60.0f, 0.0f});
    auto* panel = object->AddComponent<NHeroEnhanceGui>();
    panel->m_BaseCardInfo =
        eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(*object, "BaseCard", 0.0f, 120.0f));
    const auto label = [&](const char* name, float x, float y) {
        return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*object, name, x, y));
    };
    panel->m_Enhance = label("Enhance", -100.0f, 40.0f);
    panel->m_EnhanceTo = label("EnhanceTo", 100.0f, 40.0f);
    panel->m_EnhancePresent = label("EnhancePresent", 0.0f, 0.0f);
    panel->m_EnhancePersent = label("EnhancePersent", 0.0f, -40.0f);
    panel->m_CardEnchantPoint.push_back(label("CardEnchantPoint", 0.0f, -80.0f));
    panel->m_NeedGold = label("NeedGold", 0.0f, -120.0f);
    panel->m_EnhanceSlider.emplace_back(NGrowthSceneParts::AddBar(*object, "EnhanceSlider", 0.0f, -20.0f));
}

void RegisterEnhanceRoot() {
    NObjectTemplate::Register(kEnhanceRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneEnhanceRootGui>();
        NGrowthSceneParts::AddMaterialSlots(root, *screen);
        screen->m_BtnEnhance = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Enhance", 420.0f, -300.0f, screen, "OnClick_Enhance", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        screen->m_HeroDeckInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "HeroInven", 480.0f, 0.0f));
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
        screen->m_ResultDlg = NObjectTemplate::Find(NEnhanceResultDlg::kPath);
        NGrowthSceneParts::AddViews(root, *screen);
        AddEnhancePanel(root);
    });
}

void BuildEnhanceScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NEnhanceManager");
    auto* manager = object->AddComponent<NEnhanceManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kEnhanceRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    NGrowthSceneParts::AddStage(*object, *manager);
}

}  // namespace

void NEnhanceManager::RegisterScene() {
    RegisterEnhanceRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildEnhanceScene(); });
}
