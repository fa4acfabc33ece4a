/*
 * Begins the buffs whose start is mostly something to look at: a banner over the carrier, an
 * effect, or a presentation component set up with the units involved. Begin picks by kind: a few
 * kinds have a function of their own, and the rest go through TableBegin, which looks up a row by
 * kind and form and plays its effect and up to two banners. The functions keep no state of their
 * own; what must last is written to the buff instance, such as its timer, position, phase or
 * delete flag. Whichever way was taken, control returns to Begin, which closes with the base
 * begin.
 */
#include "client/battle/bufftypes/begin/NPresentationBuffBegin.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/ability/presentation/NBuffSoulFragments.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NHeroSkillBegin.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace {

using Steps = NBuffSteps;
using Path = NBuffSteps::EffectPath;

// Which form of the buff a row serves.
enum class Form : std::uint8_t { Both, Active, Plain };
// What a banner shows and how it is dealt: the fixed kinds, the begin deal type, or Buff when the carrier
// and the caster share a side.
enum class Value : std::uint8_t { Zero, Stacks };
// Buff and DeBuff are fixed by the row, while Begin and CarrierSide are worked out in ShowBanner
// when the buff begins, so the same row can give different deal types for different units.
enum class Deal : std::uint8_t { Buff, DeBuff, Begin, CarrierSide };

// A default-built Banner has shown false, and ShowBanner returns at once for it. That is how
// kNoBanner fills a slot that has nothing to show.
struct Banner {
    bool shown = false;
    Value value = Value::Zero;
    Deal deal = Deal::Buff;
    bool itemPostfix = false;
};
// Sets shown, so a table entry written with Show is displayed even when its value is Zero; Zero
// means a banner with the number 0, not a missing banner.
constexpr Banner Show(Value value, Deal deal, bool itemPostfix = false) {
    return {true, value, deal, itemPostfix};
}

// A kept effect over the carrier (or without attachment); scaleByValue sizes it by the buff's value when the
// type row says so.
struct Fx {
    // False marks the empty effect: PlaceEffect then returns null before it asks for anything to
    // be spawned.
    bool shown = false;
    Path path = Path::Begin;
    bool onCarrier = false;
    bool autoDestroy = false;
    bool scaleByValue = false;
};
// The flags are positional and easy to swap in the table. Kept(Path::Act, true, false, true) reads
// as the Act effect, on the carrier, not destroyed by itself, sized by the buff's value.
constexpr Fx Kept(Path path, bool onCarrier, bool autoDestroy = false, bool scaleByValue = false) {
    return {true, path, onCarrier, autoDestroy, scaleByValue};
}

// Table rows fill these fields by position, so a new field belongs at the end with a default, or
// the existing rows shift. Suffocation's trailing "false, true" means no caster needed and the
// timer starting at 0.
struct Row {
    NBuffType kind;
    Form form;
    Fx effect;
    Banner first;
    Banner second;
    // Nothing at all without a caster.
    bool needsCaster = false;
    // The per-second timer starts at 0 instead of 1.
    bool timerAtZero = false;
};

