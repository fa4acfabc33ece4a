// The master (leader) hero change, as the leader dialog starts it.
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardMasterChange.h"
#include "client/net/session/NSession.h"

#include <memory>

// The task ends once the packet is handed to Send, so its completion does not mean the leader has
// changed; that happens in the reply handler, which keeps the packet alive through its captured
// pointer.
eng::Task NSession::Process_CardMasterChange(std::uint64_t old_card_seq, std::uint64_t new_card_seq) {
    auto packet = std::make_shared<WebPacket::CardMasterChange>();
    packet->SendPacket().old_card_seq = old_card_seq;
    packet->SendPacket().new_card_seq = new_card_seq;
    packet->Send([packet] {
        // Looked up when the reply arrives, since a reload in between can replace the hero
        // objects.
        NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().new_card_seq);
        if (!hero) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Troop_Wrong_Info"), nullptr, {});
            return;
        }
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->MasterCardInst = hero;
        }
        // Runs after MasterCardInst is set, so listeners read the new leader.
        NHeroReplyHooks::OnMasterHeroChanged.Run();
    });
    co_return;
}
