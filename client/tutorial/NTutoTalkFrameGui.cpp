#include "client/tutorial/NTutoTalkFrameGui.h"

#include "engine/gui/GuiLabel.h"

void NTutoTalkFrameGui::SetTalkName(const std::string& name) {
    if (eng::GuiLabel* label = m_lbName.Get()) {
        label->SetText(name);
    }
}

void NTutoTalkFrameGui::SetTalkWordList(std::vector<std::string> words, bool typingSound) {
    m_WordList = std::move(words);
    m_TypingSound = typingSound;
    std::string line;
    for (const std::string& word : m_WordList) {
        line += line.empty() ? word : " " + word;
    }
    if (eng::GuiLabel* label = m_lbTalk.Get()) {
        label->SetText(line);
    }
}
