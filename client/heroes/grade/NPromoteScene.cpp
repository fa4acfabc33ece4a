// The promote and promote presentation scenes as the sample bundle lists them. The promote stage: the
// manager with the owner's figure, the promoted row's preview and the material's figure, and the maintain
// popup; the root screen with the owner's card, two rows of six grade stars, the gold price, the buttons, the
// hero list's holder and the stat preview (the list's panel and the 28-row table, each with its fade). The
// presentation: the hero's figure, the stat-only unit, the camera and its closing points; the root screen
// with the skip button and the result panel.
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/grade/NPromoteAbility.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NPromotePresentManager.h"
#include "client/heroes/grade/NPromoteTransMaintainPopup.h"
#include "client/heroes/grade/NScenePromotePresentRootGui.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"

#include <string>
#include <utility>

namespace {

// Each path is used twice, once to register the screen's template and once as the manager's
// m_MainGuiPath; sharing the constant keeps the two equal.
constexpr const char* kPromoteRootPath = "bundle/gui/herograde/NScenePromoteRootGui.prefab";
constexpr const char* kPromotePresentRootPath = "bundle/gui/herograde/NScenePromotePresentRootGui.prefab";
constexpr float kPromoteFadeSeconds = 0.3f;

// Builds a row of kGradeStars sprites named from Star1 on and hands back its grid, through which
// the screen reaches the stars. Cells of 30 for sprites of 28 leave a gap of 2 between neighbours.
// The sprites get only a size here, no picture.
eng::GuiGrid* AddStars(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* row = eng::SceneObject::Create(name, &parent);
    row->SetLocalPosition({x, y, 0.0f});
    auto* grid = row->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(30.0f);
    for (int i = 0; i < NGrowthSceneParts::kGradeStars; ++i) {
        eng::SceneObject::Create(("Star" + std::to_string(i + 1)).c_str(), row)
            ->AddComponent<eng::GuiSprite>()
            ->SetDimensions(28, 28);
    }
    return grid;
}

// Returns the fade rather than the panel; callers get the panel back through Owner() to hang their
// content under it. The fade starts disabled, so building the screen doesn't set it running.
eng::GuiTweenAlpha* AddPanel(eng::SceneObject& parent, const char* name, float x) {
    eng::SceneObject* panel = eng::SceneObject::Create(name, &parent);
    panel->SetLocalPosition({x, 0.0f, 0.0f});
    panel->AddComponent<eng::GuiWidget>()->SetDimensions(360, 600);
    auto* fade = panel->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(kPromoteFadeSeconds);
    fade->SetEnabled(false);
    return fade;
}

// The stat table: one row a stat, its current and promoted values side by side.
void AddAbilityTable(eng::SceneObject& panel, NPromoteAbility& ability) {
    // The 28 rows run past the panel: the list clips them above the close button and scrolls.
    eng::GuiScrollView* scroll = nullptr;
    // The call returns the object that carries the rows and hands the scroll view back through the
    // last argument. At 30 a row the 28 stats need 840 units against a view of 480, so 16 rows
    // show at once.
    eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(panel, "ScrollView", 0.0f, 30.0f, 340.0f, 480.0f, &scroll);
    ability.m_ScrollView = eng::Ref<eng::GuiScrollView>(scroll);
    eng::SceneObject* rows = eng::SceneObject::Create("Grid", lines);
    auto* grid = rows->AddComponent<eng::GuiGrid>();
    // One stat a line, down the panel: its name, then the hero as it is and a fresh hero of the next row.
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    // Equal to the height of the labels below, so that rows follow each other without overlap;
    // change the two together.
    grid->SetCellHeight(30.0f);
    ability.m_Grid = eng::Ref<eng::GuiGrid>(grid);
    int index = 0;
    // StatRows alone decides which stats appear and in what order, so a stat added there gets its
    // line here without further code.
    for (const NPromoteAbility::StatRow& stat : NPromoteAbility::StatRows()) {
        eng::SceneObject* row = eng::SceneObject::Create(("Row" + std::to_string(++index)).c_str(), rows);
        eng::GuiLabel* name = NGrowthSceneParts::AddLabel(*row, "Name", -100.0f, 0.0f);
        name->SetDimensions(160, 30);
        name->Owner().AddComponent<NTermCaption>()->Show(NAbilityRows::NameTerm(stat.row));
        // This has to be a reference: the member pointer picks the component's own vector, for
        // instance m_TxHP, and labels added to a copy would be lost to it.
        NPromoteAbility::Labels& labels = ability.*stat.labels;
        // The order matters, as Labels are read by index: Now goes in first and becomes 0, Next
        // becomes 1. Building the table twice on one component would append a second pair at 2 and
        // 3.
        for (const auto& [column, x] : {std::pair{"Now", 40.0f}, std::pair{"Next", 130.0f}}) {
            eng::GuiLabel* value = NGrowthSceneParts::AddLabel(*row, column, x, 0.0f);
            // The width of 90 is also the distance between the columns at 40 and 130, so a wider
            // label would run into its neighbour.
            value->SetDimensions(90, 30);
            labels.emplace_back(value);
        }
    }
    // Hangs on the panel and not in the scrolled list, so it stays put while the rows move and
    // fades with the table.
    NMessageBoxSlots::AddButton(panel, "Btn_Close", 0.0f, -280.0f, &ability, "OnClick_Close", "Label");
}

void RegisterMaintainPopup() {
    // The builder captures nothing and works only on the root it is handed, so it doesn't depend
    // on anything alive at registration.
    NObjectTemplate::Register(NPromoteTransMaintainPopup::kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPromoteTransMaintainPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 600, 360);
        // The popup gets its two count labels by reference and their text is left to it; this
        // builder only places them, one on each side of the middle.
        popup->m_lbTicketCount =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "lbTicketCount", -120.0f, 40.0f));
        popup->m_lbUseTicket =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "lbUseTicket", 120.0f, 40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -140.0f, -100.0f, popup, "OnClick_UseTicket",
                                    "Label", "Label_UseTicket");
        NMessageBoxSlots::AddButton(root, "Btn_NoTicket", 140.0f, -100.0f, popup, "OnClick_NoTicket", "Label",
                                    "Label_NoTicket");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 150.0f, popup, "OnClick_Close", "Label");
    });
}

