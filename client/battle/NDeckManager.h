#pragma once

#include "client/battle/NCardManager.h"

// The player's side of a battle: spawns the player's troop by game mode, tests for defeat every frame and
// moves on to the next troop or to the lost battle.
class NDeckManager : public NCardManager {
    ENG_CLASS(NDeckManager, NCardManager)
public:
    // The battle's player side, or none outside battles.
    static inline eng::Ref<NDeckManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PrepairNextWave() override;
    void OnNotify_PlayerState(NPlayer* nPlayer) override;
    void SetBattleTargetPosition() override;

    // Whether the player's side counts as beaten.
    bool IsAnnihilation();

    // The spawners by game mode; each runs on the battle manager's object.
    eng::Task SpawnDeckCo();
    eng::Task SpawnInvadeDeckCo(float waitTime);
    eng::Task SpawnInfinityDeckCo();
    eng::Task SpawnGuildWarDeckCo();
    eng::Task SpawnSurvivalDeckCo();
    eng::Task SpawnChallengeDeckCo();
    eng::Task SpawnGameViewCo();
    eng::Task SpawnRaidCo();
    eng::Task SpawnRoadTrialDeckCo();
    eng::Task SpawnOverrideDeckCo(int waveIdx);
    eng::Task TroopSpawnDeckCo(TroopType troopType);
};

ENG_OPERATIONS(NDeckManager)
