/*
 * Fills one market row from a listing and counts down to its expiry. SetTradeProductInfo draws the
 * item and starts the countdown task, which wakes each second; when time runs out, OnEndTimer
 * drops the listing from the shared cache and has the root screen draw the list again. The buy
 * button checks the gold and then hands the same listing to the manager's dialog.
 */
#include "client/items/trade/NItemTradeProductObjectGui.h"

#include "client/base/NEncoder.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NItemTradeProductObjectGui::SetTradeProductInfo(std::shared_ptr<NetTradeProductInfo> info) {
    m_TradeProductInfo = std::move(info);
    // An earlier countdown is stopped first, so a row given another listing does not keep two
    // running.
    StopTask(kCountdownTask);
    if (!m_TradeProductInfo) {
        return;
    }
    if (NUpdateItemInfo* slot = m_UpdateItemInfo.Get()) {
        std::shared_ptr<NItemInstance> shown = NItemTradeRules::DisplayItem(*m_TradeProductInfo, false);
        if (eng::GuiLabel* count = m_Label_ItemCount.Get()) {
            // The label is written before the item is moved into the slot below, after which shown
            // is empty.
            count->SetText(shown->IsCountItem() ? std::to_string(shown->BaseInfo().item_count) : "1");
        }
        slot->SetItem_Inst(std::move(shown));
        if (Owner().ActiveInHierarchy()) {
            StartTask(UpdateRemainTimeCo(1.0f), kCountdownTask);
        }
    }
    if (eng::GuiLabel* price = m_Label_TradePrice.Get()) {
        price->SetText(std::to_string(m_TradeProductInfo->ProductPrice));
    }
    if (eng::GuiLabel* trades = m_Label_TradeCount.Get()) {
        trades->SetText(std::to_string(m_TradeProductInfo->ItemInfo.tradableCount));
    }
}

eng::Task NItemTradeProductObjectGui::UpdateRemainTimeCo(float waitTime) {
    m_WaitTime = waitTime;
    while (m_TradeProductInfo) {
        if (m_WaitTime > 0.0f) {
            co_await eng::Seconds(m_WaitTime);
        }
        m_ServerTime = NSession::ServerNow();
        m_RemainTime = m_TradeProductInfo->ExpireDate - m_ServerTime;
        // The cast drops the fraction, so 0.9 seconds left becomes 0 and ends the countdown.
        m_RemainSeconds = static_cast<std::int64_t>(m_RemainTime.TotalSeconds());
        if (m_RemainSeconds < 1) {
            // The redraw this starts may clear away this very row, so the task ends straight after
            // it.
            OnEndTimer();
            co_return;
        }
        if (eng::GuiLabel* remain = m_Label_RemainTime.Get()) {
            remain->SetText(NEncoder::TimeToString(m_RemainTime));
        }
        m_WaitTime = 1.0f;
    }
}

void NItemTradeProductObjectGui::OnEndTimer() {
    // The listing must leave the cache before the redraw, or it would be drawn again with a new
    // countdown that ends at once.
    NItemTradeInven::Instance().RemoveItemTradeProductInfo(m_TradeProductInfo);
    if (NSceneItemTradeRootGui* root = NSceneItemTradeRootGui::sm_Instance.Get()) {
        root->UpdateItemProductListGuiBySession();
    }
}

void NItemTradeProductObjectGui::OnClick_TradeProductBuy() {
    if (!m_TradeProductInfo) {
        return;
    }
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, m_TradeProductInfo->ProductPrice, 1)) {
        return;
    }
    if (NItemTradeManager* manager = NItemTradeManager::sm_Instance.Get()) {
        manager->OpenItemTradeProductInfoDlg(m_TradeProductInfo);
    }
}
