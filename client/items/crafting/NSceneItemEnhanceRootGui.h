#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;

// The item enhance screen: the item the session selected is fed the materials the player marks. The
// materials are the session's item selection, which the enhance request sends.
class NSceneItemEnhanceRootGui : public NGuiBase {
    ENG_CLASS(NSceneItemEnhanceRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneItemEnhanceRootGui> sm_Instance;

    // True while an enhance presentation runs; no material is taken and no enhance is sent meanwhile.
    bool m_EnhanceProcess = false;
    // Counts the presentations started and the redraws.
    int m_DirectCount = 0;
    int m_RefreshCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // The item being enhanced: held or worn; none without a session or when it is gone.
    static std::shared_ptr<NItemInstance> TargetItem();

    // Whether the slot's item (by guid) is already a material.
    bool IsContainItem(const NUpdateItemInfo* itemInfo) const;
    // Takes the slot's item as a material; false when the materials are full, the target cannot be enhanced
    // further or a presentation runs.
    virtual bool AddItemInfo(const NUpdateItemInfo* itemInfo);
    virtual void RemoveItemInfo(const NUpdateItemInfo* itemInfo);
    virtual void RefreshGui();
    // Plays the enhance presentation and then shows the result: the materials are spent, the next enhance
    // may be chosen.
    virtual void OnStart_Direct();
    // The gold the chosen materials cost.
    int GetNeedGold() const;
};

ENG_OPERATIONS(NSceneItemEnhanceRootGui)
