// The road-trial scene as the sample bundle lists it: the manager with the gate-in-hand effect; the root
// screen with its ten gate slots on a scrolled road, the road effects, the info panel, the run's reward list,
// the skip panel and its buttons; the gate markers; the start, difficulty, reward, skip and reset dialogs;
// the battle result panel; and the road-trial deck scene.
#include "client/base/NClientPaths.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/roadtrial/NPanelRoadTrialResetConfirmDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialResetDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardGui.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipConfirmDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NRoadTrialDeckManager.h"
#include "client/modes/roadtrial/NRoadTrialGateGui.h"
#include "client/modes/roadtrial/NRoadTrialInfoGui.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/gui/GuiViewport.h"

#include <string>

namespace {

constexpr const char* kGatePath = "bundle/gui/roadTrial/NRoadTrialGateGui.prefab";
constexpr const char* kBigGatePath = "bundle/gui/roadTrial/NRoadTrialBigGateGui.prefab";
constexpr const char* kGateEffPath = "bundle/gui/roadTrial/fxRoadTrialCurGate.prefab";
constexpr const char* kWinMusic = "bundle/sound/bgm/bgm_roadtrial_win";
constexpr const char* kLoseMusic = "bundle/sound/bgm/bgm_roadtrial_lose";
constexpr const char* kItemRowPath = "bundle/gui/roadTrial/NRoadTrialRewardItem.prefab";
constexpr const char* kHeroRowPath = "bundle/gui/roadTrial/NRoadTrialRewardHero.prefab";
constexpr const char* kCardIconPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";
// This sets only how many slots the root screen builds. EnableNextStageData and GetStageCount stop
// at MAX_STAGE_INDEX instead, so a change in the number of gates has to be made in both places.
constexpr int kGateSlots = 10;
constexpr int kDeckSlots = 5;

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 240));
}

// The name serves twice, as the object's name and as its sprite's name, so renaming a mark also
// changes the picture it asks for.
eng::Ref<eng::SceneObject> Mark(eng::SceneObject& parent, const char* name, bool active) {
    eng::SceneObject* mark = eng::SceneObject::Create(name, &parent);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
    mark->SetActive(active);
    return eng::Ref<eng::SceneObject>(mark);
}

// Object names count from 1 while the returned list counts from 0. For "DeckSlot" and a count of 5
// it makes DeckSlot1 at x -240 through DeckSlot5 at x 240, 120 apart. The row is centred on its
// parent only with five slots; a longer one grows to the right.
std::vector<eng::Ref<eng::SceneObject>> Slots(eng::SceneObject& parent, const char* name, int count,
                                              float y) {
    std::vector<eng::Ref<eng::SceneObject>> slots;
    for (int k = 0; k < count; ++k) {
        slots.emplace_back(NMessageBoxSlots::AddChild(parent, name + std::to_string(k + 1),
                                                      -240.0f + 120.0f * static_cast<float>(k), y));
    }
    return slots;
}

// The reward list: a scrolled grid whose hero rows come from the row template and item rows from the item
// template; it lists what goes to a hero store and every item kind, cleared or dropped.
void BuildRewardList(eng::SceneObject& object, NPanelRoadTrialRewardDlg& list) {
    // The panel and the scroll view share this object and the grid hangs below it, so the rows are
    // laid out apart from the view they scroll in.
    eng::SceneObject* view = NMessageBoxSlots::AddChild(object, "Scroll", 0.0f, 0.0f);
    view->AddComponent<eng::GuiPanel>();
    list.mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(110.0f);
    list.mGrid = eng::Ref<eng::GuiGrid>(grid);
    list.mChildPrefab = NObjectTemplate::Find(kHeroRowPath);
    list.m_ItemInfoPrefab = NObjectTemplate::Find(kItemRowPath);
    list.m_RewardWayTags = {NRewardWay::Clear};
    list.m_RewardRepositTags = {NRewardReposit::CardInven, NRewardReposit::ItemInven,
                                NRewardReposit::GoldInven, NRewardReposit::RubyInven};
}

