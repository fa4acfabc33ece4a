// The item inventory requests: room bought with ruby or a box, an item locked, stacks and whole items sold.
// Each handler runs only on a successful reply and reads the arguments the task held when it started.
#include "client/app/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketInvenBoxExtend.h"
#include "client/net/packets/items/WebPacketInvenExtend.h"
#include "client/net/packets/items/WebPacketItemListSell.h"
#include "client/net/packets/items/WebPacketItemLockOrUnLock.h"
#include "client/net/packets/items/WebPacketItemSell.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>

int NSessionItemScreens::UseCountOf(const NetUseMaterial& entry) {
    return static_cast<int>(std::min<std::uint32_t>(entry.UseCount, 0x7fffffffu));
}

void NSessionItemScreens::DeductUsed(const std::vector<NetUseMaterial>& entries) {
    NItemInven& items = NItemInven::Instance();
    for (const NetUseMaterial& entry : entries) {
        UpdateGridSlot(items.UpdateItemSubCount(entry.ItemSeq, UseCountOf(entry)));
    }
}

void NSessionItemScreens::ReturnToInventory(NCardInstance& hero, const std::shared_ptr<NItemInstance>& item) {
    hero.UnEquip(item);
    item->BaseInfo().card_seq = 0;
    NItemInven::Instance().AddItemInst(item);
}

void NSessionItemScreens::RedrawItemGrid() {
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->UpdateItemInven();
    }
}

void NSessionItemScreens::RebuildItemGrid() {
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->UpdateItemInvenGuiBySession();
    }
}

void NSessionItemScreens::UpdateGridSlot(const std::shared_ptr<NItemInstance>& item) {
    NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
    if (!grid || !item) {
        return;
    }
    if (item->ItemCount() < 1 || !NItemInven::Instance().FindItemInst(item->ItemSeq())) {
        grid->RemoveItemInstToGrid(item);
    } else {
        grid->UpdateItemInfo(item);
    }
}

void NSessionItemScreens::RemoveGridSlot(const std::shared_ptr<NItemInstance>& item) {
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->RemoveItemInstToGrid(item);
    }
}

void NSessionItemScreens::CountItemGrid() {
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->UpdateItemCounter();
    }
}

void NSessionItemScreens::RedrawItemView() {
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->ReflashPanelItemView();
    }
}

void NSessionItemScreens::RefreshItemView() {
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->StartTask(view->ReflashPanelItemViewCo());
    }
}

void NSessionItemScreens::UpdateItemSceneMarks() {
    if (NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get()) {
        root->UpdateNewMark();
    }
}

void NSessionItemScreens::RefreshItemSceneHeroes() {
    if (NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get()) {
        root->RefreshHeroInven();
    }
}

void NSessionItemScreens::RedrawHeroFormation() {
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    root->UpdateCampType();
    if (NSceneHeroV3RootGui* live = NSceneHeroV3RootGui::Live()) {
        live->UpdateGui();
    }
}

void NSessionItemScreens::RedrawTopMenu() {
    if (NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get()) {
        menu->UpdatePanelTopMenu();
    }
}

void NSessionItemScreens::RedrawLobbyMarks() {
    if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
        lobby->UpdateNewMarks();
    }
}

void NSessionItemScreens::CloseWaitCover() {
    NPopupMessageBoxScreenCover::ClosePopupMessageBox();
}

std::int64_t NSessionItemScreens::SetGold(std::int64_t gold) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return 0;
    }
    const std::int64_t before = user->Gold();
    user->SetGold(gold);
    return before;
}

void NSessionItemScreens::AfterSale() {
    RedrawTopMenu();
    NItemInven::Instance().UpdateItemCombinePossibleList();
    RedrawLobbyMarks();
    CloseWaitCover();
}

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
        NSessionItemScreens::RedrawTopMenu();
        NNotice::OpenNotice(
            NUtil::Localize(isiteminven ? "InvenExtend_Notice_Item" : "InvenExtend_Notice_Hero"));
        NSessionItemScreens::CountItemGrid();
    });
    co_await eng::NextFrame();
}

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
            NSessionItemScreens::RemoveGridSlot(box);
        }
        if (packet->SendPacket().itemType == NItemType::InvenBox) {
            NSessionItemScreens::RedrawItemGrid();
        }
        NNotice::OpenNotice(NUtil::Localize("Message_Result_InvenExtend"));
    });
    co_await eng::NextFrame();
}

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
        if (packet->RecvPacket().ret_code != WebResultCode::OK) {
            return;
        }
        if (std::shared_ptr<NItemInstance> item = NItemInven::Instance().FindItemInst(itemGuid)) {
            item->SetIsLock(itemLock);
        }
        if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            dialog->UpdateItemLock();
        }
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            if (NUpdateItemInfo* slot = grid->FindItemInfo(itemGuid); slot && slot->Item_Inst()) {
                slot->Item_Inst()->SetIsLock(itemLock);
                slot->ReflashItem();
            }
        }
        if (NItemCombineUseMaterialGui* picker = NItemCombineUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateCombineObjectGui();
        }
        if (NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get()) {
            picker->UpdateGui();
        }
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_ItemSell(std::vector<NetUseMaterial> netUseMat) {
    auto packet = std::make_shared<WebPacket::ItemSell>();
    packet->SendPacket().item_list = std::move(netUseMat);
    packet->Send(
        [packet] {
            const std::int64_t oldGold = NSessionItemScreens::SetGold(packet->RecvPacket().after_gold);
            // The result lists the pieces sold, not what is left of the stacks.
            std::vector<std::shared_ptr<NItemInstance>> sold;
            for (const NetUseMaterial& entry : packet->SendPacket().item_list) {
                if (std::shared_ptr<NItemInstance> item =
                        NItemInven::Instance().FindItemInst(entry.ItemSeq)) {
                    auto piece = std::make_shared<NItemInstance>(*item);
                    piece->SetItemCount(NSessionItemScreens::UseCountOf(entry));
                    sold.push_back(std::move(piece));
                }
            }
            NSessionItemScreens::DeductUsed(packet->SendPacket().item_list);
            NSessionItemScreens::CountItemGrid();
            NSessionItemScreens::AfterSale();
            NSellRewardGui::ShowSale(oldGold, packet->RecvPacket().after_gold, sold);
            NSessionItemScreens::UpdateItemSceneMarks();
        },
        [] { NSessionItemScreens::CloseWaitCover(); });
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
            std::vector<std::shared_ptr<NItemInstance>> sold;
            for (std::uint64_t seq : packet->SendPacket().item_sell_list) {
                if (std::shared_ptr<NItemInstance> item = items.FindItemInst(seq)) {
                    sold.push_back(item);
                    items.RemoveItem(item);
                    NSessionItemScreens::RemoveGridSlot(item);
                }
                // A seq no longer held leaves the selection too, or the batches would never end.
                if (NItemSellInfoGui* panel = NItemSellInfoGui::sm_Instance.Get()) {
                    panel->RemoveSellItemInfo(seq);
                }
            }
            NSessionItemScreens::CountItemGrid();
            NSessionItemScreens::AfterSale();
            if (NItemSellInfoGui* panel = NItemSellInfoGui::sm_Instance.Get();
                panel && !panel->IsEmptySelect()) {
                panel->StartItemSell();
            }
            NSellRewardGui::ShowSale(oldGold, packet->RecvPacket().after_gold, sold);
            NSessionItemScreens::UpdateItemSceneMarks();
        },
        [] { NSessionItemScreens::CloseWaitCover(); });
    co_await eng::NextFrame();
}
