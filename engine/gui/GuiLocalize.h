#pragma once

#include <string_view>

namespace eng {

class TermStore;

// The kit's language-change message: when the terms' language changes, every active component that answers
// to "OnLocalize" hears it, so that a label showing a term takes the new language's text.
class GuiLocalize {
public:
    static constexpr std::string_view kMessage = "OnLocalize";

    // From now on a change of the store's language sends the message (once per store; later calls do nothing).
    static void Follow(TermStore& terms);
    // Sends the message now to every active component that answers to it.
    static void Broadcast();
};

}  // namespace eng
