// The item inventory requests: room bought with ruby or a box, an item locked, stacks and whole items sold.
// Each handler runs only on a successful reply and reads the arguments the task held when it started.
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketInvenBoxExtend.h"
#include "client/net/packets/items/WebPacketInvenExtend.h"
#include "client/net/packets/items/WebPacketItemListSell.h"
#include "client/net/packets/items/WebPacketItemLockOrUnLock.h"
#include "client/net/packets/items/WebPacketItemSell.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>

// Sends the inventory requests and defines the helpers that the other item replies share. A sale
// reply follows a fixed path: the new gold is set and the old amount kept, the sold items are
// collected, the inventory gives them up, AfterSale refreshes the screens, and the result is
// announced with both gold amounts. The reply handlers find items again by seq or guid instead of
// keeping the caller's pointer, so an item that has gone meanwhile is skipped. Counts pass through
// UseCountOf, which turns 3000000000 into 2147483647 instead of a negative number.
int NSessionItemScreens::UseCountOf(const NetUseMaterial& entry) {
    return static_cast<int>(std::min<std::uint32_t>(entry.UseCount, 0x7fffffffu));
}

// Entries are handled one by one, so two entries for the same stack with counts 2 and 3 are
// subtracted in turn. A caller that still needs the stacks as they were must read them before this
// call.
void NSessionItemScreens::DeductUsed(const std::vector<NetUseMaterial>& entries) {
    NItemInven& items = NItemInven::Instance();
    for (const NetUseMaterial& entry : entries) {
        NItemReplyHooks::OnItemUsed.Run(items.UpdateItemSubCount(entry.ItemSeq, UseCountOf(entry)));
    }
}

// The callers pass a shared_ptr of their own, so the instance survives when the hero lets go of
// it. The wearer is cleared before the item is added, so the inventory never receives an item that
// still names a hero.
void NSessionItemScreens::ReturnToInventory(NCardInstance& hero, const std::shared_ptr<NItemInstance>& item) {
    hero.UnEquip(item);
    item->BaseInfo().card_seq = 0;
    NItemInven::Instance().AddItemInst(item);
}

void NSessionItemScreens::CloseWaitCover() {
    NPopupMessageBoxScreenCover::ClosePopupMessageBox();
}

// Takes the server's total, not an amount to add. The sale handlers need the returned old gold for
// the result; other callers ignore it.
std::int64_t NSessionItemScreens::SetGold(std::int64_t gold) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return 0;
    }
    const std::int64_t before = user->Gold();
    user->SetGold(gold);
    return before;
}

// The flag is raised before the update call, so that the update finds the list marked as stale.
void NSessionItemScreens::ReadItemsAgain() {
    NItemInven& items = NItemInven::Instance();
    items.Dirty = true;
    items.UpdateItemInven();
}

// Must run after the inventory has given up the items, because the makeable recipes are worked out
// again from what is held. The marks follow the recipes, and the cover closes last, when the
// screens beneath are up to date.
void NSessionItemScreens::AfterSale() {
    NSessionHooks::OnWalletChanged.Run();
    NItemInven::Instance().UpdateItemCombinePossibleList();
    NSessionHooks::OnNewMarksChanged.Run();
    CloseWaitCover();
}

// The flag selects the request, the capacity and the notice together. With false,
// card_inven_max_count changes and the hero notice opens, yet the item count hook at the end still
// runs.
eng::Task NSession::Process_InvenExtend(bool isiteminven) {
    auto packet = std::make_shared<WebPacket::InvenExtend>();
    packet->SendPacket().isiteminven = isiteminven;
    packet->Send([packet, isiteminven] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.po_ruby);
            // Only the inventory that was extended takes the reply's capacity.
            if (isiteminven) {
                user->BaseInfo().item_inven_max_count = reply.item_inven_max_count;
            } else {
                user->BaseInfo().card_inven_max_count = reply.card_inven_max_count;
            }
        }
        NSessionHooks::OnWalletChanged.Run();
        NNotice::OpenNotice(
            NUtil::Localize(isiteminven ? "InvenExtend_Notice_Item" : "InvenExtend_Notice_Hero"));
        NItemReplyHooks::OnItemInvenCountChanged.Run();
    });
    co_await eng::NextFrame();
}

// Unlike Process_InvenExtend, this takes both capacities from the reply, and no wallet changes
// because the box is the price.
eng::Task NSession::Process_InvenBoxExtend(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::InvenBoxExtend>();
    packet->SendPacket().ItemSeq = item->ItemSeq();
    packet->SendPacket().itemType = item->GetItemType();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->BaseInfo().item_inven_max_count = reply.item_inven_max_count;
            user->BaseInfo().card_inven_max_count = reply.card_inven_max_count;
        }
        // The box is used up whole, whatever its count.
        NItemInven& items = NItemInven::Instance();
        if (const std::shared_ptr<NItemInstance> box = items.FindItemInst(packet->SendPacket().ItemSeq)) {
            items.RemoveItem(box);
            NItemReplyHooks::OnItemRemoved.Run(box);
        }
        // The type is read from the request, since the box itself has already left the inventory.
        if (packet->SendPacket().itemType == NItemType::InvenBox) {
            NItemReplyHooks::OnItemInvenChanged.Run();
        }
        NNotice::OpenNotice(NUtil::Localize("Message_Result_InvenExtend"));
    });
    co_await eng::NextFrame();
}

