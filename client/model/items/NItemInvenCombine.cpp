// The item store's make state: the selected recipe and the stacks that pay for it, the choice by hand, the
// check before a make and the queries the make screens and the lobby read.
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/data/NItemUseType.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInven.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Equipment and runes: the weakest copies pay first.
bool SortsByStrength(NItemType type) {
    // Both tests are inclusive ranges over the enum's numeric values, so the order of NItemType
    // matters: a type inserted between Weapon and Necklace, or between RuneAd and RuneArmor, is
    // sorted by strength too.
    const auto value = static_cast<std::int32_t>(type);
    return (value >= static_cast<std::int32_t>(NItemType::Weapon) &&
            value <= static_cast<std::int32_t>(NItemType::Necklace)) ||
           (value >= static_cast<std::int32_t>(NItemType::RuneAd) &&
            value <= static_cast<std::int32_t>(NItemType::RuneArmor));
}

bool IsChosen(const std::vector<NetUseMaterial>& chosen, std::uint64_t seq) {
    return std::any_of(chosen.begin(), chosen.end(),
                       [seq](const NetUseMaterial& use) { return use.ItemSeq == seq; });
}

bool IsLockedContent(const NItemCombineData& recipe) {
    return (recipe.m_TabGroup == NItemGroup::Potential &&
            NUserInstance::IsLockContent(NPolicyLockContent::Potential, false)) ||
           (recipe.m_TabGroup == NItemGroup::Charm &&
            NUserInstance::IsLockContent(NPolicyLockContent::Charm, false));
}

void CombineNotice(const char* content) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(content), nullptr,
                                  "");
}

}  // namespace

// The tab a result's item type is counted under for the makeable marks; None for types without one.
std::optional<NCombineCategory> NItemInven::ResultCategory(NItemType type) {
    switch (type) {
        case NItemType::Weapon:
            return NCombineCategory::Weapons;
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            return NCombineCategory::Armors;
        case NItemType::Ring:
        case NItemType::Necklace:
            return NCombineCategory::Accessory;
        case NItemType::HBoxLottery:
        case NItemType::DBoxLottery:
            return NCombineCategory::Etc;
        default:
            // An empty optional equals no category, so comparing the result with a tab gives false
            // for these types.
            return std::nullopt;
    }
}

// A locked recipe leaves the former recipe and its stacks in place. A null recipe is accepted: it
// deselects, and AutoSelectMaterial then just empties the stacks.
void NItemInven::SelectCombineData(std::shared_ptr<const NItemCombineData> recipe) {
    if (recipe && IsLockedContent(*recipe)) {
        return;
    }
    m_SelectCombineData = std::move(recipe);
    AutoSelectMaterial();
}

bool NItemInven::IsFreeCombineMaterial(const NItemInstance& item) {
    if (item.IsLock()) {
        return false;
    }
    switch (item.BaseInfo().expire_type) {
        case NItemExpireType::PeriodEnable:
        case NItemExpireType::PeriodDisable:
        case NItemExpireType::AttendenceEnable:
        case NItemExpireType::AttendenceDisable:
            return false;
        default:
            return true;
    }
}

