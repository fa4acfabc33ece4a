// The recipe row's operations (declared with the table rows, client/data): its checks walk the player's held
// items, so they are defined here, where the item instances are known.
#include "client/data/NItemCombineData.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

using Material = NItemCombineData::NItemCombineMaterialData;
using Inventory = NItemCombineData::Inventory;

int RowId(const std::shared_ptr<const NItemData>& row) {
    // A missing row reads as id 0.
    return row ? row->m_ItemIndex : 0;
}

// The key a held item must carry to count as the material: its item's id, or the recipe that makes it.
int MaterialKey(const Material& material) {
    // The item row wins when a material names both an item and a recipe. ReservationCandidates
    // tests the recipe first, so the two can select different held items for the same material.
    return material.m_MaterialItemData ? material.m_MaterialItemData->m_ItemIndex
                                       : material.m_MaterialCombineIndex;
}

// The held items whose row has that material key, in inventory order.
std::vector<NItemInstance*> ByMaterialKey(const Inventory& inventory, int key) {
    // The pointers are borrowed from the inventory and stay usable only while it keeps those
    // items.
    std::vector<NItemInstance*> items;
    for (const auto& item : inventory) {
        if (item && item->ItemData() && item->ItemData()->m_MaterialKey == key) {
            items.push_back(item.get());
        }
    }
    return items;
}

// The held items of that row id, in inventory order.
std::vector<NItemInstance*> ByItemRow(const Inventory& inventory, int rowId) {
    std::vector<NItemInstance*> items;
    for (const auto& item : inventory) {
        if (item && item->ItemData() && item->ItemData()->m_ItemIndex == rowId) {
            items.push_back(item.get());
        }
    }
    return items;
}

// The candidates of the reservation walks: by recipe when the material is made, else by its item row.
std::vector<NItemInstance*> ReservationCandidates(const Inventory& inventory, const Material& material) {
    if (material.m_MaterialCombineIndex >= 1) {
        return ByMaterialKey(inventory, material.m_MaterialCombineIndex);
    }
    if (material.m_MaterialItemData) {
        return ByItemRow(inventory, material.m_MaterialItemData->m_ItemIndex);
    }
    // Reached when the material names neither a recipe nor an item row; the empty result then
    // leaves it to the caller to decide what that means.
    eng::Log::Error("ItemCombineMaterialList Error");
    return {};
}

// The same choice made on a prepared index. It returns a reference into the index, or to a static
// empty list, so the index must outlive the use of the result.
const std::vector<NItemInstance*>& ReservationCandidates(const NItemCombineData::InventoryIndex& inventory,
                                                         const Material& material) {
    static const std::vector<NItemInstance*> kNone;
    if (material.m_MaterialCombineIndex >= 1) {
        return inventory.ByMaterialKey(material.m_MaterialCombineIndex);
    }
    if (material.m_MaterialItemData) {
        return inventory.ByItemRow(material.m_MaterialItemData->m_ItemIndex);
    }
    eng::Log::Error("ItemCombineMaterialList Error");
    return kNone;
}

// The sub-recipe of a material, or null; a recipe already on the walk's path is refused with a line, so a
// loop in the data ends there.
std::shared_ptr<const NItemCombineData> SubRecipe(const Material& material, const std::vector<int>& path) {
    // Null has several causes: no table, no recipe named, a loop, or no row for the index. Callers
    // that must tell a loop from a missing row ask the table with Contains afterwards.
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || material.m_MaterialCombineIndex < 1) {
        return nullptr;
    }
    if (NItemCombineData::LeadsBack(path, material.m_MaterialCombineIndex)) {
        return nullptr;
    }
    return data->FindItemCombineDataMap(material.m_MaterialCombineIndex);
}

// Enters a recipe on the walk's path for the length of a scope.
class OnPath {
public:
    // The path holds only the recipes now being expanded, because the destructor removes the entry
    // on every way out, early returns included. With path {10, 20}, a material made by 10 is
    // refused, while recipe 30 may appear under two different materials. A copy would remove an
    // entry twice, so copying is deleted.
    OnPath(std::vector<int>& path, int recipe) : m_Path(path) { m_Path.push_back(recipe); }
    ~OnPath() { m_Path.pop_back(); }
    OnPath(const OnPath&) = delete;
    OnPath& operator=(const OnPath&) = delete;

private:
    std::vector<int>& m_Path;
};

}  // namespace

