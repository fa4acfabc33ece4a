#pragma once

#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}

// The question box with ready-made records, a default title and optional own title and button texts. Each
// box acts on one press only: the first answer runs its record and empties both.
class NMessageBoxYesNo : public NGuiBase {
    ENG_CLASS(NMessageBoxYesNo, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NPanelMessageBoxYesNo.prefab";

    // The box opened last; a destroyed box reads as absent.
    static inline eng::Ref<NMessageBoxYesNo> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TextMessage;
    eng::Ref<eng::GuiLabel> m_lbTitle;
    eng::Ref<eng::GuiLabel> m_lbYes;
    eng::Ref<eng::GuiLabel> m_lbNo;
    NMessageBoxSlots::Record m_EventYes;
    NMessageBoxSlots::Record m_EventNo;
    bool m_bOnClick = false;

    // The new box, or null without a manager or a copy (the records then never run).
    static NMessageBoxYesNo* OpenMessageBoxYesNo(std::string_view txMessage,
                                                 const NMessageBoxSlots::Record& yesEvent,
                                                 const NMessageBoxSlots::Record& noEvent);
    static NMessageBoxYesNo* OpenMessageBoxYesNo(std::string_view title, std::string_view txMessage,
                                                 const NMessageBoxSlots::Record& yesEvent,
                                                 const NMessageBoxSlots::Record& noEvent);
    // Empty button texts keep the default ones.
    static NMessageBoxYesNo* OpenMessageBoxYesNo(std::string_view title, std::string_view txMessage,
                                                 std::string_view txBtnYes, std::string_view txBtnNo,
                                                 const NMessageBoxSlots::Record& yesEvent,
                                                 const NMessageBoxSlots::Record& noEvent);

    std::string MESSAGE() const;
    void SetMESSAGE(std::string_view text);
    void SetTxTitle(std::string_view text);
    void SetTxYes(std::string_view text);
    void SetTxNo(std::string_view text);

    void OnClick_Yes();
    void OnClick_No();
    // Closes without an answer: both records are dropped unrun.
    void CloseMessageBox();

    static void RegisterTemplate();

private:
    void Answer(bool yes);
};

ENG_OPERATIONS(NMessageBoxYesNo, ENG_OP(OnClick_Yes), ENG_OP(OnClick_No), ENG_OP(CloseMessageBox))
