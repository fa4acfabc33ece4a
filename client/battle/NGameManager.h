#pragma once

#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/battle/NTeamFlag.h"
#include "client/battle/units/NSkillPermission.h"
#include "client/wire/NGameMode.h"
#include "client/data/NVitalDealType.h"
#include "client/model/battle/NGameState.h"
#include "client/data/WealthType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class CutScene;
class Material;
class Renderer;
}  // namespace eng
class NCardManager;
class NDeckManager;
class NEnemyManager;
class NMainCamera;
class NPlayer;
class NPlayerStateInfo;
class NZeroTimeUpdater;
struct NCutSceneData;
struct NSkillData;
struct NStageData;
struct NTryGameData;

// The scene manager of every battle scene: the battle's state machine, its clock and game speed, the
// reactions to units' skills, the wave spawn per mode and the scene effects around skills. The concrete
// real-time manager derives from it and calls the base version of what it overrides.
class NGameManager : public NManagerBase {
    ENG_CLASS(NGameManager, NManagerBase)
public:
    ENG_ENUM_IN_CLASS(NSkipCutScene, std::int32_t, (None)(ResumeGame)(SkipCutScene))

    // The temporary slow motion when a side is beaten: ramp in, hold, ramp out, all on real time.
    struct NGameTimeScaleData {
        // 0 idle, 1 ramping in, 2 holding, 3 ramping out.
        int m_GameTimeScaleStep = 0;
        float m_Duraion = 0.0f;
        float m_InRatio = 0.0f;
        float m_OutRatio = 0.0f;
        float m_FromTimeScale = 0.0f;
        float m_ToTimeScale = 0.0f;
        float m_ProcTime = 0.0f;
        // The speed to return to and the upper bound of every speed the ramp sets.
        float m_BaseTimeScale = 0.0f;
    };

    // One killed kind of enemy: its card, its class in its wave's troop and how often it fell.
    struct KillInfo {
        std::uint32_t card_index = 0;
        std::uint16_t card_class = 0;
        std::uint16_t count = 0;
    };

    // An object darkened by the scene fade, with the colours of its renderers when the fade began.
    struct NFadeSceneObj {
        eng::Ref<eng::SceneObject> m_Obj;
        std::vector<eng::Color> m_BackUpColorList;
    };

    // The scene fade around a skill: fade in, hold, fade out on unscaled time.
    struct NFadeSceneData {
        bool m_Active = false;
        // 0 fading in, 1 holding, 2 fading out.
        int m_FadeStep = 0;
        float m_ProcTime = 0.0f;
        float m_ToPos = 0.0f;
        float m_ToLightFactor = 0.0f;
        float m_FadeInTime = 0.0f;
        float m_FadeOutTime = 0.0f;
        // 0 or less holds until the fade is cleared.
        float m_FadeHoldTime = 0.0f;
        bool m_Dirty_StageObj = true;
        std::vector<NFadeSceneObj> m_StageObjList;
        // Never cleared: units and spawned effects change between fades, so they are captured each time.
        bool m_Dirty_SpawnObj = true;
        std::vector<NFadeSceneObj> m_SpawnObjList;
    };

    // The running battle's manager, or none outside battles.
    static inline eng::Ref<NGameManager> sm_GameManager;

    // The footstep effect, the scene objects and the state the scene gives the manager.
    NGameState m_GameState = NGameState::NGameState_None;
    eng::Ref<NMainCamera> m_MainCamera;
    std::shared_ptr<eng::Material> m_BackupSkyMtrl;
    eng::Ref<eng::SceneObject> m_StageProb;
    std::vector<std::optional<NObjectTemplate>> m_RandFootStepEffects;
    int m_GameContinue = 0;
    NFadeSceneData m_FadeSceneData;
    NGameTimeScaleData m_GameTimeScaleData;
    std::vector<eng::Ref<NPlayer>> m_MonopolyPlayerList;
    std::vector<eng::Ref<NZeroTimeUpdater>> m_MonopolyObjList;
    NSkipCutScene m_SkipCutScene = NSkipCutScene::None;
    bool m_SkipWaveSpawn = false;
    bool m_ExistWaveClearCutScene = false;
    bool m_ShowStageProb = false;
    std::vector<KillInfo> m_kill_counter;
    int m_SkillPresentLeftCnt = 0;
    int m_SkillPresentRightCnt = 0;
    int m_PvpSkillOrderMax = 0;
    int m_PvpUltiOrderMax = 0;

