#pragma once

#include "client/tutorial/NTutoElementGui.h"

// Elements over the lobby's adventure school (the beginner missions) and the attendance hero-choice post.

// From the lobby into the school dialog and its detail shortcut, then the hero-choice post in the post box.
class NTutoEle_ToSchool : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ToSchool, NTutoElementGui)
public:
    // Element 9's pointer waits this long (scaled time) before it shows.
    static constexpr float kConfirmPointerDelay = 0.3f;

    eng::Ref<eng::SceneObject> m_BtnPost;
    eng::Ref<eng::Component> m_PostObjectGui;
    bool m_InitPostSort = false;
    float m_ProcTime = 0.0f;

    // The skip request for a post box without a hero-choice post went out.
    bool SkipRequested() const { return m_SkipRequested; }

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
    bool DoPreTutoElement() override;

private:
    // Element 0: an attendance reward due today ends the tutorial; a choice post being chosen jumps on.
    void BeginFirst();
    void SearchPost();
    void ShowPointer(bool show);

    bool m_SkipRequested = false;
};

// The mission in the lobby's school popup: its reward, its shortcut and the right-hand folder, each on an
// element number (element index + 1) set in the template; 0 or less = never.
class NTutoEle_SchoolPopup : public NTutoElementGui {
    ENG_CLASS(NTutoEle_SchoolPopup, NTutoElementGui)
public:
    int m_AttachRewardEleStep = 0;
    int m_AttachShotCutEleStep = 0;
    int m_OpenTabStep = 0;
    // The element's own copy of the popup's mission entry.
    eng::Ref<eng::Component> m_AdcSchoolObjGui;

    void Update() override;
    bool DoNextTutoElement() override;
};

// One behaviour, three tutorials.
class NTutoEle_ToAdvSchool : public NTutoEle_SchoolPopup {
    ENG_CLASS(NTutoEle_ToAdvSchool, NTutoEle_SchoolPopup)
};
class NTutoEle_ToHeroSchool : public NTutoEle_SchoolPopup {
    ENG_CLASS(NTutoEle_ToHeroSchool, NTutoEle_SchoolPopup)
};
class NTutoEle_ToItemSchool : public NTutoEle_SchoolPopup {
    ENG_CLASS(NTutoEle_ToItemSchool, NTutoEle_SchoolPopup)
};

ENG_OPERATIONS(NTutoEle_ToSchool)
ENG_OPERATIONS(NTutoEle_SchoolPopup)
ENG_OPERATIONS(NTutoEle_ToAdvSchool)
ENG_OPERATIONS(NTutoEle_ToHeroSchool)
ENG_OPERATIONS(NTutoEle_ToItemSchool)
