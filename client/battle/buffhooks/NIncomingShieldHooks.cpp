#include "client/battle/buffhooks/NIncomingShieldHooks.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NApplyType.h"
#include "client/wire/NAttribute.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NTargetingType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Saturate.h"

#include <cstdint>
#include <span>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

// ---- shared words ----

int Trunc(float amount) {
    return NWholeNumber::Truncate<int>(amount);
}

// The percent share these kinds take as trunc(x × (P × 0.01)): the fraction is formed first.
int TruncShare(int amount, float persent) {
    return Trunc(static_cast<float>(amount) * (persent * 0.01f));
}

// A chance of the buff's percent; in a dry run no number is drawn and the case does not fire.
bool Chance(const NBuffInstance& inst) {
    return !Hooks::DryRun() && NUtil::TestChance(inst.GetBuffPersent() * 0.01f);
}

// The whole hit cancelled (the deal type is left as it came).
void Zero(NBuffHookHit& hit) {
    hit.newAd = 0;
    hit.newAp = 0;
}

bool AnyPart(const NBuffHookHit& hit) {
    return hit.ad >= 1 || hit.ap >= 1;
}

bool IsMelee(const NSkillData* row) {
    return row && row->m_TargetingType == NTargetingType::Melee;
}

bool IsBaseMelee(const NBuffHookHit& hit) {
    return hit.IsBaseAttack() && IsMelee(hit.SkillRow());
}

// The popup of the buff over its own unit.
void OwnPopup(const NBuffInstance& inst, int value, NVitalDealType deal, bool itemPrefix) {
    Hooks::Popup(inst, Steps::Carrier(inst), value, deal, itemPrefix);
}

// The owner's AI may cast the buff's skill now (Success or State) and is not casting that very row.
bool SkillFree(const NBuffInstance& inst) {
    NPlayer* owner = Steps::Carrier(inst);
    const NAiBase* ai = owner ? owner->m_Ai.Get() : nullptr;
    return ai && Update::SkillReady(inst) && ai->m_ActiveSkillData.get() != inst.BySkillData();
}

// A buff row added to a unit with the buff's skill and item and a caster of the case's choosing.
void AddRowTo(const NBuffInstance& inst, NPlayer& unit, NPlayer* caster, NPlayer* bound,
              const std::shared_ptr<const NBuffData>& row, const eng::Vector3& pos, bool active) {
    if (NAbilityBase* ability = unit.m_Ability.Get(); ability && row) {
        ability->AddBuffInstance(caster, bound, row, inst.BySkillInst(), inst.ByItemInst(), pos, active,
                                 true);
    }
}

// This buff again as an active copy on its own unit, at its own position and bound to nothing.
void ActiveCopyAtBuffPos(const NBuffInstance& inst) {
    if (NPlayer* owner = Steps::Carrier(inst)) {
        Steps::AddBuff(inst, *owner, inst.BuffData(), nullptr, inst.BuffPos(), true, true);
    }
}

// ---- absorbing shields ----

enum class Acts : std::uint8_t { Active, Inactive, Always };
// How the hit is measured before it meets the pool: the attacker's skill hit with the hit's amount (without
// skill or attacker 0 and 0, or the raw parts), or the raw parts unmeasured.
enum class Measure : std::uint8_t { ZeroPreset, RawPreset, Raw };
// The act effect: on the owner and gone by itself, on nothing and kept, or none.
enum class ActFx : std::uint8_t { OnOwner, Loose, None };
enum class Extra : std::uint8_t {
    None,
    MeleeExplosion,      // after closing: an explosion on enemies when struck by a melee base attack
    TeamExplosion,       // after closing: an explosion on the team on a cool-down when AP hits
    ProjectileImmunity,  // projectile skills are cancelled outright, the pool untouched
    HealFirst,           // the owner heals a share of the AD first
    CounterFirst,        // the attacker takes a share of the owner's AP maximum first
    DebuffFirst,         // the attacker gets the row named by the row's value first
    ReflectedBuff,       // a melee base attack that was absorbed gives the attacker this buff
    Transfusion,         // its own break rule; the absorbed total accumulates
    HealFromAbsorbed,    // unmeasured; a break ends the shield at once; heals a share of what it took
};

