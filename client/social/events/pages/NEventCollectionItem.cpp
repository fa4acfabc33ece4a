/*
 * Fills and drives one exchange row of the exchange event. Init stores the row's index, its cost
 * and a copy of the event record, and SetCount and SetLimit draw from that state. A press checks
 * the items held and sends the claim; the answer comes back through UpdateGui with the running
 * record. Between the two, m_Requesting makes SetLimit switch the button off.
 */
#include "client/social/events/pages/NEventCollectionItem.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventPage.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cstdint>

// The labels are drawn before the table lookup, so cost and limit show even without an
// NDataManager; only the item icon and the reward preview depend on it.
void NEventCollectionItem::Init(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem) {
    m_Index = index;
    m_EventInfo = eventInfo;
    m_NeedCount = needCount;
    SetCount(&*m_EventInfo);
    SetLimit(&*m_EventInfo);
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    m_EventItemData = data->FindItemData(static_cast<int>(NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX));
    if (eng::GuiSprite* icon = m_SpEventItem.Get(); icon && m_EventItemData) {
        icon->SetSpriteName(m_EventItemData->GetItemSpriteName());
    }
    if (const auto reward = data->FindRewardData(rewardItem)) {
        UpdateReward(reward.get());
    }
}

void NEventCollectionItem::UpdateReward(const NRewardData* rewardData) {
    // The same representative slot the event store shows for every reward preview.
    if (NEventInven* events = NEventInven::sm_Instance.Get(); events && rewardData) {
        events->UpdateReward(m_RewardCard.Get(), m_RewardItem.Get(), rewardData);
    }
}

void NEventCollectionItem::SetCount(const NetEventInfo* eventInfo) {
    if (eventInfo && m_TxCount) {
        m_TxCount->SetText(eng::TextFormat::Format(NUtil::Localize("Event_Exchange_NeedCount"), m_NeedCount));
    }
}

// Each row owns four data slots and two user slots of the record. Row 2 reads its event limit from
// data slot 17 and its daily limit from 18, with the exchanges already used in user slots 6 and 7.
// Rows outside 0 to 5 read no slots and show the plain name.
void NEventCollectionItem::SetLimit(const NetEventInfo* eventInfo) {
    if (!eventInfo) {
        return;
    }
    eng::GuiLabel* text = m_TxGet.Get();
    if (m_Index < 0 || m_Index >= 6) {
        if (text) {
            text->SetText(NUtil::Localize("Event_Exchange_Name"));
        }
        return;
    }
    const std::int64_t whole = eventInfo->DataAt(9 + 4 * m_Index);
    const std::int64_t daily = eventInfo->DataAt(10 + 4 * m_Index);
    std::int64_t remaining = 0;
    std::int64_t limit = 0;
    const char* format = nullptr;
    // The daily limit wins when both are set.
    if (daily >= 1) {
        limit = daily;
        remaining = daily - eventInfo->UserDataAt(3 + 2 * m_Index);
        format = "Event_Exchange_TypeDay";
    } else if (whole >= 1) {
        limit = whole;
        remaining = whole - eventInfo->UserDataAt(2 + 2 * m_Index);
        format = "Event_Exchange_TypeNormal";
    }
    if (!format) {
        if (text) {
            text->SetText(NUtil::Localize("Event_Exchange_Name"));
        }
        if (m_Requesting && m_BtnGet) {
            NGuiBase::SwitchButton(*m_BtnGet, false);
        }
        return;
    }
    // With a daily limit of 5 and 2 used, the label gets 3 and 5. The clamp keeps a negative
    // remainder out of the text if more was used than the limit allows.
    if (text) {
        text->SetText(
            eng::TextFormat::Format(NUtil::Localize(format), std::max<std::int64_t>(0, remaining), limit));
    }
    if (eng::GuiButton* button = m_BtnGet.Get()) {
        NGuiBase::SwitchButton(*button, remaining > 0 && !m_Requesting);
    }
}

// A null record keeps the last copy, so the row still shows its latest known figures when no event
// is running.
void NEventCollectionItem::UpdateGui(const NetEventInfo* eventInfo) {
    if (eventInfo) {
        m_EventInfo = *eventInfo;
    }
    const NetEventInfo* info = m_EventInfo ? &*m_EventInfo : nullptr;
    SetCount(info);
    SetLimit(info);
}

void NEventCollectionItem::OnClick_Exchange() {
    if (!m_EventInfo) {
        return;
    }
    // UserData1 is the number of event items held; a balance equal to the cost is enough.
    if (m_EventInfo->UserData1 < m_NeedCount) {
        NOkMessageBox::OpenNotice("Event_Exchange_NotEnoughItem");
        return;
    }
    // The server knows the exchange by its cost in event items.
    if (NEventPage::SendClaim(*this, m_Requesting, NEventType::ExchangeObject,
                              static_cast<int>(m_EventInfo->eventNum), m_NeedCount,
                              [this] { UpdateGui(NEventPage::RunningEvent(NEventType::ExchangeObject)); })) {
        // Redraws at once, so the button follows m_Requesting without waiting for the answer.
        SetLimit(&*m_EventInfo);
    }
}
