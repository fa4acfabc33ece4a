#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NYNMessageBoxBase.h"
#include "client/data/WealthType.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The yes/no box that shows a price in one wealth with that wealth's icon: selling, continuing with a
// currency, and the shortage box of a failed balance check, whose Yes leads to the shop.
class NYSPriceDlg : public NYNMessageBoxBase<NYSPriceDlg> {
    ENG_CLASS(NYSPriceDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = NConstants::NYSPriceDlg_Path;

    // The open dialog's object.
    static inline eng::Ref<eng::SceneObject>& sm_NYSPriceDlg =
        NYNMessageBoxBase<NYSPriceDlg>::sm_YNMessageBox;

    eng::Ref<eng::GuiLabel> m_TxContent;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    eng::Ref<eng::GuiLabel> m_txYes;
    // One icon per wealth, indexed by the wealth's value.
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;

    // Closes an open one first; nothing opens without the template (logged). Empty texts keep the template's
    // own; Yes and No run the named operation of their component once.
    static void OpenNYSPriceDlg(std::string_view cationText, std::string_view contentText,
                                std::string_view yesText, WealthType eWealthType, int Count,
                                eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    // Shows only the icon of that wealth and the count grouped by threes.
    void UpdateWealth(WealthType eWealthType, int Count);
    // Shows the icon at the wealth type's index (hiding the others) and the count in money format: the price
    // line that every price panel shares.
    static void ShowPrice(const std::vector<eng::Ref<eng::SceneObject>>& icons, eng::GuiLabel* price,
                          WealthType eWealthType, int Count);

    void Start() override;
    // The no answer: its callback once, then the close (the template's No button is the base's close).
    void OnClick_No() { OnClick_Close(); }
    // The price label and the wealth icons of the built-in template.
    static void AddTemplateParts(eng::SceneObject& root, NYSPriceDlg& box);
    // The price label and one icon per wealth under root: the price line of every built-in price template.
    static void AddPriceLine(eng::SceneObject& root, eng::Ref<eng::GuiLabel>& price,
                             std::vector<eng::Ref<eng::SceneObject>>& icons);
    // One icon per wealth value under root, beside the price line.
    static void AddWealthIcons(eng::SceneObject& root, std::vector<eng::Ref<eng::SceneObject>>& icons);

private:
    // The opener's Yes text, which outlasts the base's localised default given at start.
    std::string m_YesText;
};

ENG_OPERATIONS(NYSPriceDlg, ENG_OP(OnClick_Yes), ENG_OP(OnClick_No))
