#pragma once

#include "client/items/NItemInstance.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NItemCombineData;
struct NetItemInfo;

// The player's items by guid.
class NItemInven {
public:
    static NItemInven& Instance();

    // The item with that guid, or nothing.
    std::shared_ptr<NItemInstance> FindItemInst(std::string_view guid) const;
    void AddItemInst(std::shared_ptr<NItemInstance> item);
    // A stack's count as an answer reports it after spending; a stack below 1 leaves the inventory.
    void SetItemCount(std::string_view guid, int count);
    // Spends that many of the item; a stack that falls below 1 leaves the inventory.
    void RemoveItem(std::uint64_t itemSeq, int count);
    // Forgets every item; the list must then be fetched again.
    void Clear() {
        m_Items.clear();
        ItemCombinePossibleList.clear();
        Dirty = true;
    }
    // Refills the inventory from the whole list the server sent: items without a table row are dropped and
    // logged, the items that were marked new keep their mark, the makeable recipes are recomputed and each
    // is to be announced again.
    void RecvItemListAll(const std::vector<NetItemInfo>& list);
    // The number of item instances: the slots in use.
    std::size_t ItemCount() const { return m_Items.size(); }
    // How many items of that type the player holds, over all stacks.
    std::uint32_t GetNetUseMaterialsCount(NItemType type) const;
    // A stack of that item kind that is not full yet, or nothing.
    std::shared_ptr<NItemInstance> FindCountItemInstByIndexNoMax(int itemIndex) const;
    // The list must be fetched again before its count is trusted: so from the start until the first list.
    bool Dirty = true;

    // A recipe the owned items can make now, and whether the lobby and a toast have announced it.
    struct NItemCombineNotify {
        std::shared_ptr<const NItemCombineData> m_ItemCombine;
        bool m_LobbyNotify = false;
        bool m_Notify = false;
    };
    // The makeable recipes, in the order they became makeable.
    std::vector<NItemCombineNotify> ItemCombinePossibleList;
    bool IsItemCombinePossible() const { return !ItemCombinePossibleList.empty(); }
    // Whether any held item still carries its "new" mark.
    bool IsNewItemInItemInven() const;
    // Brings the makeable list up to date with the recipe table and the owned items (sub-recipes count, gold
    // does not); recipes of a content the server switched off are left as they are.
    void UpdateItemCombinePossibleList();

    // The stacks of that item type, in guid order; empty when none.
    std::vector<std::shared_ptr<NItemInstance>> FindItemInstListByType(NItemType type) const;

private:
    std::map<std::string, std::shared_ptr<NItemInstance>, std::less<>> m_Items;
};
