#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <string>

namespace eng {
class GuiInput;
class GuiLabel;
}  // namespace eng

// The guild notice's editor.
class NPanelGuildNoticeDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildNoticeDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildNoticeDlg_Path;
    static inline eng::Ref<NPanelGuildNoticeDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxGuildNotice;
    // The notice's input, whose label is m_TxGuildNotice.
    eng::Ref<eng::GuiInput> m_NoticeInput;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildNoticeDlg();
    void OnClick_GuildNotice();
    void OnSubmit_GuildNotice() {}
    // Why the text may not become the notice (a message key), or empty.
    static std::string Refusal(const std::string& text);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildNoticeDlg, ENG_OP(OnClick_GuildNotice), ENG_OP(OnSubmit_GuildNotice))
