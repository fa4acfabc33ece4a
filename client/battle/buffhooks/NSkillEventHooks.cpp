/*
 * Runs what a buff does when its unit uses a skill, launches a projectile, moves, has its level
 * computed or starts a wave. OnSkill does the shared null and dry-run checks once and then hands
 * over to a helper for the kind, so the helpers take references and test only what is special to
 * them. Many cases turn on BuffActivate: a passive instance waits for the event and then activates
 * itself or hands out active copies, while other effects need the active state. The kind lists in
 * the header repeat the cases of these switches and must change with them.
 */
#include "client/battle/buffhooks/NSkillEventHooks.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

// Everything that is not Base counts as a skill for the helpers that test the negation, ultimates
// included. SkillRange and Earthquake are narrower and ask for the Use type.
bool IsBase(const NSkillData& skill) {
    return skill.m_SkillType == NSkillType::Base;
}

int Sum(const Steps::Hit& hit) {
    return NWholeNumber::Truncate<int>(static_cast<double>(hit.Sum()));
}

// ---- activations: a passive carrier turns active on a skill of its unit (not a base attack) ----

struct SkillActivation {
    NBuffType kind;
    // When true, the activation must also pass CoolProc.
    bool cool;
};

// A kind needs both a row here and a case in OnSkill that leads to ActivateOnSkill; with the case
// alone, the search finds no row and nothing happens.
constexpr SkillActivation kSkillActivations[] = {
    {NBuffType::AwOnSkillAddDmg, true}, {NBuffType::RapidBlow, false},  {NBuffType::GlassOfDrink, false},
    {NBuffType::IH_RichVein, false},    {NBuffType::IR_ApBoost, false},
};

void ActivateOnSkill(NRealTurnBuffInstance& inst, const NSkillData& skill) {
    for (const SkillActivation& activation : kSkillActivations) {
        if (activation.kind != inst.GetBuffType()) {
            continue;
        }
        // The order matters: CoolProc is asked last, so a base attack or an already active buff
        // never reaches it, and a row without the cool flag skips it.
        if (!inst.BuffActivate() && !IsBase(skill) && (!activation.cool || Hooks::CoolProc(inst))) {
            Hooks::Activate(inst);
        }
        return;
    }
}

// A heal of the unit by an amount of at least 1. A unit that refuses it shows this buff's own popup with the
// amount as a Recover deal, not the refusal text.
void HealUnit(NRealTurnBuffInstance& inst, NPlayer& unit, int amount) {
    // Keeps an empty heal from showing a popup, for example when IR_ManaRecycle runs on a skill
    // that costs no mana.
    if (amount < 1) {
        return;
    }
    NAbilityBase* ability = unit.m_Ability.Get();
    // OnSkill has already turned away units without an ability, so from there the else branch
    // means that the ability refused this amount.
    if (ability && ability->GetRecoverEnableState(amount)) {
        Steps::Heal(inst, unit, amount, inst.CastPlayer());
    } else {
        Hooks::Popup(inst, &unit, amount, NVitalDealType::Recover, false);
    }
}

// TrapJail and ColdSkin: the caster's skill hit forced by a share of its AD lands on the unit as AP.
void JailStrike(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NPlayer* caster = inst.CastPlayer();
    // The caster is needed twice, for the AD that sets the forced amount and as the source of the
    // damage, so the strike is dropped once the caster is gone.
    if (!Steps::IsPresent(caster) || !caster->m_Ability || !IsBase(skill)) {
        return;
    }
    const int forced = Hooks::Pct(caster->m_Ability->GetTotalAdMax(), inst.GetBuffPersent());
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, &unit, forced, false, nullptr, nullptr);
    // The AD part is 0 and the hit's whole sum goes into the AP part. The deal type is the buff's
    // own, not the one the skill hit came with.
    Steps::Damage(inst, unit, inst.GetDealType(), 0, Sum(hit), false, caster);
}

