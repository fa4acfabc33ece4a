// The guild replies' hooks for the guild scene, its guildless screens and the guild lobby.
#include "client/content/NContentHooks.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/lobby/NGuildFindFrameGui.h"
#include "client/guild/lobby/NGuildInfoGui.h"
#include "client/guild/lobby/NGuildRecommendFrameGui.h"
#include "client/guild/lobby/NGuildRequestRecieveFrameGui.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildDetailDlg.h"
#include "client/guild/lobby/NPanelGuildJoinDlg.h"
#include "client/guild/lobby/NPanelGuildLobbyDlg.h"
#include "client/guild/war/NPanelGuildWarResultlDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"

namespace {

// The founding, joining, leaving or losing of the guild: the guildless dialogs close and the scene shows
// the root screen of the new membership with its top menu.
void MembershipChanged() {
    // The dialogs are looked up through their static instance at the moment of the reply. A dialog
    // that is not open gives null and is passed over, so the same path serves a founding, a
    // joining and a loss.
    if (NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get()) {
        create->OnClick_Close();
    }
    if (NPanelGuildJoinDlg* join = NPanelGuildJoinDlg::sm_Instance.Get()) {
        join->OnClick_Close();
    }
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // A missing guild inventory counts as no guild. Membership therefore needs both the inventory
    // and ExistGuild, and a null inventory ends in the guildless top menu.
    const bool member = guild && guild->ExistGuild();
    // The root screen is chosen first; the menu mode is then stored in m_TopMenu and the stored
    // value applied, so the field and the menu shown agree.
    manager->SetMainGui();
    manager->m_TopMenu = member ? NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C
                                : NManagerBase::NTopMenu::TopMenu_GF_G_R_D__C;
    manager->SetTopMenuGui(manager->m_TopMenu);
}

// Guild data is drawn in several independent views, any of which may be closed. Each lookup stands
// alone, so a missing one does not stop those after it. A new view of guild data needs its own
// block here.
void GuildInfoChanged() {
    if (NGuildInfoGui* info = NGuildInfoGui::sm_Instance.Get()) {
        info->UpdateGui_GuildInfomation();
    }
    if (NGuildRecommendFrameGui* list = NGuildRecommendFrameGui::sm_Instance.Get()) {
        list->UpRecommendFrameGui();
    }
    if (NGuildFindFrameGui* found = NGuildFindFrameGui::sm_Instance.Get()) {
        found->UpdateGuildFindFrameGui();
    }
    if (NPanelGuildDetailDlg* detail = NPanelGuildDetailDlg::sm_Instance.Get()) {
        detail->UpdateGui();
    }
}

// Both holders of the marks are refreshed together, because the root screen and the lobby dialog
// each keep their own.
void NewMarksChanged() {
    if (NSceneGuildRootGui* root = NSceneGuildRootGui::sm_Instance.Get()) {
        root->UpdateGuildNewMark();
    }
    if (NPanelGuildLobbyDlg* lobby = NPanelGuildLobbyDlg::sm_Instance.Get()) {
        lobby->UpdateGuildNewMark();
    }
}

// RedrawWarScreens is added to the same OnRedraw event. The two switches share no case, so a kind
// listed here falls to the default there, and the other way round.
void Redraw(NGuildRedraw what) {
    switch (what) {
        case NGuildRedraw::NameChecked:
            if (NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get()) {
                create->RecvOverlapCheck(true);
            }
            break;
        case NGuildRedraw::Membership:
            MembershipChanged();
            break;
        case NGuildRedraw::GuildInfo:
            GuildInfoChanged();
            break;
        case NGuildRedraw::Members:
            if (NPanelGuildDetailDlg* detail = NPanelGuildDetailDlg::sm_Instance.Get()) {
                detail->UpdateGui();
            }
            break;
        case NGuildRedraw::JoinRequests:
            // The manager processes the request list before the received-requests frame redraws;
            // that frame may be closed while the manager still has to run.
            if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
                manager->OnProcess_GuildJoinReqList();
            }
            if (NGuildRequestRecieveFrameGui* received = NGuildRequestRecieveFrameGui::sm_Instance.Get()) {
                received->UpdateRequestRecieveFrameGui();
            }
            break;
        case NGuildRedraw::Permission:
            if (NPanelGuildLobbyDlg* lobby = NPanelGuildLobbyDlg::sm_Instance.Get()) {
                lobby->UpdateGuildLobbyDlg();
            }
            break;
        case NGuildRedraw::NewMarks:
        // Laboratory, skill and training changes reach the guild scene here as new marks alone;
        // their own panels are not redrawn by this switch.
        case NGuildRedraw::Laboratory:
        case NGuildRedraw::Skills:
        case NGuildRedraw::Training:
            NewMarksChanged();
            break;
        case NGuildRedraw::MemberNews: {
            NSceneGuildRootGui* root = NSceneGuildRootGui::sm_Instance.Get();
            const NGuildInven* guild = NGuildInven::sm_Instance.Get();
            // The time comes from the inventory and is drawn by the root screen, so both must
            // exist.
            if (root && guild) {
                root->UpdateGuildMemberRegTime(guild->m_LastMemberRegTime);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void NContentHooks::InstallGuildScreens() {
    NGuildReplyHooks::OnRedraw.Add(&Redraw);
    NGuildReplyHooks::OnGuildDetail.Add(
        [](std::uint64_t guildSeq) { NGuildSRObjectGui::OpenDetail(guildSeq); });
    // A last screen set while the member root screen shows is for the next root screen to restore.
    NGuildInven::sm_OnGuildLastScreenSet.Add([] {
        // The lock goes on the root screen live at this moment. With none live nothing is locked,
        // and a root screen created later starts with its own value.
        if (NSceneGuildRootGui* root = NSceneGuildRootGui::sm_Instance.Get()) {
            root->m_LockLastScreen = true;
        }
    });
    // The result dialog keeps which ask the next war result answers: the end of a war shows it once.
    NGuildInven::sm_OnEndOfTheGuildWar.Add(
        [](bool checkEndOfWar) { NPanelGuildWarResultlDlg::EndOfTheGuildWar = checkEndOfWar; });
}
