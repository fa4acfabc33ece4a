// The transcend scenes as the sample bundle lists them. The transcend stage: the manager and the root
// screen with the two card places, the placeholder, the level, price and stone texts, the stone and reward
// slots, the buttons and the hero list's holder. The presentation stage: the manager with the hero's and
// the material's figures, and the root screen with the skip button and the result panel.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/grade/NSceneTranscendPresentRootGui.h"
#include "client/heroes/grade/NSceneTranscendRootGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/heroes/grade/NTranscendPresentManager.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

namespace {

// Each root path is used twice, to register the screen's template and as the m_MainGuiPath of that
// stage's manager, so both uses must go through the same constant.
constexpr const char* kTranscendSceneRootPath = "bundle/gui/herograde/NSceneTranscendRootGui.prefab";
constexpr const char* kTranscendScenePresentRootPath =
    "bundle/gui/herograde/NSceneTranscendPresentRootGui.prefab";

eng::Ref<eng::GuiLabel> TranscendSceneLabel(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(parent, name, x, y));
}

// Makes a child object under the parent, places it relative to that parent and puts an item slot
// on it. The caller gets the slot component, not the object that carries it.
eng::Ref<NUpdateItemInfo> TranscendSceneItemSlot(eng::SceneObject& parent, const char* name, float x,
                                                 float y) {
    eng::SceneObject* slot = eng::SceneObject::Create(name, &parent);
    slot->SetLocalPosition({x, y, 0.0f});
    return eng::Ref<NUpdateItemInfo>(slot->AddComponent<NUpdateItemInfo>());
}

void RegisterTranscendSceneRoot() {
    // The builder captures nothing and works only on the root it is handed, so it does not depend
    // on when it runs or on how often.
    NObjectTemplate::Register(kTranscendSceneRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneTranscendRootGui>();
        screen->m_OwnerCardParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "OwnerCard", -420.0f, 120.0f));
        screen->m_MaterialCardParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "MaterialCard", -160.0f, 120.0f));
        // The hero and its material show as the small hero cards (portrait, name, level, grade).
        screen->m_CardGuiPrefab = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
        // The placeholder has the same position as the MaterialCard holder (-160, 120), so it
        // stands exactly where the material's card goes. Move the two together.
        screen->m_NoneCardMaterial = eng::Ref<eng::SceneObject>(
            NGrowthSceneParts::AddHolder(root, "NoneCardMaterial", -160.0f, 120.0f));
        // The left part is laid out in two columns, x = -420 and x = -160. The price and the
        // transcend button sit midway between them: (-420 - 160) / 2 = -290.
        screen->m_txbeforeOverLv = TranscendSceneLabel(root, "txbeforeOverLv", -420.0f, -20.0f);
        screen->m_txafterOverLv = TranscendSceneLabel(root, "txafterOverLv", -160.0f, -20.0f);
        screen->m_txGoldPrice = TranscendSceneLabel(root, "txGoldPrice", -290.0f, -200.0f);
        screen->m_NeedTranscendItem = TranscendSceneItemSlot(root, "NeedTranscendItem", -420.0f, -110.0f);
        // The two counts stand 120 to the right of the needed item's slot at (-420, -110), one 10
        // above its height and the other 20 below.
        screen->m_lbNeedTranscendItemCnt =
            TranscendSceneLabel(root, "lbNeedTranscendItemCnt", -300.0f, -100.0f);
        screen->m_lbHaveTranscendItemCnt =
            TranscendSceneLabel(root, "lbHaveTranscendItemCnt", -300.0f, -130.0f);
        screen->m_TranscendReward = TranscendSceneItemSlot(root, "TranscendReward", -160.0f, -110.0f);
        // Click handlers are given as text together with the screen that receives them. Renaming a
        // handler therefore means changing its string here too, since the compiler does not
        // compare them.
        screen->m_BtnTranscendence = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Transcend", -290.0f, -280.0f, screen, "OnClick_Transcend", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_Back", "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        screen->m_HeroDeckInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "HeroInven", 360.0f, 0.0f));
        // Like m_CardGuiPrefab, this keeps the template itself; no hero list is created here, only
        // the empty holder that is to take it.
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
    });
}

void RegisterTranscendScenePresentRoot() {
    NObjectTemplate::Register(kTranscendScenePresentRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneTranscendPresentRootGui>();
        // The level texts and the OK button hang under guiFrame, while the skip button hangs
        // directly under the root. The result can thus be switched as one object without touching
        // the skip button.
        eng::SceneObject* frame = eng::SceneObject::Create("guiFrame", &root);
        screen->m_guiFrame = eng::Ref<eng::SceneObject>(frame);
        screen->m_lbBeforeLevel = TranscendSceneLabel(*frame, "lbBeforeLevel", -120.0f, -200.0f);
        screen->m_lbAfterLevel = TranscendSceneLabel(*frame, "lbAfterLevel", 120.0f, -200.0f);
        NMessageBoxSlots::AddButton(*frame, "Btn_Ok", 0.0f, -280.0f, screen, "OnClick_ChangeToPreStage",
                                    "Label_Ok");
        // AddButton returns the button component, but the field holds a scene object, so the
        // button's owner is stored.
        screen->m_SkipButton =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Skip", 560.0f, 300.0f, screen,
                                                                    "OnClick_Skip", "Label_Skip")
                                            ->Owner());
    });
}

// Builds the stage in order: the shared UI root first, then the manager. The UI root's template
// must already be registered, because the result of Find is used directly. The manager's paths are
// set after AddComponent, so its constructor cannot rely on them.
void BuildTranscendSceneStage() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    auto* manager = eng::SceneObject::Create("NTranscendManager")->AddComponent<NTranscendManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kTranscendSceneRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
}

// Follows the same order as the transcend stage, but sets no top menu, so the manager keeps its
// default.
void BuildTranscendScenePresent() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NTranscendPresentManager");
    auto* manager = object->AddComponent<NTranscendPresentManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kTranscendScenePresentRootPath;
    // Both figures are created on the manager's own object, the hero at x = -1 and the material at
    // x = 1, one unit to either side of the centre. Despite its plural name, m_MatPlayers holds a
    // single figure.
    manager->m_MainPlayer =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Main", -1.0f, 0.0f, 0.0f));
    manager->m_MatPlayers =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Material", 1.0f, 0.0f, 0.0f));
}

}  // namespace

// Registers both stages, the presentation's as well: NTranscendPresentManager has no registration
// of its own, so its scene path is known only after this call. The screen templates go in before
// the scenes whose managers name them.
void NTranscendManager::RegisterScene() {
    RegisterTranscendSceneRoot();
    RegisterTranscendScenePresentRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildTranscendSceneStage(); });
    eng::SceneManager::Register(NTranscendPresentManager::kScenePath,
                                [](eng::Scene&) { BuildTranscendScenePresent(); });
}
