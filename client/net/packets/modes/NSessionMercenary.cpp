// The mercenary requests: the information the battle starts refresh, the hire list, a friend's lent hero
// and the ranking.
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "client/net/session/NSession.h"

#include <memory>

namespace {

std::shared_ptr<NCardInstance> HeroOf(const NetCardInfo& record) {
    return std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(record));
}

void ApplyMercenaryInfo(const WebPacket::MercenaryInfoRecords::Response& reply) {
    NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    if (!store) {
        return;
    }
    // A hero the answer leaves out keeps what the store holds.
    if (reply.mercenary_card_info) {
        store->RegistInfo = NMercenaryHireInfo{HeroOf(*reply.mercenary_card_info), eng::DateTime()};
        store->RegistPrice = reply.mercenary_price;
    }
    if (reply.hire_card_info) {
        store->HireInfo = NMercenaryHireInfo{HeroOf(*reply.hire_card_info), reply.hire_expire_dt};
        store->HirePrice = reply.hire_price;
    } else if (store->HireInfo) {
        store->HireInfo->expire_date = reply.hire_expire_dt;
    }
    store->ProfitsGold = reply.profits_gold;
    store->TotalHireCount = reply.total_hired_cnt;
    store->HireCount = reply.hired_cnt;
    store->SetEnhance(reply.mercenary_spawn_enhance);
}

}  // namespace

eng::Task NSession::Process_MercenaryInfo() {
    auto packet = std::make_shared<WebPacket::MercenaryInfo>();
    // The mercenary dialog that redraws from the answer comes with the mercenary screens.
    packet->Send(
        [packet] {
            ApplyMercenaryInfo(packet->RecvPacket());
            NModeReplyHooks::OnMercenaryChanged.Run();
        },
                 [] {
                     if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
                         store->SetDirtyInfo(true);
                     }
                 });
    co_return;
}

eng::Task NSession::Process_MercenaryProfits() {
    auto packet = std::make_shared<WebPacket::MercenaryProfits>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            const auto& reply = packet->RecvPacket();
            store->ProfitsGold = reply.profits_gold;
            store->TotalHireCount = reply.total_hired_cnt;
            store->HireCount = reply.hired_cnt;
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_FriendMercenaryList() {
    auto packet = std::make_shared<WebPacket::FriendMercenaryList>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            const auto& reply = packet->RecvPacket();
            store->SetHireList(reply.friend_list, reply.rankList);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_FriendMercenaryInfo(std::uint64_t friend_seq, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::FriendMercenaryInfo>();
    packet->SendPacket().friend_seq = friend_seq;
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, friend_seq] {
        const auto& reply = packet->RecvPacket();
        if (reply.netCardInfo.card_index == 0) {
            NOkMessageBox::OpenNotice("Mercenary_NoneRegistHero");
            return;
        }
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetFriendMercenaryInfo({"", friend_seq, HeroOf(reply.netCardInfo), reply.mercenary_price});
        }
        NModeReplyHooks::OnFriendMercenarySelected.Run(friend_seq);
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_MercenaryRankInfo() {
    auto packet = std::make_shared<WebPacket::MercenaryRankInfo>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetRanks(packet->RecvPacket().rankList);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}
