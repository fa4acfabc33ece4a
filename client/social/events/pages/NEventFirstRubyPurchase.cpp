/*
 * Does the page's work in a single pass when it starts: stores the begin date of the running
 * event, writes the period and the count, then runs the marks hook. The button handler chooses the
 * shop page first and then loads the shop stage.
 */
#include "client/social/events/pages/NEventFirstRubyPurchase.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/gui/GuiLabel.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NEventFirstRubyPurchase::Start() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    m_EventInfo = events ? events->GetEnableEvent(NEventType::ShopFirstRubyPurchase) : nullptr;
    if (const NetEventInfo* info = m_EventInfo) {
        // The lobby's mark stays new until this event's page has been seen.
        eng::Settings::Main().SetString(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE,
                                        info->beginDate.ToIsoString());
        NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), info);
        if (eng::GuiLabel* desc = m_TxEventDesc.Get()) {
            // The upper bound is held at 0 or more, as clamp needs a low end no higher than its
            // high end even for a negative Data1. With Data1 3, UserData2 1 shows 2/3 and
            // UserData2 5 shows 0/3.
            const int left = std::clamp(info->Data1 - info->UserData2, 0, std::max(0, info->Data1));
            desc->SetText(eng::TextFormat::Format(NUtil::Localize("Tag_Event_FirstPurchase_AddItem"),
                                                  eng::TextFormat::Format("{0}/{1}", left, info->Data1)));
        }
    }
    // Follows the write of the setting, so listeners find the new date there; it runs without an
    // event too.
    NSessionHooks::OnNewMarksChanged.Run();
}

void NEventFirstRubyPurchase::OnClick_Shotcut() {
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Package;
    LoadStage(NSceneStage::SceneStage_Shop, true);
}
