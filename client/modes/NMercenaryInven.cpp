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
    NSession* session = NSession::sm_Session();
    eng::DateTime now = session ? session->GetServerTimeNow() : eng::DateTime::Now();
    return now < HireInfo->expire_date;
}