// The kinds that differ only in their banners and effects. A kind with no row for a form shows nothing in
// that form and goes on to the base begin.
constexpr Fx kNoFx{};
constexpr Banner kNoBanner{};
// FindRow takes the first row that fits, so a kind may have one Both row, or an Active and a Plain
// row as HalleyComet and ThunderHammer have. A Both row placed before another row of its kind
// would hide that one.
constexpr Row kRows[] = {
    {NBuffType::SandVortex, Form::Both, kNoFx, Show(Value::Zero, Deal::DeBuff), kNoBanner},
    {NBuffType::RuneGate, Form::Both, kNoFx, Show(Value::Zero, Deal::DeBuff), kNoBanner},
    {NBuffType::Snowstorm, Form::Both, kNoFx, Show(Value::Zero, Deal::DeBuff), kNoBanner},
    {NBuffType::BloodCocoon, Form::Both, kNoFx, Show(Value::Zero, Deal::DeBuff), kNoBanner},
    {NBuffType::SoulSprint, Form::Both, kNoFx, Show(Value::Zero, Deal::DeBuff), kNoBanner},
    {NBuffType::StoneSkin, Form::Plain, kNoFx, Show(Value::Zero, Deal::Buff), kNoBanner},
    {NBuffType::SuperStrength, Form::Both, kNoFx, Show(Value::Stacks, Deal::Buff), kNoBanner},
    {NBuffType::BreakArmor, Form::Both, kNoFx, Show(Value::Stacks, Deal::DeBuff), kNoBanner},
    {NBuffType::Suffocation, Form::Both, kNoFx, Show(Value::Stacks, Deal::DeBuff), kNoBanner, false, true},
    {NBuffType::LifeExtraction, Form::Both, kNoFx, Show(Value::Zero, Deal::Begin), kNoBanner, true},
    {NBuffType::StarMarker, Form::Both, kNoFx, Show(Value::Zero, Deal::CarrierSide), kNoBanner, true},
    {NBuffType::DivinityWing, Form::Both, kNoFx, Show(Value::Zero, Deal::Buff), kNoBanner},
    {NBuffType::DragonHealth, Form::Both, kNoFx, Show(Value::Zero, Deal::Buff), kNoBanner},
    {NBuffType::Cheerup, Form::Both, kNoFx, Show(Value::Stacks, Deal::Buff),
     Show(Value::Stacks, Deal::DeBuff)},
    {NBuffType::Spectrum, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::RapidBlow, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::ThorShield, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::RuneKnowledge, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::LowTemperature, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::ChainOfRedemption, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::IronBullet, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true), kNoBanner},
    {NBuffType::GlassOfDrink, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true),
     Show(Value::Stacks, Deal::DeBuff, true)},
    {NBuffType::IncarnationOfRevenge, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff, true),
     Show(Value::Stacks, Deal::DeBuff, true)},
    {NBuffType::HalleyComet, Form::Active, kNoFx, Show(Value::Zero, Deal::Buff), kNoBanner},
    {NBuffType::HalleyComet, Form::Plain, Kept(Path::Begin, true), Show(Value::Zero, Deal::DeBuff),
     kNoBanner},
    {NBuffType::SuckSoulFragment, Form::Active, kNoFx, Show(Value::Stacks, Deal::Buff), kNoBanner},
    {NBuffType::SuckSoulFragment, Form::Plain, Kept(Path::Begin, false), Show(Value::Zero, Deal::DeBuff),
     kNoBanner},
    {NBuffType::SoulAura, Form::Active, Kept(Path::Begin, false), kNoBanner, kNoBanner},
    {NBuffType::ThunderHammer, Form::Active, Kept(Path::Act, true), Show(Value::Zero, Deal::DeBuff),
     kNoBanner},
    {NBuffType::ThunderHammer, Form::Plain, Kept(Path::Begin, true), kNoBanner, kNoBanner},
    {NBuffType::SunReflector, Form::Active, Kept(Path::Act, true), Show(Value::Zero, Deal::Buff, true),
     kNoBanner},
    {NBuffType::Allergy, Form::Active, Kept(Path::Act, true), Show(Value::Zero, Deal::Buff, true), kNoBanner},
    {NBuffType::BreakThrough, Form::Active, Kept(Path::Begin, true), kNoBanner, kNoBanner},
    {NBuffType::GrenadeFragments, Form::Active, Kept(Path::Begin, true), kNoBanner, kNoBanner},
    {NBuffType::TargetOfAssassination, Form::Active, Kept(Path::Begin, true), kNoBanner, kNoBanner},
    {NBuffType::ValleyOfWind, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::DeepSolitude, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::DoubleBlade, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::BlackFlame, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::StormCurtain, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::CombatTraining, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::Govere, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::BurningWick, Form::Active, Kept(Path::Act, true, false, true), kNoBanner, kNoBanner},
    {NBuffType::ForceDoorOpen, Form::Plain, Kept(Path::Begin, true, true), kNoBanner, kNoBanner},
};

