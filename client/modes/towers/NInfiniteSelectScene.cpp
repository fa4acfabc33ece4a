// The tower select scene as the sample bundle lists it: the manager with a turntable and ten floor anchors
// a tower (one above the other), the portal effects; the root screen with the tower switch, the pattern's
// attribute and countdown, the back and help buttons; the gate widget of a floor; the floor information
// panels of both towers; the start and reward dialogs of a floor.
#include "client/app/NMainCamera.h"
#include "client/app/NSceneStageRow.h"
#include "client/base/NClientPaths.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/towers/NAngelTowerInfoDlg.h"
#include "client/modes/towers/NInfiniteRewardBlock.h"
#include "client/modes/towers/NInfiniteSelectDragGui.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NInfiniteTowerSpin.h"
#include "client/modes/towers/NInfinityDeckManager.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/modes/towers/NTowerEnterGui.h"
#include "client/modes/towers/NTowerRewardInfoDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Renderer.h"

#include <string>

namespace {

// Used both to register the gate and to look it up for the root screen, so the two cannot drift
// apart.
constexpr const char* kGatePath = "bundle/gui/Infinite/NTowerEnterGui.prefab";
constexpr const char* kPortalPath = "Resources/Effect/Infinite/OpenPotal";
constexpr const char* kHeroIconPath = "Resources/Gui/Infinite/NTowerHeroIcon";
// Sets the number of anchors on each tower and, times the floor height, the camera's upper limit,
// so a change here moves both together.
constexpr int kFloors = 10;
// The towers' models a pattern attribute, Fire to Light, in the order of the pattern's attribute.
constexpr const char* kTowerModels[] = {"Fire", "Water", "Wind", "Earth", "Dark", "Light"};
// Distance between neighbouring anchors: floor 0 stands at 0, floor 1 at 6 and floor 9 at 54.
constexpr float kFloorHeight = 6.0f;

// The sprite sits on a new child object of its own. A caller that needs the object and not the
// sprite goes through Owner(), as the tower flags do.
eng::GuiSprite* Sprite(eng::SceneObject& parent, const char* name) {
    return eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiSprite>();
}

// A floor's reward: an item slot, a hero card and the completed mark.
NInfiniteRewardBlock* RewardBlock(eng::SceneObject& parent, const char* name, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({0.0f, y, 0.0f});
    auto* block = object->AddComponent<NInfiniteRewardBlock>();
    // The slots are the reward lists' item and hero entries, so that the floor's reward shows its name and
    // count (a bare slot has no label to show them on).
    const auto slot = [object](const char* path, const char* name) {
        // The template may be missing, in which case an empty object takes its place, so the
        // caller gets an object to put its component on either way.
        const std::optional<NObjectTemplate> entry = NObjectTemplate::Find(path);
        eng::SceneObject* made = entry ? entry->Instantiate(object) : nullptr;
        made = made ? made : eng::SceneObject::Create(name, object);
        // The name is set again because an instantiated entry need not carry the one asked for;
        // both routes end with the same child name.
        made->SetName(name);
        return made;
    };
    eng::SceneObject* itemSlot = slot(NPanelSimpleRewardDirectGui::kItemEntryPath, "ItemInfo");
    // The entry template may bring this component along. It is looked for first and added only
    // when absent, so that the slot does not end up with two of them competing for the same
    // labels.
    NUpdateItemInfo* item = itemSlot->GetComponent<NUpdateItemInfo>();
    block->m_ItemInfo = eng::Ref<NUpdateItemInfo>(item ? item : itemSlot->AddComponent<NUpdateItemInfo>());
    // The hero card goes the same way as the item slot. Both slots are built for each block, since
    // which of them is needed depends on the reward set later.
    eng::SceneObject* cardSlot = slot(NPanelSimpleRewardDirectGui::kCardEntryPath, "CardInfo");
    NUpdateCardInstInfo* card = cardSlot->GetComponent<NUpdateCardInstInfo>();
    block->m_CardInfo =
        eng::Ref<NUpdateCardInstInfo>(card ? card : cardSlot->AddComponent<NUpdateCardInstInfo>());
    eng::SceneObject* complete = eng::SceneObject::Create("CompleteFlag", object);
    complete->AddComponent<eng::GuiSprite>()->SetSpriteName("infi_complete");
    // Hidden from the start, so a block that has not been given a stage yet does not look cleared.
    complete->SetActive(false);
    block->m_CompleteFlag = eng::Ref<eng::SceneObject>(complete);
    return block;
}

// Builds the widget of a single floor. The parts hang under the root and the gate component gets
// references to them, so its fields have to be filled here before its code can use them. Button
// handlers are given as text: renaming a handler method means changing the string here as well,
// which the compiler does not check.
void RegisterGate() {
    NObjectTemplate::Register(kGatePath, "UI", [](eng::SceneObject& root) {
        auto* gate = root.AddComponent<NTowerEnterGui>();
        // The gate follows its floor's anchor on the screen, so that each floor's gate stands at its floor.
        gate->m_AttachX = true;
        gate->m_AttachY = true;
        gate->m_OpenGate = eng::Ref<eng::GuiSprite>(Sprite(root, "OpenGate"));
        gate->m_OpenPotalBack = eng::Ref<eng::GuiSprite>(Sprite(root, "OpenPotalBack"));
        gate->m_OpenPotal = eng::Ref<eng::GuiSprite>(Sprite(root, "OpenPotal"));
        gate->m_CloseGate = eng::Ref<eng::GuiSprite>(Sprite(root, "CloseGate"));
        gate->m_FloorFrame = eng::Ref<eng::GuiSprite>(Sprite(root, "FloorFrame"));
        gate->m_RewardFrame = eng::Ref<eng::GuiSprite>(Sprite(root, "RewardFrame"));
        gate->m_CurGate = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CurGate", &root));
        gate->m_FloorName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "FloorName", 40.0f));
        gate->m_RewardBlock = eng::Ref<NInfiniteRewardBlock>(RewardBlock(root, "RewardBlock", -40.0f));
        // This button sits at the gate's centre, while the reward button below is shifted to the
        // right at height -40, level with the reward block.
        NMessageBoxSlots::AddButton(root, "Btn_Info", 0.0f, 0.0f, gate, "OnClick_OpenTowerInfo", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Reward", 120.0f, -40.0f, gate, "OnClick_OpenTowerReward",
                                    "Label");
    });
}

