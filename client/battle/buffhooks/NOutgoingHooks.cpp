/*
 * Applies one buff of the attacking unit to one outgoing hit. TryDamage switches on the buff's
 * kind and calls a case function, which tests its conditions and then raises, cuts or cancels the
 * hit, or sets off something beside it: a strike, an explosion, a projectile, another buff, a
 * heal. Kinds of one shape share a function and differ by a row in a constexpr table. Results go
 * to newAd, newAp and newDeal, while ad, ap and deal stay as the hit brought them. In a dry run,
 * which previews a hit, stored amounts, gauges, counters and random draws are left alone. The
 * tables and kOwnCases together also yield the list of kinds.
 */
#include "client/battle/buffhooks/NOutgoingHooks.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffEffect.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/wire/NAttribute.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/data/NTargetingType.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using UpdateSteps = NBuffUpdateSteps;

namespace {

// ---- shared words of the hook ----

// Which form of the buff a case needs: the passive carrier, the active copy, or either.
enum class Form : std::uint8_t { Any, Passive, Active };

// BuffActivate() is true on the active copy, so Passive holds when it is false. Any short-circuits
// and accepts both.
bool FormHolds(const NBuffInstance& inst, Form form) {
    return form == Form::Any || inst.BuffActivate() == (form == Form::Active);
}

// AD + AP without wrapping.
std::int64_t DamageOf(const NBuffHookHit& hit) {
    // The parts offset each other: ad 10 with ap -10 gives 0 and fails a test for at least 1
    // damage, while a test of each part apart would still let the ad through.
    return static_cast<std::int64_t>(hit.ad) + hit.ap;
}

// Rounds towards minus infinity, so -2.5 becomes -3 where Trunc gives -2; for amounts of 0 and
// above the two agree.
int Floor(float value) {
    return NWholeNumber::Truncate<int>(std::floor(value));
}

int Trunc(double value) {
    return NWholeNumber::Truncate<int>(value);
}

// The 64-bit term makes the sum wide before it is narrowed, so a newAd close to the int limit
// stops at the limit instead of wrapping round to a negative hit.
void RaiseAd(NBuffHookHit& hit, std::int64_t term) {
    hit.newAd = eng::SaturateCast<int>(hit.newAd + term);
}

void RaiseAp(NBuffHookHit& hit, std::int64_t term) {
    hit.newAp = eng::SaturateCast<int>(hit.newAp + term);
}

// Null for a missing unit as well as for a unit without an ability. Callers rely on the reverse
// too: once the ability is not null, they use the unit without a test of its own.
NAbilityBase* AbilityOf(const NPlayer* unit) {
    return unit ? unit->m_Ability.Get() : nullptr;
}

// A hit without a skill row counts as not Ad, so cases that ask for an Ad skill pass it by.
bool IsAdHit(const NBuffHookHit& hit) {
    const NSkillData* row = hit.SkillRow();
    return row && row->m_DamageType == NDamageType::Ad;
}

// A projectile that another buff launched as an echo of a skill's own.
bool CarriedByEcho(const NBuffHookHit& hit) {
    // LaunchEcho clears IsOriginal on the projectiles it spawns, and that flag is what tells an
    // echo from the skill's own projectile here.
    return hit.IsProjectileSkill() && hit.proj && !hit.proj->IsOriginal();
}

// The critical damage bonus of the buff's unit, in percent.
float CriticalBonus(const NPlayer* unit) {
    // Without an ability the bonus is 0: a critical case may then still mark the hit as critical,
    // but adds no damage for it.
    const NAbilityBase* ability = AbilityOf(unit);
    return ability ? ability->GetTotalFatalDamagePersentMax() : 0.0f;
}

eng::Vector3 PositionOf(const NPlayer& unit) {
    return unit.Owner().Position();
}

// The buff popup over the buff's unit with a prefix of the case's own.
void PopupWithPrefix(const NBuffInstance& inst, NPlayer* unit, int value, NVitalDealType deal,
                     const std::string& prefix) {
    // The test sits here so that Assassination can ask for its popup in a preview as well without
    // showing anything.
    if (Hooks::DryRun()) {
        return;
    }
    Steps::Banner(inst, Steps::ObjectOf(unit), value, deal, prefix);
}

// The row of a kind in a table of cases; the switch names only kinds of the table.
template <class Rows>
const typename Rows::value_type* RowOf(const Rows& rows, NBuffType kind) {
    const auto* row = std::find_if(rows.begin(), rows.end(),
                                   [kind](const typename Rows::value_type& r) { return r.kind == kind; });
    // Null when the table lacks the kind. TryDamage dereferences the result untested, so every
    // kind in one of its table cases must have a row in that same table.
    return row == rows.end() ? nullptr : row;
}

// ---- raises and cuts by arithmetic ----

enum class Part : std::uint8_t { Both, Ad, Ap };
// Where the term's factor comes from: the buff's percent, the percent times the stacks held, or the level a
// road trial keeps in m_BuffValue.
enum class Factor : std::uint8_t { Percent, PercentByStacks, RoadTrialLevel };
// The two differ for negative products only, which arise when a part of the hit is itself
// negative.
enum class Rounding : std::uint8_t { Floor, Trunc };
// A term held between 0 and the buff's max, or a cut that stops at 0.
enum class Clamp : std::uint8_t { None, Max, Zero };

// What an arithmetic case needs before it acts.
enum Need : std::uint16_t {
    kNoNeed = 0,
    kDamage = 1 << 0,          // AD + AP >= 1
    // Looser than kDamage when one part is negative: ad 10 with ap -20 fails kDamage, since the
    // sum is -10, but passes here, and then only the ad is moved.
    kPartGate = 1 << 1,        // each term only for a part >= 1, and at least one such part
    kTarget = 1 << 2,          // a target
    kBaseAttack = 1 << 3,      // the skill row is a base attack
    kSkillHit = 1 << 4,        // the skill row is a skill
    kImmobileTarget = 1 << 5,  // a target that cannot move
    kCool = 1 << 6,            // the cool test, passed last
    kElement = 1 << 7,         // the hero row of the buff's unit is of the row's element
};

// Describes one change of the form new part += sign * rounded(part * factor). With 20 percent,
// sign +1 and ad 157 the product is 31.4, the term 31, and newAd grows by 31.
struct ArithmeticRow {
    NBuffType kind;
    Part part;
    int sign;  // +1 raises, -1 cuts
    Form form;
    std::uint16_t need;
    NAttribute element;
    Factor factor;
    Rounding rounding;
    Clamp clamp;
    bool popup;  // the popup over the buff's unit: 0, DeBuff, with the item prefix
};

// The common raise: a percent of both parts, rounded down, unclamped. Without kPartGate a negative
// part is moved as well: at 50 percent an ap of -5 gets the term -3 and falls further.
constexpr ArithmeticRow Raise(NBuffType kind, Form form, std::uint16_t need,
                              NAttribute element = NAttribute::None) {
    return {kind, Part::Both, +1, form, need, element, Factor::Percent, Rounding::Floor, Clamp::None, false};
}

// One part only, with no condition on form, skill or target. Only a cut gets the stop at 0: ap 80
// under a cut of 150 percent has the term 120 and ends at 0, not at -40.
constexpr ArithmeticRow Truncating(NBuffType kind, Part part, int sign) {
    return {kind,
            part,
            sign,
            Form::Any,
            kNoNeed,
            NAttribute::None,
            Factor::Percent,
            Rounding::Trunc,
            sign < 0 ? Clamp::Zero : Clamp::None,
            false};
}

// The sign chooses the direction and, for a cut, the stop at 0. The part gate leaves a part below
// 1 untouched while the other one is moved.
constexpr ArithmeticRow RoadTrial(NBuffType kind, int sign) {
    return {kind,
            Part::Both,
            sign,
            Form::Any,
            kPartGate,
            NAttribute::None,
            Factor::RoadTrialLevel,
            Rounding::Floor,
            sign < 0 ? Clamp::Zero : Clamp::None,
            false};
}

// RowOf takes the first match, so a kind belongs here once. A new row also needs a case label in
// TryDamage; the list of kinds picks it up from here by itself.
constexpr std::array kArithmetic{
    Raise(NBuffType::AwDmgIncHeroWater, Form::Passive, kDamage | kElement, NAttribute::Water),
    Raise(NBuffType::AwDmgIncHeroFire, Form::Passive, kDamage | kElement, NAttribute::Fire),
    Raise(NBuffType::AwDmgIncHeroWind, Form::Passive, kDamage | kElement, NAttribute::Wind),
    Raise(NBuffType::AwDmgIncHeroEarth, Form::Passive, kDamage | kElement, NAttribute::Earth),
    Raise(NBuffType::AwDmgIncHeroDark, Form::Passive, kDamage | kElement, NAttribute::Dark),
    Raise(NBuffType::AwDmgIncHeroLight, Form::Passive, kDamage | kElement, NAttribute::Light),
    Raise(NBuffType::AwDmgIncHeroSuper, Form::Passive, kDamage | kElement, NAttribute::Super),
    Raise(NBuffType::AwOnSkillAddDmg, Form::Active, kDamage),
    Raise(NBuffType::HidingArrow, Form::Active, kDamage | kTarget | kBaseAttack),
    Raise(NBuffType::CurseOfBinding, Form::Passive, kDamage | kImmobileTarget),
    ArithmeticRow{NBuffType::AwDisable, Part::Both, +1, Form::Passive, kDamage | kImmobileTarget | kCool,
                  NAttribute::None, Factor::Percent, Rounding::Floor, Clamp::None, true},
    ArithmeticRow{NBuffType::ThrowStrength, Part::Both, +1, Form::Active, kDamage | kTarget | kBaseAttack,
                  NAttribute::None, Factor::PercentByStacks, Rounding::Floor, Clamp::None, false},
    ArithmeticRow{NBuffType::IR_BoostAd, Part::Both, +1, Form::Passive, kPartGate | kTarget | kBaseAttack,
                  NAttribute::None, Factor::Percent, Rounding::Floor, Clamp::Max, false},
    ArithmeticRow{NBuffType::IR_ApBoost, Part::Ap, +1, Form::Active, kPartGate | kSkillHit, NAttribute::None,
                  Factor::Percent, Rounding::Floor, Clamp::None, false},
    Truncating(NBuffType::HitAdDamageIncBuff, Part::Ad, +1),
    Truncating(NBuffType::HitAdDamageDecBuff, Part::Ad, -1),
    Truncating(NBuffType::HitApDamageIncBuff, Part::Ap, +1),
    Truncating(NBuffType::HitApDamageDecBuff, Part::Ap, -1),
    RoadTrial(NBuffType::RoadTrial_Enemy, -1),
    RoadTrial(NBuffType::RoadTrial_Team, +1),
};

// A unit without a card or a card row has no element, so the elemental raises leave its hits
// unchanged.
bool HeroOfElement(const NPlayer* unit, NAttribute element) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return row && row->m_Attribute == element;
}

