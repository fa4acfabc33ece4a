/*
 * Runs the registration form and swaps two panels in one frame: the own listings and the item
 * grid. Picking an item resets the form, puts the item in the slot and refreshes fee, count, tax
 * and buttons from it. The slot holds the chosen item and m_TradeDayType the duration; the other
 * methods read both from there. Registering checks the listing rules first, then the gold for the
 * fee, and only then opens the confirmation dialog through the trade manager.
 */
#include "client/items/trade/NMyTradeInfoGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/items/trade/NPanelMyItemTradeListGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// Returns the panel already held, or creates one from the prefab under the frame and remembers it.
// The result is null when the frame, the prefab or the component on the new object is missing, so
// callers test it before use.
template <class Panel>
Panel* ShowTradePanel(eng::Ref<Panel>& held, eng::SceneObject* frame,
                      const std::optional<NObjectTemplate>& prefab) {
    if (Panel* panel = held.Get()) {
        return panel;
    }
    if (!frame || !prefab) {
        return nullptr;
    }
    eng::SceneObject* object = NGuiBase::AddChild(frame, *prefab, false);
    Panel* panel = object ? object->GetComponent<Panel>() : nullptr;
    held = eng::Ref<Panel>(panel);
    return panel;
}

template <class Panel>
void CloseTradePanel(eng::Ref<Panel>& held) {
    if (Panel* panel = held.Get()) {
        eng::World::Destroy(&panel->Owner());
    }
    // Emptied at once, so that the next ShowTradePanel builds a new panel instead of returning the
    // one just destroyed.
    held.Reset();
}

void ShowTradeButton(const eng::Ref<eng::GuiButton>& button, bool shown) {
    if (eng::GuiButton* b = button.Get()) {
        b->Owner().SetActive(shown);
    }
}

}  // namespace

void NMyTradeInfoGui::Start() {
    if (eng::GuiInput* input = m_inputItemPrice.Get()) {
        input->SetCharacterLimit(static_cast<int>(NItemTradeRules::kMaxPriceChars));
    }
    UpdateMyTradeInfo();
}

void NMyTradeInfoGui::UpdateMyTradeInfo() {
    NSession* session = NSession::sm_Session();
    NItemTradeInven& trade = NItemTradeInven::Instance();
    // With the flag unset nothing is touched, so a half-filled form survives the call.
    if (!session || !trade.MyTradeDirtyFlag()) {
        return;
    }
    ResetSelectMyItemTradeInfo();
    // The stored listings are emptied before the request starts, so entries from an earlier fetch
    // do not mix with the new ones.
    trade.ClearMyTrade();
    session->StartTask(session->Process_TradeProductMyList());
}

void NMyTradeInfoGui::UpdateMyItemTradeInvenGuiBySession() {
    UpdateMyItemTradeList();
}

void NMyTradeInfoGui::UpdateMyItemTradeList() {
    // The frame holds one panel at a time, so the grid goes before the list is shown.
    // OnClick_OpenItemTradeSelectDlg does the reverse.
    CloseTradePanel(m_PanelItemInvenGui);
    if (NPanelMyItemTradeListGui* list =
            ShowTradePanel(m_MyItemTradeListGui, m_ItemTradeInfoGuiFrame.Get(), m_PanelMyTradeListObj)) {
        list->UpdateMyItemTradeInvenGuiBySession();
    }
    UpdateSelectTradeItem();
}

void NMyTradeInfoGui::OnClick_OpenItemTradeSelectDlg() {
    CloseTradePanel(m_MyItemTradeListGui);
    if (NPanelItemInvenGui* grid =
            ShowTradePanel(m_PanelItemInvenGui, m_ItemTradeInfoGuiFrame.Get(), m_PanelItemTradeSelectObj)) {
        grid->UpdateItemInvenGuiBySession();
    }
    // Opening the grid does not reset the form: an item already chosen stays, and this call only
    // refreshes what is shown for it.
    UpdateSelectTradeItem();
}

void NMyTradeInfoGui::SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo) {
    // The reset has to come first: it writes "0Gold" and an empty count, which
    // UpdateSelectTradeItem then replaces with the item's values. In the other order a chosen item
    // would show no fee. A null itemInfo empties the slot and leaves the reset texts standing.
    ResetSelectTradeItem();
    if (NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get()) {
        slot->SetItem_Inst(itemInfo ? itemInfo->Item_Inst() : nullptr);
    }
    UpdateSelectTradeItem();
}

void NMyTradeInfoGui::ResetSelectMyItemTradeInfo() {
    if (NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get()) {
        // The slot is emptied before UpdateSelectTradeItem runs below, since that method chooses
        // the buttons by the slot's item.
        slot->SetItem_Inst(nullptr);
        slot->InitItemInfo();
    }
    ResetSelectTradeItem();
    UpdateSelectTradeItem();
}