// Registers the main screen of the promote stage. The builder creates the widgets, wires each
// button to a named operation of the screen and fills the references the screen works with, so a
// widget missing here leaves an empty reference there.
void RegisterPromoteRoot() {
    NObjectTemplate::Register(kPromoteRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NScenePromoteRootGui>();
        screen->m_PromoteCardInfo =
            eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(root, "OwnerCard", -420.0f, 160.0f));
        screen->m_CurrentGrade = eng::Ref<eng::GuiGrid>(AddStars(root, "CurrentGrade", -500.0f, 60.0f));
        screen->m_NextGrade = eng::Ref<eng::GuiGrid>(AddStars(root, "NextGrade", -500.0f, 20.0f));
        screen->m_EvolutionGold =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "EvolutionGold", -420.0f, -240.0f));
        // The promote button is the one button the screen keeps a reference to; the others need
        // nothing beyond their click operation.
        screen->m_EvolutionBtn = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Promote", -420.0f, -300.0f, screen, "OnClick_CardPromote", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_FindMaterial", -260.0f, 300.0f, screen,
                                    "OnClick_FindMaterialInfo", "Label", "Label_FindMaterial");
        NMessageBoxSlots::AddButton(root, "Btn_Ability", -260.0f, -300.0f, screen, "OnClick_CardAbility",
                                    "Label", "Label_Ability");
        screen->m_CoreGroup.emplace();
        // The component sits on the parent of both panels, not on either one, so it isn't itself
        // part of what fades. Moving this object by its x of 420 moves the list and the table
        // together.
        eng::SceneObject* abilityObject = eng::SceneObject::Create("NPromoteAbility", &root);
        abilityObject->SetLocalPosition({420.0f, 0.0f, 0.0f});
        auto* ability = abilityObject->AddComponent<NPromoteAbility>();
        screen->m_PromoteAbility = eng::Ref<NPromoteAbility>(ability);
        // Both panels stand at offset 0 and have the same size, so they cover the same area and
        // the list and the table can take each other's place.
        eng::GuiTweenAlpha* inven = AddPanel(*abilityObject, "HeroInvenPanel", 0.0f);
        ability->m_uiInven = eng::Ref<eng::GuiTweenAlpha>(inven);
        // The holder hangs under the fading panel, so a hero list put into it fades along.
        screen->m_HeroDeckInvenParent =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(inven->Owner(), "HeroInven", 0.0f, 0.0f));
        // Looked up when the screen is built, not when it is registered, so the hero list's
        // template may be registered after this one. It is only remembered here; no list is
        // created yet.
        screen->m_HeroDeckInvenGuiPrefab = NObjectTemplate::Find(NGrowthSceneParts::kHeroListPath);
        eng::GuiTweenAlpha* table = AddPanel(*abilityObject, "AbilityPanel", 0.0f);
        ability->m_uiAbility = eng::Ref<eng::GuiTweenAlpha>(table);
        AddAbilityTable(table->Owner(), *ability);
    });
}

