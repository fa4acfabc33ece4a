#include "client/model/social/NPostInven.h"

#include "client/net/session/NSessionStores.h"

void NPostInven::Awake() {
    sm_Instance = eng::Ref<NPostInven>(this);
}

void NPostInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPostInven::Clear() {
    PostDirty = true;
    NewPostFromServer = false;
}

// The session reset empties this store for the next account, after the items.
static const NSessionStores::Join kPostInvenStore{3, "NPostInven",
                                                  &NSessionStores::ClearInstance<NPostInven>};
