// Item upgrades: making by recipe, enhancing with other items, enchanting, converting, amplifying and
// resetting the amplification. The server decides every outcome; the replies copy it into the item model.
// Each reply works on the request's own lists, copied when the task started, so a screen that reuses its
// lists meanwhile changes nothing of what is applied.
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketItemAmplify.h"
#include "client/net/packets/items/WebPacketItemAwaken.h"
#include "client/net/packets/items/WebPacketItemBuffChange.h"
#include "client/net/packets/items/WebPacketItemBuffReset.h"
#include "client/net/packets/items/WebPacketItemCombine2.h"
#include "client/net/packets/items/WebPacketItemEnhancePoint.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "client/wire/NItemAmplifyFailType.h"
#include "engine/core/Log.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Sends the item upgrade requests and copies each reply into the held items. A reply generally
// runs in one order: gold and materials, then the item or the rewards, then the screens.
// Enchanting and converting share SendOptionStep, while making differs in that its reply states
// what is left of each material instead of leaving the client to subtract. Making, amplifying and
// the option steps switch retry off; enhancing does not, and therefore reads the items again after
// a refusal. Items named only by seq are found through FindOwnedOrWorn, since an upgraded item may
// be on a hero.
constexpr std::size_t kMaxEnhanceMaterials = 12;

// Empty parts are kept, because ApplyRemainingCounts pairs two lists by position: "5,,7" gives
// "5", "" and "7", and an empty text gives one empty part. The parts are views into the text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// The whole text must be a number in the signed 32-bit range. "12" reads as 12, while "12a", "
// 12", an empty text and "3000000000" give nullopt. A minus sign is accepted.
std::optional<std::int32_t> ReadCount(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The remaining counts of the make's material stacks, paired by position. A count that does not read is
// skipped and logged: taking it as 0 would throw away a stack the server never said was spent.
void ApplyRemainingCounts(const std::string& seqText, const std::string& countText) {
    if (seqText.empty() || countText.empty()) {
        return;
    }
    const std::vector<std::string_view> seqs = Split(seqText);
    const std::vector<std::string_view> counts = Split(countText);
    // With lists of different length the positions cannot be matched, so no count is applied at
    // all.
    if (seqs.size() != counts.size()) {
        return;
    }
    NItemInven& items = NItemInven::Instance();
    for (std::size_t i = 0; i < seqs.size(); ++i) {
        // A gap on either side skips only its own pair. With seqs "11,12,13" and counts "4,,0",
        // item 11 is set to 4, item 12 is left alone and item 13 is set to 0.
        if (seqs[i].empty() || counts[i].empty()) {
            continue;
        }
        const std::optional<std::int32_t> count = ReadCount(counts[i]);
        if (!count) {
            eng::Log::Warning("ItemCombine2: remaining count \"" + std::string(counts[i]) + "\" of item " +
                              std::string(seqs[i]) + " is no number; skipped");
            continue;
        }
        // This sets the count that remains, unlike DeductUsed, which subtracts what was used.
        // Applying the same reply twice would therefore give the same counts.
        items.UpdateItemCount(seqs[i], *count);
    }
}

// Equipping takes an item out of the inventory, so a worn one is found only by the second search,
// which wants the seq as decimal text. The result is null when neither place holds it.
NItemInven::ItemPtr FindOwnedOrWorn(std::uint64_t seq) {
    if (NItemInven::ItemPtr owned = NItemInven::Instance().FindItemInst(seq)) {
        return owned;
    }
    return NCardTroopInven::FindItemInst(std::to_string(seq));
}

// Enchanting and converting take the server's options and amplify point; the amplify level follows the
// point so that the item shows what it now is.
void ApplyResultItem(const std::shared_ptr<NItemInstance>& item, const NetItemInfo& result) {
    if (!item) {
        return;
    }
    item->BaseInfo().buffs = result.buffs;
    // The cap is applied while the value is still unsigned, so a point of 300 is stored as 255 and
    // a huge one cannot turn negative in the cast.
    item->SetAmplifyPoint(static_cast<int>(std::min<std::uint32_t>(result.item_amp_point, 0xffu)));
}

// Enchanting and converting: same request, same answer, different presentation.
using Presentation = eng::Hooks<const std::shared_ptr<NItemInstance>&>;

// The callback keeps a reference to present, not a copy, so the hook must outlive the reply. Both
// callers pass a hook of NItemReplyHooks; a local one would dangle.
template <class Packet>
void SendOptionStep(std::shared_ptr<Packet> packet, std::shared_ptr<NItemInstance> item,
                    std::vector<NetUseMaterial> useMaterials, const Presentation& present) {
    packet->SetUseReTry(false);
    // A null item is sent as seq 0. The reply then still settles gold and materials but returns
    // before any item hook runs.
    packet->SendPacket().ItemSeq = item ? item->ItemSeq() : 0;
    packet->SendPacket().use_material = std::move(useMaterials);
    packet->Send([packet, item, &present] {
        NSessionItemScreens::SetGold(packet->RecvPacket().Gold);
        NSessionItemScreens::DeductUsed(packet->SendPacket().use_material);
        NSessionHooks::OnWalletChanged.Run();
        if (!item) {
            return;
        }
        // Runs while the item still has its old options and point, so that a listener can keep
        // them for a before-and-after display. Moving it below ApplyResultItem would lose the old
        // values.
        NItemReplyHooks::OnItemUpgrading.Run(item);
        ApplyResultItem(item, packet->RecvPacket().ResultItem);
        present.Run(item);
        NItemReplyHooks::OnItemUpgraded.Run();
    });
}

// The heroes a make produced, kept in the shop model for the lottery presentation that shows them; true
// when there is one.
bool KeepMadeHeroes(const std::vector<NetRewardData>& packages) {
    NShopInven& shop = NShopInven::Instance();
    // The list is cleared even when no hero was made, so that heroes from an earlier presentation
    // are not shown again.
    shop.m_TryShopCards.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const NetRewardData& reward : packages) {
        if (reward.RewardReposit != NRewardReposit::CardInven || !data) {
            continue;
        }
        std::shared_ptr<const NCardData> row = data->FindCardData(reward.RewardIndex);
        if (row) {
            shop.m_TryShopCards.push_back(std::make_shared<NCardInstance>(std::move(row)));
        }
    }
    return !shop.m_TryShopCards.empty();
}

}  // namespace