// Besides answering, this writes an error line when it finds the recipe, so one call per material
// keeps the log to one line per refusal.
bool NItemCombineData::LeadsBack(const std::vector<int>& path, int recipe) {
    if (std::find(path.begin(), path.end(), recipe) == path.end()) {
        return false;
    }
    eng::Log::Error("NItemCombineData {} leads back to itself through its materials", recipe);
    return true;
}

// Starts from the item's count limit and lowers it to the scarcest material. With a limit of 99,
// 10 held of a material needing 3 and 5 held of one needing 2, the steps are 99, 3, 2. A recipe
// with no limiting material therefore returns the limit itself.
int NItemCombineData::GetPossible_Count(const Inventory* inventory) const {
    if (!m_ItemData || !inventory || !NDataManager::sm_Instance.Get()) {
        return 0;
    }
    std::int64_t possible = m_ItemData->m_ItemCountMax;
    for (const auto& material : m_ItemCombineMaterialList) {
        // A material needing none (or a negative count from bad data) limits nothing.
        if (!material || material->m_MaterialItemCount < 1) {
            continue;
        }
        // Summed in 64 bits so that several large stacks cannot overflow an int.
        std::int64_t held = 0;
        for (const NItemInstance* item : ByMaterialKey(*inventory, MaterialKey(*material))) {
            held += item->ItemCount();
        }
        possible = std::min(possible, held / material->m_MaterialItemCount);
    }
    return static_cast<int>(possible);
}

// Spreads each material's need over the held stacks in inventory order. For 3 per make and 4 makes
// the need is 12, and stacks of 5 and 10 give entries of 5 and 7. Entries are appended to what the
// list already holds and remain there when a later material falls short, so the list is meaningful
// only after a true result.
bool NItemCombineData::GetPossible_Material(int makeCount, const Inventory* inventory,
                                            std::vector<NetUseMaterial>& use) const {
    if (!inventory || !NDataManager::sm_Instance.Get()) {
        return false;
    }
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        std::int64_t need = static_cast<std::int64_t>(material->m_MaterialItemCount) * makeCount;
        for (const NItemInstance* item : ByMaterialKey(*inventory, MaterialKey(*material))) {
            if (need <= 0) {
                break;
            }
            const std::int64_t take = std::min<std::int64_t>(need, item->ItemCount());
            NetUseMaterial entry;
            entry.ItemSeq = item->ItemSeq();
            entry.UseCount = static_cast<std::uint32_t>(take);
            use.push_back(entry);
            need -= take;
        }
        if (need >= 1) {
            return false;
        }
    }
    return true;
}

// Looks at this recipe's own materials and does not enter sub-recipes. A material matching by both
// item row and recipe is added once, since the two tests are joined in one condition.
int NItemCombineData::GetMaterialCount(int index) const {
    int count = 0;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (material &&
            (RowId(material->m_MaterialItemData) == index ||
             (material->m_MaterialCombineIndex >= 1 && material->m_MaterialCombineIndex == index))) {
            count += material->m_MaterialItemCount;
        }
    }
    return count;
}

// The same need as GetPossible_Material, but nothing is listed, so the remainder may go below
// zero: a need of 12 against stacks of 5 and 10 runs 12, 7, -3 and passes.
bool NItemCombineData::CheckPossible_Material(const Inventory* inventory, int makeCount) const {
    if (!inventory || !NDataManager::sm_Instance.Get()) {
        return false;
    }
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        std::int64_t need = static_cast<std::int64_t>(makeCount) * material->m_MaterialItemCount;
        for (const NItemInstance* item : ByMaterialKey(*inventory, MaterialKey(*material))) {
            if (need == 0) {
                break;
            }
            need -= item->ItemCount();
        }
        if (need >= 1) {
            return false;
        }
    }
    return true;
}