// Makes the reward list as a part of another panel. Unlike the reward dialog of its own, it has
// m_ForGui set and gets no frame, help text or buttons, so m_TxHelp, m_SpBtnReward, m_BtnClose and
// m_BtnLobby stay unset. The root screen, the start dialog and the result panel each place one at
// their own height.
NPanelRoadTrialRewardDlg* EmbeddedRewardList(eng::SceneObject& parent, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, "RoadTrialRewardDlg", 0.0f, y);
    auto* list = object->AddComponent<NPanelRoadTrialRewardDlg>();
    list->m_ForGui = true;
    BuildRewardList(*object, *list);
    return list;
}

// Registers the small templates that the larger screens look up by path: the item and hero reward
// rows, the two sizes of gate marker and the gate-in-hand effect.
void RegisterRows() {
    // A reward with its picture and name, as the battle's reward lists show one.
    NObjectTemplate::Register(kItemRowPath, "UI", NPanelSimpleRewardDirectGui::BuildItemEntry);
    NObjectTemplate::Register(kHeroRowPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    for (const char* path : {kGatePath, kBigGatePath}) {
        // One builder serves both gate sizes. It captures path by value because the loop variable
        // is gone once the loop ends, while the constant text it points to stays valid.
        NObjectTemplate::Register(path, "UI", [path](eng::SceneObject& root) {
            auto* sprite = root.AddComponent<eng::GuiSprite>();
            // This compares addresses, not text. It works because the loop list holds the very
            // constants compared against; a path built at run time with the same letters would get
            // the small size of 100.
            sprite->SetDimensions(path == kBigGatePath ? 140 : 100, path == kBigGatePath ? 140 : 100);
            sprite->SetCollider(true);
            auto* gate = root.AddComponent<NRoadTrialGateGui>();
            // The handler is bound by its name, so renaming OnClick_GateInfo means changing this
            // string and the ENG_OPERATIONS list of NRoadTrialGateGui together.
            root.AddComponent<eng::GuiButton>()->onClick.emplace_back(gate, "OnClick_GateInfo");
            // A marker starts closed. UpdateRoadTrialGateGui returns early when there is no run,
            // so a gate whose progress is unknown keeps this look.
            gate->m_OpenObj = Mark(root, "OpenObj", false);
            gate->m_CloseObj = Mark(root, "CloseObj", true);
            gate->m_PortalObj = Mark(root, "PortalObj", false);
            gate->m_TxGateName = Label(root, "TxGateName", 0.0f, -60.0f);
        });
    }
    // The gate in hand's marker pulses; the engine has no particle effect for screens, so its effects are
    // animated sprites.
    NObjectTemplate::Register(kGateEffPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetSpriteName("fx_cur_gate");
        auto* pulse = root.AddComponent<eng::GuiTweenScale>();
        // The sprite swells from its normal size by 15 percent in 0.8 seconds and shrinks back in
        // the same time, so one full beat lasts 1.6 seconds.
        pulse->SetFrom(eng::Vector3(1.0f));
        pulse->SetTo(eng::Vector3(1.15f));
        pulse->SetDuration(0.8f);
        pulse->SetStyle(eng::GuiTweener::Style::PingPong);
    });
}