struct ShieldRow {
    NBuffType kind;
    Acts acts;
    Measure measure;
    ActFx effect;
    bool itemPrefix;
    Extra extra;
};

constexpr ShieldRow kShields[] = {
    {NBuffType::AwLifeShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::AwHealShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IW_AngelShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IW_BloodShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IW_HpShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IA_HealAccumShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IH_RageShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IN_RandShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::IN_LastManaShield, Acts::Active, Measure::ZeroPreset, ActFx::OnOwner, true, Extra::None},
    {NBuffType::BlackShield, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::None},
    {NBuffType::AbsorptionExp, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::None},
    {NBuffType::PrismShield, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::MeleeExplosion},
    {NBuffType::ProtectionOfSpirit, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::None},
    {NBuffType::ElasticShield, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::None},
    {NBuffType::Phaistos, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false, Extra::TeamExplosion},
    {NBuffType::ForceShield, Acts::Always, Measure::ZeroPreset, ActFx::OnOwner, false,
     Extra::ProjectileImmunity},
    {NBuffType::BloodSuckShield, Acts::Inactive, Measure::RawPreset, ActFx::Loose, false, Extra::HealFirst},
    {NBuffType::StormWindShield, Acts::Inactive, Measure::RawPreset, ActFx::OnOwner, false,
     Extra::CounterFirst},
    {NBuffType::ShadowTent, Acts::Always, Measure::RawPreset, ActFx::Loose, false, Extra::DebuffFirst},
    {NBuffType::ShieldOfKing, Acts::Inactive, Measure::RawPreset, ActFx::Loose, false, Extra::ReflectedBuff},
    {NBuffType::Transfusion, Acts::Always, Measure::RawPreset, ActFx::None, false, Extra::Transfusion},
    {NBuffType::IS_HpConShield, Acts::Active, Measure::Raw, ActFx::None, true, Extra::HealFromAbsorbed},
    {NBuffType::Devil_Blessing, Acts::Active, Measure::Raw, ActFx::None, true, Extra::HealFromAbsorbed},
};

// The pool as one hit draws on it; stored back only outside a dry run.
struct Pool {
    float left = 0.0f;
    int absorbed = 0;
    bool broke = false;  // a part met a pool no larger than itself
};

// One part of the hit against the pool: taken whole while the pool is larger, else the pool is spent and
// what it could not hold goes on. The figure a break reports as absorbed is kept as it always was: it
// never reaches a popup, since a spent pool closes without one.
void AbsorbPart(Pool& pool, int part, int& out) {
    if (pool.left > static_cast<float>(part)) {
        out = 0;
        pool.left -= static_cast<float>(part);
        pool.absorbed = eng::SaturateCast<int>(static_cast<std::int64_t>(pool.absorbed) + part);
        return;
    }
    const int rest = eng::SaturateCast<int>(static_cast<std::int64_t>(part) - Trunc(pool.left));
    out = rest;
    pool.absorbed = eng::SaturateCast<int>(static_cast<std::int64_t>(pool.absorbed) + rest);
    pool.left = 0.0f;
    pool.broke = true;
}

// The measured AD part first; a break on it leaves the AP part as it came.
void Absorb(Pool& pool, const Hooks::Split& split, NBuffHookHit& hit) {
    if (split.a >= 1) {
        AbsorbPart(pool, split.a, hit.newAd);
        if (pool.broke) {
            return;
        }
    }
    if (pool.left > 0.0f && split.b >= 1) {
        AbsorbPart(pool, split.b, hit.newAp);
    }
}

void Store(NBuffInstance& inst, const Pool& pool) {
    if (!Hooks::DryRun()) {
        inst.m_BuffValue = pool.left;
    }
}

// The act effect, once per buff and only for a row that names one.
void ShieldEffect(NBuffInstance& inst, ActFx effect) {
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    if (effect == ActFx::None || Hooks::DryRun() || !type || type->m_ActBuffPath <= 0 || inst.m_ActEffect) {
        return;
    }
    Update::ActEffect(inst, effect == ActFx::OnOwner ? Steps::Carrier(inst) : nullptr,
                      effect == ActFx::OnOwner, true);
}

