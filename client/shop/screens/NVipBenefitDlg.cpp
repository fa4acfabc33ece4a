/*
 * Publishes the dialog in sm_Instance on Awake and withdraws it on destruction, unless replaced.
 */
#include "client/shop/screens/NVipBenefitDlg.h"

void NVipBenefitDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NVipBenefitDlg>(this);
}

void NVipBenefitDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
