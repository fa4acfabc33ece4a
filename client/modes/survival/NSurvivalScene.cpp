// The death temple's scenes as the sample bundle lists them: the select scene with its manager and screen
// (the league panel, the ranking pages, the start, claim, deck, reward-table and season buttons), the reward
// table and its rows, the interval panel between waves, the result panel, and the deck scene on the hero
// scene's stage.
#include "client/base/NClientPaths.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/modes/NPanelSurvivalIntervalGui.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/challenge/NChallengeListTemplates.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/modes/survival/NPanelSurvivalRewardGui.h"
#include "client/modes/survival/NPanelSurvivalRewardTableDlg.h"
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"
#include "client/modes/survival/NSurvivalDeckManager.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/modes/survival/NSurvivalRankObjGui.h"
#include "client/modes/survival/NSurvivalRankerListGui.h"
#include "client/modes/survival/NSurvivalRewardGui.h"
#include "client/modes/survival/NSurvivalRewardObjectGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace NSurvivalTemplates {

using NChallengeTemplateParts::Label;
using NChallengeTemplateParts::Mark;
using NChallengeTemplateParts::Sprite;

// The paths are the keys under which the templates are registered below and looked up again with
// Find, so both sides share one constant.
constexpr const char* kRankRowPath = "bundle/gui/survival/NSurvivalRankObjGui.prefab";
constexpr const char* kRewardRowPath = "bundle/gui/survival/NSurvivalRewardObjectGui.prefab";
constexpr const char* kRewardItemPath = "bundle/gui/survival/NSurvivalRewardItem.prefab";
constexpr const char* kHeroIconPath = "bundle/gui/survival/NSurvivalHeroIcon.prefab";
// One hero icon a troop slot.
constexpr int kTroopSlots = 5;
// The ranking pages' toggles and the reward tabs use different group numbers, which keeps a choice
// in one set from affecting the other.
constexpr int kPageGroup = 62;
constexpr int kRewardTabGroup = 72;
constexpr int kPointLabels = 6;
// Shared by the ranking lists and the reward tabs. It is 6 more than the 70 of a rank row's
// background, which leaves a small gap between rows.
constexpr float kRowHeight = 76.0f;
// Seconds before the interval panel continues by itself.
constexpr float kContinueWait = 10.0f;

void RegisterRankRow() {
    NObjectTemplate::Register(kRankRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(520, 70);
        auto* row = root.AddComponent<NSurvivalRankObjGui>();
        // Rank and RankDesc are children of the table object, and NRankFont::Show is handed all
        // three together, so the number and its description can be laid out as a pair.
        eng::SceneObject* rank = NMessageBoxSlots::AddChild(root, "RankTable", -230.0f, 0.0f);
        row->m_RankTable = eng::Ref<eng::GuiTable>(rank->AddComponent<eng::GuiTable>());
        row->m_Rank = Label(*rank, "Rank", 0.0f, 10.0f);
        row->m_RankDesc = Label(*rank, "RankDesc", 0.0f, -15.0f);
        // Gold, silver and bronze for the first three.
        row->m_TopRankFontColor = {eng::Color::FromBytes(255, 200, 40), eng::Color::FromBytes(200, 200, 210),
                                   eng::Color::FromBytes(205, 127, 50)};
        // Larger than the class default of 24, which the other places keep. The description's size
        // is not changed, so it is 24 for top places too.
        row->m_TopRankFontSize = 30;
        row->m_SpTitleCard = Sprite(root, "SpTitleCard", -160.0f, 0.0f);
        row->m_NickName = Label(root, "NickName", -40.0f, 15.0f);
        row->m_GuildName = Label(root, "GuildName", -40.0f, -15.0f);
        row->m_PvpPoint = Label(root, "PvpPoint", 60.0f, -15.0f);
        row->m_GroupEmblem = Sprite(root, "GroupEmblem", 140.0f, 0.0f);
        row->m_TireEmblem = Sprite(root, "TireEmblem", 170.0f, 0.0f);
        row->m_TireName = Label(root, "TireName", 140.0f, -25.0f);
        row->m_TireNum = Label(root, "TireNum", 190.0f, 0.0f);
        // The button finds its handler by the operation name, so OnClick_Visit must stay listed in
        // the row class's ENG_OPERATIONS under this spelling.
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 300.0f, 0.0f, row, "OnClick_Visit", "Label");
    });
}

