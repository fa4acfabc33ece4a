/*
 * Begins area explosion buffs along two paths: most kinds are pure data, a table row with a plain
 * and an activated form, while a few run code of their own because they store an amount or a phase
 * or hand out a copy. Small constexpr builders compose the forms, and the entry point picks the
 * path from the buff's type, passing what it has not finished to NAreaExplosionBegin::RunKind with
 * the table. Where a hand-written kind leaves a value or phase on the instance, it writes it
 * before placing the explosion or closing. Each path that returns early closes the buff itself.
 */
#include "client/battle/bufftypes/begin/NFurtherExplosionBegin.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NAreaExplosionBegin.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace {

using Plan = NExplosionPlan;
using Form = NExplosionForm;

// Base of every form here that lays an area. Whatever it does not set (phase, scale, icon,
// turning, effect, banner) stays at the form's default, so the other builders add those
// afterwards. The need for a caster follows from the owner alone: a CasterHit form gets it, a
// CarrierHit form does not, and DecomposeArea avoids it by pairing the caster's hit with the
// carrier as owner.
constexpr Form Explode(Plan::Param param, Plan::Unit owner, Plan::Spot spot, NApplyType applyType,
                       Plan::Attach attach, Plan::Keep keep) {
    Form form;
    form.explode = true;
    form.plan.param = param;
    form.plan.owner = owner;
    form.plan.spot = spot;
    form.plan.applyType = applyType;
    form.plan.attach = attach;
    form.plan.keep = keep;
    // The caster's own areas are laid only while there is a caster.
    form.plan.needsCaster = owner == Plan::Unit::Caster;
    return form;
}

// The carrier's own hit laid by the carrier, and the caster's hit laid by the caster.
constexpr Form CarrierHit(Plan::Spot spot, NApplyType applyType, Plan::Keep keep,
                          Plan::Attach attach = Plan::Attach::None) {
    return Explode(Plan::Param::CarrierHit, Plan::Unit::Carrier, spot, applyType, attach, keep);
}
constexpr Form CasterHit(Plan::Spot spot, NApplyType applyType, Plan::Keep keep, Plan::Attach attach) {
    return Explode(Plan::Param::CasterHit, Plan::Unit::Caster, spot, applyType, attach, keep);
}

// Works on a copy, so a shared constant passed in is not changed. The banner is overwritten even
// when the argument is left out: a form that already had one loses it here.
constexpr Form With(Form form, Form::ActEffect actEffect, Form::Banner banner = Form::Banner::None) {
    form.actEffect = actEffect;
    form.banner = banner;
    return form;
}

constexpr Form Banner(Form::Banner banner) {
    Form form;
    form.banner = banner;
    return form;
}

// Only sets the flag; the spot and owner stay as the inner builder chose them, so it can wrap any
// form.
constexpr Form Turned(Form form) {
    form.turnWithCarrier = true;
    return form;
}

// The carrier lays it for its own team with a zero amount, so it needs no caster.
constexpr Form SpiderWebArea() {
    Form form = Explode(Plan::Param::Zero, Plan::Unit::Carrier, Plan::Spot::Carrier, NApplyType::Team,
                        Plan::Attach::None, Plan::Keep::Always);
    form.hideIcon = true;
    return form;
}

// Serves the plain form only; the activated one chooses its phase in CallOfIceActive.
constexpr Form CallOfIceArea() {
    Form form = CarrierHit(Plan::Spot::Carrier, NApplyType::All, Plan::Keep::IfNone);
    form.phase = 2;
    return form;
}

constexpr Form DecomposeArea() {
    // The caster's hit, the carrier's explosion: laid also without a caster, with no hit.
    return Explode(Plan::Param::CasterHit, Plan::Unit::Carrier, Plan::Spot::Carrier, NApplyType::Enemy,
                   Plan::Attach::None, Plan::Keep::IfNone);
}

// Used for the activated form, the reverse of most rows here, whose area belongs to the plain
// form. As the caster owns it, it is laid only while there is a caster.
constexpr Form ShockTekkenArea() {
    Form form = CasterHit(Plan::Spot::BuffPos, NApplyType::Enemy, Plan::Keep::Always, Plan::Attach::Carrier);
    form.scale = Form::Scale::IfExpScale;
    return form;
}

