/*
 * Holds the market tab's filters, sort order and page, and turns each change of them into a server
 * request or a redraw. A new category, grade or sort goes back to page 0 and sends the filters
 * with that page's range of listings through NSession. Drawing is a separate step, which sorts the
 * listings cached in NItemTradeInven and fills one page of rows from them. Paging draws from the
 * cache where it can. No listing request goes out unless NItemTradeInven's TradeProductDirtyFlag
 * is set, so the tab depends on that shared flag as well as on the session.
 */
#include "client/items/trade/NItemTradeListGui.h"

#include "client/gui/NOkMessageBox.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NItemTradeProductObjectGui.h"
#include "client/items/trade/NItemTradeRules.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

void NItemTradeListGui::Start() {
    NAddScrollViewItem::Start();
    // Position 0 is grade 1, so the third entry (position 2) gives grade 3. The clamp keeps the
    // cast inside grades 1 to 6 however many entries the popup has.
    m_Filter_ItemGrade = static_cast<NItemGrade>(std::clamp(PopupPosition() + 1, 1, 6));
    m_CurProductPage = 0;
    if (eng::GuiToggle* price = m_Toggle_Price_HighLow.Get()) {
        m_IsPriceLow = price->Value();
    }
    if (eng::GuiToggle* time = m_Toggle_Time_HighLow.Get()) {
        m_IsTimeLow = time->Value();
    }
    UpdateFilterType();
}

