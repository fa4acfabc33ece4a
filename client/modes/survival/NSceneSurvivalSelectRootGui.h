#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NSurvivalInfoGui;
class NSurvivalRankerListGui;
namespace eng {
class GuiLabel;
}

// The death temple select screen: the league panel, the rankings and the reward table; it starts a run, or
// claims the kept run's reward instead, claims the season reward, and keeps the information fresh.
class NSceneSurvivalSelectRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneSurvivalSelectRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneSurvivalSelectRootGui> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/survival/NSceneSurvivalSelectRootGuiPreFab.prefab";

    std::optional<NObjectTemplate> m_PanelSurvivalReward;
    eng::Ref<NSurvivalInfoGui> m_SurvivalInfoGui;
    std::vector<eng::Ref<NSurvivalRankerListGui>> m_SurvivalRankListGui;
    eng::Ref<eng::SceneObject> m_BtnSurvivalGameObj;
    eng::Ref<eng::SceneObject> m_BtnSurvivalRewardObj;
    eng::Ref<eng::GuiLabel> m_TxSurvivalScore;
    // The season reward's claim was sent from this screen: further taps are ignored.
    bool m_SurvivalReward = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuiBySurvivalInfo();
    // The ready panel's start: the battle's own checks and the start request.
    void StartSurvivalGame();
    void OnClick_PreStage();
    void OnClick_StartSurvival();
    void OnClick_SurvivalReward();
    void OnClick_ChangeSurvivalDeck();
    void OnClick_RewardInfo();
    void OnClick_SeasonReward();
    void OnClick_Help();
    void OnNotifyNoDeckSuvivalGame();
};

ENG_OPERATIONS(NSceneSurvivalSelectRootGui, ENG_OP(OnClick_PreStage), ENG_OP(OnClick_StartSurvival),
               ENG_OP(OnClick_SurvivalReward), ENG_OP(OnClick_ChangeSurvivalDeck), ENG_OP(OnClick_RewardInfo),
               ENG_OP(OnClick_SeasonReward), ENG_OP(OnClick_Help), ENG_OP(OnNotifyNoDeckSuvivalGame),
               ENG_OP(StartSurvivalGame))
