/*
 * Sends the friend requests and keeps the friend store, the visited player's record and the user's
 * honor in step with the replies. A coroutine ends right after Send, and its callback does the
 * work later, so ids and texts are captured by value and the stores are looked up again and
 * checked for null. List requests pass their reply straight to NFriendInven, while relation
 * requests move or remove single entries and then run the list hooks. The lists are changed before
 * their hooks run, so listeners find the new state.
 */
#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/packets/social/NFriendReplyHooks.h"
#include "client/net/packets/social/WebPacketFriendAllSendHonor.h"
#include "client/net/packets/social/WebPacketFriendDelete.h"
#include "client/net/packets/social/WebPacketFriendInviteAccept.h"
#include "client/net/packets/social/WebPacketFriendInviteCancel.h"
#include "client/net/packets/social/WebPacketFriendInviteReject.h"
#include "client/net/packets/social/WebPacketFriendInviteSend.h"
#include "client/net/packets/social/WebPacketFriendList.h"
#include "client/net/packets/social/WebPacketFriendRecommendList.h"
#include "client/net/packets/social/WebPacketFriendRequestRecvList.h"
#include "client/net/packets/social/WebPacketFriendRequestSendList.h"
#include "client/net/packets/social/WebPacketFriendSearch.h"
#include "client/net/packets/social/WebPacketFriendSendHonor.h"
#include "client/net/packets/social/WebPacketUserEditSelfIntroduction.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// The visited player, when there is one.
NetFriendInfo* VisitedPlayer() {
    NVisitInven* visit = NVisitInven::sm_Instance.Get();
    // A record with an empty user_seq counts as nobody visited. The pointer leads into the visit
    // store itself, so callers that write through it change the stored record; fetch it anew for
    // each use instead of keeping it.
    return visit && !visit->m_FriendInfo.user_seq.empty() ? &visit->m_FriendInfo : nullptr;
}

// Another player's nickname goes into a markup label: it is shown as typed, never read as markup.
void NoticeInviteSent(std::string_view nickname) {
    // Only the nickname is escaped: the localized text around it keeps its own markup.
    NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Friend_Invite_Success"),
                                                eng::GuiLabel::EscapeMarkup(nickname)));
}

// A relation reply that only drops the entry from one list: the list is redrawn either way.
template <class Proxy>
void SendRelation(const std::string& friend_id, FriendListType list) {
    auto packet = std::make_shared<Proxy>();
    // The server gets the id as a number, while the store below is searched with the original
    // text, so both forms are needed.
    packet->SendPacket().friend_seq = NEncoder::StrToULong(friend_id);
    packet->Send([friend_id, list] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->Remove(list, friend_id);
        }
        NFriendInven::sm_OnListChanged.Run(list);
    });
}

// The honoured friend is not ready again until a day after the answer was applied.
void MarkHonored(const std::shared_ptr<NFriendInstance>& entry) {
    // The entry gets the server time at which the reply is handled, whereas the visited player's
    // record gets the reply's own sendTime.
    entry->friend_send_coin_time = NSession::ServerNow();
    NFriendReplyHooks::OnFriendInfoChanged.Run(FriendListType::GameFriend, entry);
}

}  // namespace

