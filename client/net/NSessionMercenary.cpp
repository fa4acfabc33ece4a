// The mercenary information: the hero hired for the player's battles, its price and end, and the enhance
// level that sets how long a called mercenary stays.
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/modes/NMercenaryInven.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketMercenaryInfo.h"

#include <memory>

eng::Task NSession::Process_MercenaryInfo() {
    auto packet = std::make_shared<WebPacket::MercenaryInfo>();
    packet->Send(
        [packet] {
            NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get();
            if (!mercenaries) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            std::shared_ptr<NCardInstance> hired;
            if (reply.hire_card_info) {
                hired = std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(*reply.hire_card_info));
            }
            mercenaries->SetHire(std::move(hired), reply.hire_price, reply.hire_expire_dt);
            mercenaries->SetEnhance(reply.mercenary_spawn_enhance);
        },
        [] {
            // A refused or lost answer leaves the information stale, so the next start asks again.
            if (NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get()) {
                mercenaries->SetDirtyInfo(true);
            }
        });
    co_return;
}
