#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

class NAbilityGraph;
class NSkillInvenGui;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
struct NCardData;

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiWidget;
}  // namespace eng

// The hero book's detail screen: the preview hero's card, skills, stats or story, its level, enhance and
// grade steps, the dialogs about the hero, and the ways to the evolution chain, the game view, practice,
// special compose, the showcase and back.
class NSceneBooksDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneBooksDetailRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/book/NSceneBooksDetailRootGui";

    static inline eng::Ref<NSceneBooksDetailRootGui> sm_Instance;

    eng::Ref<NSkillInvenGui> m_SkillInven;
    eng::Ref<NUpdateAbilityInfo> m_Ability;
    eng::Ref<NAbilityGraph> m_AbilityGraph;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiLabel> m_lbCardEnhantLevel;
    eng::Ref<eng::SceneObject> m_AbilityView;
    eng::Ref<eng::SceneObject> m_StoryView;
    bool m_IsAbilityView = true;
    eng::Ref<eng::GuiButton> m_BtnDemote;
    eng::Ref<eng::GuiButton> m_BtnPromote;
    eng::Ref<eng::GuiButton> m_BtnCompose;
    eng::Ref<eng::GuiButton> m_BtnEvolution;
    eng::Ref<eng::GuiButton> m_BtnShowcase;
    eng::Ref<eng::SceneObject> m_OpenForum;
    eng::Ref<eng::GuiGrid> m_GridBtns;
    eng::Ref<eng::GuiWidget> m_WgCamCenter;
    bool m_UpdateSkillInven = false;
    // The hero row shown (the preview's, once built), for special compose.
    std::shared_ptr<const NCardData> m_CardData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every panel and button from the manager's preview, in one step.
    eng::Task UpdateGuiCo();
    void SwitchAbilityStory();

    void OnClick_Back();
    void OnClick_Emotion();
    void OnClick_LevelUp();
    void OnClick_LevelDown();
    void OnClick_EnhanceUp();
    void OnClick_EnhanceDown();
    void OnClick_RecommendGears();
    void OnClick_EvolutionInfomation();
    void OnClick_Acquire();
    void OnClick_Story();
    void OnClick_BackStroy();
    void OnClick_Demote();
    void OnClick_Promote();
    void OnClick_GameView();
    void Onclick_Practice();
    void OnClick_OpenForum();
    void OnClick_Showcase();
    // Goes to special compose for the shown hero. A stale hero collection is read again first, so that the
    // compose screen picks its materials from the heroes the server holds: the hero inventory's answer
    // runs this again (`ProceedAfterHeroRefresh`).
    void OnClick_SpecialCompose();
    // The hero inventory's answer: the special compose this screen asked the refresh for goes on. Only a
    // refresh this screen asked for moves it on; any other answer leaves the screen where it is.
    void ProceedAfterHeroRefresh();

    // The screen's template (NBookDetailScene.cpp).
    static void RegisterTemplate();

private:
    void StepGrade(bool promote);
    void Refresh();
    bool m_WaitsForHeroes = false;
};

ENG_OPERATIONS(NSceneBooksDetailRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_Emotion),
               ENG_OP(OnClick_LevelUp), ENG_OP(OnClick_LevelDown), ENG_OP(OnClick_EnhanceUp),
               ENG_OP(OnClick_EnhanceDown), ENG_OP(OnClick_RecommendGears),
               ENG_OP(OnClick_EvolutionInfomation), ENG_OP(OnClick_Acquire), ENG_OP(OnClick_Story),
               ENG_OP(OnClick_BackStroy), ENG_OP(OnClick_Demote), ENG_OP(OnClick_Promote),
               ENG_OP(OnClick_GameView), ENG_OP(Onclick_Practice), ENG_OP(OnClick_SpecialCompose),
               ENG_OP(OnClick_OpenForum), ENG_OP(OnClick_Showcase))
