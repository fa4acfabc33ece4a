/*
 * Makes a recipe's result from the item stacks a player names. All checks on recipe, stacks,
 * amounts and gold come first, so a refusal leaves the account untouched; only then are gold and
 * pieces taken and the result filed. The remaining counts, packages and gold go out through made.
 */
#include "testing/gameserver/CombineMake.h"

#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <map>
#include <set>

namespace testing_gameserver {

namespace {

using C = WebResultCode;

// The family an item stands for in recipes: its row's material key, or its own index without one.
std::uint32_t FamilyOf(const ItemKinds& kinds, std::uint32_t itemIndex) {
    // Items sharing a material key are interchangeable as payment; an item without a row or key
    // only stands for itself.
    const ItemKinds::Kind* kind = kinds.Find(itemIndex);
    return kind && kind->materialKey != 0 ? kind->materialKey : itemIndex;
}

}  // namespace

C CombineMake(AccountStore& store, AccountStore::Account& account, std::uint32_t recipeIndex,
              std::uint32_t makeCount, const std::vector<NetUseMaterial>& stacks, CombineMade& made) {
    const ItemKinds& kinds = store.Kinds();
    const CombineRules& rules = store.Combines();
    const CombineRules::Recipe* recipe = rules.Find(recipeIndex);
    if (!recipe || recipe->result == 0 || makeCount == 0 || stacks.empty()) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    // What one make takes of each family; a material made by a sub-recipe is that recipe's result.
    std::map<std::uint32_t, std::uint64_t> need;
    for (const CombineRules::Material& material : recipe->materials) {
        std::uint32_t key = material.key;
        if (key == 0 && material.combineIndex != 0) {
            const CombineRules::Recipe* sub = rules.Find(material.combineIndex);
            key = sub ? FamilyOf(kinds, sub->result) : 0;
        }
        if (key == 0 || material.count == 0) {
            continue;
        }
        // Materials of one family add up, and the product is taken in 64 bits so it cannot wrap: 3
        // pieces for 2 makes need 6.
        need[key] += std::uint64_t{material.count} * makeCount;
    }
    std::map<std::uint32_t, std::uint64_t> paid;
    std::set<std::uint64_t> named;
    for (const NetUseMaterial& stack : stacks) {
        const NetItemInfo* item = handler::FindItem(account, stack.ItemSeq);
        // A stack may be named once. Naming it twice would pass the count check below each time,
        // yet the subtraction later would take more than it holds.
        if (!item || stack.UseCount == 0 || !named.insert(stack.ItemSeq).second) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (item->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
        if (item->item_count < stack.UseCount) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        const std::uint32_t family = FamilyOf(kinds, item->item_index);
        if (!need.contains(family)) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        paid[family] += stack.UseCount;
    }
    // Payment must be exact: with 6 needed, 4 is too few and 8 is refused as wrong material. A
    // family nobody paid for reads as 0 here.
    for (const auto& [family, pieces] : need) {
        if (paid[family] < pieces) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        if (paid[family] > pieces) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
    }
    const std::uint64_t gold = std::uint64_t{recipe->price} * makeCount;
    if (account.userInfo.gold < gold) {
        return C::ERROR_NOT_ENOUGH_GOLD;
    }
    account.userInfo.gold -= static_cast<std::uint32_t>(gold);
    // Emptied items are erased only after this loop, so every stack is still found and a used-up
    // one is reported with 0 left.
    for (const NetUseMaterial& stack : stacks) {
        NetItemInfo* item = handler::FindItem(account, stack.ItemSeq);
        item->item_count -= stack.UseCount;
        made.left.emplace_back(stack.ItemSeq, item->item_count);
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    // A counted result comes as one stack; anything else (or a row the stand-in does not know) one item a
    // make.
    const ItemKinds::Kind* resultKind = kinds.Find(recipe->result);
    const bool stackable = resultKind && resultKind->SellsByPiece();
    StageReward result;
    result.reposit = NRewardReposit::ItemInven;
    result.index = recipe->result;
    result.count = stackable ? makeCount : 1;
    // For 3 makes, a stackable result is filed once with count 3, any other three times with count
    // 1.
    for (std::uint32_t n = 0; n < (stackable ? 1 : makeCount); ++n) {
        RewardGrants::File(store, account, result, NRewardWay::None, made.packages);
    }
    // Read after the filing, so the reply shows the final balance.
    made.gold = account.userInfo.gold;
    return C::OK;
}

}  // namespace testing_gameserver
