#include "client/items/screens/NItemSellInfoGui.h"

#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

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
    if (IsSelectedItem(item.ItemSeq())) {
        return true;
    }
    const std::int64_t cap = NPanelItemInfoBaseGui::GoldCap();
    const std::int64_t held = NUserInstance::sm_Instance ? NUserInstance::sm_Instance->Gold() : 0;
    if (!bSaleByBulk && cap >= 0 && held + TotalSellPrice() + item.GetTotalSellPrice() > cap) {
        // The gold past the cap would be lost: the player is asked, and only a yes adds the item.
        m_AddSelItemInfo = eng::Ref<NUpdateItemInfo>(itemInfo);
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "OnAddSelItemInfo", nullptr, {});
        return false;
    }
    Select(item.ItemSeq());
    UpdateCount();
    return true;
}

void NItemSellInfoGui::OnAddSelItemInfo() {
    NUpdateItemInfo* slot = std::exchange(m_AddSelItemInfo, eng::Ref<NUpdateItemInfo>()).Get();
    if (!slot || !slot->Item_Inst()) {
        return;
    }
    Select(slot->Item_Inst()->ItemSeq());
    UpdateCount();
    slot->SetSelected(true);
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
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Item_NoneItemErr_Name"),
                                      NUtil::Localize("Message_Item_NoneItemErr"), nullptr, {});
        return;
    }
    // A high grade among the picks asks that alone; otherwise the price is shown for a yes.
    const NItemInven& items = NItemInven::Instance();
    const bool highGrade =
        std::any_of(m_SelectedItemList.begin(), m_SelectedItemList.end(), [&](std::uint64_t seq) {
            const std::shared_ptr<NItemInstance> item = items.FindItemInst(seq);
            return item && item->ItemData() &&
                   item->ItemData()->m_ItemGrade >= NConstants::ITEM_WARNING_GRADE;
        });
    if (highGrade) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_Are_you_sell_over_grade"), this,
                                      "StartItemSell", nullptr, {});
        return;
    }
    const std::int64_t total = TotalSellPrice();
    NYSPriceDlg::OpenNYSPriceDlg(
        NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Message_Item_Are_you_sell"),
        NUtil::Localize("Label_Common_Sell"), WealthType::Gold,
        static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())), this,
        "StartItemSell", nullptr, {});
}

void NItemSellInfoGui::StartItemSell() {
    StartTask(SendBatchCo(NConstantsCS::Restriction::ItemSellCount,
                          [](NSession& session, std::vector<std::uint64_t> seqs) {
                              return session.Process_ItemListSell(std::move(seqs));
                          }));
}
