/*
 * Begins buff kinds built around an area explosion. Begin looks up the buff's kind in a constant
 * table, picks the plain or activated form and hands it to Run, which carries out the form's steps
 * and calls Place when the form explodes. AngrySand bypasses the table because it blasts at a
 * varying number of spots. The steps share state through the instance, above all m_InitExplosion,
 * the kept explosion that Run scales after Place. Both routes finish with NBuffSteps::Close, so
 * what the kind sets up is there before the base begin runs.
 */
#include "client/battle/bufftypes/begin/NAreaExplosionBegin.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <cmath>
#include <string>

namespace {

using Plan = NExplosionPlan;
using Form = NExplosionForm;

// The plain form lays the area with the carrier as owner at the carrier (or where the buff was given).
constexpr Plan CarrierArea(Plan::Param param, Plan::Spot spot, NApplyType applyType, Plan::Keep keep) {
    // Fields not set here keep the plan's defaults: carrier as owner, nothing to follow, no hit
    // target, buff check on and no caster needed.
    Plan plan;
    plan.param = param;
    plan.spot = spot;
    plan.applyType = applyType;
    plan.keep = keep;
    return plan;
}

// Run looks at the plan only when explode is set, so a plan has to go through here to take effect.
constexpr Form Explode(Plan plan) {
    Form form;
    form.explode = true;
    form.plan = plan;
    return form;
}

constexpr Form DeBuffBanner() {
    Form form;
    form.banner = Form::Banner::DeBuff;
    return form;
}

// Scaling acts on the kept explosion, so it also applies when one already stood and nothing new
// was placed. A buff value of 3 gives the scale (3, 3, 3).
constexpr Form GodOfSaviorArea() {
    Form form = Explode(
        CarrierArea(Plan::Param::CarrierHit, Plan::Spot::Carrier, NApplyType::Team, Plan::Keep::IfNone));
    form.scale = Form::Scale::Always;
    return form;
}

// Unlike the other rows, the hit is computed against m_TargetPlayer and with the buff check off.
constexpr Form SnowOrFireRing() {
    Plan plan =
        CarrierArea(Plan::Param::CarrierHit, Plan::Spot::Carrier, NApplyType::Enemy, Plan::Keep::Always);
    plan.hitTarget = true;
    plan.buffCheck = false;
    return Explode(plan);
}

constexpr Form HiddenDeBuffBanner() {
    Form form = DeBuffBanner();
    form.hideIcon = true;
    return form;
}

// With no banner set, the form closes with the base begin alone.
constexpr Form Hidden() {
    Form form;
    form.hideIcon = true;
    return form;
}

constexpr Form TrapSprung() {
    Form form = DeBuffBanner();
    form.haltAndStun = true;
    return form;
}

// Shared by Referee and Pollen, whose rows differ only in the activated form: the first shows the
// debuff banner, the second does not.
constexpr Form kRefereeArea =
    Explode(CarrierArea(Plan::Param::CarrierHit, Plan::Spot::Carrier, NApplyType::Enemy, Plan::Keep::IfNone));

// Each row is the kind, its plain form, then its activated form. An empty Form{} places nothing
// and goes straight to the base begin.
constexpr NExplosionKindForms kKinds[] = {
    {NBuffType::GofOfSavior, GodOfSaviorArea(), Form{}},
    {NBuffType::StarNest,
     Explode(
         CarrierArea(Plan::Param::CarrierHit, Plan::Spot::BuffPos, NApplyType::Enemy, Plan::Keep::IfNone)),
     Form{}},
    {NBuffType::SandFog,
     Explode(CarrierArea(Plan::Param::Zero, Plan::Spot::Carrier, NApplyType::Team, Plan::Keep::Always)),
     Hidden()},
    {NBuffType::HeavySnow, SnowOrFireRing(), HiddenDeBuffBanner()},
    {NBuffType::FireRing, SnowOrFireRing(), HiddenDeBuffBanner()},
    {NBuffType::Referee, kRefereeArea, DeBuffBanner()},
    {NBuffType::Pollen, kRefereeArea, Form{}},
    {NBuffType::HuntingTrap,
     Explode(CarrierArea(Plan::Param::Zero, Plan::Spot::BuffPos, NApplyType::Enemy, Plan::Keep::Always)),
     TrapSprung()},
};

// A missing unit yields the world origin, so callers need no null check but may place something at
// (0, 0, 0).
eng::Vector3 PositionOf(const NPlayer* unit) {
    return unit ? unit->Owner().Position() : eng::Vector3{0.0f};
}

int WholeParam(double amount) {
    return NWholeNumber::Truncate<int>(amount);
}

// AngrySand: the carrier's hit with a share of its AP blasts at the carrier and at every MakeAgo summon it
// keeps, and those MakeAgo buffs are done with.
void AngrySand(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NAbilityBase* ability = inst.Ability();
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    // Without an ability the share is 0, and the blast at the carrier still goes off with the hit
    // alone.
    const std::int64_t extra =
        ability ? NBuffSteps::Percent(ability->GetTotalApMax(), inst.GetBuffPersent()) : 0;
    const std::int64_t hit =
        carrier ? NBuffSteps::SkillDamage(inst, *carrier, nullptr, 0, false, proj, exp).Sum() : 0;
    // The addition is done in double, so it cannot wrap as an integer sum could. A hit of 120 and
    // a share of 50 give 170, computed once and used for each blast.
    const int param = WholeParam(static_cast<double>(hit) + static_cast<double>(extra));
    NBuffSteps::Explosion(inst, carrier, PositionOf(carrier), true, param, NApplyType::Enemy, false);
    if (!ability) {
        return;
    }
    // A copy: marking the buffs leaves the list as it is, but the explosions may reach the carrier.
    const NAbilityBase::BuffList carried = ability->BuffInstList();
    for (const std::shared_ptr<NBuffInstance>& buff : carried) {
        if (!buff || buff->GetBuffType() != NBuffType::MakeAgo) {
            continue;
        }
        // Marked before the summon is looked up, so a MakeAgo buff whose unit is gone is still
        // removed, just without a blast.
        buff->SetForceDelete(true);
        if (NPlayer* summon = buff->TargetPlayer()) {
            NBuffSteps::Explosion(inst, carrier, PositionOf(summon), true, param, NApplyType::Enemy, false);
        }
    }
}

}  // namespace