// Tests each need whose bit is set in the row, and changes nothing on the hit. Arithmetic calls it
// once, before either part is moved.
bool ArithmeticNeedsHold(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const ArithmeticRow& row) {
    NPlayer* unit = Steps::Carrier(inst);
    const bool gated = (row.need & kPartGate) != 0;
    // A part is open when the row moves it and it is at least 1. For a row on Ap alone, a hit with
    // ad 50 and ap 0 has no open part and fails the gate.
    const bool adOpen = row.part != Part::Ap && hit.ad >= 1;
    const bool apOpen = row.part != Part::Ad && hit.ap >= 1;
    if (!FormHolds(inst, row.form) || ((row.need & kDamage) && DamageOf(hit) < 1) ||
        (gated && !adOpen && !apOpen) || ((row.need & kTarget) && !hit.other) ||
        ((row.need & kBaseAttack) && !hit.IsBaseAttack()) || ((row.need & kSkillHit) && !hit.IsSkillHit()) ||
        ((row.need & kElement) && !HeroOfElement(unit, row.element))) {
        return false;
    }
    if (row.need & kImmobileTarget) {
        // A target whose ability is missing fails like one that can move, because there is no
        // state to read.
        const NAbilityBase* target = AbilityOf(hit.other);
        if (!hit.other || !target || target->GetMoveEnableState()) {
            return false;
        }
    }
    // Asked after all other needs, so a hit that fails one of them does not reach the cool test at
    // all.
    return !(row.need & kCool) || Hooks::CoolProc(inst);
}

// The road trial's level read as a share: 99 at level 1, down in equal steps to 0 at level 10.
float RoadTrialShare(const NBuffInstance& inst) {
    // Level 4 gives 3 / -9 * 99 + 99 = 66. The clamp holds a level of 0, which would give 110, at
    // 99, and levels above 10 at 0.
    return std::clamp((inst.m_BuffValue - 1.0f) / -9.0f * 99.0f + 99.0f, 0.0f, 99.0f);
}

// The share is taken of the hit's own part and not of the running total: with ad 100 and a newAd
// already at 120, a 10 percent raise still adds 10, not 12. Raises therefore add up instead of
// compounding.
int ArithmeticTerm(const NBuffInstance& inst, const ArithmeticRow& row, int part) {
    float product = 0.0f;
    switch (row.factor) {
        case Factor::Percent:
            product = static_cast<float>(part) * inst.GetBuffPersent() * 0.01f;
            break;
        case Factor::PercentByStacks:
            // OverlapCount leaves out the first stack, hence the + 1: a count of 2 means three
            // stacks, so 10 percent of a part of 100 becomes 30.
            product = static_cast<float>(part) * inst.GetBuffPersent() * 0.01f *
                      (static_cast<float>(inst.OverlapCount()) + 1.0f);
            break;
        case Factor::RoadTrialLevel:
            product = static_cast<float>(part) * RoadTrialShare(inst) * 0.01f;
            break;
    }
    int term = row.rounding == Rounding::Floor ? Floor(product) : Trunc(product);
    if (row.clamp == Clamp::Max) {
        // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined
        // when its bounds cross. A buff max of 0 or less therefore means no bonus, not an
        // unlimited one.
        term = std::clamp(term, 0, std::max(0, Trunc(inst.GetBuffMax())));
    }
    return term;
}

// One part moved by its term. A cut stops at 0: a cut above 100 % would otherwise turn the hit into a heal.
int Changed(const ArithmeticRow& row, int output, int term) {
    // Sign and term are multiplied in 64 bits, so that negating the lowest int cannot overflow.
    const int changed = eng::SaturateCast<int>(static_cast<std::int64_t>(output) +
                                               static_cast<std::int64_t>(row.sign) * term);
    // The floor is the smaller of the running value and 0, so a part that is already negative is
    // not lifted to 0. From 50 a cut of 80 ends at 0; from -10 a cut of 5 leaves -10.
    return row.clamp == Clamp::Zero ? std::max(changed, std::min(output, 0)) : changed;
}

// Moves the parts the row names, each by its own term from its own amount, so AD and AP are
// rounded apart.
void Arithmetic(NRealTurnBuffInstance& inst, NBuffHookHit& hit, const ArithmeticRow& row) {
    if (!ArithmeticNeedsHold(inst, hit, row)) {
        return;
    }
    const bool gated = (row.need & kPartGate) != 0;
    // The needs hold as soon as one part is open, so a gated row has to test each part again
    // before moving it.
    if (row.part != Part::Ap && (!gated || hit.ad >= 1)) {
        hit.newAd = Changed(row, hit.newAd, ArithmeticTerm(inst, row, hit.ad));
    }
    if (row.part != Part::Ad && (!gated || hit.ap >= 1)) {
        hit.newAp = Changed(row, hit.newAp, ArithmeticTerm(inst, row, hit.ap));
    }
    // Reached only when all needs held, so the popup tells that the raise took place.
    if (row.popup) {
        Hooks::Popup(inst, Steps::Carrier(inst), 0, NVitalDealType::DeBuff, true);
    }
}

