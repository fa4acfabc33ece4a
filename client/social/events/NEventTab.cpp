/*
 * Draws one tab of the event window and keeps its new mark current. SetName fills the labels,
 * refreshes the mark and picks the icon, the last two by the tab's event kind, so the kind has to
 * be set before the name. After that Update rechecks the mark by asking the event or achievement
 * store.
 */
#include "client/social/events/NEventTab.h"

#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/social/events/NEventDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NEventTab::SetName(const std::string& name) {
    for (const eng::Ref<eng::GuiLabel>& label : m_TxNameList) {
        if (eng::GuiLabel* shown = label.Get()) {
            shown->SetText(name);
        }
    }
    UpdateNewMark();
    if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
        const std::string sprite = dlg->FindTabSpriteName(m_EventType);
        // An empty sprite name or a missing window leaves the icon as it is.
        if (!sprite.empty() && m_SpIcon) {
            m_SpIcon->SetSpriteName(sprite);
        }
    }
}

// The event store is required even for kinds answered by the achievement store: without it the
// result is false for all of them. A missing achievement store turns off just its own four kinds.
bool NEventTab::IsNewMark(NEventType type) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!events) {
        return false;
    }
    const NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    switch (type) {
        case NEventType::ExchangeObject:
            return events->IsExchangeObjectRewardTake();
        case NEventType::RubyChargeBonus:
            return events->IsRubyChargeBonusRewardTake();
        case NEventType::LoginTimeReward:
            return events->IsLoginTimeRewardTake();
        case NEventType::Expedition:
            return achieve && achieve->IsRemainEventMissionComplete();
        case NEventType::ExpeditionReturnUser:
            return achieve && achieve->IsEventReturnMissionComplete();
        case NEventType::AppointTarget:
            return achieve && achieve->IsRemainAppointTargetComplete();
        case NEventType::BingoGame:
            return achieve && achieve->IsRemainBingGoComplete();
        case NEventType::ShopTotalCash:
            return events->IsShopTotalCashRewardTake();
        case NEventType::AdventStage:
            return events->IsAdventStageRewardTake();
        case NEventType::Attendence7Day:
            return events->IsAttendence7DayRewardTakePossible();
        case NEventType::SpecialMerit:
            return events->IsSpecialMeritRewardTake();
        default:
            return false;
    }
}

void NEventTab::UpdateNewMark() {
    eng::SceneObject* mark = m_NewMark.Get();
    const bool shown = IsNewMark(m_EventType);
    // This runs on every Update, so the object is touched only when its state really changes.
    if (mark && mark->ActiveSelf() != shown) {
        mark->SetActive(shown);
    }
}
