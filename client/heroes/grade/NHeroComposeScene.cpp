// The compose scenes as the sample bundle lists them. The compose stage: the manager with the owner's and
// the material's displays, and the root screen with the owner's card, the grade stars, names, levels and
// attributes, the price, the notice, the buttons and the hero list's holder. The presentation stage: the
// manager with the two displays and both clips, and the root screen with the skip button.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/grade/NComposeFreeTicketPopup.h"
#include "client/heroes/grade/NHeroComposeDirectionManager.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/heroes/grade/NSceneHeroComposeDirectionGui.h"
#include "client/heroes/grade/NSceneHeroComposeGui.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

namespace {

// This path is both the key the root is registered under and the manager's m_MainGuiPath. Using
// one constant for both keeps them from drifting apart.
constexpr const char* kComposeSceneRootPath = "bundle/gui/herograde/NSceneHeroComposeGui.prefab";
constexpr const char* kComposeSceneDirectionRootPath =
    "bundle/gui/herograde/NSceneHeroComposeDirectionGui.prefab";
// Each grade grid gets this many star sprites, whatever the grade of the hero shown later.
constexpr int kComposeSceneGradeStars = 6;
// The sample clips' lengths: the displays empty at 1.1 s and the result shows at the end.
constexpr float kComposeSceneClipSeconds = 5.0f;
constexpr float kComposeSceneRetryClipSeconds = 4.0f;

eng::Ref<eng::GuiLabel> ComposeSceneLabel(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(parent, name, x, y));
}

// Builds a grid with its stars as children and returns the grid, so the screen reaches the stars
// through it. The names count from one: i = 0 gives "Star1" and i = 5 gives "Star6".
eng::Ref<eng::GuiGrid> ComposeSceneStars(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* grid = object->AddComponent<eng::GuiGrid>();
    for (int i = 0; i < kComposeSceneGradeStars; ++i) {
        eng::SceneObject::Create("Star" + std::to_string(i + 1), object)->AddComponent<eng::GuiSprite>();
    }
    return eng::Ref<eng::GuiGrid>(grid);
}

// The sprite gets a place but no image here; that is left to the code that fills the screen.
eng::Ref<eng::GuiSprite> ComposeSceneSprite(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return eng::Ref<eng::GuiSprite>(object->AddComponent<eng::GuiSprite>());
}

// Registers a builder and builds nothing yet: the lambda runs for a root object it is handed. The
// owner's column stands at x = -420 and the material's at -160. What belongs to both, the price,
// the notice and the compose button, stands midway: (-420 - 160) / 2 = -290. Each attribute sprite
// sits 80 to the left of its column, at -500 and -240.
void RegisterComposeSceneRoot() {
    NObjectTemplate::Register(kComposeSceneRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroComposeGui>();
        // The owner is the one with a card slot on this root; the material is shown by stars,
        // name, level and attribute alone.
        screen->m_selectCardInfo = eng::Ref<NUpdateCardInstInfo>(
            NGrowthSceneParts::AddCard(root, "selectCardInfo", -420.0f, 160.0f));
        screen->m_selectHeroGrade = ComposeSceneStars(root, "selectHeroGrade", -420.0f, 60.0f);
        screen->m_lbSelectName = ComposeSceneLabel(root, "lbSelectName", -420.0f, 30.0f);
        screen->m_lbSelectLevel = ComposeSceneLabel(root, "lbSelectLevel", -420.0f, 0.0f);
        screen->m_spSelectAtt = ComposeSceneSprite(root, "spSelectAtt", -500.0f, 30.0f);
        screen->m_matHeroGrade = ComposeSceneStars(root, "matHeroGrade", -160.0f, 60.0f);
        screen->m_lbMatName = ComposeSceneLabel(root, "lbMatName", -160.0f, 30.0f);
        screen->m_lbMatLevel = ComposeSceneLabel(root, "lbMatLevel", -160.0f, 0.0f);
        screen->m_spMatAtt = ComposeSceneSprite(root, "spMatAtt", -240.0f, 30.0f);
        screen->m_lbComposeGold = ComposeSceneLabel(root, "lbComposeGold", -290.0f, -200.0f);
        screen->m_lbComposeNotice = ComposeSceneLabel(root, "lbComposeNotice", -290.0f, -120.0f);
        // The screen keeps a reference to this button, unlike the back button below, which is
        // merely wired to its handler. Both handlers are bound by name, so the strings must match
        // the screen's operations.
        screen->m_btnCompose = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Compose", -290.0f, -280.0f, screen, "OnClick_CardCompose", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        screen->m_HeroDeckInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "HeroInven", 360.0f, 0.0f));
        // The lookup happens when the root is built, not when it is registered. The hero list's
        // template may therefore be registered after this one, as long as it is there before the
        // stage opens.
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
    });
}