void RegisterRewardRow() {
    NObjectTemplate::Register(kRewardRowPath, "UI", [](eng::SceneObject& root) {
        // The league's builder does the whole layout. It can take this component because
        // NSurvivalRewardObjectGui derives from the league's reward row.
        NChallengeListTemplates::BuildRewardRow(root, *root.AddComponent<NSurvivalRewardObjectGui>());
    });
}

// The reward table: the groups' entry points and a tab each for season and first-tier rewards.
void RegisterRewardTable() {
    NObjectTemplate::Register(NPanelSurvivalRewardTableDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelSurvivalRewardTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        // Names count from 1 and positions go down by 60: PointOver1 stands at y 200 and
        // PointOver6 at y -100. The labels are pushed in that order, so index 0 is PointOver1.
        for (int i = 0; i < kPointLabels; ++i) {
            const std::string name = "PointOver" + std::to_string(i + 1);
            dialog->m_PointLabels.push_back(Label(root, name.c_str(), -420.0f, 200.0f - 60.0f * i));
        }
        static constexpr const char* kTabs[] = {"TgSeason", "TgFirstTier"};
        static constexpr const char* kTabCaptions[] = {"Label_RewardTab_Season", "Label_RewardTab_FirstTier"};
        // The toggle handlers outlive this builder call, so they hold the dialog through a Ref and
        // check it before use instead of keeping the raw pointer.
        const eng::Ref<NPanelSurvivalRewardTableDlg> held(dialog);
        // Each pass adds one entry to the grids, scroll views, row templates and toggles. The tab
        // number is therefore the index into all four lists and also the value passed to
        // OnChange_Toggle; an entry left out would shift the later tabs.
        for (int tab = 0; tab < 2; ++tab) {
            // Adding 2 skips the leading Tg of the tab's name: TgSeason gives PageSeason and
            // TgFirstTier gives PageFirstTier.
            eng::SceneObject* page =
                NMessageBoxSlots::AddChild(root, std::string("Page") + (kTabs[tab] + 2), 80.0f, -20.0f);
            // Both pages start hidden; a page appears when its toggle's handler runs with the
            // toggle on.
            page->SetActive(false);
            const NChallengeTemplateParts::List list =
                NChallengeTemplateParts::AddList(*page, 0.0f, 0.0f, kRowHeight);
            dialog->m_Grids.emplace_back(list.grid);
            dialog->m_ScrollViews.emplace_back(list.scroll);
            // Both tabs draw their rows from the same template, so they differ in the data they
            // list and not in layout.
            dialog->m_ChildPrefabs.push_back(NObjectTemplate::Find(kRewardRowPath));
            // The tabs are 200 apart: TgSeason at x -200 and TgFirstTier at x 0.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, kTabs[tab], -200.0f + 200.0f * tab,
                                                                 270.0f, kRewardTabGroup, kTabCaptions[tab]);
            toggle->onChange.emplace_back(
                [held, shown = eng::Ref<eng::SceneObject>(page), on = eng::Ref<eng::GuiToggle>(toggle), tab] {
                    // The toggle's value goes straight to SetActive, so the one handler both shows
                    // the page when switched on and hides it when switched off. This comes before
                    // the dialog is told, so OnChange_Toggle finds the page already in its new
                    // state.
                    if (eng::SceneObject* tabPage = shown.Get(); tabPage && on.Get()) {
                        tabPage->SetActive(on.Get()->Value());
                    }
                    if (NPanelSurvivalRewardTableDlg* table = held.Get()) {
                        table->OnChange_Toggle(tab);
                    }
                });
            dialog->m_Toggles.emplace_back(toggle);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, dialog, "OnClick_Close", "Label");
    });
}