// Appends to use instead of filling it afresh, and entries already there block their stacks. A
// stack partly spent by one row is therefore closed to later rows of the same index: with one
// stack of 10 and two rows of 3, the first row takes 3 and the second stays short. Rows after a
// short one are still picked, so the caller gets what could be found.
bool NItemInven::PickCombineMaterials(const NItemCombineData& recipe, int makeCount,
                                      std::vector<NetUseMaterial>& use) const {
    bool covered = true;
    for (const auto& row : recipe.m_ItemCombineMaterialList) {
        if (!row || !row->m_MaterialItemData) {
            continue;
        }
        const NItemData& material = *row->m_MaterialItemData;
        ItemList candidates;
        for (const ItemPtr& item : m_ItemMap) {
            if (item->ItemIndex() == material.m_ItemIndex) {
                candidates.push_back(item);
            }
        }
        // Other materials keep inventory order. The stable sort also keeps it between copies equal
        // in enhance and amplify, so the same inventory gives the same pick.
        if (SortsByStrength(material.m_ItemType)) {
            std::stable_sort(candidates.begin(), candidates.end(), [](const ItemPtr& a, const ItemPtr& b) {
                if (a->EnhancePoint() != b->EnhancePoint()) {
                    return a->EnhancePoint() < b->EnhancePoint();
                }
                return a->AmpPoint() < b->AmpPoint();
            });
        }
        // Widening before the product keeps large counts from overflowing an int. A makeCount of 0
        // or less gives a need of 0, and the row counts as covered without a stack.
        std::int64_t need = static_cast<std::int64_t>(row->m_MaterialItemCount) * std::max(makeCount, 0);
        for (const ItemPtr& item : candidates) {
            if (need <= 0) {
                break;
            }
            if (!IsFreeCombineMaterial(*item) || IsChosen(use, item->ItemSeq()) || item->ItemCount() < 1) {
                continue;
            }
            // A need of 10 with stacks of 4, 3 and 8 gives takes of 4, 3 and 3. Both sides are at
            // least 1 here, so the unsigned cast keeps the value.
            const std::int64_t take = std::min<std::int64_t>(item->ItemCount(), need);
            use.push_back({item->ItemSeq(), static_cast<std::uint32_t>(take)});
            need -= take;
        }
        covered = covered && need <= 0;
    }
    return covered;
}

// The list is emptied first because PickCombineMaterials adds to it and would skip stacks still
// listed. Its result is dropped: a short row leaves a partial choice, which CombineCheck tests
// later.
void NItemInven::AutoSelectMaterial() {
    ClearSelectCombineMaterial();
    if (!m_SelectCombineData) {
        return;
    }
    PickCombineMaterials(*m_SelectCombineData, 1, m_SelectCombineMaterial);
}

bool NItemInven::IsSelectMaterial(std::uint64_t seq) const {
    return IsChosen(m_SelectCombineMaterial, seq);
}

// The lock and period tests of PickCombineMaterials are not applied here, so a choice by hand may
// name a stack the automatic one passes over.
bool NItemInven::IsCanSelectMaterial(std::uint64_t seq) const {
    if (!m_SelectCombineData || m_ItemMap.empty() || IsSelectMaterial(seq)) {
        return false;
    }
    const ItemPtr item = FindItemInst(seq);
    if (!item || !item->ItemData()) {
        return false;
    }
    const int needed = m_SelectCombineData->GetMaterialCount(item->ItemIndex());
    if (needed <= 0) {
        return false;
    }
    // The new stack is not counted yet, so the last one may overshoot: with 5 needed and a stack
    // of 3 chosen, a stack of 4 is still accepted; after it, 7 is not below 5 and further stacks
    // are refused.
    return ChosenPieces(item->ItemIndex()) < needed;
}

bool NItemInven::SelectMaterial(std::uint64_t seq) {
    if (!IsCanSelectMaterial(seq)) {
        return false;
    }
    const ItemPtr item = FindItemInst(seq);
    const int needed = m_SelectCombineData->GetMaterialCount(item->ItemIndex());
    const std::int64_t chosen = ChosenPieces(item->ItemIndex());
    // With 5 needed and 3 chosen, a stack of 4 is entered as paying 2. The floor of 0 below keeps
    // a negative item count from becoming a huge unsigned amount.
    const std::int64_t take = std::min<std::int64_t>(item->ItemCount(), needed - chosen);
    m_SelectCombineMaterial.push_back({seq, static_cast<std::uint32_t>(std::max<std::int64_t>(take, 0))});
    return true;
}

// Reads the current counts from the inventory, not the amounts stored in the choice; an entry
// whose item is no longer held adds nothing.
std::int64_t NItemInven::ChosenPieces(int index) const {
    std::int64_t chosen = 0;
    for (const NetUseMaterial& use : m_SelectCombineMaterial) {
        const ItemPtr picked = FindItemInst(use.ItemSeq);
        if (picked && picked->ItemIndex() == index) {
            chosen += picked->ItemCount();
        }
    }
    return chosen;
}

void NItemInven::UnSelectMaterial(std::uint64_t seq) {
    std::erase_if(m_SelectCombineMaterial, [seq](const NetUseMaterial& use) { return use.ItemSeq == seq; });
}

