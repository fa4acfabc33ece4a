// The league's scenes as the sample bundle lists them: the league scene with its manager and screen (the
// standing panel, the league's buttons, the ranking and history pages), the start dialog, the match
// selection and the endless run's two dialogs; the league deck scene on the hero scene's stage; and the
// league battle's field with the league battle screen, the intro, clear and result panels. The lists'
// templates are NChallengeListTemplates'.
#include "client/base/NClientPaths.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NFillSpring.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/gui/NUINumberCounter.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/grade/NHeroSealInfoGui.h"
#include "client/modes/challenge/NChallengeContinueDlg.h"
#include "client/modes/challenge/NChallengeContinueResultDlg.h"
#include "client/modes/challenge/NChallengeDeckManager.h"
#include "client/modes/challenge/NChallengeHistoryListGui.h"
#include "client/modes/challenge/NChallengeHistoryObjGui.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/modes/challenge/NChallengeListTemplates.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengePickManager.h"
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"
#include "client/modes/challenge/NChallengeTeamHpGui.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/modes/challenge/NPanelChallengeClearGui.h"
#include "client/modes/challenge/NPanelChallengeIntroGui.h"
#include "client/modes/challenge/NPanelChallengeRewardGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/challenge/NPanelChallengerRewardGui.h"
#include "client/modes/challenge/NSceneChallengeDeckRootGui.h"
#include "client/modes/challenge/NSceneChallengeGameRootGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/modes/challenge/NStartChallengeDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>
#include <string_view>

namespace {

// These paths work as keys: a template or scene is registered under one and later found under the
// same string. The start dialog, for example, is registered by RegisterStartDialog and looked up
// by RegisterRoot, so both must use the same constant.
constexpr const char* kScenePath = "bundle/scene/pvp/sceneChallenge";
constexpr const char* kDeckScenePath = "bundle/scene/pvp/sceneChallengeDeck";
constexpr const char* kBattleScenePath = "bundle/scene/pvp/scenePvp5006";
constexpr const char* kMainGuiPath = "bundle/gui/challenge/NSceneChallengeRootGuiPreFab.prefab";
constexpr const char* kStartDlgPath = "bundle/gui/challenge/NStartChallengeDlgPrefab.prefab";
constexpr const char* kSelectMatchPath = "bundle/gui/challenge/NPanelChallengeSelectMatchGui.prefab";
constexpr const char* kHistoryRowPath = "bundle/gui/challenge/NChallengeHistoryObjGui.prefab";
constexpr const char* kGameRootPath = "bundle/gui/challenge/NSceneChallengeGameRootGui.prefab";
// The start dialog's buttons count from 0 to 3, which stand for the NFormationType values 1 to 4.
constexpr int kFormations = 4;
constexpr int kMatchRows = 3;
constexpr int kSummaryRows = 5;

// The league's own names for the shared template parts.
eng::Ref<eng::GuiLabel> LeagueLabel(eng::SceneObject& parent, const char* name, float x, float y) {
    return NChallengeTemplateParts::Label(parent, name, x, y);
}

eng::Ref<eng::GuiSprite> LeagueSprite(eng::SceneObject& parent, const char* name, float x, float y) {
    return NChallengeTemplateParts::Sprite(parent, name, x, y);
}

eng::Ref<eng::SceneObject> LeagueMark(eng::SceneObject& parent, const char* name) {
    return NChallengeTemplateParts::Mark(parent, name);
}

// A hero display away from the screen, for a title hero's model.
eng::Ref<NPlayer> LeagueDisplay(eng::SceneObject& parent, const char* name, float x) {
    // The far negative y keeps the model out of the screen's view, while x keeps two displays
    // apart: the intro uses -3 and 3 at the same height.
    eng::SceneObject* unit = NMessageBoxSlots::AddChild(parent, name, x, -12000.0f);
    auto* ability = unit->AddComponent<NAbilityBase>();
    auto* player = unit->AddComponent<NPlayer>();
    // The ability and the player sit on the same object, and the player is given its ability here,
    // before a caller receives it.
    player->m_Ability = eng::Ref<NAbilityBase>(ability);
    return eng::Ref<NPlayer>(player);
}

// The standing panel: tier, points, ranks, rate, record, streak, the season's timer and the reward mark.
NChallengeInfoGui* BuildInfo(eng::SceneObject& root) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "NChallengeInfoGui", -320.0f, 60.0f);
    // The component belongs to the scene object made above. The returned pointer gives no
    // ownership, and RegisterRoot wraps it in a reference for the screen.
    auto* info = object->AddComponent<NChallengeInfoGui>();
    info->m_GroupEmblem = LeagueSprite(*object, "GroupEmblem", 0.0f, 220.0f);
    info->m_TierEmblem = LeagueSprite(*object, "TierEmblem", 60.0f, 220.0f);
    info->m_TireNum = LeagueLabel(*object, "TireNum", 100.0f, 220.0f);
    info->m_txTier = LeagueLabel(*object, "txTier", 0.0f, 180.0f);
    info->m_txTierPoint = LeagueLabel(*object, "txTierPoint", 0.0f, 150.0f);
    info->m_txOverallRankings = LeagueLabel(*object, "txOverallRankings", 0.0f, 120.0f);
    info->m_txTierRankings = LeagueLabel(*object, "txTierRankings", 0.0f, 90.0f);
    info->m_txWinningRate = LeagueLabel(*object, "txWinningRate", 0.0f, 60.0f);
    info->m_txWinLose = LeagueLabel(*object, "txWinLose", 0.0f, 30.0f);
    info->m_txWinningStreak = LeagueLabel(*object, "txWinningStreak", 0.0f, 0.0f);
    // The time label and the bar are children of this group, so one switch hides both.
    // NoneSeasonGroup hangs from the panel instead, which lets it be shown while the timer is
    // hidden.
    eng::SceneObject* timer = NMessageBoxSlots::AddChild(*object, "SeasonTimerGroup", 0.0f, -40.0f);
    info->m_SeasonTimerGroup = eng::Ref<eng::SceneObject>(timer);
    info->m_txEndSeasonTime = LeagueLabel(*timer, "txEndSeasonTime", 0.0f, 0.0f);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(*timer, "SliderTime", 0.0f, -24.0f);
    bar->AddComponent<eng::GuiSprite>()->SetDimensions(240, 12);
    // The field is typed as a GuiProgressBar and receives a GuiSlider, so code using the field
    // sees only the progress bar's side of it.
    info->m_SliderTime = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiSlider>());
    info->m_NoneSeasonGroup = LeagueMark(*object, "NoneSeasonGroup");
    info->m_NewRewardMark = LeagueMark(*object, "NewRewardMark");
    return info;
}

