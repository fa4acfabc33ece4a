// The debug sync scene: two units on their spawn points under a sync manager, and the screen's controls.
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/devtools/debug/NDebugGate.h"
#include "client/devtools/debug/NSceneDebugSyncGui.h"
#include "client/devtools/debug/NSyncManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// A button with its caption on a child label; handlers are wired by the screen or added by the caller.
eng::GuiButton* AddPlainButton(eng::SceneObject& parent, const std::string& name, float x, float y,
                               const std::string& caption) {
    // The new object is a child of parent, so x and y are local to it. The sprite supplies the 140
    // by 50 touch area through its collider, and the caption goes on a child named "Label", which
    // callers can look up later to change the text.
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    auto* sprite = object->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(140, 50);
    sprite->SetCollider(true);
    auto* button = object->AddComponent<eng::GuiButton>();
    NMessageBoxSlots::AddLabel(*object, "Label", 0.0f)->SetText(caption);
    return button;
}

// A toggle under a button that the screen flips itself (no touch area of its own).
void AddInnerToggle(eng::GuiButton& button) {
    // The toggle gets neither sprite nor collider, so touches land on the button around it.
    eng::SceneObject::Create("Check", &button.Owner())->AddComponent<eng::GuiToggle>();
}

// Adds a plain button whose click runs the named operation on the screen. The name must be one of
// the screen's ENG_OPERATIONS entries; it is a plain string, so a misspelling still compiles.
eng::GuiButton* AddBoundButton(eng::SceneObject& parent, const char* name, float x, float y,
                               NSceneDebugSyncGui* screen, const char* operation,
                               const std::string& caption) {
    eng::GuiButton* button = AddPlainButton(parent, name, x, y, caption);
    button->onClick.emplace_back(screen, operation);
    return button;
}

// Creates a unit at the spawn point's position. The position is copied, not parented, so moving
// the spawn point later does not move the unit. The AI and ability components are linked by hand
// here; NSyncManager skips building abilities for a unit whose m_Ability is empty.
NPlayer* AddUnit(const char* name, eng::SceneObject* spawn) {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->SetPosition(spawn->Position());
    auto* unit = object->AddComponent<NPlayer>();
    unit->m_Ai = eng::Ref<NAiBase>(object->AddComponent<NAiBase>());
    unit->m_Ability = eng::Ref<NAbilityBase>(object->AddComponent<NAbilityBase>());
    eng::SceneObject::Create("Model", object);
    return unit;
}

// Fills the root of the model-button template, which RegisterScene registers under
// kCharacterButtonPath. No handler is bound here, so whoever instantiates the template has to add
// one.
void BuildCharacterButton(eng::SceneObject& root) {
    auto* sprite = root.AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(200, 50);
    sprite->SetCollider(true);
    root.AddComponent<eng::GuiButton>();
    NMessageBoxSlots::AddLabel(root, "Key", 0.0f);
}

