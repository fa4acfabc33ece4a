// The detail stage's scene: its manager with the hero's unit, five job props, the main camera and two
// camera marks per detail mode; the root screen with the hero's card, equipment panel, stat and skill
// panels, troop marks and buttons, the growth buttons, the equipment and stat panel slides; and the
// dialogs the stage pushes (random level result, leader choice, recommended items).
#include "client/app/NCameraDragGui.h"
#include "client/app/NMainCamera.h"
#include "client/base/NClientPaths.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NPanelTitleHeroDlg.h"
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NHeroAbilityGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NPanelCharDetail.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// The template is registered under this path and BuildDetailScene hands the same constant to the
// manager as m_MainGuiPath, so the two cannot drift apart.
constexpr const char* kDetailRootPath = "bundle/gui/hero/NSceneDetailRootGui.prefab";
constexpr const char* kTitleHeroDlgPath = "bundle/gui/hero/NPanelTitleHeroDlg.prefab";
// The order carries meaning: BuildDetailScene appends the props to m_PropList in this order and
// entry i stands for job i + 1, so Prop_Mage at index 1 belongs to job 2. A new prop has to go
// where its job number puts it.
constexpr const char* kJobProps[] = {"Prop_Warrior", "Prop_Mage", "Prop_Hunter", "Prop_Core", "Prop_Fairy"};
// Camera marks of the hero view and the equipment view (looking from, looking at).
constexpr std::array<std::array<eng::Vector3, 2>, 2> kCameraMarks = {{
    {{{0.0f, 1.6f, -6.0f}, {0.0f, 1.2f, 0.0f}}},
    {{{-1.2f, 1.4f, -4.5f}, {-0.8f, 1.0f, 0.0f}}},
}};

// The position is local to the parent, so moving a panel moves everything built under it with this
// helper.
eng::SceneObject* DetailChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// Returns the scene object that carries the button, not the button component, because fields such
// as m_TroopInObj and m_RandLevelBtn refer to whole objects.
eng::Ref<eng::SceneObject> DetailButton(eng::SceneObject& parent, const char* name, float x, float y,
                                        eng::Component* target, const char* operation, const char* label) {
    return eng::Ref<eng::SceneObject>(
        &NMessageBoxSlots::AddButton(parent, name, x, y, target, operation, label)->Owner());
}

// A slide that waits to be started: a tween made enabled would play once at once.
template <class Tween>
Tween* IdleTween(eng::SceneObject& object) {
    // Only the duration is set here, not a start or end value. The In and Out marks that the
    // screen receives next to its position tweens are separate objects.
    auto* tween = object.AddComponent<Tween>();
    tween->SetDuration(0.25f);
    tween->SetEnabled(false);
    return tween;
}

// The stat panel: every row (the stat detail panel) or life, attack and defence (the small one).
NUpdateAbilityInfo* AddStats(eng::SceneObject& parent, const char* name, float x, float y, bool everyRow) {
    eng::SceneObject* object = DetailChild(parent, name, x, y);
    // AddEveryRow supplies the component itself, so this branch returns before the AddComponent
    // below. Falling through would put a second NUpdateAbilityInfo on the same object.
    if (everyRow) {
        return NUpdateAbilityInfo::AddEveryRow(*object);
    }
    auto* stats = object->AddComponent<NUpdateAbilityInfo>();
    constexpr NAbilityRows::Row kSmall[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                            NAbilityRows::Row::Defence};
    // The labels go into the component's own m_RowLabels, so it has to exist before they are made.
    NAbilityRows::AddLabels(*object, stats->m_RowLabels, kSmall);
    return stats;
}

