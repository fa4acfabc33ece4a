// The seal presentation scene as the sample bundle lists it: the manager with the sealed hero's figure and
// the seal effect; the root screen with the effect's group, the flash, the result slot, its sentence and
// the Next button.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/grade/NHeroSealInfoGui.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/heroes/grade/NSceneHeroSealPresentRootGui.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

namespace {

constexpr const char* kRootPath = "bundle/gui/herograde/NSceneHeroSealPresentRootGui.prefab";
constexpr const char* kEffectPath = "bundle/shape/effect/sceneEff/fxHeroSeal.prefab";

// Creates the named object under parent at a local offset with depth 0. The raw pointer is for
// wiring only; the builders below keep what they need in eng::Ref fields.
eng::SceneObject* Part(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

void RegisterRoot() {
    // The effect's template only names its root object; it adds no component and no child.
    NObjectTemplate::Register(kEffectPath, "", [](eng::SceneObject& root) { root.SetName("fxHeroSeal"); });
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        // The screen component comes first because the parts built below are stored in its fields
        // and the Next button takes it as its target.
        auto* screen = root.AddComponent<NSceneHeroSealPresentRootGui>();
        screen->m_UIDirection = eng::Ref<eng::SceneObject>(Part(root, "UIDirection", 0.0f, 0.0f));
        screen->m_UIWhiteSplash = eng::Ref<eng::SceneObject>(Part(root, "UIWhiteSplash", 0.0f, 0.0f));
        eng::SceneObject* result = Part(root, "UIResult", 0.0f, 0.0f);
        screen->m_UIResult = eng::Ref<eng::SceneObject>(result);
        // The slot, the sentence and the Next button all hang under UIResult, so switching that
        // one object shows or hides the whole result.
        screen->m_ItemInfo = eng::Ref<NUpdateItemInfo>(
            Part(*result, "ItemInfo", 0.0f, 80.0f)->AddComponent<NUpdateItemInfo>());
        eng::SceneObject* line = Part(*result, "Sentence", 0.0f, -40.0f);
        line->AddComponent<eng::GuiWidget>()->SetDimensions(800, 40);
        // The four pieces of the sentence are created at the same spot, 0,0 of the 800 by 40 line.
        // This builder gives them no offsets, so any spacing between them has to be set elsewhere.
        const auto label = [&](const char* name) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*line, name, 0.0f, 0.0f));
        };
        screen->m_txtbeginCardName = label("txtbeginCardName");
        screen->m_txtbegin = label("txtbegin");
        screen->m_txtendItemName = label("txtendItemName");
        screen->m_txtend = label("txtend");
        // The handler is given by name as a string. Renaming OnClick_ResultOk means changing it
        // here too, since the compiler does not compare the two.
        eng::GuiButton* next = NMessageBoxSlots::AddButton(*result, "Btn_Next", 0.0f, -200.0f, screen,
                                                           "OnClick_ResultOk", "Label_Next");
        // The field holds the button's object, not its component, so that the screen can switch
        // the whole button on and off.
        screen->m_BtnNext = eng::Ref<eng::SceneObject>(&next->Owner());
    });
}

// The batch seal screen: its count labels, its own list of the chosen heroes and its two buttons. It has no
// cover, so that the deck screen's hero list stays open beside it.
void RegisterBatchScreen() {
    NObjectTemplate::Register(NHeroSealInfoGui::kPrefabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NHeroSealInfoGui");
        root.SetLocalPosition({-80.0f, 150.0f, 0.0f});
        auto* screen = root.AddComponent<NHeroSealInfoGui>();
        screen->m_seal_count = eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "TxSealCount", 0.0f, 160.0f));
        screen->m_rune_count = eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "TxRuneCount", 0.0f, 130.0f));
        eng::SceneObject* view = Part(root, "ScrollView", 0.0f, 40.0f);
        screen->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = Part(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(5);
        grid->SetCellWidth(100.0f);
        grid->SetCellHeight(110.0f);
        screen->mGrid = eng::Ref<eng::GuiGrid>(grid);
        // The entry template is looked up when this builder runs, not when the screen is
        // registered, so the small hero card has to be registered by the time the screen is
        // created.
        screen->mChildPrefab = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
        NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, "Btn_Seal", -70.0f, -90.0f, screen,
                                                                      "OnClick_StartHeroSeal", "Label"),
                                         "Label_Hero_Seal");
        NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, "Btn_Close", 70.0f, -90.0f, screen,
                                                                      "OnClick_Close", "Label"),
                                         "Label_Close");
    });
}

void BuildScene() {
    // The lookup's result is used directly, so the UI root template has to be registered before
    // this scene is built.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroSealPresentManager");
    auto* manager = object->AddComponent<NHeroSealPresentManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // This is the same constant that RegisterRoot registers the screen under, which keeps the
    // manager's path and the template in step. The effect path below is shared in the same way.
    manager->m_MainGuiPath = kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
    manager->m_Player = eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Player", 0.0f, 0.0f, 0.0f));
    manager->m_SealPreFabEffPath = kEffectPath;
}

}  // namespace

// The templates are registered at once, but for the scene only a builder is handed over, and
// BuildScene runs when the scene manager calls it. Both templates come first, so that their paths
// can already be found by then.
void NHeroSealPresentManager::RegisterScene() {
    RegisterRoot();
    RegisterBatchScreen();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildScene(); });
}
