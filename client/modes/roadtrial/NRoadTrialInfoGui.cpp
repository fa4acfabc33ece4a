#include "client/modes/roadtrial/NRoadTrialInfoGui.h"

void NRoadTrialInfoGui::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInfoGui>(this);
}

void NRoadTrialInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRoadTrialInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_RoadTrial);
}