// The guid is parsed only to fill the request; the reply handler and the hook work with the
// original string.
eng::Task NSession::Process_ItemLockOrUnLock(std::string itemGuid, bool itemLock) {
    const std::optional<std::uint64_t> seq = NItemInven::ParseGuid(itemGuid);
    if (!seq) {
        eng::Log::Warning("Process_ItemLockOrUnLock:: not an item guid: " + itemGuid);
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemLockOrUnLock>();
    packet->SendPacket().ItemSeq = *seq;
    packet->SendPacket().IsLock = itemLock;
    packet->Send([packet, itemGuid, itemLock] {
        // The answer carries its own result code. With anything but OK, the item keeps its old
        // lock state and no hook runs.
        if (packet->RecvPacket().ret_code != WebResultCode::OK) {
            return;
        }
        // An item not found in the inventory is passed over, but the hook still reports the guid
        // and the requested state.
        if (std::shared_ptr<NItemInstance> item = NItemInven::Instance().FindItemInst(itemGuid)) {
            item->SetIsLock(itemLock);
        }
        NItemReplyHooks::OnItemLockChanged.Run(itemGuid, itemLock);
    });
    co_await eng::NextFrame();
}

// Sells counted pieces of stacks, whereas Process_ItemListSell sells whole items by seq.
eng::Task NSession::Process_ItemSell(std::vector<NetUseMaterial> netUseMat) {
    auto packet = std::make_shared<WebPacket::ItemSell>();
    packet->SendPacket().item_list = std::move(netUseMat);
    packet->Send(
        [packet] {
            // Read before anything else, because the old gold is gone once the new total is set.
            const std::int64_t oldGold = NSessionItemScreens::SetGold(packet->RecvPacket().after_gold);
            // The result lists the pieces sold, not what is left of the stacks.
            std::vector<std::shared_ptr<NItemInstance>> sold;
            // This must come before DeductUsed, which may remove a stack that is sold out. From a
            // stack of 10 with UseCount 3, the result shows a piece of 3 while the inventory keeps
            // 7.
            for (const NetUseMaterial& entry : packet->SendPacket().item_list) {
                if (std::shared_ptr<NItemInstance> item =
                        NItemInven::Instance().FindItemInst(entry.ItemSeq)) {
                    // A copy is needed: setting the count on the held instance would change the
                    // stack itself.
                    auto piece = std::make_shared<NItemInstance>(*item);
                    piece->SetItemCount(NSessionItemScreens::UseCountOf(entry));
                    sold.push_back(std::move(piece));
                }
            }
            NSessionItemScreens::DeductUsed(packet->SendPacket().item_list);
            NItemReplyHooks::OnItemInvenCountChanged.Run();
            // The wait cover closes in here, so the result announced next does not open beneath
            // it.
            NSessionItemScreens::AfterSale();
            NItemReplyHooks::OnItemsSold.Run(oldGold, packet->RecvPacket().after_gold, sold);
            NItemReplyHooks::OnNewItemsChanged.Run();
        },
        [] {
            // AfterSale does not run on a refusal, so the cover has to be closed here or it would
            // stay up.
            NSessionItemScreens::CloseWaitCover();
            NSessionItemScreens::ReadItemsAgain();
        });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_ItemListSell(std::vector<std::uint64_t> ItemSeqList) {
    auto packet = std::make_shared<WebPacket::ItemListSell>();
    packet->SendPacket().item_sell_list = std::move(ItemSeqList);
    // The bulk-sell panel shows its own wait cover across its batches.
    packet->SetIsScreenCover(false);
    packet->Send(
        [packet] {
            const std::int64_t oldGold = NSessionItemScreens::SetGold(packet->RecvPacket().after_gold);
            NItemInven& items = NItemInven::Instance();
            // Holding the instances keeps them alive after their removal, so that OnItemsSold can
            // still show them.
            std::vector<std::shared_ptr<NItemInstance>> sold;
            for (std::uint64_t seq : packet->SendPacket().item_sell_list) {
                if (std::shared_ptr<NItemInstance> item = items.FindItemInst(seq)) {
                    sold.push_back(item);
                    items.RemoveItem(item);
                    NItemReplyHooks::OnItemRemoved.Run(item);
                }
                // A seq no longer held leaves the selection too, or the batches would never end.
                NItemReplyHooks::OnItemSellSeqAnswered.Run(seq);
            }
            NItemReplyHooks::OnItemInvenCountChanged.Run();
            NSessionItemScreens::AfterSale();
            // Runs once every seq of this batch has been reported, so a listener that continues
            // with the next batch sees a selection already reduced.
            NItemReplyHooks::OnItemSellBatchAnswered.Run();
            NItemReplyHooks::OnItemsSold.Run(oldGold, packet->RecvPacket().after_gold, sold);
            NItemReplyHooks::OnNewItemsChanged.Run();
        },
        [] {
            NSessionItemScreens::CloseWaitCover();
            // A refused batch reports no seq as answered, so the panel learns of the failure
            // through this hook instead.
            NItemReplyHooks::OnItemSellFailed.Run();
            NSessionItemScreens::ReadItemsAgain();
        });
    co_await eng::NextFrame();
}
