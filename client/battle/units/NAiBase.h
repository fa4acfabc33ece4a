#pragma once

#include "client/battle/NTeamFlag.h"
#include "client/battle/units/NAiState.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillPermission.h"
#include "client/data/NApplyType.h"
#include "client/data/NSkillData.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Animator;
class AnimatorController;
class CutScene;
enum class AnimatorCullingMode : std::uint8_t;
}  // namespace eng
class NCardInstance;
class NNaviBase;
class NPlayer;
class NSkillInstance;

// A unit's AI, on the unit's own scene object: its state (idle, move, attack, attack-move, hold, skill, the
// synchronised walk to a pose), its navigation through the unit's mover, the skill commands it holds and
// their permission, whom its skills aim at, its tactical ticket and its animation control. The concrete
// battle AI decides what to do each frame; this class gives it the building blocks.
class NAiBase : public eng::Component {
    ENG_CLASS(NAiBase, eng::Component)
public:
    // What one state wants: where to go, how to face on arrival, and the cinematic or pose parameter.
    struct NAiStateInfo {
        bool m_MoveSignal = false;
        eng::Vector3 m_TarMovePos{0.0f, 0.0f, 0.0f};
        eng::Quaternion m_TarMoveRot;
        std::string m_SyncPath;
        int m_MecanimInt = 0;
    };
    // A reserved skill command: the skill, and the unit or the spot it aims at.
    struct NSkillReserveInfo {
        eng::Ref<NPlayer> m_ReserveTargetObj;
        std::shared_ptr<const NSkillData> m_ReserveSkillData;
        bool m_TarMove = false;
        eng::Vector3 m_TarPos{0.0f, 0.0f, 0.0f};
        eng::Quaternion m_TarRot;
        NPlayer* ReserveTargetObj() const { return m_ReserveTargetObj.Get(); }
    };
    using PlayerList = std::vector<eng::Ref<NPlayer>>;
    using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

    // The unit and its mover; the unit's template links them.
    eng::Ref<NPlayer> m_Player;
    eng::Ref<NNaviBase> m_Navi;

    // The skill row id of the unit's ultimate skill when it is not its card's (a trap's); 0: the card's.
    int m_UltimateSkillIndex = 0;
    // The order in which a side's units think and update (ascending): each reservation takes the next
    // number of one counter shared by every unit.
    static inline int sm_AiTacticalTicket = 0;
    // Told at each skill's cast, the moment its own animation is on and its cost is paid (OnSkill): the
    // unit, the skill and the targets it was cast at. Base attacks are told too.
    static inline eng::Hooks<const NPlayer&, const NSkillData&, const PlayerList&> sm_OnSkillCast;
    int m_AiTacticalTicket = 0;
    void TakeTacticalTicket() { m_AiTacticalTicket = ++sm_AiTacticalTicket; }
    // One record per state, indexed by the state's value.
    std::array<NAiStateInfo, static_cast<std::size_t>(NAiState::AiState_Max)> m_AiStateInfoList{};
    // The animators of the unit's model; gathered by InitAi.
    std::vector<eng::Ref<eng::Animator>> m_Animators;
    // Where the next base skill is sought in the card's base-skill list.
    int m_LastBaseSkillIdx = 0;
    // The skill being used, or none. It reads here and is written by SetActiveSkillData only, so that the
    // list of ultimate casters below follows every change.
    const std::shared_ptr<const NSkillData>& m_ActiveSkillData = m_ActiveSkill;
    void SetActiveSkillData(std::shared_ptr<const NSkillData> skill);
    // The AIs whose active skill is their ultimate, in no particular order: every unit that plays an
    // ultimate is among them, so the battle asks these few whether theirs is under way instead of asking
    // every unit. An AI joins when its active skill (or its hero) makes it one and leaves when the skill
    // changes or the AI goes.
    static const std::vector<NAiBase*>& UltimateCasters();
    // Puts the caster at the index first: the one found playing is asked first next time, as an ultimate
    // plays over many questions while the others wait their turn.
    static void PutUltimateCasterFirst(std::size_t index);
    // Joins or leaves the casters as the skill in hand now is the ultimate or not; called as the active
    // skill, the unit or its hero change.
    void UpdateUltimateCaster();
    // The units the current action aims at.
    PlayerList m_TargetList;
    float m_AiProcTime = 0.0f;
    // Retry delay of the timed target rules.
    float m_RelationProcTime = 0.0f;
    eng::Vector3 m_LastMovePos{0.0f, 0.0f, 0.0f};
    float m_InvalidateNavTime = 0.0f;
    bool m_CalcRot = false;
    eng::Quaternion m_CalcRotation;

