#pragma once

#include "client/battle/NCardManager.h"

#include <vector>

struct NDropInfo;

// The enemy side of a battle: spawns each wave by game mode, tests the wave's goal every frame and leads
// to the next wave or to victory; places traps, epic monsters and the drops the enemies carry.
class NEnemyManager : public NCardManager {
    ENG_CLASS(NEnemyManager, NCardManager)
public:
    // The battle's enemy side, or none outside battles.
    static inline eng::Ref<NEnemyManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PrepairNextWave() override;
    void OnSpawnDeck() override;
    eng::Vector3 GetBattlePosition(int waveIdx, std::uint8_t deckSlotPos) override;
    void OnNotify_PlayerState(NPlayer* nPlayer) override;
    void CreateDeckGauge(bool initActive) override;
    using NCardManager::CreateDeckGauge;
    void SetBattleTargetPosition() override;

    // Wave spawners by game mode.
    eng::Task SpawnWaveCo(float waitTime, bool spawnEff, bool randOff);
    eng::Task SpawnSurvivalWaveCo(float waitTime, bool spawnEff, bool randOff);
    eng::Task SpawnInvadeWave();
    eng::Task SpawnGuildWar();
    eng::Task SpawnChallengeWave();
    eng::Task SpawnRoadTrialWave();
    virtual eng::Task SpawnGameViewWave();
    // Adds the living enemies to the main camera's chase list.
    void AddChaceList();

    // The current wave's goal test; may start a sub-wave or disable the remaining enemies.
    bool IsAnnihilation();
    // Waits while a tutorial plays, then acts on the met goal.
    eng::Task PrepairNextWaveCo();

    // Traps, epic monsters and drop carriers.
    eng::Task SpawnTrapCo();
    eng::Task TrapSocialCo(NPlayer* nPlayer, int social);
    // Marks drop carriers among the records; those that receive a drop leave the list.
    void AssignedDrop(NDropInfo& dropInfo, RecordList& randPlayerList);
};

ENG_OPERATIONS(NEnemyManager)
