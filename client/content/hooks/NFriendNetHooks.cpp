// The friend replies' hooks: the friend screen's lists, rows and marks, and the lobby's friend mark.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/content/NContentHooks.h"
#include "client/guild/members/NGuildMemberFrameGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/social/NFriendReplyHooks.h"
#include "client/social/friends/NFriendInfoBaseGui.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "client/social/post/NPostSendSelect.h"

void NContentHooks::InstallFriendNet() {
    // A friendly match opens the common battle-ready panel with the match's captions.
    NFriendInfoBaseGui::sm_OpenPvpReady = [] {
        // The captions are static fields, so they can be written before the panel exists and are
        // in place when it opens. Pushing the dialog first could show the captions of an earlier
        // use.
        NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Challenge_Ready");
        NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Challenge_Mode");
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    };
    // One change can reach two screens, and neither depends on the other being open. A RequestRecv
    // change updates the friend screen's list and the lobby's marks, while a GameFriend change
    // updates only the list.
    NFriendInven::sm_OnListChanged.Add([](FriendListType type) {
        if (NSceneFriendRootGui* screen = NSceneFriendRootGui::sm_Instance.Get()) {
            screen->UpdaeFriendList(type);
        }
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get();
            lobby && type == FriendListType::RequestRecv) {
            lobby->UpdateNewMarks();
        }
    });
    NFriendInven::sm_OnRecipientsChanged.Add([] {
        if (NPostSendSelect* select = NPostSendSelect::sm_Instance.Get()) {
            select->UpdateGuiFrame();
        }
    });
    // The letter's guild group lists the own guild's members.
    NGuildReplyHooks::OnRedraw.Add([](NGuildRedraw what) {
        NPostSendSelect* select = NPostSendSelect::sm_Instance.Get();
        // Other kinds of guild redraw, such as Storage, leave the recipient list alone.
        if (select && (what == NGuildRedraw::Members || what == NGuildRedraw::Membership)) {
            select->UpdateGuiFrame();
        }
    });
    // The open guild member list redraws, so that its friend-request buttons follow.
    NFriendReplyHooks::OnInviteSent.Add([](const std::string&) {
        // The reply's string is not used, since the whole list is redrawn and not a single row.
        if (NGuildMemberFrameGui* list = NGuildMemberFrameGui::sm_Instance.Get()) {
            list->UpdateGuildMemberFrameGui();
        }
    });
    NFriendReplyHooks::OnFriendInfoChanged.Add(
        [](FriendListType type, const std::shared_ptr<NFriendInstance>& entry) {
            if (NSceneFriendRootGui* screen = NSceneFriendRootGui::sm_Instance.Get()) {
                // Passes on the changed entry together with its list type, where the list change
                // above knows only the type.
                screen->UpdaeFriendInfo(type, entry);
            }
        });
    NFriendReplyHooks::OnInviteAccepted.Add([] {
        if (NSceneFriendRootGui* screen = NSceneFriendRootGui::sm_Instance.Get()) {
            screen->UpdateNewmark();
            // No list is redrawn here. The callback refreshes the mark and resets the update time
            // that the screen keeps for the GameFriend list.
            screen->ResetLastUpdateTime(FriendListType::GameFriend);
        }
    });
}
