#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace eng {
class GuiInput;
}

// Beside the chat window's input field: checks, censors and sends what the player typed.
class NChatInput : public eng::Component {
    ENG_CLASS(NChatInput, eng::Component)
public:
    eng::Ref<eng::GuiInput> mInput;

    // A developer account's console takes the text as a command (true: not sent as chat); filled by the
    // developer tools.
    static inline std::function<bool(const std::string& text)> sm_ConsoleCommandQuery;

    void Start() override;
    // Sends the field's text. A line typed while the connection is down stays in the field, with a tip.
    void OnSubmit();
    // The text to send, or the empty text.
    std::string Verification();
};

ENG_OPERATIONS(NChatInput, ENG_OP(OnSubmit))
