#pragma once

#include "client/data/NItemGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class NItemInstance;
struct NItemData;
struct NetUseMaterial;

// A combine recipe: one item made from materials and gold. A material may be the result of another recipe,
// so recipes form trees. The queries read the player's items and never change them; the ones that reserve
// items do so in maps the caller owns. Downloaded recipes may loop back on themselves: every walk that
// follows sub-recipes skips a recipe already on its path, so a loop ends as a missing sub-recipe would.
struct NItemCombineData {
    // One material of a recipe.
    struct NItemCombineMaterialData {
        // The recipe that lists this material; it owns the entry, so the pointer lives as long as the entry.
        const NItemCombineData* m_OwnerData = nullptr;
        std::shared_ptr<const NItemData> m_MaterialItemData;
        int m_MaterialItemCount = 0;
        // The recipe that makes this material; 0 when it is not made.
        int m_MaterialCombineIndex = 0;
    };

    // The player's items, in the order candidates are taken.
    using Inventory = std::vector<std::shared_ptr<NItemInstance>>;

    // The items of an inventory grouped once by material key and by row id, each group in inventory order,
    // so that a walk over many recipes looks its candidates up instead of scanning every item per material.
    class InventoryIndex {
    public:
        explicit InventoryIndex(const Inventory& inventory);
        const std::vector<NItemInstance*>& ByMaterialKey(int key) const;
        const std::vector<NItemInstance*>& ByItemRow(int rowId) const;

    private:
        std::unordered_map<int, std::vector<NItemInstance*>> m_ByMaterialKey;
        std::unordered_map<int, std::vector<NItemInstance*>> m_ByItemRow;
    };

    int m_ItemCombineIndex = 0;
    bool m_Activity = false;
    int m_SortIndex = 0;
    // The result item; none when the recipe names no item row.
    std::shared_ptr<const NItemData> m_ItemData;
    int m_Price = 0;
    NItemGroup m_TabGroup = NItemGroup::None;
    std::vector<std::shared_ptr<NItemCombineMaterialData>> m_ItemCombineMaterialList;

    int GetGoldCost(int makeCount) const { return makeCount * m_Price; }
    // How many makes the items allow, at most the result's stack limit; a material needing none limits
    // nothing.
    int GetPossible_Count(const Inventory* inventory) const;
    // Whether the materials of that many makes are held; appends the items to use up (also on failure).
    bool GetPossible_Material(int makeCount, const Inventory* inventory,
                              std::vector<NetUseMaterial>& use) const;
    // The total count of the materials of that item id (or made by that recipe id).
    int GetMaterialCount(int index) const;
    bool CheckPossible_Material(const Inventory* inventory, int makeCount) const;
    bool CheckPossible_Material_Gold(const Inventory* inventory, int& gold) const;
    // Whether one result can be made, making missing materials through their recipes; reserves items by
    // sequence number and adds every recipe's price to gold.
    bool CombineCheck_All_G(const Inventory* inventory, std::map<std::uint64_t, int>* reserved,
                            int& gold) const;
    // The same over an inventory grouped once, for a check of many recipes against one inventory.
    bool CombineCheck_All_G(const InventoryIndex& inventory, std::map<std::uint64_t, int>& reserved,
                            int& gold) const;
    bool CombineCheck_I_G(const Inventory* inventory, std::map<std::uint64_t, int>* reserved, int& gold,
                          bool exclusion) const;
    // Whether every direct material is held, without sub-recipes; with exclusion, locked, enhanced and
    // period items are not used.
    bool CombineCheck_I(const Inventory* inventory, std::map<std::uint64_t, int>* reserved,
                        bool exclusion) const;
    // Whether the player holds any of the materials (a lone held material of ids 5000 to 5045 does not
    // count).
    bool CombinePossesion(const Inventory* inventory, const std::map<std::uint64_t, int>* reserved) const;
    // The gold of the whole tree, making what the available counts (by item id, used up) do not cover.
    int GetItemCombineNeedGoldRecursive(std::map<int, int>& available) const;
    // Whether the tree can be completed from distinct items (count items may serve several materials);
    // reserves by guid and adds every recipe's price to gold.
    bool GetItemCombineProcessRecursive(std::map<std::string, int>* reserved, const Inventory* inventory,
                                        int& gold) const;
    // The base material ids of one make, sub-recipes expanded, each id once per count.
    std::vector<int> GetMaterialItemIndexList() const;

    // Whether the recipe is already on a walk's path (a loop in the data), said in an error line.
    static bool LeadsBack(const std::vector<int>& path, int recipe);

private:
    // The recipes on the current path of a walk.
    using Path = std::vector<int>;
    bool CombineCheck_All_G(const InventoryIndex& inventory, std::map<std::uint64_t, int>& reserved,
                            int& gold, Path& path) const;
    int GetItemCombineNeedGoldRecursive(std::map<int, int>& available, Path& path) const;
    bool GetItemCombineProcessRecursive(std::map<std::string, int>& reserved, const Inventory& inventory,
                                        int& gold, Path& path) const;
    void AppendMaterialItemIndexList(std::vector<int>& list, Path& path) const;
};