    ~NAiBase() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    NAiState AiState() const { return m_AiState; }
    NAiState NextAiState() const { return m_NextAiState; }
    const eng::Vector3& NextMovePos() const { return m_NextMovePos; }
    void SetNextMovePos(const eng::Vector3& pos) { m_NextMovePos = pos; }
    NPlayer* TacticalTarget() const { return m_TacticalTarget.Get(); }
    void SetTacticalTarget(NPlayer* target) { m_TacticalTarget = eng::Ref<NPlayer>(target); }
    // The record of the state (of the current state without one); none outside the states.
    NAiStateInfo* GetAiStateInfo(NAiState state);
    NAiStateInfo* GetAiStateInfo() { return GetAiStateInfo(m_AiState); }

    // Rebuilds the AI from the hero: the first base skill to use, and the mover learns the unit.
    virtual void BuildAi(const NCardInstance* cardInst);
    // Gathers the model's animators.
    virtual void InitAi();
    virtual void InitThinkAi() {}
    virtual void ThinkAi() {}
    virtual void TurnUpdate() {}
    virtual void UpdateAi();

    // State entries.
    virtual void SetAiState_None();
    virtual void SetAiState_Next(NAiState state) { m_NextAiState = state; }
    // Enters the state kept for a stalled walk: Move to the next move position, Hold, else None.
    virtual void DoNextAiState();
    virtual void SetAiState_Move(const eng::Vector3& tarPos);
    virtual bool SetAiState_AttackMove(const eng::Vector3& tarPos);
    virtual void SetAiState_Attack(const std::shared_ptr<const NSkillData>& skill,
                                   const PlayerList& tarObjList);
    virtual void SetAiState_Hold();
    virtual void SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                 std::string_view syncPath);
    virtual void SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                    std::string_view paramName, int intValue);

    // Navigation through the mover.
    bool NavMove(const eng::Vector3& pos);
    void NavSpeed(float speed);
    void NavStop(bool updateFlag);
    // Stops the walk at the next fixed step.
    eng::Task NavStopCo(bool updateFlag);
    void NavPosition(const eng::Vector3& pos);
    bool IsNavActive() const;
    // The point of the walkable ground under or near the point (the point itself without a mover).
    eng::Vector3 AttachNavGround(const eng::Vector3& pos);
    // A walk that has not moved the unit for half a second of game time is given up for the next state.
    void ValidateNavigation();
    // Turning towards a goal, one step a frame.
    void SetTargetRotation(const eng::Quaternion& rotation);
    void UpdateCalcRotation();

    // The unit's new life state: a fallen unit stops, forgets its action and plays its death.
    void OnAiNotify_PlayerState(NPlayer::NPlayerState state);

    // Skill commands, their permission and their costs.
    virtual bool ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                              const eng::Vector3& tarPos, const eng::Quaternion& tarRot);
    virtual void ReserveCancel(const NSkillData& skill);
    virtual void ReserveCancel();
    bool IsReserveSkill(const NSkillData& skill) const;
    NSkillPermission ExcuteReserveSkill(const PlayerList& tarObjList);
    // The unit's turn in the action queue has come: the reserved command runs.
    void OnAiNotify_TurnQueueAction();
    // Whether the unit may use the skill now; the first refusal in a fixed order answers.
    virtual NSkillPermission SkillPermission(const NSkillData& skill, bool ignoreState);
    virtual NSkillPermission SetAiState_Skill(const std::shared_ptr<const NSkillData>& skill,
                                              const PlayerList& tarObjList, bool tarMove,
                                              const eng::Vector3& tarPos, const eng::Quaternion& tarRot);
    NSkillPermission SetAiState_ImmediatelySkill(const std::shared_ptr<const NSkillData>& skill,
                                                 const PlayerList* tarObjList);
    // A skill attempt was answered; on success, once the skill's own animation plays, it is paid for and
    // its cool-down starts.
    virtual void OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                         eng::CutScene* cutScene);
    virtual void OnAiNotify_OnHitDamage(int /*adDamage*/, int /*apDamage*/, NPlayer* /*attPlayer*/,
                                        const std::shared_ptr<NSkillInstance>& /*skillInst*/) {}
    virtual bool IsQueueAction() const { return false; }
    virtual float GetTurnQueueProcTime() const { return 0.0f; }
    virtual void SetTurnQueueProcTime(float /*activeTime*/) {}
    virtual void UpdateTurnQueueRegist() {}
    virtual void SetReserveBaseSkill(bool /*forceQueue*/, bool /*forceBase*/, bool /*forceCritical*/) {}
    virtual std::shared_ptr<const NSkillData> UpdateBaseSkill() { return nullptr; }
    std::shared_ptr<const NSkillData> GetBaseSkill() const;
    // The first present base skill from m_LastBaseSkillIdx on, and the position after it.
    void SelectBaseSkillData(std::shared_ptr<const NSkillData>& skill, int& startIdx) const;
    virtual void BackUpRecoverTransform();

    // Skill kinds, from the unit's card.
    bool IsActiveSkill(const NSkillData& skill) const;
    virtual bool IsUltimateSkill(const NSkillData& skill) const;
    bool IsCriticalSkill(const NSkillData& skill) const;
    bool IsPotentialSkill(const NSkillData& skill) const;
    // idx < 0: any base skill or the critical skill; otherwise the base skill at position idx.
    bool IsBaseSkill(const NSkillData& skill, int idx) const;
    bool IsStartUpActiveSkill(const NSkillData& skill) const;

    // Skill locks, set by buffs and by the sides.
    void SetLockSkillList(int lockSkill);
    bool IsLockSkill(const NSkillData* skill) const;
    std::vector<NSkillReserveInfo>& SkillReserveInfoList() { return m_SkillReserveInfoList; }
    const std::vector<NSkillReserveInfo>& SkillReserveInfoList() const { return m_SkillReserveInfoList; }
    float LockAiTime() const { return m_LockAiTime; }
    void SetLockAiTime(float seconds) { m_LockAiTime = seconds; }
    bool LockSkillAttack() const { return m_LockSkillAttack; }
    void SetLockSkillAttack(bool lock) { m_LockSkillAttack = lock; }
    bool LockUltimate() const { return m_LockUltimate; }
    void SetLockUltimate(bool lock) { m_LockUltimate = lock; }
    bool LockBaseAttack() const { return m_LockBaseAttack; }
    void SetLockBaseAttack(bool lock) { m_LockBaseAttack = lock; }
    bool LockControl() const { return m_LockControl; }
    void SetLockControl(bool lock) { m_LockControl = lock; }
    bool LockMove() const { return m_LockMove; }
    void SetLockMove(bool lock) { m_LockMove = lock; }
    std::array<int, 4> m_LockSkillList{};

    // Target selection.
    void FindSkillApplyTarget(const NSkillData* skill, PlayerList* targetList, NTeamFlag teamFlag,
                              int maxCount, float searchRange, const ObjectList* exceptList, bool descending);
    void FindSkillApplyTarget(const NSkillData* skill, PlayerList* targetList, NTeamFlag teamFlag,
                              const eng::Vector3& searchPos, int maxCount, float searchRange,
                              const ObjectList* exceptList, bool descending, NApplyType overApplyType);
    // The one unit (and for some rules a spot) that the automatic skill user aims the skill at.
    bool FindRationalSkillTarget(const std::shared_ptr<const NSkillData>& skill, bool force,
                                 NPlayer*& tarPlayer, eng::Vector3& tarPos, bool& movePos);
    virtual void AreaServhNotify(NPlayer* /*colPlayer*/) {}
    // The active skill's reach, widened by the unit's sight and the AI object's scale; 0 without one.
    float GetAttackRange() const;
    bool AddTargetList(NPlayer* player);
    // The skill's slot as a skill-button number (0 to 4), -1 for a skill without a button.
    int GetSkillSlot(const NSkillData& skill) const;
    static NPlayer* _Util_Closest(const PlayerList* list, const NPlayer* fromPlayer);
    static NPlayer* _Util_Farthest(const PlayerList* list, const NPlayer* fromPlayer);
    static NPlayer* _Util_ClosestRand(const PlayerList* list, const NPlayer* fromPlayer);
    static NPlayer* _Util_CurrentLife(const PlayerList* list, bool high, float lifeRate);
    static NPlayer* _Util_CurrentLife(NPlayer* player, bool high, float lifeRate);
    static NPlayer* _Util_Life(const PlayerList* list, bool high);
    static NPlayer* _Util_Armor(const PlayerList* list, const NPlayer* except, bool high);
    static NPlayer* _Util_Ad(const PlayerList* list, const NPlayer* except, bool high);
    static NPlayer* _Util_Ap(const PlayerList* list, const NPlayer* except, bool high);
    static NPlayer* _Util_CurrentBuff(const PlayerList* list, bool clearAble);
    // Whether an enemy skill in progress threatens the unit, and which way to step aside.
    bool _Util_InDanger(eng::Vector3& runAwayNor) const;

    // Skills and synchronised actions.
    // Plays the cinematic at the path on the unit (through its cinema handle), on game time.
    void SyncPlay(std::string_view syncPath);
    void SyncStop();
    // Stops the skill's cinematic and animation; the active skill is told once that it has ended.
    void StopSkillSync();
    // A skill has ended; nothing here (a fighting unit's AI hands it to the unit's buffs).
    virtual void OnPostSkill(const NSkillData& /*skill*/) {}
    // A skill or social animation is playing.
    bool IsSkillSync() const;
    bool IsSocialSync() const;
    bool IsRunning() const;
    // Inline: every unit asks this of every unit several times a frame, and most have no skill under way or
    // a last skill that is not their ultimate, which the known ultimate's index answers before any call.
    bool IsUltimateSkillSync() const {
        return m_ActiveSkill &&
               (m_UltimateSkillIndex == 0 || m_ActiveSkill->m_SkillIndex == m_UltimateSkillIndex) &&
               IsUltimateUnderWay();
    }
    // IsUltimateSkillSync for an AI of the ultimate casters, its reads in another order: a caster's skill in
    // hand has passed the ultimate's test, and most casters wait for their turn with neither an animation
    // nor a cinematic running, which is asked first.
    bool IsCastUltimateUnderWay() const;
    bool IsActiveSkillSync() const;
    bool IsActiveSkillSync(const NSkillData* skill) const;
    bool IsBuffRotate() const;

    // The animation parameters, written to every active animator of the model.
    void AniState_Damage(int state);
    void AniState_Skill(int state);
    void AniState_Social(int state);
    void AniState_Stand(int state);
    void AniState_Stun(bool stun);
    void AniState_Speed(float speed);
    void AniState_Death(bool death);
    void AniState_Integer(std::string_view name, int value);
    void AniState_Float(std::string_view name, float value);
    void AniState_Bool(std::string_view name, bool value);
    // An integer parameter of the model's animators: the first non-zero one ("skill_Idx").
    int AniState_Integer(std::string_view name) const;
    float AniState_Float(std::string_view name) const;
    // The animators' playback speed.
    void SetAniSacle(float scale);
    float GetAniSacle() const;
    // Plays the named state on the layer from the normalised time.
    void PlayAniState(std::string_view state, int layer, float time);
    bool IsUltimateAniState() const;
    bool IsIdleAniState() const;
    void SetAnimationCullMode(eng::AnimatorCullingMode mode);
    // Gives the animators another controller (a cut-scene's); the ones they had before the first swap are
    // kept for RecoverAnimatorController.
    void SetAnimatorController(const std::shared_ptr<const eng::AnimatorController>& asset);
    void RecoverAnimatorController();
    // A setter, a play or a controller swap asked while the model's animators are not there yet (its model
    // still loads) waits for them here: a fixed step at a time it gathers them again and, once there are
    // some, makes the call it was started for. A newer call of the same kind (the same parameter, the same
    // layer, any controller) replaces one still waiting, as does a call that reaches the animators at once,
    // so an older value never lands over a newer one; the waiting calls keep the order they were made in.
    eng::Task AniState_IntegerCo(std::string name, int value);
    eng::Task AniState_FloatCo(std::string name, float value);
    eng::Task AniState_BoolCo(std::string name, bool value);
    eng::Task PlayAniStateCo(std::string state, int layer, float time);
    eng::Task SetAnimatorControllerCo(std::shared_ptr<const eng::AnimatorController> asset);
    // How many fixed steps a call waits for the animators before it is given up. A model the loader holds is
    // built in the frame it is asked for and one from a bundle on its way within a few frames; a unit still
    // without animators a second of fixed steps later gets none from this call's time (its model's arrival
    // gathers them for the calls after), and a unit that never gets a model keeps no task alive for ever.
    static constexpr int kAniCallWaitSteps = 50;
    // The animator parameter of the social poses.
    static constexpr std::string_view kSocialParam = "social_Idx";
    // The calls waiting for the animators (their tasks end with the object's deactivation).
    std::size_t PendingAniCallCount() const;
    std::vector<std::shared_ptr<const eng::AnimatorController>> m_AnimatorControllerList;

    int AniDamage() const { return m_AniDamage; }
    int AniSkill() const { return m_AniSkill; }
    int AniSocial() const { return m_AniSocial; }
    int AniStand() const { return m_AniStand; }
    bool AniStun() const { return m_AniStun; }
    const std::string& PlayingState() const { return m_PlayingState; }
    int PlayingLayer() const { return m_PlayingLayer; }
    float PlayingTime() const { return m_PlayingTime; }

