#include "client/battle/bufftypes/update/NPeriodicDamageUpdate.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NApplyType.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Hit = NBuffSteps::Hit;

// Which form of the buff ticks.
enum class Gate : std::uint8_t { Any, ActiveOnly, ActiveNotEnded, CasterExists };
// Where a tick's amount comes from: the caster's skill hit on the carrier, or a share put as AP alone.
enum class Amount : std::uint8_t { SkillDamage, LifeMaxShare, BuffValue };
// The forced damage the skill hit is asked for; an "IfPositive" forcing deals nothing while it is 0.
enum class Forcing : std::uint8_t { None, CasterAd, CasterAdIfPositive, AttackSpeedIfPositive };
// Who may rewrite the hit: nobody, the carrier's hooks as a buff hit (only a positive one, or always), or
// the hooks with the buff's own skill and the hit's own kind, always.
enum class Hooks : std::uint8_t { None, BuffHitWhenPositive, BuffHitAlways, OwnSkillAlways };
// How the hit reaches the carrier.
enum class Delivery : std::uint8_t { SkillKind, BuffKind, BuffKindAsAp, QuietApDamage };

struct Params {
    NBuffType kind;
    Gate gate;
    Amount amount;
    Forcing forcing;
    bool buffCheck;
    Hooks hooks;
    Delivery delivery;
    // Dealt even when the hit comes to 0 or less.
    bool anyAmount;
};

// clang-format off
constexpr Params kParams[] = {
    {NBuffType::IgnitionAD,       Gate::Any,            Amount::SkillDamage,  Forcing::CasterAdIfPositive,    true,  Hooks::BuffHitWhenPositive, Delivery::SkillKind,     false},
    {NBuffType::GraceOfIce,       Gate::ActiveOnly,     Amount::SkillDamage,  Forcing::None,                  true,  Hooks::BuffHitAlways,       Delivery::SkillKind,     false},
    {NBuffType::ColdFrost,        Gate::ActiveOnly,     Amount::SkillDamage,  Forcing::None,                  true,  Hooks::BuffHitAlways,       Delivery::SkillKind,     false},
    {NBuffType::HighHaemostasis,  Gate::ActiveNotEnded, Amount::SkillDamage,  Forcing::None,                  true,  Hooks::None,                Delivery::BuffKind,      false},
    {NBuffType::GrenadeFragments, Gate::ActiveOnly,     Amount::SkillDamage,  Forcing::None,                  false, Hooks::BuffHitWhenPositive, Delivery::SkillKind,     false},
    {NBuffType::BurningWick,      Gate::ActiveOnly,     Amount::SkillDamage,  Forcing::None,                  false, Hooks::BuffHitWhenPositive, Delivery::SkillKind,     false},
    {NBuffType::TreeJail,         Gate::CasterExists,   Amount::SkillDamage,  Forcing::CasterAd,              false, Hooks::None,                Delivery::BuffKindAsAp,  false},
    {NBuffType::Antikythera,      Gate::Any,            Amount::SkillDamage,  Forcing::AttackSpeedIfPositive, true,  Hooks::None,                Delivery::BuffKind,      true},
    {NBuffType::HighnoteOfThrill, Gate::ActiveOnly,     Amount::SkillDamage,  Forcing::None,                  true,  Hooks::OwnSkillAlways,      Delivery::QuietApDamage, false},
    {NBuffType::Surge,            Gate::ActiveOnly,     Amount::LifeMaxShare, Forcing::None,                  true,  Hooks::OwnSkillAlways,      Delivery::BuffKindAsAp,  false},
    {NBuffType::DarkPlague,       Gate::ActiveOnly,     Amount::BuffValue,    Forcing::None,                  true,  Hooks::OwnSkillAlways,      Delivery::BuffKindAsAp,  false},
    {NBuffType::DestructionWave,  Gate::ActiveOnly,     Amount::BuffValue,    Forcing::None,                  true,  Hooks::OwnSkillAlways,      Delivery::BuffKindAsAp,  false},
};
// clang-format on

const Params* ParamsOf(NBuffType kind) {
    const auto* found = std::find_if(std::begin(kParams), std::end(kParams),
                                     [kind](const Params& p) { return p.kind == kind; });
    return found == std::end(kParams) ? nullptr : found;
}

int ToInt(double value) {
    return NWholeNumber::Truncate<int>(value);
}

bool GateHolds(const NBuffInstance& inst, Gate gate) {
    switch (gate) {
        case Gate::Any:
            return true;
        case Gate::ActiveOnly:
            return inst.BuffActivate();
        case Gate::ActiveNotEnded:
            return inst.BuffActivate() && !inst.Ended();
        case Gate::CasterExists:
            return inst.CastPlayer() != nullptr;
    }
    return false;
}

