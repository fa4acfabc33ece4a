#pragma once

#include "client/battle/units/NAiState.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillPermission.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Animator;
class CutScene;
}  // namespace eng
class NCardInstance;
class NNaviBase;
class NPlayer;
struct NSkillData;

// A unit's AI, on the unit's own scene object: its state (idle, move, attack-move, the synchronised walk to
// a pose), its navigation through the unit's mover, its tactical ticket and its animation control. The skill
// text asks it whether a skill is the unit's ultimate; the screens that pose a unit (the lobby, the result
// panels) set its animation parameters and states.
class NAiBase : public eng::Component {
    ENG_CLASS(NAiBase, eng::Component)
public:
    // The unit and its mover; the unit's template links them.
    eng::Ref<NPlayer> m_Player;
    eng::Ref<NNaviBase> m_Navi;

    // The skill row id of the unit's ultimate skill; 0 when it has none.
    int m_UltimateSkillIndex = 0;
    // The order in which a side's units think and update (ascending): each reservation takes the next
    // number of one counter shared by every unit.
    static inline int sm_AiTacticalTicket = 0;
    int m_AiTacticalTicket = 0;
    void TakeTacticalTicket() { m_AiTacticalTicket = ++sm_AiTacticalTicket; }
    // The animators of the unit's model; gathered by InitAi.
    std::vector<eng::Ref<eng::Animator>> m_Animators;
    // The skill being used, or none.
    std::shared_ptr<const NSkillData> m_ActiveSkillData;
    // The units the current action aims at.
    std::vector<eng::Ref<NPlayer>> m_TargetList;

    NAiState AiState() const { return m_AiState; }
    NAiState NextAiState() const { return m_NextAiState; }

    // Rebuilds the AI from the hero: the mover learns the unit and its size.
    virtual void BuildAi(const NCardInstance* cardInst);
    // Gathers the model's animators.
    virtual void InitAi();
    virtual void InitThinkAi() {}
    virtual void ThinkAi() {}
    virtual void UpdateAi();

    // State entries.
    virtual void SetAiState_None();
    virtual void SetAiState_Next(NAiState state) { m_NextAiState = state; }
    virtual void SetAiState_Move(const eng::Vector3& tarPos);
    virtual bool SetAiState_AttackMove(const eng::Vector3& tarPos);
    virtual void SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                 std::string_view syncPath);
    virtual void SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                    std::string_view paramName, int intValue);

    // Navigation through the mover.
    bool NavMove(const eng::Vector3& pos);
    void NavSpeed(float speed);
    void NavStop(bool updateFlag);
    void NavPosition(const eng::Vector3& pos);
    bool IsNavActive() const;

    // The unit's new life state: a fallen unit stops, forgets its action and plays its death.
    void OnAiNotify_PlayerState(NPlayer::NPlayerState state);

    // Skills and synchronised actions.
    virtual bool IsQueueAction() const { return false; }
    virtual void ReserveCancel() {}
    virtual void ReserveCancel(const NSkillData& /*skill*/) {}
    virtual void BackUpRecoverTransform();
    virtual void SetTurnQueueProcTime(float activeTime) { m_TurnQueueProcTime = activeTime; }
    // Plays the cinematic at the path on the unit (through its cinema handle), on game time.
    void SyncPlay(std::string_view syncPath);
    void SyncStop();
    // Stops the skill's cinematic and animation; the active skill is told it has ended (twice when it was cut
    // short inside its cinematic: once for the cinematic, once for the animation).
    void StopSkillSync();
    // A skill has ended; nothing here (a fighting unit's AI hands it to the unit's buffs).
    virtual void OnPostSkill(const NSkillData& /*skill*/) {}
    // A skill or social animation is playing.
    bool IsSkillSync() const;
    bool IsSocialSync() const;
    bool IsRunning() const;
    bool IsUltimateSkillSync() const;
    bool IsActiveSkillSync() const;
    virtual bool IsUltimateSkill(const NSkillData& skill) const;
    bool IsActiveSkill(const NSkillData& skill) const;
    std::vector<std::shared_ptr<const NSkillData>>& SkillReserveInfoList() { return m_SkillReserveInfoList; }
    float LockAiTime() const { return m_LockAiTime; }
    void SetLockAiTime(float seconds) { m_LockAiTime = seconds; }
    bool LockSkillAttack() const { return m_LockSkillAttack; }
    void SetLockSkillAttack(bool lock) { m_LockSkillAttack = lock; }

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
    // Plays the named state on the layer from the normalised time.
    void PlayAniState(std::string_view state, int layer, float time);

    int AniDamage() const { return m_AniDamage; }
    int AniSkill() const { return m_AniSkill; }
    int AniSocial() const { return m_AniSocial; }
    int AniStand() const { return m_AniStand; }
    bool AniStun() const { return m_AniStun; }
    const std::string& PlayingState() const { return m_PlayingState; }
    int PlayingLayer() const { return m_PlayingLayer; }
    float PlayingTime() const { return m_PlayingTime; }

    // Skill cinematic states.
    // Needed by the skill cinematic state; owned by the skill reservation behaviour: the attempt's answer,
    // which on success pays the skill's mana and starts its cool-down while its own animation plays.
    virtual void OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                         eng::CutScene* cutScene);
    // Needed by the skill cinematic state; owned by the AI state machine behaviour: where the current state
    // sends the unit.
    const eng::Vector3& TarMovePos() const { return m_TarMovePos; }

protected:
    // The post-skill notice for the active skill, when there is one.
    void NotifyPostSkill();
    // The per-state steps of UpdateAi.
    virtual void UpdateAi_None() {}
    virtual void UpdateAi_Move();
    virtual void UpdateAi_AttackMove();
    virtual void UpdateAi_Sync();
    virtual void UpdateAi_Mecanim();
    // Walks towards the state's target, then stands: true once arrived.
    bool WalkToTarget();
    // Visits the model's active animators in order until the visit answers false.
    template <class F>
    void ForEachActiveAnimator(F&& visit) const;

    NAiState m_AiState = NAiState::AiState_None;
    NAiState m_NextAiState = NAiState::AiState_None;
    float m_LockAiTime = 0.0f;
    bool m_LockSkillAttack = false;
    float m_TurnQueueProcTime = 0.0f;
    std::vector<std::shared_ptr<const NSkillData>> m_SkillReserveInfoList;
    // The target of the current move, sync or pose state.
    bool m_MoveSignal = false;
    eng::Vector3 m_TarMovePos{0.0f, 0.0f, 0.0f};
    eng::Quaternion m_TarMoveRot;
    std::string m_SyncPath;
    int m_MecanimInt = 0;

private:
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
