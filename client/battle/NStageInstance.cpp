#include "client/battle/NStageInstance.h"

#include "client/net/NSessionStores.h"

void NStageInstance::Awake() {
    sm_Instance = eng::Ref<NStageInstance>(this);
}

void NStageInstance::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{7, "NStageInstance",
                                                &NSessionStores::ClearInstance<NStageInstance>};
