#pragma once

#include "client/app/NSceneStage.h"
#include "client/battle/NGameMode.h"
#include "client/battle/NGameState.h"
#include "client/shop/WealthType.h"
#include "engine/core/Component.h"

// The battle's state machine, present only in a battle scene. So far it holds the state and the mode that
// screens outside the battle read.
class NGameManager : public eng::Component {
    ENG_CLASS(NGameManager, eng::Component)
public:
    // The running battle's manager, or none outside battles.
    static inline eng::Ref<NGameManager> sm_GameManager;

    NGameState m_GameState = NGameState::NGameState_None;
    NGameMode m_GameMode = NGameMode::None;

    void Awake() override;
    void OnDestroy() override;

    NGameState GetGameState() const { return m_GameState; }
    NGameMode GetGameMode() const { return m_GameMode; }
    // The screen a battle of the mode returns to.
    NSceneStage GetSceneStage() const;
    // The auto-charging currency the mode spends; None for a mode that spends none.
    WealthType GetWealthByMode() const;

    // The stage being tried, as the battle flow set it: its world (0 outside the adventure mode), its
    // chapter factor and its difficulty level plus 1. The monster markers grow with them.
    int m_StageWorld = 0;
    float m_StageFactor = 0.0f;
    int m_StageDifficult = 0;
    int GetStageWorldByGameMode() const { return m_StageWorld; }
    float GetStageFactorByGameMode() const { return m_StageFactor; }
    int GetStageDifficultByGameMode() const { return m_StageDifficult; }

    // Whether models are wanted in their battle form: a battle still running (before the clear), or a
    // challenge or friend PvP battle at any state.
    static bool IsGameModel();
};

ENG_OPERATIONS(NGameManager)
