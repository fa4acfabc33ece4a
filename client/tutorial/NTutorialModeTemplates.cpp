// The step screens of the content tutorials (each mode's, once its unlock stage is won: the lobby's step to
// the battle menu and the lesson on the mode's own screen) and of the optional ones (a screen or a stage met
// for the first time). Their look is ours; what they hold is what their element families read.
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleHeroGrowth.h"
#include "client/tutorial/elements/NTutoEleItemDummies.h"
#include "client/tutorial/elements/NTutoEleItemScreen.h"
#include "client/tutorial/elements/NTutoEleModeIntro.h"
#include "client/tutorial/elements/NTutoEleModeMaps.h"
#include "client/tutorial/elements/NTutoEle_AdvCam.h"
#include "client/tutorial/elements/NTutoEle_ArchiveShop.h"
#include "client/tutorial/elements/NTutoEle_Lobby.h"
#include "client/tutorial/elements/NTutoEle_StageMap.h"
#include "client/tutorial/elements/NTutoSceneChangeElements.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>
#include <vector>

// A namespace of its own: the unity build may join this file with the overlay's templates, whose helpers
// share some of these names.
namespace tutomodesteps {
namespace {

constexpr const char* kTalkFramePath = "bundle/gui/tutorial/NTutoTalkFrame.prefab";
constexpr const char* kRecipePath = "bundle/gui/itemmake/NItemCombineObject.prefab";

// The made-up records the dummy lessons show: a charm, the hero who would wear it and the sword beside it,
// and the potential crystal of every grade.
constexpr int kDummyCharm = 5141;
constexpr int kDummyHero = 1001;
constexpr int kDummySword = 5001;
constexpr int kPotentialCrystal = 5016;
constexpr int kHeroGrades = 6;

// The next pointer an element places on the control it teaches: touched, it moves the lesson on, and the
// element's own move does what the control would.
eng::SceneObject* AddPointer(eng::SceneObject& object, NTutoElementGui& element) {
    eng::GuiButton* button = NMessageBoxSlots::AddButton(object, "NextPointer", 0.0f, 0.0f, &element,
                                                         "OnClick_NextTutoElement", "lbNext", "Label_Next");
    element.m_BtnNextObj = eng::Ref<eng::SceneObject>(&button->Owner());
    return &button->Owner();
}

// A copy that only shows what it copies (an item screens' slot, a recipe row): none of its widgets takes a
// touch and it carries no button, so that nothing opens or is sent for what the player may not own.
void ShowOnly(eng::SceneObject& copy) {
    for (eng::GuiWidget* widget : copy.GetComponentsInChildren<eng::GuiWidget>(true)) {
        widget->SetCollider(false);
    }
    for (eng::GuiButton* button : copy.GetComponentsInChildren<eng::GuiButton>(true)) {
        eng::World::DestroyImmediate(button);
    }
}

NUpdateItemInfo* AddShownSlot(eng::SceneObject& parent) {
    const auto slot = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    eng::SceneObject* block = slot ? slot->Instantiate(&parent) : nullptr;
    if (!block) {
        return nullptr;
    }
    ShowOnly(*block);
    return block->GetComponent<NUpdateItemInfo>();
}

eng::SceneObject* AddMark(eng::SceneObject& object, const char* name, const char* sprite) {
    eng::SceneObject* mark = NMessageBoxSlots::AddChild(object, name, 0.0f, 0.0f);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(sprite);
    return mark;
}

// A step: one talk page per element, the elements' class, where the class needs it the scene its lobby
// step leads to, and whether its later pages carry a button back to the page before (a lesson that only
// talks over a screen, which the player may read again).
struct ModeStep {
    const char* path;
    std::vector<const char*> pages;
    NTutoElementGui* (*addElement)(eng::SceneObject& object, int element, const ModeStep& step);
    NSceneStage toStage = NSceneStage::SceneStage_None;
    bool back = false;
};

template <class Element>
NTutoElementGui* AddPlain(eng::SceneObject& object, int /*element*/, const ModeStep& /*step*/) {
    return object.AddComponent<Element>();
}

// The lobby's step of a content tutorial: talk, the battle menu opened, the mode's entry highlighted and
// pressed.
NTutoElementGui* AddBattleMenu(eng::SceneObject& object, int element, const ModeStep& step) {
    auto* menu = object.AddComponent<NTutoEle_BattleMenu>();
    menu->m_ToSceneStage = step.toStage;
    if (element == 2) {
        menu->m_ModeObj = eng::Ref<eng::SceneObject>(AddMark(object, "ModeHighlight", "tuto_highlight"));
    }
    return menu;
}

// The tower selection: its countdown and the dragon tower's attribute mirrored, then the highest open gate.
NTutoElementGui* AddTower(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* tower = object.AddComponent<NTutoEle_Infi>();
    if (element == 1) {
        tower->m_lbRemainTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "lbRemainTime", 120.0f));
        tower->m_lbAttrJoin =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "lbAttrJoin", 80.0f));
    } else if (element == 2) {
        eng::SceneObject* attribute = NMessageBoxSlots::AddChild(object, "SelectAttribute", 0.0f, 120.0f);
        tower->m_SelectAttribute = eng::Ref<eng::GuiSprite>(attribute->AddComponent<eng::GuiSprite>());
    } else if (element == 3) {
        AddPointer(object, *tower);
    }
    return tower;
}

