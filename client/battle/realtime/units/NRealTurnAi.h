#pragma once

#include "client/battle/units/NAiBase.h"

// The battle's AI: the turn-queue clock that paces a unit's base attacks, the answer to its skill attempts
// (the battle hears of the skill, the clock restarts) and the reservation of its next base attack.
class NRealTurnAi : public NAiBase {
    ENG_CLASS(NRealTurnAi, NAiBase)
public:
    // The turn-queue clock (seconds) and its rate.
    float m_TurnQueueProcTime = 0.0f;
    float m_TurnQueueProcRatio = 1.0f;
    bool m_SetSyncPlay = false;
    // A base attack waits for the skill reserved before it.
    bool m_WaitForSkill = false;
    bool m_AiThink = false;

    // The queue waits for the unit while its ultimate plays.
    bool IsQueueAction() const override { return IsUltimateSkillSync(); }
    float GetTurnQueueProcTime() const override { return m_TurnQueueProcTime; }
    void SetTurnQueueProcTime(float activeTime) override { m_TurnQueueProcTime = activeTime; }
    void OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                 eng::CutScene* cutScene) override;
    bool ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                      const eng::Vector3& tarPos, const eng::Quaternion& tarRot) override;
    // Queues the reserved skill, or reserves the next base attack (the critical one when forced) on the
    // first living target and queues it once the clock has reached the unit's attack interval.
    void SetReserveBaseSkill(bool forceQueue, bool forceBase, bool forceCritical) override;
    std::shared_ptr<const NSkillData> UpdateBaseSkill() override;
    void OnPostSkill(const NSkillData& skill) override;
    // Where the unit stops to hit the target: at the active skill's reach from it, on the line towards the
    // unit; the target's own place when it is already within reach.
    eng::Vector3 FindBestArrivedPosition(const NPlayer& target) const;

protected:
    // The unit's attack interval; the turn-queue clock counts towards it.
    float AttackInterval() const;
};

ENG_OPERATIONS(NRealTurnAi)
