#include "client/battle/screen/NPanelGameReadyGui.h"

#include "client/model/NCardTroopInven.h"

void NPanelGameReadyGui::Awake() {
    sm_Instance = eng::Ref<NPanelGameReadyGui>(this);
}

void NPanelGameReadyGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGameReadyGui::UpdateGui(NFormationType formation) {
    m_Troop.Fill(NCardTroopInven::SelectedTroopType());
    m_Troop.SetFormation(formation);
}

void NPanelGameReadyGui::UpdateChangeTroopNo() {
    m_Troop.Fill(NCardTroopInven::SelectedTroopType());
}

void NPanelGameReadyGui::UpdateTroop() {
    const TroopType type = NCardTroopInven::SelectedTroopType();
    // Each asks at most once for what is still missing, so the detail reply that calls this stops here.
    NCardTroopInven::Request_TroopsInfo(type);
    NCardTroopInven::Request_TroopsDetailInfo(type);
    m_Troop.Fill(type);
}
