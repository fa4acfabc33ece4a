// The developer console reaches the local chat list, the battle, the screens its follow-ups redraw, the cheat
// replies and the login that decides whether it exists.
#include "client/battle/NGameManager.h"
#include "client/content/NContentHooks.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NLoginHooks.h"
#include "client/net/packets/devtools/NDevtoolsReplyHooks.h"
#include "client/social/NChatManager.h"
#include "client/social/attendance/NAttendanceDlg.h"

// Screens are looked up when a callback runs and not when it is installed. A screen opened later
// is therefore still reached, and a closed one is skipped.
void NContentHooks::InstallDevtools() {
    NCheatManager::sm_WriteChat = [](std::shared_ptr<tsChatData> line) {
        NChatManager::Add_Chat(std::move(line), true);
    };
    NCheatManager::sm_BattleRunningQuery = [] { return NGameManager::sm_GameManager.Get() != nullptr; };
    NCheatManager::sm_OnWealthChanged = [] {
        if (NPanelTopMenu* top = NPanelTopMenu::sm_Instance.Get()) {
            top->UpdatePanelTopMenu();
        }
    };
    NCheatManager::sm_OnLevelChanged = [] {
        NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get();
        // The user panel is reached through the lobby root, so without a lobby there is no panel
        // to redraw either.
        NUpdateUserInfoGui* info = lobby ? lobby->m_UserInfoGui.Get() : nullptr;
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (info && user) {
            info->UpdateGui();
            info->SetUserLevel(std::to_string(user->UserLevel()));
        }
    };
    NCheatManager::sm_OnAttendanceChanged = [] {
        if (NAttendanceDlg* dialog = NAttendanceDlg::sm_Instance.Get()) {
            dialog->RefreshGui();
            dialog->RefreshChild();
        }
    };
    NDevtoolsReplyHooks::OnCheatApplied.Add([](const std::string& result) {
        if (NCheatManager* cheats = NCheatManager::sm_Instance.Get()) {
            // The reply's text is itself run as a console command. The view only borrows the
            // string, so it is valid no longer than this call.
            cheats->RunCommand(std::string_view(result));
        }
    });
    NDevtoolsReplyHooks::OnCheatFailed.Add([] {
        // The log call is static and needs no instance. The test is there so that a failure is
        // written only while a console exists.
        if (NCheatManager::sm_Instance.Get()) {
            NCheatManager::CheatLogChat(NCheatManager::kFailText);
        }
    });
    // The console is matched to the account only once its type is known, because that type is not
    // available when the hooks are installed.
    NLoginHooks::OnAccountTypeKnown.Add([] { NCheatManager::SyncWithAccount(); });
}