// A spent pool ends the shield without a word; otherwise what it took is shown.
void Close(NBuffInstance& inst, const Pool& pool, bool itemPrefix) {
    if (pool.left <= 0.0f) {
        Hooks::Consume(inst);
    } else if (pool.absorbed >= 1) {
        OwnPopup(inst, pool.absorbed, inst.GetDealType(), itemPrefix);
    }
}

bool ActsNow(const NBuffInstance& inst, Acts acts) {
    switch (acts) {
        case Acts::Active:
            return inst.BuffActivate();
        case Acts::Inactive:
            return !inst.BuffActivate();
        case Acts::Always:
            return true;
    }
    return false;
}

// The owner's own hit of the buff's skill, thrown as the type row's explosion at its feet.
void OwnExplosion(NBuffInstance& inst, NApplyType applyType) {
    NPlayer* owner = Steps::Carrier(inst);
    if (!owner) {
        return;
    }
    const Steps::Hit own = Steps::SkillDamage(inst, *owner, nullptr, 0, false, nullptr, nullptr);
    Steps::Explosion(inst, owner, owner->Owner().Position(), true, eng::SaturateCast<int>(own.Sum()),
                     applyType, true);
}

void HealFirst(const NBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    const int heal = TruncShare(hit.ad, inst.GetBuffPersent());
    if (owner && heal >= 1) {
        Steps::HealUnlessBlocked(inst, *owner, heal, hit.other);
    }
}

// The caster strikes the attacker back with a share of the owner's AP maximum, measured without hooks.
void CounterFirst(const NBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    NPlayer* attacker = hit.other;
    NPlayer* caster = inst.CastPlayer();
    if (!owner || !owner->m_Ability) {
        return;
    }
    const int dmg = Hooks::Pct(owner->m_Ability->GetTotalApMax(), inst.GetBuffPersent());
    if (dmg <= 0 || !attacker || !caster) {
        return;
    }
    const Steps::Hit back = Steps::SkillDamage(inst, *caster, attacker, dmg, false, nullptr, nullptr);
    const int sum = eng::SaturateCast<int>(back.Sum());
    if (sum > 0) {
        Steps::Damage(inst, *attacker, inst.GetDealType(), 0, sum, true, caster);
        Hooks::Popup(inst, attacker, sum, NVitalDealType::DeBuff, false);
    }
}

void DebuffFirst(const NBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    NPlayer* attacker = hit.other;
    if (!owner || !inst.BuffData() || !hit.skillInst || hit.ad < 1 || !hit.IsBaseAttack()) {
        return;
    }
    const std::shared_ptr<const NBuffData> row = Hooks::RowById(inst.BuffData()->m_BuffValue);
    if (row && attacker && Steps::DebuffTest(inst, *attacker, false, row)) {
        AddRowTo(inst, *attacker, owner, attacker, row, owner->Owner().Position(), false);
    }
}

// After absorbing: a spent pool ends the shield; a melee base attack it took gives the attacker this buff.
void ReflectedBuff(NBuffInstance& inst, const Pool& pool, const NBuffHookHit& hit) {
    if (pool.left <= 0.0f) {
        Hooks::Consume(inst);
        return;
    }
    if (pool.absorbed < 1) {
        return;
    }
    NPlayer* owner = Steps::Carrier(inst);
    if (!Hooks::DryRun() && owner && hit.other && hit.skillInst && hit.ad > 0 && IsBaseMelee(hit)) {
        Hooks::Mark(inst, *hit.other, owner, hit.other, owner->Owner().Position());
    }
    OwnPopup(inst, pool.absorbed, inst.GetDealType(), false);
}

