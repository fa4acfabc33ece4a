#include "client/battle/buffhooks/NAttackerMarkHooks.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

using Hooks = NBuffHookSteps;

namespace {

using Steps = NBuffSteps;
using UpdateSteps = NBuffUpdateSteps;
using Form = NAttackerMarkHooks::Form;
using Served = NAttackerMarkHooks::Served;
using BT = NBuffType;

// The tests a hit must pass before a case counts it. All of them only read, but the chance, which is drawn
// last so that it is spent only on hits that passed everything else.
enum Guard : std::uint16_t {
    kDamaging = 1 << 0,      // AD + AP is 1 or more
    kHeal = 1 << 1,          // AD or AP is below 0
    kPresent = 1 << 2,       // the hit unit is there
    kOther = 1 << 3,         // the hit unit is not the buff's own unit
    kSkill = 1 << 4,         // the hitting skill is there
    kBase = 1 << 5,          // a base attack
    kSkillHit = 1 << 6,      // a skill hit (not a base attack)
    kActiveHit = 1 << 7,     // an active-skill hit
    kNotStatic = 1 << 8,     // the hitting row's damage type is not Static
    kNotPotential = 1 << 9,  // the hitting row is there and is not the unit's potential skill
    kPermission = 1 << 10,   // the applying skill is ready
    kCool = 1 << 11,         // the cool clock has reached the buff's cool
    kChance = 1 << 12,       // the buff's percent as a chance
    kUnitPresent = 1 << 13,  // the buff's own unit is there
};

// How many passing hits it takes: every one, or the hit counter / floor counter up to a threshold.
enum class Count : std::uint8_t { Each, R, F };
// A unit a case names.
enum class Who : std::uint8_t { None, Unit, Caster, Hit };
// A position a case names: zero, the buff's unit's, the hit unit's.
enum class Where : std::uint8_t { Zero, Unit, Hit };
// Where a reaction puts the buff's row: on the hit unit as a mark (its refusal test asked), or on the buff's
// own unit (after its acceptance test, or without one).
enum class Lands : std::uint8_t { Mark, Self, SelfEnabled };

// A hit, a count, then the row put on a unit: the base-attack and skill-hit marks and the self-activations.
struct Reaction {
    BT kind;
    std::uint16_t guards;
    Count count;
    int threshold;
    bool coolDown;  // the applying skill's cool-down starts when it fires
    bool clock0;    // the cool clock goes to 0 when it fires
    Lands lands;
    Who x;  // the caster of the new instance
    Who b;  // its bound unit
    Where p;
    Form form = Form::Passive;
    bool bare = false;  // without the applying item and without the arrival event
};

constexpr std::uint16_t kBaseHit = kDamaging | kPresent | kBase;
constexpr std::uint16_t kFullBase = kDamaging | kPresent | kSkill | kBase;
constexpr std::uint16_t kOwnBase = kSkill | kDamaging | kBase;
constexpr std::uint16_t kOwnSkill = kSkill | kDamaging | kSkillHit;

// clang-format off
constexpr Reaction kReactions[] = {
    // base-attack marks
    {BT::DeathSickle, kBaseHit | kPermission, Count::R, 5, true, false, Lands::Mark, Who::Caster, Who::Hit, Where::Zero},
    {BT::GraceOfIce, kBaseHit | kPermission, Count::R, 5, true, false, Lands::Mark, Who::Caster, Who::Hit, Where::Zero},
    {BT::GrenadeFragments, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::DeepSolitude, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::Spectrum, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::ShortOut, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::SharpCrack, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::ChainOfRedemption, kBaseHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::Allergy, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::BlackFlame, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::PersistentBleeding, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::LowTemperature, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::HighHaemostasis, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::WriteOnceMore, kBaseHit | kPermission, Count::Each, 0, true, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::Interview, kBaseHit | kPermission, Count::Each, 0, true, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    // any hit of a skill, base attack or not
    {BT::MakingAshes, kDamaging | kPresent | kSkill | kPermission, Count::R, 5, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IW_RedIgnition, kBaseHit, Count::R, 3, false, false, Lands::Mark, Who::Caster, Who::Hit, Where::Zero},
    {BT::IW_WeakExposure, kBaseHit | kOther, Count::R, 5, false, false, Lands::Mark, Who::Caster, Who::Hit, Where::Zero},
    {BT::IH_DeepBleed, kBaseHit, Count::R, 5, false, false, Lands::Mark, Who::Caster, Who::Hit, Where::Hit},
    {BT::IW_MindControl, kBaseHit | kOther, Count::R, 10, false, false, Lands::Mark, Who::Caster, Who::Unit, Where::Zero},
    {BT::IA_Fear, kBaseHit | kOther, Count::R, 6, false, false, Lands::Mark, Who::Caster, Who::Unit, Where::Zero},
    {BT::IR_ArmorRegiDn, kBaseHit | kOther, Count::R, 5, false, false, Lands::Mark, Who::Caster, Who::Unit, Where::Zero},
    {BT::ProvocationBase, kBaseHit | kOther, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::Devil_Injury, kBaseHit | kOther, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::ReverseBet, kBaseHit | kPermission, Count::R, 3, true, true, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    // only base attacks made while the cool test passes are counted
    {BT::AwStun, kBaseHit | kCool, Count::R, 10, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    {BT::AwSilence, kBaseHit | kCool, Count::R, 10, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    // skill-hit marks
    {BT::Deacon, kDamaging | kPresent | kSkillHit | kPermission, Count::Each, 0, true, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::BurningWick, kDamaging | kPresent | kSkillHit | kPermission, Count::Each, 0, true, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IW_Roa, kDamaging | kPresent | kSkillHit | kOther, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IW_SkillSilence, kDamaging | kPresent | kActiveHit | kCool, Count::Each, 0, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IH_SkillAttStun, kDamaging | kPresent | kActiveHit | kCool, Count::Each, 0, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IS_SkillAttBlind, kDamaging | kPresent | kActiveHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Zero},
    {BT::IS_SkillAttKnock, kDamaging | kPresent | kActiveHit | kCool, Count::Each, 0, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    {BT::IR_LifeWellBaseAtt, kDamaging | kPresent | kActiveHit | kCool, Count::Each, 0, false, true, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    {BT::IN_SkillAttSpeedDn, kDamaging | kPresent | kActiveHit, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    {BT::HighnoteOfThrill, kDamaging | kPresent | kSkill | kNotPotential, Count::Each, 0, false, false, Lands::Mark, Who::Unit, Who::Hit, Where::Unit},
    // self-activations
    {BT::StormFencing, kOwnSkill, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Unit},
    {BT::ThrowStrength, kOwnBase, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Zero},
    {BT::AncientProtection, kOwnBase, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Zero},
    {BT::AstuteAttack, kOwnSkill, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Zero},
    {BT::RuneKnowledge, kOwnSkill, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Zero},
    {BT::StormCurtain, kOwnBase | kPermission, Count::Each, 0, true, false, Lands::SelfEnabled, Who::Unit, Who::None, Where::Zero},
    {BT::IW_Anger, kDamaging | kPresent | kSkill | kSkillHit, Count::Each, 0, false, false, Lands::Self, Who::Unit, Who::Hit, Where::Zero},
    {BT::HidingArrow, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Zero},
    {BT::Moonlight, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Zero},
    {BT::VitalPointStab, kFullBase | kPermission, Count::R, 3, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::ShockTekken, kFullBase | kPermission, Count::R, 3, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::CallForBombing, kFullBase | kPermission, Count::R, 15, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::SpiritAbsorption, kFullBase | kPermission, Count::R, 9, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::HailArrow, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::GeneralParalysis, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::IronBullet, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Hit},
    {BT::HoldingBreath, kFullBase | kPermission, Count::R, 5, true, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Zero},
    // counts active-skill hits whether or not they deal damage
    {BT::IW_SkillThunder, kPresent | kSkill | kActiveHit | kCool, Count::R, 3, false, true, Lands::SelfEnabled, Who::Caster, Who::Hit, Where::Zero},
    {BT::IR_PenetrateShot, kOwnBase, Count::R, 9, false, false, Lands::Self, Who::Caster, Who::Hit, Where::Zero},
    {BT::IW_AccAttSpeed, kOwnBase, Count::R, 3, false, false, Lands::Self, Who::Caster, Who::Unit, Where::Zero},
    {BT::IS_Hermes, kOwnBase, Count::F, 3, false, false, Lands::Self, Who::Caster, Who::Unit, Where::Zero},
    {BT::IN_AttSpirit, kOwnBase, Count::R, 5, false, false, Lands::Self, Who::Caster, Who::Unit, Where::Zero},
    {BT::IS_Pure, kOwnBase, Count::F, 10, false, false, Lands::SelfEnabled, Who::Caster, Who::Unit, Where::Zero},
    {BT::IH_AbsAdVein, kOwnBase | kNotStatic, Count::F, 10, false, false, Lands::SelfEnabled, Who::Caster, Who::Unit, Where::Zero},
    {BT::IW_IgnoreBase, kFullBase | kOther | kCool, Count::R, 6, false, true, Lands::SelfEnabled, Who::Caster, Who::Unit, Where::Zero},
    {BT::Devil_Rune, kOwnBase, Count::Each, 0, false, false, Lands::SelfEnabled, Who::Caster, Who::None, Where::Zero, Form::Passive, true},
};
// clang-format on

// A skill hit of the caster's, dealt to the hit unit before a row lands: whom it is computed against, with
// or without the buff checks, and who deals it, telling its own after-hit buffs or not.
struct Strike {
    bool on = false;
    Who against = Who::None;
    bool buffCheck = false;
    bool notify = false;
    Who attacker = Who::None;
};
// Computed as a hit on the buff's own unit, dealt by it untold.
constexpr Strike kStrikeOnSelf{true, Who::Unit, true, false, Who::Unit};
// Computed on the hit unit without buff checks, dealt by the caster, told.
constexpr Strike kStrikeByCaster{true, Who::Hit, false, true, Who::Caster};
// Computed on the hit unit with buff checks, dealt by the buff's unit untold.
constexpr Strike kStrikeChecked{true, Who::Hit, true, false, Who::Unit};
// Computed on the hit unit without buff checks, dealt by the buff's unit, told.
constexpr Strike kStrikeTold{true, Who::Hit, false, true, Who::Unit};

// A hit, perhaps a strike, then another buff row (named by this row's value) put on the hit unit.
struct RowMark {
    BT kind;
    Form form;
    std::uint16_t guards;
    bool coolDown;
    Strike strike;
    bool refusalActive;  // the active flag the hit unit's refusal test is asked with
    Who x;
    Where p;
    bool buffActive;
    bool endsLimitedLife;  // a unit with a limited life that is hit falls at once
};

constexpr std::uint16_t kRowBase = kDamaging | kPresent | kSkill | kBase;

// clang-format off
constexpr RowMark kRowMarks[] = {
    {BT::CollabHeroBSkill2, Form::Passive, kRowBase, false, {}, true, Who::Caster, Where::Unit, false, false},
    {BT::LightShield, Form::Either, kRowBase | kOther | kUnitPresent, false, {}, false, Who::Unit, Where::Unit, false, false},
    {BT::SoulSprint, Form::Either, kRowBase | kOther, false, {}, false, Who::Unit, Where::Unit, false, true},
    {BT::HorrorKnight, Form::Passive, kDamaging | kPresent | kPermission | kChance, true, kStrikeOnSelf, true, Who::Unit, Where::Zero, true, false},
    {BT::HoldingBreath, Form::Active, kRowBase, false, kStrikeByCaster, true, Who::Caster, Where::Unit, false, false},
    {BT::HailArrow, Form::Active, kRowBase, false, kStrikeChecked, false, Who::Caster, Where::Zero, false, false},
    {BT::GeneralParalysis, Form::Active, kRowBase, false, kStrikeChecked, false, Who::Caster, Where::Zero, false, false},
    {BT::IronBullet, Form::Active, kRowBase, false, kStrikeChecked, false, Who::Caster, Where::Zero, false, false},
};
// clang-format on

constexpr bool Serves(Form form, bool active) {
    return form == Form::Either || (form == Form::Active) == active;
}

NPlayer* Resolve(const NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit, Who who) {
    switch (who) {
        case Who::Unit:
            return &unit;
        case Who::Caster:
            return inst.CastPlayer();
        case Who::Hit:
            return hit.other;
        case Who::None:
            break;
    }
    return nullptr;
}

eng::Vector3 PositionOf(const NBuffHookHit& hit, NPlayer& unit, Where where) {
    switch (where) {
        case Where::Unit:
            return unit.Owner().Position();
        case Where::Hit:
            return hit.other ? hit.other->Owner().Position() : eng::Vector3{0.0f};
        case Where::Zero:
            break;
    }
    return eng::Vector3{0.0f};
}

bool Passes(const NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit, std::uint16_t guards) {
    const auto asks = [guards](Guard guard) { return (guards & guard) != 0; };
    const NSkillData* row = hit.SkillRow();
    if ((asks(kDamaging) && hit.Total() < 1) || (asks(kHeal) && hit.ad >= 0 && hit.ap >= 0) ||
        (asks(kPresent) && !Steps::IsPresent(hit.other)) || (asks(kOther) && hit.other == &unit) ||
        (asks(kUnitPresent) && !Steps::IsPresent(&unit)) || (asks(kSkill) && !hit.skillInst) ||
        (asks(kBase) && !hit.IsBaseAttack()) || (asks(kSkillHit) && !hit.IsSkillHit()) ||
        (asks(kActiveHit) && !hit.IsActiveSkillHit())) {
        return false;
    }
    if (asks(kNotStatic) && (!row || row->m_DamageType == NDamageType::Static)) {
        return false;
    }
    if (asks(kNotPotential) && (!row || !unit.m_Ai || unit.m_Ai->IsPotentialSkill(*row))) {
        return false;
    }
    if ((asks(kPermission) && !UpdateSteps::SkillReady(inst)) || (asks(kCool) && !Hooks::CoolTest(inst))) {
        return false;
    }
    return !asks(kChance) || NUtil::TestChance(inst.GetBuffPersent() * 0.01f);
}

// The count of a passing hit; true when the case fires.
bool Counts(NBuffInstance& inst, Count count, int threshold) {
    switch (count) {
        case Count::R:
            return Hooks::HitCounter(inst, threshold);
        case Count::F:
            return Hooks::FloorCounter(inst, threshold);
        case Count::Each:
            break;
    }
    return true;
}

// A buff row put on a unit by a caster with the applying skill and (unless left bare) item, active; nothing
// without the caster.
std::shared_ptr<NBuffInstance> Apply(const NBuffInstance& inst, NPlayer& to, NPlayer* caster, NPlayer* bound,
                                     const std::shared_ptr<const NBuffData>& row, const eng::Vector3& pos,
                                     bool active = true, bool notify = true, bool withItem = true) {
    NAbilityBase* ability = to.m_Ability.Get();
    if (!ability || !row || !caster) {
        return nullptr;
    }
    return ability->AddBuffInstance(caster, bound, row, inst.BySkillInst(),
                                    withItem ? inst.ByItemInst() : nullptr, pos, active, notify);
}

// Held between 0 and the buff's max (a max below 0 holds it at 0).
float HeldByMax(const NBuffInstance& inst, float value) {
    return std::max(0.0f, std::min(value, inst.GetBuffMax()));
}

// A life shield: the percent of a unit's total life, held by the buff's max.
float LifeShare(const NBuffInstance& inst, const NPlayer& unit) {
    const NAbilityBase* ability = unit.m_Ability.Get();
    const float life = ability ? static_cast<float>(ability->GetTotalLifeMax(nullptr)) : 0.0f;
    return HeldByMax(inst, life * inst.GetBuffPersent() * 0.01f);
}

void React(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit, const Reaction& row) {
    if (!Passes(inst, hit, unit, row.guards) || !Counts(inst, row.count, row.threshold)) {
        return;
    }
    if (row.coolDown) {
        UpdateSteps::UseSkill(inst);
    }
    if (row.clock0) {
        inst.SetProcTimeSec(0.0f);
    }
    NPlayer* x = Resolve(inst, hit, unit, row.x);
    NPlayer* b = Resolve(inst, hit, unit, row.b);
    const eng::Vector3 p = PositionOf(hit, unit, row.p);
    if (!x) {
        return;
    }
    if (row.lands == Lands::Mark) {
        Hooks::Mark(inst, *hit.other, x, b, p);
        return;
    }
    const NAbilityBase* own = unit.m_Ability.Get();
    if (row.lands == Lands::SelfEnabled && (!own || !own->GetBuffEnableState(inst.BuffData().get()))) {
        return;
    }
    Apply(inst, unit, x, b, inst.BuffData(), p, true, !row.bare, !row.bare);
}

void StrikeFirst(const NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit, const Strike& strike) {
    NPlayer* caster = inst.CastPlayer();
    if (!strike.on || !Steps::IsPresent(caster)) {
        return;
    }
    const Steps::Hit dealt = Steps::SkillDamage(inst, *caster, Resolve(inst, hit, unit, strike.against), 0,
                                                strike.buffCheck, hit.proj, hit.exp);
    if (dealt.Sum() > 0) {
        Steps::Damage(inst, *hit.other, inst.GetDealType(), dealt.ad, dealt.ap, strike.notify,
                      Resolve(inst, hit, unit, strike.attacker));
    }
}

void MarkWithRow(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit, const RowMark& row) {
    if (!Passes(inst, hit, unit, row.guards)) {
        return;
    }
    if (row.coolDown) {
        UpdateSteps::UseSkill(inst);
    }
    StrikeFirst(inst, hit, unit, row.strike);
    if (const std::shared_ptr<const NBuffData> other = Steps::ChainedRow(inst);
        other && Steps::DebuffTest(inst, *hit.other, row.refusalActive, other)) {
        Apply(inst, *hit.other, Resolve(inst, hit, unit, row.x), hit.other, other,
              PositionOf(hit, unit, row.p), row.buffActive);
    }
    if (row.endsLimitedLife && hit.other->m_DestroyOnDeath && hit.other->LifeTime() > 0.0f &&
        hit.other->m_Ability) {
        hit.other->m_Ability->SetHp(0);
        hit.other->DisableWhenFallen();
    }
}

// ---- kinds with a behaviour of their own ----

// Every counted base attack shows the count on the hit unit; the sixth marks it.
void ColdFrost(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kBaseHit)) {
        return;
    }
    inst.m_BuffValue1 = std::floor(inst.m_BuffValue1 + 1.01f);
    inst.SetProcTimeSec(0.0f);
    const int count = static_cast<int>(std::floor(inst.m_BuffValue1));
    Hooks::Popup(inst, hit.other, count, inst.GetDealType(), false);
    if (count < 6) {
        return;
    }
    inst.m_BuffValue = 0.0f;
    inst.m_BuffValue1 = 0.0f;
    if (NPlayer* caster = inst.CastPlayer()) {
        Hooks::Mark(inst, *hit.other, caster, hit.other);
    }
}

// The first ignition on a unit is announced; a unit already carrying the kind's watcher is marked quietly.
void DevilIgnition(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kDamaging | kPresent | kSkill | kSkillHit | kOther) ||
        !Steps::DebuffTest(inst, *hit.other, true, inst.BuffData())) {
        return;
    }
    if (!hit.other->m_Ability->FindBuffInst(BT::Devil_Ignition, false)) {
        Hooks::Popup(inst, hit.other, 0, inst.GetDealType(), true);
    }
    Hooks::Mark(inst, *hit.other, &unit, hit.other);
}

// Lands whatever the hit unit refuses; the new shock starts at one.
void DevilShock(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kDamaging | kPresent | kOther | kSkill | kSkillHit | kCool)) {
        return;
    }
    if (const auto shock =
            Apply(inst, *hit.other, &unit, hit.other, inst.BuffData(), hit.other->Owner().Position())) {
        shock->m_BuffValue1 = 1.0f;
    }
    inst.SetProcTimeSec(0.0f);
}

// A skill's heal on a unit gives it the row.
void BoostAtt(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kHeal | kPresent | kSkill | kSkillHit) || !hit.other->m_Ability ||
        !hit.other->m_Ability->GetBuffEnableState(inst.BuffData().get())) {
        return;
    }
    Apply(inst, *hit.other, &unit, hit.other, inst.BuffData(), eng::Vector3{0.0f});
}