// Builds the root screen in one pass: the scrolled road with its gate slots, the info panel, the
// run's reward list, the skip panel and the buttons. Each part is stored in a field of the screen
// as it is made, and the screen is switched on only at the end.
void RegisterRoot() {
    NObjectTemplate::Register(NRoadTrialManager::kMainGuiPath, "UI", [](eng::SceneObject& root) {
        // The screen's fields are wired before its wake reads them.
        root.SetActive(false);
        auto* screen = root.AddComponent<NSceneRoadTrialRootGui>();
        eng::SceneObject* road = NMessageBoxSlots::AddChild(root, "FocusPanel", 0.0f, 120.0f);
        auto* panel = road->AddComponent<eng::GuiPanel>();
        panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.0f, 0.0f, 1000.0f, 240.0f});
        auto* view = road->AddComponent<eng::GuiScrollView>();
        view->SetMovement(eng::GuiScrollView::Movement::Horizontal);
        screen->m_FocusPanel = eng::Ref<eng::GuiPanel>(panel);
        // Gate 1 sits at x -450 and gate 10 at x 1350, 200 apart, which is wider than the 1000
        // units of the clip region, hence the horizontal scrolling. The slots are empty here; the
        // screen receives the two marker templates further down.
        for (int k = 0; k < kGateSlots; ++k) {
            eng::SceneObject* slot = NMessageBoxSlots::AddChild(
                *road, "Gate" + std::to_string(k + 1), -450.0f + 200.0f * static_cast<float>(k), 0.0f);
            screen->m_RoadTrialGateObjList.emplace_back(slot);
            // The road up to the gate in hand glows.
            eng::Ref<eng::SceneObject> road = Mark(*slot, "RoadFx", false);
            // From here to the end of the loop body, road means this slot's effect mark and hides
            // the scrolled road object of the same name. The slot above still used the outer one
            // as its parent.
            auto* glow = road->AddComponent<eng::GuiTweenAlpha>();
            glow->SetFrom(0.5f);
            glow->SetTo(1.0f);
            glow->SetDuration(1.2f);
            glow->SetStyle(eng::GuiTweener::Style::PingPong);
            // Each pass adds one slot and one effect, so the same index in m_RoadTrialGateObjList
            // and m_RoadTrialGateFxObjList belongs to the same gate. The effects start hidden, and
            // which of them glow is decided later through this list.
            screen->m_RoadTrialGateFxObjList.push_back(road);
        }
        // Outside the loop road is the scrolled object again, so this tween scales the whole road
        // with its gates. It is added disabled and waits in m_FocusTwScale until it is enabled.
        auto* scale = road->AddComponent<eng::GuiTweenScale>();
        scale->SetFrom(eng::Vector3(0.95f));
        scale->SetEnabled(false);
        screen->m_FocusTwScale = eng::Ref<eng::GuiTweenScale>(scale);
        screen->m_RoadTrialGatePrefab = NObjectTemplate::Find(kGatePath);
        screen->m_BigRoadTrialGatePrefab = NObjectTemplate::Find(kBigGatePath);
        // The viewport is placed at the same 0, 120 as the road, so the two have to be moved
        // together.
        screen->m_fxViewport = eng::Ref<eng::GuiViewport>(
            NMessageBoxSlots::AddChild(root, "fxViewport", 0.0f, 120.0f)->AddComponent<eng::GuiViewport>());

        eng::SceneObject* info = NMessageBoxSlots::AddChild(root, "RoadTrialInfo", -380.0f, -180.0f);
        auto* infoGui = info->AddComponent<NRoadTrialInfoGui>();
        // The panel gets the icon template and five empty slots rather than finished icons;
        // NRoadTrialInfoGui puts one icon in each slot when it first draws the troop.
        infoGui->m_objIcon = NObjectTemplate::Find(kCardIconPath);
        infoGui->m_wgtIcon = Slots(*info, "wgtIcon", kDeckSlots, 0.0f);
        infoGui->m_TxCurRound = Label(*info, "TxCurRound", -100.0f, 90.0f);
        infoGui->m_TxRemainResetCount = Label(*info, "TxRemainResetCount", 60.0f, 90.0f);
        infoGui->m_lbSelectLod = Label(*info, "lbSelectLod", 200.0f, 90.0f);
        screen->m_RoadTrialInfoGui = eng::Ref<NRoadTrialInfoGui>(infoGui);
        screen->m_RoadTrialRewardDlg = eng::Ref<NPanelRoadTrialRewardDlg>(EmbeddedRewardList(root, -300.0f));

        eng::SceneObject* skip = NMessageBoxSlots::AddChild(root, "RoadTrialSkipDlg", 300.0f, -180.0f);
        auto* skipDlg = skip->AddComponent<NPanelRoadTrialSkipDlg>();
        skipDlg->m_TxRubyPrice = Label(*skip, "TxRubyPrice", 0.0f, 40.0f);
        skipDlg->m_TxRoundCnt = Label(*skip, "TxRoundCnt", 0.0f, 0.0f);
        // The two buttons in this panel call skipDlg, not the root screen, although the screen has
        // a Btn_Reward of its own with a different handler.
        NMessageBoxSlots::AddButton(*skip, "Btn_Clear", -80.0f, -50.0f, skipDlg, "OnClick_Clear", "Label",
                                    "Tag_Skip");
        NMessageBoxSlots::AddButton(*skip, "Btn_Reward", 80.0f, -50.0f, skipDlg, "OnClick_Reward", "Label");
        // The skip panel starts hidden even when the root is switched on below; it has to be
        // activated separately through m_RoadTrialSkipDlg.
        skip->SetActive(false);
        screen->m_RoadTrialSkipDlg = eng::Ref<NPanelRoadTrialSkipDlg>(skipDlg);

        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", 560.0f, 300.0f, screen, "OnClick_OpenHelp", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Deck", 100.0f, -300.0f, screen, "OnClick_ChangeRoadTrialDeck",
                                    "Label", "Label_ShowDeck");
        // For the reward button the screen keeps the sprite on the button's object, while for
        // start and reset it keeps the whole object, which can be hidden.
        eng::GuiButton* reward = NMessageBoxSlots::AddButton(root, "Btn_Reward", 260.0f, -300.0f, screen,
                                                             "OnClick_GetReward", "Label");
        screen->m_SpBtnReward = eng::Ref<eng::GuiSprite>(reward->Owner().GetComponent<eng::GuiSprite>());
        screen->m_BtnStartObj =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Start", 440.0f, -300.0f,
                                                                    screen, "OnClick_StartGame", "Label")
                                            ->Owner());
        // Reset takes exactly the same place as start, 440, -300. Their objects are kept apart so
        // that one can be shown in place of the other; with both active they would overlap.
        screen->m_BtnResetObj = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_Reset", 440.0f, -300.0f, screen, "OnClick_Reset", "Label",
                                         "Label_RoadTrial_Reset")
                 ->Owner());
        screen->m_TxSearchPrice = Label(root, "TxSearchPrice", 440.0f, -250.0f);
        screen->txRubyPrice = Label(root, "txRubyPrice", 440.0f, -350.0f);
        // The screen wakes here with its fields filled. A new field that the wake reads has to be
        // set above this line.
        root.SetActive(true);
    });
}

