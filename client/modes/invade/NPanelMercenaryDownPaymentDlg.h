#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The down payment of a hero about to be lent: a slider over 0 to 5000, steps of 100, the least and the
// most; OK hands the amount to the mercenary dialog.
class NPanelMercenaryDownPaymentDlg : public NGuiBase {
    ENG_CLASS(NPanelMercenaryDownPaymentDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelMercenaryDownPaymentDlg_Path;
    static constexpr int ASKING_PRICE = 100;
    static inline eng::Ref<NPanelMercenaryDownPaymentDlg> sm_Instance;

    eng::Ref<eng::GuiSlider> m_Slider;
    eng::Ref<eng::GuiLabel> m_lbCount;

    int DownPayment() const { return m_DownPayment; }
    void SetDownPayment(int payment);

    void OnClick_Min();
    void OnClick_Max();
    void OnClick_Up();
    void OnClick_Dn();
    void OnClick_OK();
    void OnClick_Cancle();
    // The slider's change: a drag sets the amount, a move made by the dialog only redraws the label.
    void OnChange_Payment();
    void UpdateSlider();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int m_DownPayment = 0;
    bool m_UpdateSlider = false;
};

ENG_OPERATIONS(NPanelMercenaryDownPaymentDlg, ENG_OP(OnClick_Min), ENG_OP(OnClick_Max), ENG_OP(OnClick_Up),
               ENG_OP(OnClick_Dn), ENG_OP(OnClick_OK), ENG_OP(OnClick_Cancle), ENG_OP(OnChange_Payment))
