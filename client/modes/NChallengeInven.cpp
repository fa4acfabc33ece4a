#include "client/modes/NChallengeInven.h"

#include "client/net/NSessionStores.h"

void NChallengeInven::Awake() {
    sm_Instance = eng::Ref<NChallengeInven>(this);
}

void NChallengeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{10, "NChallengeInven",
                                                &NSessionStores::ClearInstance<NChallengeInven>};
