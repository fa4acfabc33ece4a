#pragma once

#include "client/battle/units/NPlayer.h"

// The battle's unit actor: the unit of the base, whose hits deal the real skill damage.
class NRealTurnPlayer : public NPlayer {
    ENG_CLASS(NRealTurnPlayer, NPlayer)
public:
    void Start() override;
    void Update() override;

    // One hit of the skill (or the forced damage) against the target: the caster's skill damage in the part
    // its damage type names, grown or cut by the elements, then cut by the target's armor or resist.
    // With buffCheck the caster's and the target's buffs may change the hit on its way.
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& skillInst, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType, NProjectile* proj,
                             NExplosion* exp, int forceDamage, bool buffCheck) override;

    // The element bonus of an advantage and a disadvantage.
    static constexpr float kAdvantageRatio = 1.4f;
    static constexpr float kDisadvantageRatio = 0.6f;
};

ENG_OPERATIONS(NRealTurnPlayer)
