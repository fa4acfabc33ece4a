// The requests that use items up or get rid of them: a charm on an item, a buff item, a formation box, an
// account experience item, an item's rental period lifted, items decomposed.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketBuffItemUse.h"
#include "client/net/packets/items/WebPacketCharmItemUse.h"
#include "client/net/packets/items/WebPacketItemAccountExpUse.h"
#include "client/net/packets/items/WebPacketItemDeCombine.h"
#include "client/net/packets/items/WebPacketItemFormationBox.h"
#include "client/net/packets/items/WebPacketRemovePeriodOfItem.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// One use of a stack: its count drops by one and an empty stack leaves the inventory.
void UseOne(std::uint64_t itemSeq) {
    // The argument is evaluated first, so the inventory has done its update by the time the hook's
    // listeners run.
    NItemReplyHooks::OnItemUsed.Run(NItemInven::Instance().UpdateItemSubCount(itemSeq, 1));
}

// A box used up whole, whatever its count.
void UseWhole(std::uint64_t itemSeq) {
    NItemInven& items = NItemInven::Instance();
    // The box is looked up by seq when the reply is handled; if it has left the inventory by then,
    // nothing is removed and the hook does not run.
    if (const std::shared_ptr<NItemInstance> box = items.FindItemInst(itemSeq)) {
        items.RemoveItem(box);
        // The local shared_ptr keeps the item alive after its removal, so listeners can still read
        // it.
        NItemReplyHooks::OnItemRemoved.Run(box);
    }
}

}  // namespace

