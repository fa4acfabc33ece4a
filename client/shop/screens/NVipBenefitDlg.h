#pragma once

#include "client/gui/NGuiBase.h"

// The VIP benefit dialog: everything it shows comes from its template; it keeps itself as the open one.
class NVipBenefitDlg : public NGuiBase {
    ENG_CLASS(NVipBenefitDlg, NGuiBase)
public:
    static inline eng::Ref<NVipBenefitDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NVipBenefitDlg)
