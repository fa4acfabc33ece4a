/*
 * Drives the walk as a state machine that is looked at once a frame: it queues text commands into
 * a CommandPlayer and takes its next decision only when that player has gone idle. The legs run
 * from clearing the lobby and tapping the adventure button, through moving the map until the
 * wanted selector is up, to letting the start dialog settle and reporting its power line. Whatever
 * the map shows is read anew before each tap, so no route is planned ahead. The static helpers
 * read the game's singletons directly and need no walk object. A reason to give up goes into
 * m_StuckAt, after which a frame does no more than tick the player.
 */
#include "testing/player/MapWalk.h"
#include "testing/player/LoginWalk.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureDifficulty.h"
#include "client/modes/adventure/NAdventureSlotSelectGui.h"
#include "client/modes/adventure/NAdventureWorldMapDlg.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "testing/player/WalkStep.h"

#include <algorithm>

namespace testing_player {

// The player is built from the member, not the parameter, which has been moved from by then; this
// relies on m_Report being declared before m_Player.
MapWalk::MapWalk(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Player(m_Report) {
    m_Player.SetNumbered(false);
}

void MapWalk::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void MapWalk::Play(const std::vector<std::string>& commands) {
    PlayLines(m_Player, commands, m_Lines);
}

void MapWalk::OnFrame() {
    // Ticked before the check below, so commands still queued go on running after the walk has
    // ended, and a player that falls idle in this frame is acted on in the same frame.
    m_Player.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    if (!m_Started) {
        m_Started = true;
        // A lobby entered again shows the entry popups it queued (an unclaimed attendance board) first.
        Play({"wait 1s"});
    } else if (m_Player.Idle() && m_Leg == Leg::Enter) {
        // One popup is closed per look. The leg stays Enter, so after the wait the lobby is
        // checked again; two boards on top of each other take two rounds before the adventure
        // button is tapped.
        if (const std::optional<Popup> popup = LobbyPopup()) {
            Step(popup->step);
            Play({popup->close, "wait 1s"});
            return;
        }
        // The end of a tutorial lets the package offers show: a player closes the one over the lobby.
        const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
        // LobbyPopup knows this dialog too, but reports it only with its close button up. Here it
        // is enough that the dialog is open, and the tap is left to the player.
        if (std::any_of(dialogs.begin(), dialogs.end(),
                        [](const DialogView& dialog) { return dialog.name == "NPackageDlg"; })) {
            Step("the package offer over the lobby: closed");
            Play({"tap NPackageDlg/Btn_Close", "wait 1s"});
            return;
        }
        Step("to the adventure map");
        // The map's first chapter asks its information under the cover: the dump waits for it to lift.
        Play({"tap NSceneLobbyRootGui/Btn_Adventure", "wait scene sceneAdventure", "wait 2s", "dump"});
        // Set at once, yet the Select branch runs only with the player idle, so the scene wait and
        // the dump are over before the map is searched.
        m_Leg = Leg::Select;
    } else if (m_Player.Idle() && m_Leg == Leg::Select) {
        SelectNextStage();
    } else if (m_Player.Idle() && m_Leg == Leg::Dialog) {
        // The dialog opens after its 0.6 s opener; its power line is read once it has drawn.
        if (!NStartAdventureGameDlg::sm_Instance.Get()) {
            // The count starts over while the dialog is absent, so it measures how long the dialog
            // has stood. With kDialogSettle at 30 the line is read on the 31st such frame.
            m_DialogFrames = 0;
        } else if (++m_DialogFrames > kDialogSettle) {
            Step(PowerLine());
            m_Leg = Leg::Done;
        }
    }
    // Quiet time counts only while no command is running; a command that hangs is the player's own
    // to report through its Stuck(). The Dialog leg is where this matters: it queues nothing while
    // it waits, so a dialog that does not open ends the walk here.
    if (m_Player.Idle() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

// Enters at the Select leg, leaving out the lobby's popups and button, with a fresh allowance of
// moves. m_StuckAt is not cleared, so this follows a walk that ended well.
void MapWalk::SelectAgain() {
    Play({"wait scene sceneAdventure", "wait 2s"});
    m_Leg = Leg::Select;
    m_Moves = 0;
    m_Quiet.Reset();
}

// Clearing m_Started makes the next frame play the one-second wait again, which gives the lobby
// time to show its popups before they are looked for.
void MapWalk::Restart() {
    m_Started = false;
    m_Moves = 0;
    m_Leg = Leg::Enter;
    m_Quiet.Reset();
}

bool MapWalk::IsCampaignStage(const NStageData& row) {
    // The world range is half open: World1 counts, AdvMax does not. Rows with a chapter below 1
    // are left out.
    return row.m_GameMode == NGameMode::Adventure && row.m_Chapter >= 1 &&
           row.m_World >= NAdvStageDepth::World1 && row.m_World < NAdvStageDepth::AdvMax;
}

std::vector<std::shared_ptr<const NStageData>> MapWalk::CampaignStages() {
    std::vector<std::shared_ptr<const NStageData>> stages;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, row] : data->DATA_STAGE_MAP()) {
            if (row && IsCampaignStage(*row)) {
                stages.push_back(row);
            }
        }
    }
    // Sorted here so that callers do not depend on the table's own order.
    std::ranges::sort(stages, {}, &NStageData::m_StageIndex);
    return stages;
}

// Keeps the lowest index above the progress in one pass, so the progress need not be a stage
// itself: with stages 3, 5 and 8, a progress of 4 gives 5 and a progress of 8 gives null. Null
// also comes back without a data manager.
std::shared_ptr<const NStageData> MapWalk::NextStage(int progress) {
    std::shared_ptr<const NStageData> next;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, row] : data->DATA_STAGE_MAP()) {
            if (row && IsCampaignStage(*row) && row->m_StageIndex > progress &&
                (!next || row->m_StageIndex < next->m_StageIndex)) {
                next = row;
            }
        }
    }
    return next;
}