// ---- bonuses from stats and stored amounts ----

// The target's total life above the buff's unit's; 0 when it is not above or a unit is missing.
std::int64_t LifeAbove(const NPlayer* unit, const NPlayer* target) {
    // Compares the life maxima, not the life left: maxima of 8,000 and 5,000 give 3,000, however
    // wounded either unit is.
    const NAbilityBase* own = AbilityOf(unit);
    const NAbilityBase* their = AbilityOf(target);
    if (!own || !their) {
        return 0;
    }
    const std::int64_t theirs = their->GetTotalLifeMax();
    const std::int64_t ours = own->GetTotalLifeMax();
    return theirs > ours ? theirs - ours : 0;
}

// Adds AP to an active buff's base attack as a share of the unit's total AD, not of the hit, and
// then uses the buff up. A hit that fails a condition leaves the buff waiting for the next one.
void RichVein(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    const NAbilityBase* ability = AbilityOf(Steps::Carrier(inst));
    if (!inst.BuffActivate() || (hit.ad < 1 && hit.ap < 1) || !hit.IsBaseAttack() || !ability) {
        return;
    }
    // A total AD of 400 at 25 percent adds 100 AP, even to a hit that carried AD alone.
    RaiseAp(hit, Hooks::Pct(ability->GetTotalAdMax(), inst.GetBuffPersent()));
    Hooks::Consume(inst);
}

// Raises AD by a share of the life the target has above the unit. The buff is not consumed, and
// either form of it acts.
void UltimateHp(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    if (!hit.other || DamageOf(hit) < 1 || !hit.IsBaseAttack()) {
        return;
    }
    const std::int64_t above = LifeAbove(Steps::Carrier(inst), hit.other);
    if (above <= 0) {
        return;
    }
    const double share = static_cast<double>(above) * static_cast<double>(inst.GetBuffPersent()) * 0.01;
    // With 3,000 life above, 5 percent and a max of 100, the share of 150 is held to 100. A max of
    // 0 or less leaves no bonus.
    RaiseAd(hit, std::clamp(Trunc(share), 0, std::max(0, Trunc(inst.GetBuffMax()))));
}

// Uses the same life difference as UltimateHp, but on the passive carrier only and with a choice
// of the part that receives it.
void OvercomingWeight(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    if (inst.BuffActivate() || !hit.other || DamageOf(hit) < 1 || !hit.IsBaseAttack()) {
        return;
    }
    const std::int64_t above = LifeAbove(Steps::Carrier(inst), hit.other);
    if (above <= 0) {
        return;
    }
    const float share = static_cast<float>(above) * inst.GetBuffPersent() * 0.01f;
    const int bonus = std::clamp(Trunc(share), 0, std::max(0, Trunc(inst.GetBuffMax())));
    // The bonus follows the kind of hit: with no AD in it the hit is an AP one and AP grows. A hit
    // with both parts gets the bonus on AD.
    if (hit.ad < 1) {
        RaiseAp(hit, bonus);
    } else {
        RaiseAd(hit, bonus);
    }
}

// Works from the buff's caster rather than its carrier: both the test for an ultimate skill and
// the missing life are the caster's. There is no test for damage, so a hit of 0 gains the AP too.
void SwordEnergyRelease(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    NPlayer* caster = inst.CastPlayer();
    const NAbilityBase* ability = AbilityOf(caster);
    const NSkillData* row = hit.SkillRow();
    if (!ability || !row || !caster->m_Ai || !caster->m_Ai->IsUltimateSkill(*row)) {
        return;
    }
    // The life lost so far: a maximum of 5,000 with 3,500 left gives 1,500, and at 10 percent the
    // hit gains 150 AP. At full life nothing is added.
    const std::int64_t missing = ability->GetTotalLifeMax() - ability->Hp();
    if (missing <= 0) {
        return;
    }
    RaiseAp(hit, Floor(static_cast<float>(missing) * inst.GetBuffPersent() * 0.01f));
}

// Turns the soul fragments on the same unit into AP, then ends both buffs.
void SoulCrack(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    const NAbilityBase* ability = AbilityOf(Steps::Carrier(inst));
    if (const auto fragments = ability ? ability->FindBuffInst(NBuffType::SoulFragments, true) : nullptr) {
        // The stored value is rounded down before it is multiplied: 12.7 with an overlap count of
        // 4 gives 12 * 5 = 60. The count has to be read before the fragments are consumed on the
        // next step.
        RaiseAp(hit, static_cast<std::int64_t>(Floor(inst.GetBuffValue())) *
                         (static_cast<std::int64_t>(fragments->OverlapCount()) + 1));
        Hooks::Consume(*fragments);
    }
    // Outside the test for fragments on purpose of order: this buff is used up by the hit whether
    // or not it found any.
    Hooks::Consume(inst);
}

// Spends the stored amount on one base attack. The buff itself stays and can act again once
// m_BuffValue is above 0.
void BlackBrush(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    if (!hit.IsBaseAttack() || inst.m_BuffValue <= 0.0f) {
        return;
    }
    RaiseAd(hit, Hooks::HalfEven(inst.m_BuffValue));
    // A preview shows the bonus but must not empty the store, or the real hit would come without
    // it.
    if (!Hooks::DryRun()) {
        inst.m_BuffValue = 0.0f;
    }
}

// Adds the stored amount once and ends the buff. The ForceDelete test passes over a buff already
// marked for removal, so that it does not pay out a second time.
void Irritation(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    if (!inst.BuffActivate() || inst.ForceDelete() || !hit.other || DamageOf(hit) < 1 ||
        !hit.IsBaseAttack()) {
        return;
    }
    RaiseAd(hit, Floor(inst.m_BuffValue));
    Hooks::Consume(inst);
}

// Adds the stored amount to each Ad hit of the active copy; unlike BlackBrush it neither empties
// the store nor consumes the buff.
void CollabHeroCSkill2(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    if (!hit.skillInst || !inst.BuffActivate() || DamageOf(hit) < 1 || !IsAdHit(hit)) {
        return;
    }
    RaiseAd(hit, Hooks::HalfEven(inst.m_BuffValue));
}

// ImmuneAD cancels Ad skills' hits, ImmuneAP every hit but those of Ad and Static skills.
void Immune(NBuffHookHit& hit, bool againstAd) {
    // Without a skill row there is no damage type to judge, so neither immunity touches the hit.
    const NSkillData* row = hit.SkillRow();
    if (!row || DamageOf(hit) < 1) {
        return;
    }
    const bool ad = row->m_DamageType == NDamageType::Ad;
    // A Static skill passes both immunities: it is not Ad, and the AP side excludes it by name.
    const bool cancels = againstAd ? ad : !ad && row->m_DamageType != NDamageType::Static;
    if (cancels) {
        // Clears the running values, so raises made before this point are lost as well, not just
        // the hit's own damage.
        hit.newAd = 0;
        hit.newAp = 0;
    }
}

// ---- critical hits ----

struct CriticalRow {
    NBuffType kind;
    Form form;
    bool baseAttack;         // a base attack, else a hit of an Ad skill
    bool notOnCritical;      // a hit already critical is left alone (the buff stays)
    bool skipEcho;           // echo projectiles pass without the bonus
    // Such a buff also declines to act once ForceDelete is set, so it gives its bonus to a single
    // hit.
    bool once;               // consumed when it acts
    bool bothPartsAndRaise;  // the bonus on AD and AP, then the percent raise of both
};

// The flags are positional, in the order of the fields above. CriticalSelfTime is the one row that
// neither skips echoes nor is consumed, so it acts on each fitting hit while it lasts.
constexpr std::array kCriticals{
    CriticalRow{NBuffType::CriticalAttack, Form::Any, false, true, true, true, false},
    CriticalRow{NBuffType::CriticalSelfTime, Form::Any, false, true, false, false, false},
    CriticalRow{NBuffType::VitalPointStab, Form::Active, true, false, true, true, true},
};

