// The guild's membership families.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildMembership.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <memory>

// Sends the membership requests (joining, join requests, members, grades and permissions) and
// mirrors a successful answer into the guild model before redrawing. Two lists of join requests
// are kept apart: those the player has made, keyed by guild number, and those the guild has
// received, keyed by user number. The guild number in the model decides which guild counts as the
// player's own, with 0 for none, and it is read when the answer arrives. The handlers return
// without waiting, so callbacks carry the values they need. The two Update methods at the end go
// through the model, which makes the requests.
eng::Task NSession::Process_GuildJoinPublic(std::uint64_t guild_seq, std::uint32_t battle_point) {
    auto packet = std::make_shared<WebPacket::GuildJoinPublic>();
    packet->SendPacket().guild_seq = guild_seq;
    packet->SendPacket().battle_point = battle_point;
    packet->Send([guild_seq] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (guilds) {
            guilds->m_GuildSeq = guild_seq;
            guilds->ClearGuildHistoryList();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Membership);
        NGuildReplyHooks::Redraw(NGuildRedraw::History);
        NSessionHooks::OnWalletChanged.Run();
        NGuildReplyHooks::ReconnectGuildChat();
        NAchieveInven::UnlockPlatformAchievement(kGuildAchievementKey);
    });
    co_return;
}

// Asks to join a guild and, on success, adds the request to the player's own list from the guild
// details the caller already had, so the list need not be fetched again.
eng::Task NSession::Process_GuildJoinReq(NetGuildInfo guild_info, std::uint32_t battle_point) {
    auto packet = std::make_shared<WebPacket::GuildJoinReq>();
    packet->SendPacket().guild_seq = guild_info.guild_seq;
    packet->SendPacket().battle_point = battle_point;
    // The details are moved into the callback, so the guild number has to be copied into the
    // packet before this point.
    packet->Send([guild_info = std::move(guild_info)] {
        NetGuildJoinReqInfo entry;
        entry.guild_seq = guild_info.guild_seq;
        entry.guild_master_nickname = guild_info.guild_master_nickname;
        entry.guild_name = guild_info.guild_name;
        entry.rank = guild_info.rank;
        entry.lastWeekRank = guild_info.lastWeekRank;
        entry.guild_mark_layer1 = guild_info.guild_mark_layer1;
        entry.guild_mark_layer2 = guild_info.guild_mark_layer2;
        entry.guild_intro = guild_info.guild_intro;
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->Push_JoinReq(entry);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
        // The guild name is escaped so that characters in it are shown as they are and not read as
        // label markup.
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Guild_Join_Request"),
                                                    eng::GuiLabel::EscapeMarkup(guild_info.guild_name)));
    });
    co_return;
}

eng::Task NSession::Process_GuildJoinReqList() {
    auto packet = std::make_shared<WebPacket::GuildJoinReqList>();
    packet->Send([packet] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // These are the requests the player has made to guilds; the ones the own guild has
            // received go through Process_GuildJoinReqRecvList.
            guilds->Push_JoinReqList(packet->RecvPacket().guild_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
    });
    co_return;
}

// Has a failure callback as well as a success one, because the model guards this fetch against
// repeats and has to be told when an attempt brought nothing.
eng::Task NSession::Process_GuildJoinReqRecvList() {
    auto packet = std::make_shared<WebPacket::GuildJoinReqRecvList>();
    packet->Send(
        [packet] {
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->Push_GuildJoinReqRecvList(packet->RecvPacket().user_list);
            }
            NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
        },
        [] {
            // A fetch that failed must not keep the list refused until the next clearing.
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->RearmGuildJoinReqRecvList();
            }
        });
    co_return;
}

