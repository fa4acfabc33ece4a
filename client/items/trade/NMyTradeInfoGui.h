#pragma once

#include "client/wire/NTradeDayType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <optional>

class NPanelItemInvenGui;
class NPanelMyItemTradeListGui;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiInput;
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The own-listings tab: the registration form (item, price, duration, fee, tax) and a frame showing either
// the own listings or the item grid the item to sell is picked from.
class NMyTradeInfoGui : public eng::Component {
    ENG_CLASS(NMyTradeInfoGui, eng::Component)
public:
    eng::Ref<NUpdateItemInfo> m_SelectTradeItemInfo;
    eng::Ref<eng::GuiLabel> m_label_TradeCount;
    eng::Ref<eng::GuiLabel> m_label_TradeTex;
    eng::Ref<eng::GuiLabel> m_label_TradeRegisterCost;
    eng::Ref<eng::GuiInput> m_inputItemPrice;
    std::array<eng::Ref<eng::GuiToggle>, 3> m_DurationDayToggles;
    eng::Ref<eng::GuiButton> m_ItemSelectBtn;
    eng::Ref<eng::GuiButton> m_ItemCancelBtn;
    eng::Ref<eng::GuiButton> m_ItemRegisterBtn;
    std::optional<NObjectTemplate> m_PanelItemTradeSelectObj;
    std::optional<NObjectTemplate> m_PanelMyTradeListObj;
    eng::Ref<NPanelItemInvenGui> m_PanelItemInvenGui;
    eng::Ref<NPanelMyItemTradeListGui> m_MyItemTradeListGui;
    eng::Ref<eng::SceneObject> m_ItemTradeInfoGuiFrame;
    NTradeDayType m_TradeDayType = NTradeDayType::Day_1;

    void Start() override;

    // Asks for the own listings while no such request is outstanding, clearing the form.
    void UpdateMyTradeInfo();
    void UpdateMyItemTradeInvenGuiBySession();
    void UpdateMyItemTradeList();
    void SetSelectMyItemTradeInfo(NUpdateItemInfo* itemInfo);
    void ResetSelectMyItemTradeInfo();
    void ResetSelectTradeItem();
    void UpdateSelectTradeItem();
    void OnClick_OpenItemTradeSelectDlg();
    void OnClick_CancelTradeItem();
    void OnClick_TradeDuration(int nValue);
    void OnClick_ItemTradeRegister();
    // The fee of the chosen item (0 without one).
    std::int64_t RegisterFee() const;
};

ENG_OPERATIONS(NMyTradeInfoGui, ENG_OP(UpdateMyTradeInfo), ENG_OP(OnClick_OpenItemTradeSelectDlg),
               ENG_OP(OnClick_CancelTradeItem), ENG_OP(OnClick_ItemTradeRegister))
