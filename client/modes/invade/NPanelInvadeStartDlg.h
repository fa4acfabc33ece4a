#pragma once

#include "client/gui/NGuiBase.h"

// The invasion start dialog; while it is open hero card taps do nothing.
class NPanelInvadeStartDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeStartDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelInvadeStartDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelInvadeStartDlg)