// Makes a hit critical by adding the unit's critical bonus. The hit needs AD of at least 1 for
// each of the kinds, even for the one that also raises AP.
void Critical(NRealTurnBuffInstance& inst, NBuffHookHit& hit, const CriticalRow& row) {
    if (!hit.skillInst || !FormHolds(inst, row.form) || hit.ad < 1 ||
        !(row.baseAttack ? hit.IsBaseAttack() : IsAdHit(hit)) || (row.once && inst.ForceDelete()) ||
        (row.skipEcho && CarriedByEcho(hit))) {
        return;
    }
    // Reads newDeal rather than deal, so a hit that another case has just made critical counts as
    // critical here and does not get the bonus twice.
    const bool critical = hit.newDeal == NVitalDealType::CriticalDamage;
    if (row.notOnCritical && critical) {
        return;
    }
    const float bonus = CriticalBonus(Steps::Carrier(inst));
    if (!critical) {
        // With ad 200 and a critical bonus of 50 percent, newAd grows by 100.
        RaiseAd(hit, Hooks::Pct(hit.ad, bonus));
        if (row.bothPartsAndRaise) {
            RaiseAp(hit, Hooks::Pct(hit.ap, bonus));
        }
        hit.newDeal = NVitalDealType::CriticalDamage;
    }
    if (row.bothPartsAndRaise) {
        // Taken of the running value, so this raise compounds with the bonus: ad 200 with a 50
        // percent bonus stands at 300, and 20 percent of that brings it to 360. A hit that came in
        // critical gets this raise alone.
        RaiseAd(hit, Hooks::Pct(hit.newAd, inst.GetBuffPersent()));
        RaiseAp(hit, Hooks::Pct(hit.newAp, inst.GetBuffPersent()));
    }
    if (row.once) {
        Hooks::Consume(inst);
    }
}

// A strike from behind (both facing about the same way) adds the percent to the critical bonus.
void Assassination(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    // Acts in phase 3 of the buff only, and on base attacks with AD.
    NPlayer* unit = Steps::Carrier(inst);
    if (hit.ad < 1 || inst.BuffPhase() != 3 || !hit.other || !hit.IsBaseAttack() || !unit) {
        return;
    }
    // For unit vectors the product is 1 when both face the same way, 0 at right angles and -1 face
    // to face. Above 0.3 the two directions lie within about 72 degrees of each other, which
    // counts as from behind.
    const float facing = eng::Dot(unit->Owner().Forward(), hit.other->Owner().Forward());
    const float factor = facing > 0.3f ? 1.0f + inst.GetBuffPersent() * 0.01f : 1.0f;
    hit.newDeal = NVitalDealType::CriticalDamage;
    // The percent scales the bonus, not the whole hit: ad 200 with a critical bonus of 50 gives
    // 100, and a percent of 50 from behind makes it 150. From the front the 100 stands.
    RaiseAd(hit, Floor(factor * (static_cast<float>(hit.ad) * CriticalBonus(unit) * 0.01f)));
    // The popup looks the prefix up as a term.
    const std::string prefix =
        factor > 1.01f ? std::string(NOutgoingHooks::kAssassinationPrefixTerm) : std::string();
    PopupWithPrefix(inst, unit, 0, inst.GetDealType(), prefix);
}

// Mana on a critical hit, held within the unit's mana.
void Sickle(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    NPlayer* unit = Steps::Carrier(inst);
    const NAbilityBase* ability = AbilityOf(unit);
    const NSkillData* row = hit.SkillRow();
    if (!row || inst.BuffActivate() || !ability) {
        return;
    }
    // A skill that the AI rates as critical counts even when the hit itself was not dealt as
    // critical damage.
    const bool criticalSkill = unit->m_Ai && unit->m_Ai->IsCriticalSkill(*row);
    // Looks at the deal the hit came with, not at newDeal, so a critical mark set only in newDeal
    // does not bring mana.
    if (hit.deal != NVitalDealType::CriticalDamage && !criticalSkill) {
        return;
    }
    const int gain = Hooks::Pct(ability->GetTotalManaMax(), inst.GetBuffPersent());
    // Ends here when the share rounds to nothing, so that no popup shows a gain of 0.
    if (gain < 1) {
        return;
    }
    Hooks::AddMana(*unit, gain);
    Hooks::Popup(inst, unit, gain, inst.GetDealType(), false);
}

// ---- misses ----

enum class Chance : std::uint8_t { Percent, Condition, Always };

// One way for a base attack to miss. The chance comes from the buff's percent, from its condition,
// or is certain.
struct MissRow {
    NBuffType kind;
    Form form;
    bool enemyCaster;  // the caster stands on the other side of the buff's unit
    Chance chance;
    bool ownDeal;  // the popup with the buff's deal type, else Buff
};

constexpr std::array kMisses{
    MissRow{NBuffType::Blind, Form::Any, false, Chance::Percent, false},
    MissRow{NBuffType::IS_SkillAttBlind, Form::Active, false, Chance::Percent, false},
    MissRow{NBuffType::PrismLight, Form::Any, true, Chance::Percent, false},
    MissRow{NBuffType::SunReflector, Form::Active, false, Chance::Condition, false},
    MissRow{NBuffType::Pollen, Form::Active, false, Chance::Percent, true},
    MissRow{NBuffType::Dazzling, Form::Any, false, Chance::Always, true},
};

// Cancels a base attack, with both parts set to 0. Skills are not affected by any of these kinds.
void Miss(NRealTurnBuffInstance& inst, NBuffHookHit& hit, const MissRow& row) {
    NPlayer* unit = Steps::Carrier(inst);
    if (!FormHolds(inst, row.form) || !hit.IsBaseAttack()) {
        return;
    }
    if (row.enemyCaster) {
        const NPlayer* caster = inst.CastPlayer();
        // A missing caster or unit counts as no enemy, because the sides cannot be compared; the
        // hit then lands.
        if (!caster || !unit || caster->GetTeamFlag() == unit->GetTeamFlag()) {
            return;
        }
    }
    if (row.chance != Chance::Always) {
        // The preview never draws: a chance it drew would be a chance the battle lost.
        const float chance =
            (row.chance == Chance::Percent ? inst.GetBuffPersent() : inst.GetBuffCondition()) * 0.01f;
        // TestChance takes a fraction, so 30 percent arrives as 0.3. The dry run is tested first,
        // which keeps the draw from happening, and a preview shows a hit with a chance to miss as
        // landing.
        if (Hooks::DryRun() || !NUtil::TestChance(chance)) {
            return;
        }
    }
    // A certain miss gets here in a preview too, since it hangs on no draw, and so the preview
    // shows 0 for it.
    hit.newAd = 0;
    hit.newAp = 0;
    Hooks::Popup(inst, unit, 0, row.ownDeal ? inst.GetDealType() : NVitalDealType::Buff, false);
}

// Leaves the damage alone: its whole effect is that the first base attack ends the buff. Skills do
// not end it.
void HideCritical(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    if (hit.IsBaseAttack()) {
        Hooks::Consume(inst);
    }
}

// The sword skill's projectile binds its target and moves the phase on.
void LightSword(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    const NSkillData* row = hit.SkillRow();
    const auto self = row ? row->SelfBuffData() : nullptr;
    // The sword skill is recognised by the buff its row puts on its own user. Binding and phase
    // are lasting state, so a preview stops here.
    if (!hit.proj || !self || self->GetBuffType() != NBuffType::LightSword || Hooks::DryRun()) {
        return;
    }
    // A hit without a target binds nothing but still moves the phase on below.
    if (hit.other) {
        inst.SetTargetPlayer(hit.other);
        inst.m_BuffValue1 = 0.0f;
    }
    // Only phase 1 moves to 2, so later hits can bind a new target without setting the phase back
    // or pushing it further.
    if (inst.BuffPhase() == 1) {
        inst.SetBuffPhase(2);
    }
}

// ---- charges ----

