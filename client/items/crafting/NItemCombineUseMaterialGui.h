#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

class NItemCombineObject;
class NItemInstance;
class NUpdateItemInfo;

// The make screen's material picker: the owned items that can stand for one material of the recipe, and the
// one picked. Swapping the pick changes which stack the make pays with.
class NItemCombineUseMaterialGui : public NGuiBase {
    ENG_CLASS(NItemCombineUseMaterialGui, NGuiBase)
public:
    static inline eng::Ref<NItemCombineUseMaterialGui> sm_Instance;

    // The widget of the picked material and the recipe node it belongs to.
    eng::Ref<NUpdateItemInfo> m_MatItemInfo;
    eng::Ref<NItemCombineObject> m_CombineObject;
    // The candidates' slots.
    std::vector<eng::Ref<NUpdateItemInfo>> m_ItemList;
    // The locked item the player was asked to unlock for use.
    std::shared_ptr<NItemInstance> m_UnLockItem;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the picked material and its recipe node.
    virtual void UpdateCombineObjectGui();
    // Gives every candidate slot of that item's sequence the new instance.
    virtual void UpdateItemInfo(const std::shared_ptr<NItemInstance>& item);
    // The player picks another candidate: a locked one is first offered to be unlocked; otherwise it takes
    // the picked material's place in the make's materials.
    virtual void CheckMatIteminfo(NUpdateItemInfo* itemInfo);
    // The player agreed to unlock the item for use.
    void Event_ItmeUnLock();
};

ENG_OPERATIONS(NItemCombineUseMaterialGui, ENG_OP(Event_ItmeUnLock))
