// The troop change request of the deck screens.
#include "client/app/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketTroopsCardChange.h"

#include <memory>

void NSession::ProcTroopCardChange(NCardInstance& card, TroopType troopType, NTroopsNo troopsNo,
                                   std::uint8_t destPos) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The collection files heroes by their troop entries: each changed hero leaves under its old entries and
    // joins again under the new ones.
    std::shared_ptr<NCardInstance> moved = heroes.FindCardInst(card.CardSeq());
    if (moved.get() != &card) {
        moved.reset();
    }
    std::uint8_t fromPos = card.GetDeckSlotPos(troopType, troopsNo);
    std::shared_ptr<NCardInstance> displaced;
    if (destPos != 0) {
        displaced = heroes.FindCardInst(troopType, troopsNo, destPos);
        if (displaced.get() == &card) {
            displaced.reset();
        }
    }
    heroes.Withdraw(&card);
    heroes.Withdraw(displaced.get());
    if (destPos == 0) {
        card.m_NetCardInfo.RemoveCardTroopInfo(troopType, troopsNo);
    } else {
        // The hero that stood in the slot takes the placed hero's old slot, or leaves the troop.
        if (displaced) {
            if (fromPos != 0) {
                displaced->m_NetCardInfo.SetDeckSlotPos(troopType, troopsNo, fromPos);
            } else {
                displaced->m_NetCardInfo.RemoveCardTroopInfo(troopType, troopsNo);
            }
        }
        card.m_NetCardInfo.SetDeckSlotPos(troopType, troopsNo, destPos);
    }
    heroes.TroopJoin(moved);
    heroes.TroopJoin(displaced);
}

eng::Task NSession::Process_TroopsCardChange(std::shared_ptr<NCardInstance> card, TroopType troopType,
                                             NTroopsNo troopsNo, int destPos, bool log) {
    if (!card || destPos < 0 || destPos > 255) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TroopsCardChange>();
    auto& request = packet->SendPacket();
    request.src_card_seq = card->CardSeq();
    request.troop_type = troopType;
    request.troops_no = troopsNo;
    request.dest_troop_pos = static_cast<std::uint8_t>(destPos);
    // The troop's battle point comes with the battle units' power; until then the server computes its own.
    request.battle_point = 0;
    packet->Send([card, troopType, troopsNo, destPos, log] {
        auto dest = static_cast<std::uint8_t>(destPos);
        bool swap =
            dest != 0 && NCardTroopInven::TroopDic().FindCardInst(troopType, troopsNo, dest) != nullptr;
        ProcTroopCardChange(*card, troopType, troopsNo, dest);
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->SetDeckInfoGui(troopsNo, dest);
        }
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->SetSpawnDeckList(troopsNo, dest);
        }
        if (log) {
            const char* term =
                dest == 0 ? "Message_Troop_Out" : (swap ? "Message_Troop_Swap" : "Message_Troop_In");
            NNotice::OpenNotice(NUtil::Localize(term));
        }
    });
}
