#pragma once

#include "client/battle/ability/NAbilityBase.h"

// The ability of a fighting unit: it answers the skill damage and buff strength the base leaves at 0.
class NRealTurnAbility : public NAbilityBase {
    ENG_CLASS(NRealTurnAbility, NAbilityBase)
public:
    void Start() override { NAbilityBase::Start(); }
    void Update() override { NAbilityBase::Update(); }

    // The battle's own buff kind.
    std::shared_ptr<NBuffInstance> CreateBuffInstance() override;
    // A skill part of the unit's AD or AP: floor((F + F x 3 % a level past 1) x stat), F the row's factor.
    int GetTotalSkillAdDamage(int skillLevel, const NSkillData& skill) const override;
    int GetTotalSkillApDamage(int skillLevel, const NSkillData& skill) const override;
    // floor(ratio x the row's damage at the skill's level + the AD and AP parts); the ratio is the job's
    // stat ratio, grown by the ultimate buffs for the unit's ultimate. 0 without a skill.
    int GetTotalSkillDamage(NJobType jobType, const NSkillInstance* skillInst,
                            const NBuffInstance* exceptBuffInst) const override;
    // The row's value or percent grown by the source item's enhance, amplification and roll.
    float GetTotalBuffValue(const NBuffData& buffData, const NSkillInstance* skillInst,
                            const NItemInstance* itemInst,
                            const NBuffInstance* exceptBuffInst) const override;
    float GetTotalBuffPersent(const NBuffData& buffData, const NSkillInstance* skillInst,
                              const NItemInstance* itemInst,
                              const NBuffInstance* exceptBuffInst) const override;
};

ENG_OPERATIONS(NRealTurnAbility)