eng::Task NSession::Process_FriendList() {
    auto packet = std::make_shared<WebPacket::FriendList>();
    // No hook is run from this callback or from the four list and search callbacks after it: the
    // store's receive method gets the data, and without a store the reply is dropped.
    packet->Send([packet] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->RecvPacket_FriendList(packet->RecvPacket().friend_list);
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendRequestRecvList() {
    auto packet = std::make_shared<WebPacket::FriendRequestRecvList>();
    packet->Send([packet] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->RecvPacket_FriendRequestRecvList(packet->RecvPacket().friend_list);
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendRequestSendList() {
    auto packet = std::make_shared<WebPacket::FriendRequestSendList>();
    packet->Send([packet] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->RecvPacket_FriendRequestSendList(packet->RecvPacket().friend_list);
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendRecommendList() {
    auto packet = std::make_shared<WebPacket::FriendRecommendList>();
    packet->Send([packet] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->RecvPacket_FriendRecommendList(packet->RecvPacket().friend_list);
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendSearch(std::string userSeq) {
    auto packet = std::make_shared<WebPacket::FriendSearch>();
    // The argument goes out as the nickname to look for, so callers must pass a name here,
    // whatever the parameter is called.
    packet->SendPacket().friend_nickname = std::move(userSeq);
    packet->Send([packet] {
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            friends->RecvPacket_FriendSearch(packet->RecvPacket().friendInfo);
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendInviteSend(std::string friend_id, std::string user_nick) {
    auto packet = std::make_shared<WebPacket::FriendInviteSend>();
    packet->SendPacket().friend_seq = NEncoder::StrToULong(friend_id);
    packet->Send([friend_id, user_nick] {
        NFriendInven* friends = NFriendInven::sm_Instance.Get();
        // The notice needs a name, and three sources are tried in order: the recommended entry,
        // the nickname given by the caller, then the visited player. With no name found there is
        // no notice, but the hooks at the end still run.
        std::shared_ptr<NFriendInstance> recommended =
            friends ? friends->Find(FriendListType::Recommend, friend_id) : nullptr;
        if (recommended) {
            // The same shared entry moves from the recommended list to the sent list. It is pushed
            // before the removal, and the local pointer keeps it alive in between.
            friends->m_RequestSendFriendDictionary.push_back(recommended);
            NoticeInviteSent(recommended->friend_name);
            friends->Remove(FriendListType::Recommend, friend_id);
        } else if (!user_nick.empty()) {
            NoticeInviteSent(user_nick);
        } else if (const NetFriendInfo* visited = VisitedPlayer();
                   visited && visited->user_seq == friend_id) {
            NoticeInviteSent(visited->nick_name);
        }
        NFriendInven::sm_OnListChanged.Run(FriendListType::Recommend);
        NFriendInven::sm_OnListChanged.Run(FriendListType::RequestSend);
        NFriendReplyHooks::OnInviteSent.Run(friend_id);
    });
    co_return;
}

eng::Task NSession::Process_FriendInviteAccept(std::string friend_id) {
    auto packet = std::make_shared<WebPacket::FriendInviteAccept>();
    packet->SendPacket().friend_seq = NEncoder::StrToULong(friend_id);
    packet->Send([friend_id] {
        // Taken once, so that the new friend's registration date and the time saved in the config
        // are the same instant.
        const eng::DateTime now = NSession::ServerNow();
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            if (std::shared_ptr<NFriendInstance> request =
                    friends->Find(FriendListType::RequestRecv, friend_id)) {
                // The reply is not read here, so the friend record is built from the pending
                // request. A request that is no longer listed adds no friend, yet the time is
                // saved and the hooks run all the same.
                NetFriendInfo info;
                info.user_seq = friend_id;
                info.nick_name = request->friend_name;
                info.user_exp = request->friend_user_exp;
                info.reg_date = now;
                info.master_card_index = static_cast<std::uint32_t>(request->friend_leader);
                info.last_access_date = request->friend_last_access_time;
                // The minimum date stands for no honor sent yet, so the new friend does not start
                // out as already honored.
                info.last_send_honor_date = eng::DateTime::MinValue();
                info.state = NFriendState::Friend;
                friends->AddFriendInst(&info, FriendListType::GameFriend);
                // Removed only after its fields were copied into the friend entry, so the player
                // is not missing from both lists at any point.
                friends->Remove(FriendListType::RequestRecv, friend_id);
            }
        }
        NConfigManager::SetLastFriendRegTime(now);
        NFriendInven::sm_OnListChanged.Run(FriendListType::RequestRecv);
        NFriendInven::sm_OnListChanged.Run(FriendListType::GameFriend);
        NFriendReplyHooks::OnInviteAccepted.Run();
    });
    co_return;
}

eng::Task NSession::Process_FriendInviteReject(std::string friend_id) {
    // The packet type picks the request and the second argument the list that loses the entry:
    // received requests for a reject, sent requests for a cancel, game friends for a delete.
    SendRelation<WebPacket::FriendInviteReject>(friend_id, FriendListType::RequestRecv);
    co_return;
}

eng::Task NSession::Process_FriendInviteCancel(std::string friend_id) {
    SendRelation<WebPacket::FriendInviteCancel>(friend_id, FriendListType::RequestSend);
    co_return;
}

eng::Task NSession::Process_FriendDelete(std::string friend_id) {
    SendRelation<WebPacket::FriendDelete>(friend_id, FriendListType::GameFriend);
    co_return;
}

eng::Task NSession::Process_FriendSendHonor(std::string friend_id) {
    auto packet = std::make_shared<WebPacket::FriendSendHonor>();
    // This packet takes the id as text, unlike the relation packets, which take a number.
    packet->SendPacket().friend_seq = friend_id;
    packet->SetIsScreenCover(false);
    packet->Send([packet, friend_id] {
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // The reply carries the new total, which replaces the old one, so applying it does not
            // depend on the amount held before.
            user->SetHonor(reply.myHonor);
        }
        NSessionHooks::OnWalletChanged.Run();
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            // The friend may have left the list while the request was under way; then only the
            // entry's mark is skipped and the hook below still runs.
            if (std::shared_ptr<NFriendInstance> entry =
                    friends->Find(FriendListType::GameFriend, friend_id)) {
                MarkHonored(entry);
            }
        }
        NFriendReplyHooks::OnHonorSent.Run(reply.sendTime);
        if (NetFriendInfo* visited = VisitedPlayer()) {
            visited->last_send_honor_date = reply.sendTime;
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendAllSendHonor() {
    auto packet = std::make_shared<WebPacket::FriendAllSendHonor>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetHonor(reply.myHonor);
        }
        if (NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
            // Only friends found in the store are marked, and the hook runs once for each of them.
            // With 0, 7 and 9 in the reply and only 7 a game friend, one entry is marked and
            // OnHonorSent runs once.
            for (std::uint64_t seq : reply.SendFriendList) {
                // 0 and players who are not game friends are skipped.
                std::shared_ptr<NFriendInstance> entry = friends->FindGameFriend(seq);
                if (!entry) {
                    continue;
                }
                MarkHonored(entry);
                NFriendReplyHooks::OnHonorSent.Run(reply.sendTime);
                if (NetFriendInfo* visited = VisitedPlayer()) {
                    visited->last_send_honor_date = reply.sendTime;
                }
            }
        }
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_UserEditSelfIntroduction(std::string user_introduction) {
    auto packet = std::make_shared<WebPacket::UserEditSelfIntroduction>();
    // Copied and not moved, because the callback stores this same text once the server has
    // accepted it.
    packet->SendPacket().selfIntroduction = user_introduction;
    packet->Send([user_introduction] {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->Introduction = user_introduction;
        }
    });
    co_return;
}