// Lays out the opponent's dialog: labels at the top, the hero slots and the gate's rewards in the
// middle, and the row of actions at the bottom. The texts and heroes are left for
// NPanelRoadTrialStartDlg to fill in.
void RegisterStartDialog() {
    NObjectTemplate::Register(NPanelRoadTrialStartDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialStartDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        dialog->m_TxRound = Label(root, "TxRound", -300.0f, 260.0f);
        dialog->m_lbChallengeSeason = Label(root, "lbChallengeSeason", 0.0f, 260.0f);
        dialog->m_lbChallengeSeasonRank = Label(root, "lbChallengeSeasonRank", 300.0f, 260.0f);
        dialog->m_lbSelectLod = Label(root, "lbSelectLod", -300.0f, 200.0f);
        dialog->m_TxUserLevelName = Label(root, "TxUserLevelName", 0.0f, 200.0f);
        // Only the five parents are made here; the dialog gets the card template beside them and
        // holds the cards themselves in m_DeckCardInfo.
        dialog->m_DeckParentList = Slots(root, "DeckSlot", kDeckSlots, 80.0f);
        dialog->m_UpdateCardInfoPrefab = NObjectTemplate::Find(kCardIconPath);
        dialog->m_RoadTrialRewardDlg = eng::Ref<NPanelRoadTrialRewardDlg>(EmbeddedRewardList(root, -80.0f));
        // The spelling OnClick_SerchMath matches the method and its ENG_OP entry. Correcting it in
        // one place alone would break the binding by name.
        eng::GuiButton* search = NMessageBoxSlots::AddButton(root, "Btn_Search", -300.0f, -260.0f, dialog,
                                                             "OnClick_SerchMath", "Label", "Label_Search");
        dialog->m_SpBtnSerch = eng::Ref<eng::GuiSprite>(search->Owner().GetComponent<eng::GuiSprite>());
        NMessageBoxSlots::AddButton(root, "Btn_SelectLod", -100.0f, -260.0f, dialog, "OnClick_SelectLod",
                                    "Label", "LevelOfDifficulty");
        dialog->m_SkillMacro = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_SkillMacro", 100.0f, -260.0f, dialog,
                                         "OnClick_SkillMacro", "Label", "Label_SkillMacro")
                 ->Owner());
        // Despite the shared prefix, m_SpBtnStart holds the button itself while m_SpBtnSerch holds
        // a sprite, so the two are not handled through the same type.
        dialog->m_SpBtnStart = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Start", 300.0f, -260.0f, dialog, "OnClick_Start", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, dialog, "OnClick_Close", "Label");
    });
}

