#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"

// Loaders not written yet read nothing.
void NDataManager::LoadItemData() {}
void NDataManager::LoadItemSetData() {}
void NDataManager::LoadItemCombineData() {}
void NDataManager::LoadItemRecommandData() {}
void NDataManager::LoadItemAmplifyData() {}
void NDataManager::LoadPriceItemUnEquipData() {}
void NDataManager::LoadRewardData() {}
void NDataManager::LoadChanceTable() {}
void NDataManager::LoadChanceTableData() {}
void NDataManager::LoadSummonChanceInfoData() {}
void NDataManager::LoadShopData() {}
void NDataManager::LoadCRMProductData() {}
void NDataManager::LoadInAppData() {}
void NDataManager::LoadPostSenderData() {}
void NDataManager::LoadDiceEventData() {}

std::shared_ptr<const NItemData> NDataManager::FindItemData(int index) {
    LoadItemData();
    return m_ItemDataMap.Share(index);
}

std::shared_ptr<const NItemData> NDataManager::FindItemData(std::uint32_t index) {
    return FindItemData(static_cast<int>(index));
}