// The gauge in m_BuffValue fills by the condition on base attacks and by the percent on skills; full, it
// starts again and fires the kind's follow-up.
void Charge(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = AbilityOf(unit);
    const NSkillData* row = hit.SkillRow();
    // Potential skills do not fill the gauge. The dry run ends here because each call past this
    // point changes the stored gauge.
    if (inst.BuffActivate() || !hit.other || !hit.skillInst || DamageOf(hit) < 1 || !row || !ability ||
        (unit->m_Ai && unit->m_Ai->IsPotentialSkill(*row)) || Hooks::DryRun()) {
        return;
    }
    // With a condition of 10 and a percent of 25, ten base attacks or four skill hits fill the
    // gauge.
    inst.m_BuffValue += hit.IsBaseAttack() ? inst.GetBuffCondition() : inst.GetBuffPersent();
    // Rounded down before the test, so 99.9 still counts as 99 and waits for another hit.
    const int filled = Floor(inst.m_BuffValue);
    if (filled < 100) {
        Hooks::Popup(inst, unit, filled, NVitalDealType::Buff, true);
        return;
    }
    // Set to 0 and not lowered by 100, so an excess is lost: 95 + 25 starts again at 0. It happens
    // before the follow-up, which means a follow-up that cannot run still costs the charge.
    inst.m_BuffValue = 0.0f;
    if (inst.GetBuffType() == NBuffType::PressureCharge) {
        // If the unit may not receive the buff now, no active copy is made and the full gauge is
        // spent all the same.
        if (ability->GetBuffEnableState(inst.BuffData().get())) {
            UpdateSteps::AddActiveCopy(inst, *unit, false);
        }
        return;
    }
    // The other kind, BladeCharge: a fresh hit is worked out without a target, and its sum becomes
    // the damage that the projectile carries.
    const Steps::Hit fresh = Steps::SkillDamage(inst, *unit, nullptr, 0, true, hit.proj, hit.exp);
    const auto& type = inst.BuffTypeData();
    auto shot = type ? type->ProjData() : nullptr;
    if (!shot || !hit.other) {
        return;
    }
    NProjectile::SpawnProjectile(unit, hit.other, PositionOf(*unit), unit->Owner().Rotation(),
                                 unit->Owner().LocalScale(), inst.BySkillInst(), PositionOf(*hit.other),
                                 std::move(shot), NApplyType::Enemy, true, static_cast<float>(fresh.Sum()),
                                 inst.GetBuffType());
}

// ---- fresh hits added to this hit ----

enum class FreshFrom : std::uint8_t { Unit, Caster };
// Parts keeps AD and AP apart; the two sums put everything into AD, the last one together with the
// amount stored in m_BuffValue.
enum class FreshAdds : std::uint8_t { Parts, SumToAd, SumAndStoredToAd };

struct FreshRow {
    NBuffType kind;
    Form form;
    bool needSkill;
    bool needDamage;
    bool adHit;  // a hit of an Ad skill, else a base attack
    bool needTarget;
    FreshFrom from;
    bool buffCheck;
    FreshAdds adds;
    bool ownDeal;    // the new deal type is the buff's, also without a fresh hit
    bool actEffect;  // the act effect on the target, kept alive
    bool consume;
};

// The rows that put the sum into AD are also those that need a target, because they play the act
// effect on it.
constexpr std::array kFreshHits{
    FreshRow{NBuffType::CollabHeroBSkill2, Form::Passive, true, true, false, false, FreshFrom::Unit, true,
             FreshAdds::Parts, false, false, false},
    FreshRow{NBuffType::CollabHeroCSkill1, Form::Active, true, true, true, false, FreshFrom::Unit, false,
             FreshAdds::Parts, false, false, true},
    FreshRow{NBuffType::SoulSprint, Form::Any, true, true, false, false, FreshFrom::Caster, true,
             FreshAdds::Parts, true, false, false},
    FreshRow{NBuffType::CloseEvade, Form::Active, false, false, false, true, FreshFrom::Unit, false,
             FreshAdds::SumToAd, false, true, true},
    FreshRow{NBuffType::SteelWill, Form::Active, false, false, false, true, FreshFrom::Unit, false,
             FreshAdds::SumAndStoredToAd, false, true, true},
};

// A fresh hit of the applying skill by a unit, without a target, through this hit's projectile and
// explosion; nothing when the unit is gone.
Steps::Hit FreshHit(const NBuffInstance& inst, const NBuffHookHit& hit, NPlayer* by, bool buffCheck) {
    // The empty hit has no damage to add, so the case goes on normally: its deal type, effect and
    // consumption still follow.
    return Steps::IsPresent(by) ? Steps::SkillDamage(inst, *by, nullptr, 0, buffCheck, hit.proj, hit.exp)
                                : Steps::Hit{};
}

// Works out a second hit of the skill that applied the buff and adds it to this one, so the target
// takes one larger hit instead of two.
void Fresh(NRealTurnBuffInstance& inst, NBuffHookHit& hit, const FreshRow& row) {
    if ((row.needSkill && !hit.skillInst) || !FormHolds(inst, row.form) ||
        (row.needDamage && DamageOf(hit) < 1) || !(row.adHit ? IsAdHit(hit) : hit.IsBaseAttack()) ||
        (row.needTarget && !hit.other)) {
        return;
    }
    NPlayer* by = row.from == FreshFrom::Unit ? Steps::Carrier(inst) : inst.CastPlayer();
    const Steps::Hit fresh = FreshHit(inst, hit, by, row.buffCheck);
    switch (row.adds) {
        case FreshAdds::Parts:
            RaiseAd(hit, fresh.ad);
            RaiseAp(hit, fresh.ap);
            break;
        case FreshAdds::SumToAd:
            RaiseAd(hit, fresh.Sum());
            break;
        case FreshAdds::SumAndStoredToAd:
            // A fresh hit of 40 AD and 25 AP with 30.8 stored adds 40 + 25 + 30 = 95 to AD.
            RaiseAd(hit, fresh.Sum() + Trunc(inst.m_BuffValue));
            break;
    }
    if (row.ownDeal) {
        hit.newDeal = inst.GetDealType();
    }
    if (row.actEffect && !Hooks::DryRun()) {
        UpdateSteps::ActEffect(inst, hit.other, false, false);
    }
    // Comes after the stored amount and the percent have been used, and also runs when the fresh
    // hit was empty.
    if (row.consume) {
        Hooks::Consume(inst);
    }
}

// ---- direct strikes on the target ----

// Static damage of the amount on the target, heard by no after-hit hook; the hit goes on unchanged.
void Strike(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    // The damage is dealt at once as a separate strike, which is why a preview leaves before it
    // and the hit is taken as const.
    NPlayer* unit = Steps::Carrier(inst);
    const NAbilityBase* ability = AbilityOf(unit);
    if (!inst.BuffActivate() || (hit.ad < 1 && hit.ap < 1) || !hit.other || !hit.IsBaseAttack() || !ability ||
        Hooks::DryRun()) {
        return;
    }
    // This kind strikes for a share of the unit's total AD, in the unit's name. The other one,
    // ForceDoorOpen, strikes for the stored amount in the caster's name.
    if (inst.GetBuffType() == NBuffType::IH_AbsAdVein) {
        const int amount = Hooks::Pct(ability->GetTotalAdMax(), inst.GetBuffPersent());
        if (amount >= 1) {
            Steps::Damage(inst, *hit.other, NVitalDealType::Static, 0, amount, false, unit);
        }
    } else {
        if (inst.m_BuffValue > 0.0f) {
            Steps::Damage(inst, *hit.other, NVitalDealType::Static, 0, Floor(inst.m_BuffValue), false,
                          inst.CastPlayer());
        }
        UpdateSteps::ActEffect(inst, unit, true, false);
    }
    // The buff is used up by the first fitting base attack, even if the amount was too small to
    // strike.
    Hooks::Consume(inst);
}

// ---- explosions at the target or the attacker ----