NItemInvenGui* AddItemInven(eng::SceneObject& parent) {
    // The panel starts at x = 900, the same place as TransInvenOut and m_ItemInvenOutPos in
    // AddPanels, which means it begins slid out. Change the three together.
    eng::SceneObject* object = DetailChild(parent, "ItemInven", 900.0f, 0.0f);
    object->AddComponent<eng::GuiSprite>()->SetDimensions(360, 480);
    auto* items = object->AddComponent<NItemInvenGui>();
    items->m_lbHeroName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxHeroName", 200.0f));
    items->m_lbHeroLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxHeroLevel", 160.0f));
    // Slots fill two columns row by row: i % 2 picks the column and the integer division i / 2 the
    // row, so slot 0 sits at (-90, 80) and slot 3 at (90, -20). The object names count from 1
    // while mItemInfo counts from 0, so EquipSlot1 is mItemInfo[0].
    for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
        const std::string name = "EquipSlot" + std::to_string(i + 1);
        eng::SceneObject* slot =
            DetailChild(*object, name.c_str(), -90.0f + 180.0f * static_cast<float>(i % 2),
                        80.0f - 100.0f * static_cast<float>(i / 2));
        auto* picture = slot->AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        auto* item = slot->AddComponent<NUpdateItemInfo>();
        // A press goes to the slot's own NUpdateItemInfo, not to the panel. The operation is given
        // as a string, so renaming the method does not make this line fail to compile.
        slot->AddComponent<eng::GuiButton>()->onClick.emplace_back(item, "OnClick_ItemDetail");
        items->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(item);
    }
    return items;
}

void AddCardAndTitle(eng::SceneObject& root, NSceneDetailRootGui& screen) {
    eng::SceneObject* card = DetailChild(root, "Card", -460.0f, 120.0f);
    card->AddComponent<eng::GuiSprite>()->SetDimensions(150, 200);
    auto* widget = card->AddComponent<NUpdateCardInstInfo>();
    widget->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -120.0f));
    screen.m_CardGui = eng::Ref<NUpdateCardInstInfo>(widget);
    eng::SceneObject* title = DetailChild(root, "Title", 0.0f, 320.0f);
    NMessageBoxSlots::AddLabel(*title, "TxTitle", 0.0f);
    screen.m_TitleTwPos = eng::Ref<eng::GuiTweenPosition>(IdleTween<eng::GuiTweenPosition>(*title));
    // The title rests at its In mark, y = 320, and so starts visible, unlike the equipment panel,
    // which starts at its Out mark. The Out mark lies 120 higher.
    screen.m_TransTitleIn = eng::Ref<eng::SceneObject>(DetailChild(root, "TransTitleIn", 0.0f, 320.0f));
    screen.m_TransTitleOut = eng::Ref<eng::SceneObject>(DetailChild(root, "TransTitleOut", 0.0f, 440.0f));
}

