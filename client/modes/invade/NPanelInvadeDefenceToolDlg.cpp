#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"

void NPanelInvadeDefenceToolDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelInvadeDefenceToolDlg>(this);
}

void NPanelInvadeDefenceToolDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
