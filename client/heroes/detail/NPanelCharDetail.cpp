#include "client/heroes/detail/NPanelCharDetail.h"

void NPanelCharDetail::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelCharDetail>(this);
}

void NPanelCharDetail::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPanelCharDetail::ReflashPanelCharDetailCo() {
    ++m_Redraws;
    co_return;
}
