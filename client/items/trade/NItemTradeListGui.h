#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NItemGrade.h"
#include "client/wire/NItemTradeCategory.h"
#include "client/wire/NTradeFilterOrderType.h"
#include "client/wire/NTradeFilterType.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiInput;
class GuiLabel;
class GuiPopupList;
class GuiToggle;
}  // namespace eng

// The market tab: a paged list of listings by category and grade, or of one searched item, ordered by price
// or expiry; ten listings a page from the cache, asking the server only for pages not yet cached.
class NItemTradeListGui : public NAddScrollViewItem {
    ENG_CLASS(NItemTradeListGui, NAddScrollViewItem)
public:
    static constexpr int const_nPageCount = 10;

    NItemTradeCategory m_Filter_ItemType = NItemTradeCategory::Weapons;
    NItemGrade m_Filter_ItemGrade = NItemGrade::ItemGrade_1;
    NTradeFilterType m_FilterType = NTradeFilterType::Price;
    NTradeFilterOrderType m_FilterOrderType = NTradeFilterOrderType::ASC;
    // 0: no search (category and grade apply).
    std::uint32_t m_ItemSearchIndex = 0;
    int m_CurProductPage = 0;
    bool m_IsPriceLow = false;
    bool m_IsTimeLow = false;
    std::vector<eng::Ref<eng::GuiToggle>> m_ItemFilterButtonList;
    // Its item at position p is grade p + 1.
    eng::Ref<eng::GuiPopupList> m_PopupFilter;
    eng::Ref<eng::GuiLabel> m_Label_ProductPage;
    eng::Ref<eng::GuiInput> m_InputItemSearch;
    eng::Ref<eng::GuiToggle> m_Toggle_Price_HighLow;
    eng::Ref<eng::GuiToggle> m_Toggle_Time_HighLow;
    eng::Ref<eng::SceneObject> m_ToggleSelectPrice;
    eng::Ref<eng::SceneObject> m_ToggleSelectTime;

    void Start() override;

    void UpdateItemProductListGuiBySession();
    void SendPacket_TradeProductList();
    void SendPacket_TradeSearchItemList(std::uint32_t itemIndex);
    void OnClick_FilterItemType(int typeTab);
    void PupUp_ChangeGrade();
    void OnToggle_Price();
    void OnToggle_Time();
    void OnClick_NextPage();
    void OnClick_PrevPage();
    void OnClick_ItemSearch();
    std::int64_t GetTotalProductPage() const;
    void UpdateTradeProudctListInfo();
    void UpdateFilterType();
    int minCount() const { return m_CurProductPage * const_nPageCount; }
    int maxCount() const { return m_CurProductPage * const_nPageCount + const_nPageCount - 1; }

private:
    int PopupPosition() const;
};

ENG_OPERATIONS(NItemTradeListGui, ENG_OP(UpdateItemProductListGuiBySession), ENG_OP(PupUp_ChangeGrade),
               ENG_OP(OnToggle_Price), ENG_OP(OnToggle_Time), ENG_OP(OnClick_NextPage),
               ENG_OP(OnClick_PrevPage), ENG_OP(OnClick_ItemSearch))
