/*
 * Checks a payment made in item stacks against an account, then takes it. CheckStacks changes
 * nothing, so a refusal leaves the inventory as it was. Spend tests nothing again: it must follow
 * a passed check of the same list, with no inventory change between.
 */
#include "testing/gameserver/MaterialStacks.h"

#include "testing/gameserver/HandlerSupport.h"

#include <set>

namespace testing_gameserver::material_stacks {

WebResultCode CheckStacks(const AccountStore& store, AccountStore::Account& account,
                          const std::vector<NetUseMaterial>& stacks, NItemType type, std::uint64_t need) {
    using C = WebResultCode;
    std::set<std::uint64_t> named;
    std::uint64_t total = 0;
    for (const NetUseMaterial& stack : stacks) {
        const NetItemInfo* item = handler::FindItem(account, stack.ItemSeq);
        // The set refuses a sequence named twice: two lines of 3 against a stack of 5 would each
        // pass the count test below.
        if (!item || stack.UseCount == 0 || !named.insert(stack.ItemSeq).second ||
            !store.Kinds().IsType(item->item_index, type)) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (item->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
        if (item->item_count < stack.UseCount) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        total += stack.UseCount;
    }
    if (total < need) {
        return C::ERROR_NOT_ENOUGH_MATERIAL;
    }
    // With need 10, a total of 9 is short, 12 is wrong and 10 passes.
    return total == need ? C::OK : C::ERROR_WRONG_MATERIAL_INFO;
}

void Spend(AccountStore::Account& account, const std::vector<NetUseMaterial>& stacks) {
    for (const NetUseMaterial& stack : stacks) {
        NetItemInfo* item = handler::FindItem(account, stack.ItemSeq);
        item->item_count -= stack.UseCount;
        if (item->item_count == 0) {
            // Erasing may invalidate item, so each pass finds its stack anew.
            const std::uint64_t seq = stack.ItemSeq;
            std::erase_if(account.modes.items,
                          [seq](const NetItemInfo& held) { return held.item_seq == seq; });
        }
    }
}

}  // namespace testing_gameserver::material_stacks
