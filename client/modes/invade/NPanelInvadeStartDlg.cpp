#include "client/modes/invade/NPanelInvadeStartDlg.h"

void NPanelInvadeStartDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelInvadeStartDlg>(this);
}

void NPanelInvadeStartDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
