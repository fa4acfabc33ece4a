#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/WealthType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The offer to buy the gold an action lacks with ruby at the basic exchange rate. Its exchange sends the
// exchange request; the opener's yes operation runs once the server has answered, so the action is tried
// again with the new gold. One is open at a time.
class NExchangeWealthDlg : public NGuiBase {
    ENG_CLASS(NExchangeWealthDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = NConstants::NExchangeWealthDlg_Path;

    static inline eng::Ref<NExchangeWealthDlg> sm_Instance;
    static inline eng::Ref<eng::SceneObject> sm_EWMessageBox;

    NMessageBoxSlots::Record m_YesMessageBoxEvent;
    NMessageBoxSlots::Record m_NoMessageBoxEvent;
    WealthType m_Use = WealthType::None;
    WealthType m_Exchange = WealthType::None;
    std::uint32_t m_TotalWealthNeed = 0;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_Message;
    eng::Ref<eng::GuiLabel> m_UseCount;
    eng::Ref<eng::GuiLabel> m_ExchangeCount;
    // Icons by wealth value minus 1: element 0 gold, element 1 ruby.
    std::vector<eng::Ref<eng::SceneObject>> m_Uses;
    std::vector<eng::Ref<eng::SceneObject>> m_Exchanges;

    // What the missing part of total_need_wealth costs: whole exchange units of BasicExchangeRate, the ruby
    // paid and the gold received; both 0 unless ruby pays for gold and gold is short.
    static void ExchangeWealth(WealthType use, WealthType exchange, std::uint32_t total_need_wealth,
                               int& use_count, int& exchange_count);
    // Nothing when either wealth is None; closes an open one first. Each callback is kept only when both its
    // component and operation are given.
    static void OpenMessageBox(WealthType use, WealthType exchange, std::uint32_t total_need_wealth,
                               eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    static void CloseMessageBox();

    void Awake() override;
    void OnDestroy() override;
    void OnNotify_Close() override;
    // After the balance check (its price box on a shortage), covers the screen and sends the exchange with
    // the yes callback; closes in every case.
    void OnClick_Exchange();
    void OnClick_No();

    static void RegisterTemplate();

private:
    void UpdateGui();
};

ENG_OPERATIONS(NExchangeWealthDlg, ENG_OP(OnClick_Exchange), ENG_OP(OnClick_No))
