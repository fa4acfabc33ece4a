#include "client/items/screens/NItemSellInfoGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/NSkipWealthDlg.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NItemSellInfoGui::Awake() {
    NItemSelectionGui::Awake();
    sm_Instance = eng::Ref<NItemSellInfoGui>(this);
}

void NItemSellInfoGui::OnDestroy() {
    NItemSelectionGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::int64_t NItemSellInfoGui::TotalSellPrice() const {
    const NItemInven& items = NItemInven::Instance();
    std::int64_t total = 0;
    for (std::uint64_t seq : m_SelectedItemList) {
        if (const auto item = items.FindItemInst(seq)) {
            total += item->GetTotalSellPrice();
        }
    }
    return total;
}

bool NItemSellInfoGui::AddSellItemInfo(NUpdateItemInfo* itemInfo, bool bSaleByBulk) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const NItemInstance& item = *itemInfo->Item_Inst();
    if (IsSelected(item.ItemSeq())) {
        return true;
    }
    const std::int64_t cap = NPanelItemInfoBaseGui::GoldCap();
    const std::int64_t held = NUserInstance::sm_Instance ? NUserInstance::sm_Instance->Gold() : 0;
    if (!bSaleByBulk && cap >= 0 && held + TotalSellPrice() + item.GetTotalSellPrice() > cap) {
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, nullptr, {}, nullptr, {});
        return false;
    }
    Select(item.ItemSeq());
    UpdateCount();
    return true;
}

void NItemSellInfoGui::RemoveSellItemInfo(NUpdateItemInfo* itemInfo) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    itemInfo->SetSelected(false);
    RemoveSellItemInfo(itemInfo->Item_Inst()->ItemSeq());
}

void NItemSellInfoGui::RemoveSellItemInfo(std::uint64_t seq) {
    Unselect(seq);
    UpdateCount();
}

void NItemSellInfoGui::UpdateCount() {
    if (eng::GuiLabel* count = m_lbSellCount.Get()) {
        count->SetText(std::to_string(m_SelectedItemList.size()));
    }
    if (eng::GuiLabel* price = m_lbTotalPrice.Get()) {
        price->SetText(NUtil::GetMoneyString(std::to_string(TotalSellPrice())));
    }
}

void NItemSellInfoGui::OnClick_StartItemSell() {
    if (m_SelectedItemList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_SellNoneItemErr"), nullptr, {});
        return;
    }
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Message_Common_SellChk_Name"),
        eng::TextFormat::Format(NUtil::Localize("Message_Item_SellChk"), m_SelectedItemList.size(),
                                NUtil::GetMoneyString(std::to_string(TotalSellPrice()))),
        this, "StartItemSell", nullptr, {});
}

void NItemSellInfoGui::StartItemSell() {
    StartTask(SendBatchCo(NConstantsCS::Restriction::ItemSellCount,
                          [](NSession& session, std::vector<std::uint64_t> seqs) {
                              return session.Process_ItemListSell(std::move(seqs));
                          }));
}