// The daily dungeons: the second page shows the week's dungeons, filled from the table.
NTutoElementGui* AddDaily(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* daily = object.AddComponent<NTutoEle_Daily>();
    if (element != 1) {
        return daily;
    }
    constexpr int kShownDays = 7;
    for (int day = 0; day < kShownDays; ++day) {
        eng::SceneObject* entry = NMessageBoxSlots::AddChild(object, "Daily" + std::to_string(day + 1),
                                                             -540.0f + 180.0f * day, 160.0f);
        auto* shown = entry->AddComponent<NDailyObjectGui>();
        shown->m_txDailyName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*entry, "txDailyName", -70.0f));
        eng::SceneObject* portrait = eng::SceneObject::Create("spDaily", entry);
        shown->m_spDaily = eng::Ref<eng::GuiSprite>(portrait->AddComponent<eng::GuiSprite>());
        daily->m_DailyObjectList.emplace_back(shown);
    }
    return daily;
}

// The road trial: the search price, then the run's start and its difficulty dialog.
NTutoElementGui* AddRoadTrial(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* trial = object.AddComponent<NTutoEle_RoadTrial>();
    if (element == 1) {
        trial->m_TxSearchPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxSearchPrice", 80.0f));
    } else if (element == 5) {
        AddPointer(object, *trial);
    }
    return trial;
}

// The invasion: its start dialog opened over the screen and closed again.
NTutoElementGui* AddInvade(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* invade = object.AddComponent<NTutoEle_Invade>();
    if (element == 4) {
        AddPointer(object, *invade);
    }
    return invade;
}

// The making screen: its first recipe pointed at (a copy of it on the pointer) and shown.
NTutoElementGui* AddItemMake(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* make = object.AddComponent<NTutoEle_ItemCombine>();
    if (element == 1) {
        eng::SceneObject* pointer = AddPointer(object, *make);
        if (const auto recipe = NObjectTemplate::Find(kRecipePath)) {
            if (eng::SceneObject* copy = recipe->Instantiate(pointer)) {
                ShowOnly(*copy);
            }
        }
    }
    return make;
}

// A crystal's details from the item panel: the first element's pointer carries a copy of its slot.
template <class Element>
NTutoElementGui* AddCrystalDetail(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* lesson = object.AddComponent<Element>();
    if (element == 0) {
        AddShownSlot(*AddPointer(object, *lesson));
    }
    return lesson;
}

// The seven-day packages: the pointer on each package button in turn.
NTutoElementGui* AddPackages(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* packages = object.AddComponent<NTutoEle_ArchiveShop>();
    if (element == 1 || element == 2) {
        AddPointer(object, *packages);
    }
    return packages;
}

// The charms: their tab, a made-up charm, its equip button and the hero who would wear it.
NTutoElementGui* AddCharm(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* charm = object.AddComponent<NTutoEle_Charm>();
    charm->m_DummyCharmIndex = kDummyCharm;
    charm->m_DummyCardIndex = kDummyHero;
    charm->m_DummyEquipItemIndex = kDummySword;
    if (element == 1) {
        charm->m_TabCharm = eng::Ref<eng::GuiWidget>(
            AddMark(object, "TabCharm", "tuto_highlight")->GetComponent<eng::GuiSprite>());
    } else if (element == 2) {
        charm->m_CharmItemInfo = eng::Ref<NUpdateItemInfo>(AddShownSlot(object));
    } else if (element == 3) {
        charm->m_BtnEquip = eng::Ref<eng::SceneObject>(AddMark(object, "BtnEquip", "tuto_highlight"));
    } else if (element == 4) {
        // The made-up hero wearing the made-up sword, over the screen's first equipment panel.
        const auto panel = NObjectTemplate::Find(NItemManager::kHeroEquipPanelPath);
        if (eng::SceneObject* copy = panel ? panel->Instantiate(&object) : nullptr) {
            ShowOnly(*copy);
            charm->m_ItemInvenGui = eng::Ref<NItemInvenGui>(copy->GetComponent<NItemInvenGui>());
        }
    }
    return charm;
}

