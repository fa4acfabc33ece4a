#include "client/items/NItemInstance.h"

#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"

std::string NItemInstance::GetItemName() const {
    return m_BaseInfo ? NUtil::Localize(m_BaseInfo->m_ItemName) : "";
}

int NItemInstance::GetItemEnhance() const {
    if (GetItemType() == NItemType::DevilCrystal) {
        return NDataManager::GetItemSkillLevel(GetItemGrade(), m_EnhancePoint);
    }
    return NDataManager::GetItemEnhance(GetItemGrade(), m_EnhancePoint);
}
