#include "client/modes/NInvadeInven.h"

#include "client/net/NSessionStores.h"

void NInvadeInven::Awake() {
    sm_Instance = eng::Ref<NInvadeInven>(this);
}

void NInvadeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{9, "NInvadeInven",
                                                &NSessionStores::ClearInstance<NInvadeInven>};
