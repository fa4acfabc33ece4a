#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}

// A talk frame: the speaker's name and a page of words typed out one by one, on unscaled time, so that the
// talk keeps its pace whatever the game speed. The pace and the typing sounds are the tutorial overlay's
// (0.2 s a word and 1 s between pages without one). Without a step screen (the lobby's notification popup)
// the frame stays on its last page once typed.
class NTutoTalkFrameGui : public eng::Component {
    ENG_CLASS(NTutoTalkFrameGui, eng::Component)
public:
    static constexpr float kDefaultWordTime = 0.2f;
    static constexpr float kDefaultPageWaitTime = 1.0f;

    eng::Ref<eng::GuiLabel> m_txTalkBalloon;
    eng::Ref<eng::GuiLabel> m_txTalkName;
    // Pages the frame has typed out; starts at 0 and only grows.
    int m_TalkIndex = 0;
    // Words of the current page shown.
    int m_TalkPos = 0;
    // Words of the page being typed; empty when none is.
    std::vector<std::string> m_TalkWordList;
    float m_UpdateTime = 0.0f;
    float m_UpdatePageWaitTime = 0.0f;
    bool m_TextSound = false;

    void SetTalkName(const std::string& talkName);
    void SetTalkWordList(std::vector<std::string> talkWordList, bool textSound);
    // The typing step, once a frame with the unscaled frame time.
    void UpdateTalkWord(float dt);

    void Update() override;

private:
    void PlayTypingSound();
};

ENG_OPERATIONS(NTutoTalkFrameGui)