eng::SceneObject* NAreaExplosionBegin::Place(NRealTurnBuffInstance& inst, const NExplosionPlan& plan,
                                             NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    // Leaves before any hit is computed, so this path takes no draws from the battle's sequence.
    if (plan.needsCaster && !caster) {
        return nullptr;
    }
    // The hit is computed even when a kept explosion stands: its draws belong to the battle's sequence.
    double param = 0.0;
    switch (plan.param) {
        case Plan::Param::Zero:
            break;
        case Plan::Param::CarrierHit:
        case Plan::Param::CasterHit: {
            NPlayer* unit = plan.param == Plan::Param::CarrierHit ? carrier : caster;
            NPlayer* target = plan.hitTarget ? inst.TargetPlayer() : nullptr;
            // A missing carrier or caster leaves the amount at 0; the explosion is still placed.
            if (unit) {
                param = static_cast<double>(
                    NBuffSteps::SkillDamage(inst, *unit, target, 0, plan.buffCheck, proj, exp).Sum());
            }
            break;
        }
        case Plan::Param::Value:
            param = std::floor(inst.GetBuffValue());
            break;
        case Plan::Param::ValuePersent:
            // Value 50 at 25 percent gives 12.5, handed on as 12.
            param = std::floor(inst.GetBuffValue() * inst.GetBuffPersent() * 0.01f);
            break;
        case Plan::Param::StoredValue:
            // Not floored like the two cases above: the fraction is cut at the end, so -2.5
            // becomes -2 where floor would give -3.
            param = inst.m_BuffValue;
            break;
    }
    NPlayer* owner = plan.owner == Plan::Unit::Carrier ? carrier : caster;
    // The buff's own position stands unless the plan names a unit's spot.
    eng::Vector3 pos = inst.BuffPos();
    if (plan.spot == Plan::Spot::Carrier) {
        pos = PositionOf(carrier);
    } else if (plan.spot == Plan::Spot::Caster) {
        pos = PositionOf(caster);
    }
    eng::SceneObject* attach = nullptr;
    if (plan.attach == Plan::Attach::Carrier) {
        attach = NBuffSteps::CarrierObject(inst);
    } else if (plan.attach == Plan::Attach::Caster) {
        attach = NBuffSteps::ObjectOf(caster);
    }
    if (plan.keep == Plan::Keep::IfNone) {
        return NBuffSteps::ExplosionIfNone(inst, owner, pos, true, WholeParam(param), plan.applyType, attach);
    }
    // Only Always stores the new explosion on the instance; Not leaves m_InitExplosion untouched,
    // so Run's later scaling does not reach the explosion placed here.
    return NBuffSteps::Explosion(inst, owner, pos, true, WholeParam(param), plan.applyType,
                                 plan.keep == Plan::Keep::Always, attach);
}

