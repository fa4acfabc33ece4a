#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The choice of the gate in hand's difficulty, 1 to 10, by slider and buttons; OK keeps the opponent when
// the difficulty stayed, else asks for a new one.
class NPanelRoadTrialSelectLODDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialSelectLODDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelRoadTrialSelectLODDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/roadTrial/NPanelRoadTrialSelectLODDlg.prefab";

    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::GuiSlider> m_Slider;
    eng::Ref<eng::GuiLabel> m_Level;
    int m_Lod = 1;
    bool m_UpdateSlider = false;

    int Lod() const { return m_Lod; }
    void SetLod(int value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateSlider();
    void OnChange_Lod();
    void OnClick_Min();
    void OnClick_Max();
    void OnClick_Up();
    void OnClick_Dn();
    void OnClick_OK();
    void OnClick_Cancle();
};

ENG_OPERATIONS(NPanelRoadTrialSelectLODDlg, ENG_OP(OnChange_Lod), ENG_OP(OnClick_Min), ENG_OP(OnClick_Max),
               ENG_OP(OnClick_Up), ENG_OP(OnClick_Dn), ENG_OP(OnClick_OK), ENG_OP(OnClick_Cancle))
