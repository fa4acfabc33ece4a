// The hero inventory refreshes (the whole collection asked of the server, by the hero list, the lobby start
// and the material screens while the collection is marked as not loaded) and the hero locks.
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardAllList.h"
#include "client/net/packets/heroes/WebPacketCardInvenInfo.h"
#include "client/net/packets/heroes/WebPacketCardLockOrUnLock.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The guild model's sent heroes follow the reloaded collection first, then the open hero screens.
void RedrawHeroScreens(bool inventoryRefresh) {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->Update_MySendTroops();
    }
    NHeroReplyHooks::OnHeroInvenChanged.Run(inventoryRefresh);
}

void ApplyCardInven(const std::vector<NetCardInfo>& cardList) {
    NCardTroopInven::SetDirtyFlag(false);
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The heroes outside every troop are filed anew from the reply (their details read again when needed)
    // and count as new; the troops' heroes keep their objects and whatever the client holds on them.
    std::vector<std::uint64_t> outside;
    if (const NTroopDic::CardList* spare = heroes.GetTroopInfoList(NTroopsNo::TroopsNo_None)) {
        for (const NTroopDic::CardPtr& hero : *spare) {
            outside.push_back(hero->CardSeq());
        }
    }
    heroes.ClearTroops(NTroopsNo::TroopsNo_None);
    heroes.PlacementCard(cardList);
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::uint64_t masterSeq = user && user->MasterCardInst ? user->MasterCardInst->CardSeq() : 0;
    for (std::uint64_t seq : outside) {
        if (user && user->MasterCardInst && seq == masterSeq) {
            continue;
        }
        if (NTroopDic::CardPtr hero = heroes.FindCardInst(seq)) {
            hero->newCard = true;
        }
    }
    RedrawHeroScreens(true);
}

void ApplyCardAllList(const std::vector<NetCardInfo>& cardList) {
    NCardTroopInven::SetDirtyFlag(false);
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    heroes.Clear();
    heroes.PlacementCard(cardList);
    RedrawHeroScreens(false);
}

}  // namespace

eng::Task NSession::Process_CardInvenInfo() {
    auto packet = std::make_shared<WebPacket::CardInvenInfo>();
    packet->Send([packet] { ApplyCardInven(packet->RecvPacket().card_list); });
    co_return;
}

eng::Task NSession::Process_CardAllList() {
    auto packet = std::make_shared<WebPacket::CardAllList>();
    packet->Send([packet] { ApplyCardAllList(packet->RecvPacket().card_list); });
    co_return;
}

eng::Task NSession::Process_CardLockOrUnLock(std::string cardGuid, std::uint8_t cardLock) {
    const std::optional<std::uint64_t> cardSeq = NCardInstance::ParseGuid(cardGuid);
    if (!cardSeq) {
        eng::Log::Warning("CardLockOrUnLock: not a hero guid: {}", cardGuid);
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CardLockOrUnLock>();
    packet->SendPacket().CardSeq = *cardSeq;
    packet->SendPacket().IsLock = cardLock != 0;
    packet->Send([packet] {
        const WebPacket::CardLockOrUnLockRecords::Request& sent = packet->SendPacket();
        NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(sent.CardSeq);
        if (!hero) {
            return;
        }
        hero->SetIsLock(sent.IsLock);
        NHeroReplyHooks::OnHeroLockChanged.Run(hero);
    });
    co_return;
}