// The difficulty can be chosen by dragging the slider or with the four buttons below it, and all
// of them report to the same dialog. The dialog also keeps the slider, so it can move the handle
// when a button changes the value.
void RegisterDifficultyDialog() {
    NObjectTemplate::Register(NPanelRoadTrialSelectLODDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialSelectLODDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_lbCount = Label(root, "lbCount", 0.0f, 140.0f);
        dialog->m_Level = Label(root, "lbLevel", 0.0f, 100.0f);
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "Slider", 0.0f, 30.0f);
        auto* back = bar->AddComponent<eng::GuiSprite>();
        back->SetDimensions(400, 20);
        back->SetCollider(true);
        auto* slider = bar->AddComponent<eng::GuiSlider>();
        // The slider reports changes by method name, just as the buttons do, so OnChange_Lod must
        // remain an operation of the dialog.
        slider->onChange.emplace_back(dialog, "OnChange_Lod");
        dialog->m_Slider = eng::Ref<eng::GuiSlider>(slider);
        NMessageBoxSlots::AddButton(root, "Btn_Min", -240.0f, -50.0f, dialog, "OnClick_Min", "Label",
                                    "Label_Min");
        NMessageBoxSlots::AddButton(root, "Btn_Dn", -80.0f, -50.0f, dialog, "OnClick_Dn", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Up", 80.0f, -50.0f, dialog, "OnClick_Up", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Max", 240.0f, -50.0f, dialog, "OnClick_Max", "Label");
        // The name OnClick_Cancle is bound as spelled here and has to stay equal to the dialog's
        // method name.
        NMessageBoxSlots::AddButton(root, "Btn_Cancle", -120.0f, -150.0f, dialog, "OnClick_Cancle", "Label",
                                    "Tag_Cancel");
        NMessageBoxSlots::AddButton(root, "Btn_OK", 120.0f, -150.0f, dialog, "OnClick_OK", "Label",
                                    "Tag_Confirm");
    });
}

