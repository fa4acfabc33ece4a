// The equip and unequip requests: the server decides, then the item moves between the inventory and the
// hero's worn list and the open screens follow.
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketItemEquip.h"
#include "client/net/packets/items/WebPacketItemUnEquip.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"

#include <memory>

eng::Task NSession::Process_ItemEquip(std::string cardGuid, std::string itemGuid, bool isClose) {
    const std::optional<std::uint64_t> cardSeq = NItemInven::ParseGuid(cardGuid);
    const std::optional<std::uint64_t> itemSeq = NItemInven::ParseGuid(itemGuid);
    if (!cardSeq || !itemSeq) {
        eng::Log::Warning("Process_ItemEquip:: not a guid: card " + cardGuid + " item " + itemGuid);
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemEquip>();
    packet->SendPacket().card_seq = *cardSeq;
    packet->SendPacket().item_seq = *itemSeq;
    packet->Send(
        [packet, isClose] {
            NItemInven& items = NItemInven::Instance();
            // The hero first: an item taken out of the inventory for a hero the client does not hold would
            // be held nowhere until the next full list.
            NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().card_seq);
            std::shared_ptr<NItemInstance> item = items.FindItemInst(packet->SendPacket().item_seq);
            if (!hero || !item) {
                eng::Log::Warning("Process_ItemEquip:: the hero or the item is not held; both are read again");
                NSessionItemScreens::ReadItemsAgain();
                return;
            }
            items.RemoveItem(item);
            std::shared_ptr<NItemInstance> replaced;
            // The reply names no replaced item: the one of the same type the hero wore is back in the
            // inventory at once, unworn, rather than lost until the next full list.
            if (std::shared_ptr<NItemInstance> worn = hero->GetEquipItem(item->GetItemType());
                worn && worn != item) {
                NSessionItemScreens::ReturnToInventory(*hero, worn);
                replaced = worn;
            }
            item->BaseInfo().card_seq = packet->SendPacket().card_seq;
            hero->EquipItem(item, true);
            NItemReplyHooks::OnWearerChanged.Run(*hero, nullptr);
            NItemReplyHooks::OnItemEquipped.Run(replaced, item, isClose);
            if (items.m_TryPosition != eng::Vector3{0.0f, 0.0f, 0.0f}) {
                items.SpawnEquipCharm(true);
            }
            NItemReplyHooks::OnNewItemsChanged.Run();
        },
        [packet] {
            // A resent equip may be refused though the first one went on: the items and what the hero
            // wears are read again.
            NSessionItemScreens::ReadItemsAgain();
            if (NSession* session = NSession::sm_Session();
                session && NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().card_seq)) {
                session->StartTask(session->Process_CardDetailInfo(packet->SendPacket().card_seq));
            }
        });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_ItemUnEquip(std::uint64_t card_seq, std::uint64_t item_seq,
                                        std::vector<NetUseMaterial> mat) {
    auto packet = std::make_shared<WebPacket::ItemUnEquip>();
    packet->SendPacket().card_seq = card_seq;
    packet->SendPacket().item_seq = item_seq;
    packet->SendPacket().use_material = std::move(mat);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetGold(reply.gold);
            user->SetRuby(reply.ruby);
            user->SetDiamond(reply.diamond);
        }
        NSessionItemScreens::DeductUsed(packet->SendPacket().use_material);
        if (NTroopDic::CardPtr hero =
                NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().card_seq)) {
            std::shared_ptr<NItemInstance> worn = hero->GetEquipItemByGuid(packet->SendPacket().item_seq);
            if (worn) {
                NSessionItemScreens::ReturnToInventory(*hero, worn);
            }
            NItemReplyHooks::OnWearerChanged.Run(*hero, worn.get());
        }
        NSessionHooks::OnWalletChanged.Run();
        NItemReplyHooks::OnItemInvenUpdated.Run();
        NItemReplyHooks::OnWornItemsChanged.Run();
        NItemReplyHooks::OnItemUnequipped.Run();
    });
    co_await eng::NextFrame();
}
