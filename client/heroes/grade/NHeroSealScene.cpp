// The seal presentation scene as the sample bundle lists it: the manager with the sealed hero's figure and
// the seal effect; the root screen with the effect's group, the flash, the result slot, its sentence and
// the Next button.
#include "client/app/NClientPaths.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/heroes/grade/NSceneHeroSealPresentRootGui.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"

namespace {

constexpr const char* kRootPath = "bundle/gui/herograde/NSceneHeroSealPresentRootGui.prefab";
constexpr const char* kEffectPath = "bundle/shape/effect/sceneEff/fxHeroSeal.prefab";

eng::SceneObject* Part(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

void RegisterRoot() {
    NObjectTemplate::Register(kEffectPath, "", [](eng::SceneObject& root) { root.SetName("fxHeroSeal"); });
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroSealPresentRootGui>();
        screen->m_UIDirection = eng::Ref<eng::SceneObject>(Part(root, "UIDirection", 0.0f, 0.0f));
        screen->m_UIWhiteSplash = eng::Ref<eng::SceneObject>(Part(root, "UIWhiteSplash", 0.0f, 0.0f));
        eng::SceneObject* result = Part(root, "UIResult", 0.0f, 0.0f);
        screen->m_UIResult = eng::Ref<eng::SceneObject>(result);
        screen->m_ItemInfo = eng::Ref<NUpdateItemInfo>(
            Part(*result, "ItemInfo", 0.0f, 80.0f)->AddComponent<NUpdateItemInfo>());
        eng::SceneObject* line = Part(*result, "Sentence", 0.0f, -40.0f);
        line->AddComponent<eng::GuiWidget>()->SetDimensions(800, 40);
        const auto label = [&](const char* name) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*line, name, 0.0f, 0.0f));
        };
        screen->m_txtbeginCardName = label("txtbeginCardName");
        screen->m_txtbegin = label("txtbegin");
        screen->m_txtendItemName = label("txtendItemName");
        screen->m_txtend = label("txtend");
        eng::GuiButton* next = NMessageBoxSlots::AddButton(*result, "Btn_Next", 0.0f, -200.0f, screen,
                                                           "OnClick_ResultOk", "Label_Next");
        screen->m_BtnNext = eng::Ref<eng::SceneObject>(&next->Owner());
    });
}

void BuildScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroSealPresentManager");
    auto* manager = object->AddComponent<NHeroSealPresentManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
    manager->m_Player = eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Player", 0.0f, 0.0f, 0.0f));
    manager->m_SealPreFabEffPath = kEffectPath;
}

}  // namespace

void NHeroSealPresentManager::RegisterScene() {
    RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildScene(); });
}
