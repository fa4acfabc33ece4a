/*
 * Keeps the open dialog reachable through a static reference and fills its troop slots from the
 * inventory's currently selected troop.
 */
#include "client/modes/NStartDailyGameDlg.h"

#include "client/model/NCardTroopInven.h"

void NStartDailyGameDlg::Awake() {
    sm_Instance = eng::Ref<NStartDailyGameDlg>(this);
}

void NStartDailyGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStartDailyGameDlg::UpdateChangeTroopNo() {
    m_Troop.Fill(NCardTroopInven::SelectedTroopType());
}
