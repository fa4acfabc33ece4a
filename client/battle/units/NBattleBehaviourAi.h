#pragma once

#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/model/NSkillMacroInven.h"

// The battle unit's decision each frame: a skill that the player or the AI reserved, an automatic skill
// (the player's skill macro when the unit is in it, else the first usable skill), or a base attack. It only
// reserves and queues; the battle's turn queue starts the skill.
class NBattleBehaviourAi : public NRealTurnAi {
    ENG_CLASS(NBattleBehaviourAi, NRealTurnAi)
public:
    enum class NBattleBehaviour : std::int32_t { Idle = 0, BattleIdle = 1, Evade = 2, Skill = 3 };

    NBattleBehaviour m_BattleBehaviour = NBattleBehaviour::Idle;
    // The unit's places in the battle's orders of normal skills and ultimates (player-versus-player modes).
    int m_SkillOrder = 0;
    int m_UltiOrder = 0;
    // Seconds before the unit may start another automatic normal skill, or ultimate.
    float m_UseSkillWaitTime = 0.0f;
    float m_UseUltiWaitTime = 0.0f;

    int SkillOrder() const { return m_SkillOrder; }
    void SetSkillOrder(int order) { m_SkillOrder = order; }
    int UltiOrder() const { return m_UltiOrder; }
    void SetUltiOrder(int order) { m_UltiOrder = order; }
    float UseSkillWaitTime() const { return m_UseSkillWaitTime; }
    void SetUseSkillWaitTime(float seconds) { m_UseSkillWaitTime = seconds; }
    float UseUltiWaitTime() const { return m_UseUltiWaitTime; }
    void SetUseUltiWaitTime(float seconds) { m_UseUltiWaitTime = seconds; }
    void SetBattleBehaviour(NBattleBehaviour behaviour) { m_BattleBehaviour = behaviour; }

    void ThinkAi() override;
    void OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skillData,
                 eng::CutScene* cutScene) override;

    // Each gives true when it queued the unit.
    bool ProcReserveSkill();
    bool ProcUseSkill();
    void ProcBaseSkill();
    // The unit is alive and no buff holds it.
    bool GetThinkStable() const;

private:
    bool IsBattleRunning() const;
    // The macro the unit's side follows in this battle, or none.
    const NSkillMacroInven::MacroList* FindMacro() const;
    // One macro step for this unit; the answer is ProcUseSkill's.
    bool ProcMacroStep(const NSkillMacroInven::MacroList& macro);
    // Whether the automatic user may start the skill now: its wait clock, locks and saved lock.
    bool MayUseAutomatically(const NSkillData& skill, bool ultimate) const;
    // The player's saved lock of this skill button (the player's own units, outside the duel modes).
    bool IsSavedSkillLock(const NSkillData& skill) const;
    // Aims, sets the wait clock, reserves and queues the skill; false when it finds nothing to aim at.
    bool UseSkill(const std::shared_ptr<const NSkillData>& skill, bool force);
};

ENG_OPERATIONS(NBattleBehaviourAi)