void AddPanels(eng::SceneObject& root, NSceneDetailRootGui& screen) {
    screen.m_AbilityGraph =
        eng::Ref<NAbilityGraph>(NAbilityGraph::AddTo(root, "AbilityGraph", -460.0f, -40.0f));
    NItemInvenGui* items = AddItemInven(root);
    screen.m_ItemInvenGui = eng::Ref<NItemInvenGui>(items);
    // Both tweens sit on the panel's own object, so the slide and the fade act on the same picture
    // and on everything under it.
    screen.m_ItemInvenTwPos =
        eng::Ref<eng::GuiTweenPosition>(IdleTween<eng::GuiTweenPosition>(items->Owner()));
    screen.m_ItemInvenTwAlpha = eng::Ref<eng::GuiTweenAlpha>(IdleTween<eng::GuiTweenAlpha>(items->Owner()));
    screen.m_TransInvenIn = eng::Ref<eng::SceneObject>(DetailChild(root, "TransInvenIn", 420.0f, 0.0f));
    screen.m_TransInvenOut = eng::Ref<eng::SceneObject>(DetailChild(root, "TransInvenOut", 900.0f, 0.0f));
    // The two end points are handed over twice, as mark objects above and as plain vectors here.
    // They have to stay equal, or the panel's resting place would depend on which pair is used.
    screen.m_ItemInvenInPos = {420.0f, 0.0f, 0.0f};
    screen.m_ItemInvenOutPos = {900.0f, 0.0f, 0.0f};

    // The stat detail panel slides in from the left edge; its toggle only holds the state.
    eng::SceneObject* statPanel = DetailChild(root, "AbilityDetailPanel", -900.0f, 0.0f);
    statPanel->AddComponent<eng::GuiSprite>()->SetDimensions(360, 480);
    screen.m_DetailTwPos = eng::Ref<eng::GuiTweenPosition>(IdleTween<eng::GuiTweenPosition>(*statPanel));
    screen.m_AbilityGui = eng::Ref<NUpdateAbilityInfo>(AddStats(*statPanel, "AbilityInfo", 0.0f, 0.0f, true));
    // This hides the AbilityInfo child that holds the rows, not the panel around it. The panel
    // stays active and is out of the way only through its position at x = -900.
    screen.m_AbilityGui->Owner().SetActive(false);
    screen.m_TransDetailIn = eng::Ref<eng::SceneObject>(DetailChild(root, "TransDetailIn", -420.0f, 0.0f));
    screen.m_TransDetailOut = eng::Ref<eng::SceneObject>(DetailChild(root, "TransDetailOut", -900.0f, 0.0f));
    eng::SceneObject* detailState = DetailChild(root, "DetailToggle", -900.0f, -400.0f);
    // The object is made inactive before the toggle is added, so the toggle is attached to an
    // object that is already switched off.
    detailState->SetActive(false);
    screen.m_DetailToggle = eng::Ref<eng::GuiToggle>(detailState->AddComponent<eng::GuiToggle>());
    eng::SceneObject* menuState = DetailChild(root, "MenuToggle", 900.0f, -400.0f);
    menuState->SetActive(false);
    screen.m_MenuToggle = eng::Ref<eng::GuiToggle>(menuState->AddComponent<eng::GuiToggle>());

    // The names are easy to mix up: m_HeroDetailAbilityGui is the small three-row panel, while the
    // full list of rows is m_AbilityGui above. NHeroAbilityGui, next, is a different widget with
    // six labels of its own.
    screen.m_HeroDetailAbilityGui =
        eng::Ref<NUpdateAbilityInfo>(AddStats(root, "HeroAbility", -460.0f, -120.0f, false));
    screen.m_HeroAbilityGui =
        eng::Ref<NHeroAbilityGui>(NHeroAbilityGui::AddTo(root, "HeroAbilityGui", -240.0f, -120.0f));
    eng::SceneObject* skills = DetailChild(root, "SkillInven", 0.0f, -220.0f);
    screen.m_SkillInvenGui = eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*skills));
}

void AddMenu(eng::SceneObject& root, NSceneDetailRootGui& screen) {
    // The growth buttons, faded out while the stat detail panel is open and hidden in the equipment view.
    eng::SceneObject* menu = DetailChild(root, "Menu", 460.0f, 0.0f);
    menu->AddComponent<eng::GuiSprite>()->SetDimensions(340, 520);
    screen.m_MenuTwAlpha = eng::Ref<eng::GuiTweenAlpha>(IdleTween<eng::GuiTweenAlpha>(*menu));
    screen.m_InvenOpenHideGroup.emplace_back(menu);
    struct GrowthButton {
        const char* name;
        const char* operation;
        const char* label;
    };
    // Each row's operation is called by name on the screen component, which DetailButton receives
    // as the target. The order of the rows is the order on screen, from top to bottom.
    static constexpr GrowthButton kButtons[] = {
        {"Btn_Enhance", "OnClick_Enhance", "Label_Enhance"},
        {"Btn_SkillEnhance", "OnClick_SkillEnhance", "Label_SkillEnhance"},
        {"Btn_Evolution", "OnClick_HeroEvolution", "Label_Promote"},
        {"Btn_Compose", "OnClick_Compose", "Label_Compose"},
        {"Btn_DevilCrystal", "OnClick_DevilCrystal", "Label_DevilCrystal"},
        {"Btn_Leader", "OnClick_Leader", "Label_Leader"},
        {"Btn_Seal", "OnClick_CardSeal", "Label_Seal"},
        {"Btn_Sell", "OnClick_HeroSell", "Label_Common_Sell"},
        {"Btn_GameView", "OnClick_GameView", "Label_BattleView"},
        {"Btn_RecommendItem", "OnClick_OpenRecommendItem", "Label_RecommendItem"},
    };
    // The ten buttons stand 64 apart, from y = 220 down to 220 - 9 * 64 = -356. After the loop y
    // is -420, the place of the next one.
    float y = 220.0f;
    for (const GrowthButton& button : kButtons) {
        DetailButton(*menu, button.name, 0.0f, y, &screen, button.operation, button.label);
        y -= 64.0f;
    }
    // The random level and transcend buttons share the place left by the loop, y = -420, because y
    // is not lowered between them. They cover each other when both are visible, and the screen
    // keeps a reference to each so that one can be hidden. Another growth button in the table
    // moves both down by 64.
    screen.m_RandLevelBtn =
        DetailButton(*menu, "Btn_RandLevel", 0.0f, y, &screen, "OnClick_RandLevel", "Label_RandomLevel");
    screen.m_TranscendenceBtn =
        DetailButton(*menu, "Btn_Transcend", 0.0f, y, &screen, "OnClick_Transcend", "Label_Transcend");
}

