// Hero costume, material unlock and rental period requests.
#include "client/base/NUtil.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardCostumeEquip.h"
#include "client/net/packets/heroes/WebPacketCardCostumeList.h"
#include "client/net/packets/heroes/WebPacketCardUnLockForUse.h"
#include "client/net/packets/heroes/WebPacketRemovePeriodOfCard.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/TextFormat.h"

#include <memory>
#include <utility>

namespace {

// The placements an unlock takes away; guild gate placements stay.
constexpr std::pair<TroopType, NTroopsNo> kFreedPlacements[] = {
    {TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Raid, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Tower, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Dragon, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Invade, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Invade, NTroopsNo::TroopsNo_2},
    {TroopType::Troop_Invade, NTroopsNo::TroopsNo_3},
    {TroopType::Troop_Invade, NTroopsNo::TroopsNo_4},
    {TroopType::Troop_DeathTemple, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1},
    {TroopType::Troop_Arena, NTroopsNo::TroopsNo_1},
};

// Runs once the unlock is accepted: strips the hero from the listed placements, clears its lock
// and tells the listeners. The hero is looked up by guid text at this point, so one that has left
// the collection since the request is skipped.
void ApplyUnLockForUse(const std::string& cardGuid, bool unLockForContents) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NTroopDic::CardPtr hero = heroes.FindCardInst(std::string_view(cardGuid));
    if (hero) {
        // Base troop placements are cleared for each of the four numbers both in the collection
        // and in the hero's own BaseInfo; the other placement types below are cleared in BaseInfo
        // alone.
        for (NTroopsNo number :
             {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3, NTroopsNo::TroopsNo_4}) {
            heroes.Withdraw(hero.get(), number);
            hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_Base, number);
        }
        for (const auto& [type, number] : kFreedPlacements) {
            hero->BaseInfo().RemoveCardTroopInfo(type, number);
        }
        // Joined again after all the removals above, so the collection takes the hero with its
        // placements already cleared. Moving this up would join it with the old ones.
        heroes.TroopJoin(hero);
        hero->SetIsLock(false);
        NHeroReplyHooks::OnHeroUnlocked.Run(hero, unLockForContents);
        NNotice::OpenNotice(NUtil::Localize("Message_Transcend_StateClear_Suceess"));
        NHeroReplyHooks::OnHeroUnlockedRow.Run(cardGuid);
    }
    // Outside the lookup branch, so whoever waits for the end of the request hears of it even when
    // the hero was not found.
    NHeroReplyHooks::OnUnlockAnswered.Run();
}

void ApplyPeriodCard(const WebPacket::RemovePeriodOfCardRecords::Request& sent,
                     const WebPacket::RemovePeriodOfCardRecords::Response& reply) {
    // DiamondCount is the balance after payment, not a cost, so it is stored and not subtracted. A
    // ticket leaves the diamonds untouched.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && !sent.UseTicket) {
        user->SetDiamond(reply.DiamondCount);
    }
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(reply.ResultCardInfo.card_seq);
    if (!hero) {
        return;
    }
    // The new expiry comes from the reply as type and date together; nothing is worked out on the
    // client.
    hero->SetPeriodTime(reply.ResultCardInfo.expire_type, reply.ResultCardInfo.expire_date);
    if (sent.UseTicket) {
        NSessionItemScreens::DeductUsed(sent.use_material);
    }
    NSessionHooks::OnWalletChanged.Run();
    NHeroReplyHooks::OnHeroPeriodLifted.Run(hero);
    NNotice::OpenNotice(NUtil::Localize("Period_MSG_LimitUnlock"));
}

}  // namespace

// Sends the costume choice and finishes without waiting for the answer. The handler therefore
// captures both numbers by value, since the coroutine's parameters may be gone when it runs.
eng::Task NSession::Process_CardCostumeEquip(std::uint64_t card_seq, std::uint32_t costume_index) {
    auto packet = std::make_shared<WebPacket::CardCostumeEquip>();
    packet->SendPacket().card_seq = card_seq;
    packet->SendPacket().costume_index = costume_index;
    packet->Send([card_seq, costume_index] {
        // The hero is found again by number when the answer arrives, and takes the index that was
        // requested. A hero no longer filed is skipped, while the hook below still runs.
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(card_seq)) {
            hero->SetCoustumeIndex(costume_index);
        }
        NHeroReplyHooks::OnCostumeChanged.Run();
        // Index 0 means no costume: it has its own notice and returns before the data lookup,
        // which serves real costumes.
        if (costume_index == 0) {
            NNotice::OpenNotice(NUtil::Localize("COSTUME_Undress"));
            return;
        }
        NDataManager* data = NDataManager::sm_Instance.Get();
        // Without a data manager or a row for the index there is no name to show, so the notice is
        // left out; the costume itself is already set by then.
        const auto row = data ? data->FindCostumeData(static_cast<int>(costume_index)) : nullptr;
        if (row) {
            // Both texts are localized: the first is the pattern and the second, from the row's
            // name key, fills it.
            NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("COSTUME_Dress"),
                                                        NUtil::Localize(row->m_CostumeName)));
        }
    });
    co_return;
}

// Asks for the costumes of the given card groups. The group list is moved into the packet, so the
// handler reads it back from there and holds the packet to keep request and reply alive.
eng::Task NSession::Process_CardCostumeList(std::vector<std::uint32_t> card_groups) {
    auto packet = std::make_shared<WebPacket::CardCostumeList>();
    packet->SendPacket().card_groups = std::move(card_groups);
    packet->Send([packet] {
        if (NCostumeInven* costumes = NCostumeInven::sm_Instance.Get()) {
            // The requested groups go in beside the received costumes, so the inventory can tell
            // which groups this answer was about.
            costumes->SetCostumeData(packet->SendPacket().card_groups, packet->RecvPacket().costumeList);
        }
        NHeroReplyHooks::OnCostumeListChanged.Run();
    });
    co_return;
}

// An empty guid is sent as number 0, while text that ParseGuid refuses ends the task before a
// packet is made, so none of the reply hooks run for it.
eng::Task NSession::Process_UnLockForUse(std::string cardGuid, bool unLockForContents) {
    std::uint64_t seq = 0;
    if (!cardGuid.empty()) {
        const std::optional<std::uint64_t> parsed = NCardInstance::ParseGuid(cardGuid);
        if (!parsed) {
            co_return;
        }
        seq = *parsed;
    }
    auto packet = std::make_shared<WebPacket::CardUnLockForUse>();
    packet->SendPacket().CardSeq = seq;
    // The guid travels on as text beside the parsed number, because ApplyUnLockForUse uses the
    // text for its lookup and for the row hook.
    packet->Send([cardGuid, unLockForContents] { ApplyUnLockForUse(cardGuid, unLockForContents); });
    co_return;
}

// Asks to lift a hero's rental limit, paid by ticket materials or by diamonds. A null card sends
// nothing.
eng::Task NSession::Process_PeriodCard(std::shared_ptr<NCardInstance> card, bool useTicket,
                                       std::vector<NetUseMaterial> use_material) {
    if (!card) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::RemovePeriodOfCard>();
    packet->SendPacket().CardSeq = card->Card_Seq();
    packet->SendPacket().UseTicket = useTicket;
    packet->SendPacket().use_material = std::move(use_material);
    // ApplyPeriodCard needs the request too: UseTicket decides how the payment is booked, and
    // use_material was moved into the packet.
    packet->Send([packet] { ApplyPeriodCard(packet->SendPacket(), packet->RecvPacket()); });
    co_return;
}
