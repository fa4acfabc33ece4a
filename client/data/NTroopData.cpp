#include "client/data/NTroopData.h"

#include "client/battle/NCardManager.h"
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
    for (std::size_t slot = 0; slot < classes.size(); ++slot) {
        if (classes[slot] == classId) {
            NDataManager* data = NDataManager::sm_Instance.Get();
            return data ? data->FindCardData(cards[slot]) : nullptr;
        }
    }
    return nullptr;
}

namespace {

std::vector<std::shared_ptr<const NItemData>> ExistingItems(NDataManager& data,
                                                            const std::array<int, 5>& ids) {
    std::vector<std::shared_ptr<const NItemData>> items;
    for (int id : ids) {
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
    const int setId =
        NCardManager::IsFrontLine(m_CampType, deckSlot) ? m_FrontTroopEquipSet : m_BackTroopEquipSet;
    auto set = data->FindTroopEquipSet(setId);
    if (!set) {
        return {};
    }
    return ExistingItems(*data, {set->m_TroopEquip0, set->m_TroopEquip1, set->m_TroopEquip2,
                                 set->m_TroopEquip3, set->m_TroopEquip4});
}

std::vector<std::shared_ptr<const NItemData>> NTroopData::GetEquipDevilList(std::uint8_t deckSlot) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return {};
    }
    const int setId =
        NCardManager::IsFrontLine(m_CampType, deckSlot) ? m_FrontTroopDevilSet : m_BackTroopDevilSet;
    auto set = data->FindTroopDevilSet(setId);
    if (!set) {
        return {};
    }
    return ExistingItems(*data, {set->m_TroopDevil0, set->m_TroopDevil1, set->m_TroopDevil2,
                                 set->m_TroopDevil3, set->m_TroopDevil4});
}