    // The battle's other counters that the clear requests send: fallen heroes and cleared waves.
    int m_DeathCount = 0;
    int m_ClearWaveCount = 0;

    // Lifecycle: the base scene-manager steps first.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- States ----

    NGameState GetGameState() const { return m_GameState; }
    // Stores the state, runs its handler, tells the battle screen and plays the units' reactions.
    virtual void SetGameState(NGameState gameState);
    // Enters the state after that many seconds of game time (in the first step for 0 or less).
    eng::Task SetGameStateCo(NGameState gameState, float waitTime);
    // Starts SetGameStateCo on the manager, so it ends with the battle.
    void StartGameStateCo(NGameState gameState, float waitTime);
    virtual void OnLoadingComplete();
    // Chat notices come through only while the battle is fighting or changing waves.
    bool IsChatNoticeView() const override;

    virtual void OnGameState_GameBegin();
    virtual void OnGameState_IntroStage() {}
    virtual void OnGameState_WaveCutScene() {}
    virtual void OnGameState_WaveClearCutScene() {}
    virtual void OnGameState_CutScene() {}
    virtual void OnGameState_IntroWave();
    virtual void OnGameState_BattleBegin();
    virtual void OnGameState_BattleEnd();
    virtual void OnGameState_SpawnTroop() {}
    virtual void OnGameState_GameClear();
    virtual void OnGameState_GameItemReward() {}
    virtual void OnGameState_GameReward() {}
    virtual void OnGameState_GameOverWait() {}
    virtual void OnGameState_GameOver();
    virtual void OnGameState_WaitFor() {}
    virtual void OnGameState_GameFail() {}
    virtual void OnGameState_GameEnd() {}

    // ---- Mode and stage, read from the attempt's stage row ----

    NGameMode GetGameMode() const;
    // The screen a battle of the mode returns to.
    NSceneStage GetSceneStage() const;
    // The auto-charging currency the mode spends; None for a mode that spends none.
    WealthType GetWealthByMode() const;
    int GetStageIndex() const;
    // The chapter as a factor, the adventure world (0 in other modes) and the difficulty plus 1; the
    // buffs that grow with the stage read them.
    float GetStageFactorByGameMode() const;
    float GetStageWorldByGameMode() const;
    float GetStageDifficultByGameMode() const;
    // Whether models are wanted in their battle form: a battle still running (before the clear), or a
    // challenge or friend PvP battle at any state.
    static bool IsGameModel();

    // ---- Cut-scenes ----

    std::shared_ptr<const NCutSceneData> GetWaveCutScene() const;
    bool GetWaveClearCutScene() const;
    NSkipCutScene SkipCutScene() const { return m_SkipCutScene; }
    void SetSkipCutScene(NSkipCutScene skip) { m_SkipCutScene = skip; }
    bool SkipWaveSpawn() const { return m_SkipWaveSpawn; }
    void SetSkipWaveSpawn(bool skip) { m_SkipWaveSpawn = skip; }
    bool ExistWaveClearCutScene() const { return m_ExistWaveClearCutScene; }

    // ---- Stage scenery, GUI, leaving ----

    void ShowStageProb(bool show);
    bool IsShowStageProb() const { return m_ShowStageProb; }
    eng::SceneObject* GetStageProb() const { return m_StageProb.Get(); }
    bool IsFadeScene() const { return m_FadeSceneData.m_Active; }

