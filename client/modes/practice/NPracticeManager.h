#pragma once

#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

class NCardInstance;

// The practice battle's manager: the real-time battle of the game-view mode against an enemy troop the
// player composes, on the game-view stage for the whole battle, never talking to the game server. It adds
// the enemy deck list the enemy side spawns from, the re-spawn of both sides and the target pick dialog.
class NPracticeManager : public NRealTurnGameManager {
    ENG_CLASS(NPracticeManager, NRealTurnGameManager)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneGameView";
    static void RegisterScene();

    // The target pick dialog (scene setting).
    std::optional<NObjectTemplate> m_PracticeTargetPickPreFab;
    static inline eng::Ref<NPracticeManager> sm_Instance;

    // The enemy troop, copies only, each with its deck slot.
    std::vector<std::shared_ptr<NCardInstance>>& EnemyDeckList() { return m_EnemyDeckList; }

    void Awake() override;
    // Records the game-view stage, runs the battle's start, then mirrors the selected heroes into the enemy
    // troop (copies in reserved battle numbers, each given its selection position as slot when it has none).
    void Start() override;
    // The battle start's SceneStage_Game is ignored: the stage stays SceneStage_GameView.
    void SetCurrentStage(NSceneStage curStage) override;
    void OnDestroy() override;
    virtual void OpenPracticeTagetPickDlg();

    // Rebuilds both sides: buffs ended, gauges remade, skills ready, the camera chasing every unit, the turn
    // queue emptied and the battle begun again; one step a frame behind the blocking loading panel.
    eng::Task SpawnInitCo();
    eng::Task SpawnEnemyCo(float waitTime);

private:
    std::vector<std::shared_ptr<NCardInstance>> m_EnemyDeckList;
};

ENG_OPERATIONS(NPracticeManager, ENG_OP(OpenPracticeTagetPickDlg))