// The arrest kinds: the plain form lays the area where the buff was given, turned as the carrier faces; the
// activated form marks the carrier.
constexpr Form kArrestArea = Turned(CarrierHit(Plan::Spot::BuffPos, NApplyType::Enemy, Plan::Keep::Always));
constexpr Form kArrestMark = With(Form{}, Form::ActEffect::CarrierUnit, Form::Banner::DeBuff);
constexpr Form kLanternArea = CarrierHit(Plan::Spot::BuffPos, NApplyType::Enemy, Plan::Keep::IfNone);
constexpr Form kActEffect = With(Form{}, Form::ActEffect::Carrier);

// Each row reads kind, plain form, activated form; swapping the last two would lay the area at the
// wrong stage. Form{} asks for nothing beyond the defaults. DarkPlague, DestructionWave and
// DarkHeal have no row because Begin finishes them itself, and the activated entry of CallOfIce is
// never reached for the same reason.
constexpr NExplosionKindForms kKinds[] = {
    {NBuffType::SpiderWeb, SpiderWebArea(), Form{}},
    {NBuffType::CallOfIce, CallOfIceArea(), Form{}},
    {NBuffType::EnergyArrest, kArrestArea, kArrestMark},
    {NBuffType::JordanRiver, kArrestArea, kArrestMark},
    {NBuffType::MagneticArrest, kArrestArea, kArrestMark},
    {NBuffType::Surge, kArrestArea, kArrestMark},
    {NBuffType::SoulAura,
     Explode(Plan::Param::Zero, Plan::Unit::Carrier, Plan::Spot::Carrier, NApplyType::Team,
             Plan::Attach::Carrier, Plan::Keep::IfNone),
     Form{}},
    {NBuffType::Decompose, DecomposeArea(), DecomposeArea()},
    {NBuffType::Assault,
     Turned(Explode(Plan::Param::Zero, Plan::Unit::Carrier, Plan::Spot::BuffPos, NApplyType::Team,
                    Plan::Attach::None, Plan::Keep::Always)),
     Banner(Form::Banner::DeBuff)},
    {NBuffType::FreeRun,
     CarrierHit(Plan::Spot::Carrier, NApplyType::Enemy, Plan::Keep::Always, Plan::Attach::Carrier),
     CarrierHit(Plan::Spot::Carrier, NApplyType::Enemy, Plan::Keep::Always, Plan::Attach::Carrier)},
    {NBuffType::SummonChickin, CarrierHit(Plan::Spot::BuffPos, NApplyType::All, Plan::Keep::IfNone), Form{}},
    {NBuffType::LanternFirebird, kLanternArea, kActEffect},
    {NBuffType::LanternDistortion, kLanternArea, kActEffect},
    {NBuffType::DontBully,
     CasterHit(Plan::Spot::BuffPos, NApplyType::Team, Plan::Keep::IfNone, Plan::Attach::None), kActEffect},
    {NBuffType::NebraSkySun,
     CasterHit(Plan::Spot::BuffPos, NApplyType::Team, Plan::Keep::IfNone, Plan::Attach::Carrier),
     CasterHit(Plan::Spot::BuffPos, NApplyType::Team, Plan::Keep::IfNone, Plan::Attach::Carrier)},
    {NBuffType::NebraSkyMoon,
     Explode(Plan::Param::Value, Plan::Unit::Caster, Plan::Spot::BuffPos, NApplyType::Enemy,
             Plan::Attach::Carrier, Plan::Keep::IfNone),
     With(Form{}, Form::ActEffect::Carrier, Form::Banner::Buff)},
    {NBuffType::Dragonflame,
     CasterHit(Plan::Spot::Caster, NApplyType::Enemy, Plan::Keep::Not, Plan::Attach::Caster), kActEffect},
    {NBuffType::ShockTekken, Form{}, ShockTekkenArea()},
};

