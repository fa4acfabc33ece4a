// The hero inventory refreshes (the whole collection asked of the server, by the hero list, the lobby start
// and the material screens while the collection is marked as not loaded) and the hero locks.
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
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

// The open hero screens follow the reloaded collection: the guild model's sent heroes first, then the deck
// panel, the hero list and the guild's send dialog; the hero inventory's refresh also reaches the screens
// that asked for it or pick heroes from it.
void RedrawHeroScreens(bool inventoryRefresh) {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->Update_MySendTroops();
    }
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        const int selected = NCardTroopInven::SelectedTroopsNo();
        deck->SetDeckInfoGui(selected == 0 ? NTroopsNo::TroopsNo_1 : static_cast<NTroopsNo>(selected), 0);
    }
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->UpdateHeroDeckInvenBySession(false);
    }
    if (NSceneBooksDetailRootGui* book = NSceneBooksDetailRootGui::sm_Instance.Get()) {
        book->ProceedAfterHeroRefresh();
    }
    if (NHeroSpecialComposeInvenGui* recipes = NHeroSpecialComposeInvenGui::sm_Instance.Get()) {
        recipes->UpdateHeroDeckInvenBySession(false);
    }
    if (NPanelGuildSendDeckTroopDlg* send = NPanelGuildSendDeckTroopDlg::sm_Instance.Get()) {
        send->UpdateGuildSendDeckTroopDlg();
    }
    if (!inventoryRefresh) {
        return;
    }
    if (NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get()) {
        training->UpdateGuildTrainingGui();
    }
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
        if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
            root->HeroLock(true, hero);
        }
    });
    co_return;
}
