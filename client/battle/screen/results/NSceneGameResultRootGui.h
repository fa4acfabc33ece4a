/*
 * Declares the result scene's screen, its widget references and the tasks that animate them. The
 * references start empty and are filled by the template builder, so the methods check them before
 * use.
 */
#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiSlider;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The stand-alone result scene's screen: the repeat mark and its count-down, three grade stars, the lobby
// and next buttons.
class NSceneGameResultRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGameResultRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "Resources/Prefabs/UI/GameResult/NSceneGameResultRootGui.prefab";
    static constexpr const char* kStarPath = "Resources/Prefabs/UI/GameResult/StarGrade.prefab";
    // Set in Awake and cleared in OnDestroy if it still points to the same screen.
    static inline eng::Ref<NSceneGameResultRootGui> sm_Instance;

    eng::Ref<eng::GuiButton> m_btnNext;
    eng::Ref<eng::GuiButton> m_btnLobby;
    eng::Ref<eng::GuiSprite> m_SpRepeat;
    eng::Ref<eng::SceneObject> m_BtnRepeat;
    eng::Ref<eng::GuiLabel> m_TxCount;
    // Start value of the repeat count-down in seconds; zero or less shows no number.
    float m_AutoNextTime = 5.0f;
    eng::Ref<eng::GuiGrid> m_StarGradeGrid;
    // While this is empty, the star task ends at once without waiting.
    std::optional<NObjectTemplate> m_StarGradeGuiPrefab;
    eng::Ref<eng::SceneObject> m_UserLevelUpObj;
    eng::Ref<eng::GuiSlider> m_UserExpSlider;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_ChangeToLobby();
    void OnClick_NextStage();
    void OnClick_Repeat();
    void GameRepeat() {}
    void UpdateRewardCardInfo() {}
    void ApplyGameResult() {}
    void OnSetRepeat();
    void UpdateRepeatToggle();
    eng::Task RepeatCountCo();
    eng::Task UpdateUserRewardInfoCo(float waitTime);
    // A grade of zero or less adds no stars.
    eng::Task UpdateGameClearGreadeCo(float waitTime, int grade);

    static void RegisterTemplate();
};

// Buttons name their click methods as text, so renaming a method means changing this list and the
// template builder together.
ENG_OPERATIONS(NSceneGameResultRootGui, ENG_OP(OnClick_ChangeToLobby), ENG_OP(OnClick_NextStage),
               ENG_OP(OnClick_Repeat), ENG_OP(GameRepeat), ENG_OP(UpdateRewardCardInfo),
               ENG_OP(ApplyGameResult), ENG_OP(OnSetRepeat), ENG_OP(UpdateRepeatToggle))
