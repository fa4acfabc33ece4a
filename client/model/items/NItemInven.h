#pragma once

#include "client/data/NItemGradeName.h"
#include "client/model/items/NCombineEnums.h"
#include "client/model/items/NItemInstance.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/math/Vector.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct NItemCombineData;
struct NetItemInfo;

class NCardInstance;

// The player's items that no hero wears, in the order the server listed them (later additions appended),
// indexed by sequence number.
class NItemInven {
public:
    using ItemPtr = std::shared_ptr<NItemInstance>;
    using ItemList = std::vector<ItemPtr>;

    static NItemInven& Instance();
    // The make-screen tab a result's item type is counted under; none for types without one.
    static std::optional<NCombineCategory> ResultCategory(NItemType type);
    // An item guid's sequence: plain decimal digits only (no sign, no blanks) within 64 bits; anything else
    // names no item.
    static std::optional<std::uint64_t> ParseGuid(std::string_view guid);

    // The item with that guid (its decimal sequence number), or nothing; a text that is not a decimal
    // 64-bit number finds nothing.
    ItemPtr FindItemInst(std::string_view guid) const;
    ItemPtr FindItemInst(std::uint64_t seq) const;
    // Appends the item; an item whose sequence is already held replaces the held one in its place.
    void AddItemInst(std::shared_ptr<NItemInstance> item);
    // Takes that very instance out; another instance of the same sequence stays.
    void RemoveItem(const ItemPtr& item);
    void RemoveItem(std::string_view itemGuid);
    // Sets the count; a count below 1 takes the item out.
    void UpdateItemCount(std::string_view itemGuid, int count);
    // Lowers the count by that many, taking the item out below 1; the item (also when just taken out), or
    // nothing when it is not held.
    ItemPtr UpdateItemSubCount(std::string_view itemGuid, int count);
    ItemPtr UpdateItemSubCount(std::uint64_t itemSeq, int count);
    // Every held item in order.
    const ItemList& Items() const { return m_ItemMap; }
    // A stack's count as an answer reports it after spending; a stack below 1 leaves the inventory.
    void SetItemCount(std::string_view guid, int count);
    // Spends that many of the item; a stack that falls below 1 leaves the inventory.
    void RemoveItem(std::uint64_t itemSeq, int count);
    // Forgets every item; the list must then be fetched again.
    void Clear() {
        m_ItemMap.clear();
        m_BySeq.clear();
        ItemCombinePossibleList.clear();
        ClearSelectCombineMaterial();
        Dirty = true;
    }
    // Refills the inventory from the whole list the server sent: items without a table row are dropped and
    // logged, the items that were marked new keep their mark, the makeable recipes are recomputed and each
    // is to be announced again.
    void RecvItemListAll(const std::vector<NetItemInfo>& list);
    // The number of item instances: the slots in use.
    std::size_t ItemCount() const { return m_ItemMap.size(); }
    int GetItemTotalCount() const { return static_cast<int>(m_ItemMap.size()); }
    // Pieces held of that row index, over all stacks (64 bits: many full stacks cannot wrap).
    std::int64_t GetHaveItemCount(int itemIndex) const;
    std::int64_t GetNetUseMaterialsCount(int itemIndex) const { return GetHaveItemCount(itemIndex); }
    // Pieces held of the index of the first item of that type; 0 when none is held.
    std::int64_t GetNetUseMaterialsCount(NItemType type) const;
    // Items of that record index (and at least that enhance level when it is above 0): pieces of a counted
    // stack, one for every other item.
    std::int64_t GetItemInstCount(int itemIndex, int enhance) const;
    std::int64_t GetItemInstCountByType(NItemType type, int enhance) const;
    // How many more places adding that many pieces of the item takes. A stackable row without a stack
    // maximum counts a place a piece, as an item that does not stack.
    std::int64_t GetHaveItemCountByCountType(const NItemInstance* item, std::int64_t itemCount) const;

    // The stacks paying that many pieces of a row index, smallest stacks first (only the last one used is
    // left partly used). Nothing when no piece is owned, the cost is not above 0 or the pieces fall short;
    // a shortage is reported in `shortage` (the pieces missing) and logged.
    std::optional<std::vector<NetUseMaterial>> GetNetUseMaterials(int itemIndex, int materialCost,
                                                                  std::int64_t* shortage = nullptr) const;
    std::optional<std::vector<NetUseMaterial>> GetNetUseMaterials(NItemType type, int materialCost,
                                                                  std::int64_t* shortage = nullptr) const;
    // Takes up to `count` pieces from the stacks, smallest stack first, skipping empty ones; fewer when
    // the stacks hold fewer.
    static std::vector<NetUseMaterial> TakeFromSmallest(ItemList stacks, std::int64_t count);

    ItemPtr FindItemInstByIndex(int index) const;
    ItemPtr FindItemInstByType(NItemType type) const;
    ItemPtr FindItemInstByGroup(NItemGroup group) const;
    // Nothing (not an empty list) when no item matches.
    std::optional<ItemList> FindItemInstListByIndex(int index) const;
    // Worn items of a hero of the collection.
    static ItemPtr FindItemByEquipGuid(std::string_view cardGuid, std::string_view itemGuid);
    static ItemPtr FindItemByEquipType(std::string_view cardGuid, NItemType type);
    static ItemPtr FindItemByEquipSeq(std::string_view cardGuid, std::uint64_t itemSeq);

