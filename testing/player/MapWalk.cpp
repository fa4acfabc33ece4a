#include "testing/player/MapWalk.h"
#include "testing/player/LoginWalk.h"

#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureSlotSelectGui.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

namespace testing_player {

MapWalk::MapWalk(std::function<void(const std::string&)> report)
    : m_Report(std::move(report)), m_Player(m_Report) {}

void MapWalk::Step(const std::string& text) {
    m_LastStep = text;
    m_Quiet.Reset();
    if (m_Report) {
        m_Report(text);
    }
}

void MapWalk::Play(const std::vector<std::string>& commands) {
    for (const std::string& line : commands) {
        m_Player.Add(line, ++m_Lines);
    }
}

void MapWalk::OnFrame() {
    m_Player.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    if (!m_Started) {
        m_Started = true;
        // A lobby entered again shows the entry popups it queued (an unclaimed attendance board) first.
        Play({"wait 1s"});
    } else if (m_Player.Idle() && m_Leg == Leg::Enter) {
        if (LoginWalk::AttendanceBoardOpen()) {
            Step("the attendance board over the lobby: closed");
            Play({"tap NAttendanceDlgPrefab/Btn_Close", "wait 1s"});
            return;
        }
        Step("to the adventure map");
        // The map's first chapter asks its information under the cover: the dump waits for it to lift.
        Play({"tap NSceneLobbyRootGui/Btn_Adventure", "wait scene sceneAdventure", "wait 2s", "dump"});
        m_Leg = Leg::Select;
    } else if (m_Player.Idle() && m_Leg == Leg::Select) {
        SelectNextStage();
    } else if (m_Player.Idle() && m_Leg == Leg::Dialog) {
        // The dialog opens after its 0.6 s opener; its power line is read once it has drawn.
        if (!NStartAdventureGameDlg::sm_Instance.Get()) {
            m_DialogFrames = 0;
        } else if (++m_DialogFrames > kDialogSettle) {
            Step(PowerLine());
            m_Leg = Leg::Done;
        }
    }
    if (m_Player.Idle() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

void MapWalk::SelectAgain() {
    Play({"wait scene sceneAdventure", "wait 2s"});
    m_Leg = Leg::Select;
    m_Quiet.Reset();
}

void MapWalk::Restart() {
    m_Started = false;
    m_Leg = Leg::Enter;
    m_Quiet.Reset();
}

// The next stage to play is the first past the highest cleared; its selector is tapped as a finger would.
void MapWalk::SelectNextStage() {
    NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!map || !user) {
        m_StuckAt = "\"" + m_LastStep + "\": the adventure map is not open";
        return;
    }
    // Stage rows are numbered in the order of play: the next stage is the first on the map past the progress.
    const int progress = user->GetStageDepth(NStageDepth::Adventure);
    const NAdventureSlotSelectGui* next = nullptr;
    for (const eng::Ref<eng::SceneObject>& object : map->m_SlotSelectGuiList) {
        eng::SceneObject* selector = object.Get();
        const NAdventureSlotSelectGui* gui =
            selector ? selector->GetComponent<NAdventureSlotSelectGui>() : nullptr;
        if (gui && gui->StageIndex() > progress && (!next || gui->StageIndex() < next->StageIndex())) {
            next = gui;
        }
    }
    if (!next) {
        m_StuckAt = "\"" + m_LastStep + "\": no selector on the map for a stage past the progress " +
                    std::to_string(progress);
        return;
    }
    // The selectors share one name: the command's path counts the chosen one among its siblings.
    m_Player.Add(CommandPlayer::TapLine(next->Owner()), ++m_Lines);
    Step("tap the selector of the next stage " + std::to_string(next->StageIndex()) + " (chapter " +
         std::to_string(next->Chapter()) + ", slot " + std::to_string(next->Slot()) + ")");
    m_Leg = Leg::Dialog;
    m_DialogFrames = 0;
}

std::string MapWalk::PowerLine() {
    NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    if (!dialog) {
        return "start dialog: not open";
    }
    auto text = [](const eng::Ref<eng::GuiLabel>& label) {
        const eng::GuiLabel* shown = label.Get();
        return shown ? shown->Text() : std::string();
    };
    std::string comparison = text(dialog->m_lbDeckTotalPower_Adv);
    if (comparison.empty()) {
        comparison = text(dialog->m_lbDeckTotalPower_Epic);
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    std::shared_ptr<const NStageData> tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    return "start dialog: stage " + std::to_string(tried ? tried->m_StageIndex : 0) + ", troop " +
           std::to_string(NCardTroopInven::SelectedTroopsNo()) + " power " +
           text(dialog->m_lbMyDeckTroopPower) + " against the enemy's " +
           std::to_string(dialog->m_EnemyTotalPower) + " (" + comparison + ")";
}

}  // namespace testing_player
