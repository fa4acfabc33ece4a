// The mercenary requests of the battle starts.
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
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
    packet->Send([packet] { ApplyMercenaryInfo(packet->RecvPacket()); },
                 [] {
                     if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
                         store->SetDirtyInfo(true);
                     }
                 });
    co_return;
}
