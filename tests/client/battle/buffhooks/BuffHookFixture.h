#pragma once

#include "client/battle/ability/NDamageDryRun.h"
#include "client/data/NSkillType.h"
#include "client/data/NVitalDealType.h"
#include "tests/client/battle/bufftypes/UpdateFamilyFixture.h"

#include <memory>

namespace buffhooks {

// The battle field of the event hooks: units with set life, mana and skill hits on both sides' rosters in
// BattleBegin (the heal and drain field), with the hooks' events raised as the damage road raises them.
class BuffHookTest : public bufftypes::UpdateFamilyTest {
protected:
    // What a before-hit walk handed on.
    struct Parts {
        int ad = 0;
        int ap = 0;
        NVitalDealType deal = NVitalDealType::None;
        bool operator==(const Parts&) const = default;
    };

    // A skill of that type and level whose row gives a damage type (and a self or target buff row).
    static std::shared_ptr<NSkillInstance> SkillOf(NSkillType type, int level = 1,
                                                   NDamageType damage = NDamageType::Ad) {
        auto row = std::make_shared<NSkillData>();
        row->m_SkillType = type;
        row->m_DamageType = damage;
        auto skill = std::make_shared<NSkillInstance>(std::move(row));
        skill->m_SkillLevel = level;
        return skill;
    }

    // The attacker's outgoing walk over its buffs.
    static Parts TryDamage(NPlayer* attacker, NPlayer* target, int ad, int ap, NVitalDealType deal,
                           const std::shared_ptr<NSkillInstance>& skill) {
        Parts out;
        attacker->m_Ability->OnBuffNotify_TryDamage(target, skill, ad, ap, deal, nullptr, nullptr, out.ad, out.ap,
                                                    out.deal, false);
        return out;
    }
    // The hit unit's incoming walk over its buffs.
    static Parts TryOnHitDamage(NPlayer* target, NPlayer* attacker, int ad, int ap, NVitalDealType deal,
                                const std::shared_ptr<NSkillInstance>& skill) {
        Parts out;
        target->m_Ability->OnBuffNotify_TryOnHitDamage(attacker, skill, ad, ap, deal, out.ad, out.ap, out.deal);
        return out;
    }
    // A hit dealt as the damage road deals it: the attacker's after-hit walk, the HP change, then death and
    // kill or the hit unit's after-damage walk.
    static void Deal(NPlayer* attacker, NPlayer* target, int ad, int ap, NVitalDealType deal,
                     const std::shared_ptr<NSkillInstance>& skill) {
        target->TakeDamage(deal, ad, ap, true, attacker, skill, true);
    }
};

}  // namespace buffhooks
