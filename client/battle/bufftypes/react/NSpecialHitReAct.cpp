/*
 * Handles contacts that need more than a plain hit or heal: extra damage from the unit's life,
 * rows that follow a hit or spread, a shared line and a fixed amount. Run chooses by kind and
 * returns true for its own kinds even when a guard stopped the effect. Several branches take their
 * numbers from the attacker's holder, so they do less, or nothing, once that buff is gone. Exit
 * stands apart from Run: it reads the active area buff on the unit itself, charges the unit life
 * and marks that buff for deletion.
 */
#include "client/battle/bufftypes/react/NSpecialHitReAct.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/react/NReActSteps.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"

#include <algorithm>
#include <cmath>

namespace {

using Steps = NReActSteps;

// Punishment: the hit gains a share of the unit's current life, capped by the attacker's holder.
void Execution(const NReActContext& c) {
    const Steps::Hit hit = Steps::SkillDamage(c);
    // The bonus only strengthens a hit that already deals something; a hit below 1 ends here
    // whatever the unit's life.
    if (hit.Sum() < 1) {
        return;
    }
    int bonus = 0;
    if (const std::shared_ptr<NBuffInstance> holder = Steps::Holder(c); holder && c.hit.m_Ability) {
        const float share = static_cast<float>(c.hit.m_Ability->Hp()) * holder->GetBuffPersent();
        // With 1000 life and 15 percent the share is 150; a holder maximum of 100 cuts the bonus
        // to 100.
        const double raw = std::trunc(static_cast<double>(share) * 0.01);
        const double cap = std::trunc(static_cast<double>(holder->GetBuffMax()));
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow; a negative maximum thus gives no bonus.
        bonus = NWholeNumber::Truncate<int>(std::clamp(raw, 0.0, std::max(cap, 0.0)));
    }
    // The bonus joins AD alone and is added in double, so the sum cannot overflow an int before it
    // is converted back.
    const int ad = NWholeNumber::Truncate<int>(static_cast<double>(hit.ad) + bonus);
    c.hit.TakeDamage(hit.dealType, ad, hit.ap, true, &c.att, c.skill, true);
}

// ExtremeColumn and EntranceToUnderworld: the row the attacker's holder names follows the hit, as a holder.
void FollowUp(const NReActContext& c, bool byChance) {
    // The result is not looked at, so the row can follow even when the hit dealt nothing.
    Steps::SkillHit(c);
    const std::shared_ptr<NBuffInstance> holder = Steps::Holder(c);
    if (!holder || !holder->BuffData()) {
        return;
    }
    // The percentage becomes a fraction for the roll, 25 giving 0.25. ExtremeColumn passes
    // byChance as false and skips the roll.
    if (byChance && !NUtil::TestChance(holder->GetBuffPersent() * 0.01f)) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The holder's row value is the id of another row here, not an amount, hence the rounding to a
    // whole number.
    const std::shared_ptr<const NBuffData> row =
        data ? data->FindBuffData(NWholeNumber::RoundHalfEven<int>(holder->BuffData()->m_BuffValue))
             : nullptr;
    NAbilityBase* ability = c.hit.m_Ability.Get();
    // The check and the add both use the holder's skill, and the add its item too. Steps::AddRow
    // would pass c.skill and no item instead.
    if (!row || !ability ||
        !ability->GetDeBuffEnableState(&c.att, false, row, holder->BySkillInst(), true, 0, 0, false)) {
        return;
    }
    ability->AddBuffInstance(&c.att, &c.hit, row, holder->BySkillInst(), holder->ByItemInst(),
                             eng::Vector3{0.0f}, false, true);
}

// DarkPlague and DestructionWave: a unit without the row gets its holder, then the active row when it
// accepts it; both take the parameter.
void Plague(const NReActContext& c) {
    if (c.att.TeamFlag() == c.hit.TeamFlag()) {
        return;
    }
    const std::shared_ptr<const NBuffData> row = Steps::TargetRow(c);
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!row || !ability) {
        return;
    }
    const eng::Vector3 at = c.hit.Owner().Position();
    // The holder is added only when the unit has the row in neither form, so a later contact does
    // not add a second one while the first lasts. It is added unguarded, so a unit that refuses
    // the active row below can still receive it.
    if (!ability->FindBuffInst(row.get(), false) && !ability->FindBuffInst(row.get(), true)) {
        if (auto holder = Steps::AddRow(c, row, at, false, false)) {
            holder->m_BuffValue = c.param;
        }
    }
    if (auto active = Steps::AddRow(c, row, at, true, true)) {
        // The value is set on the instance, not on the shared row, and keeps its fraction: 12.5
        // stays 12.5 although p is 12.
        active->m_BuffValue = c.param;
    }
}