// Transfusion's own rule: a break on the AD part ends it with nothing gathered, a break on the AP part
// gathers nothing of this hit; what a lasting pool takes adds to the total in m_BuffValue1.
void Transfusion(NBuffInstance& inst, NBuffHookHit& hit) {
    const Hooks::Split split = Hooks::MeasuredSplit(inst, hit, true);
    Pool pool{inst.m_BuffValue};
    if (split.a >= 1) {
        AbsorbPart(pool, split.a, hit.newAd);
        if (pool.broke) {
            Store(inst, pool);
            Hooks::Consume(inst);
            return;
        }
    }
    if (pool.left > 0.0f && split.b >= 1) {
        AbsorbPart(pool, split.b, hit.newAp);
        if (pool.broke) {
            pool.absorbed = 0;
        }
    }
    Store(inst, pool);
    if (pool.left <= 0.0f) {
        Hooks::Consume(inst);
    } else if (pool.absorbed >= 1) {
        if (!Hooks::DryRun()) {
            inst.m_BuffValue1 += static_cast<float>(pool.absorbed);
        }
        OwnPopup(inst, pool.absorbed, inst.GetDealType(), false);
    }
}

// The raw parts against the pool; any break ends the shield at once. What a lasting pool took heals the
// owner by the buff's percent of it.
void HealFromAbsorbed(NBuffInstance& inst, NBuffHookHit& hit) {
    Pool pool{inst.m_BuffValue};
    Absorb(pool, Hooks::Split{hit.ad, hit.ap}, hit);
    Store(inst, pool);
    if (pool.broke || pool.left <= 0.0f) {
        Hooks::Consume(inst);
        return;
    }
    if (pool.absorbed < 1) {
        return;
    }
    NPlayer* owner = Steps::Carrier(inst);
    const int heal = Hooks::Pct(pool.absorbed, inst.GetBuffPersent());
    if (!Hooks::DryRun() && owner && owner->m_Ability && heal >= 1) {
        if (owner->m_Ability->GetRecoverEnableState(heal)) {
            owner->TakeDamage(NVitalDealType::Recover, 0, -heal, true, inst.CastPlayer(), inst.BySkillInst(),
                              false);
        } else {
            Hooks::TextPopup(inst, owner, "Bf_NotRecover", heal);
        }
    }
    OwnPopup(inst, pool.absorbed, inst.GetDealType(), true);
}

void Shield(NRealTurnBuffInstance& inst, NBuffHookHit& hit, const ShieldRow& row) {
    if (!ActsNow(inst, row.acts)) {
        return;
    }
    const bool dry = Hooks::DryRun();
    switch (row.extra) {
        case Extra::HealFirst:
            if (!dry) {
                HealFirst(inst, hit);
            }
            break;
        case Extra::CounterFirst:
            if (!dry) {
                CounterFirst(inst, hit);
            }
            break;
        case Extra::DebuffFirst:
            if (!dry) {
                DebuffFirst(inst, hit);
            }
            break;
        case Extra::ProjectileImmunity:
            if (hit.skillInst && hit.IsProjectileSkill()) {
                Zero(hit);
                OwnPopup(inst, 0, NVitalDealType::DeBuff, false);
                return;
            }
            break;
        case Extra::Transfusion:
            Transfusion(inst, hit);
            return;
        case Extra::HealFromAbsorbed:
            HealFromAbsorbed(inst, hit);
            return;
        default:
            break;
    }
    const Hooks::Split split = Hooks::MeasuredSplit(inst, hit, row.measure == Measure::RawPreset);
    Pool pool{inst.m_BuffValue};
    Absorb(pool, split, hit);
    Store(inst, pool);
    ShieldEffect(inst, row.effect);
    if (row.extra == Extra::ReflectedBuff) {
        ReflectedBuff(inst, pool, hit);
        return;
    }
    Close(inst, pool, row.itemPrefix);
    if (dry) {
        return;
    }
    if (row.extra == Extra::MeleeExplosion && hit.skillInst && IsBaseMelee(hit)) {
        OwnExplosion(inst, NApplyType::Enemy);
    } else if (row.extra == Extra::TeamExplosion && hit.ap >= 1 && Hooks::CoolProc(inst)) {
        OwnExplosion(inst, NApplyType::Team);
    }
}

// ---- immunity by element ----

// Cancels a hit on a chance drawn on every call in the form it watches: by the attacker's element against
// AD skills (attacker set), or by the skill's damage type alone (attacker None).
struct ElementRow {
    NBuffType kind;
    NAttribute attacker;
    NDamageType damage;
    bool bothForms;
};

