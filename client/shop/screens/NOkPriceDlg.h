#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/WealthType.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// A price confirmation with one button: the opener pushes it and, before its first frame, sets its texts,
// its prices and its event; the button runs the event once and closes the dialog.
class NOkPriceDlg : public NGuiBase {
    ENG_CLASS(NOkPriceDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NOkPriceDlg_Path;

    // One wealth's price.
    struct NPrice {
        WealthType m_Type = WealthType::None;
        int m_Price = 0;
    };

    static inline eng::Ref<NOkPriceDlg> sm_Instance;

    std::string m_strCaption;
    std::string m_strBtnDesc;
    std::string m_strContent;
    // Found by name at the start ("txCaption", "txBtnDesc", "txContent", "txPrice").
    eng::Ref<eng::GuiLabel> m_txCaption;
    eng::Ref<eng::GuiLabel> m_txBtnDesc;
    eng::Ref<eng::GuiLabel> m_txContent;
    eng::Ref<eng::GuiLabel> m_txPrice;
    eng::Ref<eng::GuiSprite> m_spJewel;
    eng::Ref<eng::GuiSprite> m_spGold;
    eng::Ref<eng::GuiSprite> m_spHonor;
    NMessageBoxSlots::Record m_EventDelegate;
    std::map<WealthType, NPrice> m_Prices;

    // The template pushed on the current manager's dialog stack; null without a manager.
    static NOkPriceDlg* Push();

    void SetEvent(eng::Component* callObj, std::string_view callFunc);
    // None is ignored; a wealth already listed adds to its price.
    void AddPrice(WealthType wealth, int count);
    // The listed price of that wealth, or null.
    const NPrice* GetPrice(WealthType wealth) const;
    // The listed prices in wealth order.
    std::vector<std::pair<WealthType, int>> Prices() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The texts, and one price: ruby, else gold, else honour, with its sprite; none of them, nothing shown.
    void UpdateOkPriceDlg();
    // Runs the event once (a second press during the close runs nothing), then closes.
    void OnClick_Ok();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NOkPriceDlg, ENG_OP(OnClick_Ok))