// The forced damage a kind asks of the caster's skill; negative when the tick deals nothing.
int ForcedDamage(const NBuffInstance& inst, Forcing forcing) {
    const NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    switch (forcing) {
        case Forcing::None:
            return 0;
        case Forcing::CasterAd:
        case Forcing::CasterAdIfPositive: {
            const int forced = casterAbility ? ToInt(static_cast<double>(Update::PercentOf(
                                                   inst, casterAbility->GetTotalAdMax(nullptr))))
                                             : 0;
            return forcing == Forcing::CasterAdIfPositive && forced <= 0 ? -1 : forced;
        }
        case Forcing::AttackSpeedIfPositive: {
            const NAbilityBase* ability = inst.Ability();
            const float bonus = ability ? std::abs(ability->GetAttSecAdd(nullptr, 0.0f)) : 0.0f;
            const int forced = ToInt(std::floor(bonus * inst.m_BuffValue * 0.01f));
            return forced < 1 ? -1 : forced;
        }
    }
    return 0;
}

// The amount of one tick before the hooks; nothing to deal when absent.
bool TickAmount(const NBuffInstance& inst, const Params& p, Hit& hit) {
    switch (p.amount) {
        case Amount::SkillDamage: {
            const int forced = ForcedDamage(inst, p.forcing);
            if (forced < 0) {
                return false;
            }
            hit = Update::CasterSkillDamage(inst, Steps::Carrier(inst), forced, p.buffCheck);
            return true;
        }
        case Amount::LifeMaxShare: {
            const NAbilityBase* ability = inst.Ability();
            const double share = ability ? static_cast<double>(Update::PercentOf(
                                               inst, static_cast<double>(ability->GetTotalLifeMax(nullptr))))
                                         : 0.0;
            hit = {0, ToInt(std::clamp(share, 0.0, static_cast<double>(inst.GetBuffMax()))),
                   NVitalDealType::None};
            return true;
        }
        case Amount::BuffValue:
            hit = {0, ToInt(std::floor(inst.m_BuffValue)), NVitalDealType::None};
            return true;
    }
    return false;
}

void Deliver(const NBuffInstance& inst, const Params& p, const Hit& hit) {
    switch (p.delivery) {
        case Delivery::SkillKind:
            Update::Deal(inst, Update::SkillKind(inst), hit.ad, hit.ap);
            return;
        case Delivery::BuffKind:
            Update::Deal(inst, inst.GetDealType(), hit.ad, hit.ap);
            return;
        case Delivery::BuffKindAsAp:
            Update::Deal(inst, inst.GetDealType(), 0, ToInt(static_cast<double>(hit.Sum())));
            return;
        case Delivery::QuietApDamage:
            if (NPlayer* carrier = Steps::Carrier(inst)) {
                Steps::Damage(inst, *carrier, NVitalDealType::ApDamage, hit.ad, hit.ap, false,
                              inst.CastPlayer());
            }
            return;
    }
}

// One tick of a kind that is a row of parameters.
void Periodic(NRealTurnBuffInstance& inst, const Params& p) {
    // Nothing happens before the tick whatever the gate says (the gate only reads).
    if (Update::RestUntilTick(inst)) {
        return;
    }
    if (!GateHolds(inst, p.gate)) {
        // Every gate stays shut until the form changes or the buff is applied again: the caster and the
        // end mark are set only then.
        Update::RestUntilChange(inst);
        return;
    }
    Update::Tick(inst);
    // Every skill-hit amount is the caster's; the shares below deal with no attacker check.
    if (p.amount == Amount::SkillDamage && !inst.CastPlayer()) {
        return;
    }
    Hit hit;
    if (!TickAmount(inst, p, hit)) {
        return;
    }
    switch (p.hooks) {
        case Hooks::None:
            break;
        case Hooks::BuffHitWhenPositive:
            if (hit.Sum() > 0) {
                Update::AdjustAsBuffHit(inst, hit);
            }
            break;
        case Hooks::BuffHitAlways:
            Update::AdjustHitAlways(inst, hit, inst.Ability() ? inst.Ability()->ItemSkillAp() : nullptr,
                                    NVitalDealType::Buff);
            break;
        case Hooks::OwnSkillAlways:
            Update::AdjustHitAlways(inst, hit, inst.BySkillInst(), hit.dealType);
            break;
    }
    if (p.anyAmount || hit.Sum() > 0) {
        Deliver(inst, p, hit);
    }
}

// Each tick one share more of the caster's AP than the last, never more than the row's cap per tick; the
// count goes on without a caster.
void Suffocation(NRealTurnBuffInstance& inst) {
    if (!Update::Tick(inst)) {
        return;
    }
    inst.m_BuffValue += 1.0f;
    const NPlayer* caster = inst.CastPlayer();
    if (!caster || !caster->m_Ability) {
        return;
    }
    const float share =
        static_cast<float>(caster->m_Ability->GetTotalApMax(nullptr)) * inst.GetBuffPersent() * 0.01f;
    const int forced = ToInt(std::floor(inst.m_BuffValue * share));
    const Hit hit = Update::CasterSkillDamage(inst, Steps::Carrier(inst), forced, true);
    if (hit.Sum() < 1) {
        return;
    }
    const double capped =
        std::clamp(static_cast<double>(hit.Sum()), 0.0, static_cast<double>(inst.GetBuffMax()));
    Update::Deal(inst, inst.GetDealType(), 0, ToInt(capped));
}

