/*
 * Shows a yes/no box with a price in a chosen wealth. The box opens first; its component is then
 * reached through the shared static reference and given the yes caption and the price. The price
 * is written at once, while the caption waits in a member until Start puts it on the button.
 */
#include "client/shop/screens/NYSPriceDlg.h"

#include "client/app/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NYSPriceDlg::OpenNYSPriceDlg(std::string_view cationText, std::string_view contentText,
                                  std::string_view yesText, WealthType eWealthType, int Count,
                                  eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                  eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    OpenMessageBox(cationText, contentText, yesCallbackObj, yesCallbackFunc, noCallbackObj, noCallbackFunc);
    eng::SceneObject* object = sm_YNMessageBox.Get();
    NYSPriceDlg* dialog = object ? object->GetComponent<NYSPriceDlg>() : nullptr;
    // Also covers an opening that failed: there is no box to fill, so caption and price are
    // dropped.
    if (!dialog) {
        return;
    }
    dialog->m_YesText = std::string(yesText);
    dialog->UpdateWealth(eWealthType, Count);
}

void NYSPriceDlg::UpdateWealth(WealthType eWealthType, int Count) {
    ShowPrice(m_WealthIcons, m_TxPrice.Get(), eWealthType, Count);
}

void NYSPriceDlg::ShowPrice(const std::vector<eng::Ref<eng::SceneObject>>& icons, eng::GuiLabel* price,
                            WealthType eWealthType, int Count) {
    // The wealth's numeric value is the icon's index: value 2 activates icons[2] and hides the
    // others. A value outside the list hides them all.
    const auto shown = static_cast<std::size_t>(eWealthType);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (eng::SceneObject* icon = icons[i].Get()) {
            icon->SetActive(i == shown);
        }
    }
    if (price) {
        price->SetText(NUtil::GetMoneyString(std::to_string(Count)));
    }
}

void NYSPriceDlg::Start() {
    NYNMessageBoxBase::Start();
    // An empty text keeps the caption the template gave the button.
    if (eng::GuiLabel* yes = m_Label_Yes.Get(); yes && !m_YesText.empty()) {
        yes->SetText(m_YesText);
    }
}

void NYSPriceDlg::AddTemplateParts(eng::SceneObject& root, NYSPriceDlg& box) {
    AddPriceLine(root, box.m_TxPrice, box.m_WealthIcons);
}

void NYSPriceDlg::AddPriceLine(eng::SceneObject& root, eng::Ref<eng::GuiLabel>& price,
                               std::vector<eng::Ref<eng::SceneObject>>& icons) {
    price = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txPrice", -40.0f));
    // Icons are appended in numeric order from 0 without gaps, because ShowPrice finds them by
    // index. They share one position since at most one is active after ShowPrice.
    for (int value = 0; value <= static_cast<int>(WealthType::DragonScales3); ++value) {
        const std::string name = "Icon_" + eng::EnumToString(static_cast<WealthType>(value));
        eng::SceneObject* icon = eng::SceneObject::Create(name, &root);
        icon->SetLocalPosition({-90.0f, -40.0f, 0.0f});
        icon->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
        icons.emplace_back(icon);
    }
}