// One builder serves both towers' panels, registered under two paths. The title is handed on as
// the label's object name, like the other names given to AddLabel, and not as the text a player
// reads.
void RegisterInfoPanel(const char* path, const char* title) {
    // Only the pointer is captured, not the characters, so title has to stay valid for as long as
    // the template is registered. The string literals passed by RegisterScene do.
    NObjectTemplate::Register(path, "UI", [title](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NAngelTowerInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *panel, 440, 600);
        // The panel stands in the right part of the screen: 440 wide around 380, it covers 160 to
        // 600. The drag area on the left ends at -220, so the two do not overlap.
        root.SetLocalPosition({380.0f, 0.0f, 0.0f});
        panel->m_TxTowerName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, title, 260.0f));
        panel->m_MonsterFrame =
            eng::Ref<NStageMonsterFrame>(NStageMonsterFrame::AddTo(root, "MonsterFrame", 170.0f, 400.0f));
        panel->m_RewardBlock = eng::Ref<NInfiniteRewardBlock>(RewardBlock(root, "RewardBlock", 60.0f));
        for (int slot = 0; slot < 5; ++slot) {
            eng::SceneObject* anchor = eng::SceneObject::Create("wgtIcon" + std::to_string(slot + 1), &root);
            // Five places 80 apart and centred on the panel: slot 0 is at -160, slot 2 at 0 and
            // slot 4 at 160. The object names count from 1, the list index from 0.
            anchor->SetLocalPosition({-160.0f + 80.0f * slot, -80.0f, 0.0f});
            panel->m_wgtIcon.emplace_back(anchor);
        }
        // Held as a template and not as an object: the anchors above are empty, and the hero icons
        // for them have to be made from it.
        panel->m_objIcon = NObjectTemplate::Find(kHeroIconPath);
        panel->m_EnterButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Enter", 100.0f, -240.0f, panel, "OnClick_EnterTower", "Label", "Label_Start"));
        NMessageBoxSlots::AddButton(root, "Btn_TowerDeck", -100.0f, -240.0f, panel, "OnClick_ChangeTowerDeck",
                                    "Label", "Label_DeckEdit");
        // The start dialog is registered after the info panels in RegisterScene, so this lookup
        // relies on the builder running after those registrations. A lookup that finds nothing
        // leaves the field empty.
        panel->m_GameReadyDlg = NObjectTemplate::Find(NStartInfiGameDlg::kPath);
    });
}

