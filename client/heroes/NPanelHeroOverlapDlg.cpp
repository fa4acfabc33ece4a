#include "client/heroes/NPanelHeroOverlapDlg.h"

void NPanelHeroOverlapDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroOverlapDlg>(this);
}

void NPanelHeroOverlapDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}
