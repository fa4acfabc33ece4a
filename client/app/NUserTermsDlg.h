#pragma once

#include "client/gui/NGuiBase.h"

#include <string_view>

namespace eng {
class GuiButton;
class GuiToggle;
class GuiTweenAlpha;
}  // namespace eng
class NGreeWebview;

// The user terms: two documents in web views; OK is enabled only while both agreement toggles are on.
// Accepting stores the acceptance and closes the dialog; on a phone the sign-in starts.
class NUserTermsDlg : public NGuiBase {
    ENG_CLASS(NUserTermsDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/title/NUserTermsVoskoDlg.prefab";

    static inline eng::Ref<NUserTermsDlg> sm_Instance;

    eng::Ref<NGreeWebview> m_view1;
    eng::Ref<NGreeWebview> m_view2;
    eng::Ref<eng::GuiButton> m_BtnOk;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaBtnOk;
    eng::Ref<eng::GuiToggle> m_TermToggle1;
    eng::Ref<eng::GuiToggle> m_TermToggle2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Nothing when the button already is in that state; else the fade restarts and the state changes.
    void OkButtonEnable(bool btn);
    void OnClick_TermCheck();
    void SetURL(std::string_view viewurl1, std::string_view viewurl2);
    void OnClick_Ok();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NUserTermsDlg, ENG_OP(OnClick_Ok), ENG_OP(OnClick_TermCheck))
