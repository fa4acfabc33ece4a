/*
 * Lets the player pick a count with a slider or four step buttons and shows what it costs in the
 * paying wealth. Open pushes the registered template and hands it both wealths before the first
 * redraw. Buttons change m_Count through SetCount and then move the slider to match, while a drag
 * runs the other way, from slider to count. Both paths end in UpdatePrice, so the label follows
 * m_Count.
 */
#include "client/shop/screens/NWealthBuyGui.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Define = NConstantsCS::WealthDefine;
// Serves as both the upper bound of the count and the scale of the slider, so it must be at least
// 1 for the clamp and the division to be valid.
constexpr int kMax = static_cast<int>(Define::DAGGER_CNT_MAX);

}  // namespace

void NWealthBuyGui::SetCount(int count) {
    m_Count = std::clamp(count, 1, kMax);
}

int NWealthBuyGui::Price() const {
    // Only this pair has a rate; at 6 ruby a dagger, 10 daggers cost 60.
    if (m_ChargeWealthType == WealthType::Dagger && m_UseWealthType == WealthType::Ruby) {
        return m_Count * static_cast<int>(Define::DAGGER_CHARGE_RUBY_PER_ONE);
    }
    return 0;
}

bool NWealthBuyGui::Open(WealthType charge, WealthType use, NMessageBoxSlots::Record callback,
                         NMessageBoxSlots::Record cancel) {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    // A failed push and a template without this component both end as null here, so Open returns
    // false before it stores anything.
    NWealthBuyGui* dialog = object ? object->GetComponent<NWealthBuyGui>() : nullptr;
    if (!dialog) {
        return false;
    }
    dialog->ChargeSet(charge);
    dialog->UseSet(use);
    dialog->m_Callback = std::move(callback);
    dialog->m_CancleCallBack = std::move(cancel);
    // Must follow the two setters, because the caption, the icon and the price are all read from
    // the stored wealths.
    dialog->UpdateGui();
    return true;
}

void NWealthBuyGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NWealthBuyGui>(this);
}

void NWealthBuyGui::Start() {
    NGuiBase::Start();
    UpdateSlider();
}

void NWealthBuyGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may have taken sm_Instance in its own Awake; the check keeps this one from
    // clearing that reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NWealthBuyGui::UpdateGui() {
    NMessageBoxSlots::WriteLabel(m_Caption, NUtil::Localize("WealthBuy_" + eng::EnumToString(m_ChargeWealthType)));
    // The enum value is used directly as the index, so the icon list must stay in the enum's
    // order.
    NMessageBoxSlots::ShowOnly(m_WealthSprites, static_cast<std::size_t>(m_UseWealthType));
    NMessageBoxSlots::WriteLabel(m_lbCount, NUtil::GetMoneyString(std::to_string(m_Count)));
    UpdatePrice();
}

void NWealthBuyGui::UpdateSlider() {
    // Raised before SetValue because a changed value calls OnChange_Count, which would otherwise
    // work the count out again from the rounded fraction.
    m_UpdateSlider = true;
    if (eng::GuiSlider* slider = m_Slider.Get()) {
        slider->SetValue(static_cast<float>(m_Count) / static_cast<float>(kMax));
    }
    // A slider whose value did not change reports nothing: the mark must not outlive this move.
    m_UpdateSlider = false;
    NMessageBoxSlots::WriteLabel(m_lbCount, NUtil::GetMoneyString(std::to_string(m_Count)));
    UpdatePrice();
}

void NWealthBuyGui::UpdatePrice() {
    const int price = Price();
    const std::string text = NUtil::GetMoneyString(std::to_string(price));
    // A balance below the price puts a red colour tag before the number.
    NMessageBoxSlots::WriteLabel(m_UsePrice, NUserInstance::CheckWealthBalance(m_UseWealthType, price, 0) ? text : "[ff0000]" + text);
}

void NWealthBuyGui::OnClick_Min() {
    SetCount(1);
    UpdateSlider();
}

void NWealthBuyGui::OnClick_Max() {
    SetCount(kMax);
    UpdateSlider();
}

void NWealthBuyGui::OnClick_Up() {
    SetCount(m_Count + 1);
    UpdateSlider();
}

void NWealthBuyGui::OnClick_Dn() {
    // At 1 this asks for 0 and SetCount brings it back to 1, so the step buttons need no range
    // check.
    SetCount(m_Count - 1);
    UpdateSlider();
}

void NWealthBuyGui::OnChange_Count() {
    if (!m_UpdateSlider) {
        const eng::GuiSlider* slider = m_Slider.Get();
        const float value = slider ? slider->Value() : 0.0f;
        // The cast drops the fraction: if kMax were 100, 0.257 would give 25. The far left, or a
        // missing slider, gives 0, which is raised to 1.
        SetCount(std::max(static_cast<int>(value * static_cast<float>(kMax)), 1));
    }
    m_UpdateSlider = false;
    NMessageBoxSlots::WriteLabel(m_lbCount, NUtil::GetMoneyString(std::to_string(m_Count)));
    UpdatePrice();
}

void NWealthBuyGui::OnClick_OK() {
    if (NUserInstance::CheckWealthBalance(m_UseWealthType, Price(), 2)) {
        OnClick_Close();
    }
}

void NWealthBuyGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NWealthBuyGui>();
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        dialog->m_Caption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spCaptionText"));
        dialog->m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCount", 40.0f));
        dialog->m_UsePrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txUsePrice", -40.0f));
        NYSPriceDlg::AddWealthIcons(root, dialog->m_WealthSprites);
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "Slider", 0.0f, 0.0f);
        bar->AddComponent<eng::GuiSprite>()->SetDimensions(400, 30);
        auto* slider = bar->AddComponent<eng::GuiSlider>();
        // The handler is bound by name, so this text must match the operation listed in the
        // header.
        slider->onChange.emplace_back(dialog, "OnChange_Count");
        dialog->m_Slider = eng::Ref<eng::GuiSlider>(slider);
        struct Step {
            const char* name;
            const char* operation;
            const char* term;
        };
        const Step buttons[] = {{"Btn_Min", "OnClick_Min", "Label_Min"},
                                {"Btn_Dn", "OnClick_Dn", "Label_Dn"},
                                {"Btn_Up", "OnClick_Up", "Label_Up"},
                                {"Btn_Max", "OnClick_Max", "Label_Max"}};
        // Four buttons 160 apart land at -240, -80, 80 and 240, centred on the dialog.
        float x = -240.0f;
        for (const auto& [name, operation, term] : buttons) {
            NMessageBoxSlots::AddButton(root, name, x, -80.0f, dialog, operation, "Label", term);
            x += 160.0f;
        }
        NMessageBoxSlots::AddButton(root, "Btn_Ok", -100.0f, -140.0f, dialog, "OnClick_OK", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