// The potential: a made-up crystal of the chosen hero's grade and, last, the gold its awakening costs.
NTutoElementGui* AddPotential(eng::SceneObject& object, int element, const ModeStep& /*step*/) {
    auto* potential = object.AddComponent<NTutoEle_Potential>();
    potential->m_PotentialItemIndexs.assign(kHeroGrades, kPotentialCrystal);
    potential->m_PotentialItemInfo = eng::Ref<NUpdateItemInfo>(AddShownSlot(object));
    if (element == 2) {
        potential->m_NeedGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "NeedGold", 80.0f));
    }
    return potential;
}

const std::vector<ModeStep>& ModeSteps() {
    using S = NSceneStage;
    static const std::vector<ModeStep> steps = {
        // The content tutorials: the lesson on the mode's screen, then the lobby's step that leads there. The
        // league's, the daily dungeons' and the raids' lessons only talk over their screens, so their later
        // pages give the page before again.
        {"bundle/gui/tutorial/TutoStepMode50.prefab",
         {"Tuto_Talk_0050_01", "Tuto_Talk_0050_02", "Tuto_Talk_0050_03", "Tuto_Talk_0050_04",
          "Tuto_Talk_0050_05", "Tuto_Talk_0050_06"},
         AddTower},
        {"bundle/gui/tutorial/TutoStepMenu50.prefab",
         {"Tuto_Talk_0050_11", "Tuto_Talk_0050_12", "Tuto_Talk_0050_13"},
         AddBattleMenu,
         S::SceneStage_InfiniteSelect},
        {"bundle/gui/tutorial/TutoStepMode55.prefab",
         {"Tuto_Talk_0055_01", "Tuto_Talk_0055_02", "Tuto_Talk_0055_03", "Tuto_Talk_0055_04",
          "Tuto_Talk_0055_05"},
         AddPlain<NTutoEle_Pvp>,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStepMenu55.prefab",
         {"Tuto_Talk_0055_11", "Tuto_Talk_0055_12", "Tuto_Talk_0055_13"},
         AddBattleMenu,
         S::SceneStage_Challenge},
        {"bundle/gui/tutorial/TutoStepMode60.prefab",
         {"Tuto_Talk_0060_01", "Tuto_Talk_0060_02", "Tuto_Talk_0060_03", "Tuto_Talk_0060_04",
          "Tuto_Talk_0060_05"},
         AddDaily,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStepMenu60.prefab",
         {"Tuto_Talk_0060_11", "Tuto_Talk_0060_12", "Tuto_Talk_0060_13"},
         AddBattleMenu,
         S::SceneStage_Daily},
        {"bundle/gui/tutorial/TutoStepMode65.prefab",
         {"Tuto_Talk_0065_01", "Tuto_Talk_0065_02", "Tuto_Talk_0065_03", "Tuto_Talk_0065_04",
          "Tuto_Talk_0065_05"},
         AddPlain<NTutoEle_Raid>,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStepMenu65.prefab",
         {"Tuto_Talk_0065_11", "Tuto_Talk_0065_12", "Tuto_Talk_0065_13"},
         AddBattleMenu,
         S::SceneStage_Raid},
        {"bundle/gui/tutorial/TutoStepMode70.prefab",
         {"Tuto_Talk_0070_01", "Tuto_Talk_0070_02", "Tuto_Talk_0070_03", "Tuto_Talk_0070_04",
          "Tuto_Talk_0070_05", "Tuto_Talk_0070_06", "Tuto_Talk_0070_07"},
         AddRoadTrial},
        {"bundle/gui/tutorial/TutoStepMenu70.prefab",
         {"Tuto_Talk_0070_11", "Tuto_Talk_0070_12", "Tuto_Talk_0070_13"},
         AddBattleMenu,
         S::SceneStage_RoadTrial},
        {"bundle/gui/tutorial/TutoStepMode75.prefab",
         {"Tuto_Talk_0075_01", "Tuto_Talk_0075_02", "Tuto_Talk_0075_03", "Tuto_Talk_0075_04",
          "Tuto_Talk_0075_05", "Tuto_Talk_0075_06", "Tuto_Talk_0075_07", "Tuto_Talk_0075_08"},
         AddInvade},
        {"bundle/gui/tutorial/TutoStepMenu75.prefab",
         {"Tuto_Talk_0075_11", "Tuto_Talk_0075_12", "Tuto_Talk_0075_13"},
         AddBattleMenu,
         S::SceneStage_Invade},
        {"bundle/gui/tutorial/TutoStepMode80.prefab",
         {"Tuto_Talk_0080_01", "Tuto_Talk_0080_02", "Tuto_Talk_0080_03", "Tuto_Talk_0080_04"},
         AddPlain<NTutoEle_EpicDungeon>},
        {"bundle/gui/tutorial/TutoStepMenu80.prefab",
         {"Tuto_Talk_0080_11", "Tuto_Talk_0080_12", "Tuto_Talk_0080_13"},
         AddPlain<NTutoEle_ToAdv30>,
         S::SceneStage_None,
         true},
        // The early adventure's camera lesson (tutorial 17, over stage 1's second wave): its first page
        // lifts the camera over the field, its last clears the tutorial.
        {"bundle/gui/tutorial/TutoStepCam17.prefab",
         {"Tuto_Talk_0251", "Tuto_Talk_0252", "Tuto_Talk_0253"},
         AddPlain<NTutoEle_AdvCam>,
         S::SceneStage_None,
         true},
        // The optional tutorials, one step each.
        {"bundle/gui/tutorial/TutoStep9000.prefab",
         {"Tuto_Talk_9000_01", "Tuto_Talk_9000_02", "Tuto_Talk_9000_03", "Tuto_Talk_9000_04",
          "Tuto_Talk_9000_05"},
         AddItemMake},
        {"bundle/gui/tutorial/TutoStep9005.prefab",
         {"Tuto_Talk_9005_01", "Tuto_Talk_9005_02", "Tuto_Talk_9005_03"},
         AddCrystalDetail<NTutoEle_SkillEnhance>},
        {"bundle/gui/tutorial/TutoStep9010.prefab",
         {"Tuto_Talk_9010_01", "Tuto_Talk_9010_02", "Tuto_Talk_9010_03"},
         AddCrystalDetail<NTutoEle_Devil>},
        {"bundle/gui/tutorial/TutoStep9020.prefab",
         {"Tuto_Talk_9020_01", "Tuto_Talk_9020_02", "Tuto_Talk_9020_03"},
         AddPlain<NTutoEle_TacticNotify>,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStep9025.prefab",
         {"Tuto_Talk_9025_01", "Tuto_Talk_9025_02", "Tuto_Talk_9025_03"},
         AddPlain<NTutoEle_TacticNotify>,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStep9030.prefab",
         {"Tuto_Talk_9030_01", "Tuto_Talk_9030_02", "Tuto_Talk_9030_03"},
         AddPlain<NTutoEle_TacticNotify>,
         S::SceneStage_None,
         true},
        {"bundle/gui/tutorial/TutoStep9035.prefab",
         {"Tuto_Talk_9035_01", "Tuto_Talk_9035_02", "Tuto_Talk_9035_03", "Tuto_Talk_9035_04"},
         AddPackages},
        {"bundle/gui/tutorial/TutoStep9040.prefab",
         {"Tuto_Talk_9040_01", "Tuto_Talk_9040_02", "Tuto_Talk_9040_03", "Tuto_Talk_9040_04",
          "Tuto_Talk_9040_05"},
         AddCharm},
        {"bundle/gui/tutorial/TutoStep9045.prefab",
         {"Tuto_Talk_9045_01", "Tuto_Talk_9045_02", "Tuto_Talk_9045_03"},
         AddPotential,
         S::SceneStage_None,
         true},
    };
    return steps;
}

