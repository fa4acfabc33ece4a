/*
 * Keeps one amount and shows it through a slider and a label. Buttons change the amount and then
 * move the slider; a drag goes the other way, from the slider to the amount, and m_UpdateSlider
 * tells the two apart in OnChange_Payment. The amount is read from the mercenary dialog at the
 * start and goes back to it only on OK.
 */
#include "client/modes/invade/NPanelMercenaryDownPaymentDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kMin = static_cast<int>(NConstantsCS::Mercenary::DOWNPAYMENT_MIN);
constexpr int kMax = static_cast<int>(NConstantsCS::Mercenary::DOWNPAYMENT_MAX);
}  // namespace

void NPanelMercenaryDownPaymentDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelMercenaryDownPaymentDlg>(this);
}

void NPanelMercenaryDownPaymentDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelMercenaryDownPaymentDlg::Start() {
    NGuiBase::Start();
    if (const NMercenaryDlg* mercenary = NMercenaryDlg::sm_Instance.Get()) {
        SetDownPayment(mercenary->DownPaymentSet());
    }
    UpdateSlider();
}

void NPanelMercenaryDownPaymentDlg::SetDownPayment(int payment) {
    m_DownPayment = std::clamp(payment, kMin, kMax);
}

void NPanelMercenaryDownPaymentDlg::UpdateSlider() {
    eng::GuiSlider* slider = m_Slider.Get();
    if (!slider) {
        OnChange_Payment();
        return;
    }
    m_UpdateSlider = true;
    // The position is a share of the maximum: with a maximum of 5000, an amount of 1250 stands at
    // 0.25. The flag must be set first, since the change this may run would otherwise compute the
    // amount back from the float and cut off its fraction.
    slider->SetValue(static_cast<float>(m_DownPayment) / static_cast<float>(kMax));
    // An unchanged value runs no change: the label follows anyway.
    if (m_UpdateSlider) {
        OnChange_Payment();
    }
}

void NPanelMercenaryDownPaymentDlg::OnChange_Payment() {
    if (!m_UpdateSlider) {
        const eng::GuiSlider* slider = m_Slider.Get();
        SetDownPayment(slider ? static_cast<int>(slider->Value() * static_cast<float>(kMax)) : 0);
    }
    m_UpdateSlider = false;
    if (eng::GuiLabel* count = m_lbCount.Get()) {
        count->SetText(NUtil::GetMoneyString(std::to_string(m_DownPayment)));
    }
}

void NPanelMercenaryDownPaymentDlg::OnClick_Min() {
    // The least a button sets; the slider and the down step reach 0.
    SetDownPayment(1);
    UpdateSlider();
}

void NPanelMercenaryDownPaymentDlg::OnClick_Max() {
    SetDownPayment(kMax);
    UpdateSlider();
}

void NPanelMercenaryDownPaymentDlg::OnClick_Up() {
    // The clamp cuts the last step short: with a maximum of 5000, 4950 becomes 5000, not 5050.
    SetDownPayment(m_DownPayment + ASKING_PRICE);
    UpdateSlider();
}

void NPanelMercenaryDownPaymentDlg::OnClick_Dn() {
    SetDownPayment(m_DownPayment - ASKING_PRICE);
    UpdateSlider();
}

void NPanelMercenaryDownPaymentDlg::OnClick_OK() {
    // Without the mercenary dialog the amount is dropped and this one closes all the same.
    if (NMercenaryDlg* mercenary = NMercenaryDlg::sm_Instance.Get()) {
        mercenary->SetDownPayment(m_DownPayment);
    }
    OnClick_Close();
}

void NPanelMercenaryDownPaymentDlg::OnClick_Cancle() {
    OnClick_Close();
}
