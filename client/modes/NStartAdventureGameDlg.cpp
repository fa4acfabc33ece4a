#include "client/modes/NStartAdventureGameDlg.h"

void NStartAdventureGameDlg::Awake() {
    sm_Instance = eng::Ref<NStartAdventureGameDlg>(this);
}

void NStartAdventureGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
