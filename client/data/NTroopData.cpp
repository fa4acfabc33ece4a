/*
 * Resolves the ids kept in a troop row into shared hero and item rows, and reads formation names.
 * Each lookup goes through the NDataManager instance at the time of the call, so nothing is cached
 * in the row, and without an instance the results are null or empty. For equipment and devil
 * crystals, the formation and deck slot first choose the front or back set id, then SetItems turns
 * that set's fields into rows.
 */
#include "client/data/NTroopData.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NTableValue.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"

NFormationType NTroopData::StrToCampType(std::string_view str) {
    // Only names: the formation table words carry no numbers.
    return NTableValue::RowConverter<NFormationType>(str, "StrToCampType", false);
}

std::shared_ptr<const NCardData> NTroopData::FindCardDataByClass(int classId) const {
    const std::array<int, 5> classes = ClassList();
    const std::array<int, 5> cards = CardList();
    // Class tags and hero ids pair up by position. The first match ends the search even if its
    // hero row is missing: with tags 1, 2, 2, 3, 4, asking for 2 only ever tries the second hero.
    for (std::size_t slot = 0; slot < classes.size(); ++slot) {
        if (classes[slot] == classId) {
            NDataManager* data = NDataManager::sm_Instance.Get();
            return data ? data->FindCardData(cards[slot]) : nullptr;
        }
    }
    return nullptr;
}

namespace {

// The items of the set row (null: none) whose ids are above 0 and whose rows exist, in field order.
template <class Set, std::size_t N>
std::vector<std::shared_ptr<const NItemData>> SetItems(NDataManager& data,
                                                       const std::shared_ptr<const Set>& set,
                                                       const std::array<int Set::*, N>& fields) {
    // Skipped ids leave no gap, so an item's position does not tell its field: ids 7, 0, 9, 0, 0
    // give at most two items. An id listed twice gives its row twice.
    std::vector<std::shared_ptr<const NItemData>> items;
    if (!set) {
        return items;
    }
    for (int Set::*field : fields) {
        const int id = (*set).*field;
        if (id <= 0) {
            continue;
        }
        if (auto item = data.FindItemData(id)) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace

std::vector<std::shared_ptr<const NItemData>> NTroopData::GetEquipItemList(std::uint8_t deckSlot) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return {};
    }
    // In formation 23, slot 3 takes the front set and slot 4 the back one. A formation IsFrontLine
    // does not list always takes the back set.
    const bool front = IsFrontLine(m_CampType, deckSlot);
    using S = NTroopEquipSet;
    // The 5 is spelled out because a braced list gives the compiler no array size to deduce.
    return SetItems<S, 5>(
        *data, data->FindTroopEquipSet(front ? m_FrontTroopEquipSet : m_BackTroopEquipSet),
        {&S::m_TroopEquip0, &S::m_TroopEquip1, &S::m_TroopEquip2, &S::m_TroopEquip3, &S::m_TroopEquip4});
}

std::vector<std::shared_ptr<const NItemData>> NTroopData::GetEquipDevilList(std::uint8_t deckSlot) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return {};
    }
    const bool front = IsFrontLine(m_CampType, deckSlot);
    using S = NTroopDevilSet;
    return SetItems<S, 5>(
        *data, data->FindTroopDevilSet(front ? m_FrontTroopDevilSet : m_BackTroopDevilSet),
        {&S::m_TroopDevil0, &S::m_TroopDevil1, &S::m_TroopDevil2, &S::m_TroopDevil3, &S::m_TroopDevil4});
}