// Both totals are added to, so the caller sets them to 0 for a fresh count. A chosen stack counts
// in full: one of 8 that pays 3 adds 8 to select as well as to total.
void NItemInven::CombineMaterialCount(int index, int& select, int& total) const {
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemIndex() != index) {
            continue;
        }
        total += item->ItemCount();
        if (IsSelectMaterial(item->ItemSeq())) {
            select += item->ItemCount();
        }
    }
}

int NItemInven::GetItemInstCountByMtrl(int materialKey, int enhance) const {
    int count = 0;
    for (const ItemPtr& item : m_ItemMap) {
        const std::shared_ptr<const NItemData>& row = item->ItemData();
        if (!row || row->m_MaterialKey != materialKey || (enhance > 0 && item->GetItemEnhance() < enhance)) {
            continue;
        }
        count += row->m_ItemUseType == NItemUseType::Count ? item->ItemCount() : 1;
    }
    return count;
}

// Tests everything owned first and the chosen stacks second, so the notice can tell a lack of
// materials from a choice that does not fit. The index and mat_seq_list are written on success
// alone.
bool NItemInven::CombineCheck(int& index, std::vector<NetUseMaterial>& mat_seq_list, int& needGold) const {
    if (!m_SelectCombineData) {
        return false;
    }
    const NItemCombineData::Inventory owned(m_ItemMap.begin(), m_ItemMap.end());
    if (m_ItemMap.empty() || !m_SelectCombineData->CheckPossible_Material(&owned, 1)) {
        CombineNotice("Message_HeroEvo_NeedMaterialErr");
        return false;
    }
    // The recipe check gets the chosen items in inventory order with their full counts, while
    // mat_seq_list carries the amounts to pay in the order of choice.
    NItemCombineData::Inventory chosen;
    for (const ItemPtr& item : m_ItemMap) {
        if (IsSelectMaterial(item->ItemSeq())) {
            chosen.push_back(item);
        }
    }
    if (!m_SelectCombineData->CheckPossible_Material_Gold(&chosen, needGold)) {
        CombineNotice("Message_ItemForge_ChangeMaterial");
        return false;
    }
    index = m_SelectCombineData->m_ItemCombineIndex;
    mat_seq_list = m_SelectCombineMaterial;
    return true;
}

// Null when no recipe is makeable, so the caller has to test the result.
std::shared_ptr<const NItemCombineData> NItemInven::GetFirstCombinePossibleData() const {
    return ItemCombinePossibleList.empty() ? nullptr : ItemCombinePossibleList.front().m_ItemCombine;
}

bool NItemInven::IsPossibleItemCombineCategory(NCombineCategory combineCategory) const {
    return std::any_of(ItemCombinePossibleList.begin(), ItemCombinePossibleList.end(),
                       [combineCategory](const NItemCombineNotify& entry) {
                           return entry.m_ItemCombine && entry.m_ItemCombine->m_ItemData &&
                                  ResultCategory(entry.m_ItemCombine->m_ItemData->m_ItemType) ==
                                      combineCategory;
                       });
}

bool NItemInven::IsPossibleItemCombineCategory(NCombineCategory combineCategory,
                                               NItemGradeName gradeName) const {
    return std::any_of(ItemCombinePossibleList.begin(), ItemCombinePossibleList.end(),
                       [combineCategory, gradeName](const NItemCombineNotify& entry) {
                           if (!entry.m_ItemCombine || !entry.m_ItemCombine->m_ItemData) {
                               return false;
                           }
                           const NItemData& result = *entry.m_ItemCombine->m_ItemData;
                           return ResultCategory(result.m_ItemType) == combineCategory &&
                                  result.GetItemGrade() == gradeName;
                       });
}

// One entry not yet announced is enough; an empty list gives false.
bool NItemInven::IsItemCombinePossibleLobbyNotify() const {
    return std::any_of(ItemCombinePossibleList.begin(), ItemCombinePossibleList.end(),
                       [](const NItemCombineNotify& entry) { return !entry.m_LobbyNotify; });
}
