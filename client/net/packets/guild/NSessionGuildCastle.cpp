// The castle's troop requests: lending heroes, placing them at gates, the gates' formations and their
// levels, a lent hero's detail and the engineer send.
#include "client/app/NConfigManager.h"
#include "client/app/NEncoder.h"
#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildCastleTroops.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionHooks.h"
#include "engine/text/TextFormat.h"

eng::Task NSession::Process_GuildCastleEngineerSend(NGuildGate guildGate,
                                                    std::vector<std::uint64_t> matCardSeqList) {
    auto packet = std::make_shared<WebPacket::GuildCastleEngineerSend>();
    packet->SendPacket().castle_gate = static_cast<std::uint8_t>(guildGate);
    packet->SendPacket().matCardSeqList = std::move(matCardSeqList);
    packet->Send([] {
        // The material heroes are spent and the gate grew: the pool and the castle are asked afresh rather
        // than left showing the heroes and the old gate.
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->Request_GuildCardList(true);
            guilds->RefreshCastleInfo(true);
        }
    });
    co_return;
}

eng::Task NSession::Process_GuildCardSend(std::vector<std::uint64_t> card_seqs) {
    auto packet = std::make_shared<WebPacket::GuildCardSend>();
    packet->SendPacket().card_seq_list = card_seqs;
    packet->Send([card_seqs] {
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        for (const NTroopDic::CardPtr& hero : heroes.GetDeckCardList()) {
            if (hero && hero->IsSendTroop()) {
                hero->SetIsSendTroop(false);
            }
        }
        for (const std::uint64_t seq : card_seqs) {
            if (const NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
                hero->SetIsSendTroop(true);
            }
        }
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->Update_MySendTroops();
            guilds->m_Dirty_GuildSendTroopsList = true;
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::SendTroops);
        NOkMessageBox::OpenNotice("TroopSend_Desc");
    });
    co_return;
}

eng::Task NSession::Process_GuildCardDetailInfo(std::uint64_t user_seq, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::GuildCardDetailInfo>();
    packet->SendPacket().user_seq = user_seq;
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, card_seq] {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        const NTroopDic::CardPtr hero = guilds ? guilds->Find_CardInst_InSendTroops(card_seq) : nullptr;
        if (!hero) {
            return;
        }
        const auto& reply = packet->RecvPacket();
        hero->EquipItem(NItemInfo::ConverToNItemInfoList(reply.items));
        hero->SetSkillInfo(NCardInfo::ConvertToList(reply.skills));
        hero->DirtyFlag = false;
        NGuildReplyHooks::Redraw(NGuildRedraw::HeroDetail);
    });
    co_return;
}

namespace {

// The placement a troop answer told, then the gate screens.
void PlaceGateTroops(const std::optional<std::vector<NetGuildTroopInfo>>& list) {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get(); guilds && list) {
        guilds->RefreshTroopDicByInOut(*list);
    }
}

}  // namespace

eng::Task NSession::Process_GuildTroopIn(std::uint8_t troop_slot_pos) {
    auto packet = std::make_shared<WebPacket::GuildTroopIn>();
    packet->SendPacket().card_seq = NEncoder::StrToULong(SelectCardGuid());
    packet->SendPacket().troop_num = static_cast<NTroopsNo>(NConfigManager::LastGuildGate());
    packet->SendPacket().troop_slot_pos = troop_slot_pos;
    packet->Send([packet] {
        PlaceGateTroops(packet->RecvPacket().guild_troop_list);
        NGuildReplyHooks::Redraw(NGuildRedraw::GateTroops);
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopOut(std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::GuildTroopOut>();
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet] {
        PlaceGateTroops(packet->RecvPacket().guild_troop_list);
        if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
            guilds->RefreshCastleInfo(false);
        }
        // A hero taken out leaves the markers of a placement under way standing.
        NGuildReplyHooks::Redraw(NGuildRedraw::Castle);
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopsFormationChange(NGuildGate gate, NFormationType fmt) {
    auto packet = std::make_shared<WebPacket::GuildTroopsFormationChange>();
    packet->SendPacket().gate = gate;
    packet->SendPacket().troops_fmt = static_cast<std::uint8_t>(fmt);
    packet->Send([gate, fmt] {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr; own && own->GuildCastleInst) {
            own->GuildCastleInst->SetDeckCampType(gate, fmt);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Formation);
    });
    co_return;
}

eng::Task NSession::Process_GuildTroopFormationEnhance(NFormationType troops_fmt) {
    auto packet = std::make_shared<WebPacket::GuildTroopFormationEnhance>();
    packet->SendPacket().formationType = troops_fmt;
    packet->Send([packet, troops_fmt] {
        const auto& reply = packet->RecvPacket();
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
            if (own->GuildCastleInst) {
                own->GuildCastleInst->SetDeckCampLevel(troops_fmt, reply.formationEnhanceLevel);
            }
            own->SetGold(reply.afterGold);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Formation);
        NSessionHooks::OnWalletChanged.Run();
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Hero_FormationEnhance"),
                                                    NConstants::GetCampName(troops_fmt),
                                                    reply.formationEnhanceLevel));
    });
    co_return;
}
