#include "client/battle/bufftypes/update/NPercentDamageManaDrainUpdate.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Hit = NBuffSteps::Hit;

// A sum of two hit parts as one int, held at the int's ends.
int SumOf(const Hit& hit) {
    return static_cast<int>(std::clamp<std::int64_t>(hit.Sum(), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The percent share of a stat as a forced damage, held at the int's ends.
int ForcedOf(double stat, float persent) {
    return static_cast<int>(
        std::clamp<std::int64_t>(Update::PercentOf(stat, persent), 0, std::numeric_limits<int>::max()));
}

// The hooks of a unit's buffs on a hit that reaches it, with the attacker, skill and kind given.
Hit TryOnHit(NPlayer& unit, NPlayer* attacker, const NBuffInstance& inst, int ad, int ap,
             NVitalDealType kind) {
    Hit adjusted{ad, ap, kind};
    if (NAbilityBase* ability = unit.m_Ability.Get()) {
        ability->OnBuffNotify_TryOnHitDamage(attacker, inst.BySkillInst(), ad, ap, kind, adjusted.ad,
                                             adjusted.ap, adjusted.dealType);
    }
    return adjusted;
}

// The burns: a share of the caster's stat as the skill's forced damage, or dealt as it is, then dealt to
// the carrier. Kinds that differ only in gate, stat, hooks and delivery are rows.
struct BurnRow {
    bool activeOnly = false;
    // The caster's AD is added to its AP before the share is taken.
    bool withAd = false;
    // The share goes through the caster's skill damage as forced damage; else it is the AP dealt.
    bool skillDamage = true;
    // The skill damage is asked also for a share of 0 (the skill's own damage then).
    bool atZero = false;
    bool buffCheck = true;
    enum class Adjust : std::uint8_t { WhenPositive, Always, Never } adjust = Adjust::WhenPositive;
    // Dealt with the kind of the skill as it is, or with the kind of the buff as one AP sum.
    bool asApOfBuffKind = false;
};
constexpr BurnRow kBurn{};
constexpr BurnRow kNorthGlacier{.activeOnly = true, .skillDamage = false, .adjust = BurnRow::Adjust::Always};
constexpr BurnRow kCursedFlame{.withAd = true,
                               .atZero = true,
                               .buffCheck = false,
                               .adjust = BurnRow::Adjust::Never,
                               .asApOfBuffKind = true};

void Burn(NRealTurnBuffInstance& inst, const BurnRow& burn) {
    if (burn.activeOnly && !inst.BuffActivate()) {
        Update::RestUntilChange(inst);
        return;
    }
    if (Update::RestUntilTick(inst)) {
        return;
    }
    Update::Tick(inst);
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    if (!carrier || (burn.skillDamage && !Steps::IsPresent(caster))) {
        return;
    }
    Hit hit;
    if (Steps::IsPresent(caster) && caster->m_Ability) {
        const NAbilityBase& stats = *caster->m_Ability;
        const double stat =
            static_cast<double>(stats.GetTotalApMax()) + (burn.withAd ? stats.GetTotalAdMax() : 0);
        const int forced = ForcedOf(stat, inst.GetBuffPersent());
        if (!burn.skillDamage) {
            hit.ap = forced;
        } else if (forced > 0 || burn.atZero) {
            hit = Update::CasterSkillDamage(inst, carrier, forced, burn.buffCheck);
        }
    }
    if (burn.adjust == BurnRow::Adjust::Always ||
        (burn.adjust == BurnRow::Adjust::WhenPositive && hit.Sum() > 0)) {
        const NVitalDealType kind = hit.dealType;
        Update::AdjustAsBuffHit(inst, hit);
        hit.dealType = kind;
    }
    if (hit.Sum() < 1) {
        return;
    }
    if (burn.asApOfBuffKind) {
        Update::Deal(inst, inst.GetDealType(), 0, SumOf(hit));
    } else {
        Update::Deal(inst, Update::SkillKind(inst), hit.ad, hit.ap);
    }
}

// Devil_Ignition: the caster's item skill computes the hit, and nobody is credited with it.
void DevilIgnition(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate() || !Update::Tick(inst)) {
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    if (!carrier) {
        return;
    }
    Hit hit;
    if (Steps::IsPresent(caster) && caster->m_Ability) {
        const int forced = ForcedOf(caster->m_Ability->GetTotalApMax(), inst.GetBuffPersent());
        caster->GetTotalSkillDamage(caster->m_Ability->ItemSkillAp(), carrier, hit.ad, hit.ap, hit.dealType,
                                    nullptr, nullptr, forced, false);
    }
    if (hit.Sum() >= 1) {
        carrier->TakeDamage(Update::SkillKind(inst), hit.ad, hit.ap, true, nullptr, inst.BySkillInst(), true);
    }
}

// Neurotoxin: a capped share of the carrier's own life, through its hooks.
void Neurotoxin(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!Update::Tick(inst) || !carrier || !carrier->m_Ability) {
        return;
    }
    const std::int64_t share =
        Update::PercentOf(inst, static_cast<double>(carrier->m_Ability->GetTotalLifeMax()));
    const int cap = NWholeNumber::Truncate<int>(inst.GetBuffMax());
    const int amount = static_cast<int>(std::clamp<std::int64_t>(share, 0, std::max(cap, 0)));
    const Hit hit = TryOnHit(*carrier, inst.CastPlayer(), inst, 0, amount, NVitalDealType::None);
    if (hit.Sum() > 0) {
        Update::Deal(inst, inst.GetDealType(), 0, SumOf(hit));
    }
}

// IW_RedIgnition: a share of the carrier's AD burns the unit the buff names, not the carrier.
void RedIgnition(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate() || !Update::Tick(inst)) {
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    NPlayer* target = inst.TargetPlayer();
    if (!carrier || !carrier->m_Ability || !Steps::IsPresent(caster) || !Steps::IsPresent(target)) {
        return;
    }
    const int forced = ForcedOf(carrier->m_Ability->GetTotalAdMax(), inst.GetBuffPersent());
    const Hit hit = Steps::SkillDamage(inst, *caster, target, forced, true, nullptr, nullptr);
    const Hit adjusted = TryOnHit(*target, caster, inst, hit.ad, hit.ap, hit.dealType);
    if (adjusted.Sum() > 0) {
        target->TakeDamage(NVitalDealType::ApDamage, adjusted.ad, adjusted.ap, false, caster,
                           inst.BySkillInst(), true);
    }
}

// GuestHeroC_Ultimate: the caster's hit with a share of the carrier's life added, dealt even at 0.
void PercentOfLifeBlast(NRealTurnBuffInstance& inst) {
    if (!inst.BuffActivate() || !Update::Tick(inst)) {
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !carrier->m_Ability) {
        return;
    }
    const double life = static_cast<double>(carrier->m_Ability->GetTotalLifeMax());
    const float share = static_cast<float>(life * inst.GetBuffPersent() * 0.01);
    const float bonus = std::clamp(share, 0.0f, std::max(inst.GetBuffMax(), 0.0f));
    Hit hit;
    if (Steps::IsPresent(inst.CastPlayer())) {
        const Hit plain = Update::CasterSkillDamage(inst, carrier);
        const std::int64_t forced = plain.Sum() + NWholeNumber::Truncate<std::int32_t>(bonus);
        hit = Update::CasterSkillDamage(
            inst, carrier,
            static_cast<int>(std::clamp<std::int64_t>(forced, 0, std::numeric_limits<int>::max())));
    }
    Update::Deal(inst, inst.GetDealType(), hit.ad, hit.ap);
}

// GuestHeroD_Skill1: the carrier loses its beneficial buffs at once and is hurt every second.
void PurgeAndHurt(NRealTurnBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    if (ability && ability->ExistGoodBuff()) {
        ability->ClearFlagBuffInstGood(&inst);
        Update::Notify(inst, 0, NVitalDealType::DeBuff, false);
    }
    if (!Update::Tick(inst)) {
        return;
    }
    const Hit hit = Update::CasterSkillDamage(inst, Steps::Carrier(inst));
    Update::Deal(inst, inst.GetDealType(), hit.ad, hit.ap);
}

// IW_DelayDeath and IA_DelayHeal: the stored total comes out a part per second, through the carrier's
// hooks (the holder and this buff stand aside from their own release).
void DelayedRelease(NRealTurnBuffInstance& inst, bool heal) {
    if (!inst.BuffActivate() || inst.m_BuffValue <= 0.0f || inst.ProcTimeSec() < 1.0f) {
        return;
    }
    const int part = NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue1);
    const int rest = NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue);
    const int amount = std::min(part, rest);
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (amount > 0 && carrier && ability) {
        const std::shared_ptr<NBuffInstance> holder = ability->FindBuffInst(inst.BuffData().get(), false);
        if (holder) {
            holder->SetUpdateSkip(true);
        }
        inst.SetUpdateSkip(true);
        const Hit hit = TryOnHit(*carrier, inst.CastPlayer(), inst, 0, amount, NVitalDealType::None);
        if (holder) {
            holder->SetUpdateSkip(false);
        }
        inst.SetUpdateSkip(false);
        if (heal) {
            const int sum = SumOf(hit);
            if (ability->GetRecoverEnableState(sum)) {
                carrier->TakeDamage(NVitalDealType::Recover,
                                    sum == std::numeric_limits<int>::min() ? 0 : -sum, 0, false, carrier,
                                    inst.BySkillInst(), true);
                Update::ActEffect(inst, carrier, true, false);
            } else {
                Steps::BlockedHealBanner(inst, *carrier, sum);
            }
        } else if (hit.Sum() > 0) {
            Update::Deal(inst, inst.GetDealType(), 0, SumOf(hit));
        }
    }
    const float left = inst.m_BuffValue - static_cast<float>(amount);
    inst.m_BuffValue = left < 1.0f ? 0.0f : left;
    inst.SetProcTimeSec(0.0f);
}

