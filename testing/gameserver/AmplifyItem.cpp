/*
 * Carries out two paid upgrades of an owned item: raising its amplify level by a weighted draw,
 * and adding or redrawing its option lines. Both first check the item, then the stones, then the
 * gold, and spend only after the last check, so a refused request costs nothing. Once paid, the
 * outcome is written into the item's own record. Amplifying also reports the drawn outcome, the
 * new level and the remaining gold to its caller.
 */
#include "testing/gameserver/AmplifyItem.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NItemType.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/MaterialStacks.h"

#include <algorithm>
#include <array>
#include <set>

namespace testing_gameserver {
namespace amplify_item {

using C = WebResultCode;

// The kind of an owned or worn item that can take option lines (grade 3 or more), or none.
const ItemKinds::Kind* UpgradableKind(const AccountStore& store, AccountStore::Account& account,
                                      std::uint64_t itemSeq) {
    const NetItemInfo* item = handler::FindOwned(account, itemSeq);
    const ItemKinds::Kind* kind = item ? store.Kinds().Find(item->item_index) : nullptr;
    // Callers take grade - 2 as the number of lines an item can hold, so this floor keeps that at
    // 1 or more: grade 3 has one line, grade 5 has three.
    return kind && kind->grade >= 3 ? kind : nullptr;
}

}  // namespace amplify_item

// OK means that the try was paid and drawn, not that it succeeded; the outcome is in amplified,
// which a refusal leaves untouched.
WebResultCode AmplifyItem(AccountStore& store, AccountStore::Account& account, std::uint64_t itemSeq,
                          const std::vector<NetUseMaterial>& stones,
                          const std::optional<std::vector<NetUseMaterial>>& protect,
                          ItemAmplified& amplified) {
    using C = WebResultCode;
    using Awaken = NConstantsCS::ItemBuffAwaken;
    const ItemKinds::Kind* kind = amplify_item::UpgradableKind(store, account, itemSeq);
    if (!kind) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    // Needs no null test, because UpgradableKind has just found the same item.
    const NetItemInfo* item = handler::FindOwned(account, itemSeq);
    const std::size_t lines = item->buffs ? item->buffs->size() : 0;
    const std::uint32_t level = item->item_amp_point;
    // The step is looked up by the level to be reached, while the cost further down is asked for
    // by the current level.
    const AmplifyRules::Step* step = store.Amplifies().Find(level + 1);
    // All option lines must be open before amplifying: a grade 5 item with two lines is refused.
    // The highest level and a level without a step are refused too.
    if (lines < kind->grade - 2 || level >= Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL || !step) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    // The costs the awaken panel shows and checks for the next level.
    const Awaken::Cost cost = Awaken::AmplifyCost(static_cast<int>(level));
    const auto stoneNeed = static_cast<std::uint64_t>(cost.stone);
    if (C code = material_stacks::CheckStacks(store, account, stones, NItemType::MaterialAmplify, stoneNeed);
        code != C::OK) {
        return code;
    }
    const bool protectedTry = protect && !protect->empty();
    // An empty protection list counts as none given.
    if (protectedTry) {
        // A step that asks for no tickets cannot be protected, so offering protection there is
        // refused rather than ignored.
        if (step->protectTicket == 0) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (C code = material_stacks::CheckStacks(store, account, *protect, NItemType::BrokeAmplifyProtect,
                                               step->protectTicket);
            code != C::OK) {
            return code;
        }
    }
    const auto gold = static_cast<std::uint64_t>(cost.gold);
    if (account.userInfo.gold < gold) {
        return C::ERROR_NOT_ENOUGH_GOLD;
    }
    // Checked whole: from here the request is paid and drawn.
    material_stacks::Spend(account, stones);
    account.userInfo.gold -= static_cast<std::uint32_t>(gold);
    // The order of the weights must match kKinds below, since the drawn position is used as the
    // index into it: position 2 is the weight of a drop and maps to Minus.
    const std::array<float, 5> weights{step->success, step->fail, step->down, step->reset, step->destroy};
    const std::size_t drawn = store.Drawing().Pick(weights);
    static constexpr std::array<NItemAmplifyFailType, 5> kKinds{
        NItemAmplifyFailType::None, NItemAmplifyFailType::None, NItemAmplifyFailType::Minus,
        NItemAmplifyFailType::Zero, NItemAmplifyFailType::Broken};
    // Position 1 is a plain failure: it has no success, yet its fail type is None, so the level
    // stays and the protection is not spent.
    amplified.success = drawn == 0;
    amplified.failType = kKinds[drawn];
    std::uint32_t after = level;
    if (amplified.success) {
        after = level + 1;
    } else if (amplified.failType != NItemAmplifyFailType::None) {
        if (protectedTry) {
            // The protection keeps the level and is spent on it.
            material_stacks::Spend(account, *protect);
        } else {
            // A broken item keeps its record here; its level falls as far as a reset's.
            after = amplified.failType == NItemAmplifyFailType::Minus && level > 0 ? level - 1 : 0;
        }
    }
    // The item is looked up afresh for writing, so the write does not rely on a pointer taken
    // before the stacks were spent.
    NetItemInfo* amplifiedItem = handler::FindOwned(account, itemSeq);
    amplifiedItem->item_amp_point = after;
    amplified.level = after;
    amplified.gold = account.userInfo.gold;
    return C::OK;
}

// With awaken set, one line is added; without it, every present line is drawn again.
WebResultCode AwakenItem(AccountStore& store, AccountStore::Account& account, std::uint64_t itemSeq,
                         const std::vector<NetUseMaterial>& stones, bool awaken) {
    using C = WebResultCode;
    const ItemKinds::Kind* kind = amplify_item::UpgradableKind(store, account, itemSeq);
    if (!kind) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    const NetItemInfo* item = handler::FindOwned(account, itemSeq);
    const std::uint64_t most = kind->grade - 2;
    const std::uint64_t lines = std::min<std::uint64_t>(item->buffs ? item->buffs->size() : 0, most);
    // Adding needs a free line and redrawing needs at least one present. A grade 4 item holds two,
    // so with two lines it can only be redrawn.
    if (awaken ? lines >= most : lines == 0) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    // The costs the awaken panel shows and checks for an enchant or a conversion of these lines.
    using Awaken = NConstantsCS::ItemBuffAwaken;
    const Awaken::Cost cost =
        awaken ? Awaken::AwakenCost(static_cast<int>(lines)) : Awaken::ChangeCost(static_cast<int>(lines));
    const auto stoneNeed = static_cast<std::uint64_t>(cost.stone);
    const auto gold = static_cast<std::uint64_t>(cost.gold);
    if (C code = material_stacks::CheckStacks(store, account, stones, NItemType::MaterialAmplify, stoneNeed);
        code != C::OK) {
        return code;
    }
    if (account.userInfo.gold < gold) {
        return C::ERROR_NOT_ENOUGH_GOLD;
    }
    material_stacks::Spend(account, stones);
    account.userInfo.gold -= static_cast<std::uint32_t>(gold);
    NetItemInfo* changed = handler::FindOwned(account, itemSeq);
    // An item that never had a line may have no list at all; adding its first one needs the list
    // to exist.
    if (!changed->buffs) {
        changed->buffs.emplace();
    }
    // A line's buff is drawn from the options the item table lists (none when it lists none).
    const std::vector<std::uint32_t> options = store.Kinds().OptionBuffs();
    // The empty case is decided first, as size() - 1 would otherwise wrap around to a huge upper
    // bound.
    const auto drawLine = [&store, &options] {
        return NetItemBuffInfo{options.empty() ? 0u
                                               : options[store.Drawing().Count(
                                                     0, static_cast<std::uint32_t>(options.size() - 1))]};
    };
    if (awaken) {
        changed->buffs->push_back(drawLine());
        // A new line also raises the point that AmplifyItem reads as the item's level; redrawing
        // leaves it alone.
        ++changed->item_amp_point;
    } else {
        for (NetItemBuffInfo& buff : *changed->buffs) {
            // Each line is drawn on its own, so two lines may get the same buff and a line may
            // draw its old one again.
            buff = drawLine();
        }
    }
    return C::OK;
}

}  // namespace testing_gameserver
