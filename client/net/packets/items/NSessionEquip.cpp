// The equip and unequip requests: the server decides, then the item moves between the inventory and the
// hero's worn list and the open screens follow.
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NPanelCharDetail.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketItemEquip.h"
#include "client/net/packets/items/WebPacketItemUnEquip.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <memory>

namespace {

// The live deck scene's figures showing the hero take what it wears now.
void RebuildWearer(const NCardInstance& hero, const NItemInstance* removed) {
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->RebuildWearer(hero, removed);
    }
}

// Every open screen that shows what a hero wears: the hero item scene's hero, the rune screen, the promote
// screen's stat preview, the hero's stat panel, the detail stage, the hero screen root and the detail
// screen root.
void RedrawWornViews() {
    if (NHeroItemManager* heroItems = NHeroItemManager::sm_Instance.Get()) {
        heroItems->UpdatePlayer();
    }
    if (NSceneRuneRootGui* runes = NSceneRuneRootGui::sm_Instance.Get()) {
        runes->RefreshGui();
    }
    if (NScenePromoteRootGui* promote = NScenePromoteRootGui::sm_Instance.Get()) {
        promote->RefreshGui();
    }
    if (NPanelCharDetail* stats = NPanelCharDetail::sm_Instance.Get()) {
        stats->StartTask(stats->ReflashPanelCharDetailCo());
    }
    if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->UpdatePlayer();
    }
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
    if (NSceneDetailRootGui* detailRoot = NSceneDetailRootGui::sm_Instance.Get()) {
        detailRoot->UpdateGui();
    }
}

}  // namespace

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
    packet->Send([packet, isClose] {
        NItemInven& items = NItemInven::Instance();
        std::shared_ptr<NItemInstance> item = items.FindItemInst(packet->SendPacket().item_seq);
        if (item) {
            items.RemoveItem(item);
        }
        NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(packet->SendPacket().card_seq);
        std::shared_ptr<NItemInstance> replaced;
        if (item && hero) {
            // The reply names no replaced item: the one of the same type the hero wore is back in the
            // inventory at once, unworn, rather than lost until the next full list.
            if (std::shared_ptr<NItemInstance> worn = hero->GetEquipItem(item->GetItemType());
                worn && worn != item) {
                NSessionItemScreens::ReturnToInventory(*hero, worn);
                replaced = worn;
            }
        }
        if (item) {
            item->BaseInfo().card_seq = packet->SendPacket().card_seq;
        }
        if (item && hero) {
            hero->EquipItem(item, true);
        }
        if (hero) {
            RebuildWearer(*hero, nullptr);
        }
        // A replace from the item dialogs ends with the dialog; a plain equip leaves it to its caller.
        if (NPanelItemInfoBaseGui* dialog = NPanelItemInfoBaseGui::sm_Instance.Get(); isClose && dialog) {
            dialog->OnClick_Close();
        }
        // The grid loses the equipped item's slot and gains one for the item it replaced.
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->StartTask(grid->ReflashItemInvenGuiCo(replaced, item));
        }
        NSessionItemScreens::RefreshItemView();
        if (NItemEquipGui* list = NItemEquipGui::sm_Instance.Get()) {
            list->OnClick_Close();
        }
        RedrawWornViews();
        if (items.m_TryPosition != eng::Vector3{0.0f, 0.0f, 0.0f}) {
            items.SpawnEquipCharm(true);
        }
        NSessionItemScreens::UpdateItemSceneMarks();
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
            RebuildWearer(*hero, worn.get());
        }
        NSessionItemScreens::RedrawTopMenu();
        NSessionItemScreens::RebuildItemGrid();
        NSessionItemScreens::RefreshItemView();
        RedrawWornViews();
    });
    co_await eng::NextFrame();
}
