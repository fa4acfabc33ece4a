#include "client/items/NItemInstance.h"

#include "client/app/NUtil.h"

std::string NItemInstance::GetItemName() const {
    return m_BaseInfo ? NUtil::Localize(m_BaseInfo->m_ItemName) : "";
}