// Registers the presentation's root in the same deferred way as the compose root.
void RegisterComposeSceneDirectionRoot() {
    NObjectTemplate::Register(kComposeSceneDirectionRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroComposeDirectionGui>();
        // AddButton returns the button component, but the screen holds the object that owns it, so
        // the whole button can be switched on or off at once.
        screen->m_SkipButton =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Skip", 560.0f, 300.0f, screen,
                                                                    "OnClick_Skip", "Label_Skip")
                                            ->Owner());
    });
}

// Makes a clip that has a length and nothing else set here: no tracks or targets are added. It
// hangs under the given parent, which is the manager's object for both clips.
eng::Ref<eng::CutScene> ComposeSceneClip(eng::SceneObject& parent, const char* name, float seconds) {
    auto* clip = eng::SceneObject::Create(name, &parent)->AddComponent<eng::CutScene>();
    clip->SetDuration(seconds);
    return eng::Ref<eng::CutScene>(clip);
}

// Builds the compose stage when its scene is loaded. The manager's fields are assigned after
// AddComponent has returned, so its constructor cannot use them.
void BuildComposeSceneStage() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroComposeManager");
    auto* manager = object->AddComponent<NHeroComposeManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // Must be a path that RegisterScene has registered, since this text is all that links the
    // manager to its screen.
    manager->m_MainGuiPath = kComposeSceneRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    // Both displays are children of the manager's object and stand at equal distances from its
    // centre, the owner at x = -1.5 and the material at 1.5.
    manager->m_SelectCharacter =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "SelectCharacter", -1.5f, 0.0f, 0.0f));
    manager->m_MaterialCharacter =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "MaterialCharacter", 1.5f, 0.0f, 0.0f));
    // CardCompose uses this template first and repeats the same lookup when the field is empty, so
    // the popup still opens for a manager built without it.
    manager->m_HeroComposeFree = NObjectTemplate::Find(NComposeFreeTicketPopup::kPath);
}

// Builds the presentation stage in the same order as the compose stage. Its figures stand closer
// together, at x = -1 and 1, and one unit lower. No top menu is chosen here, so the field keeps
// the base class's value.
void BuildComposeSceneDirection() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroComposeDirectionManager");
    auto* manager = object->AddComponent<NHeroComposeDirectionManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kComposeSceneDirectionRootPath;
    manager->m_MainPlayer =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "MainPlayer", -1.0f, -1.0f, 0.0f));
    manager->m_MatPlayers =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "MatPlayer", 1.0f, -1.0f, 0.0f));
    // The two clips are separate objects, so each keeps its own length: 5 seconds for a compose
    // and 4 for a retry.
    manager->m_CutScene_Nomal = ComposeSceneClip(*object, "CutScene_Nomal", kComposeSceneClipSeconds);
    manager->m_CutScene_Retry = ComposeSceneClip(*object, "CutScene_Retry", kComposeSceneRetryClipSeconds);
}

// The small hero card the compose result and the state check dialog show their hero on.
void RegisterSmallCard() {
    // The path comes from NConstants because other screens look the card up by it. The name label
    // is the one slot bound here; the card's other slots keep their defaults, and code that fills
    // the card has to cope with that.
    NObjectTemplate::Register(NConstants::Hero_CardInfoSmall_Path, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(72, 72);
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", -44.0f));
    });
}

}  // namespace

// One call covers both stages and the small card, and it has to run before either scene path is
// loaded. The templates and scenes may be registered in any order among themselves, because the
// lambdas do their lookups when they run.
void NHeroComposeManager::RegisterScene() {
    RegisterSmallCard();
    RegisterComposeSceneRoot();
    RegisterComposeSceneDirectionRoot();
    // The scene argument is ignored: the builders create their top objects without a parent and
    // need nothing from the caller.
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildComposeSceneStage(); });
    eng::SceneManager::Register(NHeroComposeDirectionManager::kScenePath,
                                [](eng::Scene&) { BuildComposeSceneDirection(); });
}