// A linear search through the table; null means that the kind has nothing to show in this form,
// which TableBegin accepts as a normal case.
const Row* FindRow(NBuffType kind, bool active) {
    for (const Row& row : kRows) {
        // For a row that is not Both, the two sides must agree: a Plain row with active false
        // compares false with false and fits, while a Plain row with active true compares false
        // with true and is passed over.
        const bool formFits = row.form == Form::Both || (row.form == Form::Active) == active;
        if (row.kind == kind && formFits) {
            return &row;
        }
    }
    return nullptr;
}

// Turns a table banner into a real one: first the deal type, then the number, then the optional
// postfix taken from the instance.
void ShowBanner(const NRealTurnBuffInstance& inst, const Banner& banner) {
    if (!banner.shown) {
        return;
    }
    NVitalDealType dealType = NVitalDealType::Buff;
    switch (banner.deal) {
        case Deal::Buff:
            break;
        case Deal::DeBuff:
            dealType = NVitalDealType::DeBuff;
            break;
        case Deal::Begin:
            dealType = inst.BeginDealType();
            break;
        case Deal::CarrierSide:
            // The begin deal type, asked of the carrier instead of the buff's target.
            dealType = Steps::BeginDealType(inst.CastPlayer(), Steps::Carrier(inst));
            break;
    }
    // With an overlap count of 3, a Stacks banner passes 3 and a Zero banner passes 0.
    const int value = banner.value == Value::Stacks ? inst.OverlapCount() : 0;
    Steps::BannerOverCarrier(inst, value, dealType, banner.itemPostfix ? inst.ItemPostfix() : std::string());
}

// Spawns the row's effect and returns it, or null when the row has none or the spawn gave nothing.
// Effects not on the carrier are spawned with a null parent.
eng::SceneObject* PlaceEffect(NRealTurnBuffInstance& inst, const Fx& fx) {
    if (!fx.shown) {
        return nullptr;
    }
    eng::SceneObject* effect = Steps::Effect(
        inst, fx.path, fx.onCarrier ? Steps::CarrierObject(inst) : nullptr, fx.autoDestroy, true);
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // Three things must hold before the size changes: the row asks for it, the type data is there,
    // and that data has m_ExpScale set. Otherwise the effect keeps the size it spawned with.
    if (effect && fx.scaleByValue && type && type->m_ExpScale) {
        // The buff's value is used directly as the scale, so a value of 1.5 gives a local scale of
        // 1.5 and a value of 0 would shrink the effect to nothing.
        effect->SetLocalScale(eng::Vector3{inst.GetBuffValue()});
    }
    return effect;
}

// The begin of the kinds described by kRows. It reads the form from the instance, so an activated
// and a plain instance of one kind can land on different rows.
void TableBegin(NRealTurnBuffInstance& inst) {
    const Row* row = FindRow(inst.GetBuffType(), inst.BuffActivate());
    // This check comes before any change to the instance: a LifeExtraction or StarMarker without a
    // caster gets neither effect nor banner. StarMarker's CarrierSide deal type is worked out from
    // that caster.
    if (!row || (row->needsCaster && !inst.CastPlayer())) {
        return;
    }
    if (row->timerAtZero) {
        inst.SetProcTimeSec(0.0f);
    }
    PlaceEffect(inst, row->effect);
    ShowBanner(inst, row->first);
    // The second banner is used by kinds that show both a Buff and a DeBuff, such as Cheerup; for
    // the others it is kNoBanner and this call does nothing.
    ShowBanner(inst, row->second);
}

// The stack banner only for a carrier whose base attack flies.
void Invalidation(NRealTurnBuffInstance& inst) {
    const NPlayer* carrier = Steps::Carrier(inst);
    // Carrier, AI and base skill may each be missing; null is passed down the chain, and the final
    // test then simply shows no banner.
    const NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr;
    const std::shared_ptr<const NSkillData> base = ai ? ai->GetBaseSkill() : nullptr;
    if (base && base->m_TargetingType == NTargetingType::Projectile) {
        Steps::BannerOverCarrier(inst, inst.OverlapCount(), NVitalDealType::Buff, std::string());
    }
}

