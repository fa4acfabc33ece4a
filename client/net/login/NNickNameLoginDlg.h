#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {
class GuiInput;
}

// The developer builds' desktop login: sign in as an existing account by its user number, or as a new one.
// The title opens it only where the developer login is compiled in and no user id is saved.
class NNickNameLoginDlg : public NGuiBase {
    ENG_CLASS(NNickNameLoginDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/title/NNickNameLoginDlg";

    eng::Ref<eng::GuiInput> m_InputNickname;

    // The typed user number: a decimal unsigned 64-bit number, blanks around it and a leading '+' allowed.
    static std::optional<std::uint64_t> ReadUserSeq(std::string_view text);

    // An unreadable number shows "UserSeq_Err" and stays; 0 does nothing; a number asks who it is and closes.
    void OnClick_Login();
    // A fresh user id, a cleared session and a login with it; the dialog closes in any case.
    void OnClick_NewAccount();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NNickNameLoginDlg, ENG_OP(OnClick_Login), ENG_OP(OnClick_NewAccount))
