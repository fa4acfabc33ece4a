#pragma once

#include "client/battle/NGameManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

struct NCutSceneData;
struct NSkillData;

// The battle manager of the real-time battle scene: its frame (the base step, then AI thinking, the turn
// queue and AI updates), the player side's spawner per mode, the wave intro with its readiness wait, the
// battle begin and end of every wave, and the defeat report.
class NRealTurnGameManager : public NGameManager {
    ENG_CLASS(NRealTurnGameManager, NGameManager)
public:
    // One unit waiting for its turn, with the skill it was queued with (may be none).
    struct NQueueInfo {
        eng::Ref<NPlayer> m_Player;
        const NSkillData* m_SkillData = nullptr;
    };

    static inline eng::Ref<NRealTurnGameManager> sm_RtInstance;

    // Seconds of game time before the intro of every wave after the first (scene setting).
    float m_WaveWaitTime = 0.0f;
    // The stage intro's camera path (scene setting), or none.
    eng::Ref<eng::SceneObject> m_CamIntroPath;
    std::vector<NQueueInfo> m_QueuePlayerList;
    // The arena object placed between the two sides at each battle begin (scene setting; none places none),
    // and its current instance.
    std::optional<NObjectTemplate> m_BattleCagePrefab;
    eng::Ref<eng::SceneObject> m_BattleCageObj;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool EnableBattle() const { return m_EnableBattle; }
    void SetBattleEnable(bool pause) override { m_EnableBattle = pause; }

    void SetGameState(NGameState gameState) override;
    void OnGameState_GameBegin() override;
    void OnGameState_IntroStage() override;
    void OnGameState_WaveCutScene() override;
    void OnGameState_WaveClearCutScene() override;
    void OnGameState_CutScene() override;
    void OnGameState_IntroWave() override;
    void OnGameState_BattleBegin() override;
    void OnGameState_BattleEnd() override;
    void OnGameState_SpawnTroop() override;
    void OnGameState_GameOverWait() override;
    void OnGameState_GameOver() override;
    void OnGameState_GameFail() override;

    void OnNotify_OnSpawnDeck(bool force) override;
    // Leaving the battle: its buffs end, a guild-war attack still running tells the server it was given up,
    // and the battle goes to its clear state.
    void OnGameExitGame() override;

    void ProcQueue() override;
    void AddTurnQueue(NPlayer* queuePlayer, const NSkillData* skillData) override;
    void ClearTurnQueue(NPlayer* nPlayer) override;
    void ClearTurnQueue() override;
    bool ExistTurnQueue() const { return !m_QueuePlayerList.empty(); }
    void ThinkAi() override;
    void UpdateAi() override;
    void SetBattleTargetPosition();
    void ClearSpawnRoot() override;

    // The wave intro after its wait: the units walk to their spots and the wave spawns.
    eng::Task OnGameState_IntroWaveCo(float waitTime);
    // Plays the wave's cut-scene from its first step after the wait.
    eng::Task OnGameState_WaveCutSceneCo(float waitTime, std::shared_ptr<const NCutSceneData> cutScene);
    // Enters the battle once the player's units stand ready, nothing plays and nothing holds the battle.
    eng::Task IntroWaveCo_BattleBeginCo(float waitTime);

    // Victory, defeat and exit.
    void OnGameState_GameClear() override;
    void OnGameState_GameItemReward() override;
    void OnGameState_GameReward() override;
    void SetVictoryCamera() override;
    // The victory poses and the clear panel, then (but in quest mode) the reward state after the clear time.
    eng::Task OnGameState_GameClearCo(float waitTime);
    eng::Task OnGameState_GameClearVictoryCamera(float waitTime);
    eng::Task DelayGameReward(float waitTime);
    // The mode's clear and reward panels (empty for a mode that shows none).
    static std::string_view ClearGuiPath(NGameMode mode);
    static std::string_view RewardGuiPath(NGameMode mode);
    void ChangePreStage() override;
    eng::Task ChangePreStage(float time);
    void ChangeToNext(bool clear) override;
    // Whether this battle has already sent its result request (defeat or exit).
    bool ResultSent() const { return m_ResultSent; }

private:
    // Both sides' units go out of sight when the cut-scene asks for it.
    static void HideSidesFor(const NCutSceneData& cutScene);
    // The player side's spawner of the mode, or none for a mode without one.
    std::optional<eng::Task> DeckSpawner(NGameMode mode);
    // A new arena object between the sides' spots of the wave, replacing the last one.
    void PlaceBattleCage();
    // Reports the lost battle by the mode's clear request.
    void SendDefeat(NGameMode mode);
    bool IsReadyToBattle() const;

    bool m_EnableBattle = true;
    eng::TaskHandle m_CoBattleBegin;

    // Victory, defeat and exit.
    // Starts the mode's result request with the defeat's or the exit's arguments, once per battle.
    void SendResult(NGameMode mode, bool exit);
    // The friendly match reports nothing: its result is made here as a loss and shown by the clear states.
    void EndFriendlyMatch();
    bool m_ResultSent = false;
    bool m_ResultWasDefeat = false;
};

ENG_OPERATIONS(NRealTurnGameManager)