constexpr ElementRow kElements[] = {
    {NBuffType::AwImmuneAdWater, NAttribute::Water, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdFire, NAttribute::Fire, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdWind, NAttribute::Wind, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdEarth, NAttribute::Earth, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdDark, NAttribute::Dark, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdLight, NAttribute::Light, NDamageType::Ad, false},
    {NBuffType::AwImmuneAdSuper, NAttribute::Super, NDamageType::Ad, false},
    {NBuffType::AwImmuneApWater, NAttribute::None, NDamageType::Water, false},
    {NBuffType::AwImmuneApFire, NAttribute::None, NDamageType::Fire, false},
    {NBuffType::AwImmuneApWind, NAttribute::None, NDamageType::Wind, false},
    {NBuffType::AwImmuneApEarth, NAttribute::None, NDamageType::Earth, true},
    {NBuffType::AwImmuneApDark, NAttribute::None, NDamageType::Dark, false},
    {NBuffType::AwImmuneApLight, NAttribute::None, NDamageType::Light, false},
    {NBuffType::AwImmuneApSuper, NAttribute::None, NDamageType::Super, false},
};

NAttribute AttributeOf(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card && card->CardData() ? card->CardData()->m_Attribute : NAttribute::None;
}

void ElementImmunity(const NBuffInstance& inst, NBuffHookHit& hit, const ElementRow& row) {
    if (inst.BuffActivate() && !row.bothForms) {
        return;
    }
    if (!Chance(inst)) {
        return;
    }
    const NSkillData* skill = hit.SkillRow();
    if (!skill || skill->m_DamageType != row.damage) {
        return;
    }
    if (row.attacker != NAttribute::None && (!hit.other || AttributeOf(hit.other) != row.attacker)) {
        return;
    }
    const int total = hit.Total();
    Zero(hit);
    OwnPopup(inst, total, NVitalDealType::DeBuff, true);
}

// ---- immunity on a simple condition ----

enum class Guard : std::uint8_t {
    None,
    InactiveAnyPart,  // the passive form, on a hit with a part of 1 or more
    Active,
    Ranged,     // a skill whose targeting is neither Melee nor MeleeSpot, on a hit with a part of 1 or more
    BaseMelee,  // a melee base attack of 1 or more
    Chance,
};
// What the popup shows: nothing, 0, or the hit's total.
enum class Shown : std::uint8_t { Nothing, Zero, Total };

struct ImmunityRow {
    NBuffType kind;
    Guard guard;
    Shown shown;
    bool debuff;  // the debuff text, else the buff's deal type
    bool itemPrefix;
};

constexpr ImmunityRow kImmunities[] = {
    {NBuffType::Matchless, Guard::None, Shown::Zero, false, false},
    {NBuffType::JusticeProtect, Guard::None, Shown::Zero, false, false},
    {NBuffType::Unbeatable, Guard::None, Shown::Zero, false, false},
    {NBuffType::WhiteShield, Guard::InactiveAnyPart, Shown::Total, false, false},
    {NBuffType::Moonlight, Guard::Active, Shown::Zero, false, true},
    {NBuffType::IA_Unbeatable, Guard::Active, Shown::Zero, false, true},
    {NBuffType::GodOfWar, Guard::Active, Shown::Nothing, false, false},
    {NBuffType::SandFog, Guard::Ranged, Shown::Zero, false, false},
    {NBuffType::SandVortex, Guard::Ranged, Shown::Zero, false, false},
    {NBuffType::Hardness, Guard::Ranged, Shown::Zero, false, false},
    {NBuffType::HuntingSpot, Guard::BaseMelee, Shown::Zero, true, false},
    {NBuffType::WindShield, Guard::Chance, Shown::Zero, true, false},
};

bool Passes(const NBuffInstance& inst, const NBuffHookHit& hit, Guard guard) {
    switch (guard) {
        case Guard::None:
            return true;
        case Guard::InactiveAnyPart:
            return !inst.BuffActivate() && AnyPart(hit);
        case Guard::Active:
            return inst.BuffActivate();
        case Guard::Ranged: {
            const NSkillData* row = hit.SkillRow();
            return row && AnyPart(hit) && row->m_TargetingType != NTargetingType::Melee &&
                   row->m_TargetingType != NTargetingType::MeleeSpot;
        }
        case Guard::BaseMelee:
            return hit.Total() >= 1 && IsBaseMelee(hit);
        case Guard::Chance:
            return Chance(inst);
    }
    return false;
}

