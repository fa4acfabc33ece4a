#include "client/shop/packages/NPackageDlg.h"

void NPackageDlg::Awake() {
    sm_Instance = eng::Ref<NPackageDlg>(this);
}

void NPackageDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}
