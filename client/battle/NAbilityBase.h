#pragma once

#include "client/data/NBuffType.h"
#include "client/data/NJobType.h"

#include <span>

class NPlayer;
struct NSkillData;

// A unit's stats. The skill texts ask it for the caster's damage ratio, the extra skill damage its attack
// damage and ability power give, and its combined buff factors; the unit-stat code derives from it and
// answers from the unit's hero, items and buffs. The base answers for a unit with no stat sources.
class NAbilityBase {
public:
    virtual ~NAbilityBase() = default;

    // The unit; null while the stats belong to no unit (a hero screen).
    NPlayer* m_Player = nullptr;

    // The damage ratio for a hero of that job (around 1).
    virtual float GetStatRatio(NJobType job) const;
    // The extra skill damage from the unit's attack damage or ability power at that skill level.
    virtual int GetTotalSkillAdDamage(int skillLevel, const NSkillData& skill) const;
    virtual int GetTotalSkillApDamage(int skillLevel, const NSkillData& skill) const;
    // The combined factor of the buffs of that type the unit carries, the excluded buff rows left out,
    // starting from initValue; 0 when the unit has no hero.
    virtual float GetBuffValue(NBuffType buffType, std::span<const int> excludedBuffs, float initValue) const;

protected:
    // Whether the stats belong to a unit with a hero.
    bool HasHero() const;
};