// Needs the templates for the UI root and the maintain popup registered by the time the scene
// loads. RegisterScene sees to the popup; the UI root has to come from elsewhere.
void BuildPromoteScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NPromoteManager");
    auto* manager = object->AddComponent<NPromoteManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kPromoteRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    // Promote pushes this template as a dialog for a hero with transcendence steps.
    manager->m_PromoteTransMaintain = NObjectTemplate::Find(NPromoteTransMaintainPopup::kPath);
    // The owner and the material stand 3 units apart, at x -1.5 and 1.5, and the third figure is
    // set between them at a different depth.
    manager->m_SelectCharacter =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "SelectCharacter", -1.5f, 0.0f, 0.0f));
    manager->m_MaterialCharacter =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "MaterialCharacter", 1.5f, 0.0f, 0.0f));
    manager->m_MaterialCore =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "MaterialCore", 0.0f, 0.0f, -2.0f));
}

// Registers the presentation's screen in two separate parts, the skip button and the result frame,
// so that each can be shown without the other.
void RegisterPresentRoot() {
    NObjectTemplate::Register(kPromotePresentRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NScenePromotePresentRootGui>();
        eng::SceneObject* skip = eng::SceneObject::Create("Skip", &root);
        NMessageBoxSlots::AddButton(*skip, "Btn_Skip", 560.0f, 300.0f, screen, "OnClick_Skip", "Label");
        // The reference is to the holder, not the button itself; switching the holder off takes
        // the button with it.
        screen->m_SkipButton = eng::Ref<eng::SceneObject>(skip);
        eng::SceneObject* frame = eng::SceneObject::Create("Frame", &root);
        frame->AddComponent<eng::GuiWidget>()->SetDimensions(800, 560);
        // The cards, the labels and the OK button are all built under this frame, so hiding it
        // hides the whole result.
        screen->m_guiFrame = eng::Ref<eng::SceneObject>(frame);
        // The order fixes the indices in m_wgtCard: 0 is the hero before the promotion, 1 the hero
        // after it.
        for (const char* slot : {"BeforeCard", "AfterCard"}) {
            eng::SceneObject* holder = eng::SceneObject::Create(slot, frame);
            // The side is read from the first letter: BeforeCard goes to x -200, AfterCard to 200.
            // A renamed slot that no longer starts with B would land on the right.
            holder->SetLocalPosition({slot[0] == 'B' ? -200.0f : 200.0f, 180.0f, 0.0f});
            screen->m_wgtCard.emplace_back(holder);
        }
        // Captures the frame by reference, which holds because the helper is used only while this
        // builder runs.
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*frame, name, x, y));
        };
        screen->m_PromoteCardName = label("PromoteCardName", 0.0f, 100.0f);
        // Ties a stat's name to the three screen members that show it, so one loop can create and
        // store the labels for each stat.
        struct StatLabels {
            const char* name;
            eng::Ref<eng::GuiLabel> NScenePromotePresentRootGui::*before;
            eng::Ref<eng::GuiLabel> NScenePromotePresentRootGui::*after;
            eng::Ref<eng::GuiLabel> NScenePromotePresentRootGui::*gain;
        };
        using R = NScenePromotePresentRootGui;
        // The name also makes up the object names: Life gives lbBeforeLife, lbAfterLife and
        // lbAfterLifeAdd. A further stat needs one more line here and its three members in the
        // screen.
        const StatLabels stats[] = {
            {"Life", &R::m_lbBeforeLife, &R::m_lbAfterLife, &R::m_lbAfterLifeAdd},
            {"Mana", &R::m_lbBeforeMana, &R::m_lbAfterMana, &R::m_lbAfterManaAdd},
            {"Ad", &R::m_lbBeforeAd, &R::m_lbAfterAd, &R::m_lbAfterAdAdd},
            {"Ap", &R::m_lbBeforeAp, &R::m_lbAfterAp, &R::m_lbAfterApAdd},
            {"AdDefance", &R::m_lbBeforeAdDefance, &R::m_lbAfterAdDefance, &R::m_lbAfterAdDefanceAdd},
            {"ApRegist", &R::m_lbBeforeApRegist, &R::m_lbAfterApRegist, &R::m_lbAfterApRegistAdd},
        };
        // Rows go down by 40 from 50, so the six stats lie at 50, 10, -30, -70, -110 and -150.
        // That leaves 90 units to the OK button at -240, room for one more row and little else.
        float y = 50.0f;
        for (const StatLabels& stat : stats) {
            const std::string name = stat.name;
            screen->*stat.before = label(("lbBefore" + name).c_str(), -200.0f, y);
            screen->*stat.after = label(("lbAfter" + name).c_str(), 100.0f, y);
            screen->*stat.gain = label(("lbAfter" + name + "Add").c_str(), 250.0f, y);
            y -= 40.0f;
        }
        NMessageBoxSlots::AddButton(*frame, "Btn_Ok", 0.0f, -240.0f, screen, "OnClick_ChangeToPreStage",
                                    "Label_Ok");
    });
}

