/*
 * Connects the answers of the network layer, and the start button of the battle-ready panel, to
 * the invasion and visit screens. Install hands over small handlers that capture nothing and look
 * their target up through its sm_Instance when they run, so a closed screen or dialog is skipped.
 * Handlers whose answer changes the main invasion screen as a whole end in RedrawScreen.
 */
#include "client/modes/invade/NInvadeHooks.h"

#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NInvadeHistoryListGui.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NPanelInvadeGatheEnhanceDlg.h"
#include "client/modes/invade/NPanelInvadeGatherDlg.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/modes/invade/NSceneVisitHeroRootGui.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/social/NFriendReplyHooks.h"

namespace NInvadeHooks {

namespace {

void RedrawScreen() {
    if (NSceneInvadeRootGui* screen = NSceneInvadeRootGui::sm_Instance.Get()) {
        screen->UpdateModeGui();
    }
}

}  // namespace

// The own-start handler is a single slot, so assigning it replaces an earlier one; the reply hooks
// take theirs through Add.
void Install() {
    // The battle-ready panel's start of a friendly match: against the visited player on the visit screen,
    // against the friend chosen on the friend list on the friend screen.
    NPanelGameReadyGui::sm_OnOwnStart = [](NSceneStage stage) {
        // Stages other than these two do nothing here.
        if (stage == NSceneStage::SceneStage_LobbyVisit) {
            if (NSceneVisitRootGui* visit = NSceneVisitRootGui::sm_Instance.Get()) {
                visit->StartPvpGameWidhFriend();
            }
        } else if (stage == NSceneStage::SceneStage_Friend) {
            if (NVisitInven* store = NVisitInven::sm_Instance.Get()) {
                store->StartPvpGameWidhFriend();
            }
        }
    };
    // The visit screen follows the friend answers about the visited player: a request sent, honour sent.
    NFriendReplyHooks::OnInviteSent.Add([](const std::string& userSeq) {
        NSceneVisitRootGui* visit = NSceneVisitRootGui::sm_Instance.Get();
        const NVisitInven* store = NVisitInven::sm_Instance.Get();
        // The player may have moved on to someone else before the answer arrives. Comparing the
        // sequence with the store's visited player keeps the new state off the wrong profile.
        if (visit && store && store->m_FriendInfo.user_seq == userSeq) {
            visit->UpdateFriendState(NFriendState::SendRequest);
        }
    });
    NFriendReplyHooks::OnHonorSent.Add([](const eng::DateTime& sendTime) {
        if (NSceneVisitRootGui* visit = NSceneVisitRootGui::sm_Instance.Get()) {
            visit->UpdateHonorTime(sendTime);
        }
    });
    NModeReplyHooks::OnVisitHeroDetail.Add([] {
        if (NSceneVisitHeroRootGui* screen = NSceneVisitHeroRootGui::sm_Instance.Get()) {
            screen->UpdateDetailPlayer();
        }
    });
    NModeReplyHooks::OnInvadeTargetFound.Add([](bool revenge) {
        if (NPanelInvadeStartDlg* dialog = NPanelInvadeStartDlg::sm_Instance.Get()) {
            // Only an ordinary search calls ResetAutoCancleTime; a target found for a revenge
            // leaves that time alone. The reset comes before the redraw, so the dialog is drawn
            // after the change.
            if (!revenge) {
                dialog->ResetAutoCancleTime();
            }
            dialog->UpdateInvadeStartDlg();
        }
    });
    // The event carries no data: UpdateList reads the entries from the store, so the store has to
    // be filled before this fires.
    NModeReplyHooks::OnInvadeHistoryChanged.Add([] {
        if (NInvadeHistoryListGui* list = NInvadeHistoryListGui::sm_Instance.Get()) {
            list->UpdateList();
        }
    });
    // A gather closes its dialog; the information panel shows the ore left.
    NModeReplyHooks::OnInvadeGathered.Add([] {
        if (NPanelInvadeGatherDlg* dialog = NPanelInvadeGatherDlg::sm_Instance.Get()) {
            dialog->OnClick_Close();
        }
        // Outside the check above, so the screen is redrawn even when the dialog is already
        // closed.
        RedrawScreen();
    });
    NModeReplyHooks::OnInvadeMineEnhanced.Add([] {
        if (NPanelInvadeGatheEnhanceDlg* dialog = NPanelInvadeGatheEnhanceDlg::sm_Instance.Get()) {
            // Unlike a gather, an enhancement leaves its dialog open and redraws it in place.
            dialog->UpdateInvadeGatheEnhanceDlg();
        }
        RedrawScreen();
    });
    // A placement closes the tool dialog; the player reopens it to see the troop.
    NModeReplyHooks::OnInvadeWeaponPlaced.Add([] {
        if (NPanelInvadeDefenceToolDlg* dialog = NPanelInvadeDefenceToolDlg::sm_Instance.Get()) {
            dialog->OnClick_Close();
        }
        RedrawScreen();
    });
    NModeReplyHooks::OnInvadeWeaponEnhanced.Add([](int lv, int enchant, int evolve) {
        // Only the troop list is redrawn here, not the whole screen. The dialog stays open and
        // gets the three new values directly, while the list takes no arguments.
        if (NSceneInvadeRootGui* screen = NSceneInvadeRootGui::sm_Instance.Get()) {
            screen->UpdateTroopList();
        }
        if (NPanelInvadeDefenceToolDlg* dialog = NPanelInvadeDefenceToolDlg::sm_Instance.Get()) {
            dialog->UpdateWeaponEnchant(lv, enchant, evolve);
        }
    });
}

}  // namespace NInvadeHooks
