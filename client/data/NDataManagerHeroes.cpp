#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"

// Loaders not written yet read nothing.
void NDataManager::LoadCardData() {}
void NDataManager::LoadCardHotData() {}
void NDataManager::LoadCardEmotionData() {}
void NDataManager::LoadCardFactorData() {}
void NDataManager::LoadSuccessorData() {}
void NDataManager::LoadCostumeData() {}
void NDataManager::LoadCardSpecialRebirthData() {}
void NDataManager::LoadAbilityData() {}
void NDataManager::LoadAccountSkillData() {}
void NDataManager::LoadBookInfoData() {}
void NDataManager::LoadSpecialBookInfoData() {}
void NDataManager::LoadCollectData() {}

std::shared_ptr<const NCardData> NDataManager::FindCardData(int index) {
    LoadCardData();
    return m_CardDataMap.Share(index);
}

std::shared_ptr<const NCardData> NDataManager::FindCardData(std::uint32_t index) {
    return FindCardData(static_cast<int>(index));
}

std::shared_ptr<const NCostumeData> NDataManager::FindCostumeData(int index) {
    LoadCostumeData();
    return m_CostumeDataMap.Share(index);
}