// Builds the dialog that leads from a floor into its battle: stage, monsters and reward in the
// upper part, the player's formation in the middle, the power figures beneath it and the buttons
// along the bottom edge.
void RegisterStartDialog() {
    NObjectTemplate::Register(NStartInfiGameDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStartInfiGameDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        dialog->m_StageName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "StageName", 290.0f));
        dialog->m_TroopName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TroopName", 250.0f));
        dialog->m_StageMonsterFrame = eng::Ref<NStageMonsterFrame>(
            NStageMonsterFrame::AddTo(root, "StageMonsterFrame", 190.0f, 800.0f));
        dialog->m_RewardBlock = eng::Ref<NInfiniteRewardBlock>(RewardBlock(root, "RewardBlock", 120.0f));
        dialog->m_lbCampName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCampName", -100.0f));
        dialog->m_lbMyDeckTroopPower =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbMyDeckTroopPower", -140.0f));
        dialog->m_lbDeckTotalPower =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbDeckTotalPower", -170.0f));
        dialog->m_spPowerArrow = eng::Ref<eng::GuiSprite>(Sprite(root, "spPowerArrow"));
        // A group of five hero widgets a formation, 3-2 first.
        for (int formation = 1; formation <= 5; ++formation) {
            eng::SceneObject* group = eng::SceneObject::Create("CampDeck" + std::to_string(formation), &root);
            // The five groups share this position, so they lie on top of each other and only one
            // should be active at a time.
            group->SetLocalPosition({0.0f, 20.0f, 0.0f});
            for (int slot = 0; slot < 5; ++slot) {
                eng::SceneObject* card = eng::SceneObject::Create("Card" + std::to_string(slot + 1), group);
                // Cards are 160 apart around the centre: slot 0 at -320, slot 2 at 0, slot 4 at
                // 320.
                card->SetLocalPosition({-320.0f + 160.0f * slot, 0.0f, 0.0f});
                card->AddComponent<NUpdateCardInstInfo>();
            }
            // Formation 1 ends up at index 0. Just the group is stored; its five card widgets have
            // to be reached through it, in the order they were created.
            dialog->m_CampDecks.emplace_back(group);
        }
        // The skill order button, as the stage start dialog has it.
        dialog->m_SkillMacro = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "BtnSkillMacro", -60.0f, -270.0f, dialog, "OnClick_SkillMacro",
                                         "Label", "Label_SkillMacro")
                 ->Owner());
        // The start and hero buttons are not kept in fields, unlike the skill order button, whose
        // object the dialog holds in m_SkillMacro.
        NMessageBoxSlots::AddButton(root, "Btn_Start", 300.0f, -270.0f, dialog, "OnClick_StartInfiDungeon",
                                    "Label");
        NMessageBoxSlots::AddButton(root, "Btn_ChangeHero", -300.0f, -270.0f, dialog, "OnClick_ChangeHero",
                                    "Label", "Label_ChangeHero");
    });
}