// One match of the history page: outcome, points, the opponent's name, guild, tier and points.
void RegisterHistoryRow() {
    NObjectTemplate::Register(kHistoryRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(520, 70);
        auto* row = root.AddComponent<NChallengeHistoryObjGui>();
        row->m_WinLose = LeagueLabel(root, "WinLose", -200.0f, 0.0f);
        row->m_GetPoint = LeagueLabel(root, "GetPoint", -120.0f, 0.0f);
        row->m_NickName = LeagueLabel(root, "NickName", 0.0f, 15.0f);
        row->m_GuildName = LeagueLabel(root, "GuildName", 0.0f, -15.0f);
        row->m_TireName = LeagueLabel(root, "TireName", 120.0f, 15.0f);
        row->m_PvpPoint = LeagueLabel(root, "PvpPoint", 120.0f, -15.0f);
        row->m_SpTitleCard = LeagueSprite(root, "SpTitleCard", -250.0f, 0.0f);
        // The order of these two pushes fixes the indices: Attack is 0 and Defence is 1. Code that
        // picks a mark by position depends on it.
        row->m_AttDefObjs.push_back(LeagueMark(root, "Attack"));
        row->m_AttDefObjs.push_back(LeagueMark(root, "Defence"));
        // The handler is bound by its name as text, with the row as its target. Renaming the
        // method without changing this string still compiles but breaks the button, which holds
        // for the other named operations here too.
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 230.0f, 0.0f, row, "OnClick_Visit", "Label");
    });
}

// The history page: hidden until its toggle turns on, which asks for the matches again.
eng::SceneObject* BuildHistory(eng::SceneObject& root) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "HistoryList", 300.0f, 0.0f);
    // Switched off before the list component is added, so the component starts out on an inactive
    // object.
    object->SetActive(false);
    auto* list = object->AddComponent<NChallengeHistoryListGui>();
    // The scroll view and the grid come back as plain pointers and are stored as references on the
    // list component, together with the template its rows are made from.
    const NChallengeTemplateParts::List rows = NChallengeListTemplates::AddPageList(*object, 76.0f);
    list->m_Scroll = eng::Ref<eng::GuiScrollView>(rows.scroll);
    list->m_Grid = eng::Ref<eng::GuiGrid>(rows.grid);
    // Needs the row template to be registered by the time the page is built. RegisterScene
    // registers it just before the root screen whose builder calls this.
    list->m_Child = NObjectTemplate::Find(kHistoryRowPath);
    list->m_NoneRankObj = LeagueMark(*object, "NoneRank");
    return object;
}

