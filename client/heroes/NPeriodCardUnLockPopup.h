#pragma once

#include "client/gui/NGuiBase.h"

// The period-hero unlock popup. Its contents come with the hero screens.
class NPeriodCardUnLockPopup : public NGuiBase {
    ENG_CLASS(NPeriodCardUnLockPopup, NGuiBase)
public:
    static inline eng::Ref<NPeriodCardUnLockPopup> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Refreshes the popup for its own period type.
    virtual void UpdateGui();
};

ENG_OPERATIONS(NPeriodCardUnLockPopup)
