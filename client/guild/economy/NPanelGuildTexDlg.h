#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiInput;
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

// The tax at a glance: the ratio and the guild's gold, and the way to the tax dialog.
class NPanelGuildTexHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTexHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildTexHelpDlg.prefab";
    static inline eng::Ref<NPanelGuildTexHelpDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_GuildTex;
    eng::Ref<eng::GuiLabel> m_GuildGold;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildTexHelpDlg();
    void OnClick_GuildTexEdit();
    // Pushes the tax dialog on the guild manager when none is open.
    static void OpenTexDlg();
};

ENG_OPERATIONS(NPanelGuildTexHelpDlg, ENG_OP(OnClick_GuildTexEdit))

// A deposit form: it reads its input and sends nothing (no request of the game takes a deposit).
class NGuildDepositDlgGui : public NGuiBase {
    ENG_CLASS(NGuildDepositDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildDepositDlgGui.prefab";
    static inline eng::Ref<NGuildDepositDlgGui> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiInput> mUIInput;

    void Start() override;
    void OnDestroy() override;
    void OnClick_Ok();
};

ENG_OPERATIONS(NGuildDepositDlgGui, ENG_OP(OnClick_Ok))