// A share of the carrier's hit points taken away and given to the caster, whose heal-blocking kinds may
// refuse it.
void BloodCocoon(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !inst.Ability() || !Update::Tick(inst)) {
        return;
    }
    const int drained =
        ToInt(static_cast<double>(Update::PercentOf(inst, static_cast<double>(inst.Ability()->Hp()))));
    if (drained < 1) {
        return;
    }
    NPlayer* caster = inst.CastPlayer();
    Steps::Damage(inst, *carrier, inst.GetDealType(), 0, drained, true, caster);
    if (caster) {
        Steps::HealUnlessBlocked(inst, *caster, drained, nullptr);
    }
}

// The row's value taken from the carrier, who deals it to itself; the tick never takes the last hit point.
void DarkHeal(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!inst.BuffActivate() || !carrier || !inst.Ability() || !Update::Tick(inst)) {
        return;
    }
    const int amount = ToInt(std::floor(inst.GetBuffValue()));
    if (inst.Ability()->Hp() > amount) {
        Steps::Damage(inst, *carrier, inst.GetDealType(), 0, amount, false, carrier);
    }
}

// A share of the carrier's mana maximum dealt to it as a static hit of its own.
void MentalCollapse(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !inst.Ability() || !Update::Tick(inst)) {
        return;
    }
    const int amount =
        ToInt(static_cast<double>(Update::PercentOf(inst, inst.Ability()->GetTotalManaMax(nullptr))));
    Steps::Damage(inst, *carrier, NVitalDealType::Static, 0, amount, false, carrier);
}

// A share of the carrier's hit points sent to the caster by a projectile each second, the carrier paying it.
void LifeExtraction(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster || !carrier || !inst.Ability() || !Update::Tick(inst)) {
        return;
    }
    const float hp = static_cast<float>(inst.Ability()->Hp());
    float share = std::clamp(hp * inst.GetBuffPersent() * 0.01f, 0.0f, std::max(hp, 0.0f));
    share = std::clamp(share, 0.0f, std::max(inst.GetBuffMax(), 0.0f));
    const int amount = ToInt(share);
    if (amount <= 0) {
        return;
    }
    auto targets = std::make_shared<NBuffVolley::PlayerList>();
    targets->emplace_back(caster);
    NBuffVolley::SpawnProjectileVolley(inst, caster, carrier->GetHitPosition(), inst.BySkillInst(),
                                       NBuffVolley::Targets::Shared(std::move(targets)),
                                       static_cast<float>(amount), amount, NApplyType::None,
                                       NBuffVolley::kWaitTime);
}

// The pile holds its victim while it stays inside the caster's pile; the first frame outside hits once with
// the pile's share of the caster's skill, and the buff ends.
void SteelPile(NRealTurnBuffInstance& inst) {
    // A pile that has hit waits only for its removal.
    if (!inst.BuffActivate() || inst.ForceDelete()) {
        return;
    }
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    const std::shared_ptr<NBuffInstance> pile =
        caster && caster->m_Ability ? caster->m_Ability->FindBuffInst(NBuffType::SteelPile, false) : nullptr;
    if (!carrier || !pile || !pile->m_InitExplosion) {
        inst.SetForceDelete(true);
        return;
    }
    const float distance = eng::Distance(pile->m_InitExplosion->Position(), carrier->Owner().Position());
    if (distance <= pile->GetBuffValue()) {
        return;
    }
    if (!inst.m_InitEffect) {
        Steps::Effect(inst, Steps::EffectPath::Act, nullptr, false, true);
    }
    const Hit hit = Update::CasterSkillDamage(inst, nullptr);
    const float persent = pile->GetBuffPersent();
    Steps::Damage(inst, *carrier, inst.GetDealType(),
                  ToInt(static_cast<double>(Update::PercentOf(hit.ad, persent))),
                  ToInt(static_cast<double>(Update::PercentOf(hit.ap, persent))), true, caster);
    inst.SetForceDelete(true);
}

}  // namespace

void NPeriodicDamageUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::Suffocation:
            Suffocation(inst);
            return;
        case NBuffType::BloodCocoon:
            BloodCocoon(inst);
            return;
        case NBuffType::DarkHeal:
            DarkHeal(inst);
            return;
        case NBuffType::MentalCollapse:
            MentalCollapse(inst);
            return;
        case NBuffType::LifeExtraction:
            LifeExtraction(inst);
            return;
        case NBuffType::SteelPile:
            SteelPile(inst);
            return;
        default:
            if (const Params* p = ParamsOf(kind)) {
                Periodic(inst, *p);
            }
            return;
    }
}