void RegisterRoot() {
    NObjectTemplate::Register(kMainGuiPath, "UI", [](eng::SceneObject& root) {
        // Added first because the pages and buttons below take the screen as their owner or click
        // target.
        auto* screen = root.AddComponent<NSceneChallengeRootGui>();
        screen->m_NChallengeInfoGui = eng::Ref<NChallengeInfoGui>(BuildInfo(root));
        screen->m_TxPvpPoint = LeagueLabel(root, "TxPvpPoint", 0.0f, 300.0f);
        screen->m_TxRank = LeagueLabel(root, "TxRank", 0.0f, 270.0f);
        screen->m_TxRecord = LeagueLabel(root, "TxRecord", 0.0f, 240.0f);
        // The ranking pages, then the history page, each shown while its toggle is on.
        NChallengeListTemplates::AddRankPages(root, *screen);
        NChallengeListTemplates::AddPage(root, *screen, "TgHistory", *BuildHistory(root), 530.0f, 300.0f,
                                         "Label_Ranking_History");
        // The lookup sits inside the builder. The root is registered before the start dialog, so
        // this relies on the screen being built after RegisterScene has gone through all its
        // registrations.
        screen->m_StartChallengeDlgPrefab = NObjectTemplate::Find(kStartDlgPath);
        screen->m_PanelChallengeReward = NObjectTemplate::Find(NChallengeListTemplates::kRewardTablePath);
        screen->m_SelectMathPrice = LeagueLabel(root, "SelectMathPrice", 220.0f, -350.0f);
        // One entry per button: name, position, the operation called on the screen, and a caption
        // key. A new button needs an entry here and an operation of the same name on
        // NSceneChallengeRootGui.
        struct Button {
            const char* name;
            float x;
            float y;
            const char* op;
            // Null where the button's name has a standard caption ("Btn_Back", "Btn_Start", "Btn_Reward").
            const char* caption;
        };
        static constexpr Button kButtons[] = {
            {"Btn_Back", -560.0f, 300.0f, "OnClick_PreStage", nullptr},
            {"Btn_Start", 420.0f, -300.0f, "OnClick_StartChallenge", nullptr},
            {"Btn_StartDlg", 420.0f, -240.0f, "StartChallengeDlg", "Label_Challenge_Mode"},
            {"Btn_SelectMatch", 220.0f, -300.0f, "OnClick_SelectMatch", "Pvp_SelectMatch"},
            {"Btn_Deck", 20.0f, -300.0f, "OnClick_ChangeChallengeDeck", "Label_DeckEdit"},
            {"Btn_Reward", -180.0f, -300.0f, "OnClick_OpenChallengeReward", nullptr},
            {"Btn_SeasonReward", -380.0f, -300.0f, "OnClick_PvpSeasonReward", "Label_RewardTab_Season"},
            {"Btn_Continue", 220.0f, -240.0f, "OnClick_ContinueDlg", "Label_Common_Continue"},
        };
        for (const Button& button : kButtons) {
            eng::GuiButton* made = NMessageBoxSlots::AddButton(root, button.name, button.x, button.y, screen,
                                                               button.op, "Label", button.caption);
            // The screen keeps a reference to this one button, picked out by its operation and not
            // by its position in the table. Wrapping the pointer in a string_view compares the
            // characters; a plain == on the two pointers would compare addresses.
            if (std::string_view(button.op) == "OnClick_SelectMatch") {
                screen->m_btnSelectMatch = eng::Ref<eng::GuiButton>(made);
            }
        }
    });
}

