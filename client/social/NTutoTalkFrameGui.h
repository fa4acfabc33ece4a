#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiTweenAlpha;
class GuiTweenPosition;
class SceneObject;
}  // namespace eng
class NTutoStepGui;

// A talk frame: the speaker's name and a page of words typed out one by one, on unscaled time, so that the
// talk keeps its pace whatever the game speed. The pace and the typing sounds are the tutorial overlay's
// (0.2 s a word and 1 s between pages without one). With a step screen the frame asks the current element
// for its next page when one ends; without one (the lobby's notification popup) it stays on its last page.
class NTutoTalkFrameGui : public NGuiBase {
    ENG_CLASS(NTutoTalkFrameGui, NGuiBase)
public:
    static constexpr float kDefaultWordTime = 0.2f;
    static constexpr float kDefaultPageWaitTime = 1.0f;

    // Fades the frame out on close; its end calls OnNotify_TalkFrameAlpha.
    eng::Ref<eng::GuiTweenAlpha> m_TalkFrameAlpha;
    eng::Ref<eng::GuiLabel> m_txTalkBalloon;
    eng::Ref<eng::GuiLabel> m_txTalkName;
    eng::Ref<eng::SceneObject> m_BtnObj;
    // The press animation of a touch.
    eng::Ref<eng::GuiTweenPosition> m_TwPos;
    // Pages the frame has typed out; starts at 0 and only grows.
    int m_TalkIndex = 0;
    // Words of the current page shown.
    int m_TalkPos = 0;
    // Words of the page being typed; empty when none is.
    std::vector<std::string> m_TalkWordList;
    float m_UpdateTime = 0.0f;
    float m_UpdatePageWaitTime = 0.0f;
    bool m_TextSound = false;
    eng::Ref<NTutoStepGui> m_TutoStepGui;
    bool m_InitTalkBasePos = false;
    eng::Vector3 m_TalkBasePos{0.0f};

    NTutoStepGui* TutoStepGui() const;
    void SetTutoStepGui(NTutoStepGui* step);

    void SetTalkName(const std::string& talkName);
    void ShowTalkBtn(bool show);
    // Fades out and destroys the frame (at once without a fade).
    void CloseTalkFrameGu();
    void OnNotify_TalkFrameAlpha();
    // A touch on the frame: the press animation, then the step screen's next (under its click lock).
    virtual void OnClick_NextTutoElement();
    void SetTalkWordList(std::vector<std::string> talkWordList, bool textSound);
    // The typing step, once a frame with the unscaled frame time.
    void UpdateTalkWord(float dt);

    void Update() override;

private:
    void PlayTypingSound();
};

ENG_OPERATIONS(NTutoTalkFrameGui, ENG_OP(OnNotify_TalkFrameAlpha), ENG_OP(OnClick_NextTutoElement))