// The mark raises a unit halfway between the two, which starts with a share of the hit as life and mana.
void SkillAttZombie(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kPresent | kDamaging | kSkill | kActiveHit | kCool)) {
        return;
    }
    inst.SetProcTimeSec(0.0f);
    const eng::Vector3 from = unit.Owner().Position();
    const eng::Vector3 halfway = from + (hit.other->Owner().Position() - from) / 2.0f;
    if (!Steps::DebuffTest(inst, *hit.other, true, inst.BuffData())) {
        return;
    }
    const auto zombie = Apply(inst, *hit.other, &unit, hit.other, inst.BuffData(), halfway);
    // Without a raised unit the copy is still bound to the hit unit, a real hero, which keeps its life.
    NPlayer* raised = zombie ? zombie->TargetPlayer() : nullptr;
    NAbilityBase* ability =
        Steps::IsPresent(raised) && raised != hit.other ? raised->m_Ability.Get() : nullptr;
    if (!ability) {
        return;
    }
    const int share = Hooks::Pct(hit.Total(), inst.GetBuffPersent());
    ability->SetHp(share);
    Hooks::AddMana(*raised, eng::SaturateCast<int>(static_cast<std::int64_t>(share) - ability->Mana()));
    // A share of 0 would leave the raised unit standing with no life.
    raised->DisableWhenFallen();
}