void Immunity(const NBuffInstance& inst, NBuffHookHit& hit, const ImmunityRow& row) {
    if (!Passes(inst, hit, row.guard)) {
        return;
    }
    const int total = hit.Total();
    Zero(hit);
    if (row.shown != Shown::Nothing) {
        OwnPopup(inst, row.shown == Shown::Total ? total : 0,
                 row.debuff ? NVitalDealType::DeBuff : inst.GetDealType(), row.itemPrefix);
    }
}

// ---- kinds of their own ----

// Takes the AD part only.
void DontBully(const NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.ad >= 1 && inst.BuffActivate()) {
        hit.newAd = 0;
        OwnPopup(inst, hit.ad, NVitalDealType::Buff, false);
    }
}

// Blocks one base attack and goes.
void IgnoreBase(NBuffInstance& inst, NBuffHookHit& hit) {
    if (!inst.BuffActivate() || hit.Total() < 1 || !hit.IsBaseAttack()) {
        return;
    }
    Zero(hit);
    if (!Hooks::DryRun()) {
        Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, false);
    }
    Hooks::Consume(inst);
}

// Blocks the first skill (not a base attack) while in its first phase.
void DevilVoid(NBuffInstance& inst, NBuffHookHit& hit) {
    if (inst.BuffPhase() != 1 || !AnyPart(hit) || !hit.IsSkillHit()) {
        return;
    }
    if (!Hooks::DryRun()) {
        inst.SetProcTimeSec(0.0f);
        inst.SetBuffPhase(2);
    }
    Zero(hit);
    OwnPopup(inst, 0, inst.GetDealType(), true);
}

// Blocks one skill (not a base attack) per cool-down.
void SkillDefeasance(NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.Total() < 1 || !hit.IsSkillHit() || !Hooks::CoolTest(inst)) {
        return;
    }
    Zero(hit);
    OwnPopup(inst, 0, NVitalDealType::Buff, true);
    if (Hooks::DryRun()) {
        return;
    }
    inst.ClearInitEffect();
    Steps::Effect(inst, Steps::EffectPath::End, Steps::CarrierUnitObject(inst), false, false);
    inst.SetProcTimeSec(0.0f);
}

// Sends a share of the hit back at the attacker, measured as the caster's skill would land it, and
// cancels the hit whatever was sent.
void Reflect(const NBuffInstance& inst, NBuffHookHit& hit) {
    const int share = TruncShare(hit.Total(), inst.GetBuffPersent());
    NPlayer* attacker = hit.other;
    NPlayer* caster = inst.CastPlayer();
    if (!Hooks::DryRun() && share >= 1 && attacker && caster) {
        const Steps::Hit back = Steps::SkillDamage(inst, *caster, attacker, share, false, nullptr, nullptr);
        if (back.Sum() >= 1) {
            Steps::Damage(inst, *attacker, inst.GetDealType(), back.ad, back.ap, false, Steps::Carrier(inst));
            Hooks::Popup(inst, attacker, share, NVitalDealType::DeBuff, false);
        }
    }
    Zero(hit);
    OwnPopup(inst, 0, NVitalDealType::Buff, false);
}

// The passive watcher dodges on a chance while its skill is free: a pose of the skill, the skill's
// cool-down, an active copy of itself and the row its value names.
void CloseEvade(NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.Total() < 1 || inst.BuffActivate() || !inst.BySkillInst() || !SkillFree(inst) || !Chance(inst)) {
        return;
    }
    Zero(hit);
    NPlayer* owner = Steps::Carrier(inst);
    const NSkillData* skill = inst.BySkillData();
    if (skill && owner && owner->m_Ai) {
        const auto poses = skill->MecanimList();
        owner->m_Ai->AniState_Skill(
            skill->GetMecanim(NUtil::RandSample(0, static_cast<int>(poses.size()) - 1)));
    }
    Update::UseSkill(inst);
    OwnPopup(inst, 0, NVitalDealType::Buff, false);
    ActiveCopyAtBuffPos(inst);
    if (owner && inst.BuffData()) {
        AddRowTo(inst, *owner, owner, hit.other, Hooks::RowById(inst.BuffData()->m_BuffValue),
                 eng::Vector3{0.0f}, false);
    }
}

