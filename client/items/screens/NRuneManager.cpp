#include "client/items/screens/NRuneManager.h"

#include "client/model/items/NItemInstance.h"

#include <algorithm>

namespace {

bool SameItem(const std::shared_ptr<NItemInstance>& a, const std::shared_ptr<NItemInstance>& b) {
    return a && b && a->ItemSeq() == b->ItemSeq();
}

}  // namespace

void NRuneManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NRuneManager>(this);
}

void NRuneManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

bool NRuneManager::ExistMatItem(const std::shared_ptr<NItemInstance>& item) const {
    return std::any_of(m_MatItems.begin(), m_MatItems.end(),
                       [&](const std::shared_ptr<NItemInstance>& held) { return SameItem(held, item); });
}

void NRuneManager::AddMatItem(const std::shared_ptr<NItemInstance>& item) {
    if (item && !ExistMatItem(item)) {
        m_MatItems.push_back(item);
    }
}

void NRuneManager::RemoveMatItem(const std::shared_ptr<NItemInstance>& item) {
    std::erase_if(m_MatItems,
                  [&](const std::shared_ptr<NItemInstance>& held) { return SameItem(held, item); });
}

bool NRuneManager::IsAddAble(const std::shared_ptr<NItemInstance>& item) const {
    if (!item) {
        return false;
    }
    return m_MatItems.empty() || m_MatItems.front()->GetItemGrade() == item->GetItemGrade();
}
