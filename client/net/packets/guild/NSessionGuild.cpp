// The guild's founding and information families.
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>

namespace {

// Leaving or closing: every hero loses the sent-to-guild mark, the store forgets the guild, the guild chat
// is dropped.
void ForgetGuild() {
    // The hero marks and the store are cleared before the redraws below, since a screen that
    // redraws at once reads them and would otherwise still show the old guild.
    NCardTroopInven::TroopDic().ClearCardFlag(NTroopFlagClear::SendGuild);
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->Clear();
        guilds->ClearGuildHistoryList();
    }
    NGuildReplyHooks::Redraw(NGuildRedraw::Membership);
    NGuildReplyHooks::Redraw(NGuildRedraw::History);
    NSessionHooks::OnWalletChanged.Run();
    if (NetManager* chat = NetManager::sm_Instance.Get()) {
        chat->DisconnectGuild();
    }
}

}  // namespace

void NGuildReplyHooks::ReconnectGuildChat() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // A player without a guild returns here with the chat left as it is; ForgetGuild drops the
    // connection itself when the guild goes.
    if (!guilds || !guilds->ExistGuild()) {
        return;
    }
    NetManager* chat = NetManager::sm_Instance.Get();
    if (chat) {
        chat->DisconnectGuild();
    }
    NSession* session = NSession::sm_Session();
    // Asks for the chat servers only if the disconnect really left the guild chat closed. When
    // there is no NetManager the list is asked for all the same.
    if (session && !(chat && chat->IsConnect_Guild())) {
        session->StartTask(session->Process_ChatGuildServerList(), "Process_ChatGuildServerList");
    }
}

eng::Task NSession::Process_GuildNameCheck(std::string check_name) {
    auto packet = std::make_shared<WebPacket::GuildNameCheck>();
    packet->SendPacket().guild_name = std::move(check_name);
    // Nothing is read from the answer: that this callback runs is itself the news that the name
    // passed.
    packet->Send([] { NGuildReplyHooks::Redraw(NGuildRedraw::NameChecked); });
    co_return;
}

eng::Task NSession::Process_GuildCreate(std::string guild_name, std::string introduction,
                                        std::uint32_t masterBattlePoint, bool publicGuild,
                                        std::vector<int> makeLayer, int joinUserLevel, int joinBattle) {
    // Shared because the coroutine ends right after Send. The callback holds its own pointer, so
    // the request and the answer can still be read when it runs; the other functions here that
    // read their packet later do the same.
    auto packet = std::make_shared<WebPacket::GuildCreate>();
    auto& request = packet->SendPacket();
    request.guild_autoreg = publicGuild ? 1 : 0;
    request.guild_name = std::move(guild_name);
    // Copied, not moved, because the callback needs the text again for the local record.
    request.guild_intro = introduction;
    // Both mark layers are set or neither: a shorter list leaves the request's defaults, and
    // entries past the second are ignored. The casts keep the low 8 bits, so 300 would be sent as
    // 44.
    if (makeLayer.size() >= 2) {
        request.guild_mark_layer1 = static_cast<std::uint8_t>(makeLayer[0]);
        request.guild_mark_layer2 = static_cast<std::uint8_t>(makeLayer[1]);
    }
    request.conditionUserLevel = static_cast<std::uint32_t>(joinUserLevel);
    request.conditionBattlePoint = static_cast<std::uint32_t>(joinBattle);
    request.battlePoint = masterBattlePoint;
    packet->Send([packet, introduction = std::move(introduction)] {
        const auto& sent = packet->SendPacket();
        const auto& reply = packet->RecvPacket();
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user) {
            user->SetGold(reply.after_gold);
        }
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (guilds) {
            // The number has to be in place before Start_Request_GuildWarSimpleInfo below, which
            // returns at once while it is 0.
            guilds->m_GuildSeq = reply.guild_seq;
            guilds->SetGuildGrade(NGuildGrade::Master);
            // The guild's record is put together here from what was sent; the answer is read only
            // for the guild number and the gold left. The member count of 1 is the founder.
            NetGuildInfo info;
            info.guild_seq = reply.guild_seq;
            // Without a user instance the master's name stays empty, but the guild is stored all
            // the same.
            info.guild_master_nickname = user ? user->m_NickName() : std::string();
            info.guild_name = sent.guild_name;
            info.guild_autoreg = sent.guild_autoreg;
            info.guild_mark_layer1 = sent.guild_mark_layer1;
            info.guild_mark_layer2 = sent.guild_mark_layer2;
            info.guild_membercnt = 1;
            info.guild_intro = introduction;
            info.condition_user_level = sent.conditionUserLevel;
            info.condition_user_battle_point = sent.conditionBattlePoint;
            guilds->Push_GuildInfo(info);
            guilds->Start_Request_GuildWarSimpleInfo(false);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Created);
        NGuildReplyHooks::Redraw(NGuildRedraw::Membership);
        if (guilds) {
            // Lets the next Request_Guild_AttendenceAndRewardInfo ask for the reward information
            // without waiting for a new day.
            guilds->m_Dirty_GuildRewardInfo = true;
            guilds->ClearGuildHistoryList();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::History);
        NSessionHooks::OnWalletChanged.Run();
        // Has to come after the store was filled, because it gives up when ExistGuild says there
        // is no guild.
        NGuildReplyHooks::ReconnectGuildChat();
        NAchieveInven::UnlockPlatformAchievement(kGuildAchievementKey);
    });
    co_return;
}

