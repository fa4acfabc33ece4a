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

    // Arrival position near a target.
    // Where the unit walks to strike the target: 0.1 inside its range from the target's edge on its own side
    // (or where it already heads), turned around the target when other units stand or head there. Without a
    // target the place is sought around tarPivot. Moves nothing.
    virtual eng::Vector3 FindBestArrivedPosition(NPlayer* tarPlayer, const eng::Vector3& tarPivot);
    // Tries the start and two places turned one way (clock: +z towards +x) around tarPivot: bestPos the first
    // free one, else the last; clockDist the summed overlap of the blocked ones.
    void _GetCollionCount(const std::vector<NPlayer*>& playerList, bool clock, const eng::Vector3& tarPivot,
                          const eng::Vector3& stPos, float& clockDist, eng::Vector3& bestPos) const;

protected:
    // The unit's attack interval; the turn-queue clock counts towards it.
    float AttackInterval() const;
};

ENG_OPERATIONS(NRealTurnAi)