// Builds the small dialog that shows one floor's reward, using the same block as the gate, the
// info panels and the start dialog. A change to RewardBlock therefore shows in all of them.
void RegisterRewardDialog() {
    NObjectTemplate::Register(NTowerRewardInfoDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NTowerRewardInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 500, 360);
        dialog->m_Caption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Caption", 140.0f));
        dialog->m_Reward = eng::Ref<NInfiniteRewardBlock>(RewardBlock(root, "Reward", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -140.0f, dialog, "OnClick_Close", "Label");
    });
}

void RegisterRoot() {
    NObjectTemplate::Register(NInfiniteSelectManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneInfiniteSelectRootGui>();
        // The drag area lies over the scene beside the towers, from the screen's top to its bottom, beneath
        // every widget of the screen, which take their touches first (the floor gates stand on the towers).
        eng::SceneObject* dragArea = eng::SceneObject::Create("DragArea", &root);
        // With a width of 400 around -420 the area covers -620 to -220, and its height of 720
        // reaches from -360 to 360.
        dragArea->SetLocalPosition({-420.0f, 0.0f, 0.0f});
        auto* area = dragArea->AddComponent<eng::GuiWidget>();
        area->SetDimensions(400, 720);
        area->SetDepth(-10);
        // The widget draws nothing, so the collider is what gives touches something to hit;
        // without it the drag component would receive no events.
        area->SetCollider(true);
        dragArea->AddComponent<NInfiniteSelectDragGui>();
        // The screen holds templates for the gate and both info panels. This builder makes none of
        // them, so the screen itself has to create them when needed.
        screen->m_TowerEnterPrefab = NObjectTemplate::Find(kGatePath);
        screen->m_AngelTowerInfoPrefab = NObjectTemplate::Find(NAngelTowerInfoDlg::kAngelPath);
        screen->m_DragonTowerInfoPrefab = NObjectTemplate::Find(NAngelTowerInfoDlg::kDragonPath);
        screen->m_RemainTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "RemainTime", 300.0f));
        // The list order follows the names: Attribute1 is index 0 and Attribute2 index 1.
        for (const char* name : {"Attribute1", "Attribute2"}) {
            screen->m_Attribute.emplace_back(Sprite(root, name));
        }
        screen->m_AttributeFlag = eng::Ref<eng::GuiSprite>(Sprite(root, "AttributeFlag"));
        screen->m_SelectAttribute = eng::Ref<eng::GuiSprite>(Sprite(root, "SelectAttribute"));
        screen->m_UnSelectAttribute = eng::Ref<eng::GuiSprite>(Sprite(root, "UnSelectAttribute"));
        eng::GuiToggle* toggle =
            NMessageBoxSlots::AddToggle(root, "TgSwitchTower", -500.0f, -280.0f, 0, "Label_Infi_DragonTower");
        // The callback is stored in the toggle and holds a reference that is checked on each call,
        // so a change raised after the screen is gone does nothing. A captured raw pointer would
        // dangle in that case.
        const eng::Ref<NSceneInfiniteSelectRootGui> self(screen);
        toggle->onChange.emplace_back([self] {
            if (NSceneInfiniteSelectRootGui* live = self.Get()) {
                live->OnToggle_SwitchTower();
            }
        });
        screen->m_tgSwitchTower = eng::Ref<eng::GuiToggle>(toggle);
        // The two flags are kept as objects, so that each can be switched on or off as a whole.
        screen->m_AngelTowerFlag = eng::Ref<eng::SceneObject>(&Sprite(root, "AngelTowerFlag")->Owner());
        screen->m_DragonTowerFlag = eng::Ref<eng::SceneObject>(&Sprite(root, "DragonTowerFlag")->Owner());
        screen->m_lbAttrJoin =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbAttrJoin", 260.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen,
                                    "OnClick_ChangeToPreSceneStage", "Tag_Back");
        // Above the tower panel's top edge (at 300), which took the touch of its lower half.
        NMessageBoxSlots::AddButton(root, "Btn_Help", 560.0f, 330.0f, screen, "OnClick_OpenHelp", "Label");
    });
}