// Where the amount comes from: a fresh hit of the buff's unit (without or with the buff check), a share of
// its total AP, or a fresh hit of the caster.
enum class BlastAmount : std::uint8_t { UnitHit, UnitHitChecked, UnitAp, CasterHitChecked };
// How it is set off: the type row's explosion at the target following it, at the buff's unit, at the
// target for every side, or the buff explosion of the caster.
enum class BlastAt : std::uint8_t { Target, Unit, TargetAll, BuffExplosion };

// One explosion that a base attack sets off: its conditions, the source of its amount and its
// place.
struct BlastRow {
    NBuffType kind;
    Form form;
    bool needExplosionRow;
    bool needEitherPart;
    bool needTarget;
    bool targetNotSelf;
    BlastAmount amount;
    BlastAt at;
};

// Every row placed at the target, or set off as a buff explosion, must ask for a target, since
// Blast then reads the target's position untested. Only the row at the unit can do without.
constexpr std::array kBlasts{
    BlastRow{NBuffType::GodOfAngry, Form::Any, true, false, true, false, BlastAmount::UnitHit,
             BlastAt::Target},
    BlastRow{NBuffType::ThunderStrike, Form::Any, false, false, true, true, BlastAmount::UnitHit,
             BlastAt::Target},
    BlastRow{NBuffType::MoonSkyDance, Form::Any, true, false, false, false, BlastAmount::UnitHitChecked,
             BlastAt::Unit},
    BlastRow{NBuffType::NewBlood, Form::Any, true, false, true, false, BlastAmount::UnitAp,
             BlastAt::TargetAll},
    BlastRow{NBuffType::DragonShape, Form::Any, false, true, true, false, BlastAmount::CasterHitChecked,
             BlastAt::BuffExplosion},
    BlastRow{NBuffType::ThunderHammer, Form::Passive, false, true, true, false, BlastAmount::CasterHitChecked,
             BlastAt::BuffExplosion},
};

// Sums of AD and AP can exceed an int, so they are held at its limits before they become an
// explosion's amount. Without an ability the AP share is 0.
int BlastAmountOf(const NBuffInstance& inst, const NBuffHookHit& hit, NPlayer* unit, BlastAmount amount) {
    switch (amount) {
        case BlastAmount::UnitHit:
            return eng::SaturateCast<int>(FreshHit(inst, hit, unit, false).Sum());
        case BlastAmount::UnitHitChecked:
            return eng::SaturateCast<int>(FreshHit(inst, hit, unit, true).Sum());
        case BlastAmount::UnitAp: {
            const NAbilityBase* ability = AbilityOf(unit);
            return ability ? Hooks::Pct(ability->GetTotalApMax(), inst.GetBuffPersent()) : 0;
        }
        case BlastAmount::CasterHitChecked:
            return eng::SaturateCast<int>(FreshHit(inst, hit, inst.CastPlayer(), true).Sum());
    }
    return 0;
}

void Blast(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const BlastRow& row) {
    NPlayer* unit = Steps::Carrier(inst);
    const auto& type = inst.BuffTypeData();
    auto expRow = type ? type->ExpData() : nullptr;
    // The form and base attack are tested for all rows, the rest as the row asks. In a preview
    // nothing explodes, and the hit itself is left unchanged in either case.
    if (!FormHolds(inst, row.form) || !hit.IsBaseAttack() || !unit || (row.needExplosionRow && !expRow) ||
        (row.needEitherPart && hit.ad < 1 && hit.ap < 1) || (row.needTarget && !hit.other) ||
        (row.targetNotSelf && hit.other == unit) || Hooks::DryRun()) {
        return;
    }
    const int amount = BlastAmountOf(inst, hit, unit, row.amount);
    const eng::Vector3 one{1.0f};
    switch (row.at) {
        // The target is passed along as the unit to follow; the other two placements of
        // SpawnExplosion pass null and stay at the position given.
        case BlastAt::Target:
            NExplosion::SpawnExplosion(unit, hit.other, PositionOf(*hit.other), eng::Quaternion::Identity(),
                                       one, eng::Vectors::Up, inst.BySkillInst(), expRow, NApplyType::Enemy,
                                       true, amount, row.kind);
            break;
        case BlastAt::Unit:
            NExplosion::SpawnExplosion(unit, nullptr, PositionOf(*unit), unit->Owner().Rotation(), one,
                                       eng::Vectors::Up, inst.BySkillInst(), expRow, NApplyType::Enemy, true,
                                       amount, row.kind);
            break;
        case BlastAt::TargetAll:
            NExplosion::SpawnExplosion(unit, nullptr, PositionOf(*hit.other), hit.other->Owner().Rotation(),
                                       one, eng::Vectors::Up, inst.BySkillInst(), expRow, NApplyType::All,
                                       true, amount, row.kind);
            break;
        // The one placement that ignores the explosion row read above, so its rows need not ask
        // for one.
        case BlastAt::BuffExplosion:
            Steps::Explosion(inst, inst.CastPlayer(), PositionOf(*hit.other), true, amount, NApplyType::Enemy,
                             false);
            break;
    }
}

// ---- echo projectiles ----

enum class EchoFrom : std::uint8_t { BuffObject, HitPosition, JitteredHitPosition };

// One kind of echo: a weaker copy of the skill's projectile sent after the same target.
struct EchoRow {
    NBuffType kind;
    Form form;
    EchoFrom from;
    bool needEffect;    // the buff keeps its effect object
    bool anySkill;      // any skill type and damage type, else an Ad base attack
    bool counted;       // the cool clock and the fifth counted hit open the echo
    bool spiritSpread;  // a failed echo test lets a skill's hit on an enemy activate the kind
};

// The rows that start at the buff's object also need the effect, since that object is found
// through it.
constexpr std::array kEchoes{
    EchoRow{NBuffType::Rohan, Form::Any, EchoFrom::BuffObject, true, false, false, false},
    EchoRow{NBuffType::IN_Spirit, Form::Active, EchoFrom::BuffObject, true, false, false, true},
    EchoRow{NBuffType::IN_AttSpirit, Form::Active, EchoFrom::BuffObject, true, false, false, true},
    EchoRow{NBuffType::AwImmRohan, Form::Passive, EchoFrom::HitPosition, false, false, true, false},
    EchoRow{NBuffType::HsienSkill3, Form::Any, EchoFrom::JitteredHitPosition, false, true, false, false},
};

bool EchoTargeting(const NSkillData* row) {
    return row && (row->m_TargetingType == NTargetingType::Projectile ||
                   row->m_TargetingType == NTargetingType::ProjectileSpot);
}

// A projectile the skill launched itself that no buff has echoed yet.
bool EchoableProjectile(const NBuffHookHit& hit) {
    // LaunchEcho sets the duplicated flag on the source and clears the original flag on the echo.
    // Together they give a projectile one echo at most and keep echoes from echoing in turn.
    return hit.proj && hit.proj->IsOriginal() && !hit.proj->IsDuplicated();
}

// AD + AP without the critical bonus, when the hit is critical.
float DecrittedAmount(const NBuffHookHit& hit, const NPlayer* unit) {
    // Undoes the bonus by division: a critical hit of 300 with a bonus of 50 percent goes back to
    // 300 / 1.5 = 200. This keeps the echo from carrying the critical damage along.
    const float amount = static_cast<float>(DamageOf(hit));
    const float bonus = CriticalBonus(unit);
    return hit.deal == NVitalDealType::CriticalDamage && bonus > 0.0f ? amount / (bonus * 0.01f + 1.0f)
                                                                      : amount;
}

bool EchoOpens(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const EchoRow& row) {
    const NSkillData* skill = hit.SkillRow();
    // EchoTargeting is false for a missing row, so the code below may read the skill without
    // another test.
    if (!FormHolds(inst, row.form) || (row.needEffect && !inst.m_InitEffect) || !hit.other ||
        !EchoTargeting(skill)) {
        return false;
    }
    if (!row.anySkill && (!hit.IsBaseAttack() || skill->m_DamageType != NDamageType::Ad)) {
        return false;
    }
    // A counted kind does not ask for a projectile yet: hits without one still have to be counted,
    // and Echo tests for it afterwards.
    if (row.counted) {
        return DamageOf(hit) >= 1 && hit.skillInst && Hooks::CoolTest(inst);
    }
    return EchoableProjectile(hit);
}