eng::Task NSession::Process_ItemCombine2(std::uint32_t make_cnt, std::uint32_t itemcombine_index,
                                         std::vector<NetUseMaterial> material_item_list) {
    auto packet = std::make_shared<WebPacket::ItemCombine2>();
    packet->SetUseReTry(false);
    packet->SendPacket().make_cnt = make_cnt;
    packet->SendPacket().itemcombine_index = itemcombine_index;
    packet->SendPacket().material_item_list = std::move(material_item_list);
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            NSessionItemScreens::SetGold(reply.after_gold);
            ApplyRemainingCounts(reply.mat_m_item_seq, reply.mat_m_item_count);
            if (!reply.packages.empty()) {
                NUserInstance::ApplyRewardDatas(&reply.packages);
            }
            const bool madeHeroes = KeepMadeHeroes(reply.packages);
            // The recipes are worked out again only now, after the spent materials and the rewards
            // have both reached the inventory. The marks redrawn next depend on that order.
            NItemInven::Instance().UpdateItemCombinePossibleList();
            NSessionHooks::OnNewMarksChanged.Run();
            // Made heroes are shown by the lottery presentation, never by the make presentation.
            if (madeHeroes) {
                // The session action is set before the presentation starts, so that the
                // presentation finds it in place. Without a session the presentation still starts.
                if (NSession* session = NSession::Existing()) {
                    session->SetSessionAction(NSessionAction::SessionAction_CombineLottery);
                }
                NShopInven::Instance().TryLotteryPresent(InLotteryForm::Combine);
            }
            // A make that yields a hero and an item together runs only the lottery presentation;
            // OnItemsMade is not told of the item.
            if (!madeHeroes) {
                NItemReplyHooks::OnItemsMade.Run(reply.packages);
            }
            NSessionHooks::OnWalletChanged.Run();
            NItemReplyHooks::OnItemInvenUpdated.Run();
            NAchieveInven::UnlockMakeCountAchievements();
        },
        [] {
            // The make did not happen: the player chooses the materials again and may send again.
            NItemReplyHooks::OnItemMakeRefused.Run();
        });
    co_return;
}

// Takes its input from the selection kept in the session instead of from arguments. With no
// material selected or a base guid that does not parse, nothing is sent.
eng::Task NSession::Process_ItemEnhancePoint() {
    if (m_SelectItemInstList.empty()) {
        co_return;
    }
    const std::optional<std::uint64_t> base = NItemInven::ParseGuid(m_SelectItemGuid);
    if (!base) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ItemEnhancePoint>();
    auto& request = packet->SendPacket();
    request.base_item_seq = *base;
    // The limit counts positions in the selection, including empty ones. With 14 entries and a
    // null at index 3, the loop stops after index 11 and sends 11 materials.
    for (std::size_t i = 0; i < m_SelectItemInstList.size() && i < kMaxEnhanceMaterials; ++i) {
        if (m_SelectItemInstList[i]) {
            request.material_item_seq.push_back(m_SelectItemInstList[i]->ItemSeq());
        }
    }
    packet->Send(
        [packet] {
            // The materials are taken from the request, because the selection in the session may
            // have changed since it was sent.
            const auto& sent = packet->SendPacket();
            const auto& reply = packet->RecvPacket();
            NSessionItemScreens::SetGold(reply.after_gold);
            NSessionHooks::OnWalletChanged.Run();
            // The base may be worn by a hero, so both places are searched. If it is in neither,
            // the gold and the materials are still settled.
            if (NItemInven::ItemPtr item = FindOwnedOrWorn(sent.base_item_seq)) {
                item->SetEnchancePoint(item->GetItemGrade(), reply.enchance_point);
            }
            // Each listed material is one piece used: a stack keeps its other pieces.
            for (std::uint64_t seq : sent.material_item_seq) {
                if (seq != 0) {
                    NItemInven::Instance().UpdateItemSubCount(seq, 1);
                }
            }
            NItemReplyHooks::OnItemEnhanced.Run();
            NSessionHooks::OnWalletChanged.Run();
            NItemReplyHooks::OnItemInvenUpdated.Run();
        },
        // A resent enhance may be refused though the first try was applied: what is held is read again.
        [] { NSessionItemScreens::ReadItemsAgain(); });
    co_return;
}