// The start dialog: a layout per formation with a hero widget per slot, the formation's name, the deck
// button and the start button.
void RegisterStartDialog() {
    NObjectTemplate::Register(kStartDlgPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStartChallengeDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        dialog->m_lbCampName = LeagueLabel(root, "lbCampName", 0.0f, 220.0f);
        // Has to run before the loop below, which searches the root for the hero widgets that
        // these layouts contain.
        dialog->m_CampDecks = NChallengeTemplateParts::AddCampDecks(root, "CampDeck", 0.0f, 60.0f);
        // A tapped hero leads to the league deck scene, which brings the dialog back on return.
        for (NUpdateCardInstInfo* card : root.GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
            // The click goes to the widget's own OnClick, so each slot answers for the hero it
            // shows.
            card->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(card, "OnClick");
        }
        // A button per formation: the dialog changes the troop's formation and redraws on the answer.
        const eng::Ref<NStartChallengeDlg> held(dialog);
        // Index 2, for example, makes Btn_Formation3 at x = -300 + 400 = 100, captioned with
        // formation 3, and hands 2 to OnClick_ChangeFormation. Name and caption count from 1, the
        // handler's argument from 0.
        for (int index = 0; index < kFormations; ++index) {
            eng::SceneObject* button = NMessageBoxSlots::AddChild(
                root, "Btn_Formation" + std::to_string(index + 1), -300.0f + 200.0f * index, -120.0f);
            // This button is put together by hand because its click has to carry an index, which
            // the named operations used elsewhere do not pass. It therefore needs its own size,
            // collider and label.
            auto* sprite = button->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(160, 60);
            sprite->SetCollider(true);
            // Captioned with the name of the formation it changes to.
            const char* name = NConstants::CampNameKey(static_cast<NFormationType>(index + 1));
            // The caption is handed over as the formation's name key through NTermCaption, not as
            // a finished text written into the label.
            NMessageBoxSlots::AddLabelAt(*button, "Label", 0.0f, 0.0f, 150)
                ->Owner()
                .AddComponent<NTermCaption>()
                ->Show(name);
            // Both values are captured by copy. The loop's index and the builder's locals no
            // longer exist when the button is pressed, so capturing them by reference would leave
            // the click reading dead variables.
            button->AddComponent<eng::GuiButton>()->onClick.emplace_back([held, index] {
                // Looked up at the time of the click, so a press that no longer finds the dialog
                // does nothing.
                if (NStartChallengeDlg* start = held.Get()) {
                    start->OnClick_ChangeFormation(index);
                }
            });
        }
        NMessageBoxSlots::AddButton(root, "Btn_DeckEdit", -300.0f, -270.0f, dialog,
                                    "OnClick_ChallengeDeckEdit", "Label", "Label_DeckEdit");
        NMessageBoxSlots::AddButton(root, "Btn_Start", 300.0f, -270.0f, dialog, "OnClick_StartChallengeGame",
                                    "Label");
    });
}

// One offered opponent: its filled and empty states, portrait, names, points, power and tier, and the
// detail and start buttons.
NChallengeSelectMatchObjGui* BuildMatchRow(eng::SceneObject& parent, int index) {
    // Rows go downwards in steps of 100: MatchObj1 lies at 140, MatchObj2 at 40 and MatchObj3 at
    // -60.
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, "MatchObj" + std::to_string(index + 1),
                                                          0.0f, 140.0f - 100.0f * index);
    auto* row = object->AddComponent<NChallengeSelectMatchObjGui>();
    // The opponent's widgets and both buttons hang from StateExist, so hiding that object hides
    // them together. StateNotExist is its sibling and is switched separately. A new widget that
    // describes the opponent belongs under exist, or it would stay visible on an empty row.
    eng::SceneObject* exist = NMessageBoxSlots::AddChild(*object, "StateExist", 0.0f, 0.0f);
    row->m_StateExist = eng::Ref<eng::SceneObject>(exist);
    row->m_StateNotExist = LeagueMark(*object, "StateNotExist");
    row->m_SpTitleCard = LeagueSprite(*exist, "SpTitleCard", -320.0f, 0.0f);
    row->m_NickName = LeagueLabel(*exist, "NickName", -180.0f, 20.0f);
    row->m_GuildName = LeagueLabel(*exist, "GuildName", -180.0f, -20.0f);
    row->m_PvpPoint = LeagueLabel(*exist, "PvpPoint", 0.0f, 20.0f);
    row->m_BattlePoint = LeagueLabel(*exist, "BattlePoint", 0.0f, -20.0f);
    row->m_GroupEmblem = LeagueSprite(*exist, "GroupEmblem", 120.0f, 0.0f);
    row->m_TireEmblem = LeagueSprite(*exist, "TireEmblem", 150.0f, 0.0f);
    row->m_TireName = LeagueLabel(*exist, "TireName", 120.0f, -30.0f);
    row->m_TireNum = LeagueLabel(*exist, "TireNum", 180.0f, 0.0f);
    // Both buttons call this row and not the panel, so the press already tells which of the
    // offered opponents is meant.
    NMessageBoxSlots::AddButton(*exist, "Btn_Detail", 220.0f, 0.0f, row, "OnClick_Detail", "Label",
                                "Label_Detail");
    NMessageBoxSlots::AddButton(*exist, "Btn_Start", 390.0f, 0.0f, row, "OnClick_StartGame", "Label");
    return row;
}

