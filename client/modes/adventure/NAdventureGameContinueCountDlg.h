#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// Picks the round count of an endless battle (2 to 100) with a slider and one-step buttons; OK gives it
// to the open set-up dialog.
class NAdventureGameContinueCountDlg : public NGuiBase {
    ENG_CLASS(NAdventureGameContinueCountDlg, NGuiBase)
public:
    static inline eng::Ref<NAdventureGameContinueCountDlg> sm_Instance;

    eng::Ref<eng::GuiSlider> m_Slider;
    eng::Ref<eng::GuiLabel> m_lbCount;

    int ContinueCount() const { return m_Count; }
    // Kept within the endless battle's round bounds.
    void SetContinueCount(int count);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateSlider();
    void OnChange_Count();
    void OnClick_Up();
    void OnClick_Dn();
    void OnClick_OK();
    void OnClick_Cancle();

    static void RegisterTemplate();

private:
    void ShowCount();

    int m_Count = 2;
    // Set while the dialog moves the slider itself, so that the change event does not write the count back.
    bool m_UpdateSlider = false;
};

ENG_OPERATIONS(NAdventureGameContinueCountDlg, ENG_OP(OnChange_Count), ENG_OP(OnClick_Up), ENG_OP(OnClick_Dn),
               ENG_OP(OnClick_OK), ENG_OP(OnClick_Cancle))