// By chance a base attack restarts the skill, strikes again and marks the hit unit bound to the attacker.
void ShoutOfOppression(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kFullBase | kOther | kPermission | kChance)) {
        return;
    }
    UpdateSteps::UseSkill(inst);
    StrikeFirst(inst, hit, unit, kStrikeTold);
    if (Steps::DebuffTest(inst, *hit.other, true, inst.BuffData())) {
        Apply(inst, *hit.other, inst.CastPlayer(), &unit, inst.BuffData(), eng::Vector3{0.0f});
    }
}

// The percent of one part of the hit fills the active copy's shield, up to the buff's max.
void FillShield(NBuffInstance& inst, NPlayer& unit, int amount) {
    if (const auto copy = Apply(inst, unit, &unit, nullptr, inst.BuffData(), eng::Vector3{0.0f})) {
        const float added = static_cast<float>(Hooks::Pct(amount, inst.GetBuffPersent()));
        copy->m_BuffValue = HeldByMax(inst, added + copy->m_BuffValue);
    }
}

void BloodShield(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    const NSkillData* row = hit.SkillRow();
    if (row && hit.ad >= 1 && row->m_DamageType == NDamageType::Ad) {
        FillShield(inst, unit, hit.ad);
    }
}

void AngelShield(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    const NSkillData* row = hit.SkillRow();
    if (row && hit.ap >= 1 && row->m_DamageType >= NDamageType::Ap &&
        row->m_DamageType <= NDamageType::Super) {
        FillShield(inst, unit, hit.ap);
    }
}