// A troop hero on the league panel; a tap leads to the death temple's deck.
void RegisterHeroIcon() {
    NObjectTemplate::Register(kHeroIconPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(64, 64);
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->SpIcon = Sprite(root, "SpIcon", 0.0f, 0.0f);
        card->TxLevel = Label(root, "TxLevel", 0.0f, -40.0f);
        auto* button = root.AddComponent<eng::GuiButton>();
        button->onClick.emplace_back([] {
            // The icon template knows no manager, so the tap looks up the select scene's current
            // one. Without it the tap does nothing, and ChangeToSurvivalDeck itself drops the tap
            // during a screen fade.
            if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
                manager->ChangeToSurvivalDeck();
            }
        });
    });
}

NSurvivalInfoGui* BuildInfo(eng::SceneObject& root) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "NSurvivalInfoGui", -320.0f, 60.0f);
    auto* info = object->AddComponent<NSurvivalInfoGui>();
    info->m_sprTier = Sprite(*object, "sprTier", 0.0f, 220.0f);
    info->m_txTierNum = Label(*object, "txTierNum", 60.0f, 220.0f);
    info->m_txTier = Label(*object, "txTier", 0.0f, 190.0f);
    info->m_txSurvivalPoint = Label(*object, "txSurvivalPoint", 0.0f, 160.0f);
    info->m_txOverallRanking = Label(*object, "txOverallRanking", 0.0f, 130.0f);
    info->m_txTierRanking = Label(*object, "txTierRanking", 0.0f, 100.0f);
    info->m_txLastWave = Label(*object, "txLastWave", 0.0f, 70.0f);
    info->m_txLastWaveTime = Label(*object, "txLastWaveTime", 0.0f, 40.0f);
    info->m_txLastSurvivalPoint = Label(*object, "txLastSurvivalPoint", 0.0f, 10.0f);
    // The time label and the bar are built under this group, so hiding the group outside a season
    // hides both with one call.
    eng::SceneObject* timer = NMessageBoxSlots::AddChild(*object, "SeasonTimerGroup", 0.0f, -40.0f);
    info->m_SeasonTimerGroup = eng::Ref<eng::SceneObject>(timer);
    info->m_txEndSeasonTime = Label(*timer, "txEndSeasonTime", 0.0f, 0.0f);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(*timer, "SliderTime", 0.0f, -24.0f);
    bar->AddComponent<eng::GuiSprite>()->SetDimensions(240, 12);
    // A slider is created but held as a progress bar, since the panel does no more than set its
    // value.
    info->m_SliderTime = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiSlider>());
    // The counterpart of the timer group: UpdateTimer shows one of the two and hides the other,
    // depending on whether a season is on.
    info->m_NoneSeasonGroup = Mark(*object, "NoneSeasonGroup");
    info->m_NewRewardMark = Mark(*object, "NewRewardMark");
    // The template is just stored here. NSurvivalInfoGui::Start creates the icons from it, one
    // under each anchor added below.
    info->m_objIcon = NObjectTemplate::Find(kHeroIconPath);
    // The five anchors are centred around the panel's middle, at x -140, -70, 0, 70 and 140. Their
    // order is the slot order: Start walks this list, and the icon of the first anchor becomes
    // deck slot 1.
    for (int slot = 0; slot < kTroopSlots; ++slot) {
        const std::string name = "Icon" + std::to_string(slot + 1);
        info->m_wgtIcon.emplace_back(
            NMessageBoxSlots::AddChild(*object, name, -140.0f + 70.0f * slot, -110.0f));
    }
    return info;
}