// DarkPlague and DestructionWave: the plain form stores the amount from the caster's AP (and, for the wave,
// its hit) and blasts everyone with it once; the activated form only stores the caster's AP for its hooks.
void PlagueOrWave(NRealTurnBuffInstance& inst, bool wave, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    const float ap = casterAbility ? static_cast<float>(casterAbility->GetTotalApMax()) : 0.0f;
    if (inst.BuffActivate()) {
        // Without this check a missing caster would overwrite the value already on the instance
        // with 0.
        if (casterAbility) {
            inst.m_BuffValue = ap;
        }
        NBuffSteps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::Buff, std::string(), proj, exp);
        return;
    }
    if (caster) {
        const float share = ap * inst.GetBuffPersent() * 0.01f;
        // With 2000 AP and 30 percent the share is 2000 * 30 * 0.01 = 600; DarkPlague stores 600,
        // and DestructionWave with a skill hit of 500 stores 1100. A caster without an ability
        // gives a share of 0. This has to precede Place, whose plan takes its amount from the
        // stored value.
        inst.m_BuffValue =
            wave ? static_cast<float>(NBuffSteps::SkillDamageSum(inst, caster, nullptr, proj, exp)) + share
                 : share;
    }
    // Without a caster it still blasts, owned by nobody, with the amount the instance already had.
    NExplosionPlan plan;
    // Filled in by hand rather than through Explode, which would mark a caster-owned plan as
    // needing its caster and so rule out the ownerless blast.
    plan.param = NExplosionPlan::Param::StoredValue;
    plan.owner = NExplosionPlan::Unit::Caster;
    plan.applyType = NApplyType::All;
    NAreaExplosionBegin::Place(inst, plan, proj, exp);
    NBuffSteps::Close(inst, NBuffClosing::BannerThenBase, 0, NVitalDealType::Buff, std::string(), proj, exp);
}

// DarkHeal, plain: the caster's heal area at the carrier, and the caster carries the activated copy; its
// banner shows over the caster.
void DarkHeal(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    // The activated copy must skip this block: its own begin also comes through here, and would
    // otherwise lay a second area and give the caster yet another copy, without end.
    if (!inst.BuffActivate()) {
        NExplosionPlan plan;
        plan.param = NExplosionPlan::Param::ValuePersent;
        plan.owner = NExplosionPlan::Unit::Caster;
        plan.spot = NExplosionPlan::Spot::Carrier;
        plan.applyType = NApplyType::Team;
        NAreaExplosionBegin::Place(inst, plan, proj, exp);
        // Only the copy and the banner depend on this check; Place above is called either way.
        if (NPlayer* caster = inst.CastPlayer()) {
            NBuffSteps::AddBuff(inst, *caster, inst.BuffData(), nullptr, eng::Vector3{0.0f}, true, true);
            NBuffSteps::Banner(inst, NBuffSteps::ObjectOf(caster), 0, NVitalDealType::Buff, std::string());
        }
    }
    // Closes without a banner because the plain form has already shown its own over the caster,
    // and the activated copy shows none.
    NBuffSteps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::Buff, std::string(), proj, exp);
}

// CallOfIce, activated: phase 2 for a caster of the carrier's side, 3 for any other (or none); the update
// reads it.
void CallOfIceActive(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    const NPlayer* caster = inst.CastPlayer();
    const NPlayer* carrier = NBuffSteps::Carrier(inst);
    // Both units must exist for this to hold: a user caster on a user carrier gives phase 2, a
    // user caster on an enemy carrier gives 3, and so does a missing caster or carrier.
    const bool sameSide = caster && carrier && caster->GetTeamFlag() == carrier->GetTeamFlag();
    inst.SetBuffPhase(sameSide ? 2 : 3);
    NBuffSteps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::Buff, std::string(), proj, exp);
}

}  // namespace

void NFurtherExplosionBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                   NProjectile* proj, NExplosion* exp) {
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::DarkPlague:
        case NBuffType::DestructionWave:
            PlagueOrWave(inst, kind == NBuffType::DestructionWave, proj, exp);
            return;
        case NBuffType::DarkHeal:
            DarkHeal(inst, proj, exp);
            return;
        // Only the activated form is special; the plain one leaves the switch and is laid from its
        // table row like the other kinds.
        case NBuffType::CallOfIce:
            if (inst.BuffActivate()) {
                CallOfIceActive(inst, proj, exp);
                return;
            }
            break;
        default:
            break;
    }
    // A new kind that needs only an area, effect or banner is added as a table row and arrives
    // here through the default case; one with its own code must return before this call, or it
    // would be begun and closed twice.
    NAreaExplosionBegin::RunKind(inst, kKinds, proj, exp);
}
