#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {
class GuiTweenAlpha;
class GuiTweenPosition;
class GuiTweenScale;
}  // namespace eng
class NChapterChangeListener;

// The cover and uncover that hide a world map while it changes chapter. When the cover has ended the chapter
// information is asked for if it is due, and the map builds the chapter at once or when the answer (or its
// failure, or the time-out) arrives; the map then plays the uncover towards the new chapter's place.
class NWorldChapterChangePresentGui : public eng::Component {
    ENG_CLASS(NWorldChapterChangePresentGui, eng::Component)
public:
    // The transition that waits for a chapter's information after its cover; the replies end its wait.
    static inline eng::Ref<NWorldChapterChangePresentGui> sm_Waiting;
    // How long a covered screen waits for the chapter information before it builds the chapter anyway.
    static constexpr float kChapterInfoWaitSeconds = 10.0f;

    // 0-based chapter position whose point the animation uses (the map sets it before the uncover).
    int m_ToChapter = 0;
    // Where the covering layer stands over each chapter position.
    std::vector<eng::Vector2> m_ToPosList;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_TwPos;
    eng::Ref<eng::GuiTweenScale> m_TwScale;
    eng::Vector3 m_FromScale{1.0f};
    eng::Vector3 m_ToScale{1.0f};
    // The map screen (a component that is also a NChapterChangeListener); without one the adventure map's
    // chapter information is asked for and the transition uncovers by itself.
    eng::Ref<eng::Component> m_MapScreen;

    void OnDestroy() override;

    bool Covering() const { return m_Covering; }
    // Starts the cover (covering) or the uncover; skipIn shows the final state at once.
    void SetChapterChangePresent(bool covering, bool skipIn);
    // The end of the animation, wired to the tween's end in the template.
    virtual void OnNotify_EndOfVisible();
    // After waitTime seconds, a transition still covering lets the map build its chapter.
    eng::Task WaitChapterChangePresentCo(float waitTime);
    // A chapter information answer or failure: the waiting transition, when still covering, lets the map
    // build its chapter (a failed request is due again, so the next visit asks once more).
    static void OnChapterChangeInfoEnd();

private:
    NChapterChangeListener* Listener() const;
    // The map builds the chapter; without a map the transition uncovers itself.
    void FinishChapterChange();

    bool m_Covering = false;
    // Counts the covers and uncovers started.
    unsigned m_CoverSerial = 0;
};

ENG_OPERATIONS(NWorldChapterChangePresentGui, ENG_OP(OnNotify_EndOfVisible))