void AddTroopParts(eng::SceneObject& root, NSceneDetailRootGui& screen) {
    eng::SceneObject* side = DetailChild(root, "LocalSideBtn", -180.0f, -300.0f);
    screen.m_LocalSideBtnContainer = eng::Ref<eng::SceneObject>(side);
    // Troop-in and troop-out also share one place, with troop-move 180 to their right. The screen
    // holds all three as objects and can switch them separately.
    screen.m_TroopInObj =
        DetailButton(*side, "Btn_TroopIn", 0.0f, 0.0f, &screen, "OnClick_CardTroopIn", "Label_TroopIn");
    screen.m_TroopOutObj =
        DetailButton(*side, "Btn_TroopOut", 0.0f, 0.0f, &screen, "OnClick_CardTroopOut", "Label_TroopOut");
    screen.m_TroopMoveObj = DetailButton(*side, "Btn_TroopMove", 180.0f, 0.0f, &screen,
                                         "OnClick_CardTroopMove", "Label_TroopMove");
    eng::SceneObject* marks = DetailChild(root, "TroopGrid", -460.0f, 260.0f);
    // The marks are created without positions of their own and the grid lays them out. A cell of
    // 40 leaves a gap of 4 between marks 36 wide.
    auto* grid = marks->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(40.0f);
    screen.m_TroopGrid = eng::Ref<eng::GuiGrid>(grid);
    // Each name serves both as the object's name and as its sprite's name, so renaming one here
    // changes the picture it asks for. m_spTroopIcons takes the marks in this order, TroopBase at
    // 0 and TroopSpare at 5.
    static constexpr const char* kMarks[] = {"TroopBase",      "TroopInvade", "TroopPvp",
                                             "TroopGuildGate", "TroopRaid",   "TroopSpare"};
    for (const char* name : kMarks) {
        auto* mark = eng::SceneObject::Create(name, marks)->AddComponent<eng::GuiSprite>();
        mark->SetDimensions(36, 36);
        mark->SetSpriteName(name);
        // The marks begin hidden, so none is shown before the screen has looked at a hero's
        // troops.
        mark->Owner().SetActive(false);
        screen.m_spTroopIcons.emplace_back(mark);
    }
    eng::SceneObject* sort = DetailChild(root, "RightBottomSort", 560.0f, -300.0f);
    screen.m_RightBottomSort = eng::Ref<eng::GuiGrid>(sort->AddComponent<eng::GuiGrid>());
    eng::SceneObject* leader = DetailChild(*sort, "Leader", 0.0f, 0.0f);
    NMessageBoxSlots::AddLabel(*leader, "TxLeader", 0.0f);
    leader->SetActive(false);
    screen.m_isLeader = eng::Ref<eng::SceneObject>(leader);
}

void RegisterDetailRoot() {
    NObjectTemplate::Register(kDetailRootPath, "UI", [](eng::SceneObject& root) {
        // The screen component comes first because everything below needs it: the helpers store
        // their references in it and the buttons take it as the target of their operations.
        auto* screen = root.AddComponent<NSceneDetailRootGui>();
        screen->m_TitleHeroDlgPath = kTitleHeroDlgPath;
        // The lookup happens while the builder runs, so the recommended items dialog has to be
        // registered by then.
        screen->m_RecommandItemPreFab = NObjectTemplate::Find(NRecommandItemDlg::kPath);
        // The four helpers fill different fields of the screen and none reads what another has
        // set. Their order only decides the order in which the parts are created under the root.
        AddCardAndTitle(root, *screen);
        AddPanels(root, *screen);
        AddMenu(root, *screen);
        AddTroopParts(root, *screen);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_HeroItem", 560.0f, 320.0f, screen, "OnToggle_DetailMode",
                                    "Label_Equipment");
        NMessageBoxSlots::AddButton(root, "Btn_AbilityDetail", -460.0f, -300.0f, screen,
                                    "ToggleAbilityDetail", "Label_Ability");
    });
}