// Registers three panels that show road-trial rewards: the dialog for taking them, the list shown
// after a skip and the result panel after a battle. The first and the last use BuildRewardList,
// the last through EmbeddedRewardList.
void RegisterRewardDialogs() {
    NObjectTemplate::Register(NPanelRoadTrialRewardDlg::kPath, "UI", [](eng::SceneObject& root) {
        // As with the root screen, the dialog is kept inactive until its list, labels and buttons
        // are in place, so it does not wake with unset fields.
        root.SetActive(false);
        auto* dialog = root.AddComponent<NPanelRoadTrialRewardDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        BuildRewardList(root, *dialog);
        dialog->m_TxHelp = Label(root, "TxHelp", 0.0f, -200.0f);
        eng::GuiButton* take = NMessageBoxSlots::AddButton(root, "Btn_GetReward", 200.0f, -260.0f, dialog,
                                                           "OnClick_GetReward", "Label", "Label_TakeReward");
        dialog->m_SpBtnReward = eng::Ref<eng::GuiSprite>(take->Owner().GetComponent<eng::GuiSprite>());
        dialog->m_BtnClose =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Close", -200.0f, -260.0f,
                                                                    dialog, "OnClick_Close", "Label")
                                            ->Owner());
        eng::GuiButton* lobby =
            NMessageBoxSlots::AddButton(root, "Btn_Lobby", 0.0f, -260.0f, dialog, "OnClick_Lobby", "Label",
                                        "Label_InGame_To_Lobby");
        // The lobby button sits between close at x -200 and take at x 200 but starts hidden. Its
        // object is stored in m_BtnLobby so that the dialog can bring it out when needed.
        lobby->Owner().SetActive(false);
        dialog->m_BtnLobby = eng::Ref<eng::SceneObject>(&lobby->Owner());
        root.SetActive(true);
    });
    NObjectTemplate::Register(NPanelRoadTrialSkipRewardDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialSkipRewardDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        // This repeats the steps of BuildRewardList for another dialog class. The cell width of
        // 110, the row templates and the reward tags are the same in both, so a change to one has
        // to be made in the other to keep the lists alike.
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "Scroll", 0.0f, 0.0f);
        view->AddComponent<eng::GuiPanel>();
        dialog->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(110.0f);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(grid);
        dialog->mChildPrefab = NObjectTemplate::Find(kHeroRowPath);
        dialog->m_ItemInfoPrefab = NObjectTemplate::Find(kItemRowPath);
        dialog->m_RewardWayTags = {NRewardWay::Clear};
        dialog->m_RewardRepositTags = {NRewardReposit::CardInven, NRewardReposit::ItemInven,
                                       NRewardReposit::GoldInven, NRewardReposit::RubyInven};
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, dialog, "OnClick_Close", "Label");
    });
    NObjectTemplate::Register(NPanelRoadTrialRewardGui::kRoadTrialPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelRoadTrialRewardGui>();
        // The common reward panel is built first and the road-trial labels, hero slots and reward
        // list are then added to the same root.
        NPanelRewardGui::BuildPanel(root, *panel);
        // The world button, captioned for the road trial, would lead to the lobby.
        if (NGameResultButtonContainer* row = panel->m_ButtonContainer.Get()) {
            row->ShowModeShortcut(row->m_BtnRoadTrial);
        }
        panel->m_TxRound = Label(root, "TxRound", 0.0f, 240.0f);
        panel->m_TxResult = Label(root, "TxResult", 0.0f, 200.0f);
        panel->m_objIcon = NObjectTemplate::Find(kCardIconPath);
        panel->m_wgtIcon = Slots(root, "wgtIcon", kDeckSlots, 100.0f);
        panel->m_RoadTrialRewardDlg = eng::Ref<NPanelRoadTrialRewardDlg>(EmbeddedRewardList(root, -80.0f));
        // The gate's end music: a short fanfare on a win, a short lament on a loss.
        panel->m_WinSound = eng::AudioClip::Create(kWinMusic, 6.0f);
        panel->m_LoseSound = eng::AudioClip::Create(kLoseMusic, 6.0f);
    });
}