bool NItemCombineData::CheckPossible_Material_Gold(const Inventory* inventory, int& gold) const {
    // The price is added before the check and stays added when the materials fall short. The
    // caller supplies the starting amount.
    gold += m_Price;
    return CheckPossible_Material(inventory, 1);
}

// Groups the inventory once, so a recursive check does not scan it again for each material. Every
// item with a row goes into both maps in inventory order. The maps hold borrowed pointers and do
// not follow later changes, so the index must not outlive the inventory it was built from.
NItemCombineData::InventoryIndex::InventoryIndex(const Inventory& inventory) {
    for (const auto& item : inventory) {
        if (item && item->ItemData()) {
            m_ByMaterialKey[item->ItemData()->m_MaterialKey].push_back(item.get());
            m_ByItemRow[item->ItemData()->m_ItemIndex].push_back(item.get());
        }
    }
}

const std::vector<NItemInstance*>& NItemCombineData::InventoryIndex::ByMaterialKey(int key) const {
    // The shared empty list lets a missing key return a reference too, and find adds no entry to
    // the const map.
    static const std::vector<NItemInstance*> kNone;
    auto found = m_ByMaterialKey.find(key);
    return found == m_ByMaterialKey.end() ? kNone : found->second;
}

const std::vector<NItemInstance*>& NItemCombineData::InventoryIndex::ByItemRow(int rowId) const {
    static const std::vector<NItemInstance*> kNone;
    auto found = m_ByItemRow.find(rowId);
    return found == m_ByItemRow.end() ? kNone : found->second;
}

bool NItemCombineData::CombineCheck_All_G(const Inventory* inventory, std::map<std::uint64_t, int>* reserved,
                                          int& gold) const {
    if (!inventory || !reserved) {
        return false;
    }
    return CombineCheck_All_G(InventoryIndex(*inventory), *reserved, gold);
}

// Reservations already in the map count against the stock, so a caller can pass the same map
// through several recipes to check them together.
bool NItemCombineData::CombineCheck_All_G(const InventoryIndex& inventory, std::map<std::uint64_t, int>& reserved,
                                          int& gold) const {
    if (!NDataManager::sm_Instance.Get()) {
        return false;
    }
    Path path;
    return CombineCheck_All_G(inventory, reserved, gold, path);
}

// Reserves held items first and turns to the sub-recipe only for a shortfall, so a sub-recipe's
// price joins the total only when it has to be made: with prices 100 and 30, the gold is 100 when
// the material is held and 130 when it is made. A false result leaves the reservations and gold
// gathered so far in place.
bool NItemCombineData::CombineCheck_All_G(const InventoryIndex& inventory, std::map<std::uint64_t, int>& reserved,
                                          int& gold, Path& path) const {
    OnPath onPath(path, m_ItemCombineIndex);
    gold += m_Price;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        std::int64_t need = material->m_MaterialItemCount;
        for (const NItemInstance* item : ReservationCandidates(inventory, *material)) {
            if (need <= 0) {
                break;
            }
            // A new key starts at 0, so an item not yet reserved offers its whole count.
            int& taken = reserved[item->ItemSeq()];
            const std::int64_t available = static_cast<std::int64_t>(item->ItemCount()) - taken;
            if (available <= 0) {
                continue;
            }
            if (available < need) {
                // The stack is used up, whatever part was reserved before. With 10 held, 4
                // reserved and 8 needed, 6 are available: the entry becomes 10 and 2 are still
                // needed.
                taken = static_cast<int>(item->ItemCount());
                need -= available;
            } else {
                taken += static_cast<int>(need);
                need = 0;
            }
        }
        if (need > 0) {
            // One make of the sub-recipe answers for the whole shortfall.
            std::shared_ptr<const NItemCombineData> sub = SubRecipe(*material, path);
            // The sub-recipe shares the same reservations, so it cannot spend items this recipe
            // has already taken. A null sub-recipe ends the check as surely as a failed one.
            if (!sub || !sub->CombineCheck_All_G(inventory, reserved, gold, path)) {
                return false;
            }
        }
    }
    return true;
}