// A ranking page under its toggle; the high ranking is shown first.
void AddRankPage(eng::SceneObject& root, NSceneSurvivalSelectRootGui& screen, const char* name,
                 RankingsType kind, float toggleX, bool on, const char* caption) {
    eng::SceneObject* page = NMessageBoxSlots::AddChild(root, std::string(name) + "List", 300.0f, 0.0f);
    // The page and its toggle get the same starting flag. If they differed, a page could be
    // visible while its toggle is off, until the next change.
    page->SetActive(on);
    auto* list = page->AddComponent<NSurvivalRankerListGui>();
    // The kind decides which ranking the page requests in OnEnable; left at None, the page would
    // log an error and act as a tier page.
    list->m_RankingsType = kind;
    const NChallengeTemplateParts::List rows =
        NChallengeTemplateParts::AddList(*page, 0.0f, 0.0f, kRowHeight);
    list->m_Scroll = eng::Ref<eng::GuiScrollView>(rows.scroll);
    list->m_Grid = eng::Ref<eng::GuiGrid>(rows.grid);
    list->m_Child = NObjectTemplate::Find(kRankRowPath);
    // Every page gets the group label, since the list redraw writes to it for all kinds.
    list->m_TierGroup = Label(*page, "TierGroup", 0.0f, 250.0f);
    // The step buttons exist on the tier page alone; the other rankings are not split by tier
    // group.
    if (kind == RankingsType::Tier) {
        NMessageBoxSlots::AddButton(*page, "Btn_Up", 200.0f, 250.0f, list, "OnClick_UpTierRankings", "Label");
        NMessageBoxSlots::AddButton(*page, "Btn_Down", -200.0f, 250.0f, list, "OnClick_DownTierRankings",
                                    "Label", "Label_Dn");
    }
    // Pages are kept in the order they are added, which RegisterRoot makes high, tier, friend and
    // hall of fame, so their indexes run from 0 to 3.
    screen.m_SurvivalRankListGui.emplace_back(list);
    eng::GuiToggle* toggle =
        NMessageBoxSlots::AddToggle(root, std::string("Tg") + name, toggleX, 300.0f, kPageGroup, caption);
    // Showing a page enables its list, so a tap on a toggle also causes a fresh request. The
    // handler holds the page and the toggle through Refs and does nothing when either has gone.
    toggle->onChange.emplace_back(
        [shown = eng::Ref<eng::SceneObject>(page), t = eng::Ref<eng::GuiToggle>(toggle)] {
            if (eng::SceneObject* target = shown.Get(); target && t.Get()) {
                target->SetActive(t.Get()->Value());
            }
        });
    toggle->SetStartsActive(on);
}

void RegisterRoot() {
    NObjectTemplate::Register(NSceneSurvivalSelectRootGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneSurvivalSelectRootGui>();
        // The screen reaches the league panel through this reference.
        screen->m_SurvivalInfoGui = eng::Ref<NSurvivalInfoGui>(BuildInfo(root));
        // Exactly one page is passed true, so a single list is visible at the start. The toggles
        // stand 130 apart, from x 200 to x 590.
        AddRankPage(root, *screen, "High", RankingsType::High, 200.0f, true, "Label_Ranking_High");
        AddRankPage(root, *screen, "Tier", RankingsType::Tier, 330.0f, false, "Label_Ranking_Tier");
        AddRankPage(root, *screen, "Friend", RankingsType::Friend, 460.0f, false, "Label_Ranking_Friend");
        AddRankPage(root, *screen, "HOF", RankingsType::HOF, 590.0f, false, "Label_Ranking_HOF");
        // Stored as a template, so opening the reward table does not depend on a dialog placed in
        // this screen.
        screen->m_PanelSurvivalReward = NObjectTemplate::Find(NPanelSurvivalRewardTableDlg::kPath);
        struct Button {
            const char* name;
            float x;
            float y;
            const char* op;
            const char* caption;
        };
        // One row per plain button: name, position, operation and caption. The operation is a text
        // that the compiler does not check, so it must match a name the screen registers.
        static constexpr Button kButtons[] = {
            {"Btn_Back", -560.0f, 300.0f, "OnClick_PreStage", "Tag_Back"},
            {"Btn_Deck", 20.0f, -300.0f, "OnClick_ChangeSurvivalDeck", "Label_DeckEdit"},
            {"Btn_RewardInfo", -180.0f, -300.0f, "OnClick_RewardInfo", "Tag_Reward"},
            {"Btn_SeasonReward", -380.0f, -300.0f, "OnClick_SeasonReward", "Label_RewardTab_Season"},
            {"Btn_Help", -560.0f, -300.0f, "OnClick_Help", "Tag_Help"},
        };
        for (const Button& button : kButtons) {
            NMessageBoxSlots::AddButton(root, button.name, button.x, button.y, screen, button.op, "Label",
                                        button.caption);
        }
        // Start and claim are built outside the table because the screen keeps references to their
        // objects.
        eng::GuiButton* start = NMessageBoxSlots::AddButton(root, "Btn_Start", 420.0f, -300.0f, screen,
                                                            "OnClick_StartSurvival", "Label");
        screen->m_BtnSurvivalGameObj = eng::Ref<eng::SceneObject>(&start->Owner());
        eng::GuiButton* claim = NMessageBoxSlots::AddButton(root, "Btn_SurvivalReward", 420.0f, -240.0f,
                                                            screen, "OnClick_SurvivalReward", "Label");
        screen->m_BtnSurvivalRewardObj = eng::Ref<eng::SceneObject>(&claim->Owner());
        // The score is a child of the claim button, 30 above its centre, so it moves, appears and
        // disappears with the button.
        screen->m_TxSurvivalScore = Label(claim->Owner(), "TxSurvivalScore", 0.0f, 30.0f);
    });
}

