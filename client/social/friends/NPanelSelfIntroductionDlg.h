#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

namespace eng {
class GuiInput;
}  // namespace eng

// The self-introduction dialog: the player writes the text friends see; the send button refuses an empty
// text, one outside the allowed length and one with a listed bad word, each in a notice box.
class NPanelSelfIntroductionDlg : public NGuiBase {
    ENG_CLASS(NPanelSelfIntroductionDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/friend/NPanelSelfIntroductionDlg.prefab";
    static inline eng::Ref<NPanelSelfIntroductionDlg> sm_Instance;

    eng::Ref<eng::GuiInput> m_Input;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Sends the text and closes, or shows why it cannot be sent.
    void OnClick_Send();

    // Why the text cannot be sent (the message shown), or empty when it can.
    static std::string Refusal(std::string_view text);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelSelfIntroductionDlg, ENG_OP(OnClick_Send))
