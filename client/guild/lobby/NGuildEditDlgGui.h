#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiInput;
class GuiLabel;
class GuiSlider;
class GuiToggle;
}  // namespace eng

// The older guild edit dialog: notice, introduction, public or by request and the tax ratio of the own
// guild, and its closure by the master.
class NGuildEditDlgGui : public NGuiBase {
    ENG_CLASS(NGuildEditDlgGui, NGuiBase)
public:
    static inline eng::Ref<NGuildEditDlgGui> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<eng::GuiInput> mNotice;
    eng::Ref<eng::GuiInput> mIntroduction;
    eng::Ref<eng::GuiToggle> mPublic;
    eng::Ref<eng::GuiToggle> mPrivate;
    eng::Ref<eng::GuiLabel> m_TxTex;
    eng::Ref<eng::GuiSlider> m_TexSlider;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_Destroy();
    void OnDestroyGuild();
    // Sends what the player's authorities allow to change (join setting, notice and introduction, tax),
    // then closes.
    void OnClick_Save();
    void OnClick_GuildInfo() {}
    void OnChange_TexSlider();
    // The slider's ratio as a whole per cent, 0..100.
    int TaxRatio() const;
};

ENG_OPERATIONS(NGuildEditDlgGui, ENG_OP(OnClick_Destroy), ENG_OP(OnDestroyGuild), ENG_OP(OnClick_Save),
               ENG_OP(OnClick_GuildInfo), ENG_OP(OnChange_TexSlider))
