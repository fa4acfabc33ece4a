#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
}

// The running tutorial's screen. What the battle asks of it so far: whether a tutorial is playing (its data
// is loaded), which holds the battle's wave timers and lets a won wave wait.
class NTutorialManagerGui : public eng::Component {
    ENG_CLASS(NTutorialManagerGui, eng::Component)
public:
    static inline eng::Ref<NTutorialManagerGui> sm_Instance;

    // The loaded tutorial's index; 0 while none is loaded.
    int m_TutorialIndex = 0;
    // The talk frames' pace: seconds a word and between pages, and the typing sounds.
    float m_TutoTalkUpdateTime = 0.2f;
    float m_TutoTalkPageWaitTime = 1.0f;
    std::vector<std::shared_ptr<eng::AudioClip>> m_TutoTalkSoundList;

    void Awake() override;
    void OnDestroy() override;
    bool IsTutoPlaying() const { return m_TutorialIndex > 0; }
    // The playing tutorial's index; 0 while none plays.
    int TutoIndex() const { return m_TutorialIndex; }
    // Whether a tutorial manager exists and plays one.
    static bool IsPlaying() { return sm_Instance && sm_Instance->IsTutoPlaying(); }
    // Ends the playing tutorial (completed or not); the battle finishes it unfinished when it is won.
    // The end lets the offers without conditions show.
    void FinishTutorial(bool completed);
};

ENG_OPERATIONS(NTutorialManagerGui)
