#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace eng {
class GuiWidget;
}
class NTutoElementGui;
class NTutoLive3DGui;
class NTutoTalkFrameGui;

// The screen of one tutorial step: its elements in playing order, only the current one active, and the talk
// frame, portrait and dark background the current element asks for. Touches move on under a half-second
// lock; after the last element the step asks the overlay to finish.
class NTutoStepGui : public eng::Component {
    ENG_CLASS(NTutoStepGui, eng::Component)
public:
    static constexpr float kClickLock = 0.5f;

    std::vector<eng::Ref<eng::GuiWidget>> m_BottomList;
    // Entries may be empty.
    std::vector<eng::Ref<NTutoElementGui>> m_TutoElementList;
    std::vector<std::optional<NObjectTemplate>> m_TalkFrameList;
    std::vector<std::optional<NObjectTemplate>> m_Live3DList;
    // The step stays on screen when it ends, until its talk frame has faded out.
    bool m_ForceRemain = false;
    int m_TutoElementIndex = 0;
    int m_LastTalkFrameIndex = -1;
    int m_TalkFrameIndex = -1;
    int m_Live3DIndex = -1;
    bool m_ShowBg = false;
    bool m_TryFinishTutorial = false;
    eng::Ref<NTutoLive3DGui> m_TutoLive3DGui;
    eng::Ref<NTutoTalkFrameGui> m_TutoTalkFrameGui;
    float m_ClickLockTime = 0.0f;

    int TutoElementIndex() const { return m_TutoElementIndex; }
    int TalkFrameIndex() const { return m_TalkFrameIndex; }
    int Live3DIndex() const { return m_Live3DIndex; }
    bool ShowBg() const { return m_ShowBg; }
    bool TryFinishTutorial() const { return m_TryFinishTutorial; }
    void SetTryFinishTutorial(bool value) { m_TryFinishTutorial = value; }
    NTutoLive3DGui* TutoLive3DGui() const;
    NTutoTalkFrameGui* TutoTalkFrameGui() const;

    void Start() override;
    void Update() override;

    void SetTutoElement(int tutoElement);
    bool NextTutoElement(int addStep);
    // Ends that element once: a second end of the same element (the step's end, then the tutorial's) does
    // nothing.
    void SetEndTutoElement(int tutoElement);
    NTutoElementGui* GetCurrentTutoElement() const;
    bool IsBattleHolding() const;
    void CloseTutoStepGui();
    void ShowLive3D(int idx);
    void ShowTalkFrame(int idx);
    void ShowBack(bool show);
    virtual void OnClick_NextTutoElement();
    virtual void OnClick_PreTutoElement();
    virtual void OnFinishTutorial();
    virtual void OnNotify_TalkFrameAlpha();
    void DestroySelf();

private:
    NTutoElementGui* ElementAt(int index) const;
    // A touch's move, under the click lock.
    void TouchMove(int addStep);
    // Elements begun and not yet ended.
    std::vector<eng::Ref<NTutoElementGui>> m_Begun;
};

ENG_OPERATIONS(NTutoStepGui, ENG_OP(OnClick_NextTutoElement), ENG_OP(OnClick_PreTutoElement))