// Both the banner and the effect depend on whether carrier and caster share a team, so nothing is
// shown when either is missing. An ally gets a Buff banner and the Begin effect, an opponent a
// DeBuff banner and the Act effect.
void BattleManual(NRealTurnBuffInstance& inst) {
    const NPlayer* carrier = Steps::Carrier(inst);
    const NPlayer* caster = inst.CastPlayer();
    if (!carrier || !caster) {
        return;
    }
    const bool sameSide = carrier->GetTeamFlag() == caster->GetTeamFlag();
    Steps::BannerOverCarrier(inst, 0, sameSide ? NVitalDealType::Buff : NVitalDealType::DeBuff,
                             std::string());
    Steps::Effect(inst, sameSide ? Path::Begin : Path::Act, Steps::CarrierObject(inst), false, true);
}

// The effect has no parent and is put at the buff's own position, so it does not follow the
// carrier.
void WormNest(NRealTurnBuffInstance& inst) {
    if (eng::SceneObject* effect = Steps::Effect(inst, Path::Act, nullptr, false, true)) {
        effect->SetPosition(inst.BuffPos());
    }
    // Set outside the effect check, so the timer starts at 3 seconds even when no effect could be
    // spawned.
    inst.SetProcTimeSec(3.0f);
}

// The charge glows beside the carrier's hand, on the side the caster faces. Without a caster the glow
// stays where it spawned.
void EnergyCharge(NRealTurnBuffInstance& inst) {
    eng::SceneObject* carrierObject = Steps::CarrierObject(inst);
    eng::SceneObject* effect = Steps::Effect(inst, Path::Act, carrierObject, false, true);
    const NPlayer* caster = inst.CastPlayer();
    if (effect && carrierObject && caster) {
        // In the carrier's local space: 3 up, 0.4 forward and 0.2 to one side, the sign following
        // the caster's XNeg.
        const eng::Vector3 offset{caster->XNeg() ? 0.2f : -0.2f, 3.0f, 0.4f};
        // The carrier's rotation is applied to the offset first, so the glow keeps its place
        // relative to the body. For an unturned carrier at (10, 0, 5) and a caster with XNeg set,
        // the glow lands at (10.2, 3, 5.4).
        effect->SetPosition(carrierObject->Position() + carrierObject->Rotation() * offset);
        // The buff's position follows the glow's final place, so it has to be stored after the
        // move.
        inst.SetBuffPos(effect->Position());
    }
    // Shown even when the effect, the carrier object or the caster is missing.
    Steps::BannerOverCarrier(inst, 0, NVitalDealType::DeBuff, std::string());
}

// The effect faces the middle of the living enemies (the world's origin when none lives; straight ahead
// when the enemy side has no manager).
void EnemyAssault(NRealTurnBuffInstance& inst) {
    // The effect is requested whether or not there is a carrier; only the turning needs one, since
    // both the direction and the opposing side are taken from it.
    NPlayer* carrier = Steps::Carrier(inst);
    eng::SceneObject* effect = Steps::Effect(inst, Path::Begin, Steps::CarrierObject(inst), false, true);
    if (effect && carrier) {
        NHeroSkillBegin::FaceFromCarrier(*effect, *carrier, NHeroSkillBegin::OpposingCentre(*carrier));
    }
}

// Three shields around the carrier, a third of a turn apart; the start effects it had go first.
void BoomerangShield(NRealTurnBuffInstance& inst) {
    // The angles below come from the length of the effect list, so it should be empty first: with
    // one effect left over, the first new shield would start at 120 degrees instead of 0.
    inst.ClearInitEffect();
    for (int i = 0; i < 3; ++i) {
        // As each shield joins the list, the size goes 0, 1, 2 and the yaw 0, 120, 240 degrees.
        // The 3 in the division and the loop's bound must change together to keep the ring even.
        const float yaw = static_cast<float>(inst.m_InitEffectList.size()) * 360.0f / 3.0f;
        Steps::EffectIntoList(inst, Path::Begin, eng::Quaternion::AngleAxis(yaw, eng::Vectors::Up));
    }
}