std::optional<eng::Vector3> EchoOrigin(const NBuffInstance& inst, const NPlayer& unit, EchoFrom from) {
    switch (from) {
        case EchoFrom::BuffObject: {
            const auto* effect = inst.m_InitEffect ? inst.m_InitEffect->GetComponent<NBuffEffect>() : nullptr;
            const eng::SceneObject* obj = effect ? effect->m_BuffObj.Get() : nullptr;
            // Without the effect or its object there is no starting point, and LaunchEcho then
            // sends nothing.
            return obj ? std::optional(obj->Position()) : std::nullopt;
        }
        case EchoFrom::HitPosition:
            return unit.GetHitPosition();
        case EchoFrom::JitteredHitPosition: {
            // Shifts the start by up to 1 unit on x and z and keeps the height. Echo returns on a
            // dry run before it gets here, so a preview uses up no random numbers.
            const float across = eng::Random::Range(-1.0f, 1.0f);
            const float along = eng::Random::Range(-1.0f, 1.0f);
            return unit.GetHitPosition() + eng::Vector3{across, 0.0f, along};
        }
    }
    return std::nullopt;
}

void LaunchEcho(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const EchoRow& row) {
    NPlayer* unit = Steps::Carrier(inst);
    if (!unit) {
        return;
    }
    // Both paths in Echo have tested the projectile by now. It is marked before the amount and
    // origin are known, so a projectile whose echo comes to nothing is not tried again.
    hit.proj->SetIsDuplicated(true);
    // A critical hit of 300 with a bonus of 50 percent counts as 200, and at 50 percent the echo
    // carries 100.
    const int amount = Floor(DecrittedAmount(hit, unit) * inst.GetBuffPersent() * 0.01f);
    const std::optional<eng::Vector3> from = EchoOrigin(inst, *unit, row.from);
    if (amount < 1 || !from) {
        return;
    }
    eng::SceneObject* obj = NProjectile::SpawnProjectile(
        unit, hit.other, *from, unit->Owner().Rotation(), unit->Owner().LocalScale(), hit.skillInst,
        PositionOf(*hit.other), nullptr, NApplyType::None, true, static_cast<float>(amount), row.kind);
    auto* echo = obj ? obj->GetComponent<NProjectile>() : nullptr;
    if (!echo) {
        return;
    }
    echo->SetTarget(hit.proj->Target());
    // Has to be set on the new projectile, or its own hit would pass EchoableProjectile and launch
    // a further echo.
    echo->SetIsOriginal(false);
    if (row.from == EchoFrom::JitteredHitPosition) {
        // The copied steps let this echo go on from the hit and chase count its source had
        // reached.
        echo->SetCurHitCountStep(hit.proj->CurHitCountStep());
        echo->SetCurChaseCountStep(hit.proj->CurChaseCountStep());
    }
}

// A skill's hit on an enemy activates the spirit without the enable test; its active copy then echoes.
void SpiritSpread(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = AbilityOf(unit);
    // Hits on the unit itself and hits without damage do not activate it, nor do base attacks.
    if (DamageOf(hit) < 1 || !hit.other || hit.other == unit || !hit.IsSkillHit() || !ability ||
        Hooks::DryRun()) {
        return;
    }
    UpdateSteps::AddActiveCopy(inst, *unit, false);
}

void Echo(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const EchoRow& row) {
    // For the spirit kinds each failed condition leads to SpiritSpread, the passive form among
    // them. So a skill hit wakes the passive carrier, and base attacks of the active copy then
    // launch the echoes.
    if (!EchoOpens(inst, hit, row)) {
        if (row.spiritSpread) {
            SpiritSpread(inst, hit);
        }
        return;
    }
    // Stands before the counter, so that a preview does not count as one of the five hits.
    if (Hooks::DryRun()) {
        return;
    }
    if (row.counted) {
        // The fifth counted hit uses the count up also when it carries no projectile to echo.
        if (!Hooks::HitCounter(inst, 5)) {
            return;
        }
        // The clock restarts only when the fifth hit is reached; the four before it just add to
        // the count.
        inst.SetProcTimeSec(0.0f);
        if (!EchoableProjectile(hit)) {
            return;
        }
    }
    LaunchEcho(inst, hit, row);
}

// ---- buffs spread by the hit ----

enum class SpreadOn : std::uint8_t { Target, Unit };

// One buff passed on by a skill's hit: when it lands, on whom, and in whose name.
struct SpreadRow {
    NBuffType kind;
    bool needDamage;
    bool cool;    // the cool test, the clock reset before the acceptance test
    bool accept;  // the target accepts the row as a debuff of the caster
    SpreadOn on;
    bool byCaster;     // applied by the buff's caster, else by the buff's unit
    bool boundToUnit;  // the unit it lands on is its bound unit, else none
    bool atUnit;       // the buff's unit's position as the attack position
    bool notify;       // the receiving unit's OnAddBuff walk hears it
    bool takeStacks;   // this buff's stack count follows the applied one
};

constexpr std::array kSpreads{
    SpreadRow{NBuffType::IR_StealAp, true, false, true, SpreadOn::Target, false, true, false, true, true},
    SpreadRow{NBuffType::IR_BoostSuck, true, false, false, SpreadOn::Unit, false, true, false, true, false},
    SpreadRow{NBuffType::IW_DarkAx, true, false, true, SpreadOn::Target, false, true, false, true, false},
    SpreadRow{NBuffType::IW_KingSord, true, true, true, SpreadOn::Target, false, true, true, true, false},
    SpreadRow{NBuffType::Devil_Accelerate, false, false, false, SpreadOn::Unit, true, false, false, false,
              false},
};

// Only the passive carrier spreads, and only on a skill's hit against another unit, so an applied
// active copy does not spread the buff further.
void Spread(NRealTurnBuffInstance& inst, const NBuffHookHit& hit, const SpreadRow& row) {
    NPlayer* unit = Steps::Carrier(inst);
    if (inst.BuffActivate() || !unit || !hit.other || hit.other == unit || !hit.IsSkillHit() ||
        (row.needDamage && DamageOf(hit) < 1) || Hooks::DryRun()) {
        return;
    }
    // Asked before the target's acceptance, so a target that refuses the debuff still costs the
    // cool time.
    if (row.cool && !Hooks::CoolProc(inst)) {
        return;
    }
    if (row.accept && !Steps::DebuffTest(inst, *hit.other, true, inst.BuffData())) {
        return;
    }
    NPlayer* onto = row.on == SpreadOn::Target ? hit.other : unit;
    NAbilityBase* ability = AbilityOf(onto);
    if (!ability) {
        return;
    }
    // What is applied is this buff's own data row, under the same skill and item source as the
    // carrier.
    const auto added =
        ability->AddBuffInstance(row.byCaster ? inst.CastPlayer() : unit, row.boundToUnit ? onto : nullptr,
                                 inst.BuffData(), inst.BySkillInst(), inst.ByItemInst(),
                                 row.atUnit ? PositionOf(*unit) : eng::Vector3{0.0f}, true, row.notify);
    if (row.takeStacks && added) {
        // Follows the applied buff by one: its count of 3 makes 4 here. The limit is lowered by 1
        // before the addition, so a count at the int maximum stays there and does not overflow.
        inst.SetOverlapCount(std::min(added->OverlapCount(), std::numeric_limits<int>::max() - 1) + 1);
    }
}

// ---- healing from the hit ----