// Builds the camera before the manager, which needs a reference to it. The UI root's template must
// be registered before the scene loads.
void BuildPresentScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 2.0f, -5.0f});
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // Shifting 1 by the layer's number sets that layer's single bit, so this camera draws the
    // Default layer and leaves out the rest, the UI among them.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    eng::SceneObject* object = eng::SceneObject::Create("NPromotePresentManager");
    auto* manager = object->AddComponent<NPromotePresentManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kPromotePresentRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
    // The game's camera component shares the object with the engine's camera above, so moving the
    // one moves the view of the other.
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    manager->m_MainPlayer =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Main", 0.0f, 0.0f, 0.0f));
    manager->m_MaterialPlayer =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Before", 0.0f, 0.0f, 0.0f));
    // This unit stands on the same spot as the main figure and serves only for its numbers, so it
    // is switched off to keep a second hero out of the picture.
    manager->m_MaterialPlayer->Owner().SetActive(false);
    // The points are children of the manager's object and placed relative to it; PromotePresent
    // reads them through Position(), so moving that object shifts the closing view too.
    const auto place = [&](const char* name, const eng::Vector3& at) {
        eng::SceneObject* point = eng::SceneObject::Create(name, object);
        point->SetLocalPosition(at);
        return eng::Ref<eng::SceneObject>(point);
    };
    // From its start at (0, 2, -5) the camera ends 1 unit higher and 2 further back, aimed 1 unit
    // above the figure's origin.
    manager->m_EndCamPos = place("EndCamPos", {0.0f, 3.0f, -7.0f});
    manager->m_EndCamTar = place("EndCamTar", {0.0f, 1.0f, 0.0f});
}

}  // namespace

// Registers the two templates along with the scene, so both are there when BuildPromoteScene looks
// up the popup and the manager is given the root's path. No object is created until the scene
// loads.
void NPromoteManager::RegisterScene() {
    RegisterMaintainPopup();
    RegisterPromoteRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildPromoteScene(); });
}

void NPromotePresentManager::RegisterScene() {
    RegisterPresentRoot();
    // Inside this member, kScenePath is the presentation manager's own constant and not the
    // promote stage's path of the same name above.
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildPresentScene(); });
}
