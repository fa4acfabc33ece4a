#include "client/modes/NRoadTrialInven.h"

#include "client/net/NSessionStores.h"

void NRoadTrialInven::Awake() {
    sm_Instance = eng::Ref<NRoadTrialInven>(this);
}

void NRoadTrialInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{17, "NRoadTrialInven",
                                                &NSessionStores::ClearInstance<NRoadTrialInven>};
