// The social replies' hooks: the attendance boards, and the lobby's marks they change.
#include "client/content/NContentHooks.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/social/attendance/NAttendanceDlg.h"

namespace {

void RedrawLobbyMarks() {
    if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
        lobby->UpdateNewMarks();
    }
}

void InstallAttendanceHooks() {
    NSocialReplyHooks::OnAttendenceUpdated.Add([] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            lobby->RegistAttendence(true);
        }
        RedrawLobbyMarks();
    });
    NSocialReplyHooks::OnAttendenceChecked.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->RecvReward();
            board->SetWaitForServer(false);
        }
        RedrawLobbyMarks();
    });
    NSocialReplyHooks::OnAttendenceCheckFailed.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->StartTask(board->CloseCo(), "CloseCo");
        }
    });
    NSocialReplyHooks::OnAttendenceBonusChecked.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->RecvReward();
        }
    });
    NSocialReplyHooks::OnAttendenceBonusFailed.Add([] {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->OnClick_Close();
        }
    });
}

}  // namespace

void NContentHooks::InstallSocialNet() {
    InstallAttendanceHooks();
}
