// The arena, dual and multi scenes as the sample bundle lists them: each a manager with its root screen of
// buttons, and the arena deck scene.
#include "client/base/NClientPaths.h"
#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NArenaInven.h"
#include "client/modes/arena/NArenaDeckManager.h"
#include "client/modes/arena/NArenaManager.h"
#include "client/modes/arena/NDualManager.h"
#include "client/modes/arena/NDualPickManager.h"
#include "client/modes/arena/NMultiManager.h"
#include "client/modes/arena/NSceneArenaRootGui.h"
#include "client/modes/arena/NSceneDualPickRootGui.h"
#include "client/modes/arena/NSceneDualRootGui.h"
#include "client/modes/arena/NSceneMultiRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

namespace {

// One button of a root screen. The operation is plain text, so renaming a screen's method needs
// the same change in the tables below; the compiler does not compare the two.
struct Button {
    const char* name;
    const char* operation;
    // The caption's term; none for a standard button (Btn_Back, Btn_Start) whose term the kit knows.
    const char* term = nullptr;
};

// Registers a root screen's template under `path`. When the template is built, the screen
// component is added first, because each button needs it as the target of its operation.
template <class Screen>
void RegisterRoot(const char* path, std::initializer_list<Button> buttons) {
    // The builder outlives this call, but the array behind an initializer_list does not, so the
    // entries are copied into a vector that the lambda captures by value. Their text pointers stay
    // valid because the tables use string literals.
    std::vector<Button> list(buttons);
    NObjectTemplate::Register(path, "UI", [list](eng::SceneObject& root) {
        auto* screen = root.AddComponent<Screen>();
        // Buttons stand in table order, 200 apart: the multi screen's four land at x = -400, -200,
        // 0 and 200.
        float x = -400.0f;
        for (const Button& button : list) {
            NMessageBoxSlots::AddButton(root, button.name, x, -300.0f, screen, button.operation, "Label",
                                        button.term);
            x += 200.0f;
        }
    });
}

// Sets up a scene around one manager and answers that manager, so the caller can add components to
// its object or fill in further fields.
template <class Manager>
Manager* BuildManagerScene(const char* name) {
    // The UI root's template has to be registered before such a scene is built, because the result
    // of Find is used at once.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create(name);
    auto* manager = object->AddComponent<Manager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // The same constant that RegisterRoot gets as its key, which is how a manager finds its root
    // screen; both must change together.
    manager->m_MainGuiPath = Manager::kMainGuiPath;
    return manager;
}

constexpr const char* kDualPermissionPath = "bundle/gui/dual/NPanelDualRegPermissionDlg.prefab";

// The dual registration permission dialog: no dual battle is run, so it says so and closes.
void RegisterDualPermission() {
    NObjectTemplate::Register(kDualPermissionPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuiBase>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        NMessageBoxSlots::AddLabel(root, "TxNotice", 40.0f)->SetText(NUtil::Localize("Message_Common_ComingSoon"));
        // OnClick_Close comes from NGuiBase, so the dialog needs no class of its own.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}

}  // namespace

// Hands over builders for templates and scenes; the screens and managers themselves come into
// being when those builders run.
void NArenaManager::RegisterScene() {
    RegisterDualPermission();
    RegisterRoot<NSceneArenaRootGui>(kMainGuiPath, {{"Btn_Back", "OnClick_PreStage"},
                                                    {"Btn_Deck", "OnClick_ChangeSurvivalDeck", "Label_ShowDeck"},
                                                    {"Btn_Start", "OnClick_StartArena"}});
    RegisterRoot<NSceneDualRootGui>(NDualManager::kMainGuiPath, {{"Btn_Back", "OnClick_PreStage"},
                                                                 {"Btn_Deck", "OnClick_OpenDualDeck", "Label_ShowDeck"},
                                                                 {"Btn_Pick", "OnClick_ChangeDualPick"}});
    RegisterRoot<NSceneDualPickRootGui>(NDualPickManager::kMainGuiPath, {{"Btn_Back", "OnClick_PreStage"}});
    RegisterRoot<NSceneMultiRootGui>(NMultiManager::kMainGuiPath,
                                     {{"Btn_Back", "OnClick_PreSceneStage"},
                                      {"Btn_Guild", "OnClick_Guild"},
                                      {"Btn_Invade", "OnClick_Invade", "Label_Invade"},
                                      {"Btn_Challenge", "OnClick_Challenge"}});
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The arena's store lives with its scene; nothing reads it yet.
        BuildManagerScene<NArenaManager>("NArenaManager")->Owner().AddComponent<NArenaInven>();
    });
    NArenaDeckManager::RegisterScene();
    eng::SceneManager::Register(NDualManager::kScenePath,
                                [](eng::Scene&) {
                                    // Looked up when the scene is built, after
                                    // RegisterDualPermission has run. An empty result would make
                                    // OpenDualRegPermissionDlg do nothing.
                                    BuildManagerScene<NDualManager>("NDualManager")->m_DualRegPermissionPreFab =
                                        NObjectTemplate::Find(kDualPermissionPath);
                                });
    eng::SceneManager::Register(NDualPickManager::kScenePath,
                                [](eng::Scene&) { BuildManagerScene<NDualPickManager>("NDualPickManager"); });
    eng::SceneManager::Register(NMultiManager::kScenePath,
                                [](eng::Scene&) { BuildManagerScene<NMultiManager>("NMultiManager"); });
}