// The paid choice of opponents: the offered rows beside the player's own troop in its formation, and the
// close, change-troop and search-again buttons.
void RegisterSelectMatch() {
    NObjectTemplate::Register(kSelectMatchPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChallengeSelectMatchGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 1000, 640);
        // The rows are stored from top to bottom, so an index into m_MatchObjs is also the row's
        // place on the panel.
        for (int index = 0; index < kMatchRows; ++index) {
            panel->m_MatchObjs.emplace_back(BuildMatchRow(root, index));
        }
        panel->m_lbCampName = LeagueLabel(root, "lbCampName", 0.0f, -160.0f);
        // The same layout builder as in the start dialog, placed lower to leave room for the
        // opponents above it.
        panel->m_CampDecks = NChallengeTemplateParts::AddCampDecks(root, "CampDeck", 0.0f, -200.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, panel, "OnClick_Close", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_ChangeTroop", -300.0f, -290.0f, panel, "OnClick_ChangeTroop",
                                    "Label", "Label_ChangeTroop");
        NMessageBoxSlots::AddButton(root, "Btn_Research", 300.0f, -290.0f, panel, "OnClick_Research", "Label",
                                    "Label_Research");
    });
}

// The endless run's set-up (the cost and the four stop conditions) and its summary (a row per battle and
// the counts).
void RegisterContinueDialogs() {
    NObjectTemplate::Register(NChallengeContinueDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NChallengeContinueDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 500);
        dialog->m_txCost = LeagueLabel(root, "txCost", 0.0f, 160.0f);
        // Ties a toggle to its change handler and to the dialog field that keeps it. The pointer
        // to member lets one loop fill four different fields; a new condition takes a field in the
        // dialog and one entry in the table.
        struct Check {
            const char* name;
            const char* op;
            eng::Ref<eng::GuiToggle> NChallengeContinueDlg::*field;
            const char* caption;
        };
        static const Check kChecks[] = {
            {"checkLose", "OnToggle_Lose", &NChallengeContinueDlg::m_checkLose, "Label_PvpStop_Lose"},
            {"checkRankUp", "OnToggle_RankUp", &NChallengeContinueDlg::m_checkRankUp, "Label_PvpStop_RankUp"},
            {"checkRankDown", "OnToggle_RankDown", &NChallengeContinueDlg::m_checkRankDown,
             "Label_PvpStop_RankDown"},
            {"checkHonorMax", "", &NChallengeContinueDlg::m_checkHonorMax, "Label_PvpStop_HonorMax"},
        };
        float y = 100.0f;
        // Starting at 100 and dropping by 50 each time, the four toggles lie at 100, 50, 0 and
        // -50.
        for (const Check& check : kChecks) {
            // Each condition its own group: the conditions are chosen independently.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, check.name, 0.0f, y, 0, check.caption);
            // A handler is bound only if the entry names an operation. The toggle is stored in its
            // field either way, so the dialog can still reach it.
            if (*check.op != '\0') {
                toggle->onChange.emplace_back(dialog, check.op);
            }
            dialog->*check.field = eng::Ref<eng::GuiToggle>(toggle);
            y -= 50.0f;
        }
        NMessageBoxSlots::AddButton(root, "Btn_Start", 200.0f, -200.0f, dialog, "ChanllengeContinue",
                                    "Label");
    });
    NObjectTemplate::Register(NChallengeContinueResultDlg::kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NChallengeContinueResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        // Each summary row is spread over five parallel vectors, which all get one entry per pass.
        // The same index has to mean the same row in each, so an element must not be added to or
        // left out of just one of them. The rows lie at 180, 120, 60, 0 and -60.
        for (int row = 0; row < kSummaryRows; ++row) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "Result" + std::to_string(row + 1),
                                                                  0.0f, 180.0f - 60.0f * row);
            dialog->m_Objects.emplace_back(object);
            dialog->m_Pictures.push_back(LeagueSprite(*object, "Picture", -200.0f, 0.0f));
            dialog->m_Names.push_back(LeagueLabel(*object, "Name", 0.0f, 0.0f));
            dialog->m_Wins.push_back(LeagueMark(*object, "Win"));
            dialog->m_Loses.push_back(LeagueMark(*object, "Lose"));
        }
        dialog->m_WinningRate = LeagueLabel(root, "WinningRate", -200.0f, -160.0f);
        dialog->m_TotalCount = LeagueLabel(root, "TotalCount", 0.0f, -160.0f);
        dialog->m_WinCount = LeagueLabel(root, "WinCount", 150.0f, -160.0f);
        dialog->m_LoseCount = LeagueLabel(root, "LoseCount", 300.0f, -160.0f);
    });
}

