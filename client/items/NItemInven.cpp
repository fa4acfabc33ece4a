#include "client/items/NItemInven.h"

NItemInven& NItemInven::Instance() {
    static NItemInven sm_Instance;
    return sm_Instance;
}

std::shared_ptr<NItemInstance> NItemInven::FindItemInst(std::string_view guid) const {
    auto found = m_Items.find(guid);
    return found == m_Items.end() ? nullptr : found->second;
}

void NItemInven::AddItemInst(std::shared_ptr<NItemInstance> item) {
    if (item && !item->m_ItemGuid.empty()) {
        m_Items[item->m_ItemGuid] = std::move(item);
    }
}

std::shared_ptr<NItemInstance> NItemInven::FindCountItemInstByIndexNoMax(int itemIndex) const {
    for (const auto& [guid, item] : m_Items) {
        if (item->m_BaseInfo && item->ItemIndex() == itemIndex &&
            static_cast<std::int64_t>(item->m_ItemCount) < item->m_BaseInfo->m_ItemCountMax) {
            return item;
        }
    }
    return nullptr;
}