void HpShield(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    if (!Passes(inst, hit, unit, kOwnBase) || !Hooks::HitCounter(inst, 6)) {
        return;
    }
    if (const auto copy =
            Apply(inst, unit, inst.CastPlayer(), nullptr, inst.BuffData(), eng::Vector3{0.0f})) {
        copy->m_BuffValue = LifeShare(inst, unit);
    }
}

// Every ally the row may go to, bound to the buff's unit.
void OvercomingSituation(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    NCardManager* side = Steps::SideManager(unit);
    if (!side || !Passes(inst, hit, unit, kFullBase | kOther) || !Hooks::HitCounter(inst, 10)) {
        return;
    }
    for (const eng::Ref<NPlayer>& ally : side->GetEnablePlayerList(nullptr)) {
        NPlayer* to = ally.Get();
        if (Steps::IsPresent(to) && to->m_Ability &&
            to->m_Ability->GetBuffEnableState(inst.BuffData().get())) {
            Apply(inst, *to, inst.CastPlayer(), &unit, inst.BuffData(), eng::Vector3{0.0f});
        }
    }
}

// One ally drawn at random, the buff's unit among them.
void RandShield(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    NCardManager* side = Steps::SideManager(unit);
    if (!side || !Passes(inst, hit, unit, kOwnBase) || !Hooks::FloorCounter(inst, 7)) {
        return;
    }
    const NCardManager::PlayerList allies = side->GetEnablePlayerList(nullptr);
    if (allies.empty()) {
        return;
    }
    const auto drawn = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(allies.size())));
    if (NPlayer* to = allies[drawn].Get(); Steps::IsPresent(to)) {
        Apply(inst, *to, inst.CastPlayer(), to, inst.BuffData(), eng::Vector3{0.0f});
    }
}