bool NItemCombineData::CombineCheck_I_G(const Inventory* inventory, std::map<std::uint64_t, int>* reserved,
                                        int& gold, bool exclusion) const {
    // Only this recipe's own price is added, as the check below does not enter sub-recipes.
    gold += m_Price;
    return CombineCheck_I(inventory, reserved, exclusion);
}

bool NItemCombineData::CombineCheck_I(const Inventory* inventory, std::map<std::uint64_t, int>* reserved,
                                      bool exclusion) const {
    if (!inventory || inventory->empty() || !reserved || !NDataManager::sm_Instance.Get()) {
        return false;
    }
    // A shortfall is remembered rather than returned at once, so the materials after it still get
    // their reservations.
    bool all = true;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        const std::vector<NItemInstance*> candidates = ReservationCandidates(*inventory, *material);
        if (candidates.empty()) {
            continue;
        }
        std::int64_t need = material->m_MaterialItemCount;
        for (const NItemInstance* item : candidates) {
            if (need <= 0) {
                break;
            }
            // With exclusion set, locked items, enhanced items and those for which GetPeriodCheck
            // is true are passed over before the map is touched, so they get no entry.
            if (exclusion && (item->IsLock() || item->GetItemEnhance() > 0 || item->GetPeriodCheck())) {
                continue;
            }
            int& taken = (*reserved)[item->ItemSeq()];
            // Stacks are emptied in order until the need is met: 5 needed from stacks of 3 and 4
            // records 3 and 2. The last take equals the remaining need, so a covered material ends
            // at exactly 0.
            if (item->ItemCount() < need) {
                taken = static_cast<int>(item->ItemCount());
                need -= item->ItemCount();
            } else {
                taken = static_cast<int>(need);
                need = 0;
            }
        }
        all = all && need == 0;
    }
    return all;
}

bool NItemCombineData::CombinePossesion(const Inventory* inventory,
                                        const std::map<std::uint64_t, int>* reserved) const {
    if (!inventory || !reserved || !NDataManager::sm_Instance.Get()) {
        return false;
    }
    // Counts material entries with at least one held item; the quantity does not matter. One entry
    // held from rows 5000 to 5045 alone gives false, one held from outside that range gives true,
    // and two held entries give true whatever their rows.
    int held = 0;
    bool sawCommon = false;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material || !material->m_MaterialItemData) {
            continue;
        }
        const int rowId = material->m_MaterialItemData->m_ItemIndex;
        if (ByItemRow(*inventory, rowId).empty()) {
            continue;
        }
        ++held;
        sawCommon = sawCommon || (rowId >= 5000 && rowId <= 5045);
    }
    return held > 0 && !(held == 1 && sawCommon);
}

int NItemCombineData::GetItemCombineNeedGoldRecursive(std::map<int, int>& available) const {
    // Tested here once, because the recursive overload dereferences the manager without a test of
    // its own.
    if (!NDataManager::sm_Instance.Get()) {
        return 0;
    }
    Path path;
    return GetItemCombineNeedGoldRecursive(available, path);
}

// Adds up prices and is no test of whether the recipe can be made: a material that is neither
// available nor made by a recipe adds nothing. The map, keyed by item row id, is used up as the
// walk goes, so the order of materials affects which of them count as covered.
int NItemCombineData::GetItemCombineNeedGoldRecursive(std::map<int, int>& available, Path& path) const {
    OnPath onPath(path, m_ItemCombineIndex);
    int gold = m_Price;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        bool covered = false;
        if (material->m_MaterialItemData) {
            auto at = available.find(material->m_MaterialItemData->m_ItemIndex);
            // Coverage is all or nothing. With 3 available, a first need of 2 leaves 1; a second
            // need of 2 takes nothing and goes to its sub-recipe.
            if (at != available.end() && material->m_MaterialItemCount <= at->second) {
                covered = true;
                at->second -= material->m_MaterialItemCount;
                if (at->second == 0) {
                    available.erase(at);
                }
            }
        }
        if (covered || material->m_MaterialCombineIndex < 1) {
            continue;
        }
        std::shared_ptr<const NItemCombineData> sub = SubRecipe(*material, path);
        if (sub) {
            gold += sub->GetItemCombineNeedGoldRecursive(available, path);
        } else if (!NDataManager::sm_Instance.Get()->m_ItemCombineDataMap.Contains(
                       material->m_MaterialCombineIndex)) {
            eng::Log::Error("Can not find NItemCombineData, index = {}", material->m_MaterialCombineIndex);
        }
    }
    return gold;
}

