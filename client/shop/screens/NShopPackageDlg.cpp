/*
 * Registers the dialog in sm_Instance on waking and, when destroyed, clears only its own
 * registration.
 */
#include "client/shop/screens/NShopPackageDlg.h"

void NShopPackageDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NShopPackageDlg>(this);
}

void NShopPackageDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