// The caster's side around the buff's unit, each given a shield of its own life.
void RageShield(NBuffInstance& inst, const NBuffHookHit& hit, NPlayer& unit) {
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? Steps::SideManager(*caster) : nullptr;
    if (!side || !Passes(inst, hit, unit, kOwnBase) || !Hooks::HitCounter(inst, 10)) {
        return;
    }
    for (const eng::Ref<NPlayer>& ally :
         UpdateSteps::UnitsInRadius(inst, side, unit.Owner().Position(), inst.GetBuffValue())) {
        NPlayer* to = ally.Get();
        if (!Steps::IsPresent(to)) {
            continue;
        }
        if (const auto copy = Apply(inst, *to, caster, nullptr, inst.BuffData(), eng::Vector3{0.0f})) {
            copy->m_BuffValue = LifeShare(inst, *to);
        }
    }
}

using OwnCase = void (*)(NBuffInstance&, const NBuffHookHit&, NPlayer&);

// The kinds with a behaviour of their own, each its passive carrier only: what the switch below names.
constexpr Served kOwnKinds[] = {
    {BT::ColdFrost, Form::Passive},           {BT::IS_NorthGlacier, Form::Passive},
    {BT::Devil_Ignition, Form::Passive},      {BT::Devil_Shock, Form::Passive},
    {BT::IW_BoostAtt, Form::Passive},         {BT::IR_SkillAttZombie, Form::Passive},
    {BT::ShoutOfOppression, Form::Passive},   {BT::IW_BloodShield, Form::Passive},
    {BT::IW_AngelShield, Form::Passive},      {BT::IW_HpShield, Form::Passive},
    {BT::OvercomingSituation, Form::Passive}, {BT::IN_RandShield, Form::Passive},
    {BT::IH_RageShield, Form::Passive},
};

