#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoElementGui.h"

#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NPlayer;
class NSkillInvenGui;
class NUpdateCardInstInfo;
namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// Elements over the lobby's adventure school (the beginner missions) and the attendance hero-choice post.

// From the lobby into the school dialog and its detail shortcut, then the hero-choice post in the post box.
class NTutoEle_ToSchool : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ToSchool, NTutoElementGui)
public:
    // Element 9's pointer waits this long (scaled time) before it shows.
    static constexpr float kConfirmPointerDelay = 0.3f;

    // The element's own copies of the hero choice's cards (template settings): a card widget template, the
    // grid and scroll view that hold the copies, the chosen hero's skill panel, a model-less unit for it and
    // its card widget. They only show: nothing reaches a request or an inventory through them.
    std::optional<NObjectTemplate> m_HeroCardInfoGuiPrefab;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    eng::Ref<NPlayer> m_Player;
    eng::Ref<NUpdateCardInstInfo> m_SelectCardInfo;
    std::optional<std::vector<eng::Ref<NUpdateCardInstInfo>>> m_HeroCardList;
    bool m_InitChooseList = false;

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
    // Element 8: the copies follow the choice dialog's cards and their selection.
    void UpdateHeroCopies();
    void ClearHeroCopies();
    void ShowChosen(const NUpdateCardInstInfo& chosen);

    bool m_SkipRequested = false;
    bool m_ReportedBadCopy = false;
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