// Burns the unit for a share of the mana its skill costs, growing with the stacks. A skill without
// a cost does nothing.
void BurnInside(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability, const NSkillData& skill) {
    const int cost = ability.GetSpendMana(&skill);
    if (cost < 1) {
        return;
    }
    // The overlap count leaves out the first application, so a count of 0 still burns at full
    // single strength.
    const float stacks = static_cast<float>(inst.OverlapCount()) + 1.0f;
    // The floor comes after the stacks are multiplied in. A cost of 25 at 10 percent with an
    // overlap count of 2 gives 2.5 x 3 = 7.5, so 7; flooring before the stacks would give 6.
    const int burn = NWholeNumber::Truncate<int>(
        std::floor(static_cast<float>(cost) * inst.GetBuffPersent() * 0.01f * stacks));
    // The unit is passed as the source of its own burn, not the buff's caster.
    Steps::Damage(inst, unit, inst.GetDealType(), 0, burn, false, &unit);
    Hooks::Popup(inst, &unit, burn, NVitalDealType::DeBuff, false);
}

// RageSwing and Dragonflame: the caster's skill hit bursts around the unit on a base attack.
void SwingBurst(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NPlayer* caster = inst.CastPlayer();
    if (!Steps::IsPresent(caster) || !IsBase(skill)) {
        return;
    }
    // The hit is worked out once without a target, and the burst carries that single total. It
    // goes off at the unit's position but belongs to the caster.
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, nullptr, 0, true, nullptr, nullptr);
    Steps::Explosion(inst, caster, unit.Owner().Position(), true, Sum(hit), NApplyType::Enemy, false,
                     &caster->Owner());
}

// Turns the unit's own skill damage back on it while the buff is active. Ultimates are exempt, and
// so is a skill that the unit's inventory does not hold.
void Allergy(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NAiBase* ai = unit.m_Ai.Get();
    NSkillInven* inven = unit.m_SkillInven.Get();
    if (!inst.BuffActivate() || !ai || !inven || ai->IsUltimateSkill(skill)) {
        return;
    }
    const std::shared_ptr<NSkillInstance> own = inven->FindSkillInst(&skill);
    if (!own) {
        return;
    }
    Steps::Hit hit;
    unit.GetTotalSkillDamage(own, nullptr, hit.ad, hit.ap, hit.dealType, nullptr, nullptr, 0, false);
    // Two rates share one row: the buff's condition field serves as the percent for base attacks,
    // and its percent field for other skills. With 10 and 25, a hit of 200 costs the unit 20 or
    // 50.
    const float share = IsBase(skill) ? inst.GetBuffCondition() : inst.GetBuffPersent();
    const int itch = NWholeNumber::Truncate<int>(Steps::Percent(hit.Sum(), share));
    Steps::Damage(inst, unit, inst.GetDealType(), 0, itch, false, inst.CastPlayer());
}

// The passive instance gives an active copy to the members of the unit's side. The test on
// BuffActivate is what stops those copies from spreading the buff again on their holders' skills.
void ThorShield(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NCardManager* side = Steps::SideManager(unit);
    if (inst.BuffActivate() || IsBase(skill) || !side) {
        return;
    }
    for (const eng::Ref<NPlayer>& ally : side->GetEnablePlayerList(nullptr)) {
        NPlayer* member = ally.Get();
        // AddBuff is called with the same flags BattleBegin uses to pass over a unit's acceptance,
        // so each member's acceptance has to be asked here first.
        if (member && member->m_Ability && member->m_Ability->GetBuffEnableState(inst.BuffData().get())) {
            Steps::AddBuff(inst, *member, inst.BuffData(), &unit, eng::Vector3{0.0f}, true, true);
        }
    }
}

void GuestShot(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NPlayer* caster = inst.CastPlayer();
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // The projectile row comes from the buff's type data, and without one there is no shot.
    const std::shared_ptr<const NProjectileData> shot = type ? type->ProjData() : nullptr;
    if (!Steps::IsPresent(caster) || !IsBase(skill) || !shot) {
        return;
    }
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, nullptr, 0, true, nullptr, nullptr);
    // The shot leaves from the unit with no target set, while its damage was computed from the
    // caster's skill.
    NProjectile::SpawnProjectile(&unit, nullptr, unit.GetHitPosition(), unit.Owner().Rotation(),
                                 unit.Owner().LocalScale(), inst.BySkillInst(), eng::Vector3{0.0f}, shot,
                                 NApplyType::Enemy, true, static_cast<float>(Sum(hit)), inst.GetBuffType());
}

