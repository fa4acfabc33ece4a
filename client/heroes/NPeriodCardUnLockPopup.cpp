#include "client/heroes/NPeriodCardUnLockPopup.h"

void NPeriodCardUnLockPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPeriodCardUnLockPopup>(this);
}

void NPeriodCardUnLockPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The popup's rows are the hero screens' own; nothing is shown yet.
void NPeriodCardUnLockPopup::UpdateGui() {}
