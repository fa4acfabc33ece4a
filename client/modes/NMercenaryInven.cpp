#include "client/modes/NMercenaryInven.h"

#include "client/net/NSession.h"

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