    // New marks.
    void ClearNewItem();
    void ClearNewDevilItem();
    bool IsNewItemGroup(NItemGroup group) const;
    bool IsNewItemByType(NItemType type) const;
    bool IsNewItemByTypeAndGroup(NItemType type, NItemGroup group) const;
    // A mark on anything but equipment, devil crystals and enhance materials (an item without a row too).
    bool IsNewItemCategoryEtc() const;

    // Reloads the whole list from the server; its answer redraws whatever shows items.
    void UpdateItemInven();
    // Worn items travel with their heroes: nothing here changes them.
    bool UpdateCardEquip(const NCardInstance*) const { return false; }

    // Putting a charm on a hero's worn item: the picker arms the flow; the answers send or cancel.
    std::shared_ptr<NCardInstance> m_TryCardInst;
    ItemPtr m_TryAlreadyItemInstTemp;
    ItemPtr m_TryCharmItemInst;
    // Where the equip effect plays; zero when no flow runs.
    eng::Vector3 m_TryPosition{0.0f, 0.0f, 0.0f};
    // Asks first whether to replace a charm the worn item already carries.
    void ProcessEquipCharm();
    // Tells which hero the charm is bound to and whether it fits this hero, and asks to put it on.
    void AskEquipCharm();
    void SendEquipCharm();
    void CancleEquipCharm();
    // The equip effect at the remembered position (a plain item's or a charm's); the position is reset.
    void SpawnEquipCharm(bool norItem);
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

    // The make screens' choice: how many to make, the recipe, and the stacks that pay for one make (one
    // entry a stack, in the order they were chosen).
    int SelectCombineCnt = 1;
    std::shared_ptr<const NItemCombineData> m_SelectCombineData;
    std::vector<NetUseMaterial> m_SelectCombineMaterial;
    // Chooses the recipe (nothing changes for a recipe of a content the server switched off) and picks
    // its materials for one make again.
    void SelectCombineData(std::shared_ptr<const NItemCombineData> recipe);
    void ClearSelectCombineMaterial() { m_SelectCombineMaterial.clear(); }

    // The make screen's remembered tab, filter, grade and sort; they outlive the screen.
    NCombineCategory m_TryCombinePage = NCombineCategory::Weapons;
    NCombineFilter m_TryCombineFilter = NCombineFilter::All;
    NCombineGrade m_TryCombineGrade = NCombineGrade::All;
    MakeItemSort m_TryCombineAbility = MakeItemSort::None;
    NCombineCategory TryCombinePage() const { return m_TryCombinePage; }
    void SetTryCombinePage(NCombineCategory page) { m_TryCombinePage = page; }
    NCombineFilter TryCombineFilter() const { return m_TryCombineFilter; }
    void SetTryCombineFilter(NCombineFilter filter) { m_TryCombineFilter = filter; }
    NCombineGrade TryCombineGrade() const { return m_TryCombineGrade; }
    void SetTryCombineGrade(NCombineGrade grade) { m_TryCombineGrade = grade; }
    MakeItemSort TryCombineAbility() const { return m_TryCombineAbility; }
    void SetTryCombineAbility(MakeItemSort sort) { m_TryCombineAbility = sort; }

    // Picks the stacks of one make of the selected recipe: per material row in order, the owned items of
    // its index that are not locked, not timed and not taken for an earlier row; equipment and runes
    // lowest enhance, then amplify, first. A row that cannot be covered stays short.
    void AutoSelectMaterial();
    // The same choice for that many makes of a recipe: false (with what was found) when a row stays short.
    bool PickCombineMaterials(const NItemCombineData& recipe, int makeCount,
                              std::vector<NetUseMaterial>& use) const;
    // Whether an item may be taken without asking: not locked and without a running or ended period.
    static bool IsFreeCombineMaterial(const NItemInstance& item);
    bool IsSelectMaterial(std::uint64_t seq) const;
    // The picker's choice by hand: refused for an item the recipe does not need or has enough of.
    bool IsCanSelectMaterial(std::uint64_t seq) const;
    bool SelectMaterial(std::uint64_t seq);
    void UnSelectMaterial(std::uint64_t seq);
    // Pieces owned of that item index, and of those the chosen ones; added to what the caller holds.
    void CombineMaterialCount(int index, int& select, int& total) const;
    // Owned items of that material family (at least that enhance level when above 0): pieces of a counted
    // stack, one for any other item.
    int GetItemInstCountByMtrl(int materialKey, int enhance) const;
    // The check before one make: the owned items and the chosen stacks must cover it (a box says which
    // fails); then the recipe, the stacks to send and the gold (added to needGold). Gold held is not read.
    bool CombineCheck(int& index, std::vector<NetUseMaterial>& mat_seq_list, int& needGold) const;
    std::shared_ptr<const NItemCombineData> GetFirstCombinePossibleData() const;
    // Whether a makeable recipe's result falls into that tab (and has that grade).
    bool IsPossibleItemCombineCategory(NCombineCategory combineCategory) const;
    bool IsPossibleItemCombineCategory(NCombineCategory combineCategory, NItemGradeName gradeName) const;
    // Whether some makeable recipe waits for the lobby's announcement.
    bool IsItemCombinePossibleLobbyNotify() const;

    // The stacks of that item type, in list order; empty when none.
    std::vector<std::shared_ptr<NItemInstance>> FindItemInstListByType(NItemType type) const;

private:
    void EraseAt(std::size_t position);
    // The whole stacks chosen of that item index (a stack counts in full, not by what it pays).
    std::int64_t ChosenPieces(int index) const;
    // The charm question's text: the equip information over the ask or the not-match warning.
    std::string CharmQuestion() const;

    ItemList m_ItemMap;
    std::unordered_map<std::uint64_t, ItemPtr> m_BySeq;
};
