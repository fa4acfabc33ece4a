/*
 * Remembers a charge point and an enter time per chapter in two separate maps, so one can be known
 * without the other. A chapter never set reads as 0 points and the earliest time.
 */
#include "client/modes/NCrystalInven.h"

#include "client/net/NSessionStores.h"

void NCrystalInven::Awake() {
    sm_Instance = eng::Ref<NCrystalInven>(this);
}

void NCrystalInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NCrystalInven::GetCrystalChargePoint(int chapter) const {
    auto found = m_ChargePoints.find(chapter);
    return found == m_ChargePoints.end() ? 0 : found->second;
}

eng::DateTime NCrystalInven::GetCrystalEnterTime(int chapter) const {
    auto found = m_EnterTimes.find(chapter);
    // MinValue stands for no time recorded, so a caller comparing it with the present finds it
    // already past.
    return found == m_EnterTimes.end() ? eng::DateTime::MinValue() : found->second;
}

void NCrystalInven::Clear() {
    m_ChargePoints.clear();
    m_EnterTimes.clear();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{11, "NCrystalInven",
                                                &NSessionStores::ClearInstance<NCrystalInven>};