// The value shown for a count: value x count rounded, held between 0 and the rounded max.
int FairyShown(const NBuffInstance& inst, int count) {
    // The lower bound of 0 also keeps the clamp valid, because std::clamp is undefined when its
    // upper limit lies below its lower one.
    const int most = std::max(0, Hooks::HalfEven(inst.GetBuffMax()));
    return std::clamp(Hooks::HalfEven(inst.GetBuffValue() * static_cast<float>(count)), 0, most);
}

// Counts the unit's skills on the passive instance and shows a popup only when the rounded value
// rises. With a value of 0.4 and a max of 3, counts 1 to 4 show 0, 1, 1 and 2, so the popup
// appears at counts 2 and 4.
void FairyTear(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    // The count has no cap other than the integer limit, where one more increment would overflow.
    if (inst.BuffActivate() || IsBase(skill) || inst.OverlapCount() == std::numeric_limits<int>::max()) {
        return;
    }
    // Must be read before the count is raised, since FairyShown is compared across that change.
    const int before = FairyShown(inst, inst.OverlapCount());
    inst.SetOverlapCount(inst.OverlapCount() + 1);
    if (before < FairyShown(inst, inst.OverlapCount())) {
        Hooks::Popup(inst, &unit, 0, NVitalDealType::Buff, true);
    }
}

// IH_SkillPureRange and IR_SkillRangeMana: an active skill opens the kind's area around the unit, scaled by
// the buff's value.
void SkillRange(NRealTurnBuffInstance& inst, NPlayer& unit, const NSkillData& skill) {
    NPlayer* caster = inst.CastPlayer();
    if (skill.m_SkillType != NSkillType::Use || !Steps::IsPresent(caster)) {
        return;
    }
    const float size = inst.GetBuffValue();
    eng::SceneObject* area = Steps::Explosion(inst, caster, unit.Owner().Position(), true, 0,
                                              NApplyType::Team, false, &caster->Owner());
    // The explosion may yield no object, so the scale is set only on one that exists. It replaces
    // the area's scale on all three axes.
    if (area) {
        area->SetLocalScale(eng::Vector3{size, size, size});
    }
}

void ChainBall(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability, const NSkillData& skill) {
    const NSkillData* own = inst.BySkillData();
    NCardManager* enemies = Steps::OpposingSideManager(unit);
    // The spawn below passes the source skill but null projectile data, so the skill's own row
    // must have a projectile.
    if (inst.BuffActivate() || IsBase(skill) || !own || !own->ProjectileData() || !enemies) {
        return;
    }
    // The damage comes from the unit's own AP, unlike GuestShot, which uses the caster's hit.
    const int damage = Hooks::Pct(ability.GetTotalApMax(), inst.GetBuffPersent());
    NCardManager::PlayerList found;
    // One player is asked for. An empty result and an entry whose unit no longer exists both end
    // as a null target, and then neither shot nor banner follows.
    enemies->SearchPlayer(false, false, unit.Owner().Position(), 0.0f, &found, 1, nullptr, false);
    NPlayer* target = found.empty() ? nullptr : found.front().Get();
    if (!target) {
        return;
    }
    NProjectile::SpawnProjectile(&unit, target, unit.GetHitPosition(), unit.Owner().Rotation(),
                                 unit.GetSize(), inst.BySkillInst(), eng::Vector3{0.0f}, nullptr,
                                 NApplyType::Enemy, true, static_cast<float>(damage), inst.GetBuffType());
    // The item's name alone heads this popup, without the usual dash.
    if (!Hooks::DryRun()) {
        Steps::Banner(inst, Steps::ObjectOf(&unit), 0, NVitalDealType::Buff,
                      inst.ByItemInst() ? inst.ByItemInst()->GetItemName() : std::string());
    }
}

