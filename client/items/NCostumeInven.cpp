#include "client/items/NCostumeInven.h"

#include "client/net/NSessionStores.h"

void NCostumeInven::Awake() {
    sm_Instance = eng::Ref<NCostumeInven>(this);
}

void NCostumeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{22, "NCostumeInven",
                                                &NSessionStores::ClearInstance<NCostumeInven>};