// Gives, for example, "bundle/model/tower/AngelTower_Fire.prefab" for "AngelTower" and "Fire".
// Registration and the turntable's path lists both go through here, which keeps the registered and
// the requested paths equal.
std::string TowerModelPath(const char* tower, const char* attribute) {
    return std::string("bundle/model/tower/") + tower + "_" + attribute + ".prefab";
}

// A tower model of the samples: a named object with its renderer (the look is the bundle's).
void RegisterTowerModels() {
    // Two towers with six attributes each make twelve templates.
    for (const char* tower : {"AngelTower", "DragonTower"}) {
        for (const char* attribute : kTowerModels) {
            const std::string name = std::string(tower) + "_" + attribute;
            // The name is captured by copy, because the local string ends with this loop pass
            // while the builder is kept for later use.
            NObjectTemplate::Register(TowerModelPath(tower, attribute), "", [name](eng::SceneObject& root) {
                root.SetName(name);
                root.AddComponent<eng::Renderer>();
            });
        }
    }
}

// The scene's camera, which the manager places at the current floor.
NMainCamera* BuildCamera() {
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // A mask with a single bit set: this camera draws the Default layer and leaves objects on
    // other layers, such as the interface, to other cameras.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    // Goes on the same object as the engine camera, which is added first.
    return camera->AddComponent<NMainCamera>();
}

// One anchor a floor, floor 0 lowest, on the tower's side of the turntable.
std::vector<eng::Ref<eng::SceneObject>> FloorAnchors(eng::SceneObject& tower, const char* prefix) {
    std::vector<eng::Ref<eng::SceneObject>> anchors;
    for (int floor = 0; floor < kFloors; ++floor) {
        // Anchors are children of the tower, so they turn with the turntable and their world
        // position changes with it. Names count from 1 while the list index is the floor from 0:
        // "AngelFloor1" is index 0 at height 0, "AngelFloor10" is index 9 at height 54.
        eng::SceneObject* anchor = eng::SceneObject::Create(prefix + std::to_string(floor + 1), &tower);
        anchor->SetLocalPosition({0.0f, kFloorHeight * static_cast<float>(floor), 0.0f});
        anchors.emplace_back(anchor);
    }
    return anchors;
}

}  // namespace

