#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"

#include "client/guild/NGuildInven.h"

void NPanelGuildSendDeckTroopDlg::Awake() {
    sm_Instance = eng::Ref<NPanelGuildSendDeckTroopDlg>(this);
}

void NPanelGuildSendDeckTroopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildSendDeckTroopDlg::UpdateGuildSendDeckTroopDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    m_SendCards = guilds ? guilds->MySendTroops() : NTroopDic::CardList{};
}