    void SetGameGui(std::string_view guiResPath);
    void SetGameGui(const std::optional<NObjectTemplate>& guiRes);
    void AddGameGui(const std::optional<NObjectTemplate>& guiRes);
    eng::Task SetGameGuiCo(float waitTime, std::string guiPath);
    eng::Task SetGameGuiCo(float waitTime, std::optional<NObjectTemplate> guiRes);

    virtual void ChangePreStage();
    void ChangeToLobby();
    void ChangeToDailyDungeon();
    virtual void ChangeToNext(bool /*clear*/) {}
    virtual void OnGameExitGame();

    // ---- Presentation ----

    void SetMainMusic() override;
    void SetLightShader(bool recover);
    static void SetIgnoreLayerCollision();
    void SetOutlineSystem(bool /*active*/, const eng::Color& /*outlineColor*/, unsigned /*layer*/) {}
    virtual void SetVictoryCamera() {}
    virtual void SetBattleEnable(bool /*pause*/) {}
    virtual void BackUpRecoverTransform();
    virtual eng::Quaternion GetHeadingRotate(int waveIdx, bool inverse);

    bool IsGod() const { return m_IsGod; }
    void SetIsGod(bool god) { m_IsGod = god; }
    int PvpSkillOrderMax() const { return m_PvpSkillOrderMax; }
    void SetPvpSkillOrderMax(int count) { m_PvpSkillOrderMax = count; }
    int PvpUltiOrderMax() const { return m_PvpUltiOrderMax; }
    void SetPvpUltiOrderMax(int count) { m_PvpUltiOrderMax = count; }
    // Skill banners open on the player's side (User) and the other side.
    void AddSkillPresent(int add, NTeamFlag teamFlag);

    // ---- Clock, limits and game speed ----

    float PlayTime() const { return m_fPlayTime; }
    void SetPlayTime(float seconds) { m_fPlayTime = seconds; }
    eng::TimeSpan GetPlayTime() const;
    float MonopolyTime() const { return m_MonopolyTime; }
    float SkillWaitTime() const { return m_SkillWaitTime; }
    void SetSkillWaitTime(float seconds) { m_SkillWaitTime = seconds; }
    float IntroWaitTime() const { return m_IntroWaitTime; }
    float HiperAccelerationTime() const { return m_HiperAccelerationTime; }
    void SetHiperAccelerationTime(float seconds) { m_HiperAccelerationTime = seconds; }

    virtual void ProcQueue() {}
    virtual void ProcGame();
    virtual void UpdateTime();
    void StartTimeScale(float duration, float inRatio, float outRatio, float toTimeScale);
    void Update_GameTimeScaleData();
    // Everything but the unit slows down for the freeze time while its active skill starts.
    void StartSkillFreeze(NPlayer* nPlayer);
    void SetMonopolyTimeScale(bool updateTime);
    void ClearMonopolyTime();
    bool IsUltimatePlaying(const NPlayer* exceptPlayer) const;
    virtual bool IsTurnQueueAction();
    virtual void AddTurnQueue(NPlayer* queuePlayer, const NSkillData* skillData);
    virtual void ClearTurnQueue(NPlayer* /*nPlayer*/) {}
    virtual void ClearTurnQueue() {}
    void SetAiLockTime(float duration);

    // ---- Skills, damage numbers, battle log, kills ----

