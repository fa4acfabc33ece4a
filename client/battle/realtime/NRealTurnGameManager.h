#pragma once

#include "client/battle/NGameManager.h"
#include "client/wire/NAttribute.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class AudioClip;
}  // namespace eng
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

    // The music of a wave that brings a boss (scene setting), or none.
    std::shared_ptr<eng::AudioClip> m_MusicBossObject;
    // Seconds of game time before the intro of every wave after the first (scene setting).
    float m_WaveWaitTime = 0.0f;
    // The stage intro's camera path (scene setting), or none.
    eng::Ref<eng::SceneObject> m_CamIntroPath;
    // The camera path followed during play (scene setting), or none; with m_CamIntroCut the camera is
    // attached to it once the intro path has ended.
    eng::Ref<eng::SceneObject> m_CamGamePath;
    bool m_CamIntroCut = false;
    // Decoration that the tactical screen hides while the player picks (scene setting).
    std::vector<eng::Ref<eng::SceneObject>> m_CoverObjList;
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
    // A wave stands in the field: its boss gauge, the elements some modes impose, and when every unit may
    // first use its skills and ultimate.
    void OnNotify_OnEnemySpawnDeck() override;
    // The element of every enemy of a daily dungeon stage; none outside its six groups of four stages.
    static std::optional<NAttribute> DailyDungeonAttribute(int stageIndex);
    // The units ascending by the value; equal values in an order drawn from the shared generator.
    static std::vector<eng::Ref<NPlayer>> SortByValueThenDraw(std::vector<eng::Ref<NPlayer>> units,
                                                              float (*value)(NPlayer& unit));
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
    // Every unit's base-attack turn timer becomes its own ratio of activeTime, the player's side first.
    void SetTurnQueueProcTime(float activeTime);
    void SetBattleTargetPosition();
    // Kept for callers that steer a unit by hand: the real-time loop moves units through their AI.
    void SetPlayerMoveInfo(NPlayer* /*nPlayer*/, const eng::Vector3& /*tarPos*/) {}
    void ClearSpawnRoot() override;
    void ShowCoverObjList(bool show);

    // The wave intro after its wait: the units walk to their spots and the wave spawns.
    eng::Task OnGameState_IntroWaveCo(float waitTime);
    // Plays the wave's cut-scene from its first step after the wait.
    eng::Task OnGameState_WaveCutSceneCo(float waitTime, std::shared_ptr<const NCutSceneData> cutScene);
    // Enters the battle once the player's units stand ready, nothing plays and nothing holds the battle.
    eng::Task IntroWaveCo_BattleBeginCo(float waitTime);

    // The wave-end clean-up of control effects that only wait to act, then of whatever holds units still.
    void ClearBuffException();
    // Destroys the objects still there after the wait.
    eng::Task DestroyObjListCo(std::vector<eng::Ref<eng::SceneObject>> destroyList, float waitTime);

    // Events of the stage intro's camera path: the enemies come into view, the wave starts, the path ends.
    void OnPath_Chase();
    void OnPath_StarUp();
    void OnEnd_IntroPathAni();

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
    // The stage intro's camera path starts when it is there and active (its events lead on); false without.
    bool PlayIntroPath();
    // The camera takes the play path (or chases the units) and the wave's intro and battle-begin tasks start.
    void StartIntroOnPlayPath();
    void ShowDeathTempleFloor();
    // A wave with a boss plays the boss music and shows the boss's arrival.
    void AnnounceBoss();
    // The camera moves to frame both sides from its play path.
    void FrameBattleField();
    // The wave goal panel opens (when the game interface shows) and shows its goal.
    void ShowWavePurpose();
    // The camera's base view looks from its path's nearest point to the middle of the chased units.
    void SetBaseViewFromPath();
    // Both sides' units go out of sight when the cut-scene asks for it.
    static void HideSidesFor(const NCutSceneData& cutScene);
    // The player side's spawner of the mode, or none for a mode without one.
    std::optional<eng::Task> DeckSpawner(NGameMode mode);
    // A new arena object between the sides' spots of the wave, replacing the last one.
    void PlaceBattleCage();
    // Reports the lost battle by the mode's clear request.
    void SendDefeat(NGameMode mode);
    // Whether the intro may end: the deck's units at their spots (unless waived), no camera path, cut-scene,
    // pause or intro wait.
    bool IsReadyToBattle(bool unitsWaived = false) const;
    // The league modes' skill and ultimate orders and waits of both sides' units.
    void SetPvpSkillOrder();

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

ENG_OPERATIONS(NRealTurnGameManager, ENG_OP(OnPath_Chase), ENG_OP(OnPath_StarUp), ENG_OP(OnEnd_IntroPathAni))