// Registers the skip confirmation, the reset dialog and the reset confirmation. The skip panel
// itself is not among them, because RegisterRoot builds it straight into the root screen.
void RegisterSkipAndResetDialogs() {
    // The path of this confirmation belongs to NPanelRoadTrialSkipDlg, while the component on it
    // is NPanelRoadTrialSkipConfirmDlg. The reset confirmation below is split in the same way.
    NObjectTemplate::Register(NPanelRoadTrialSkipDlg::kConfirmPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialSkipConfirmDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        dialog->m_TxHelpTag = Label(root, "TxHelpTag", 0.0f, 60.0f);
        dialog->m_TxRubyPrice = Label(root, "TxRubyPrice", 0.0f, 0.0f);
        // Cancel has no handler of its own: it is bound to OnClick_Close, so backing out and
        // closing are the same action.
        NMessageBoxSlots::AddButton(root, "Btn_Cancel", -120.0f, -100.0f, dialog, "OnClick_Close", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Skip", 120.0f, -100.0f, dialog, "OnClick_Skip", "Label");
    });
    NObjectTemplate::Register(NPanelRoadTrialResetDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialResetDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 360);
        // The red-key and ruby groups lie on the same spot, each with its own price and count
        // labels. As the labels are children of their group, hiding RedKeyObj or RubyObj hides
        // both of its texts at once, and showing both groups would print one over the other.
        eng::SceneObject* key = NMessageBoxSlots::AddChild(root, "RedKeyObj", 0.0f, 40.0f);
        dialog->m_RedKeyObj = eng::Ref<eng::SceneObject>(key);
        dialog->txRedKeyPrice = Label(*key, "txRedKeyPrice", -80.0f, 0.0f);
        dialog->txRedKeyInitCnt = Label(*key, "txRedKeyInitCnt", 80.0f, 0.0f);
        eng::SceneObject* ruby = NMessageBoxSlots::AddChild(root, "RubyObj", 0.0f, 40.0f);
        dialog->m_RubyObj = eng::Ref<eng::SceneObject>(ruby);
        dialog->txRubyPrice = Label(*ruby, "txRubyPrice", -80.0f, 0.0f);
        dialog->txRubyInitCnt = Label(*ruby, "txRubyInitCnt", 80.0f, 0.0f);
        eng::GuiButton* reset = NMessageBoxSlots::AddButton(
            root, "Btn_Reset", 120.0f, -100.0f, dialog, "OnClick_Reset", "Label", "Label_RoadTrial_Reset");
        // The reset button is remembered by its sprite, under the name m_SpBtnInit rather than one
        // that speaks of reset.
        dialog->m_SpBtnInit = eng::Ref<eng::GuiSprite>(reset->Owner().GetComponent<eng::GuiSprite>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", -120.0f, -100.0f, dialog, "OnClick_Close", "Label");
    });
    NObjectTemplate::Register(NPanelRoadTrialResetDlg::kConfirmPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelRoadTrialResetConfirmDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        dialog->m_TxHelpTag = Label(root, "TxHelpTag", 0.0f, 60.0f);
        dialog->m_TxRubyPrice = Label(root, "TxRubyPrice", 0.0f, 0.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Cancel", -120.0f, -100.0f, dialog, "OnClick_Close", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Reset", 120.0f, -100.0f, dialog, "OnClick_Reset", "Label",
                                    "Label_RoadTrial_Reset");
    });
}

}  // namespace

// Registers everything the road trial shows and then its two scenes, the deck scene through
// NRoadTrialDeckManager and the main one here. A new dialog of this mode needs its registration
// added to this list.
void NRoadTrialManager::RegisterScene() {
    // The rows and gate markers come first because the builders registered after them look these
    // templates up with Find.
    RegisterRows();
    RegisterRoot();
    RegisterStartDialog();
    RegisterDifficultyDialog();
    RegisterRewardDialogs();
    RegisterSkipAndResetDialogs();
    NRoadTrialDeckManager::RegisterScene();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The UI root is created before the manager, so it is already in the scene when the
        // manager component is added.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NRoadTrialManager");
        auto* manager = object->AddComponent<NRoadTrialManager>();
        // These fields are filled after AddComponent has returned, so code that runs during that
        // call does not see them yet.
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kMainGuiPath;
        // CreateGateEff makes its effects from this template and returns null if it is not set.
        manager->m_CurGateEffPreFab = NObjectTemplate::Find(kGateEffPath);
    });
}