void BuildSyncScene() {
    // Tested before anything is created, so with the gate closed the scene gets no units, screen
    // or manager from here.
    if (!NDebugGate::Open()) {
        eng::Log::Warning("sceneDebugSync: developer accounts only");
        return;
    }
    eng::SceneObject* uiRoot = nullptr;
    // Without a registered UI root, uiRoot stays null and the panel below is created with a null
    // parent.
    if (auto root = NObjectTemplate::Find(NClientPaths::kUiRootPath)) {
        uiRoot = root->Instantiate();
    }
    // The spawn points lie 4 units apart on the z axis, at equal distances from the origin.
    eng::SceneObject* spawnUser = eng::SceneObject::Create("SpawnUser");
    spawnUser->SetPosition({0.0f, 0.0f, -2.0f});
    eng::SceneObject* spawnEnemy = eng::SceneObject::Create("SpawnEnemy");
    spawnEnemy->SetPosition({0.0f, 0.0f, 2.0f});
    NPlayer* user = AddUnit("objUser", spawnUser);
    NPlayer* enemy = AddUnit("objEnemy", spawnEnemy);
    auto* camera = eng::SceneObject::Create("NMainCamera")->AddComponent<NMainCamera>();

    eng::SceneObject* panel = eng::SceneObject::Create("NSceneDebugSyncGui", uiRoot);
    // The component has to exist before the controls, since each bound control stores the screen
    // pointer and the references below are written into it.
    auto* screen = panel->AddComponent<NSceneDebugSyncGui>();
    screen->objUser = eng::Ref<NPlayer>(user);
    screen->objEnemy = eng::Ref<NPlayer>(enemy);
    screen->spawnList = {eng::Ref<eng::SceneObject>(spawnUser), eng::Ref<eng::SceneObject>(spawnEnemy)};
    screen->nMainCamera = eng::Ref<NMainCamera>(camera);

    eng::SceneObject* option = eng::SceneObject::Create("Option", panel);
    screen->objOption = eng::Ref<eng::SceneObject>(option);
    // The open button hangs on the panel, while the close button and the other controls hang under
    // Option. Hiding Option therefore leaves the open button reachable. Both use the same
    // coordinates, so one takes the other's place.
    screen->btnOpenOption = eng::Ref<eng::SceneObject>(
        &AddBoundButton(*panel, "BtnOpenOption", -560.0f, 320.0f, screen, "OnClick_OpenOption", "옵션")
             ->Owner());
    AddBoundButton(*option, "BtnCloseOption", -560.0f, 320.0f, screen, "OnClick_CloseOption", "닫기");
    screen->btnReset = eng::Ref<eng::GuiButton>(
        AddBoundButton(*option, "BtnReset", -400.0f, 320.0f, screen, "OnClick_Reset", "리셋"));

    const char* units[] = {"User", "Enemy"};
    // The user comes first, giving CheckUser at x -560 and CheckEnemy at x -410. The order fixes
    // the indices in btnCheckToggle.
    for (int i = 0; i < 2; ++i) {
        eng::GuiButton* check =
            AddPlainButton(*option, std::string("Check") + units[i], -560.0f + 150.0f * i, 250.0f, units[i]);
        AddInnerToggle(*check);
        screen->btnCheckToggle.emplace_back(check);
    }

    // The slider and caption parameters are references to the screen's own fields, so each call
    // fills one pair of them.
    auto addSlider = [&](const char* name, float y, const char* operation, eng::Ref<eng::GuiSlider>& slider,
                         eng::Ref<eng::GuiLabel>& caption) {
        eng::SceneObject* object = eng::SceneObject::Create(name, option);
        object->SetLocalPosition({-480.0f, y, 0.0f});
        auto* bar = object->AddComponent<eng::GuiSlider>();
        // The start value is set before the handler is attached, so setting it cannot call into
        // the screen while the screen is still half built.
        bar->SetValue(0.0f);
        bar->onChange.emplace_back(screen, operation);
        slider = eng::Ref<eng::GuiSlider>(bar);
        caption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "Value", 200.0f, 0.0f, 100));
    };
    addSlider("DistSlider", 180.0f, "OnChange_Distance", screen->uiDistSlider, screen->uiDistanceLabel);
    addSlider("TimeScaleSlider", 120.0f, "OnChange_TimeScale", screen->uiTimeScaleSlider,
              screen->uiTimeScaleLabel);

    eng::GuiButton* aniOpen =
        AddBoundButton(*option, "BtnAniOpen", -560.0f, 60.0f, screen, "OnClick_AniOpen", "애니메이션\n보기");
    // Fetches the label that AddPlainButton placed under the button, so the screen holds the
    // caption itself and not just the button.
    screen->lbAniOpen = eng::Ref<eng::GuiLabel>(aniOpen->Owner().GetComponentInChildren<eng::GuiLabel>(true));
    eng::SceneObject* box = eng::SceneObject::Create("AnimationBox", option);
    screen->animationBox = eng::Ref<eng::SceneObject>(box);
    for (std::size_t i = 0; i < screen->buttonInfo.size(); ++i) {
        const std::string& name = screen->buttonInfo[i].name;
        // Six buttons to a row, 150 apart, with rows 60 apart. The last entry, i = 16, falls in
        // column 4 of row 2, at x 200 and y -120, which keeps the block above the skill rows
        // starting at y -200.
        const float x = -400.0f + 150.0f * static_cast<float>(i % 6);
        const float y = 0.0f - 60.0f * static_cast<float>(i / 6);
        screen->aniBtnList.emplace_back(AddPlainButton(*box, "Ani_" + name, x, y, name));
    }
    // The five skill rows ("Skill_1" onwards): an open button, and a grid of the three step buttons.
    std::vector<eng::Ref<eng::GuiButton>>* steps[] = {&screen->btnSkill_01, &screen->btnSkill_02,
                                                      &screen->btnSkill_03};
    // Rows run from y -200 down to -400. Row s takes its caption from buttonInfo[6 + s], so the
    // table must keep the skill entries together from index 6.
    for (int s = 0; s < 5; ++s) {
        const float y = -200.0f - 50.0f * static_cast<float>(s);
        eng::GuiButton* open =
            AddPlainButton(*box, "SkillOpen" + std::to_string(s), -560.0f, y, screen->buttonInfo[6 + s].name);
        AddInnerToggle(*open);
        screen->skillCheck.emplace_back(open);
        eng::SceneObject* grid = eng::SceneObject::Create("SkillGrid" + std::to_string(s), box);
        screen->skillGrid.emplace_back(grid);
        for (int n = 0; n < 3; ++n) {
            // The step picks the list and the row is the position within it: Step2_0 becomes
            // btnSkill_01[2]. Captions count from 1, while object names count from 0.
            steps[n]->emplace_back(AddPlainButton(*grid, "Step" + std::to_string(s) + "_" + std::to_string(n),
                                                  -400.0f + 150.0f * n, y, std::to_string(n + 1)));
        }
    }

    eng::GuiButton* listOpen =
        AddBoundButton(*option, "BtnListOpen", 400.0f, 320.0f, screen, "OnClick_Open", "모델 보기");
    screen->lbListOpen =
        eng::Ref<eng::GuiLabel>(listOpen->Owner().GetComponentInChildren<eng::GuiLabel>(true));
    // Everything for choosing a model sits under this object: the list, the search field and the
    // two side toggles. Hiding it hides them together.
    eng::SceneObject* background = eng::SceneObject::Create("CharacterBg", option);
    screen->characterBg = eng::Ref<eng::SceneObject>(background);
    eng::SceneObject* view = eng::SceneObject::Create("ScrollView", background);
    screen->scrollview = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    screen->gridCharacter =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>());
    // The template must be registered before the scene is built. If it is not found, btnCharacter
    // stays empty and the rest of the screen is still made.
    if (auto model = NObjectTemplate::Find(NSceneDebugSyncGui::kCharacterButtonPath)) {
        screen->btnCharacter = eng::Ref<eng::SceneObject>(model->Instantiate(background));
    }
    auto* search = eng::SceneObject::Create("Search", background)->AddComponent<eng::GuiInput>();
    screen->m_uiSearchInput = eng::Ref<eng::GuiInput>(search);
    AddBoundButton(*background, "BtnSearch", 560.0f, 260.0f, screen, "OnClick_Search", "검색");
    screen->uiUserSeletToggle =
        eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(*background, "SelectUser", 300.0f, 200.0f, 0));
    screen->uiEnemySelectToggle =
        eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(*background, "SelectEnemy", 450.0f, 200.0f, 0));
    // Called once objOption and btnOpenOption are set, and after all the controls under Option
    // exist.
    screen->ShowOption(true);

    auto* manager = eng::SceneObject::Create("NSyncManager")->AddComponent<NSyncManager>();
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera);
    // The order is a contract with NSyncManager, which makes entry 0 the user's team and entry 1
    // the enemy's.
    manager->m_PlayerList = {eng::Ref<NPlayer>(user), eng::Ref<NPlayer>(enemy)};
}

}  // namespace

// Only registers the two builders. The developer gate is tested inside BuildSyncScene, so
// registration does not depend on it.
void NSceneDebugSyncGui::RegisterScene() {
    NObjectTemplate::Register(kCharacterButtonPath, "UI", BuildCharacterButton);
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildSyncScene(); });
}