// Between waves: floor, time, points, the stage's rewards, continue and stop.
void RegisterInterval() {
    NObjectTemplate::Register(NPanelSurvivalIntervalGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelSurvivalIntervalGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 800, 560);
        // The waiting time is set on the panel by the template, so kContinueWait is the one place
        // to change it for this panel.
        panel->m_ContinueWaitTime = kContinueWait;
        panel->m_TxCaption = Label(root, "TxCaption", 0.0f, 220.0f);
        panel->m_TxSpendTime = Label(root, "TxSpendTime", 0.0f, 180.0f);
        panel->m_TxSurvivalScore = Label(root, "TxSurvivalScore", 0.0f, 140.0f);
        // Placed 40 above the Continue button, which stands at the same x with y -240, so the
        // count is read together with it.
        panel->m_TxContinueCount = Label(root, "TxContinueCount", 200.0f, -200.0f);
        NStageRewadFrame* rewards = NStageRewadFrame::AddTo(root, 0.0f);
        // A floor's row names what its clear and its first clear bring: the frame lists both (a clear's and
        // a drop's lines alone left the floors' row without an entry, and so without its lines).
        rewards->m_RewardWayTags = {NRewardWay::Clear, NRewardWay::Drop, NRewardWay::First};
        panel->m_StageRewadFrame = eng::Ref<NStageRewadFrame>(rewards);
        NMessageBoxSlots::AddButton(root, "Btn_Continue", 200.0f, -240.0f, panel, "OnClick_Continue", "Label",
                                    "Label_Common_Continue");
        NMessageBoxSlots::AddButton(root, "Btn_Stop", -200.0f, -240.0f, panel, "OnClick_Stop", "Label",
                                    "Label_Stop");
    });
}

