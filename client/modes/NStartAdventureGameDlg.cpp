#include "client/modes/NStartAdventureGameDlg.h"

#include "client/model/NCardTroopInven.h"

void NStartAdventureGameDlg::Awake() {
    sm_Instance = eng::Ref<NStartAdventureGameDlg>(this);
}

void NStartAdventureGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStartAdventureGameDlg::UpdateChangeTroopNo() {
    m_Troop.Fill(NCardTroopInven::SelectedTroopType());
}

int NStartAdventureGameDlg::GetSelectTroopNum() const {
    return m_Troop.m_TroopsNo != NTroopsNo::TroopsNo_None ? static_cast<int>(m_Troop.m_TroopsNo)
                                                          : NCardTroopInven::SelectedTroopsNo();
}
