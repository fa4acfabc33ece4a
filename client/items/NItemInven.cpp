/*
 * Keeps the player's item instances in a map by guid and, beside it, the recipes those items can
 * make. A full server list goes through RecvItemListAll, which empties the store, adds each record
 * that has a table row and then recomputes the recipes. SetItemCount and RemoveItem change single
 * stacks without recomputing them, so UpdateItemCombinePossibleList has to be called for that.
 * Lookups hand out shared pointers to the stored instances, so a change made through one shows in
 * the store too.
 */
#include "client/items/NItemInven.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSessionStores.h"
#include "client/net/NetItemInfo.h"
#include "engine/core/Log.h"

#include <algorithm>

NItemInven& NItemInven::Instance() {
    static NItemInven sm_Instance;
    return sm_Instance;
}

std::shared_ptr<NItemInstance> NItemInven::FindItemInst(std::string_view guid) const {
    auto found = m_Items.find(guid);
    return found == m_Items.end() ? nullptr : found->second;
}

void NItemInven::AddItemInst(std::shared_ptr<NItemInstance> item) {
    // A null item is dropped here because several loops over m_Items dereference the stored
    // pointer without a test. An item whose guid is already present replaces the older instance.
    if (item) {
        m_Items[item->ItemGuid()] = std::move(item);
    }
}

std::shared_ptr<NItemInstance> NItemInven::FindCountItemInstByIndexNoMax(int itemIndex) const {
    // The map orders guids as text, so "10" comes before "9" and the first match need not be the
    // item with the lowest number.
    for (const auto& [guid, item] : m_Items) {
        if (item->ItemData() && item->ItemIndex() == itemIndex &&
            item->ItemCount() < item->ItemData()->m_ItemCountMax) {
            return item;
        }
    }
    return nullptr;
}

void NItemInven::UpdateItemCombinePossibleList() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const bool potentialLocked = NUserInstance::IsLockContent(NPolicyLockContent::Potential, false);
    const bool charmLocked = NUserInstance::IsLockContent(NPolicyLockContent::Charm, false);
    NItemCombineData::Inventory owned;
    owned.reserve(m_Items.size());
    for (const auto& [guid, item] : m_Items) {
        owned.push_back(item);
    }
    for (const auto& [index, recipe] : data->DATA_ITEMCOMBINE_MAP()) {
        if (!recipe || (recipe->m_TabGroup == NItemGroup::Potential && potentialLocked) ||
            (recipe->m_TabGroup == NItemGroup::Charm && charmLocked)) {
            continue;
        }
        // Each recipe starts with an empty reservation, so recipes do not compete: two that need
        // the same single item can both be listed.
        std::map<std::uint64_t, int> reserved;
        int gold = 0;
        const bool makeable = recipe->CombineCheck_All_G(&owned, &reserved, gold);
        auto listed = std::find_if(
            ItemCombinePossibleList.begin(), ItemCombinePossibleList.end(),
            [&recipe](const NItemCombineNotify& entry) { return entry.m_ItemCombine == recipe; });
        if (makeable && listed == ItemCombinePossibleList.end()) {
            ItemCombinePossibleList.push_back({recipe, false, false});
        } else if (!makeable && listed != ItemCombinePossibleList.end()) {
            // Erasing one entry keeps the order and the notify flags of the others.
            ItemCombinePossibleList.erase(listed);
        }
    }
}

void NItemInven::RecvItemListAll(const std::vector<NetItemInfo>& list) {
    // Clear drops the instances together with their marks, so the marked guids are collected first
    // and applied again after the refill.
    std::vector<std::string> marked;
    for (const auto& [guid, item] : m_Items) {
        if (item->newItem()) {
            marked.push_back(guid);
        }
    }
    Clear();
    // Clear raises Dirty, so it can be lowered only after that call.
    Dirty = false;
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const NetItemInfo& record : list) {
        if (!data || !data->FindItemData(record.item_index)) {
            eng::Log::Info("Process_ItemListAll:: item_index " + std::to_string(record.item_index) +
                           " item data cnt find.");
            continue;
        }
        AddItemInst(std::make_shared<NItemInstance>(
            std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(record))));
    }
    for (const std::string& guid : marked) {
        if (std::shared_ptr<NItemInstance> item = FindItemInst(guid)) {
            item->SetNewItem(true);
        }
    }
    UpdateItemCombinePossibleList();
    for (NItemCombineNotify& entry : ItemCombinePossibleList) {
        entry.m_Notify = true;
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{2, "NItemInven", [] { NItemInven::Instance().Clear(); }};

std::uint32_t NItemInven::GetNetUseMaterialsCount(NItemType type) const {
    std::uint32_t count = 0;
    for (const auto& [guid, item] : m_Items) {
        if (item && item->GetItemType() == type && item->ItemCount() > 0) {
            count += static_cast<std::uint32_t>(item->ItemCount());
        }
    }
    return count;
}

std::vector<std::shared_ptr<NItemInstance>> NItemInven::FindItemInstListByType(NItemType type) const {
    std::vector<std::shared_ptr<NItemInstance>> stacks;
    for (const auto& [guid, item] : m_Items) {
        if (item && item->GetItemType() == type) {
            stacks.push_back(item);
        }
    }
    return stacks;
}

void NItemInven::SetItemCount(std::string_view guid, int count) {
    auto found = m_Items.find(guid);
    if (found == m_Items.end()) {
        return;
    }
    if (count < 1) {
        m_Items.erase(found);
        return;
    }
    found->second->SetItemCount(count);
}

void NItemInven::RemoveItem(std::uint64_t itemSeq, int count) {
    // The map key is the decimal text of the sequence number: 42 is looked up as "42". Spending 5
    // from a stack of 5 passes 0 to SetItemCount, which erases it; an unknown number changes
    // nothing.
    const std::string guid = std::to_string(itemSeq);
    if (auto item = FindItemInst(guid)) {
        SetItemCount(guid, item->ItemCount() - count);
    }
}

bool NItemInven::IsNewItemInItemInven() const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [](const auto& entry) { return entry.second && entry.second->newItem(); });
}