// Differs from Process_ItemBuffChange only in the packet type and in the hook that presents the
// result.
eng::Task NSession::Process_ItemAwaken(std::shared_ptr<NItemInstance> mItemData,
                                       std::vector<NetUseMaterial> useMaterials) {
    SendOptionStep(std::make_shared<WebPacket::ItemAwaken>(), std::move(mItemData), std::move(useMaterials),
                   NItemReplyHooks::OnItemAwakened);
    co_return;
}

eng::Task NSession::Process_ItemBuffChange(std::shared_ptr<NItemInstance> mItemData,
                                           std::vector<NetUseMaterial> useMaterials) {
    SendOptionStep(std::make_shared<WebPacket::ItemBuffChange>(), std::move(mItemData),
                   std::move(useMaterials), NItemReplyHooks::OnItemBuffChanged);
    co_return;
}

// Spends two separate lists: use_material goes on every successful reply, use_protect only under
// the condition checked below. A nullopt useProtect means that the player offered no protection.
eng::Task NSession::Process_ItemAmplify(std::shared_ptr<NItemInstance> mItemData,
                                        std::vector<NetUseMaterial> useMaterials,
                                        std::optional<std::vector<NetUseMaterial>> useProtect) {
    auto packet = std::make_shared<WebPacket::ItemAmplify>();
    packet->SetUseReTry(false);
    packet->SendPacket().ItemSeq = mItemData ? mItemData->ItemSeq() : 0;
    packet->SendPacket().use_material = std::move(useMaterials);
    packet->SendPacket().use_protect = std::move(useProtect);
    packet->Send([packet, mItemData] {
        const auto& sent = packet->SendPacket();
        const auto& reply = packet->RecvPacket();
        NSessionItemScreens::SetGold(reply.Gold);
        NSessionItemScreens::DeductUsed(sent.use_material);
        // Protection is spent only by a failure that it softened.
        if (reply.failType != static_cast<std::uint8_t>(NItemAmplifyFailType::None) && sent.use_protect &&
            !sent.use_protect->empty()) {
            // Runs before the deduction, while the protection items are still held and a listener
            // can look them up.
            NItemReplyHooks::OnAmplifyProtectionUsed.Run();
            NSessionItemScreens::DeductUsed(*sent.use_protect);
        }
        NSessionHooks::OnWalletChanged.Run();
        if (mItemData) {
            NItemReplyHooks::OnItemUpgrading.Run(mItemData);
            // Whatever the field's name suggests, the value is stored as the amplify point. It is
            // the new state, not a step to add, so a failure that lowers it is covered by the same
            // line.
            mItemData->SetAmplifyPoint(reply.result_item_amp_level);
            NItemReplyHooks::OnItemAmplified.Run(reply.IsSucc, reply.failType, mItemData);
        }
        // Runs even without an item, whereas SendOptionStep returns before this hook in that case.
        NItemReplyHooks::OnItemUpgraded.Run();
    });
    co_return;
}

// Receives a seq, not an instance, so the item is looked up when the reply arrives. If it is gone,
// the materials are still deducted and the returned rewards still credited.
eng::Task NSession::Process_ItemBuffReset(std::uint64_t item_seq, std::vector<NetUseMaterial> mat) {
    auto packet = std::make_shared<WebPacket::ItemBuffReset>();
    packet->SendPacket().ItemSeq = item_seq;
    packet->SendPacket().use_material = std::move(mat);
    packet->Send([packet] {
        const auto& sent = packet->SendPacket();
        NSessionItemScreens::DeductUsed(sent.use_material);
        if (NItemInven::ItemPtr item = FindOwnedOrWorn(sent.ItemSeq)) {
            // The reply carries no item state, so the client clears the point and the options
            // itself. Both are cleared before the hook runs, so listeners see the item as it now
            // is.
            item->SetAmplifyPoint(0);
            item->BaseInfo().buffs.reset();
            NItemReplyHooks::OnItemAmplifyReset.Run(item);
        }
        const auto& packages = packet->RecvPacket().packages;
        // The rewards are credited before they are announced, and an empty list opens no result.
        if (!packages.empty()) {
            NUserInstance::ApplyRewardDatas(&packages);
            NItemReplyHooks::OnRewardsReceived.Run("Item_Amplify_Init_Complete", "Item_Amplify_Init_Result",
                                                   packages);
        }
        NItemReplyHooks::OnItemInvenUpdated.Run();
        NSessionHooks::OnWalletChanged.Run();
        NItemReplyHooks::OnItemHeroesChanged.Run();
        NItemReplyHooks::OnItemUpgraded.Run();
    });
    co_return;
}