// Resets the values around the slot but not the slot itself. The day type and the first toggle are
// reset as a pair; changing only one would let the toggles and m_TradeDayType drift apart.
void NMyTradeInfoGui::ResetSelectTradeItem() {
    m_TradeDayType = NTradeDayType::Day_1;
    if (eng::GuiLabel* fee = m_label_TradeRegisterCost.Get()) {
        fee->SetText("0Gold");
    }
    if (eng::GuiLabel* count = m_label_TradeCount.Get()) {
        count->SetText("");
    }
    if (eng::GuiInput* input = m_inputItemPrice.Get()) {
        input->SetValue("0");
    }
    if (eng::GuiToggle* first = m_DurationDayToggles[0].Get()) {
        first->Set(true);
    }
}

std::int64_t NMyTradeInfoGui::RegisterFee() const {
    const NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get();
    const std::shared_ptr<NItemInstance> item = slot ? slot->Item_Inst() : nullptr;
    // The fee depends on the item's grade alone, not on price or duration. An item without item
    // data also gives 0.
    return item && item->ItemData() ? NItemTradeRules::RegisterFee(item->ItemData()->m_ItemGrade) : 0;
}

void NMyTradeInfoGui::UpdateSelectTradeItem() {
    const NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get();
    if (!slot) {
        return;
    }
    if (eng::GuiLabel* tax = m_label_TradeTex.Get()) {
        tax->SetText(NItemTradeRules::TaxLabel(m_TradeDayType));
    }
    const std::shared_ptr<NItemInstance>& item = slot->Item_Inst();
    // Without an item the fee and count keep their text, so whoever empties the slot must also
    // call ResetSelectTradeItem.
    if (item) {
        if (eng::GuiLabel* fee = m_label_TradeRegisterCost.Get()) {
            fee->SetText(std::to_string(RegisterFee()) + "Gold");
        }
        if (eng::GuiLabel* count = m_label_TradeCount.Get()) {
            count->SetText(std::to_string(item->BaseInfo().tradableCount));
        }
    }
    // Select and register exclude each other: an empty slot offers select, a filled one register.
    // Cancel is shown in both cases.
    ShowTradeButton(m_ItemSelectBtn, !item);
    ShowTradeButton(m_ItemRegisterBtn, static_cast<bool>(item));
    ShowTradeButton(m_ItemCancelBtn, true);
}

void NMyTradeInfoGui::OnClick_TradeDuration(int nValue) {
    // The range check guards only the toggle array. With three toggles, 2 switches on the last
    // one, while 3 switches on none but is still passed to DayOfToggle below.
    if (nValue >= 0 && nValue < static_cast<int>(m_DurationDayToggles.size())) {
        if (eng::GuiToggle* toggle = m_DurationDayToggles[static_cast<std::size_t>(nValue)].Get()) {
            toggle->Set(true);
        }
    }
    m_TradeDayType = NItemTradeRules::DayOfToggle(nValue);
    // The tax label is built from the day type, so it has to be refreshed after each change.
    UpdateSelectTradeItem();
}

void NMyTradeInfoGui::OnClick_CancelTradeItem() {
    ResetSelectMyItemTradeInfo();
    UpdateMyItemTradeList();
}

void NMyTradeInfoGui::OnClick_ItemTradeRegister() {
    NUpdateItemInfo* slot = m_SelectTradeItemInfo.Get();
    const bool hasItem = slot && slot->Item_Inst();
    const eng::GuiInput* input = m_inputItemPrice.Get();
    // Returns silently only if the missing price input is the sole obstacle. With the listing
    // limit reached or no item chosen, the price counts as 0 and CheckRegister still gets to give
    // its reason.
    if (NItemTradeInven::Instance().GetMyTradeCount() < NItemTradeRules::kMaxMyListings && hasItem &&
        !input) {
        return;
    }
    const std::int64_t price = input ? NItemTradeRules::ParsePrice(input->Value()) : 0;
    const std::string refused =
        NItemTradeRules::CheckRegister(NItemTradeInven::Instance().GetMyTradeCount(), hasItem, price);
    // An empty string means the registration may go on; other text is the notice to show.
    if (!refused.empty()) {
        NOkMessageBox::OpenNotice(refused);
        return;
    }
    std::string name;
    std::string error;
    // Compares the gold with the registration fee, not with the asking price. On failure the call
    // supplies the title and text of the message box.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, RegisterFee(), name, error)) {
        NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
        return;
    }
    if (NItemTradeManager* manager = NItemTradeManager::sm_Instance.Get()) {
        manager->OpenItemTradeRegisterInfoDlg(slot, static_cast<int>(price), m_TradeDayType);
    }
}