// KnotsOfFate: the unit takes the attacker's holder's row and joins its line.
void Knot(const NReActContext& c) {
    const std::shared_ptr<NBuffInstance> holder = Steps::Holder(c);
    // Casting a null pointer gives null, so the !real test covers both a missing holder and one of
    // another class.
    auto* real = dynamic_cast<NRealTurnBuffInstance*>(holder.get());
    NAbilityBase* ability = c.hit.m_Ability.Get();
    if (!real || real->BuffActivate() || !real->BuffLine() || !ability ||
        !ability->GetBuffEnableState(real->BuffData().get())) {
        return;
    }
    // The unit joins the line only when an instance was really added, which keeps units that
    // refused the row off it.
    if (ability->AddBuffInstance(&c.att, &c.hit, real->BuffData(), real->BySkillInst(), real->ByItemInst(),
                                 real->BuffPos(), true, true)) {
        real->BuffLine()->AddPlayer(&c.hit, true);
    }
}

}  // namespace

bool NSpecialHitReAct::Run(const NReActContext& c) {
    switch (c.kind) {
        case NBuffType::Punishment:
            if (c.skill && c.skill->m_SkillData) {
                Execution(c);
            }
            return true;
        case NBuffType::ExtremeColumn:
        case NBuffType::EntranceToUnderworld:
            if (c.skill && c.skill->m_SkillData) {
                FollowUp(c, c.kind == NBuffType::EntranceToUnderworld);
            }
            return true;
        case NBuffType::DarkPlague:
        case NBuffType::DestructionWave:
            if (c.skill) {
                Plague(c);
            }
            return true;
        case NBuffType::KnotsOfFate:
            // No skill is required here, because Knot takes the skill and item from the holder.
            Knot(c);
            return true;
        case NBuffType::IN_SkillEarthquake:
            if (c.skill) {
                // The parameter is dealt directly, without computing a skill hit: 30.7 rounded
                // down deals 30.
                c.hit.TakeDamage(NVitalDealType::Static, c.p, 0, true, &c.att, c.skill, true);
            }
            return true;
        default:
            return false;
    }
}

void NSpecialHitReAct::Exit(NPlayer& attPlayer, NPlayer& onHitPlayer,
                            const std::shared_ptr<NSkillInstance>& skillInst) {
    NAbilityBase* ability = onHitPlayer.m_Ability.Get();
    // The shared pointer keeps the buff alive through TakeDamage, so it can still be marked below
    // even if the unit drops it meanwhile.
    const std::shared_ptr<NBuffInstance> area =
        ability ? ability->FindBuffInst(NBuffType::CollabHeroCUltimate, true) : nullptr;
    if (!area) {
        return;
    }
    // With 2000 maximum life, a condition of 10 and a maximum of 150, the share is 200 and is cut
    // to 150. Maximum life counts, not current life, and a maximum of 0 or less makes the amount
    // 0.
    const float life = static_cast<float>(static_cast<double>(ability->GetTotalLifeMax()));
    const float share =
        std::clamp(life * area->GetBuffCondition() * 0.01f, 0.0f, std::max(area->GetBuffMax(), 0.0f));
    const int amount = NWholeNumber::Truncate<int>(share);
    onHitPlayer.TakeDamage(NVitalDealType::Static, 0, amount, true, &attPlayer, skillInst, true);
    area->SetForceDelete(true);
}