    virtual void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData,
                                  const eng::CutScene* cutScene);
    void AddVitalDeal(NPlayer* attPlayer, NVitalDealType vitalDealType, NPlayer* nPlayer, int dealValue);
    void AddGameLog(const std::string& strLog);
    // Logs why a skill may not be used, on the running battle.
    static void PrintSkillPermission(NSkillPermission sp);
    void KillCounter(const NPlayerStateInfo* stateinfo);
    int GetKillCount() const;
    int GetKillCount(std::uint16_t card_class) const;
    int GetClassPlayer(const NPlayer* player) const;
    NPlayer* GetPlayerByClass(int classId) const;
    virtual void PushBossVitalGui(const std::string& path);
    virtual NPlayer* GetDangerousPlayer(const NPlayer* nPlayer);
    virtual void CancelSkill();
    virtual void CancelSkill(NPlayer* nPlayer, int exceptSkillSlotIdx);
    virtual void ClearPlayerSkillReserve();
    NPlayer* FindUseUltimateSkillPlayer() const;
    void InitThinkAi();
    virtual void ThinkAi() {}
    virtual void UpdateAi() {}
    virtual void ClearAiAndUltimate(bool loackAi);
    virtual void ClearUltimate();
    virtual void ClearLoopSkill();
    virtual void ClearSkill();
    void ClearBuffInst(bool exceptClearable);
    void ClearExpireBuffInst();
    void DestroyClearAble();
    // A footstep effect drawn from all of them; none without any.
    std::optional<NObjectTemplate> GetFootEffRand() const;

    // ---- Wave spawn glue ----

    virtual void SetBackupPosition() {}
    virtual void OnNotify_OnSpawnDeck(bool /*force*/) {}
    virtual void OnNotify_OnEnemySpawnDeck() {}
    virtual void SpawnWave();
    eng::SceneObject* GetSpawnRoot() const;
    eng::SceneObject* GetOutSpawnRoot() const;
    virtual void ClearSpawnRoot();
    virtual void OutSpawnToSpawn();
    void MercenarySpawn();
    void StopSync();
    void StopNave();
    void DestroyDeckGauge();

    // ---- Scene fade and see-through units ----

    void SetFadeScene(float duration, float fadeInRatio, float fadeOutRatio, float tolightFactor,
                      const std::vector<eng::SceneObject*>& exceptList);
    virtual void Update_FadeScene();
    void RecoverFadeScene();
    void ClearFadeScene();
    void SetFadeRaycast(float fadeTime, NPlayer* tarPlayer);

    // ---- Unit separation ----

    void Update_IntersectHero();
    float IntersectHero(NPlayer* aPlayer, NPlayer* bPlayer) const;
    void GetIntersectHeroList(NPlayer* nPlayer, const std::vector<NPlayer*>& allUserList,
                              std::vector<NPlayer*>& interSectList, std::vector<float>& distList) const;

    // Both sides without allocation.
    // The sides present, held by value: the battle asks for them many times a frame.
    class SideList {
    public:
        void Add(NCardManager* side) { m_Sides[m_Count++] = side; }
        NCardManager* const* begin() const { return m_Sides; }
        NCardManager* const* end() const { return m_Sides + m_Count; }
        std::size_t size() const { return m_Count; }

    private:
        NCardManager* m_Sides[2] = {};
        std::size_t m_Count = 0;
    };

    // Both sides, the player's first, each only when present.
    static SideList Sides();

protected:
    // The attempt being played, or none.
    static const NTryGameData* TryGameData();
    static const NStageData* TryStageData();
    // The enemy side's current wave, 0 without an enemy side.
    static int CurrentWaveIndex();
    // A template of the battle's load step, or none when it is not there.
    static std::optional<NObjectTemplate> LoadStepTemplate(std::string_view path);

private:
    void EnterFirstState();
    void ForceTimeOut(NGameMode mode);
    void CaptureFadeList(eng::SceneObject* root, std::vector<NFadeSceneObj>& list) const;

    bool m_IsGod = false;
    float m_fPlayTime = 0.0f;
    float m_MonopolyTime = 0.0f;
    float m_SkillWaitTime = 0.0f;
    float m_IntroWaitTime = 0.0f;
    float m_HiperAccelerationTime = 0.0f;
};

ENG_OPERATIONS(NGameManager)