// On a chance while its skill is free, an AP hit is cancelled and the owner casts the skill at once.
void Intercept(const NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.ap < 1 || !inst.BySkillInst() || !SkillFree(inst) || !Chance(inst)) {
        return;
    }
    Zero(hit);
    OwnPopup(inst, 0, inst.GetDealType(), false);
    NPlayer* owner = Steps::Carrier(inst);
    const std::shared_ptr<const NSkillData>& skill = inst.BySkillInst()->m_SkillData;
    if (owner && owner->m_Ai && skill) {
        owner->m_Ai->SetAiState_Skill(skill, {}, false, eng::Vector3{0.0f}, eng::Quaternion{});
    }
}

// The passive watcher catches a projectile skill's AP hit while its skill is free.
void DevilElastic(const NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.ap < 1 || inst.BuffActivate() || !hit.skillInst || !inst.BySkillInst() ||
        !Update::SkillReady(inst) || !hit.IsProjectileSkill()) {
        return;
    }
    Zero(hit);
    if (!Hooks::DryRun()) {
        Update::UseSkill(inst);
    }
    OwnPopup(inst, 0, NVitalDealType::Buff, false);
    if (!Hooks::DryRun()) {
        ActiveCopyAtBuffPos(inst);
    }
}

constexpr NBuffType kOwnKinds[] = {
    NBuffType::DontBully,          NBuffType::IW_IgnoreBase, NBuffType::Devil_Void,
    NBuffType::IA_SkillDefeasance, NBuffType::WordShield,    NBuffType::Projection,
    NBuffType::CloseEvade,         NBuffType::Intercept,     NBuffType::Devil_Elastic,
};

template <class Row>
const Row* Find(std::span<const Row> rows, NBuffType kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

template <class Row>
void AppendKinds(std::vector<NBuffType>& kinds, std::span<const Row> rows) {
    for (const Row& row : rows) {
        kinds.push_back(row.kind);
    }
}

}  // namespace

bool NIncomingShieldHooks::TryOnHitDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    const NBuffType kind = inst.GetBuffType();
    if (const ShieldRow* row = Find<ShieldRow>(kShields, kind)) {
        Shield(inst, hit, *row);
        return true;
    }
    if (const ElementRow* row = Find<ElementRow>(kElements, kind)) {
        ElementImmunity(inst, hit, *row);
        return true;
    }
    if (const ImmunityRow* row = Find<ImmunityRow>(kImmunities, kind)) {
        Immunity(inst, hit, *row);
        return true;
    }
    switch (kind) {
        case NBuffType::DontBully:
            DontBully(inst, hit);
            return true;
        case NBuffType::IW_IgnoreBase:
            IgnoreBase(inst, hit);
            return true;
        case NBuffType::Devil_Void:
            DevilVoid(inst, hit);
            return true;
        case NBuffType::IA_SkillDefeasance:
            SkillDefeasance(inst, hit);
            return true;
        case NBuffType::WordShield:
        case NBuffType::Projection:
            Reflect(inst, hit);
            return true;
        case NBuffType::CloseEvade:
            CloseEvade(inst, hit);
            return true;
        case NBuffType::Intercept:
            Intercept(inst, hit);
            return true;
        case NBuffType::Devil_Elastic:
            DevilElastic(inst, hit);
            return true;
        default:
            return false;
    }
}

std::vector<NBuffType> NIncomingShieldHooks::Kinds() {
    std::vector<NBuffType> kinds;
    AppendKinds(kinds, std::span<const ShieldRow>(kShields));
    AppendKinds(kinds, std::span<const ElementRow>(kElements));
    AppendKinds(kinds, std::span<const ImmunityRow>(kImmunities));
    kinds.insert(kinds.end(), std::begin(kOwnKinds), std::end(kOwnKinds));
    return kinds;
}
