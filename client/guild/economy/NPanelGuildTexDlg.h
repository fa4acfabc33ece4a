#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The guild's tax ratio: a slider from 0 to the highest ratio (whole per cent, rounded down), applied by the
// players who hold the guild's gold when it changes the ratio.
class NPanelGuildTexDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTexDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildTexDlg_Path;
    static inline eng::Ref<NPanelGuildTexDlg> sm_Instance;
    static void RegisterTemplate();
    // A tax slider at (x, y) under the root with its per-cent label beside it; its change runs the owner's
    // operation of that name. The old edit dialog's tax slider is one too.
    static void AddTaxSlider(eng::SceneObject& root, eng::Component* owner, float x, float y,
                             eng::Ref<eng::GuiSlider>& slider, eng::Ref<eng::GuiLabel>& label,
                             const char* operation = "OnChange_TexSlider");
    // The ratio a slider value stands for: floor(value x the highest ratio), within 0 and the highest.
    static std::uint8_t RatioOf(float value);

    eng::Ref<eng::GuiSlider> m_TexSlider;
    eng::Ref<eng::GuiLabel> m_txTexCurrent;
    eng::Ref<eng::GuiLabel> m_txTexChange;
    eng::Ref<eng::GuiLabel> m_txTexMax;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildTexDlg();
    void OnSlider_Tex();
    void OnClick_TexApply();
    void OnClick_OpenHelp();
    // The slider's ratio.
    int TaxRatio() const;
};

ENG_OPERATIONS(NPanelGuildTexDlg, ENG_OP(OnSlider_Tex), ENG_OP(OnClick_TexApply), ENG_OP(OnClick_OpenHelp))