// The passive carrier runs its own case; a dry run only tells that the kind is served.
bool Own(NBuffInstance& inst, const NBuffHookHit& hit, OwnCase run) {
    NPlayer* unit = Steps::Carrier(inst);
    if (inst.BuffActivate()) {
        return false;
    }
    if (unit && !Hooks::DryRun()) {
        run(inst, hit, *unit);
    }
    return true;
}

// Which table row serves each kind in each form, found once per hit without a search: 0 for none, then the
// reactions from 1 and the marks with another row after them.
constexpr std::size_t kKindCount = static_cast<std::size_t>(BT::Max) + 1;
constexpr std::size_t kReactionCount = std::size(kReactions);
struct Slots {
    std::array<std::uint8_t, kKindCount> passive{};
    std::array<std::uint8_t, kKindCount> active{};
    bool twice = false;  // a kind served twice in one form
};

constexpr Slots MakeSlots() {
    Slots slots;
    const auto put = [&slots](BT kind, Form form, std::size_t slot) {
        const auto at = static_cast<std::size_t>(kind);
        for (const bool active : {false, true}) {
            if (Serves(form, active)) {
                std::uint8_t& cell = active ? slots.active[at] : slots.passive[at];
                slots.twice = slots.twice || cell != 0;
                cell = static_cast<std::uint8_t>(slot);
            }
        }
    };
    for (std::size_t i = 0; i < kReactionCount; ++i) {
        put(kReactions[i].kind, kReactions[i].form, i + 1);
    }
    for (std::size_t i = 0; i < std::size(kRowMarks); ++i) {
        put(kRowMarks[i].kind, kRowMarks[i].form, kReactionCount + i + 1);
    }
    return slots;
}