void BuildModeStep(eng::SceneObject& root, const ModeStep& mode) {
    auto* step = root.AddComponent<NTutoStepGui>();
    step->m_TalkFrameList = {NObjectTemplate::Find(kTalkFramePath)};
    step->m_Live3DList = {NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[0])};
    for (std::size_t i = 0; i < mode.pages.size(); ++i) {
        eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), &root);
        NTutoElementGui* element = mode.addElement(*object, static_cast<int>(i), mode);
        element->m_TutoLabelList = {mode.pages[i]};
        element->m_CardLabelList = {"Tuto_Speaker"};
        element->m_ShowTalkFrame = 0;
        element->m_ShowLive3D = 0;
        element->m_Live3DSelectList = {0};
        if (mode.back && i > 0) {
            NTutorialManagerGui::AddBackButton(*object, *element);
        }
        step->m_TutoElementList.emplace_back(element);
    }
}

}  // namespace
}  // namespace tutomodesteps

// The button's caption is its term's own (one writer on the label).
void NTutorialManagerGui::AddBackButton(eng::SceneObject& object, NTutoElementGui& element) {
    NMessageBoxSlots::AddButton(object, "BtnBack", -420.0f, -280.0f, &element, "OnClick_PreTutoElement", "lbBack",
                                "Label_Back");
}

void NTutorialManagerGui::RegisterModeTemplates() {
    using namespace tutomodesteps;
    for (const ModeStep& mode : ModeSteps()) {
        NObjectTemplate::Register(mode.path, "UI",
                                  [&mode](eng::SceneObject& root) { BuildModeStep(root, mode); });
    }
}
