/*
 * Freezes the running battle while the dialog lives and hands the speed back when it is destroyed.
 * Start remembers the time scale, asks the battle options for a pause and locks camera dragging;
 * Update holds the scale at 0; OnDestroy picks who resumes time. The exit button runs through a
 * yes/no question to OnExitGame, which stops a repeat, reports the exit and then closes the
 * dialog.
 */
#include "client/battle/screen/NGamePauseDlg.h"

#include "client/app/NCameraDragGui.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"

void NGamePauseDlg::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NGamePauseDlg>(this);
    // Read before the pause request and the first Update, since a later reading could return the
    // frozen 0 and the fallback in OnDestroy would then restore that.
    m_TimeScaleBefore = NSession::TimeScale();
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        option->SetGamePause(true);
    }
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(true);
    }
}

void NGamePauseDlg::Update() {
    // Whatever changed the speed meanwhile (the speed button, a focus ending, tactical mode) stays frozen.
    if (NSession::TimeScale() != 0.0f) {
        NSession::SetTimeScale(0.0f);
    }
}

void NGamePauseDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The order of the cases matters. A running monopoly time is handled first, then an open
    // tactical mode keeps its scale, then the options end the pause, and the remembered scale is
    // the last resort. HasStarted guards that last case, because before Start no scale has been
    // read.
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (battle && battle->MonopolyTime() > 0.0f) {
        battle->SetMonopolyTimeScale(false);
    } else if (!(tactical && tactical->IsOpenTacticalSystem())) {
        // Tactical mode keeps its own frozen scale while it stays open.
        if (NGameOption* option = NGameOption::sm_Instance.Get()) {
            option->SetGamePause(false);
        } else if (HasStarted()) {
            // Without battle options nobody else brings the speed back: the one the dialog froze returns.
            NSession::SetTimeScale(m_TimeScaleBefore);
        }
    }
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(false);
    }
    // A newer dialog may have registered itself meanwhile, so a dialog clears the instance just
    // when it is its own.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NGamePauseDlg::ExitMessage() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    const NGameState state = battle ? battle->GetGameState() : NGameState::NGameState_None;
    bool repeat = false;
    std::string message;
    // Relies on the order of the state values: past NGameState_GameClearWait, or without a battle,
    // the mode and the repeat are ignored and the general question is asked.
    if (battle && state <= NGameState::NGameState_GameClearWait) {
        const NGameMode mode = battle->GetGameMode();
        repeat = NRepeatGameInven::Repeating(mode);
        if (mode == NGameMode::PvPFriend) {
            message = NUtil::Localize("Message_Friend_Pvp_Exit");
        } else if (mode == NGameMode::Challenge) {
            message = NUtil::Localize("Message_Challange_Exit");
        } else if (mode == NGameMode::GameView) {
            message = NUtil::Localize("Message_Option_ExitGame_BattleTest");
        }
    }
    // Catches the modes without wording of their own as well as a localized text that came back
    // empty.
    if (message.empty()) {
        message = NUtil::Localize("Message_Option_ExitGame");
    }
    if (repeat) {
        message += "\n" + NUtil::Localize("Message_InGame_CancleAutoRepeat");
    }
    return message;
}

void NGamePauseDlg::OnClick_Exit() {
    // The callback goes by name, so the string must match the operation listed in the header.
    NMessageBoxYesNo::OpenMessageBoxYesNo(ExitMessage(), NMessageBoxSlots::MakeRecord(this, "OnExitGame"),
                                          NMessageBoxSlots::MakeRecord(nullptr, ""));
}

void NGamePauseDlg::OnExitGame() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Index 14 is still refused and 15 may leave; without a user instance the check is passed. The
    // refusal returns before anything is stopped, so the dialog stays open and the battle paused.
    if (user && user->GetLastTutorialIndex() <= 14) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Tutorial_Cant_ExitGame"), nullptr, "");
        return;
    }
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        if (battle->GetGameState() <= NGameState::NGameState_GameClearWait) {
            battle->OnGameExitGame();
        }
        // Runs for a battle past its clear wait too, where the exit is no longer reported but the
        // scene still has to change.
        battle->ChangePreStage();
    }
    OnClick_Close();
}

void NGamePauseDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGamePauseDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        NMessageBoxSlots::AddButton(root, "Btn_Exit", -120.0f, -80.0f, dialog, "OnClick_Exit", "lbExit",
                                    "Label_Exit");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -80.0f, dialog, "OnClick_Close", "lbClose");
    });
}