eng::Task NSession::Process_GuildJoinReqAccept(NetGuildJoinReqRecvInfo info) {
    auto packet = std::make_shared<WebPacket::GuildJoinReqAccept>();
    packet->SendPacket().approve_user_seq = info.user_seq;
    // Only the user number is captured; the rest of the join request is not needed once it has
    // been approved.
    packet->Send([seq = info.user_seq] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // The request leaves the received list at once, but no member row is made up from it:
            // the member list is marked stale instead and picks up the real row on its next fetch.
            guilds->Pop_GuildJoinReqRecv(seq);
            // The new member comes with the next member list.
            if (std::shared_ptr<NGuildInstance> own = guilds->Find_GuildInst(guilds->m_GuildSeq)) {
                own->m_Dirty_Members = true;
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
        NGuildReplyHooks::Redraw(NGuildRedraw::MemberJoined);
    });
    co_return;
}

eng::Task NSession::Process_GuildJoinReqReject(std::uint64_t reject_user_seq) {
    auto packet = std::make_shared<WebPacket::GuildJoinReqReject>();
    packet->SendPacket().reject_user_seq = reject_user_seq;
    packet->Send([reject_user_seq] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // Rejecting adds no member, so unlike the accept it leaves the member list's flag
            // alone.
            guilds->Pop_GuildJoinReqRecv(reject_user_seq);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
    });
    co_return;
}

eng::Task NSession::Process_GuildJoinReqCancle(std::uint64_t guild_seq) {
    auto packet = std::make_shared<WebPacket::GuildJoinReqCancle>();
    packet->SendPacket().guild_seq = guild_seq;
    packet->Send([guild_seq] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // Withdraws the player's own request, hence the list keyed by guild number and not the
            // received list, which Process_GuildJoinReqReject trims by user number.
            guilds->Pop_JoinReq(guild_seq);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::JoinRequests);
    });
    co_return;
}

// Stores the member list of the guild asked for and, if that is the player's own guild, also
// derives the player's grade from it.
eng::Task NSession::Process_GuildMemberList(std::uint64_t guild_seq) {
    auto packet = std::make_shared<WebPacket::GuildMemberList>();
    packet->SendPacket().guild_seq = guild_seq;
    packet->Send([packet, guild_seq] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        // Has to come before the search below, which looks for the player's row in the list stored
        // here.
        guilds->Push_GuildMembers(guild_seq, packet->RecvPacket().guild_members);
        // The player's own row, found by user number (nicknames are not unique over time), tells the grade.
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        // Another guild's list must not touch the player's grade, so the numbers have to match. If
        // the player has no row in the list, the grade held so far stays.
        if (user && guild_seq == guilds->m_GuildSeq && guilds->MyGuildInst()) {
            if (const NetGuildMemberInfo* mine = guilds->Find_GuildMember(guild_seq, user->UserSeq())) {
                guilds->SetGuildGrade(mine->guild_member_grade);
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Members);
    });
    co_return;
}

eng::Task NSession::Process_GuildMemberDeportation(std::uint64_t deportation_user_seq) {
    auto packet = std::make_shared<WebPacket::GuildMemberDeportation>();
    packet->SendPacket().deportation_user_seq = deportation_user_seq;
    packet->Send([deportation_user_seq] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // The row is removed locally, so the redraw below shows the shorter list without
            // another fetch.
            guilds->Pop_GuildMember(guilds->m_GuildSeq, deportation_user_seq);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Members);
        // Only after the server's yes: the chat server then tells the expelled player's client.
        if (NetManager* chat = NetManager::sm_Instance.Get()) {
            chat->RequestUserDeportation(deportation_user_seq);
        }
    });
    co_return;
}

