#pragma once

#include "client/gui/NGuiBase.h"

// The item inventory panel. Its rows come with the item screens; so far it is the panel that the
// item list reply refreshes.
class NPanelItemInvenGui : public NGuiBase {
    ENG_CLASS(NPanelItemInvenGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemInvenGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Refreshes the panel from the stored items.
    virtual void UpdateItemInven();
};

ENG_OPERATIONS(NPanelItemInvenGui)
