#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace eng {
class GuiInput;
}  // namespace eng
class NGuiAttachment;

// The nickname registration dialog: the entered name is checked, confirmed and sent.
class NUserRegistDlg : public NGuiBase {
    ENG_CLASS(NUserRegistDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/Regist/NUserRegistDlgPreFab.prefab";
    // What the input shows before anything is typed.
    static constexpr std::string_view m_InitString = "터치해서 입력";

    eng::Ref<eng::GuiInput> m_Input;
    // A widget of the dialog that follows the scene object of that name (none when empty), found once.
    eng::Ref<NGuiAttachment> m_GuiAttachment;
    std::string m_AttachmentName;
    bool m_InitAttachment = false;

    void Update() override;

    std::string RegistID() const;
    void SetRegistID(std::string value);

    // The first failing rule opens its message and the dialog stays; a good name is confirmed first.
    void OnClick_TryRegist();
    // Back to the first positions of a new account, then the nickname request.
    void Try_Regist();
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NUserRegistDlg, ENG_OP(OnClick_TryRegist), ENG_OP(Try_Regist), ENG_OP(OnClick_Close))
