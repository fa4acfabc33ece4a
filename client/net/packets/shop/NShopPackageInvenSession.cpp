// The operations of NShopPackageInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/shop/NShopPackageInven.h"
#include "client/data/NAchieveData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NEventType.h"

#include <algorithm>
#include <set>

void NShopPackageInven::ProcessAttendenceUpdate() {
    if (!DirtyDay_7DayEvent && !DirtyDay_7DayRuby && !DirtyDay) {
        return;
    }
    DirtyDay_7DayEvent = false;
    DirtyDay_7DayRuby = false;
    DirtyDay = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_AttendenceUpdate(), "Process_AttendenceUpdate");
    }
}