// One side's team gauge: points, name, title picture and the summed hit points' bar.
NChallengeTeamHpGui* BuildTeamHp(eng::SceneObject& root, const char* name, float x) {
    // Used for both sides of the battle; only the object's name and its x differ, and the height
    // is the same.
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, x, 300.0f);
    auto* gauge = object->AddComponent<NChallengeTeamHpGui>();
    gauge->m_TxPvpPoint = LeagueLabel(*object, "TxPvpPoint", 0.0f, 30.0f);
    gauge->m_TxNickName = LeagueLabel(*object, "TxNickName", 0.0f, 0.0f);
    gauge->m_SpTitlePic = LeagueSprite(*object, "SpTitlePic", -150.0f, 0.0f);
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(*object, "SpTeamHp", 0.0f, -30.0f);
    // The gauge and the NFillSpring below both refer to this one sprite, so the spring works on
    // the very bar that the gauge knows as its hit points.
    auto* sprite = bar->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(300, 16);
    gauge->m_SpTeamHp = eng::Ref<eng::GuiSprite>(sprite);
    auto* spring = bar->AddComponent<NFillSpring>();
    spring->m_SelfdBar = eng::Ref<eng::GuiSprite>(sprite);
    gauge->m_fillTeamHp = eng::Ref<NFillSpring>(spring);
    return gauge;
}

void RegisterBattleScreen() {
    NObjectTemplate::Register(kGameRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneChallengeGameRootGui>();
        // Sets up the general battle screen on this root and component first; the lines below add
        // what only the league has: the team gauges, emblems, tier numbers and time label.
        NSceneGameRootGui::BuildScreen(root, *screen);
        screen->m_PvpTeamHpGui_L =
            eng::Ref<NChallengeTeamHpGui>(BuildTeamHp(root, "PvpTeamHpGui_L", -360.0f));
        screen->m_PvpTeamHpGui_R = eng::Ref<NChallengeTeamHpGui>(BuildTeamHp(root, "PvpTeamHpGui_R", 360.0f));
        // The player's own emblem and number are on the left and the opponent's mirror them on the
        // right, as with the gauges: -560 against 560 and -520 against 520.
        screen->m_MyChallengeEmblem = LeagueSprite(root, "MyChallengeEmblem", -560.0f, 300.0f);
        screen->m_EnemyChallengeEmblem = LeagueSprite(root, "EnemyChallengeEmblem", 560.0f, 300.0f);
        screen->m_MyChallengeTierNum = LeagueLabel(root, "MyChallengeTierNum", -520.0f, 300.0f);
        screen->m_EnemyChallengeTierNum = LeagueLabel(root, "EnemyChallengeTierNum", 520.0f, 300.0f);
        screen->m_TimeLabel = LeagueLabel(root, "TimeLabel", 0.0f, 320.0f);
    });
}

