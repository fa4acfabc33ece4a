#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The guild's tax ratio: a slider from 0 to the highest ratio, applied by the players who hold the guild's
// gold.
class NPanelGuildTexDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTexDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildTexDlg_Path;
    static inline eng::Ref<NPanelGuildTexDlg> sm_Instance;
    static void RegisterTemplate();
    // A tax slider at (x, y) under the root with its per-cent label beside it; its change runs the owner's
    // OnChange_TexSlider. The old edit dialog's tax slider is one too.
    static void AddTaxSlider(eng::SceneObject& root, eng::Component* owner, float x, float y,
                             eng::Ref<eng::GuiSlider>& slider, eng::Ref<eng::GuiLabel>& label);

    eng::Ref<eng::GuiSlider> m_TexSlider;
    eng::Ref<eng::GuiLabel> m_TxTex;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnChange_TexSlider();
    void OnClick_TexApply();
    // The slider's ratio in whole per cent, 0 to the highest ratio.
    int TaxRatio() const;
};

ENG_OPERATIONS(NPanelGuildTexDlg, ENG_OP(OnChange_TexSlider), ENG_OP(OnClick_TexApply))
