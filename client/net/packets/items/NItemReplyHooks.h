#pragma once

#include "engine/core/Hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUserInstance;
struct NetRewardData;

// What the item request replies tell the screens, run where the reply has changed the stores (each screen
// follows only when it is shown). The shared lists are run by the hero replies too.
struct NItemReplyHooks {
    using ItemPtr = std::shared_ptr<NItemInstance>;

    // Shared by many replies (the wallet and the new marks: NSessionHooks).
    // The inventory changed as a whole; it may be dirty and read again.
    static inline eng::Hooks<> OnItemInvenChanged;
    // The inventory changed as a whole and stands as it is.
    static inline eng::Hooks<> OnItemInvenUpdated;
    // The held count of the inventory changed.
    static inline eng::Hooks<> OnItemInvenCountChanged;
    // A stack lost pieces; it may be gone (count below 1 or no longer held).
    static inline eng::Hooks<const ItemPtr&> OnItemUsed;
    // An item left the inventory.
    static inline eng::Hooks<const ItemPtr&> OnItemRemoved;
    // An item's record changed.
    static inline eng::Hooks<const ItemPtr&> OnItemChanged;
    // What the shown heroes wear changed.
    static inline eng::Hooks<> OnWornItemsChanged;
    // The items new to the player changed.
    static inline eng::Hooks<> OnNewItemsChanged;
    // A hero the item scene shows changed.
    static inline eng::Hooks<> OnItemHeroesChanged;
    // A formation's level changed.
    static inline eng::Hooks<> OnFormationLevelChanged;
    // Rewards arrived with a result dialog's title and message keys.
    static inline eng::Hooks<std::string_view, std::string_view, const std::vector<NetRewardData>&>
        OnRewardsReceived;
    // An upgraded item may be worn by the hero the hero screens show.
    static inline eng::Hooks<> OnItemUpgraded;

    // The inventory and its uses.
    static inline eng::Hooks<const std::string&, bool> OnItemLockChanged;
    // Pieces sold: the gold before and after and what was sold.
    static inline eng::Hooks<std::int64_t, std::int64_t, const std::vector<ItemPtr>&> OnItemsSold;
    // A sent sequence of a bulk sale was answered, held or not; then the whole batch was.
    static inline eng::Hooks<std::uint64_t> OnItemSellSeqAnswered;
    static inline eng::Hooks<> OnItemSellBatchAnswered;
    // A bulk sale's batch was refused or lost: its panel's chain stops, the selection stays.
    static inline eng::Hooks<> OnItemSellFailed;
    // A charm went onto an item.
    static inline eng::Hooks<> OnCharmUsed;
    static inline eng::Hooks<> OnBuffAdded;
    static inline eng::Hooks<NUserInstance&> OnAccountExpChanged;
    static inline eng::Hooks<const ItemPtr&> OnItemPeriodLifted;
    // A sent sequence of a decomposition was answered; its rewards; then the whole batch (ruby or not).
    static inline eng::Hooks<std::uint64_t> OnItemDecomposeSeqAnswered;
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnItemsDecomposeRewarded;
    static inline eng::Hooks<bool> OnItemDecomposeBatchAnswered;
    // A decomposition's batch was refused or lost: its panel's chain stops, the unsent items stay selected.
    static inline eng::Hooks<> OnItemDecomposeFailed;
    static inline eng::Hooks<std::uint32_t> OnCollectionCleared;

    // Equipment: the hero's worn list changed (the item taken off, if any).
    static inline eng::Hooks<const NCardInstance&, const NItemInstance*> OnWearerChanged;
    // An item went on (the one it replaced, the item, whether the item dialog closes).
    static inline eng::Hooks<const ItemPtr&, const ItemPtr&, bool> OnItemEquipped;
    static inline eng::Hooks<> OnItemUnequipped;

    // Devil crystals and skill stones.
    static inline eng::Hooks<> OnDevilContracted;
    static inline eng::Hooks<> OnDevilContractCancelled;
    static inline eng::Hooks<> OnDevilEnhanced;
    static inline eng::Hooks<> OnSkillsExtracted;

    // Upgrades: the item is about to take the server's result (its old record is still shown).
    static inline eng::Hooks<const ItemPtr&> OnItemUpgrading;
    static inline eng::Hooks<const ItemPtr&> OnItemAwakened;
    static inline eng::Hooks<const ItemPtr&> OnItemBuffChanged;
    static inline eng::Hooks<> OnAmplifyProtectionUsed;
    // Success, the fail kind and the item.
    static inline eng::Hooks<bool, std::uint8_t, const ItemPtr&> OnItemAmplified;
    static inline eng::Hooks<const ItemPtr&> OnItemAmplifyReset;
    // A make that produced no heroes, with its rewards; a refused make.
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnItemsMade;
    static inline eng::Hooks<> OnItemMakeRefused;
    static inline eng::Hooks<> OnItemEnhanced;
};
