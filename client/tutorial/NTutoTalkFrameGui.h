#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}

// A talk frame: the speaker's name and the words of the line. The typing out of the words belongs to the
// tutorials; until they come the whole line shows at once.
class NTutoTalkFrameGui : public eng::Component {
    ENG_CLASS(NTutoTalkFrameGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_lbName;
    eng::Ref<eng::GuiLabel> m_lbTalk;
    std::vector<std::string> m_WordList;
    bool m_TypingSound = false;

    void SetTalkName(const std::string& name);
    void SetTalkWordList(std::vector<std::string> words, bool typingSound);
};

ENG_OPERATIONS(NTutoTalkFrameGui)