// Checks both items, sends their seqs and leaves all local changes to the callback given to Send.
// The task itself awaits one NextFrame and not the reply, so a caller that resumes after it can't
// take the charm as applied; OnCharmUsed tells that.
eng::Task NSession::Process_CharmItemUse(std::shared_ptr<NItemInstance> equipItemInst,
                                         std::shared_ptr<NItemInstance> charmItemInst) {
    if (!equipItemInst || !charmItemInst) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::CharmItemUse>();
    packet->SendPacket().item_seq = equipItemInst->ItemSeq();
    packet->SendPacket().material_item_seq = charmItemInst->ItemSeq();
    // The callback shares ownership of the packet and the equipped item, so both outlive this
    // coroutine's own locals. The charm is not captured but found again by the seq that was sent.
    packet->Send([packet, equipItemInst] {
        NItemInven& items = NItemInven::Instance();
        std::shared_ptr<NItemInstance> charm = items.FindItemInst(packet->SendPacket().material_item_seq);
        if (!charm) {
            return;
        }
        // The card and the index are copied from the charm before UseOne lowers its stack, and the
        // item's hook runs when both are in place.
        equipItemInst->SetExclusiveCard(charm->ExclusiveCard());
        equipItemInst->BaseInfo().charm_item_index = static_cast<std::uint32_t>(charm->ItemIndex());
        NItemReplyHooks::OnItemChanged.Run(equipItemInst);
        UseOne(charm->ItemSeq());
        // An exact zero vector stands for no try position: {0, 0, 0} skips the spawn, while {0, 1,
        // 0} runs it.
        if (items.m_TryPosition != eng::Vector3{0.0f, 0.0f, 0.0f}) {
            items.SpawnEquipCharm(false);
        }
        NItemReplyHooks::OnCharmUsed.Run();
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_BuffItemUse(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::BuffItemUse>();
    packet->SendPacket().ItemSeq = item->ItemSeq();
    packet->Send([packet] {
        // Without a buff inventory just this step is skipped; the hook, the stack count and the
        // notice below go on. The pointer leads into the reply, which the captured packet keeps
        // alive during the call.
        if (NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get()) {
            buffs->AddBuffInst(&packet->RecvPacket().buffInfo);
        }
        NItemReplyHooks::OnBuffAdded.Run();
        std::shared_ptr<NItemInstance> used =
            NItemInven::Instance().FindItemInst(packet->SendPacket().ItemSeq);
        // The buff is already added and announced here, so an item that can't be found costs just
        // the count change and the notice, which needs its name.
        if (!used) {
            return;
        }
        // The name is copied before the stack is lowered, so the notice does not depend on what
        // UseOne leaves of the item.
        const std::string name = used->GetItemName();
        UseOne(used->ItemSeq());
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Result_BuffItem"), name));
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_ItemFormationBox(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemFormationBox>();
    packet->SendPacket().ItemSeq = item->ItemSeq();
    packet->Send([packet] {
        // The levels are an optional part of the reply. When they are absent the camp levels stay
        // as they are, yet the box is still used up and the notice still opens.
        if (const auto& levels = packet->RecvPacket().formationLevel) {
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The reply's levels are handed over as they come, not added to the present ones.
                user->SetCampTypeLevel(NFormationType::FormationType_32, levels->Formation_32);
                user->SetCampTypeLevel(NFormationType::FormationType_23, levels->Formation_23);
                user->SetCampTypeLevel(NFormationType::FormationType_41, levels->Formation_41);
                user->SetCampTypeLevel(NFormationType::FormationType_14, levels->Formation_14);
            }
        }
        // Unlike UseOne, which would take a count of 3 to 2, this drops the entire entry.
        UseWhole(packet->SendPacket().ItemSeq);
        NItemReplyHooks::OnFormationLevelChanged.Run();
        NNotice::OpenNotice(NUtil::Localize("Message_Result_FormationEnhance"));
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_ItemAccountExpItem(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemAccountExpUse>();
    packet->SendPacket().ItemSeq = item->ItemSeq();
    packet->SendPacket().itemType = item->GetItemType();
    packet->Send([packet] {
        // The hook takes the user by reference, so it sits inside this check; the item's removal
        // and the notice below happen with or without a user.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // Experience is held in full: past 2^32 it must not start again from a small number.
            user->SetUserExp(packet->RecvPacket().userExp);
            NItemReplyHooks::OnAccountExpChanged.Run(*user);
        }
        UseWhole(packet->SendPacket().ItemSeq);
        NNotice::OpenNotice(NUtil::Localize("Message_Result_AccountExpItem"));
    });
    co_await eng::NextFrame();
}

// Lifts an item's rental period, paid for by ticket or, with useTicket false, by diamonds. The
// reply's item record decides which item is changed and what its new period is.
eng::Task NSession::Process_PeriodItem(std::shared_ptr<NItemInstance> item, bool useTicket,
                                       std::optional<std::vector<NetUseMaterial>> use_material) {
    if (!item) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::RemovePeriodOfItem>();
    packet->SendPacket().ItemSeq = item->ItemSeq();
    packet->SendPacket().UseTicket = useTicket;
    // The list is moved into the request, so the parameter must not be read after this line; the
    // callback takes the materials from the packet.
    packet->SendPacket().use_material = std::move(use_material);
    packet->Send([packet, useTicket] {
        const auto& reply = packet->RecvPacket();
        // The diamond count is taken over just for a payment without a ticket; on the ticket path
        // the reply's DiamondCount is ignored.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && !useTicket) {
            user->BaseInfo().diamond = reply.DiamondCount;
        }
        const std::uint64_t seq = reply.ResultItemInfo.item_seq;
        std::shared_ptr<NItemInstance> renewed = NItemInven::Instance().FindItemInst(seq);
        if (!renewed) {
            // An item missing from the inventory may be held by the card troop inventory, so that
            // is searched second, with the same seq.
            renewed = NCardTroopInven::FindItemInst(seq);
        }
        if (!renewed) {
            return;
        }
        renewed->SetPeriodTime(reply.ResultItemInfo.expire_type, reply.ResultItemInfo.expire_date);
        // Both conditions are needed: a list sent with useTicket false is not deducted, and a
        // ticket request without a list has nothing to deduct.
        if (useTicket && packet->SendPacket().use_material) {
            NSessionItemScreens::DeductUsed(*packet->SendPacket().use_material);
        }
        // The hooks run after the period, the diamonds and the materials are all written, so
        // listeners read the finished state.
        NSessionHooks::OnWalletChanged.Run();
        NItemReplyHooks::OnWornItemsChanged.Run();
        NItemReplyHooks::OnItemChanged.Run(renewed);
        NItemReplyHooks::OnItemPeriodLifted.Run(renewed);
        NNotice::OpenNotice(NUtil::Localize("Period_MSG_LimitUnlock"));
    });
    co_await eng::NextFrame();
}

// Sends one batch of items to decompose. Success and failure have separate callbacks, and each
// ends in a hook that tells the panel how the batch went.
eng::Task NSession::Process_ItemDeCombine(std::vector<std::uint64_t> ItemSeqList, bool isRuby) {
    auto packet = std::make_shared<WebPacket::ItemDeCombine>();
    packet->SendPacket().ItemSeqList = std::move(ItemSeqList);
    packet->SendPacket().isRuby = isRuby;
    // The decomposition screens show their own wait cover across batches.
    packet->SetIsScreenCover(false);
    packet->Send(
        [packet] {
            NItemInven& items = NItemInven::Instance();
            // The loop follows the seqs that were sent, since the request keeps them until the
            // answer.
            for (std::uint64_t seq : packet->SendPacket().ItemSeqList) {
                if (const std::shared_ptr<NItemInstance> item = items.FindItemInst(seq)) {
                    items.RemoveItem(item);
                    NItemReplyHooks::OnItemRemoved.Run(item);
                }
                // Runs for each seq sent, found or not, so listeners can tick off the whole batch.
                // With seqs {5, 6} and 6 already gone, one item is removed but two seqs are
                // reported.
                NItemReplyHooks::OnItemDecomposeSeqAnswered.Run(seq);
            }
            const auto& reply = packet->RecvPacket();
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The reply's gold and ruby are set as totals, not added, and before the rewards
                // are applied.
                user->SetGold(reply.po_gold);
                user->SetRuby(reply.po_ruby);
            }
            // An answer without packages skips both the rewards and their hook; the batch hooks
            // below still run.
            if (!reply.packages.empty()) {
                NModeReply::ApplyRewards(reply.packages);
                NItemReplyHooks::OnItemsDecomposeRewarded.Run(reply.packages);
            }
            NItemReplyHooks::OnItemInvenChanged.Run();
            NSessionItemScreens::AfterSale();
            // The panel's batches go on until its selection is empty.
            NItemReplyHooks::OnItemDecomposeBatchAnswered.Run(packet->SendPacket().isRuby);
            NItemReplyHooks::OnNewItemsChanged.Run();
        },
        [] {
            // The cover comes down and the chain stops; what was not sent stays selected, and the result of
            // the batches that went through can be closed.
            NSessionItemScreens::CloseWaitCover();
            // Runs after the wait cover is closed, so listeners react with the cover already down.
            NItemReplyHooks::OnItemDecomposeFailed.Run();
        });
    co_await eng::NextFrame();
}