// Changes one member's grade in the local list. Making someone Master is the special case, as it
// also takes that grade from its present holder.
eng::Task NSession::Process_GuildMemberGradeChange(std::uint64_t userSeq, NGuildGrade grade) {
    auto packet = std::make_shared<WebPacket::GuildMemberGradeChange>();
    packet->SendPacket().user_seq = userSeq;
    packet->SendPacket().grade = grade;
    packet->Send([userSeq, grade] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        if (grade == NGuildGrade::Master) {
            // Handing the mastership over: the player and the former master become ordinary members.
            guilds->SetGuildGrade(NGuildGrade::Normal);
            // The former master has to be looked up before the new one is entered. If 10 is master
            // and 20 takes over, 10 becomes Normal here and 20 becomes Master below; the other way
            // round, two rows would be Master during the lookup and the wrong one could be
            // lowered.
            guilds->UpdateChangeGuildGrade(guilds->GetMasterUserSeq(), NGuildGrade::Normal);
        }
        guilds->UpdateChangeGuildGrade(userSeq, grade);
        NGuildInstance* own = guilds->MyGuildInst();
        // Read after the grades have changed, so a handover puts the new master's nickname into
        // the guild's base info. For other grades this writes the present master's name again.
        // With no master in the list, the old name stays.
        if (const NetGuildMemberInfo* master = guilds->GetMaster(); own && master) {
            own->BaseInfo().guild_master_nickname = master->user_nickname;
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Members);
    });
    co_return;
}

eng::Task NSession::Process_GuildSubMasterPermission() {
    auto packet = std::make_shared<WebPacket::GuildSubMasterPermission>();
    packet->Send([packet] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // The permission is optional in the answer; without it the rights known so far are kept.
        if (guilds && packet->RecvPacket().permission) {
            guilds->SetGuildPermission(*packet->RecvPacket().permission);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Permission);
    });
    co_return;
}

eng::Task NSession::Process_GuildSubMasterPermissionEdit(NetGuildPermission guildPermission) {
    auto packet = std::make_shared<WebPacket::GuildSubMasterPermissionEdit>();
    packet->SendPacket().permission = guildPermission;
    packet->Send([guildPermission] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // The rights that were sent are stored, as the answer is not read. This happens on
            // success alone, so a refused edit leaves the old rights in place.
            guilds->SetGuildPermission(guildPermission);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Permission);
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Guild_Permission_Change_Success"), nullptr,
                                      {});
    });
    co_return;
}

eng::Task NSession::Process_GuildMemberNotify() {
    auto packet = std::make_shared<WebPacket::GuildMemberNotify>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->m_LastMemberRegTime = reply.guild_member_reg_time;
            // The minimum date stands for no join request. A join time equal to it gives false,
            // and any later time gives true.
            guilds->m_IsGuildReqMember = reply.guild_join_reg_time > eng::DateTime::MinValue();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::MemberNews);
        NGuildReplyHooks::Redraw(NGuildRedraw::NewMarks);
        NSessionHooks::OnNewMarksChanged.Run();
    });
    co_return;
}

// Brings the player's guild number in line with the server, which is how joining, leaving or being
// expelled elsewhere becomes known here.
eng::Task NSession::Process_GuildMyInfoUpdate() {
    auto packet = std::make_shared<WebPacket::GuildMyInfoUpdate>();
    packet->Send([packet] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        // Kept before the overwrite, since the comparison below needs both numbers.
        const std::uint64_t before = guilds->m_GuildSeq;
        guilds->m_GuildSeq = packet->RecvPacket().guild_seq;
        if (guilds->m_GuildSeq != before) {
            // Number 0 means the player is in no guild any more, so the heroes' lent marks and the
            // guild model are emptied. Going from 42 to 0 does this and redraws the membership, 42
            // to 77 only redraws it, and 42 to 42 skips both.
            if (guilds->m_GuildSeq == 0) {
                NCardTroopInven::TroopDic().ClearCardFlag(NTroopFlagClear::SendGuild);
                guilds->Clear();
            }
            NGuildReplyHooks::Redraw(NGuildRedraw::Membership);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

void NSession::UpdateGuildMyInfo() {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // Goes through the model's request method instead of starting Process_GuildMyInfoUpdate
        // directly, passing true to it.
        guilds->Request_GuildMyInfoUpdate(true);
    }
}

void NSession::UpdateGuildJoinReqRecvList() {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // The flag is raised before the request so that the model sees the list as stale when it
        // decides whether to fetch.
        guilds->m_Dirty_GuildJoinReqRecvList = true;
        guilds->Request_GuildJoinReqRecvList();
    }
}
