#include "client/modes/challenge/NStartChallengeDlg.h"

void NStartChallengeDlg::Awake() {
    sm_Instance = eng::Ref<NStartChallengeDlg>(this);
}

void NStartChallengeDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStartChallengeDlg::UpdateGui(NFormationType formation) {
    m_Troop.Fill(TroopType::Troop_Pvp);
    m_Troop.SetFormation(formation);
}
