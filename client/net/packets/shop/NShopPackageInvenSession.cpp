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
#include "client/gui/NManagerBase.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NEventType.h"

#include <algorithm>
#include <set>

// Any one of the three flags is enough to ask, and one request answers for all of them, so they
// are cleared together.
void NShopPackageInven::ProcessAttendenceUpdate() {
    if (!DirtyDay_7DayEvent && !DirtyDay_7DayRuby && !DirtyDay) {
        return;
    }
    // The flags go down before the task starts, so another call in the meantime starts no second
    // request unless a flag is raised again.
    DirtyDay_7DayEvent = false;
    DirtyDay_7DayRuby = false;
    DirtyDay = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_AttendenceUpdate(), "Process_AttendenceUpdate");
    }
}

// The callback captures nothing and looks up the instance each time it runs, so it holds no
// pointer to this object. Assigning it replaces the callback the session held before.
void NShopPackageInven::RegistNotifyChangeSceneStage(NSession& session) {
    session.NotifyChangeSceneStage = [] { NShopPackageInven::Instance().OnNotifyChangeSceneStage(); };
    m_RegistNotifyChangeSceneStage = true;
}

// Queues the offers that fit the current stage and the trigger, then opens the package dialog
// unless it is already open.
void NShopPackageInven::Show_CRM(CONDITION_TYPE sct, std::vector<std::string> ctparams) {
    // Scene changes come too often to be worth remembering.
    if (sct != CONDITION_TYPE::None) {
        // Remembered before the session and stage are checked, so a trigger that can't show
        // anything now is still kept.
        m_LastCRMTrigger = CRMTrigger{sct, ctparams};
    }
    NSession* session = NSession::sm_Session();
    if (!session || session->CurrentStage() == NSceneStage::SceneStage_None) {
        return;
    }
    const std::optional<OfferList> effective = Effective_CRMDatas(session->CurrentStage(), sct, ctparams);
    // No list and an empty list end alike: nothing is queued and no dialog opens.
    if (!effective || effective->empty()) {
        return;
    }
    for (const std::shared_ptr<const NCRMProductData>& offer : *effective) {
        if (!offer) {
            continue;
        }
        // Offers are compared by pointer, not by content. The search runs again after each push,
        // so an offer listed twice in one result is queued once.
        const bool waiting = std::any_of(m_OpenDataStack.begin(), m_OpenDataStack.end(),
                                         [&offer](const NCRMInstance& entry) { return entry.data == offer; });
        if (!waiting) {
            m_OpenDataStack.push_back(NCRMInstance{offer, 0});
        }
    }
    // An open popup takes the new entries when it moves on.
    const bool popupOpen = sm_PackageDlgOpenQuery && sm_PackageDlgOpenQuery();
    // An unset query counts as a closed popup. Without a manager the entries simply stay in
    // m_OpenDataStack. The dialog is pushed even when all the offers were already waiting.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!popupOpen && manager) {
        manager->PushDialog(kPackageDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}