// An instance that already has its start effect is left as it is, so a repeated begin neither
// spawns a second effect nor initialises the fragments again.
void SoulFragments(NRealTurnBuffInstance& inst) {
    if (inst.m_InitEffect) {
        return;
    }
    eng::SceneObject* effect = Steps::Effect(inst, Path::Begin, nullptr, false, true);
    if (!effect) {
        return;
    }
    // Scale and rotation are reset before the component is initialised, so the fragments start
    // from a neutral transform and not from the one they spawned with.
    effect->SetLocalScale(eng::Vector3{1.0f});
    effect->SetRotation(eng::Quaternion::Identity());
    if (auto* fragments = effect->GetComponent<NBuffSoulFragments>()) {
        fragments->InitSoulFragments(inst.CastPlayer(), Steps::Carrier(inst));
    }
}

// The drawing of fates; without its presentation there is nothing to draw and the buff goes.
void SkeinOfProphecy(NRealTurnBuffInstance& inst) {
    // The phase is set before the effect is requested, so it is 2 whether the presentation starts
    // or the buff is marked for deletion.
    inst.SetBuffPhase(2);
    eng::SceneObject* effect = Steps::Effect(inst, Path::Begin, nullptr, false, true);
    auto* skein = effect ? effect->GetComponent<NBuffSkeinOfProphecy>() : nullptr;
    if (skein) {
        // The component receives the buff instance itself, unlike Betting's, which gets the two
        // scene objects.
        skein->InitSkeinOfProphecy(&inst);
    } else {
        // Only a mark: the function returns normally and Begin still runs the closing step on this
        // instance.
        inst.SetForceDelete(true);
    }
}

// The card duel between the carrier and the caster; without either, or its table, the wager is off.
void Betting(NRealTurnBuffInstance& inst) {
    inst.SetBuffPhase(2);
    eng::SceneObject* effect = Steps::Effect(inst, Path::Begin, nullptr, false, true);
    auto* bakara = effect ? effect->GetComponent<NBuffBakara>() : nullptr;
    const NPlayer* caster = inst.CastPlayer();
    // The caster's scene object is reached through its ability, so a caster without an ability
    // counts as no caster and the buff is marked for deletion.
    eng::SceneObject* casterObject = caster && caster->m_Ability ? &caster->m_Ability->Owner() : nullptr;
    if (bakara && casterObject) {
        bakara->InitBakara(Steps::CarrierObject(inst), casterObject);
    } else {
        inst.SetForceDelete(true);
    }
}

}  // namespace

// Entry point for all kinds of this group. The kind table row is not used here; the kind and the
// form are read from the instance.
void NPresentationBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                   NProjectile* proj, NExplosion* exp) {
    const bool active = inst.BuffActivate();
    switch (inst.GetBuffType()) {
        case NBuffType::Invalidation:
            Invalidation(inst);
            break;
        case NBuffType::BattleManual:
            BattleManual(inst);
            break;
        case NBuffType::WormNest:
            // An activated WormNest does nothing here and does not fall back to the table either,
            // because its case is already taken. EnergyCharge, EnemyAssault and SoulFragments are
            // limited to the plain form in the same way.
            if (!active) {
                WormNest(inst);
            }
            break;
        case NBuffType::EnergyCharge:
            if (!active) {
                EnergyCharge(inst);
            }
            break;
        case NBuffType::EnemyAssault:
            if (!active) {
                EnemyAssault(inst);
            }
            break;
        case NBuffType::BoomerangShield:
            BoomerangShield(inst);
            break;
        case NBuffType::SoulFragments:
            if (!active) {
                SoulFragments(inst);
            }
            break;
        case NBuffType::SkeinOfProphecy:
            SkeinOfProphecy(inst);
            break;
        case NBuffType::Betting:
            Betting(inst);
            break;
        // Kinds without a case end here, including those with no row at all, for which TableBegin
        // returns without doing anything.
        default:
            TableBegin(inst);
            break;
    }
    // Reached from every case, as none returns early. The banners were already shown above, so the
    // closing is BaseOnly and a banner is not asked for here.
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, inst.BeginDealType(), std::string(), proj, exp);
}