void RegisterDetailDialogs() {
    NPanelCharDetail::RegisterTemplate();
    // This path is also stored in the screen's m_TitleHeroDlgPath, which is how the screen names
    // the dialog.
    NObjectTemplate::Register(kTitleHeroDlgPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelTitleHeroDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 400);
        NMessageBoxSlots::AddButton(root, "Btn_SetTitleHero", -100.0f, -140.0f, dialog,
                                    "OnClick_SetTitleHero", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}

void BuildDetailScene() {
    // The shared UI root is set up before the manager, which knows its own root screen only by
    // path.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NDetailManager");
    auto* manager = object->AddComponent<NDetailManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kDetailRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    manager->m_RandLevelDlgPath = NRandomLevelResultDlg::kPath;

    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    // The camera begins at the first mode's looking-from mark, which is also the manager's default
    // mode, so the hero view is the starting point before any framing runs.
    camera->SetLocalPosition(kCameraMarks[0][0]);
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // The mask is a single bit, 1 shifted left by the layer's number, so this camera draws the
    // Default layer alone. A unit or prop moved to another layer would vanish from the stage.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    auto* controller = camera->AddComponent<NMainCamera>();
    // The distance between the two marks of each mode lies inside these limits: about 6.01 for the
    // hero view and 4.54 for the equipment view. Marks placed closer than 2 or farther than 8
    // would ask for a distance outside the zoom range.
    controller->m_ZoomDistMin = 2.0f;
    controller->m_ZoomDistMax = 8.0f;
    manager->m_MainCamera = eng::Ref<NMainCamera>(controller);
    camera->AddComponent<NCameraDragGui>();
    // Both lists grow by one entry per pass, so index mode finds the matching pair in each, as a
    // DetailMode value expects. The marks are children of the manager's object while the camera
    // has no parent, so mark and camera coordinates agree only as long as that object stays at the
    // origin.
    for (std::size_t mode = 0; mode < kCameraMarks.size(); ++mode) {
        eng::SceneObject* from = eng::SceneObject::Create("CameraPos" + std::to_string(mode), object);
        from->SetLocalPosition(kCameraMarks[mode][0]);
        eng::SceneObject* at = eng::SceneObject::Create("CameraTar" + std::to_string(mode), object);
        at->SetLocalPosition(kCameraMarks[mode][1]);
        manager->m_CameraPosList.emplace_back(from);
        manager->m_CameraTarList.emplace_back(at);
    }

    eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
    // The ability and the collider are added before NPlayer, so whatever it looks up on its own
    // object while being added is already there. Keep this order.
    unit->AddComponent<NAbilityBase>();
    unit->AddComponent<eng::BoxCollider>();
    manager->m_DetailPlayer = eng::Ref<NPlayer>(unit->AddComponent<NPlayer>());
    unit->AddComponent<NPlayerTouch>();
    eng::SceneObject* props = eng::SceneObject::Create("Props", object);
    for (const char* name : kJobProps) {
        eng::SceneObject* prop = eng::SceneObject::Create(name, props);
        // Every prop starts hidden, so no job's prop stands on the stage until a hero's job is
        // known.
        prop->SetActive(false);
        manager->m_PropList.emplace_back(prop);
    }
}

}  // namespace

void NDetailManager::RegisterScene() {
    // The dialogs are registered before the root screen that refers to one of them by path.
    RegisterDetailDialogs();
    RegisterDetailRoot();
    // The three paths share one builder that takes no argument, so it cannot tell which stage it
    // is building. Whatever sets the random level stages apart has to be decided elsewhere while
    // the stage runs.
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildDetailScene(); });
    eng::SceneManager::Register(kRandLevelScenePath, [](eng::Scene&) { BuildDetailScene(); });
    eng::SceneManager::Register(kRandLevelPresentScenePath, [](eng::Scene&) { BuildDetailScene(); });
}
