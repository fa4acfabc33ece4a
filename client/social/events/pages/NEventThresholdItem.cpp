/*
 * Runs one threshold row of a spending event page, with the differences between the two events
 * left to virtual methods. Init stores the row's numbers and a copy of the record, and
 * UpdateRewardState then shows either the charge or the take button by comparing UserData1 with
 * the threshold. A take sends a claim guarded by m_Requesting, and the buttons are redrawn both
 * after sending and on the answer.
 */
#include "client/social/events/pages/NEventThresholdItem.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

// The inner format joins the amount and the currency sign; the outer one places the result in the
// localized sentence.
std::string NEventShopTotalCashItem::NameText() const {
    return eng::TextFormat::Format(
        NUtil::Localize("BillingAmount_Target"),
        eng::TextFormat::Format("{0}{1}", NUtil::GetMoneyString(std::to_string(m_NeedCount)),
                                CurrencySign()));
}

std::string NEventChargeBonusItem::NameText() const {
    return eng::TextFormat::Format(NUtil::Localize("Event_ChargeBonus_NeedCount"), m_NeedCount);
}

void NEventThresholdItem::Init(int index, const NetEventInfo& eventInfo, int needCount, int rewardItem) {
    m_Index = index;
    m_EventInfo = eventInfo;
    // Must be set before NameText is called, since both versions of it read the threshold from
    // here.
    m_NeedCount = needCount;
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(NameText());
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (const auto reward = data->FindRewardData(rewardItem)) {
            UpdateReward(reward.get());
        }
    }
    for (eng::GuiButton* button : {m_BtnCharge.Get(), m_BtnGet.Get()}) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
    UpdateRewardState(GetRewardState(m_EventInfo ? &*m_EventInfo : nullptr));
}

void NEventThresholdItem::UpdateReward(const NRewardData* rewardData) {
    // The same representative slot the event store shows for every reward preview.
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->UpdateReward(m_RewardCard.Get(), m_RewardItem.Get(), rewardData);
    }
}

// No record also gives 0, which UpdateRewardState reads as not yet taken.
int NEventThresholdItem::GetRewardState(const NetEventInfo* eventInfo) const {
    if (!eventInfo || m_Index < 0 || m_Index > 9) {
        return 0;
    }
    return eventInfo->UserDataAt(m_Index + 2);
}

void NEventThresholdItem::UpdateRewardState(int rewardState) {
    if (!m_EventInfo) {
        return;
    }
    // Both buttons are hidden first, so at most one shows afterwards. With a threshold of 500, an
    // amount of 500 brings up the take button and 499 the charge button.
    for (eng::GuiButton* button : {m_BtnCharge.Get(), m_BtnGet.Get()}) {
        if (button) {
            button->Owner().SetActive(false);
        }
    }
    if (m_EventInfo->UserData1 >= m_NeedCount) {
        if (eng::GuiButton* get = m_BtnGet.Get()) {
            get->Owner().SetActive(true);
            // A reached threshold already taken, or being taken, shows a greyed take button.
            NGuiBase::SwitchButton(*get, rewardState < 1 && !m_Requesting);
        }
    } else if (eng::GuiButton* charge = m_BtnCharge.Get()) {
        charge->Owner().SetActive(true);
    }
}

// Null drops the copy: the buttons keep their last look, but OnClick_Get then does nothing.
void NEventThresholdItem::UpdateGui(const NetEventInfo* eventInfo) {
    if (eventInfo) {
        m_EventInfo = *eventInfo;
    } else {
        m_EventInfo.reset();
    }
    if (m_EventInfo) {
        UpdateRewardState(GetRewardState(&*m_EventInfo));
    }
}

void NEventThresholdItem::OnClick_Charge() {
    // The shop page is chosen before the stage change starts, so the choice is already in place
    // when the shop comes up.
    NShopInven::Instance().TryShopPage = ChargePage();
    NEventPage::LoadStage(NSceneStage::SceneStage_Shop, true);
}

void NEventThresholdItem::OnClick_Get() {
    if (!m_EventInfo) {
        return;
    }
    // ClearStep is what tells the claims apart: the third row with a threshold of 3000 sends 3 for
    // the cash event and 3000 for the charge bonus. The callback tests the record again because a
    // refresh may have dropped it while the claim was out.
    if (NEventPage::SendClaim(*this, m_Requesting, Kind(), static_cast<int>(m_EventInfo->eventNum),
                              ClearStep(), [this] {
                                  if (m_EventInfo) {
                                      UpdateRewardState(GetRewardState(&*m_EventInfo));
                                  }
                              })) {
        UpdateRewardState(GetRewardState(&*m_EventInfo));
    }
}
