#include "client/guild/economy/NGuildStorageDlg.h"

void NGuildStorageDlg::Awake() {
    sm_Instance = eng::Ref<NGuildStorageDlg>(this);
}

void NGuildStorageDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