protected:
    // The post-skill notice for the active skill, when there is one.
    void NotifyPostSkill();
    // The per-state steps of UpdateAi.
    virtual void UpdateAi_None() {}
    virtual void UpdateAi_Move();
    virtual void UpdateAi_Attack() {}
    virtual void UpdateAi_AttackMove();
    virtual void UpdateAi_Hold() {}
    virtual void UpdateAi_Skill() {}
    virtual void UpdateAi_Sync();
    virtual void UpdateAi_Mecanim();
    // Walks towards the state's target, then stands: true once arrived.
    bool WalkToTarget(NAiStateInfo& info);
    // The side managers of the unit's own side and of the side it fights.
    NCardManager* OwnSide(NTeamFlag teamFlag) const;
    NCardManager* OpposingSide(NTeamFlag teamFlag) const;
    // Visits the model's active animators in order until the visit answers false.
    template <class F>
    void ForEachActiveAnimator(F&& visit) const;

    NAiState m_AiState = NAiState::AiState_None;
    NAiState m_NextAiState = NAiState::AiState_None;
    eng::Vector3 m_NextMovePos{0.0f, 0.0f, 0.0f};
    eng::Ref<NPlayer> m_TacticalTarget;
    float m_LockAiTime = 0.0f;
    bool m_LockUltimate = false;
    bool m_LockSkillAttack = false;
    bool m_LockBaseAttack = false;
    bool m_LockControl = false;
    bool m_LockMove = false;
    std::vector<NSkillReserveInfo> m_SkillReserveInfoList;