// Registers the templates and the scenes under their paths; the builder functions create the
// objects. Nothing here may depend on a manager or a camera, as these are made by the scene's
// builder below.
void NInfiniteSelectManager::RegisterScene() {
    NObjectTemplate::Register(kHeroIconPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    RegisterGate();
    RegisterInfoPanel(NAngelTowerInfoDlg::kAngelPath, "TxTowerName");
    RegisterInfoPanel(NAngelTowerInfoDlg::kDragonPath, "TxTowerName");
    RegisterStartDialog();
    RegisterRewardDialog();
    RegisterRoot();
    RegisterTowerModels();
    NObjectTemplate::Register(kPortalPath, "", [](eng::SceneObject& root) { root.SetName("OpenPotal"); });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The interface root has to be registered before this scene is built, since the lookup's
        // result is used without a fallback.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* turntable = eng::SceneObject::Create("TowerRoot");
        auto* spin = turntable->AddComponent<NInfiniteTowerSpin>();
        spin->m_TowerRoot = eng::Ref<eng::SceneObject>(turntable);
        eng::SceneObject* angel = eng::SceneObject::Create("TowerObj", turntable);
        // The towers stand on opposite sides of the turntable's centre, 10 away from it, so half a
        // turn puts the dragon tower where the angel tower was.
        angel->SetLocalPosition({0.0f, 0.0f, -10.0f});
        eng::SceneObject* dragon = eng::SceneObject::Create("DragonObj", turntable);
        dragon->SetLocalPosition({0.0f, 0.0f, 10.0f});
        spin->m_TowerObj = eng::Ref<eng::SceneObject>(angel);
        spin->m_DragonObj = eng::Ref<eng::SceneObject>(dragon);
        // Fog a pattern attribute: warm for the angel side, darker for the dragon side.
        spin->m_TowerFogList = {{0.95f, 0.62f, 0.45f, 1}, {0.55f, 0.75f, 0.95f, 1}, {0.65f, 0.9f, 0.6f, 1},
                                {0.8f, 0.7f, 0.5f, 1},    {0.5f, 0.45f, 0.65f, 1},  {1.0f, 0.95f, 0.75f, 1}};
        // Both fog lists have six entries in the order of kTowerModels, index 0 being Fire. A
        // further attribute needs an entry in each.
        spin->m_DragonFogList = {{0.6f, 0.3f, 0.2f, 1},    {0.25f, 0.4f, 0.6f, 1},  {0.3f, 0.5f, 0.3f, 1},
                                 {0.45f, 0.38f, 0.25f, 1}, {0.25f, 0.2f, 0.35f, 1}, {0.65f, 0.6f, 0.4f, 1}};
        // Path index and attribute index agree in both lists, because each pass adds one entry to
        // each.
        for (const char* attribute : kTowerModels) {
            spin->m_TowerPathList.push_back(TowerModelPath("AngelTower", attribute));
            spin->m_DragonPathList.push_back(TowerModelPath("DragonTower", attribute));
        }
        eng::SceneObject* object = eng::SceneObject::Create("NInfiniteSelectManager");
        auto* manager = object->AddComponent<NInfiniteSelectManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kMainGuiPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
        manager->m_TowerSpin = eng::Ref<NInfiniteTowerSpin>(spin);
        manager->m_MainCamera = eng::Ref<NMainCamera>(BuildCamera());
        // Each list must come from its own tower object, since MoveHeightCamera picks a list by
        // the tower in front and takes the anchor's position as it stands.
        manager->m_AngelTowerFloorList = FloorAnchors(*angel, "AngelFloor");
        manager->m_DragonTowerFloorList = FloorAnchors(*dragon, "DragonFloor");
        // Eye and look-at point get the same height offset of 2, so the view is level, from 30 in
        // front of the anchor. Floor 3 at height 18 gives 20 for both.
        manager->m_CamOffset = {0.0f, 2.0f, -30.0f};
        manager->m_CamTargetOffset = {0.0f, 2.0f, 0.0f};
        // The range is 0 to 60. The top anchor at 54 plus the offset of 2 gives 56, so the clamp
        // leaves every floor's own position unchanged.
        manager->m_CamHeightMinMax = {0.0f, kFloorHeight * kFloors};
        // CreateOpenPotalEffect reads this list at the attribute value minus 1, so it needs six
        // entries even though they are the same template. With fewer, the last attributes would
        // get no portal.
        for (int attribute = 0; attribute < 6; ++attribute) {
            manager->m_AngelOpenPotalEff.push_back(NObjectTemplate::Find(kPortalPath));
        }
        manager->m_DragonOpenPotal = NObjectTemplate::Find(kPortalPath);
    });
    // The tower deck: the hero screen's live deck on the tower troop, entered from the floor panel's troop
    // button and the start dialog's hero button; its path is the stage table's, written once there.
    eng::SceneManager::Register(
        std::string(NSceneStageRow::Of(NSceneStage::SceneStage_InfinityDeck).path), [](eng::Scene&) {
            // The hero scene's builder takes a function that adds the manager, so the same scene
            // is assembled around NInfinityDeckManager without a second copy of its layout.
            NRtHeroManager::BuildScene(
                [](eng::SceneObject& object) { return object.AddComponent<NInfinityDeckManager>(); });
        });
}