// The map is asked first, so it wins should both screens exist at once.
MapWalk::Standing MapWalk::Where() {
    if (NSceneAdventureRootGui::sm_Instance.Get()) {
        return Standing::Map;
    }
    return NSceneLobbyRootGui::sm_Instance.Get() ? Standing::Lobby : Standing::Changing;
}

std::shared_ptr<const NStageData> MapWalk::NextStageOfAccount() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? NextStage(user->GetStageDepth(NStageDepth::Adventure)) : nullptr;
}

// The next stage's selector is tapped as a finger would, once the map shows the next stage's place; on an
// account past every stage, the map's last.
void MapWalk::SelectNextStage() {
    NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!map || !user) {
        m_StuckAt = "\"" + m_LastStep + "\": the adventure map is not open";
        return;
    }
    const int progress = user->GetStageDepth(NStageDepth::Adventure);
    const std::shared_ptr<const NStageData> wanted = NextStage(progress);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NAdventureSlotSelectGui* chosen = nullptr;
    for (const eng::Ref<eng::SceneObject>& object : map->m_SlotSelectGuiList) {
        eng::SceneObject* selector = object.Get();
        const NAdventureSlotSelectGui* gui =
            selector ? selector->GetComponent<NAdventureSlotSelectGui>() : nullptr;
        // A selector that is not up is passed over even if it carries the wanted stage; the walk
        // then moves the map instead of tapping something hidden.
        if (!gui || !CommandPlayer::IsUp(selector)) {
            continue;
        }
        // Past every stage, the map's last campaign stage (not the crystal dungeon's entrance).
        const auto row = data ? data->FindStageData(gui->StageIndex()) : nullptr;
        // The row and campaign tests belong only to the case without a wanted stage, which keeps
        // the highest index: selectors 5, 7 and 6 leave 7 chosen.
        if (wanted ? gui->StageIndex() == wanted->m_StageIndex
                   : row && IsCampaignStage(*row) && (!chosen || gui->StageIndex() > chosen->StageIndex())) {
            chosen = gui;
        }
    }
    // One move per look, with the leg left at Select, so the next idle frame judges the changed
    // screen afresh. Twelve moves may be played; the thirteenth look without the selector gives
    // up.
    if (!chosen && wanted) {
        if (++m_Moves > kMostMoves) {
            m_StuckAt = "\"" + m_LastStep + "\": the map did not come to the next stage " +
                        std::to_string(wanted->m_StageIndex) + " in " + std::to_string(kMostMoves) + " moves";
        } else if (const std::optional<Move> move = MoveTowards(*wanted)) {
            Step(move->step);
            Play(move->commands);
        } else {
            // This is also the end when the map already shows the right world, difficulty and
            // chapter but the selector is not up, since MoveTowards then has nothing left to
            // offer.
            m_StuckAt = "\"" + m_LastStep + "\": the map offers no way to the next stage " +
                        std::to_string(wanted->m_StageIndex) + " (world " +
                        std::to_string(static_cast<int>(wanted->m_World)) + ", chapter " +
                        std::to_string(wanted->m_Chapter) + " at " +
                        eng::EnumToString(wanted->m_LevelOfDifficulty) + ") past the progress " +
                        std::to_string(progress);
        }
        return;
    }
    if (!chosen) {
        m_StuckAt = "\"" + m_LastStep + "\": no stage selector on the map (progress " +
                    std::to_string(progress) + ")";
        return;
    }
    m_Moves = 0;
    // The selectors share one name: the command's path counts the chosen one among its siblings.
    m_Player.Add(CommandPlayer::TapLine(chosen->Owner()), ++m_Lines);
    Step(std::string(wanted ? "tap the selector of the next stage "
                            : "every stage is cleared: tap the map's last stage ") +
         std::to_string(chosen->StageIndex()) + " (chapter " + std::to_string(chosen->Chapter()) + ", slot " +
         std::to_string(chosen->Slot()) + ")");
    m_Leg = Leg::Dialog;
    // Without this, a second round after SelectAgain would start from the last round's full count
    // and read the dialog before it had settled.
    m_DialogFrames = 0;
}

