#pragma once

#include "client/battle/units/NAiBase.h"

#include <string_view>

// The battle's AI: the states of a fighting unit (idle facing, walks, the approach and strike of its attacks
// and skills), its answers to a skill's start and end, the turn-queue clock that paces its base attacks and
// the reservation that puts it into the battle's turn queue.
class NRealTurnAi : public NAiBase {
    ENG_CLASS(NRealTurnAi, NAiBase)
public:
    // The turn-queue clock (seconds) and its rate (buffs set it; 0 stops the unit's timed attacks).
    float m_TurnQueueProcTime = 0.0f;
    float m_TurnQueueProcRatio = 1.0f;
    // The attack or skill state has started the skill's animation and waits for it to end.
    bool m_SetSyncPlay = false;
    // An attack or skill was ordered and its animation has not reported its start yet.
    bool m_WaitForSkill = false;
    bool m_AiThink = false;

    float TurnQueueProcRatio() const { return m_TurnQueueProcRatio; }
    void SetTurnQueueProcRatio(float ratio) { m_TurnQueueProcRatio = ratio; }

    // The queue waits for the unit while its ultimate plays.
    bool IsQueueAction() const override { return IsUltimateSkillSync(); }
    float GetTurnQueueProcTime() const override { return m_TurnQueueProcTime; }
    // The time given runs at the unit's clock rate.
    void SetTurnQueueProcTime(float turnQueueProcTime) override;

    // State entries: each keeps the two skill flags true to the new state.
    void SetAiState_None() override;
    void SetAiState_Attack(const std::shared_ptr<const NSkillData>& skill,
                           const PlayerList& tarObjList) override;
    // A skill that may be cut short gives way to the walk at once.
    void SetAiState_Move(const eng::Vector3& tarPos) override;
    void SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                         std::string_view syncPath) override;
    void SetAiState_Hold() override;
    void SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                            std::string_view paramName, int intValue) override;
    NSkillPermission SetAiState_Skill(const std::shared_ptr<const NSkillData>& skill,
                                      const PlayerList& tarObjList, bool tarMove, const eng::Vector3& tarPos,
                                      const eng::Quaternion& tarRot) override;

    // A skill's animation has started (or the order was refused): costs, the battle's presentation, the
    // attack clock, and for an ultimate the lock of every unit's AI while its cinematic plays.
    void OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                 eng::CutScene* cutScene) override;
    // A skill's animation has ended: the buffs hear of it; an ultimate gives the scene back.
    void OnPostSkill(const NSkillData& skill) override;
    // A damaging hit breaks a hold.
    void OnAiNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                const std::shared_ptr<NSkillInstance>& skillInst) override;
    // An idle unit faces the side of the battle line where its target (or nearest enemy) stands.
    void SetUnitRotation();

    bool ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                      const eng::Vector3& tarPos, const eng::Quaternion& tarRot) override;
    // Queues the reserved skill, or reserves the next base attack (the critical skill by the unit's fatal
    // chance, or as forced) on its target and queues it once the clock has reached the attack interval.
    void SetReserveBaseSkill(bool forceQueue, bool forceBase, bool forceCritical) override;
    // The active skill; without one the next base skill of the card's rotation becomes it.
    std::shared_ptr<const NSkillData> UpdateBaseSkill() override;
    // Arrival position near a target.
    // Where the unit walks to strike the target: 0.1 inside its range from the target's edge on its own side
    // (or where it already heads), turned around the target when other units stand or head there. Without a
    // target the place is sought around tarPivot. Moves nothing.
    virtual eng::Vector3 FindBestArrivedPosition(const NPlayer* tarPlayer, const eng::Vector3& tarPivot);
    // Tries the start and two places turned one way (clock: +z towards +x) around tarPivot: bestPos the first
    // free one, else the last; clockDist the summed overlap of the blocked ones.
    void _GetCollionCount(const std::vector<NPlayer*>& playerList, bool clock, const eng::Vector3& tarPivot,
                          const eng::Vector3& stPos, float& clockDist, eng::Vector3& bestPos) const;
    // Each frame: a reserved skill of higher priority than the active one, or the base attack once the
    // clock is due, goes into the turn queue.
    void UpdateTurnQueueRegist() override;

protected:
    // The unit's attack interval; the turn-queue clock counts towards it.
    float AttackInterval() const;
    void UpdateAi_None() override;
    void UpdateAi_Hold() override;
    void UpdateAi_Move() override;
    void UpdateAi_Sync() override;
    // Approach, turn and strike: the state carries the order until the skill's animation has ended.
    void UpdateAi_Attack() override;
    void UpdateAi_Skill() override;

private:
    // The idle check of None and Hold: every 0.2 s of battle the unit turns to its nearest enemy.
    void UpdateIdleFacing(bool heldByBuffRotation);
    // The walk shared by Move and Sync; true when the unit has arrived.
    bool UpdateWalk(NAiStateInfo& info);
    // The steps both strike states open with: the record and the skill, a unit held by a buff, the turn,
    // and the end of a started animation. The state's record when the update goes on, else none.
    NAiStateInfo* OpenStrike(std::string_view stateName, bool needsSkills);
    // Keeps the target list when one entry is still worth aiming at; false when it was cleared.
    bool CheckTargets(bool teamTest);
    // Out of range: walk on (stopped while an ultimate plays); in range: stand. True to go on this frame.
    bool UpdateApproach(bool outOfRange);
    // Starts the skill's animation with that number.
    void StartSkillAnimation(int mecanim, const char* zeroLine);

    // The started animation's end was told already (a skill stopped from outside): told once only.
    bool m_SkillEndTold = false;
};

ENG_OPERATIONS(NRealTurnAi)
