#pragma once

#include "client/app/NSceneStage.h"
#include "client/battle/NGameMode.h"
#include "client/battle/NGameState.h"
#include "client/shop/WealthType.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <map>
#include <string>

class NMainCamera;
class NPlayer;
class NPlayerStateInfo;

// The battle's state machine, present only in a battle scene. So far it holds the state, the mode and the
// counters that the mode requests read and write.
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
    // Moves the battle to that state now.
    void SetGameState(NGameState state) { m_GameState = state; }
    // Moves the battle to that state after that many seconds of game time (at once for 0 or less); started
    // on the manager, so it ends with the battle.
    eng::Task SetGameStateCo(NGameState state, float waitTime);
    // Starts SetGameStateCo on the manager.
    void StartGameStateCo(NGameState state, float waitTime);

    // The battle's counters: kills by the class of the killed unit's troop row, fallen heroes, cleared
    // waves and the time played.
    std::map<int, int> m_KillCounts;
    int m_DeathCount = 0;
    int m_ClearWaveCount = 0;
    eng::TimeSpan m_PlayTime;
    int GetKillCount() const;
    int GetKillCount(int unitClass) const;
    eng::TimeSpan GetPlayTime() const { return m_PlayTime; }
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

    // What a side asks of the battle manager when it has spawned or is beaten; each fan-out runs on the
    // player's side first, then on the enemy side, each only when present.
    void StartTimeScale(float duration, float inRatio, float outRatio, float toTimeScale);
    bool IsUltimatePlaying(const NPlayer* exceptPlayer) const;
    virtual void ClearAiAndUltimate(bool loackAi);
    virtual void ClearUltimate();
    void ClearBuffInst(bool exceptClearable);
    void ClearExpireBuffInst();
    virtual void OnNotify_OnSpawnDeck(bool /*force*/) {}

    // What the battle sides read of the state machine: the heading from the player's spot of a wave to the
    // enemies' (reversed with inverse), and a unit's class in the current wave's troop (0 when not in it).
    virtual eng::Quaternion GetHeadingRotate(int waveIdx, bool inverse);
    int GetClassPlayer(const NPlayer* player) const;
    // What the enemy side calls on the battle manager.
    eng::Ref<NMainCamera> m_MainCamera;
    // The enemy side has spawned a wave.
    virtual void OnNotify_OnEnemySpawnDeck() {}
    // The slow-motion ramp when a side is beaten.
    void StartTimeScale(float duration, float inRatio, float outRatio, float toTimeScale);
    // Whether a unit of either side other than exceptPlayer plays its ultimate.
    bool IsUltimatePlaying(const NPlayer* exceptPlayer) const;
    // Clears both sides' AI states and ultimates, locking the AI when asked.
    virtual void ClearAiAndUltimate(bool loackAi);
    // One line of the battle log.
    void AddGameLog(const std::string& strLog);
    // Counts one fallen enemy in the kill table.
    void KillCounter(const NPlayerStateInfo* stateinfo);
    // The enemy of a class in the current wave's troop.
    NPlayer* GetPlayerByClass(int classId) const;
};

ENG_OPERATIONS(NGameManager)