// The result: league points, their counted change, survival points, tier, rewards and the result buttons.
void RegisterResult() {
    // The reward item is registered ahead of the result panel, whose builder looks it up for the
    // reward list.
    NObjectTemplate::Register(kRewardItemPath, "UI", [](eng::SceneObject& root) {
        auto* slot = root.AddComponent<NUpdateItemInfo>();
        slot->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCount", -20.0f));
    });
    NObjectTemplate::Register(NPanelSurvivalRewardGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelSurvivalRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_GamePlayTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GamePlayTime", 260.0f));
        // Order matters: ModeBattle becomes index 0 and ModeSelect index 1. The Next button
        // further down is attached to index 0, so swapping these lines would show it in the wrong
        // mode.
        panel->m_ModeGui.push_back(Mark(root, "ModeBattle"));
        panel->m_ModeGui.push_back(Mark(root, "ModeSelect"));
        panel->m_LastPoint = Label(root, "LastPoint", 0.0f, 200.0f);
        NUINumberCounter* change = NPanelRewardGui::AddCounter(root, "AddPoint", 160.0f);
        // The change in points counts for one second. The survival points' counter below gets no
        // duration here and keeps the one it was created with.
        change->m_CountDuration = 1.0f;
        panel->m_AddPoint = eng::Ref<NUINumberCounter>(change);
        panel->m_SurvivalPoint =
            eng::Ref<NUINumberCounter>(NPanelRewardGui::AddCounter(root, "SurvivalPoint", 120.0f));
        panel->m_GroupEmblem = Sprite(root, "GroupEmblem", -300.0f, 140.0f);
        panel->m_TierNum = Label(root, "TierNum", -300.0f, 100.0f);
        eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "RewardGui", 0.0f, 0.0f);
        auto* rewards = list->AddComponent<NSurvivalRewardGui>();
        // The grid gets an object of its own under the reward list, and NSurvivalRewardGui reaches
        // it through the inherited mGrid.
        rewards->mGrid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("RewardGrid", list)->AddComponent<eng::GuiGrid>());
        // Just the item template is set; m_prefabCard stays empty, as UpdateRewardData builds no
        // hero entries.
        rewards->m_prefabItem = NObjectTemplate::Find(kRewardItemPath);
        panel->m_RewardGui = eng::Ref<NSurvivalRewardGui>(rewards);
        panel->m_WaitNextView = 1.0f;
        // Next leaves the finished battle: the panel shows it only after a battle (over the select screen it
        // had nowhere to go).
        NMessageBoxSlots::AddButton(*panel->m_ModeGui[0], "Btn_Next", 300.0f, -250.0f, panel,
                                    "OnClick_RewardNext", "Label");
        // Attached to the root and not to a mode group, so closing works both after a battle and
        // over the select screen.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, panel, "OnClick_Close", "Label");
        // The button row is optional: if its template is not registered, the panel is built
        // without shortcuts and m_ButtonContainer stays empty.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            auto* shortcuts = row->GetComponent<NGameResultButtonContainer>();
            panel->m_ButtonContainer = eng::Ref<NGameResultButtonContainer>(shortcuts);
            // The panel opens over the select screen too (a claimed run), where it is the way to close it.
            shortcuts->ShowModeShortcut(shortcuts->m_BtnSurvival);
        }
    });
}

}  // namespace NSurvivalTemplates

// Registers the templates before the two scenes. The hero icon, rank row, reward row and reward
// table come ahead of the root, whose builder looks up three of them, and the reward row comes
// ahead of the table that uses it. Keeping this order means each lookup finds its template,
// whenever a builder runs.
void NSurvivalManager::RegisterScene() {
    NSurvivalTemplates::RegisterHeroIcon();
    NSurvivalTemplates::RegisterRankRow();
    NSurvivalTemplates::RegisterRewardRow();
    NSurvivalTemplates::RegisterRewardTable();
    NSurvivalTemplates::RegisterRoot();
    NSurvivalTemplates::RegisterInterval();
    NSurvivalTemplates::RegisterResult();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The result of Find is used without a check, so the UI root template has to be registered
        // before this scene is built.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NSurvivalManager");
        auto* manager = object->AddComponent<NSurvivalManager>();
        // The scene creates the manager alone; the session and the main screen are named by path
        // here, and the screen's path is the one RegisterRoot registers.
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = NSceneSurvivalSelectRootGui::kPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_SS_G_R_D_H;
    });
    eng::SceneManager::Register(NSurvivalDeckManager::kScenePath, [](eng::Scene&) {
        // The hero scene's builder does the rest of the work. The callback just chooses the
        // manager class, which makes the shared hero screen operate on the death temple troop.
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) { return object.AddComponent<NSurvivalDeckManager>(); });
    });
}