// GuestHeroB_Ultimate: a share of the maximum mana leaves every second; mana may go below 0 by design.
void ManaDrain(NRealTurnBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    if (!Update::Tick(inst) || !ability) {
        return;
    }
    const int drained = ForcedOf(ability->GetTotalManaMax(), inst.GetBuffPersent());
    const std::int64_t mana = static_cast<std::int64_t>(ability->Mana()) - drained;
    ability->SetMana(static_cast<int>(std::max<std::int64_t>(mana, std::numeric_limits<int>::min())));
    Update::Notify(inst, drained, NVitalDealType::DeBuff);
}

// GuestHeroD_Ultimate: a carrier whose mana fell to the share loses all its hit points at once. The hit
// points are 64-bit and the AP part 32-bit: more life than an int holds is taken as the largest int.
void ManaExecution(NRealTurnBuffInstance& inst) {
    NAbilityBase* ability = inst.Ability();
    NPlayer* carrier = Steps::Carrier(inst);
    if (inst.ForceDelete() || !ability || !carrier) {
        return;
    }
    const float limit = static_cast<float>(ability->GetTotalManaMax()) * inst.GetBuffPersent() * 0.01f;
    if (static_cast<float>(ability->Mana()) > limit) {
        return;
    }
    const int hp = NWholeNumber::Truncate<int>(static_cast<double>(ability->Hp()));
    carrier->TakeDamage(inst.GetDealType(), 0, hp, false, inst.CastPlayer(), inst.BySkillInst(), true);
    inst.SetForceDelete(true);
}

}  // namespace

void NPercentDamageManaDrainUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    switch (inst.GetBuffType()) {
        case NBuffType::Ignition:
        case NBuffType::Poison:
        case NBuffType::PollutionArea:
        case NBuffType::IceJail:
        case NBuffType::KissOfSnake:
        case NBuffType::InfiIgnition:
        case NBuffType::DarkEnergy:
            return Burn(inst, kBurn);
        case NBuffType::IS_NorthGlacier:
            return Burn(inst, kNorthGlacier);
        case NBuffType::CursedFlame:
            return Burn(inst, kCursedFlame);
        case NBuffType::Devil_Ignition:
            return DevilIgnition(inst);
        case NBuffType::Neurotoxin:
            return Neurotoxin(inst);
        case NBuffType::IW_RedIgnition:
            return RedIgnition(inst);
        case NBuffType::CollabHeroCUltimate:
            return PercentOfLifeBlast(inst);
        case NBuffType::CollabHeroDSkill1:
            return PurgeAndHurt(inst);
        case NBuffType::IW_DelayDeath:
            return DelayedRelease(inst, false);
        case NBuffType::IA_DelayHeal:
            return DelayedRelease(inst, true);
        case NBuffType::CollabHeroBUltimate:
            return ManaDrain(inst);
        case NBuffType::CollabHeroDUltimate:
            return ManaExecution(inst);
        default:
            return;
    }
}