constexpr Slots kSlots = MakeSlots();
static_assert(!kSlots.twice, "one row per kind and form");
static_assert(kReactionCount + std::size(kRowMarks) < 256, "slots fit a byte");

// The kinds of the tables: the row of the kind and form, if any, run by its table's function.
bool Tabled(NBuffInstance& inst, const NBuffHookHit& hit) {
    const auto kind = static_cast<std::size_t>(inst.GetBuffType());
    if (kind >= kKindCount) {
        return false;
    }
    const std::size_t slot = (inst.BuffActivate() ? kSlots.active : kSlots.passive)[kind];
    if (slot == 0) {
        return false;
    }
    NPlayer* unit = Steps::Carrier(inst);
    if (!unit || Hooks::DryRun()) {
        return true;
    }
    if (slot <= kReactionCount) {
        React(inst, hit, *unit, kReactions[slot - 1]);
    } else {
        MarkWithRow(inst, hit, *unit, kRowMarks[slot - kReactionCount - 1]);
    }
    return true;
}

}  // namespace

bool NAttackerMarkHooks::HitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        case BT::ColdFrost:
        case BT::IS_NorthGlacier:
            return Own(inst, hit, ColdFrost);
        case BT::Devil_Ignition:
            return Own(inst, hit, DevilIgnition);
        case BT::Devil_Shock:
            return Own(inst, hit, DevilShock);
        case BT::IW_BoostAtt:
            return Own(inst, hit, BoostAtt);
        case BT::IR_SkillAttZombie:
            return Own(inst, hit, SkillAttZombie);
        case BT::ShoutOfOppression:
            return Own(inst, hit, ShoutOfOppression);
        case BT::IW_BloodShield:
            return Own(inst, hit, BloodShield);
        case BT::IW_AngelShield:
            return Own(inst, hit, AngelShield);
        case BT::IW_HpShield:
            return Own(inst, hit, HpShield);
        case BT::OvercomingSituation:
            return Own(inst, hit, OvercomingSituation);
        case BT::IN_RandShield:
            return Own(inst, hit, RandShield);
        case BT::IH_RageShield:
            return Own(inst, hit, RageShield);
        default:
            return Tabled(inst, hit);
    }
}

std::span<const NAttackerMarkHooks::Served> NAttackerMarkHooks::Kinds() {
    static const std::vector<Served> kinds = [] {
        std::vector<Served> all;
        for (const Reaction& row : kReactions) {
            all.push_back({row.kind, row.form});
        }
        for (const RowMark& row : kRowMarks) {
            all.push_back({row.kind, row.form});
        }
        all.insert(all.end(), std::begin(kOwnKinds), std::end(kOwnKinds));
        return all;
    }();
    return kinds;
}
