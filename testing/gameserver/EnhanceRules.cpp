/*
 * Spends held items and gold to raise one item's enhance points, in two passes over the material
 * list. The first pass checks the request, adds up the points and prices the work, and returns a
 * result code at the first problem. The second takes one piece from each stack; then the gold and
 * the capped points are written to the account and copied to the caller's result, which a refusal
 * leaves untouched.
 */
#include "testing/gameserver/EnhanceRules.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <set>

namespace testing_gameserver {

WebResultCode EnhanceItem(const AccountStore& store, AccountStore::Account& account, std::uint64_t baseSeq,
                          const std::vector<std::uint64_t>& materialSeqs, ItemEnhanced& enhanced) {
    using C = WebResultCode;
    using Enhance = NConstantsCS::ItemEnhanceDefine;
    if (materialSeqs.empty() || materialSeqs.size() > Enhance::MAX_ITEM_ENHANCE_METERIAL_CNT) {
        return C::ERROR_ITEM_ENHANCE_POINT_MATERIAL_CNT;
    }
    const NetItemInfo* base = handler::FindOwned(account, baseSeq);
    // A missing item and an item without a kind row get different codes, so the kind lookup
    // tolerates a null base and the base is tested first.
    const ItemKinds::Kind* baseKind = base ? store.Kinds().Find(base->item_index) : nullptr;
    if (!base) {
        return C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM;
    }
    if (!baseKind) {
        return C::ERROR_ITEM_ENHANCE_POINT_ITEM_XML_DATA;
    }
    const int grade = static_cast<int>(baseKind->grade);
    const std::uint32_t top = Enhance::MAX_ITEM_ENHANCE_LEVEL * NItemData::EnhancePointFactor(grade);
    if (!NItemData::IsEnhancePossible(grade, base->item_enhance_point)) {
        return C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM;
    }
    std::uint64_t added = 0;
    std::set<std::uint64_t> named;
    for (std::uint64_t seq : materialSeqs) {
        if (seq == baseSeq) {
            return C::ERROR_ITEM_ENHANCE_POINT_BASE_ITEM_MATERIAL;
        }
        const NetItemInfo* material = handler::FindItem(account, seq);
        // The insert fails for a seq already named. With the nonzero count, this keeps the
        // decrement in the second pass from wrapping below zero.
        if (!material || material->item_count == 0 || !named.insert(seq).second) {
            return C::ERROR_ITEM_ENHANCE_POINT_DB_MATERLAL_ITEM;
        }
        if (material->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
        const ItemKinds::Kind* kind = store.Kinds().Find(material->item_index);
        if (!kind) {
            return C::ERROR_ITEM_ENHANCE_POINT_ITEM_XML_DATA;
        }
        added += NItemData::EnhancePointFactorXamp(static_cast<int>(kind->grade), kind->enhanceAmp);
    }
    // The gold the enhance screen shows for this many materials.
    const auto price = static_cast<std::uint64_t>(
        std::max<std::int64_t>(NItemData::EnhanceGold(grade, materialSeqs.size()), 0));
    if (account.userInfo.gold < price) {
        return C::ERROR_NOT_ENOUGH_GOLD;
    }
    // Checked whole before anything is taken: a refusal above leaves the account as it was.
    for (std::uint64_t seq : materialSeqs) {
        // Found again on each turn, since erasing an emptied stack can invalidate earlier item
        // pointers.
        NetItemInfo* material = handler::FindItem(account, seq);
        if (--material->item_count == 0) {
            std::erase_if(account.modes.items,
                          [seq](const NetItemInfo& item) { return item.item_seq == seq; });
        }
    }
    // Cannot go below zero: the price was compared with the gold above.
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    // The base is looked up afresh for the same reason as the materials.
    NetItemInfo* item = handler::FindOwned(account, baseSeq);
    // Summed in 64 bits before the cut, so a large sum cannot wrap past the cap. With a top of
    // 100, 90 points and 25 added give 100.
    item->item_enhance_point =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(item->item_enhance_point + added, top));
    enhanced.points = item->item_enhance_point;
    enhanced.gold = account.userInfo.gold;
    return C::OK;
}

}  // namespace testing_gameserver
