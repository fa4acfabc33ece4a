#include "client/items/books/NCollectionDlg.h"

void NCollectionDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NCollectionDlg>(this);
}

void NCollectionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCollectionDlg::UpdateGui(bool /*refresh*/) {
    ++m_Redraws;
}

void NCollectionDlg::UpdateGui_Datakey(std::int32_t key) {
    m_FocusedKey = key;
    ++m_Redraws;
}
