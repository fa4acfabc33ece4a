/*
 * Runs the trade scene's place in the stage history and opens its dialogs. Other screens reach it
 * through sm_Instance, which is set in Awake and cleared in OnDestroy. The Open methods that take
 * arguments push a template, fetch the dialog's component from the new object and then fill it, so
 * a missing template or component means the call does nothing.
 */
#include "client/items/trade/NItemTradeManager.h"

#include "client/base/NSceneStage.h"
#include "client/items/trade/NPanelItemTradeProductInfoDlg.h"
#include "client/items/trade/NPanelItemTradeProfitRewardDlg.h"
#include "client/items/trade/NPanelItemTradeRegisterInfoDlg.h"
#include "client/items/trade/NPanelItemTradeSearchSelectDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

namespace {

// The dialog's component on a newly pushed template, or null when there is no template or no component.
template <class Dialog>
Dialog* PushTradeDialog(NItemTradeManager& manager, const std::optional<NObjectTemplate>& dialog) {
    if (!dialog) {
        return nullptr;
    }
    eng::SceneObject* object = manager.PushDialog(dialog);
    return object ? object->GetComponent<Dialog>() : nullptr;
}

}  // namespace

void NItemTradeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NItemTradeManager>(this);
}

void NItemTradeManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_ItemTrade);
}

void NItemTradeManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has registered itself since then
    // is not lost.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NItemTradeManager::ChangePreStage() {
    // Checked before the history is touched: a second tap during the fade would otherwise pop one
    // more stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    // Runs without a session too; only the change of stage is skipped then.
    LoadToSceneStage();
}

void NItemTradeManager::OpenItemTradeProductInfoDlg(std::shared_ptr<NetTradeProductInfo> info) {
    if (auto* dialog = PushTradeDialog<NPanelItemTradeProductInfoDlg>(*this, m_PanelTradeProductInfoDlg)) {
        dialog->UpdatePanelTradeProductInfoDlg(std::move(info));
    }
}

void NItemTradeManager::OpenItemTradeSearchSelectDlg(std::string searchItemName) {
    if (auto* dialog =
            PushTradeDialog<NPanelItemTradeSearchSelectDlg>(*this, m_PanelItemTradeSearchSelectDlg)) {
        // The name is stored before UpdateGui runs, since that call takes no argument to carry it.
        dialog->m_TradeSearchItemName = std::move(searchItemName);
        dialog->UpdateGui();
    }
}

void NItemTradeManager::OpenItemTradeRegisterInfoDlg(NUpdateItemInfo* slot, int tradePrice,
                                                     NTradeDayType tradeDay) {
    if (auto* dialog = PushTradeDialog<NPanelItemTradeRegisterInfoDlg>(*this, m_PanelTradeRegisterInfoDlg)) {
        dialog->UpdatePanelTradeRegisterInfoDlg(slot, tradePrice, tradeDay);
    }
}

void NItemTradeManager::OpenItemTradeProfitDlg(std::int64_t oldGold, std::int64_t newGold,
                                               std::uint32_t tradeGold, std::uint32_t taxGold,
                                               std::uint32_t getGold) {
    if (auto* dialog =
            PushTradeDialog<NPanelItemTradeProfitRewardDlg>(*this, m_PanelItemTradeProfitRewardDlg)) {
        dialog->UpdateItemTradeProfitReward(oldGold, newGold, tradeGold, taxGold, getGold);
    }
}

void NItemTradeManager::OpenItemTradeSelectDlg() {
    // This dialog needs no data, so it is pushed without looking for a component.
    if (m_PanelItemTradeSeletDlg) {
        PushDialog(m_PanelItemTradeSeletDlg);
    }
}
