#include "client/modes/NChallengeInven.h"

void NChallengeInven::Awake() {
    sm_Instance = eng::Ref<NChallengeInven>(this);
}

void NChallengeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
