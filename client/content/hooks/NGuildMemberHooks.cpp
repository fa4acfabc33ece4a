// The guild replies' redraws of the member, management, log and reward screens.
#include "client/content/NContentHooks.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/lobby/NPanelGuildJoinConditionDlg.h"
#include "client/guild/members/NGuildMemberFrameGui.h"
#include "client/guild/members/NPanelGuildManagementDlg.h"
#include "client/guild/members/NPanelGuildMemberOptDlg.h"
#include "client/guild/records/NGuildLogGui.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"
#include "client/guild/records/NPanelMyGuildRankDlg.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"

// One callback sorts the general guild notice by kind, and two more pass on picked join
// conditions. The notice carries only its kind and no data, so each screen has to fetch what it
// shows by itself.
void NContentHooks::InstallGuildMemberScreens() {
    NGuildReplyHooks::OnRedraw.Add([](NGuildRedraw what) {
        switch (what) {
            // Both kinds refresh the same two screens, and each is tested separately because
            // either can be open without the other.
            case NGuildRedraw::Members:
            case NGuildRedraw::Membership:
                if (NGuildMemberFrameGui* list = NGuildMemberFrameGui::sm_Instance.Get()) {
                    list->UpdateGuildMemberFrameGui();
                }
                if (NPanelGuildMemberOptDlg* options = NPanelGuildMemberOptDlg::sm_Instance.Get()) {
                    options->UpdateGuildMemberOptDlg();
                }
                break;
            case NGuildRedraw::MemberJoined:
                if (NPanelGuildManagementDlg* management = NPanelGuildManagementDlg::sm_Instance.Get()) {
                    // Only a flag is set on the open dialog, and no redraw is called from here. A
                    // dialog that does not exist gets no flag, so the event is not remembered for
                    // it.
                    management->m_UpdateDirty_MemberNotify = true;
                }
                break;
            // The kind does not say which request was answered, so all three screens that wait for
            // guild records are refreshed if open. A gold-send answer therefore also redraws an
            // open ranking.
            case NGuildRedraw::GuildInfo:
                // The gold-send answer comes as the guild's record.
                if (NPanelGuildGoldSendDlg* send = NPanelGuildGoldSendDlg::sm_Instance.Get()) {
                    send->UpdateGuildGoldSendDlg();
                }
                // The ranking answers come as guild records.
                if (NGuildRankFrameGui* rank = NGuildRankFrameGui::sm_Instance.Get()) {
                    rank->UpdateGuildRankFrameGui();
                }
                if (NPanelMyGuildRankDlg* rank = NPanelMyGuildRankDlg::sm_Instance.Get()) {
                    rank->UpdateMyGuildRankDlg();
                }
                break;
            case NGuildRedraw::Permission:
                // The same dialog as for MemberJoined, but here its permission part is updated at
                // once instead of being flagged.
                if (NPanelGuildManagementDlg* management = NPanelGuildManagementDlg::sm_Instance.Get()) {
                    management->UpdateGuildSubMasterPermission();
                }
                break;
            case NGuildRedraw::History:
                if (NGuildLogGui* log = NGuildLogGui::sm_Instance.Get()) {
                    log->UpdateGuildLogGui();
                }
                break;
            case NGuildRedraw::NewMarks:
                if (NPanelGuildCommonRewardDlg* rewards = NPanelGuildCommonRewardDlg::sm_Instance.Get()) {
                    rewards->UpdateGui();
                }
                break;
            // Kinds such as Storage, Training and Laboratory end here without effect, since the
            // economy screens' callback deals with them.
            default:
                break;
        }
    });
    // A picked join condition goes to the open management dialog too.
    NPanelGuildJoinLevelConditionDlg::sm_OnPicked.Add([](int userLevel) {
        // The value is only handed to an open management dialog; without one, this callback does
        // not store it.
        if (NPanelGuildManagementDlg* management = NPanelGuildManagementDlg::sm_Instance.Get()) {
            management->SetGuildJoinCondition_UserLevel(userLevel);
        }
    });
    // Level and battle conditions are both plain integers. Their separate dialogs and lists are
    // what keep a picked battle value from being set as a user level.
    NPanelGuildJoinBattleConditionDlg::sm_OnPicked.Add([](int battlePoint) {
        if (NPanelGuildManagementDlg* management = NPanelGuildManagementDlg::sm_Instance.Get()) {
            management->SetGuildJoinCondition_Battle(battlePoint);
        }
    });
}
