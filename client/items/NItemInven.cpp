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
    if (item) {
        m_Items[item->ItemGuid()] = std::move(item);
    }
}

std::shared_ptr<NItemInstance> NItemInven::FindCountItemInstByIndexNoMax(int itemIndex) const {
    for (const auto& [guid, item] : m_Items) {
        if (item->ItemData() && item->ItemIndex() == itemIndex &&
            item->ItemCount() < item->ItemData()->m_ItemCountMax) {
            return item;
        }
    }
    return nullptr;
}
