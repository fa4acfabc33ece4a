#include "client/modes/towers/NStartInfiGameDlg.h"

#include "client/model/NCardTroopInven.h"

void NStartInfiGameDlg::Awake() {
    sm_Instance = eng::Ref<NStartInfiGameDlg>(this);
}

void NStartInfiGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStartInfiGameDlg::UpdateChangeTroopNo() {
    m_Troop.Fill(NCardTroopInven::SelectedTroopType());
}