private:
    // IsUltimateSkillSync for a unit with a skill under way.
    bool IsUltimateUnderWay() const;
    // Whether the active skill is the unit's ultimate.
    bool IsActiveSkillUltimate() const;

    // AniState_Integer("skill_Idx"), or nothing when none of the model's animators is left. It is kept
    // with what it was read from, each animator's values revision and enabled state, and read again only
    // when one of them changed: the ultimate casters are asked it several times a frame.
    std::optional<int> AnimatorsSkillIdx() const;

    // The kinds of call that wait for the animators; with the parameter's name (or the layer) they say which
    // waiting call a newer one replaces.
    enum class AniCall : std::uint8_t { Integer, Float, Bool, Play, Controller };
    struct PendingAniCall {
        AniCall kind = AniCall::Integer;
        std::string key;
        eng::TaskHandle task;
    };
    // Whether the unit has no animators, so that the call waits for them instead (the task makeTask gives
    // starts when it can: while the AI is active and enabled with enabledOnly, else while its object is
    // active). A call that finds animators stops the one of its kind still waiting.
    template <class MakeTask>
    bool WaitForAnimators(AniCall kind, std::string_view key, bool enabledOnly, MakeTask&& makeTask,
                          const char* taskName);
    // Starts the task of a call made without animators in place of any of its kind still waiting.
    void DeferAniCall(AniCall kind, std::string key, eng::Task task, const char* taskName);
    // Stops the waiting call of that kind, if any: a newer one has been made.
    void DropPendingAniCall(AniCall kind, std::string_view key);
    // The waiting call of that kind leaves the list: it acts now or gives up.
    void ForgetPendingAniCall(AniCall kind, std::string_view key);
    // The wait of a task of the calls above, one fixed step: true once the animators are there.
    bool GatherAnimators();
    std::vector<PendingAniCall> m_PendingAniCalls;

    std::shared_ptr<const NSkillData> m_ActiveSkill;
    // The AI's index in the ultimate casters' list, -1 outside it.
    int m_UltimateCasterSlot = -1;
    struct AnimatorRead {
        const eng::Animator* animator = nullptr;
        std::uint64_t revision = 0;
        bool enabled = false;
        bool operator==(const AnimatorRead&) const = default;
    };
    mutable std::vector<AnimatorRead> m_SkillIdxReads;
    mutable int m_SkillIdx = 0;
    mutable bool m_SkillIdxKnown = false;
    mutable bool m_SkillIdxAnimated = false;
    // Animator::AnyRevision at the last read.
    mutable std::uint64_t m_SkillIdxAnyRevision = 0;

    int m_AniDamage = 0;
    int m_AniSkill = 0;
    int m_AniSocial = 0;
    int m_AniStand = 0;
    bool m_AniStun = false;
    std::string m_PlayingState;
    int m_PlayingLayer = 0;
    float m_PlayingTime = 0.0f;
};

ENG_OPERATIONS(NAiBase)
