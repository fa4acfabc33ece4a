// The guild's attendance, reward and gold families.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// Shared ending of the three claim requests below. The pointer to member picks which NGuildInven
// flag to drop, so one body serves attendance, contributiveness and tax. The flag is cleared
// before the redraw and the hook run, so whatever they trigger already finds the reward as taken.
// With no NGuildInven instance only the flag is skipped; the notice, redraw and hook still happen.
// `notice` is a localization key, not display text.
void RewardClaimed(bool NGuildInven::*flag, std::string_view notice) {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->*flag = false;
    }
    NNotice::OpenNotice(NUtil::Localize(notice));
    NGuildReplyHooks::Redraw(NGuildRedraw::NewMarks);
    NSessionHooks::OnNewMarksChanged.Run();
}

}  // namespace

// Sends the attendance and returns without awaiting the answer, so a finished task does not mean
// the guild's figures are updated. The callback captures the shared packet because it reads the
// reply after this coroutine may have ended.
eng::Task NSession::Process_GuildAttendence() {
    auto packet = std::make_shared<WebPacket::GuildAttendence>();
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            // A zero result shows no message and leaves the stored points alone, but the two
            // redraws below still run.
            if (reply.result != 0) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Guild_Attend"),
                                              NUtil::Localize("Message_Guild_Attend_Complete"), nullptr, {});
                NGuildInven* guilds = NGuildInven::sm_Instance.Get();
                NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
                if (own) {
                    own->BaseInfo().rank_point = reply.rank_point;
                    own->BaseInfo().guild_exp = reply.guild_exp;
                    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                        // The contributiveness belongs to the player's own row in the member list,
                        // not to the guild's base info, so it is looked up by user sequence. A
                        // missing user or row skips this value only; rank points and experience
                        // are already written.
                        if (NetGuildMemberInfo* mine = own->FindMember(user->UserSeq())) {
                            mine->contributiveness = reply.contributiveness;
                        }
                    }
                }
            }
            NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
            NGuildReplyHooks::Redraw(NGuildRedraw::Members);
        },
        [] {
            // The daily check already moved on: without this a failed attendance waits for the next day.
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->RearmAttendence();
            }
        });
    co_return;
}

// Loads the claim state that the three reward requests later clear one flag at a time, plus the
// reward indices, which are copied unchanged.
eng::Task NSession::Process_GuildRewardInfo() {
    auto packet = std::make_shared<WebPacket::GuildRewardInfo>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            // The three flags are inverted on the way in: the reply says whether a reward was
            // taken, the store whether it can still be claimed. A reply of 0 gives true, a reply
            // of 1 gives false. The tax field follows the same rule although its name lacks the
            // "Get".
            guilds->m_IsAttendReward = reply.isGetAttendenceReward == 0;
            guilds->m_IsContributivenessReward = reply.isGetContributivenessReward == 0;
            guilds->m_IsTaxReward = reply.isTaxReward == 0;
            guilds->m_ContributivenessRewardIndex = reply.ContributivenessRewardIndex;
            guilds->m_TaxRewardIndex = reply.TaxRewardIndex;
            guilds->m_GuildWarRewardIndex = reply.guildWarRewardIndex;
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::NewMarks);
        NSessionHooks::OnNewMarksChanged.Run();
    });
    co_return;
}

// The callback captures no packet because nothing in the answer is read: its arrival alone makes
// RewardClaimed drop the flag.
eng::Task NSession::Process_GuildAttendenceReward() {
    auto packet = std::make_shared<WebPacket::GuildAttendenceReward>();
    packet->Send([] { RewardClaimed(&NGuildInven::m_IsAttendReward, "Label_Guild_Attend_SendToPost"); });
    co_return;
}

eng::Task NSession::Process_GuildContributivenessReward() {
    auto packet = std::make_shared<WebPacket::GuildContributivenessReward>();
    packet->Send([] {
        RewardClaimed(&NGuildInven::m_IsContributivenessReward, "Label_Guild_Contributiveness_SendToPost");
    });
    co_return;
}

eng::Task NSession::Process_GuildTaxReward() {
    auto packet = std::make_shared<WebPacket::GuildTaxReward>();
    packet->Send([] { RewardClaimed(&NGuildInven::m_IsTaxReward, "Label_Guild_Tax_SendToPost"); });
    co_return;
}

// Takes the player's balance from the answer as an absolute amount, not as a sum to add, so
// handling it does not depend on the gold held before.
eng::Task NSession::Process_GuildSupportGold() {
    auto packet = std::make_shared<WebPacket::GuildSupportGold>();
    packet->Send([packet] {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetGold(packet->RecvPacket().after_gold);
            // Stamped with the server's clock at the moment the answer is handled, not when the
            // request was sent.
            user->Setm_SupportGoldTime(NSession::ServerNow());
        }
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_GuildGoldInfo() {
    auto packet = std::make_shared<WebPacket::GuildGoldInfo>();
    packet->Send([packet] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // The conditional covers a missing store and a missing own guild in one test; either way
        // the reply is not read, yet the wallet hook still runs.
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            own->BaseInfo().guild_gold = packet->RecvPacket().guild_gold;
        }
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Sends guild gold to one member. The amount and name are kept in the callback for the closing
// message, while the guild's balance and the send count come from the answer. The name is moved
// into the callback, so the parameter must not be used after Send.
eng::Task NSession::Process_GuildGoldSend(std::uint64_t to_user_seq, std::uint32_t gold,
                                          std::string nickName) {
    auto packet = std::make_shared<WebPacket::GuildGoldSend>();
    packet->SendPacket().to_user_seq = to_user_seq;
    packet->SendPacket().gold = gold;
    packet->Send([packet, gold, nickName = std::move(nickName)] {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            own->BaseInfo().guild_gold = packet->RecvPacket().po_gold;
            guilds->SetSendGoldCount(packet->RecvPacket().send_cnt);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::GuildInfo);
        // The nickname is escaped so that characters in it are not taken as label markup. Widening
        // the 32-bit gold to double loses nothing, since a double holds each such integer exactly.
        // The message appears even when no own guild was found to update.
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Guild_Gold_Send_Complete"),
                                    eng::GuiLabel::EscapeMarkup(nickName),
                                    NUtil::GetMoneyString(static_cast<double>(gold), 10)),
            nullptr, {});
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}
