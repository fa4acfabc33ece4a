#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/WealthType.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// A price confirmation with one button: the caller fills its texts and price lines after pushing it, and
// its button runs the caller's operation once before the dialog closes.
class NOkPriceDlg : public NGuiBase {
    ENG_CLASS(NOkPriceDlg, NGuiBase)
public:
    std::string m_strCaption;
    std::string m_strBtnDesc;
    std::string m_strContent;

    eng::Ref<eng::GuiLabel> m_TxPrice;
    // One icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;

    // The template pushed on the current manager's dialog stack; null without a manager.
    static NOkPriceDlg* Push();

    void SetEvent(eng::Component* target, std::string_view operation);
    void AddPrice(WealthType type, int amount);
    const std::vector<std::pair<WealthType, int>>& Prices() const { return m_Prices; }

    void Start() override;
    // Runs the event once (a second press during the close runs nothing), then closes.
    void OnClick_Ok();

    static void RegisterTemplate();

private:
    void UpdateGui();

    NMessageBoxSlots::Record m_Event;
    std::vector<std::pair<WealthType, int>> m_Prices;
};

ENG_OPERATIONS(NOkPriceDlg, ENG_OP(OnClick_Ok))