// A heal of a share of the unit's total AD with every outgoing hit, or the refusal's popup.
void BloodDrink(NRealTurnBuffInstance& inst) {
    // Takes no hit as argument: base attacks, skills and hits without damage heal alike.
    NPlayer* unit = Steps::Carrier(inst);
    NAbilityBase* ability = AbilityOf(unit);
    if (!ability || Hooks::DryRun()) {
        return;
    }
    const int amount = Hooks::PctTrunc(ability->GetTotalAdMax(), inst.GetBuffPersent());
    // The unit may be barred from healing; the popup then shows the amount it would have gained
    // and no life changes.
    if (!ability->GetRecoverEnableState(amount)) {
        Steps::BlockedHealBanner(inst, *unit, amount);
        return;
    }
    // Healing goes through the damage call as a negative amount: a total AD of 400 at 30 percent
    // heals 120, passed as -120. The lowest int has no positive counterpart, so it is replaced by
    // the highest one.
    const int heal = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
    Steps::Damage(inst, *unit, NVitalDealType::Recover, 0, heal, true, inst.CastPlayer());
}

// The kinds with a case of their own, beside those of the tables.
constexpr std::array kOwnCases{
    NBuffType::IH_RichVein,        NBuffType::IH_UltimateHp,     NBuffType::OvercomingWeight,
    NBuffType::SwordEnergyRelease, NBuffType::SoulCrack,         NBuffType::BlackBrush,
    NBuffType::Irritation,         NBuffType::CollabHeroCSkill2, NBuffType::ImmuneAD,
    NBuffType::ImmuneAP,           NBuffType::Assassination,     NBuffType::IH_Sickle,
    NBuffType::HideCritical,       NBuffType::LightSword,        NBuffType::PressureCharge,
    NBuffType::BladeCharge,        NBuffType::IH_AbsAdVein,      NBuffType::ForceDoorOpen,
    NBuffType::BloodDrink,
};

// Must name the same tables as the loops in AllKinds. A table missing here makes the compile-time
// fill run past the array, which does not compile; one missing there leaves zero entries at the
// end.
constexpr std::size_t kKindCount = kArithmetic.size() + kCriticals.size() + kMisses.size() +
                                   kFreshHits.size() + kBlasts.size() + kEchoes.size() + kSpreads.size() +
                                   kOwnCases.size();

// Joins the tables in a fixed order and does not sort or look for duplicates, so a kind listed
// twice would appear twice.
constexpr std::array<NBuffType, kKindCount> AllKinds() {
    std::array<NBuffType, kKindCount> kinds{};
    std::size_t at = 0;
    for (const auto& row : kArithmetic) kinds[at++] = row.kind;
    for (const auto& row : kCriticals) kinds[at++] = row.kind;
    for (const auto& row : kMisses) kinds[at++] = row.kind;
    for (const auto& row : kFreshHits) kinds[at++] = row.kind;
    for (const auto& row : kBlasts) kinds[at++] = row.kind;
    for (const auto& row : kEchoes) kinds[at++] = row.kind;
    for (const auto& row : kSpreads) kinds[at++] = row.kind;
    for (const NBuffType kind : kOwnCases) kinds[at++] = kind;
    return kinds;
}

constexpr std::array kAllKinds = AllKinds();

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const NBuffType> NOutgoingHooks::TryDamageKinds() {
    return kAllKinds;
}

// The entry point for one buff and one hit. A kind listed in the tables or kOwnCases acts only if
// it has a label here too, and a label must lead to the table that holds its row.
void NOutgoingHooks::TryDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    // The case functions read percents, amounts and effect rows through these two, so a buff
    // without either leaves the hit as it is.
    if (!inst.BuffData() || !inst.BuffTypeData()) {
        return;
    }
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::AwDmgIncHeroWater:
        case NBuffType::AwDmgIncHeroFire:
        case NBuffType::AwDmgIncHeroWind:
        case NBuffType::AwDmgIncHeroEarth:
        case NBuffType::AwDmgIncHeroDark:
        case NBuffType::AwDmgIncHeroLight:
        case NBuffType::AwDmgIncHeroSuper:
        case NBuffType::AwOnSkillAddDmg:
        case NBuffType::HidingArrow:
        case NBuffType::CurseOfBinding:
        case NBuffType::AwDisable:
        case NBuffType::ThrowStrength:
        case NBuffType::IR_BoostAd:
        case NBuffType::IR_ApBoost:
        case NBuffType::HitAdDamageIncBuff:
        case NBuffType::HitAdDamageDecBuff:
        case NBuffType::HitApDamageIncBuff:
        case NBuffType::HitApDamageDecBuff:
        case NBuffType::RoadTrial_Enemy:
        case NBuffType::RoadTrial_Team:
            Arithmetic(inst, hit, *RowOf(kArithmetic, kind));
            break;
        case NBuffType::IH_RichVein:
            RichVein(inst, hit);
            break;
        case NBuffType::IH_UltimateHp:
            UltimateHp(inst, hit);
            break;
        case NBuffType::OvercomingWeight:
            OvercomingWeight(inst, hit);
            break;
        case NBuffType::SwordEnergyRelease:
            SwordEnergyRelease(inst, hit);
            break;
        case NBuffType::SoulCrack:
            SoulCrack(inst, hit);
            break;
        case NBuffType::BlackBrush:
            BlackBrush(inst, hit);
            break;
        case NBuffType::Irritation:
            Irritation(inst, hit);
            break;
        case NBuffType::CollabHeroCSkill2:
            CollabHeroCSkill2(inst, hit);
            break;
        case NBuffType::ImmuneAD:
        case NBuffType::ImmuneAP:
            Immune(hit, kind == NBuffType::ImmuneAD);
            break;
        case NBuffType::CriticalAttack:
        case NBuffType::CriticalSelfTime:
        case NBuffType::VitalPointStab:
            Critical(inst, hit, *RowOf(kCriticals, kind));
            break;
        case NBuffType::Assassination:
            Assassination(inst, hit);
            break;
        case NBuffType::IH_Sickle:
            Sickle(inst, hit);
            break;
        case NBuffType::Blind:
        case NBuffType::IS_SkillAttBlind:
        case NBuffType::PrismLight:
        case NBuffType::SunReflector:
        case NBuffType::Pollen:
        case NBuffType::Dazzling:
            Miss(inst, hit, *RowOf(kMisses, kind));
            break;
        case NBuffType::HideCritical:
            HideCritical(inst, hit);
            break;
        case NBuffType::LightSword:
            LightSword(inst, hit);
            break;
        case NBuffType::PressureCharge:
        case NBuffType::BladeCharge:
            // Both kinds share the gauge; Charge itself chooses the follow-up by the buff's kind.
            Charge(inst, hit);
            break;
        case NBuffType::CollabHeroBSkill2:
        case NBuffType::CollabHeroCSkill1:
        case NBuffType::SoulSprint:
        case NBuffType::CloseEvade:
        case NBuffType::SteelWill:
            Fresh(inst, hit, *RowOf(kFreshHits, kind));
            break;
        case NBuffType::IH_AbsAdVein:
        case NBuffType::ForceDoorOpen:
            Strike(inst, hit);
            break;
        case NBuffType::GodOfAngry:
        case NBuffType::ThunderStrike:
        case NBuffType::MoonSkyDance:
        case NBuffType::NewBlood:
        case NBuffType::DragonShape:
        case NBuffType::ThunderHammer:
            Blast(inst, hit, *RowOf(kBlasts, kind));
            break;
        case NBuffType::Rohan:
        case NBuffType::IN_Spirit:
        case NBuffType::IN_AttSpirit:
        case NBuffType::AwImmRohan:
        case NBuffType::HsienSkill3:
            Echo(inst, hit, *RowOf(kEchoes, kind));
            break;
        case NBuffType::IR_StealAp:
        case NBuffType::IR_BoostSuck:
        case NBuffType::IW_DarkAx:
        case NBuffType::IW_KingSord:
        case NBuffType::Devil_Accelerate:
            Spread(inst, hit, *RowOf(kSpreads, kind));
            break;
        case NBuffType::BloodDrink:
            BloodDrink(inst);
            break;
        default:
            break;
    }
}