// The versus presentation: each side's title hero display, names, tiers, points and order sums.
void RegisterIntro() {
    NObjectTemplate::Register(NPanelChallengeIntroGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChallengeIntroGui>();
        panel->m_MyLeaderPlayer = LeagueDisplay(root, "MyLeaderPlayer", -3.0f);
        panel->m_EnemyLeaderPlayer = LeagueDisplay(root, "EnemyLeaderPlayer", 3.0f);
        // Fills the Side it is handed and returns the object holding those widgets, so one call
        // serves two fields: the single widgets in m_My and the whole group in m_MyRankInfo.
        // Capturing root by reference works because the lambda is used only within this builder.
        const auto side = [&root](NPanelChallengeIntroGui::Side& widgets, const char* name, float x) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, x, 0.0f);
            widgets.LeaderCard = LeagueLabel(*object, "LeaderCard", 0.0f, 120.0f);
            widgets.UserName = LeagueLabel(*object, "UserName", 0.0f, 90.0f);
            widgets.ChallengeTierGroup = LeagueLabel(*object, "ChallengeTierGroup", 0.0f, 60.0f);
            widgets.ChallengePoint = LeagueLabel(*object, "ChallengePoint", 0.0f, 30.0f);
            widgets.ChallengeEmblem = LeagueSprite(*object, "ChallengeEmblem", -60.0f, 0.0f);
            widgets.ChallengeTier = LeagueSprite(*object, "ChallengeTier", 0.0f, 0.0f);
            widgets.ChallengeTierNum = LeagueLabel(*object, "ChallengeTierNum", 60.0f, 0.0f);
            widgets.SkillOrder = LeagueLabel(*object, "SkillOrder", 0.0f, -30.0f);
            widgets.UltiOrder = LeagueLabel(*object, "UltiOrder", 0.0f, -60.0f);
            return eng::Ref<eng::SceneObject>(object);
        };
        panel->m_MyRankInfo = side(panel->m_My, "My", -320.0f);
        panel->m_EnemyRankInfo = side(panel->m_Enemy, "Enemy", 320.0f);
    });
    // The clear panel is registered along with the intro. It has just its component and a close
    // button that calls DestroySelf on it, so the component must be added before the button looks
    // it up as its target.
    NObjectTemplate::Register(NPanelChallengeClearGui::kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelChallengeClearGui>();
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f,
                                    root.GetComponent<NPanelChallengeClearGui>(), "DestroySelf", "Label");
    });
}

// The result panel: banners, points and their counted change, tier, remaining points, streak, the tier-down
// warning, honour and trophies in the reward group, the result buttons, and the title hero beside it.
void RegisterRewardPanel() {
    NObjectTemplate::Register(NPanelChallengerRewardGui::kChallengePath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChallengerRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_GamePlayTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GamePlayTime", 260.0f));
        // The marks for both outcomes are made, since one template serves a win and a loss alike.
        panel->m_PvpWin = LeagueMark(root, "PvpWin");
        panel->m_PvpLose = LeagueMark(root, "PvpLose");
        panel->m_BgPvpWin = LeagueMark(root, "BgPvpWin");
        panel->m_BgPvpLose = LeagueMark(root, "BgPvpLose");
        panel->m_GroupEmblem = LeagueSprite(root, "GroupEmblem", -300.0f, 140.0f);
        panel->m_TierNum = LeagueLabel(root, "TierNum", -300.0f, 100.0f);
        panel->m_TierName = LeagueLabel(root, "TierName", -300.0f, 60.0f);
        panel->m_PvpLastPoint = LeagueLabel(root, "PvpLastPoint", 0.0f, 180.0f);
        NUINumberCounter* change = NPanelRewardGui::AddCounter(root, "PvpAddPoint", 140.0f);
        // Counted up over a second, so the shown change carries its sign.
        change->m_CountDuration = 1.0f;
        panel->m_PvpAddPoint = eng::Ref<NUINumberCounter>(change);
        panel->m_NextGradeRemainPoint = LeagueLabel(root, "NextGradeRemainPoint", 0.0f, 100.0f);
        panel->m_PvpSerialWin = LeagueLabel(root, "PvpSerialWin", 0.0f, 60.0f);
        panel->m_Degradation = LeagueMark(root, "Degradation");
        // Honour, trophies, the trophy bonus and the reward grid are children of this object, so
        // switching it switches them together. It is held twice, as m_RewardInfo and as an entry
        // of m_RewardContainers, and a change made through one shows through the other.
        eng::SceneObject* rewards = eng::SceneObject::Create("RewardInfo", &root);
        panel->m_RewardInfo = eng::Ref<eng::SceneObject>(rewards);
        panel->m_RewardContainers.emplace_back(rewards);
        panel->m_HonorPoint = LeagueLabel(*rewards, "HonorPoint", 250.0f, 180.0f);
        panel->m_TrophyCount = LeagueLabel(*rewards, "TrophyCount", 250.0f, 140.0f);
        panel->m_TrophyBonus = LeagueLabel(*rewards, "TrophyBonus", 250.0f, 100.0f);
        // The grid is left empty here; the builder supplies only the container for the reward
        // entries.
        eng::SceneObject* list = eng::SceneObject::Create("RewardGrid", rewards);
        panel->m_Grid = eng::Ref<eng::GuiGrid>(list->AddComponent<eng::GuiGrid>());
        panel->m_WaitNextView = 1.0f;

        // The title hero stands beside the panel.
        auto* model = root.AddComponent<NPanelChallengeRewardGui>();
        // The root carries two components whose names differ by one letter.
        // NPanelChallengeRewardGui gets the hero display, while NPanelChallengerRewardGui above
        // holds the texts, marks and buttons of the result.
        model->m_ResultPlayer = LeagueDisplay(root, "ResultPlayer", 0.0f);

        NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, panel, "OnClick_RewardNext", "Label");
        // The result buttons have a template of their own. If the lookup finds none, the panel is
        // built without them and m_ButtonContainer stays unset; otherwise they become a child of
        // this panel.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            panel->m_ButtonContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
    });
}

}  // namespace

