#pragma once

#include "engine/core/Component.h"
#include "engine/text/TimeSpan.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

// The running tutorial's screen. What the battle asks of it so far: whether a tutorial is playing (its data
// is loaded), which holds the battle's wave timers and lets a won wave wait. The tutorial requests read the
// run's key and play time from it and end it after a skip.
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
    // The key of the playing run, from its start answer; the clear sends it back.
    std::string m_TutoGameKey;
    // Seconds of unscaled time the playing tutorial has run.
    float m_fTutoPlayTime = 0.0f;
    // The step on screen keeps the overlay after its tutorial ends, unless the end is forced.
    bool m_bRemainOverlay = false;

    void Update() override;
    eng::TimeSpan GetTutoPlayTime() const { return eng::TimeSpan::FromSeconds(m_fTutoPlayTime); }
    // Ends the playing tutorial, gives the game its speed back and removes the overlay (a forced end even
    // when the step would keep it).
    void FinishTutorial(bool force);
};

ENG_OPERATIONS(NTutorialManagerGui)
