#include "client/modes/adventure/NStartCrystalDungeonDlg.h"

void NStartCrystalDungeonDlg::Awake() {
    sm_Instance = eng::Ref<NStartCrystalDungeonDlg>(this);
}

void NStartCrystalDungeonDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