void Earthquake(NRealTurnBuffInstance& inst, NPlayer& unit, NAbilityBase& ability, const NSkillData& skill) {
    NPlayer* caster = inst.CastPlayer();
    // CoolProc stands last, so base attacks and a missing caster never reach it.
    if (skill.m_SkillType != NSkillType::Use || !Steps::IsPresent(caster) || !Hooks::CoolProc(inst)) {
        return;
    }
    // Widened before adding, because armor and resist together could exceed an int.
    const std::int64_t guard =
        static_cast<std::int64_t>(ability.GetTotalArmorMax()) + ability.GetTotalResistMax();
    const int most = std::max(0, NWholeNumber::Truncate<int>(inst.GetBuffMax()));
    // The clamp runs in 64 bits, so the narrowing afterwards cannot overflow. Armor 300 and resist
    // 200 at 40 percent make 200, which a max of 150 cuts to 150.
    const int quake =
        static_cast<int>(std::clamp<std::int64_t>(Steps::Percent(guard, inst.GetBuffPersent()), 0, most));
    Steps::Explosion(inst, caster, unit.Owner().Position(), true, quake, NApplyType::Enemy, false,
                     &caster->Owner());
}

}  // namespace

void NSkillEventHooks::OnSkill(NRealTurnBuffInstance& inst, const NSkillData* skillData,
                               [[maybe_unused]] int skill_idx) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // The helpers below rely on these checks: they dereference the unit, skill and ability without
    // testing them again.
    if (Hooks::DryRun() || !skillData || !ability || !inst.BuffData()) {
        return;
    }
    const NSkillData& skill = *skillData;
    switch (inst.GetBuffType()) {
        case NBuffType::TrapJail:
            return JailStrike(inst, *unit, skill);
        case NBuffType::ColdSkin:
            // ColdSkin strikes only in its active state, while TrapJail strikes in either.
            if (inst.BuffActivate()) {
                JailStrike(inst, *unit, skill);
            }
            return;
        case NBuffType::AwOnSkillAddDmg:
        case NBuffType::RapidBlow:
        case NBuffType::GlassOfDrink:
        case NBuffType::IH_RichVein:
        case NBuffType::IR_ApBoost:
            return ActivateOnSkill(inst, skill);
        case NBuffType::AwOnSkillRecover:
            // The buff stays passive after healing, so it can heal again on a later skill;
            // CoolProc is what limits how often.
            if (!inst.BuffActivate() && !IsBase(skill) && Hooks::CoolProc(inst)) {
                HealUnit(inst, *unit,
                         NWholeNumber::Truncate<int>(
                             Steps::Percent(ability->GetTotalLifeMax(), inst.GetBuffPersent())));
            }
            return;
        case NBuffType::BurnInside:
            return BurnInside(inst, *unit, *ability, skill);
        case NBuffType::RageSwing:
        case NBuffType::Dragonflame:
            return SwingBurst(inst, *unit, skill);
        case NBuffType::Allergy:
            return Allergy(inst, *unit, skill);
        case NBuffType::ThorShield:
            return ThorShield(inst, *unit, skill);
        case NBuffType::CollabHeroASkill2:
            return GuestShot(inst, *unit, skill);
        case NBuffType::IW_FairyTear:
            return FairyTear(inst, *unit, skill);
        case NBuffType::IH_SkillPureRange:
        case NBuffType::IR_SkillRangeMana:
            return SkillRange(inst, *unit, skill);
        case NBuffType::IR_ManaRecycle:
            // There is no test of the skill's type: a base attack that costs mana also returns its
            // share as life.
            return HealUnit(inst, *unit, Hooks::Pct(ability->GetSpendMana(&skill), inst.GetBuffPersent()));
        case NBuffType::IN_ChainBall:
            return ChainBall(inst, *unit, *ability, skill);
        case NBuffType::IN_SkillEarthquake:
            return Earthquake(inst, *unit, *ability, skill);
        default:
            break;
    }
}