void NAreaExplosionBegin::RunKind(NRealTurnBuffInstance& inst, std::span<const NExplosionKindForms> kinds,
                                  NProjectile* proj, NExplosion* exp) {
    const NBuffType kind = inst.GetBuffType();
    // The first row of the kind wins, so a second row for the same kind would never run.
    for (const NExplosionKindForms& forms : kinds) {
        if (forms.kind == kind) {
            Run(inst, inst.BuffActivate() ? forms.active : forms.plain, proj, exp);
            return;
        }
    }
    NBuffSteps::GenericBegin(inst, NBuffKindTable::Row(kind), proj, exp);
}

void NAreaExplosionBegin::Run(NRealTurnBuffInstance& inst, const NExplosionForm& form, NProjectile* proj,
                              NExplosion* exp) {
    NPlayer* carrier = NBuffSteps::Carrier(inst);
    if (form.hideIcon) {
        inst.m_HideBuffIcon = true;
    }
    if (form.explode) {
        eng::SceneObject* placed = Place(inst, form.plan, proj, exp);
        // With a plan kept if none, this may be the explosion that already stood, and it is turned
        // as well.
        if (placed && carrier && form.turnWithCarrier) {
            placed->SetRotation(carrier->Owner().Rotation());
        }
    }
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // IfExpScale counts as no scaling when the instance has no type data.
    const bool scaled = form.scale == Form::Scale::Always ||
                        (form.scale == Form::Scale::IfExpScale && type && type->m_ExpScale);
    // Reads the kept explosion rather than the one just placed, so this must follow Place to catch
    // a newly stored one.
    if (eng::SceneObject* kept = inst.m_InitExplosion.Get(); kept && scaled) {
        kept->SetLocalScale(eng::Vector3{inst.GetBuffValue()});
    }
    if (form.actEffect != Form::ActEffect::None) {
        eng::SceneObject* attach = form.actEffect == Form::ActEffect::Carrier
                                       ? NBuffSteps::CarrierObject(inst)
                                       : NBuffSteps::CarrierUnitObject(inst);
        NBuffSteps::Effect(inst, NBuffSteps::EffectPath::Act, attach, false, true);
    }
    if (form.haltAndStun && carrier) {
        NBuffSteps::Halt(*carrier);
        NBuffSteps::StunPose(*carrier, true);
    }
    if (form.phase != 0) {
        inst.SetBuffPhase(form.phase);
    }
    // A form without a banner also gets DeBuff as its deal type below, but closes with BaseOnly.
    const NBuffClosing closing =
        form.banner == Form::Banner::None ? NBuffClosing::BaseOnly : NBuffClosing::BannerThenBase;
    const NVitalDealType dealType =
        form.banner == Form::Banner::Buff ? NVitalDealType::Buff : NVitalDealType::DeBuff;
    NBuffSteps::Close(inst, closing, 0, dealType, std::string(), proj, exp);
}

void NAreaExplosionBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                                NExplosion* exp) {
    const NBuffType kind = inst.GetBuffType();
    // Handled ahead of the table and without asking BuffActivate, so the plain and activated forms
    // blast alike.
    if (kind == NBuffType::AngrySand) {
        AngrySand(inst, proj, exp);
        NBuffSteps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::DeBuff, std::string(), proj, exp);
        return;
    }
    RunKind(inst, kKinds, proj, exp);
}
