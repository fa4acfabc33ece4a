#pragma once

#include "client/gui/NManagerBase.h"

// The death temple select scene's manager: it puts the death temple on the stage stack and leads to the
// stage below, the deck scene, the battle and the season reward's claim.
class NSurvivalManager : public NManagerBase {
    ENG_CLASS(NSurvivalManager, NManagerBase)
public:
    static inline eng::Ref<NSurvivalManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/survival/sceneSurvivalSelect";
    // The select and deck scenes with their screens and dialogs.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Each scene change is dropped while a screen fade runs.
    void ChangeToPreSceneStage();
    void ChangeToSurvivalDeck();
    void StartSurvivalGame();
    void SurvivalSeasonReward();
};

ENG_OPERATIONS(NSurvivalManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToSurvivalDeck),
               ENG_OP(StartSurvivalGame), ENG_OP(SurvivalSeasonReward))