// A remembered world or chapter below 1 is read as 1, the same floor MoveTowards uses, so both
// agree on what the map shows.
bool MapWalk::Shows(const NStageData& stage) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return NSceneAdventureRootGui::sm_Instance.Get() && user &&
           std::max(user->LastAdvWorld(), 1) == static_cast<int>(stage.m_World) &&
           std::max(user->LastChapter(), 1) == stage.m_Chapter &&
           user->LastLevelOfDifficulty() == stage.m_LevelOfDifficulty;
}

// Open dialogs are answered first, then world, difficulty and chapter are compared in that order.
// The world goes before the chapter because its dialog picks a chapter as well. Reaching another
// world thus takes two calls: one taps the world button, the next taps the chapter in the dialog
// it opened.
std::optional<MapWalk::Move> MapWalk::MoveTowards(const NStageData& stage) {
    NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!map || !user || !data) {
        return std::nullopt;
    }
    const std::string difficulty = eng::EnumToString(stage.m_LevelOfDifficulty);
    const int world = static_cast<int>(stage.m_World);
    // A button that is not up yields no move, which the caller reports as the map offering no way.
    // The wait gives the screen time to change before it is read again.
    const auto tap = [](const eng::SceneObject* button, std::string step) -> std::optional<Move> {
        if (!CommandPlayer::IsUp(button)) {
            return std::nullopt;
        }
        return Move{std::move(step), {CommandPlayer::TapLine(*button), "wait 2s"}};
    };
    // A dialog the last move opened: its choice.
    if (const NAdventureWorldMapDlg* dialog = NAdventureWorldMapDlg::sm_Instance.Get();
        dialog && static_cast<int>(dialog->m_SelectWorld) == world) {
        // The dialog's children are numbered within the world, so the world's offset is taken off:
        // with an offset of 10, chapter 12 is the child "Chapter2".
        const int number = stage.m_Chapter - data->GetLastChaterIndex(stage.m_World);
        return tap(
            dialog->Owner().FindChild("Chapter" + std::to_string(number)),
            "world " + std::to_string(world) + "'s dialog: tap chapter " + std::to_string(stage.m_Chapter));
    }
    // The toggle is found by the enum's text, so that text and the child's name have to match.
    if (const NAdventureDifficulty* dialog = eng::World::Get().FindObjectOfType<NAdventureDifficulty>()) {
        return tap(dialog->Owner().FindChild("Tg_" + difficulty), "the difficulty dialog: tap " + difficulty);
    }
    const int shownWorld = std::max(user->LastAdvWorld(), 1);
    const int shownChapter = std::max(user->LastChapter(), 1);
    if (shownWorld != world) {
        return tap(map->Owner().FindChild("ChapterGrid/BtnChapter_" + std::to_string(world)),
                   "to world " + std::to_string(world) + ": tap its world button");
    }
    if (user->LastLevelOfDifficulty() != stage.m_LevelOfDifficulty) {
        return tap(map->Owner().FindChild("Btn_Difficulty"),
                   "to " + difficulty + ": tap the difficulty button");
    }
    if (shownChapter != stage.m_Chapter) {
        // One tap per call: from chapter 2 to 5 the right arrow is chosen, and the shown chapter
        // is compared again before another tap.
        const bool right = stage.m_Chapter > shownChapter;
        return tap((right ? map->m_ScrollObjRight : map->m_ScrollObjLeft).Get(),
                   "to chapter " + std::to_string(stage.m_Chapter) + ": tap the chapter arrow " +
                       (right ? "right" : "left"));
    }
    return std::nullopt;
}