eng::Task NSession::Process_GuildInfo(std::uint64_t guild_seq, bool detailDlg) {
    auto packet = std::make_shared<WebPacket::GuildInfo>();
    packet->SendPacket().guild_seq = guild_seq;
    packet->Send([packet, detailDlg] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // The answer may come without a record. The store then keeps what it has and no detail
        // dialog opens, but the redraw still runs.
        if (guilds && packet->RecvPacket().guild_info) {
            guilds->Push_GuildInfo(*packet->RecvPacket().guild_info);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
        // The dialog is opened by guild number, after the record was pushed, so it can find it in
        // the store. Request_GuildInfo passes false and only refreshes.
        if (detailDlg && packet->RecvPacket().guild_info) {
            NGuildReplyHooks::OnGuildDetail.Run(packet->RecvPacket().guild_info->guild_seq);
        }
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_GuildInfoEdit(NetGuildInfo guildInfo, bool permissionCondi, bool permissionNotice,
                                          bool permissionGold) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // An edit needs the own guild's record, not just its number, because the current values fill
    // the parts that the player may not change. Without it nothing is sent.
    std::shared_ptr<NGuildInstance> own = guilds ? guilds->Find_GuildInst(guilds->m_GuildSeq) : nullptr;
    if (!guilds || !guilds->ExistGuild() || !own) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::GuildInfoEdit>();
    auto& request = packet->SendPacket();
    const NetGuildInfo& current = own->BaseInfo();
    request.isJoinCondition = permissionCondi;
    request.isNotice = permissionNotice;
    request.isGold = permissionGold;
    // Each of the three permissions picks the source for its group of fields, and the request is
    // always filled completely. With only permissionNotice set, the introduction and notice come
    // from guildInfo, while the join conditions and the tax ratio repeat the current values.
    const NetGuildInfo& condi = permissionCondi ? guildInfo : current;
    request.guild_autoreg = condi.guild_autoreg;
    request.conditionUserLevel = condi.condition_user_level;
    request.conditionBattlePoint = condi.condition_user_battle_point;
    const NetGuildInfo& notice = permissionNotice ? guildInfo : current;
    request.guild_intro = notice.guild_intro;
    request.guild_notice = notice.guild_notice;
    request.guild_taxratio = (permissionGold ? guildInfo : current).guild_taxratio;
    // Holding own keeps this record alive until the answer, even if the store lets go of it in the
    // meantime.
    packet->Send([packet, own] {
        const auto& sent = packet->SendPacket();
        // The sent values are copied back only now, so a refused edit leaves the record unchanged.
        // Groups without permission get the values they had when the request was made.
        NetGuildInfo& info = own->BaseInfo();
        info.guild_autoreg = sent.guild_autoreg;
        info.condition_user_level = sent.conditionUserLevel;
        info.condition_user_battle_point = sent.conditionBattlePoint;
        info.guild_notice = sent.guild_notice;
        info.guild_intro = sent.guild_intro;
        info.guild_taxratio = sent.guild_taxratio;
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Apply"),
                                      nullptr, {});
    });
    co_return;
}

eng::Task NSession::Process_GuildSearch(std::string find_name) {
    auto packet = std::make_shared<WebPacket::GuildSearch>();
    packet->SendPacket().guild_name = std::move(find_name);
    packet->Send([packet] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (!guilds) {
            return;
        }
        // Reset first, so that a search without a hit does not leave the previous guild as its
        // result.
        guilds->SearchInfo = 0;
        const auto& found = packet->RecvPacket().guild_info;
        // A missing record and one with number 0 both count as nothing found.
        if (found && found->guild_seq != 0) {
            guilds->SearchInfo = found->guild_seq;
            guilds->Push_GuildInfo(*found);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
    });
    co_return;
}

eng::Task NSession::Process_GuildRecommendList() {
    auto packet = std::make_shared<WebPacket::GuildRecommendList>();
    packet->Send([packet] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->Push_Recommends(packet->RecvPacket().guild_list);
            guilds->Push_GuildInfo(packet->RecvPacket().guild_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
    });
    co_return;
}

eng::Task NSession::Process_GuildRankList(int startRank, bool myGuildRank) {
    auto packet = std::make_shared<WebPacket::GuildRankList>();
    packet->SendPacket().start_rank = startRank;
    packet->SendPacket().isMyRank = myGuildRank;
    packet->Send(
        [packet] {
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                // Settled before the redraw, so a screen that asks for another page while
                // redrawing is not refused by the in-flight test in Request_GuildRankList.
                guilds->RankPageSettled();
                guilds->Push_Rank(packet->RecvPacket().guild_list);
            }
            NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
        },
        [] {
            // The failure path has to settle the page too; otherwise later page requests would go
            // on being refused.
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->RankPageSettled();
            }
        });
    co_return;
}

eng::Task NSession::Process_GuildClosure() {
    auto packet = std::make_shared<WebPacket::GuildClosure>();
    // The guild is forgotten only when the answer arrives, so a refused closure leaves the store,
    // the hero marks and the chat as they were. Process_GuildSecede relies on the same clean-up.
    packet->Send([] { ForgetGuild(); });
    co_return;
}

eng::Task NSession::Process_GuildSecede() {
    auto packet = std::make_shared<WebPacket::GuildSecede>();
    packet->Send([] { ForgetGuild(); });
    co_return;
}

eng::Task NSession::Process_GuildHistoryList() {
    auto packet = std::make_shared<WebPacket::GuildHistory>();
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // Tells the server where the held log ends, and the entries that come back are added to
        // it. Without a store the index keeps its default.
        packet->SendPacket().idx = guilds->GetLastHistoryIndex();
    }
    packet->Send([packet] {
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->AddGuildHistoryList(packet->RecvPacket().guild_history_list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::History);
    });
    co_return;
}
