#include "client/modes/raid/NSceneRaidRootGui.h"

void NSceneRaidRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneRaidRootGui>(this);
}

void NSceneRaidRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneRaidRootGui::UpdateRaidCardInfo() {
    m_Troop.Fill(TroopType::Troop_Raid);
}