int NItemTradeListGui::PopupPosition() const {
    const eng::GuiPopupList* popup = m_PopupFilter.Get();
    if (!popup) {
        return 0;
    }
    const auto& items = popup->Items();
    auto found = std::find(items.begin(), items.end(), popup->Value());
    // A value that is not among the items reads as position 0, the same as a missing popup, so
    // callers end up with grade 1.
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

void NItemTradeListGui::SendPacket_TradeProductList() {
    NSession* session = NSession::sm_Session();
    if (!session || !NItemTradeInven::Instance().TradeProductDirtyFlag()) {
        return;
    }
    // A search replaces category and grade but keeps the sort. Both range ends are inclusive: page
    // 2 asks for listings 20 to 29.
    if (m_ItemSearchIndex != 0) {
        session->StartTask(session->Process_TradeProductSearch(m_ItemSearchIndex, m_FilterType,
                                                               m_FilterOrderType, minCount(), maxCount()));
    } else {
        session->StartTask(session->Process_TradeProductList(
            m_Filter_ItemType, m_Filter_ItemGrade, m_FilterType, m_FilterOrderType, minCount(), maxCount()));
    }
}

void NItemTradeListGui::SendPacket_TradeSearchItemList(std::uint32_t itemIndex) {
    m_ItemSearchIndex = itemIndex;
    m_CurProductPage = 0;
    NSession* session = NSession::sm_Session();
    if (session && NItemTradeInven::Instance().TradeProductDirtyFlag()) {
        session->StartTask(session->Process_TradeProductSearch(itemIndex, m_FilterType, m_FilterOrderType, 0,
                                                               const_nPageCount - 1));
    }
}

void NItemTradeListGui::OnClick_FilterItemType(int typeTab) {
    if (typeTab < 0 || typeTab >= static_cast<int>(m_ItemFilterButtonList.size())) {
        return;
    }
    const eng::GuiToggle* toggle = m_ItemFilterButtonList[static_cast<std::size_t>(typeTab)].Get();
    // A tab that is now off sends nothing, so switching tabs does not also request the category
    // being left.
    if (!toggle || !toggle->Value()) {
        return;
    }
    constexpr NItemTradeCategory kTabs[] = {NItemTradeCategory::Weapons, NItemTradeCategory::Armors,
                                            NItemTradeCategory::Accessory, NItemTradeCategory::Etc};
    // The check above is against the button list, not kTabs; a fifth button would show weapons
    // instead of reading past the four entries.
    m_Filter_ItemType = typeTab < 4 ? kTabs[typeTab] : NItemTradeCategory::Weapons;
    m_ItemSearchIndex = 0;
    m_CurProductPage = 0;
    SendPacket_TradeProductList();
}

void NItemTradeListGui::PupUp_ChangeGrade() {
    m_Filter_ItemGrade = static_cast<NItemGrade>(std::clamp(PopupPosition() + 1, 1, 6));
    m_ItemSearchIndex = 0;
    m_CurProductPage = 0;
    SendPacket_TradeProductList();
}

void NItemTradeListGui::OnToggle_Price() {
    // Leaving before any field changes keeps the sort and the page as they were when no request
    // could follow.
    if (!NItemTradeInven::Instance().TradeProductDirtyFlag()) {
        return;
    }
    m_CurProductPage = 0;
    m_FilterType = NTradeFilterType::Price;
    if (eng::GuiToggle* toggle = m_Toggle_Price_HighLow.Get()) {
        m_IsPriceLow = toggle->Value();
    }
    m_FilterOrderType = m_IsPriceLow ? NTradeFilterOrderType::DESC : NTradeFilterOrderType::ASC;
    UpdateFilterType();
    SendPacket_TradeProductList();
}

void NItemTradeListGui::OnToggle_Time() {
    if (!NItemTradeInven::Instance().TradeProductDirtyFlag()) {
        return;
    }
    m_CurProductPage = 0;
    m_FilterType = NTradeFilterType::ExpireDate;
    if (eng::GuiToggle* toggle = m_Toggle_Time_HighLow.Get()) {
        m_IsTimeLow = toggle->Value();
    }
    m_FilterOrderType = m_IsTimeLow ? NTradeFilterOrderType::DESC : NTradeFilterOrderType::ASC;
    UpdateFilterType();
    SendPacket_TradeProductList();
}

void NItemTradeListGui::OnClick_NextPage() {
    if (m_CurProductPage + 1 >= GetTotalProductPage()) {
        return;
    }
    // oldPage is the page being left, so the sum below is the first index of the new page. Leaving
    // page 0 with 10 cached gives 10 < 10, which is false, and the next range is requested; with
    // 20 cached the page is drawn at once.
    const int oldPage = m_CurProductPage++;
    const auto cached = static_cast<int>(NItemTradeInven::Instance().ItemTradeProductMap().size());
    if (oldPage * const_nPageCount + const_nPageCount < cached) {
        UpdateItemProductListGuiBySession();
    } else {
        SendPacket_TradeProductList();
    }
}

void NItemTradeListGui::OnClick_PrevPage() {
    if (m_CurProductPage > 0) {
        --m_CurProductPage;
        UpdateItemProductListGuiBySession();
    }
}

void NItemTradeListGui::OnClick_ItemSearch() {
    const eng::GuiInput* input = m_InputItemSearch.Get();
    if (!input) {
        return;
    }
    const std::string& text = input->Value();
    // Characters are counted, not bytes: one three-byte character counts as 1 and gets the notice.
    if (NItemTradeRules::CodePoints(text) < 2) {
        NOkMessageBox::OpenNotice("Message_ItemTrade_0009");
        return;
    }
    if (NItemTradeManager* manager = NItemTradeManager::sm_Instance.Get()) {
        manager->OpenItemTradeSearchSelectDlg(text);
    }
}

std::int64_t NItemTradeListGui::GetTotalProductPage() const {
    return NItemTradeRules::TotalPages(NItemTradeInven::Instance().ProductCount());
}

void NItemTradeListGui::UpdateTradeProudctListInfo() {
    if (eng::GuiLabel* label = m_Label_ProductPage.Get()) {
        label->SetText(
            NItemTradeRules::PageLabel(m_CurProductPage, NItemTradeInven::Instance().ProductCount()));
    }
}

void NItemTradeListGui::UpdateFilterType() {
    if (eng::SceneObject* price = m_ToggleSelectPrice.Get()) {
        price->SetActive(m_FilterType == NTradeFilterType::Price);
    }
    if (eng::SceneObject* time = m_ToggleSelectTime.Get()) {
        time->SetActive(m_FilterType == NTradeFilterType::ExpireDate);
    }
}

void NItemTradeListGui::UpdateItemProductListGuiBySession() {
    // The old rows go first, so without a session the list is left empty.
    UnActiveChild();
    if (!NSession::sm_Session()) {
        return;
    }
    // This is a reference, so the sort below reorders the shared cache itself.
    NItemTradeInven::ProductList& list = NItemTradeInven::Instance().ItemTradeProductMap();
    // A strict weak order on the key alone; the server's order breaks ties.
    const bool byPrice = m_FilterType == NTradeFilterType::Price;
    // A true flag puts the highest price or the latest expiry first, matching the DESC order that
    // the toggle handlers send to the server.
    const bool highFirst = byPrice ? m_IsPriceLow : m_IsTimeLow;
    std::stable_sort(
        list.begin(), list.end(),
        [byPrice, highFirst](const NItemTradeInven::ProductPtr& a, const NItemTradeInven::ProductPtr& b) {
            if (!a || !b) {
                return false;
            }
            if (byPrice) {
                return highFirst ? a->ProductPrice > b->ProductPrice : a->ProductPrice < b->ProductPrice;
            }
            return highFirst ? a->ExpireDate > b->ExpireDate : a->ExpireDate < b->ExpireDate;
        });
    const int first = m_CurProductPage * const_nPageCount;
    // With 23 listings, page 2 gives first 20 and last 23, so three rows. If the cache has shrunk
    // to 15, last is 15 and the smaller of the two starts the range, which is then empty rather
    // than beginning past the end.
    const int last = std::min(static_cast<int>(list.size()), first + const_nPageCount);
    // A row filled now may end its listing at once: the walk keeps its own copy.
    const NItemTradeInven::ProductList page(list.begin() + std::min(first, last), list.begin() + last);
    for (const NItemTradeInven::ProductPtr& listing : page) {
        if (eng::SceneObject* row = AddItem(mChildPrefab, false)) {
            // The row must be active before it gets its listing, because SetTradeProductInfo
            // starts the countdown only on an object active in the hierarchy.
            row->SetActive(true);
            if (auto* product = row->GetComponent<NItemTradeProductObjectGui>()) {
                product->SetTradeProductInfo(listing);
            }
        }
    }
    ResetPosition();
    UpdateTradeProudctListInfo();
}
