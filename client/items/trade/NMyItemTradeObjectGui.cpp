/*
 * Draws one own listing and keeps its remaining time running. SetTradeProductInfo is the single
 * entry: it fills the slot and price, picks label and button from the state at server time, and
 * starts the countdown task when time is left. The task ticks once a second and, when time runs
 * out, goes through OnEndTimer back into SetTradeProductInfo. The click handlers pass the
 * listing's ProductSeq to the session.
 */
#include "client/items/trade/NMyItemTradeObjectGui.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <string>

// Sets all three buttons on each call, so a row that changes state never keeps the button of the
// state before. Callers pass exactly one true.
void NMyItemTradeObjectGui::ShowButtons(bool cancel, bool profit, bool expire) {
    if (eng::GuiButton* button = m_BtnTradeCancel.Get()) {
        button->Owner().SetActive(cancel);
    }
    if (eng::GuiButton* button = m_BtnTradeProfit.Get()) {
        button->Owner().SetActive(profit);
    }
    if (eng::GuiButton* button = m_BtnTradeExpire.Get()) {
        button->Owner().SetActive(expire);
    }
}

void NMyItemTradeObjectGui::SetTradeProductInfo(std::shared_ptr<NetTradeProductInfo> info) {
    m_TradeProductInfo = std::move(info);
    // Must come before the null check: the countdown dereferences m_TradeProductInfo after its
    // wait without testing it again, so it must not outlive a cleared listing. It also keeps a
    // redraw from leaving two countdowns on one row.
    StopTask(kCountdownTask);
    if (!m_TradeProductInfo) {
        return;
    }
    if (NUpdateItemInfo* slot = m_UpdateItemInfo.Get()) {
        slot->SetItem_Inst(NItemTradeRules::DisplayItem(*m_TradeProductInfo, false));
    }
    if (eng::GuiLabel* price = m_Label_TradePrice.Get()) {
        price->SetText(std::to_string(m_TradeProductInfo->ProductPrice));
    }
    eng::GuiLabel* state = m_Label_TradeState.Get();
    if (!state) {
        return;
    }
    const eng::DateTime now = NSession::ServerNow();
    switch (NItemTradeRules::StateOf(*m_TradeProductInfo, now)) {
        case NItemTradeRules::RowState::Expired:
            ShowButtons(false, false, true);
            state->SetText(NUtil::Localize("Label_ItemTrade_0003"));
            if (eng::GuiLabel* remain = m_Label_RemainTime.Get()) {
                remain->SetText("00:00");
            }
            // An expired row is final and starts no countdown; sold and on-sale rows go on to the
            // time check below.
            return;
        case NItemTradeRules::RowState::Sold:
            ShowButtons(false, true, false);
            state->SetText(NUtil::Localize("Label_ItemTrade_0002"));
            break;
        case NItemTradeRules::RowState::OnSale:
            ShowButtons(true, false, false);
            state->SetText(NUtil::Localize("Label_ItemTrade_0001"));
            break;
    }
    // Catches a listing that is out of time but not in the expired state, such as a sold one.
    // Starting the task for it would end in OnEndTimer and redraw the row again about every
    // second.
    if (NItemTradeRules::RemainingSeconds(*m_TradeProductInfo, now) < 1) {
        if (eng::GuiLabel* remain = m_Label_RemainTime.Get()) {
            remain->SetText("00:00");
        }
        return;
    }
    StartTask(UpdateRemainTimeCo(1.0f), kCountdownTask);
}

eng::Task NMyItemTradeObjectGui::UpdateRemainTimeCo(float waitTime) {
    while (m_TradeProductInfo) {
        if (waitTime > 0.0f) {
            // SetTradeProductInfo passes 1.0, so the first time text is written a second after the
            // row is drawn; a value of 0 would write it without waiting.
            co_await eng::Seconds(waitTime);
        }
        const eng::TimeSpan remaining = m_TradeProductInfo->ExpireDate - NSession::ServerNow();
        // Whole seconds decide: 1.5 seconds left counts as 1 and is still shown, 0.9 counts as 0
        // and ends the countdown.
        if (static_cast<std::int64_t>(remaining.TotalSeconds()) < 1) {
            OnEndTimer();
            co_return;
        }
        if (eng::GuiLabel* remain = m_Label_RemainTime.Get()) {
            remain->SetText(NEncoder::TimeToString(remaining));
        }
        waitTime = 1.0f;
    }
}

void NMyItemTradeObjectGui::OnEndTimer() {
    // Redrawn from the same listing, the row shows what the server will say at the next fetch.
    std::shared_ptr<NetTradeProductInfo> listing = m_TradeProductInfo;
    SetTradeProductInfo(std::move(listing));
}

void NMyItemTradeObjectGui::OnClick_TradeProductCancle() {
    NSession* session = NSession::sm_Session();
    if (m_TradeProductInfo && session) {
        // Started on the session, not on this row; the handler itself leaves the row's state and
        // buttons as they are.
        session->StartTask(session->Process_TradeProductCancle(m_TradeProductInfo->ProductSeq));
    }
}

void NMyItemTradeObjectGui::OnClick_TradeProductProfit() {
    NSession* session = NSession::sm_Session();
    if (m_TradeProductInfo && session) {
        session->StartTask(session->Process_TradeProductProfit(m_TradeProductInfo->ProductSeq));
    }
}

void NMyItemTradeObjectGui::OnClick_TradeProductGetExpireProduct() {
    NSession* session = NSession::sm_Session();
    if (m_TradeProductInfo && session) {
        session->StartTask(session->Process_TradeProductGetExpireProduct(m_TradeProductInfo->ProductSeq));
    }
}
