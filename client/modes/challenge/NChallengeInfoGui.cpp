#include "client/modes/challenge/NChallengeInfoGui.h"

void NChallengeInfoGui::Awake() {
    sm_Instance = eng::Ref<NChallengeInfoGui>(this);
}

void NChallengeInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChallengeInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_Pvp);
}
