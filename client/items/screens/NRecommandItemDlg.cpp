/*
 * Registers the dialog in sm_Instance while it lives, and clears that reference only if it still
 * names this dialog.
 */
#include "client/items/screens/NRecommandItemDlg.h"

void NRecommandItemDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NRecommandItemDlg>(this);
}

void NRecommandItemDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
