#include "client/modes/NMercenaryInven.h"

#include "client/net/NSession.h"
#include "client/net/NSessionStores.h"

void NMercenaryInven::Awake() {
    sm_Instance = eng::Ref<NMercenaryInven>(this);
}

void NMercenaryInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NMercenaryInven::IsEffectiveHire() const {
    if (!HireInfo || !HireInfo->card) {
        return false;
    }
    return NSession::ServerNow() < HireInfo->expire_date;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{23, "NMercenaryInven",
                                                &NSessionStores::ClearInstance<NMercenaryInven>};
