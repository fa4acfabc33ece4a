#include "client/guild/war/NGuildWarAttackDlg.h"

void NGuildWarAttackDlg::Awake() {
    sm_Instance = eng::Ref<NGuildWarAttackDlg>(this);
}

void NGuildWarAttackDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildWarAttackDlg::UpdateChangeTroopNo() {
    m_Troop.Fill(TroopType::Troop_GuildWar);
}
