#include "client/modes/NRoadTrialInven.h"

void NRoadTrialInven::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInven>(this);
}

void NRoadTrialInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