void NSkillEventHooks::OnPostSkill(NRealTurnBuffInstance& inst, const NSkillData* skillData,
                                   [[maybe_unused]] int skill_idx) {
    switch (inst.GetBuffType()) {
        case NBuffType::SwordEnergyRelease:
            if (skillData) {
                // Spent after the presentation and not in OnSkill, so the buff is still on the
                // unit while the skill plays. A null skill leaves it unspent.
                Hooks::Consume(inst);
            }
            break;
        default:
            break;
    }
}

void NSkillEventHooks::OnProjectile(NRealTurnBuffInstance& inst, NProjectile* proj) {
    switch (inst.GetBuffType()) {
        case NBuffType::EnergyCharge: {
            // Only the active copy counts. It is the one EndEnergyCharge puts back when the
            // charging phase ends, with both values read below already set.
            if (!inst.BuffActivate() || !proj || Hooks::DryRun()) {
                break;
            }
            // The charge held so far lifts and swells the shot and rides on it as its damage.
            eng::SceneObject& shot = proj->Owner();
            const float charge = inst.m_BuffValue;
            shot.SetPosition(shot.Position() + eng::Vector3{0.0f, charge * 0.25f, 0.0f});
            // The size is set outright while the height is added to the current position. A charge
            // of 2 lifts the shot by 0.5 and makes its scale 3; a charge of 0 leaves scale 1.
            shot.SetLocalScale(eng::Vector3{charge + 1.0f, charge + 1.0f, charge + 1.0f});
            proj->SetReAct(true);
            // Holds the charged seconds times the caster's skill damage, as EndEnergyCharge stored
            // it.
            proj->m_BuffParam = inst.m_BuffValue1;
            break;
        }
        default:
            break;
    }
}

void NSkillEventHooks::AddLevel(NRealTurnBuffInstance& inst, int curLevel, int& newAddLevel) {
    newAddLevel = curLevel;
    switch (inst.GetBuffType()) {
        case NBuffType::MysteriousPowder:
            // A buff marked for deletion no longer counts. EndMysteriousPowder relies on this by
            // setting the mark before it refreshes the gauge's level.
            if (inst.BuffActivate() && !inst.ForceDelete()) {
                // Only whole levels are added, rounded down: 3.9 adds 3.
                const double sum = static_cast<double>(curLevel) + std::floor(inst.GetBuffValue());
                newAddLevel = NWholeNumber::Truncate<int>(sum);
            }
            break;
        default:
            break;
    }
}

void NSkillEventHooks::BattleBegin(NRealTurnBuffInstance& inst) {
    NPlayer* unit = Steps::Carrier(inst);
    if (Hooks::DryRun() || !unit) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::IH_BeginArmorRegi:
            // Every wave starts with the active copy, whatever the unit's acceptance says.
            Steps::AddBuff(inst, *unit, inst.BuffData(), unit, eng::Vector3{0.0f}, true, true);
            break;
        default:
            break;
    }
}

void NSkillEventHooks::OnPosition(NRealTurnBuffInstance& inst, const eng::Vector3& pos) {
    NAbilityBase* ability = inst.Ability();
    if (Hooks::DryRun() || !ability) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::CallDragon: {
            // A called dragon left 8 or more away from its caller is brought to the unit's new spot.
            const std::shared_ptr<NBuffInstance> call = ability->FindBuffInst(NBuffType::CallDragon, false);
            // The dragon is the target of the CallDragon buff found on the unit, and may be null
            // or already gone.
            NPlayer* dragon = call ? call->TargetPlayer() : nullptr;
            NPlayer* caster = inst.CastPlayer();
            if (!Steps::IsPresent(dragon) || !Steps::IsPresent(caster)) {
                break;
            }
            // The distance is taken from the caster, but the dragon is moved to pos. Exactly 8
            // already moves it.
            if (eng::Distance(caster->Owner().Position(), dragon->Owner().Position()) >= 8.0f) {
                dragon->SetPosition(pos);
            }
            break;
        }
        default:
            break;
    }
}
