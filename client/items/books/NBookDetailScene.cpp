// The hero book detail scene: its manager with the detail unit the preview is built into, and the detail
// screen with the preview's card, skills, stats or story, the step buttons and the scene buttons.
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

namespace {

eng::SceneObject* BookDetailChild(eng::SceneObject& parent, const char* name, float x, float y) {
    return NMessageBoxSlots::AddChild(parent, name, x, y);
}

// Fills the NSceneBooksDetailRootGui component in step with the objects it makes: each part is
// created under the root and its reference is stored in the matching field at once. A new part
// that the screen must reach needs both halves here, the object and the field.
void BuildBookDetailRoot(eng::SceneObject& root) {
    // Comes before the rest because the buttons below take this pointer as the target of their
    // operations and the other parts are stored in its fields.
    auto* screen = root.AddComponent<NSceneBooksDetailRootGui>();
    eng::SceneObject* cardObject = BookDetailChild(root, "CardInfo", -460.0f, 200.0f);
    auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
    cardObject->AddComponent<eng::GuiSprite>()->SetDimensions(120, 120);
    card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "TxName", -70.0f));
    screen->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(card);
    // The card writes "+N" on its own enhance label from an enhance of 1 up and hides it below; the screen's
    // label in the same place reads "+0" below that (the card had no label, so a stepped-up preview still
    // read "+0"). Two labels, as the card's first redraw comes after the screen's first refresh.
    card->TxEnchant = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "lbCardEnhance", 70.0f));
    screen->m_lbCardEnhantLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "lbEnhance", 70.0f));
    eng::SceneObject* skills = BookDetailChild(root, "SkillInven", 0.0f, -220.0f);
    screen->m_SkillInven = eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*skills));
    // Placed at the same spot as the story view below (-460, -60), so the two overlap whenever
    // both are active.
    eng::SceneObject* abilityView = BookDetailChild(root, "AbilityView", -460.0f, -60.0f);
    screen->m_AbilityView = eng::Ref<eng::SceneObject>(abilityView);
    screen->m_Ability = eng::Ref<NUpdateAbilityInfo>(
        BookDetailChild(*abilityView, "Ability", 0.0f, 0.0f)->AddComponent<NUpdateAbilityInfo>());
    screen->m_AbilityGraph =
        eng::Ref<NAbilityGraph>(NAbilityGraph::AddTo(*abilityView, "AbilityGraph", 0.0f, -120.0f));
    eng::SceneObject* storyView = BookDetailChild(root, "StoryView", -460.0f, -60.0f);
    // The operation is passed as text, so the compiler does not check it. The spelling has to
    // match the operation's registered name letter for letter, and a rename has to be made in both
    // places.
    NMessageBoxSlots::AddButton(*storyView, "Btn_BackStory", 0.0f, 0.0f, screen, "OnClick_BackStroy",
                                "Label_BookDetail_BackStory");
    screen->m_StoryView = eng::Ref<eng::SceneObject>(storyView);
    struct Step {
        const char* name;
        const char* operation;
        const char* term;
        float x;
        float y;
    };
    // Level steps share the row at y 40 and enhance steps the row at y -10. Down at x -560 and up
    // at x -360 lie 100 to either side of -460, the x of the card, so moving the card means moving
    // these too.
    for (const Step& step :
         {Step{"Btn_LevelDown", "OnClick_LevelDown", "Label_LevelDown", -560.0f, 40.0f},
          Step{"Btn_LevelUp", "OnClick_LevelUp", "Label_LevelUp", -360.0f, 40.0f},
          Step{"Btn_EnhanceDown", "OnClick_EnhanceDown", "Label_EnhanceDown", -560.0f, -10.0f},
          Step{"Btn_EnhanceUp", "OnClick_EnhanceUp", "Label_EnhanceUp", -360.0f, -10.0f}}) {
        NMessageBoxSlots::AddButton(root, step.name, step.x, step.y, screen, step.operation, step.term);
    }
    // The scene and dialog buttons, laid out by one grid.
    eng::SceneObject* buttons = BookDetailChild(root, "GridBtns", 460.0f, 250.0f);
    // Two cells of 170 by 70 per line: the twelve buttons of the table below take six lines, 420
    // high, while all of them are shown.
    auto* grid = buttons->AddComponent<eng::GuiGrid>();
    grid->SetMaxPerLine(2);
    grid->SetCellWidth(170.0f);
    grid->SetCellHeight(70.0f);
    screen->m_GridBtns = eng::Ref<eng::GuiGrid>(grid);
    struct Button {
        const char* name;
        const char* operation;
        const char* term;
        // Names the screen field that receives the button as a pointer to member, so a single loop
        // can fill different fields. It is null for a button that gets no GuiButton field of its
        // own.
        eng::Ref<eng::GuiButton> NSceneBooksDetailRootGui::*field;
    };
    const Button kButtons[] = {
        {"Btn_Demote", "OnClick_Demote", "Label_Demote", &NSceneBooksDetailRootGui::m_BtnDemote},
        {"Btn_Promote", "OnClick_Promote", "Label_Promote", &NSceneBooksDetailRootGui::m_BtnPromote},
        {"Btn_Evolution", "OnClick_EvolutionInfomation", "Label_Evolution",
         &NSceneBooksDetailRootGui::m_BtnEvolution},
        {"Btn_Compose", "OnClick_SpecialCompose", "Label_Compose", &NSceneBooksDetailRootGui::m_BtnCompose},
        {"Btn_Showcase", "OnClick_Showcase", "Label_Showcase", &NSceneBooksDetailRootGui::m_BtnShowcase},
        {"Btn_GameView", "OnClick_GameView", "Label_GameView", nullptr},
        {"Btn_Practice", "Onclick_Practice", "Label_Practice", nullptr},
        {"Btn_Acquire", "OnClick_Acquire", "Label_Acquire", nullptr},
        {"Btn_Emotion", "OnClick_Emotion", "Label_Emotion", nullptr},
        {"Btn_RecommendGears", "OnClick_RecommendGears", "Label_RecommendGears", nullptr},
        {"Btn_Story", "OnClick_Story", "Label_Story", nullptr},
        {"Btn_Forum", "OnClick_OpenForum", "Label_Forum", nullptr},
    };
    // Buttons are created at 0, 0 in table order, as their place is left to the grid. A new button
    // therefore needs a table row and no coordinates.
    for (const Button& b : kButtons) {
        eng::GuiButton* button =
            NMessageBoxSlots::AddButton(*buttons, b.name, 0.0f, 0.0f, screen, b.operation, b.term);
        if (b.field) {
            // Writes through the member pointer: the Btn_Demote row, for example, sets
            // screen->m_BtnDemote.
            screen->*b.field = eng::Ref<eng::GuiButton>(button);
        }
        // The forum entry is kept as the button's scene object, a type the field column cannot
        // hold, so it is picked out by name. The string_view compares the characters, where == on
        // two plain char pointers would compare addresses. Renaming the table row without this
        // text would leave m_OpenForum unset.
        if (std::string_view(b.name) == "Btn_Forum") {
            screen->m_OpenForum = eng::Ref<eng::SceneObject>(&button->Owner());
        }
    }
    screen->m_WgCamCenter = eng::Ref<eng::GuiWidget>(
        BookDetailChild(root, "CamCenter", 0.0f, 0.0f)->AddComponent<eng::GuiWidget>());
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen, "OnClick_Back", "Tag_Back");
}

// Builds the UI root first and then the manager object. The result of Find is used without a test,
// so the template for kUiRootPath has to be registered before this scene is built.
void BuildBookDetailScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NBookCharDetailManager");
    auto* manager = object->AddComponent<NBookCharDetailManager>();
    // The manager receives the path of the screen, not a built screen; the path leads to
    // BuildBookDetailRoot through the template registered below.
    manager->m_MainGuiPath = NSceneBooksDetailRootGui::kPath;
    // Passing the address of the member tells the shared stage builder which field of this manager
    // stands for the unit.
    NModelPreview::BuildStage(*manager, &NBookCharDetailManager::m_Player);
}

}  // namespace

void NSceneBooksDetailRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", BuildBookDetailRoot);
}

// Registers the screen's template together with the scene, because the scene's manager refers to
// that template by path. The scene argument goes unused: the builder creates its objects without
// naming a scene.
void NBookCharDetailManager::RegisterScene() {
    NSceneBooksDetailRootGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildBookDetailScene(); });
}
