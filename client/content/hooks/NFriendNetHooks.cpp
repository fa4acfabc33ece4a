// The friend replies' hooks: the friend screen's lists, rows and marks, and the lobby's friend mark.
#include "client/content/NContentHooks.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/packets/social/NFriendReplyHooks.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "client/social/post/NPostSendSelect.h"

void NContentHooks::InstallFriendNet() {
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
            select->UpdateGui();
        }
    });
    NFriendReplyHooks::OnFriendInfoChanged.Add(
        [](FriendListType type, const std::shared_ptr<NFriendInstance>& entry) {
            if (NSceneFriendRootGui* screen = NSceneFriendRootGui::sm_Instance.Get()) {
                screen->UpdaeFriendInfo(type, entry);
            }
        });
    NFriendReplyHooks::OnInviteAccepted.Add([] {
        if (NSceneFriendRootGui* screen = NSceneFriendRootGui::sm_Instance.Get()) {
            screen->UpdateNewmark();
            screen->ResetLastUpdateTime(FriendListType::GameFriend);
        }
    });
}
