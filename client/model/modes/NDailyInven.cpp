/*
 * Keeps the time of the last daily-entries request and, when checked, asks again once the server
 * clock's day number differs and a short wait is over.
 */
#include "client/model/modes/NDailyInven.h"
#include "client/base/NUtil.h"

#include "client/data/NConstants.h"
#include "client/model/NSessionStores.h"

void NDailyInven::Awake() {
    sm_Instance = eng::Ref<NDailyInven>(this);
}

void NDailyInven::Start() {
    Clear();
}

void NDailyInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDailyInven::CheckChangeDay() {
    if (LastInfoTime == eng::DateTime::MinValue()) {
        return;
    }
    const eng::DateTime now = NUtil::ServerNow();
    if (LastInfoTime.Day() == now.Day()) {
        return;
    }
    // Asked at 23:59:58, a check at 00:00:01 still waits: only 3 seconds have passed.
    if ((now - LastInfoTime).TotalSeconds() > static_cast<double>(NConstants::SERVER_SYNC_WAIT_TIME)) {
        Request_DailyDungeonInfo();
    }
}

// The session reset forgets the last ask, so the next account asks at once.
static const NSessionStores::Join kDailyInvenStore{8, "NDailyInven", &NSessionStores::ClearInstance<NDailyInven>};