// Fills the template and scene registries that the builders here look things up in, so it has to
// run before any league scene is loaded. The three scenes come last and refer to the templates by
// path or through their managers.
void NChallengeManager::RegisterScene() {
    NChallengeListTemplates::Register();
    RegisterHistoryRow();
    RegisterRoot();
    RegisterStartDialog();
    RegisterSelectMatch();
    RegisterContinueDialogs();
    RegisterBattleScreen();
    RegisterIntro();
    RegisterRewardPanel();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // Needs the UI root's template to be registered by the time the scene is loaded. The root
        // is instantiated before the manager's object is created.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        eng::SceneObject* object = eng::SceneObject::Create("NChallengeManager");
        auto* manager = object->AddComponent<NChallengeManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        // The scene does not build the league screen itself: the manager is handed the path of its
        // template, the one that RegisterRoot registers.
        manager->m_MainGuiPath = kMainGuiPath;
        manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    });
    eng::SceneManager::Register(kDeckScenePath, [](eng::Scene&) {
        // The hero scene's builder is given two callbacks. The first adds the league's buttons and
        // returns the deck manager, the second returns the picker, so the hero stage is reused
        // with the league's own control.
        NRtHeroManager::BuildScene(
            [](eng::SceneObject& object) {
                // The league scene's buttons over the hero screen's deck: back, the hero sale and seal
                // dialogs (their templates belong to the hero screens), and the sale's result panel. On the
                // GUI camera beside the hero screen, so that its buttons are drawn and hit.
                eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
                // Without an object named "UI Camera" the overlay is placed under the object that
                // the callback was given.
                eng::SceneObject* screen =
                    eng::SceneObject::Create("NSceneChallengeDeckRootGui", camera ? camera : &object);
                auto* deck = screen->AddComponent<NSceneChallengeDeckRootGui>();
                // In front of the hero screen, whose own back button lies at the same place: the league's
                // back takes the touch, as the player sees it on top.
                screen->AddComponent<eng::GuiPanel>()->SetDepth(1);
                deck->m_HeroSellPrefab = NObjectTemplate::Find(NHeroSellInfoGui::kPrefabPath);
                deck->m_HeroSealPrefab = NObjectTemplate::Find(NHeroSealInfoGui::kPrefabPath);
                deck->m_HeroSellRewardGui = NObjectTemplate::Find(NConstants::NSellRewardGui_Path);
                // Captures by reference, which holds because it is called only within this
                // callback, while screen and deck still exist. The caption is set through
                // ShowButtonTerm after the button is made, and the three buttons stand 160 apart
                // at x -560, -400 and -240.
                const auto button = [&](const char* name, float x, float y, const char* operation,
                                        const char* term) {
                    NMessageBoxSlots::ShowButtonTerm(
                        *NMessageBoxSlots::AddButton(*screen, name, x, y, deck, operation, "Label"), term);
                };
                button("Btn_Back", -560.0f, 300.0f, "OnClick_PreStage", "Label_Back");
                button("Btn_Sell", -400.0f, 300.0f, "OnClick_OpenHeroSellDlg", "Label_Common_Sell");
                button("Btn_Seal", -240.0f, 300.0f, "OnClick_OpenHeroSealDlg", "Label_Hero_Seal");
                // The manager goes on the object that the builder passed in, not on the overlay,
                // and is returned so that the builder has it.
                return object.AddComponent<NChallengeDeckManager>();
            },
            // Its picker brings a hero's detail back to the league deck.
            [](eng::SceneObject& object) { return object.AddComponent<NChallengePickManager>(); });
    });
    // The league stage's field carries the league's own battle screen.
    eng::SceneManager::Register(kBattleScenePath, [](eng::Scene&) {
        // The field builder receives the path under which RegisterBattleScreen registered the
        // league's screen; the second member is left at its default.
        NBattleContent::BuildField({kGameRootPath, {}});
    });
}