bool NItemCombineData::GetItemCombineProcessRecursive(std::map<std::string, int>* reserved,
                                                      const Inventory* inventory, int& gold) const {
    if (!reserved || !inventory || !NDataManager::sm_Instance.Get()) {
        return false;
    }
    Path path;
    return GetItemCombineProcessRecursive(*reserved, *inventory, gold, path);
}

// Takes a held item when there is one and otherwise requires the sub-recipe to succeed.
// Reservations are keyed by item guid and shared with the sub-recipes. Reservations and gold added
// before a failure stay in place.
bool NItemCombineData::GetItemCombineProcessRecursive(std::map<std::string, int>& reserved,
                                                      const Inventory& inventory, int& gold,
                                                      Path& path) const {
    OnPath onPath(path, m_ItemCombineIndex);
    gold += m_Price;
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material || !material->m_MaterialItemData) {
            continue;
        }
        NItemInstance* taken = nullptr;
        for (NItemInstance* item : ByItemRow(inventory, material->m_MaterialItemData->m_ItemIndex)) {
            const bool seen = reserved.count(item->ItemGuid()) > 0;
            const bool countItem = item->ItemData()->m_ItemUseType == NItemUseType::Count;
            // An item of use type Count can serve several materials, while one of another type is
            // taken once and then passed over.
            if (!seen || countItem) {
                taken = item;
                break;
            }
        }
        if (taken) {
            int& count = reserved[taken->ItemGuid()];
            count += material->m_MaterialItemCount;
            // The running total is compared with this one stack. For a stack of 10, needs of 4 and
            // 5 reach 9 and pass; a further 2 makes 11 and fails.
            if (taken->ItemData()->m_ItemUseType == NItemUseType::Count &&
                static_cast<std::int64_t>(taken->ItemCount()) < count) {
                return false;
            }
            // A held item settles the material, so the sub-recipe is not entered and its price is
            // not added.
            continue;
        }
        if (material->m_MaterialCombineIndex < 1) {
            return false;
        }
        std::shared_ptr<const NItemCombineData> sub = SubRecipe(*material, path);
        if (!sub) {
            if (NDataManager::sm_Instance.Get()->m_ItemCombineDataMap.Contains(
                    material->m_MaterialCombineIndex)) {
                return false;  // a loop back into the path can never be completed
            }
            eng::Log::Error("Can not find NItemCombineData, index = {}", material->m_MaterialCombineIndex);
            continue;
        }
        if (!sub->GetItemCombineProcessRecursive(reserved, inventory, gold, path)) {
            return false;
        }
    }
    return true;
}

// Starts with an empty path, so the result depends only on this recipe and the tables.
std::vector<int> NItemCombineData::GetMaterialItemIndexList() const {
    std::vector<int> list;
    Path path;
    AppendMaterialItemIndexList(list, path);
    return list;
}

// Expands made materials depth first and lists each unmade item as often as it is needed. Item 7
// needed twice, followed by a material whose recipe needs item 9 once, gives 7, 7, 9. A sub-recipe
// is expanded once per material entry.
void NItemCombineData::AppendMaterialItemIndexList(std::vector<int>& list, Path& path) const {
    OnPath onPath(path, m_ItemCombineIndex);
    for (const auto& material : m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        if (material->m_MaterialCombineIndex < 1) {
            if (material->m_MaterialItemData) {
                for (int i = 0; i < material->m_MaterialItemCount; ++i) {
                    list.push_back(material->m_MaterialItemData->m_ItemIndex);
                }
            }
            continue;
        }
        // A loop or a missing row yields null and adds nothing to the list.
        if (std::shared_ptr<const NItemCombineData> sub = SubRecipe(*material, path)) {
            sub->AppendMaterialItemIndexList(list, path);
        }
    }
}
