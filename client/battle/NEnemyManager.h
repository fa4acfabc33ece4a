#pragma once

#include "client/battle/NCardManager.h"
#include "client/model/battle/NTryGameData.h"

#include <memory>
#include <vector>

struct NCardData;
struct NSpawnTroopData;
struct NStageData;
struct NTroopData;

// The enemy side of a battle: spawns each wave by game mode, tests the wave's goal every frame and leads
// to the next wave or to victory; places traps, epic monsters and the drops the enemies carry.
class NEnemyManager : public NCardManager {
    ENG_CLASS(NEnemyManager, NCardManager)
public:
    using NDropInfo = NTryGameData::NDropInfo;

    // The battle's enemy side, or none outside battles.
    static inline eng::Ref<NEnemyManager> sm_Instance;

    // Where a wave's enemies drop their coins, cards and items.
    static constexpr const char* kCoinDropPath = "bundle/shape/effect/sceneEff/fxIngame_Coin.prefab";
    static constexpr const char* kHighCardDropPath = "bundle/shape/effect/sceneEff/fxIngame_Card_red.prefab";
    static constexpr const char* kNorCardDropPath = "bundle/shape/effect/sceneEff/fxIngame_Card_grey.prefab";
    static constexpr const char* kHighItemDropPath = "bundle/shape/effect/sceneEff/fxIngame_Item_red.prefab";
    static constexpr const char* kNorItemDropPath = "bundle/shape/effect/sceneEff/fxIngame_Item_grey.prefab";
    static constexpr const char* kVitalGaugePath = "bundle/gui/ingame/NEnemyVitalGaugePreFab.prefab";
    // The death temple's stages are numbered from this base by wave.
    static constexpr int kSurvivalStageBase = 70000;
    // The road trial's difficulty buff.
    static constexpr int kRoadTrialBuffIndex = 80001;

    void Awake() override;
    void Start() override;
    // Tests the wave's goal while the battle proper runs, and acts on it once it is met.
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

    // The level of a table enemy on a wave: the stage level, divided among the sub-waves of the wave goals
    // that bring several; at least 1.
    static int WaveLevel(int stageLevel, const NSpawnTroopData& wave);

private:
    // A table enemy of a troop slot: a battle-only sequence number, the wave's level, the stage's skill level
    // on its skills other than the base ones, and its deck slot.
    static std::shared_ptr<NCardInstance> MakeTableHero(std::shared_ptr<const NCardData> cardRow,
                                                        const NStageData& stage, const NSpawnTroopData& wave,
                                                        int slotIndex);
    // Spawns the slots of a troop row as table enemies, 0.2 s apart; the spawned records join the list.
    eng::Task SpawnTroopCo(const NTroopData& troop, const NStageData& stage, const NSpawnTroopData& wave,
                           bool spawnEff, bool randOff, RecordList& spawned);
    // The wave row the goal reads, and its purpose (Eliminate without a row); stage holds the row's stage for
    // as long as the caller reads the row.
    const NSpawnTroopData* CurrentWaveRow(std::shared_ptr<const NStageData>& stage) const;
    // How many roster records are finished, and whether all are.
    int FinishedCount() const;
    bool AllFinished() const { return FinishedCount() >= static_cast<int>(m_PlayerList.size()); }
    // The one-second countdown of the time goals; spawnEvery > 0 starts a sub-wave at its multiples.
    void TickSecond(int spawnEvery);
    void StartSubWave(float waitTime);
    void StartNextSubWaveAfterWait(const NSpawnTroopData* waveRow);
    void DisableRemainingEnemies();
    void WinSteps();
    void HideBattleGui();
    void OpenSurvivalInterval();
};

ENG_OPERATIONS(NEnemyManager)