namespace {

// A missing label reads as empty text, which Estimate relies on to fall back.
std::string TextOf(const eng::Ref<eng::GuiLabel>& label) {
    const eng::GuiLabel* shown = label.Get();
    return shown ? shown->Text() : std::string();
}

}  // namespace

std::optional<MapWalk::Popup> MapWalk::LobbyPopup() {
    static const std::pair<const char*, const char*> kPopups[] = {
        {"NAttendanceDlgPrefab", "the attendance board"},
        {"NEventAttendanceDlgPrefab", "the event attendance board"},
        {"NPackageDlg", "the package offer"},
        {"NLobbyNotifyManagerGui", "the notification board"},
    };
    const std::vector<DialogView> open = CommandPlayer::OpenDialogs();
    for (const auto& [name, what] : kPopups) {
        const eng::SceneObject* close = eng::World::Get().Find(std::string(name) + "/Btn_Close");
        // A popup that is open without its close button up is skipped and the later entries are
        // still tried, so the table's order decides which of several is closed first.
        if (std::ranges::any_of(open, [name](const DialogView& view) { return view.name == name; }) &&
            CommandPlayer::IsUp(close)) {
            return Popup{std::string(what) + " over the lobby: closed",
                         "tap " + std::string(name) + "/Btn_Close"};
        }
    }
    return std::nullopt;
}

std::string MapWalk::Estimate() {
    const NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    if (!dialog) {
        return {};
    }
    const std::string comparison = TextOf(dialog->m_lbDeckTotalPower_Adv);
    // The _Adv label is preferred; the _Epic one is read only when the first is missing or blank.
    return comparison.empty() ? TextOf(dialog->m_lbDeckTotalPower_Epic) : comparison;
}

std::string MapWalk::PowerLine() {
    NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    if (!dialog) {
        return "start dialog: not open";
    }
    auto text = TextOf;
    const std::string comparison = Estimate();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage instance or a tried stage the line is still written, with stage 0.
    std::shared_ptr<const NStageData> tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    // The enemy's estimate is a number of the dialog's, not a label: it is written as the troop's power
    // shows.
    return "start dialog: stage " + std::to_string(tried ? tried->m_StageIndex : 0) + ", troop " +
           std::to_string(NCardTroopInven::SelectedTroopsNo()) + " power " +
           text(dialog->m_lbMyDeckTroopPower) + " against the enemy's " +
           NUtil::GetMoneyString(std::to_string(dialog->m_EnemyTotalPower)) + " (" + comparison + ")";
}

}  // namespace testing_player
