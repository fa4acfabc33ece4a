/*
 * Spreads one recommended set over six item slots, choosing the slot by each item's type. The
 * dialog gives a row its set and then activates it, and OnEnable refreshes the slots.
 */
#include "client/heroes/detail/NRecommandItemObject.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemRecommandData.h"

void NRecommandItemObject::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NRecommandItemObject>(this);
}

void NRecommandItemObject::OnEnable() {
    NGuiBase::OnEnable();
    for (const eng::Ref<NUpdateItemInfo>& slot : m_ItemInfos) {
        if (NUpdateItemInfo* item = slot.Get()) {
            item->ReflashItem();
        }
    }
}

void NRecommandItemObject::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NRecommandItemObject::SlotOfType(int itemType) {
    // Weapon, Armor, Gloves, Shose, Ring, Necklace by type; the ring shows last.
    static constexpr int kSlots[] = {-1, 0, 1, 2, 3, 5, 4};
    // Type 5 goes to slot 5 and type 6 to slot 4. The leading -1 just lets the type be used as the
    // index.
    return itemType >= 1 && itemType <= 6 ? kSlots[itemType] : -1;
}

void NRecommandItemObject::SetRecommandData(const NItemRecommandData* value) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!value || !value->m_ItemData || !data) {
        return;
    }
    for (int index : *value->m_ItemData) {
        const NRowRef<NItemData> row = data->FindItemData(index);
        const int slot = row ? SlotOfType(static_cast<int>(row->m_ItemType)) : -1;
        // An index without an item row, or a type outside 1 to 6, is passed over and the rest of
        // the set is still placed.
        if (slot < 0) {
            continue;
        }
        if (NUpdateItemInfo* item = m_ItemInfos[static_cast<std::size_t>(slot)].Get()) {
            item->SetItem_Data(row);
        }
    }
}
