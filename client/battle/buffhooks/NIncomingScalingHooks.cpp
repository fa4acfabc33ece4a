/*
 * Changes the damage a unit is about to take, according to the kind of one buff on it.
 * TryOnHitDamage is the entry: its switch sends special kinds to a handler of their own, and the
 * remaining kinds are looked up in a table of percentage rows that Scale applies. Handlers read
 * the incoming parts hit.ad and hit.ap, which stay untouched, and write their answer to newAd,
 * newAp and newDeal. While Hooks::DryRun() holds, the numbers can still be worked out, but damage
 * dealt to units, stored totals and new buff copies are skipped. Several kinds keep state between
 * hits on the buff instance itself, in m_BuffValue, m_BuffValue1, the overlap count or the list of
 * charge effects.
 */
#include "client/battle/buffhooks/NIncomingScalingHooks.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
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
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using Hooks = NBuffHookSteps;

namespace {

using Steps = NBuffSteps;
using UpdateSteps = NBuffUpdateSteps;

// ---- shared words ----

// A single-precision figure rounded down into an int.
int Floor(float value) {
    return NWholeNumber::Truncate<int>(std::floor(value));
}

// Widened to 64 bits before adding, so two large ints cannot overflow. Callers that need an int
// again narrow the result with SaturateCast.
std::int64_t Sum(int a, int b) {
    return static_cast<std::int64_t>(a) + b;
}

// An amount between 0 and the buff's max.
int UpToMax(int amount, float most) {
    // The outer max comes last, so a negative limit gives 0 and not a negative amount. With a
    // limit of 100, an amount of 250 becomes 100 and an amount of -5 becomes 0.
    return std::max(0, std::min(amount, NWholeNumber::Truncate<int>(most)));
}

// x clamped to 0..hi where hi may lie below 0 (then hi wins, as a clamp of a reversed range does).
int ZeroTo(std::int64_t x, int hi) {
    // The lower bound is applied first and the upper one last, which is what lets a negative hi
    // win: x = 5 with hi = -3 gives -3. A part that came in negative, as heals do, therefore stays
    // as it was.
    return eng::SaturateCast<int>(std::min<std::int64_t>(std::max<std::int64_t>(x, 0), hi));
}

// Stricter than Steps::Carrier alone: a carrier that fails IsPresent is turned into null, so
// callers need just one null check.
NPlayer* Owner(const NBuffInstance& inst) {
    NPlayer* owner = Steps::Carrier(inst);
    return Steps::IsPresent(owner) ? owner : nullptr;
}

// False also when the hit has no skill row. A caller that negates this test must check the row
// separately, or a hit without a skill would pass as "not Ad".
bool DamageTypeIs(const NBuffHookHit& hit, NDamageType type) {
    const NSkillData* row = hit.SkillRow();
    return row && row->m_DamageType == type;
}

// The attacker's own skill hit on the owner for a forced amount, with no buff hook: the counters' measure.
NBuffSteps::Hit AttackerMeasure(const NBuffHookHit& hit, NPlayer* owner, int forced) {
    // Without a hitting unit or an owner the result stays a default Hit. Callers keep forced at 1
    // or more, because a forced amount of 0 stands for the whole damage of the skill.
    NBuffSteps::Hit measured;
    if (hit.other && owner) {
        hit.other->GetTotalSkillDamage(hit.skillInst, owner, measured.ad, measured.ap, measured.dealType,
                                       nullptr, nullptr, forced, false);
    }
    return measured;
}

// The buff's popup over its own unit.
void OwnPopup(const NBuffInstance& inst, int value, NVitalDealType deal, bool itemPrefix) {
    Hooks::Popup(inst, Steps::Carrier(inst), value, deal, itemPrefix);
}

// The type row's act effect on the owner without self-destruction, spawned on every trigger.
void ActOnOwner(NBuffInstance& inst) {
    if (!Hooks::DryRun()) {
        UpdateSteps::ActEffect(inst, Steps::Carrier(inst), false, false);
    }
}

// A part handed on lowered by a cut. It stops at nothing (and a part already below 0 is not lowered
// further): a cut above 100 % would otherwise turn the hit into a heal.
int CutPart(int handedOn, int cut) {
    // Worked in 64 bits, then held at min(handedOn, 0). A part of 50 with a cut of 80 gives
    // max(-30, 0) = 0; a part of -5 with a cut of 10 gives max(-15, -5) = -5. A negative cut still
    // raises the part: 50 with -10 gives 60.
    const std::int64_t lowered = static_cast<std::int64_t>(handedOn) - cut;
    return eng::SaturateCast<int>(std::max<std::int64_t>(lowered, std::min(handedOn, 0)));
}

// Each part at least 1 loses pct(part, P); the popup shows what was taken.
int CutEachPart(const NBuffInstance& inst, NBuffHookHit& hit) {
    // The share is measured on the incoming part but subtracted from the handed-on part, so a
    // change already present in newAd or newAp is kept. With ad 200, newAd 180 and P 10 the cut is
    // 20 and newAd becomes 160.
    const float p = inst.GetBuffPersent();
    const int adCut = Hooks::Pct(hit.ad, p);
    const int apCut = Hooks::Pct(hit.ap, p);
    if (hit.ad >= 1) {
        hit.newAd = CutPart(hit.newAd, adCut);
    }
    if (hit.ap >= 1) {
        hit.newAp = CutPart(hit.newAp, apCut);
    }
    return eng::SaturateCast<int>(Sum(adCut, apCut));
}

// Both parts lose pct(part, P).
void CutBoth(const NBuffInstance& inst, NBuffHookHit& hit) {
    // Unlike CutEachPart there is no test on the single parts, so the callers check the hit's
    // total first.
    const float p = inst.GetBuffPersent();
    hit.newAd = CutPart(hit.newAd, Hooks::Pct(hit.ad, p));
    hit.newAp = CutPart(hit.newAp, Hooks::Pct(hit.ap, p));
}

// ---- percentage scaling: one row per kind ----

// What the hit must carry: nothing, AD + AP >= 1, a part >= 1, AD >= 1, AP >= 1, the handed-on AP >= 1.
enum class Gate : std::uint8_t { None, Total, EitherPart, Ad, Ap, NewAp };
// Active wants BuffActivate() to be true, Inactive wants it false, and Any does not look at it.
enum class Form : std::uint8_t { Any, Active, Inactive };
// What the hitting skill must be: anything, present and neither Ad nor Static, of a type other than
// Base; or the owner's element must be the row's.
enum class SkillTest : std::uint8_t { None, Magic, NotBase, OwnerElement };
// Which parts of the hit are rewritten. The gate is separate, so a row may test both parts and
// still change one, as Devil_Injury does with AP.
enum class Part : std::uint8_t { Both, Ad, Ap };
// Which percentage: P, C, P held to 0..100, P or C by the owner's life share (V), the road-trial level.
enum class Percent : std::uint8_t { P, C, PUpTo100, LifeShare, RoadLevel };
// How the term of a part x is rounded (n the stack count):
//   Pct            floor(x * q * 0.01)
//   PctThenStacks  floor(x * q * 0.01) * (n + 1)
//   StacksInside   floor(q * (x * (n + 1)) * 0.01)
//   StacksAfter    floor(x * q * 0.01 * (n + 1))
//   StacksFirst    floor((n + 1) * (q * x * 0.01))
//   Trunc          trunc(x * q * 0.01)
enum class Term : std::uint8_t { Pct, PctThenStacks, StacksInside, StacksAfter, StacksFirst, Trunc };
// A reduction never takes a part below 0 (nor a part already below 0 lower); TermUpToPart also holds the
// term to 0..x, and UpToHandedOn keeps the part between 0 and what it was handed on as.
enum class Bound : std::uint8_t { Floor, TermUpToPart, UpToHandedOn };

// One percentage rule, read by Scale from left to right: gate, form and skill decide whether the
// row applies, the other fields how much changes. The element is read just for
// SkillTest::OwnerElement, and bound has no effect on rows with a positive sign.
struct ScaleRow {
    NBuffType kind;
    Gate gate;
    Form form;
    SkillTest skill;
    NAttribute element;
    Part part;
    bool eachPart;  // a part is changed only when it is at least 1
    int sign;       // +1 raises, -1 cuts
    Percent percent;
    Term term;
    Bound bound = Bound::Floor;
};

using T = NBuffType;
using A = NAttribute;
// Lookup is by kind and takes the first match, so a second row for the same kind would have no
// effect. A kind that has its own case in TryOnHitDamage does not reach this table either. As an
// example, an active Sandbag with P 30 on a hit of 200 AD and 100 AP takes off 60 and 30, leaving
// 140 and 70.
constexpr std::array kScaleRows{
    ScaleRow{T::AwDmgDecHeroWater, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Water, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroFire, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Fire, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroWind, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Wind, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroEarth, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Earth, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroDark, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Dark, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroLight, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Light, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::AwDmgDecHeroSuper, Gate::Total, Form::Inactive, SkillTest::OwnerElement, A::Super, Part::Both,
             false, -1, Percent::P, Term::Pct},
    ScaleRow{T::Sandbag, Gate::Total, Form::Active, SkillTest::None, A::None, Part::Both, false, -1,
             Percent::P, Term::Pct},
    ScaleRow{T::CollabHeroASkill2, Gate::Total, Form::Any, SkillTest::None, A::None, Part::Both, false, -1,
             Percent::P, Term::Pct},
    ScaleRow{T::DarkMarker, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false, 1,
             Percent::P, Term::Pct},
    ScaleRow{T::OnHitDamageIncBuff, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false,
             1, Percent::P, Term::Pct},
    ScaleRow{T::OnAdDamageIncBuff, Gate::Ad, Form::Any, SkillTest::None, A::None, Part::Ad, false, 1,
             Percent::P, Term::Pct},
    ScaleRow{T::RuneJail, Gate::Ap, Form::Any, SkillTest::None, A::None, Part::Ap, false, 1, Percent::P,
             Term::Pct},
    ScaleRow{T::Coma, Gate::Total, Form::Any, SkillTest::None, A::None, Part::Both, true, 1, Percent::C,
             Term::Pct},
    ScaleRow{T::StarNest, Gate::Ad, Form::Active, SkillTest::None, A::None, Part::Ad, false, 1, Percent::P,
             Term::PctThenStacks},
    ScaleRow{T::OnAdDamageDecBuff, Gate::Ad, Form::Any, SkillTest::None, A::None, Part::Ad, false, -1,
             Percent::P, Term::Pct, Bound::TermUpToPart},
    ScaleRow{T::ArmorOfGod, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false, -1,
             Percent::PUpTo100, Term::Pct},
    ScaleRow{T::CollabHeroAUltimate, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false,
             -1, Percent::PUpTo100, Term::Pct},
    ScaleRow{T::OnHitDamageDecBuff, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false,
             -1, Percent::P, Term::Pct, Bound::UpToHandedOn},
    ScaleRow{T::OnHitDamageIncStack, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false,
             1, Percent::P, Term::StacksInside},
    ScaleRow{T::OnHitDamageDecStack, Gate::EitherPart, Form::Any, SkillTest::None, A::None, Part::Both, false,
             -1, Percent::P, Term::StacksInside, Bound::UpToHandedOn},
    ScaleRow{T::IndomitableWill, Gate::Total, Form::Active, SkillTest::None, A::None, Part::Both, false, -1,
             Percent::P, Term::StacksAfter},
    ScaleRow{T::ChainOfRedemption, Gate::Total, Form::Active, SkillTest::Magic, A::None, Part::Both, false, 1,
             Percent::P, Term::StacksAfter},
    ScaleRow{T::BlackFlame, Gate::Ad, Form::Active, SkillTest::None, A::None, Part::Ad, false, 1, Percent::P,
             Term::StacksAfter},
    ScaleRow{T::Devil_Injury, Gate::EitherPart, Form::Active, SkillTest::NotBase, A::None, Part::Ap, false, 1,
             Percent::P, Term::StacksFirst},
    ScaleRow{T::ShortOut, Gate::Total, Form::Any, SkillTest::None, A::None, Part::Both, false, 1,
             Percent::LifeShare, Term::StacksAfter},
    ScaleRow{T::MagicSeal, Gate::NewAp, Form::Any, SkillTest::None, A::None, Part::Ap, false, 1, Percent::P,
             Term::Trunc},
    ScaleRow{T::RoadTrial_Enemy, Gate::None, Form::Any, SkillTest::None, A::None, Part::Both, true, 1,
             Percent::RoadLevel, Term::Pct},
    ScaleRow{T::RoadTrial_Team, Gate::None, Form::Any, SkillTest::None, A::None, Part::Both, true, -1,
             Percent::RoadLevel, Term::Pct},
};

// Null for a kind without a row; TryOnHitDamage then reports that the kind is not handled here.
const ScaleRow* ScaleRowOf(NBuffType kind) {
    const auto found = std::find_if(kScaleRows.begin(), kScaleRows.end(),
                                    [kind](const ScaleRow& row) { return row.kind == kind; });
    return found == kScaleRows.end() ? nullptr : &*found;
}

// The gates look at the incoming parts, except NewAp, which looks at what earlier changes have
// left. Total and EitherPart differ on mixed signs: AD 5 with AP -10 passes EitherPart but not
// Total, as the sum is -5.
bool GatePasses(Gate gate, const NBuffHookHit& hit) {
    switch (gate) {
        case Gate::None:
            return true;
        case Gate::Total:
            return hit.Total() >= 1;
        case Gate::EitherPart:
            return hit.ad >= 1 || hit.ap >= 1;
        case Gate::Ad:
            return hit.ad >= 1;
        case Gate::Ap:
            return hit.ap >= 1;
        case Gate::NewAp:
            return hit.newAp >= 1;
    }
    // Reached just for a value outside the enum; the row then does not apply.
    return false;
}

// For the two concrete forms the comparison of two booleans does the work: Active matches true
// with true, Inactive matches false with false.
bool FormPasses(Form form, const NBuffInstance& inst) {
    return form == Form::Any || (form == Form::Active) == inst.BuffActivate();
}

bool SkillPasses(const ScaleRow& row, const NBuffInstance& inst, const NBuffHookHit& hit) {
    switch (row.skill) {
        case SkillTest::None:
            return true;
        case SkillTest::Magic:
            // The row is tested first because DamageTypeIs answers false without one, and both
            // negations would then let a hit without a skill through.
            return hit.SkillRow() && !DamageTypeIs(hit, NDamageType::Ad) &&
                   !DamageTypeIs(hit, NDamageType::Static);
        case SkillTest::NotBase:
            return hit.IsSkillHit();
        // Every link from owner to card data may be null, and a null one fails the test, so the
        // cut is not applied. The element compared is that of the unit being hit, not of the one
        // hitting.
        case SkillTest::OwnerElement: {
            const NPlayer* owner = Owner(inst);
            const NCardInstance* card = owner ? owner->CardInst() : nullptr;
            return card && card->CardData() && card->CardData()->m_Attribute == row.element;
        }
    }
    return false;
}

float PercentOf(Percent percent, const NBuffInstance& inst) {
    switch (percent) {
        case Percent::P:
            return inst.GetBuffPersent();
        case Percent::C:
            return inst.GetBuffCondition();
        case Percent::PUpTo100:
            // Held to 0..100 so that these cuts can neither take more than the whole part nor turn
            // into a raise through a negative percentage.
            return std::clamp(inst.GetBuffPersent(), 0.0f, 100.0f);
        case Percent::LifeShare: {
            // The lower percentage while the owner's life is above its threshold, the higher one below it.
            const NPlayer* owner = Steps::Carrier(inst);
            const NAbilityBase* ability = owner ? owner->m_Ability.Get() : nullptr;
            const std::int64_t life = ability ? ability->GetTotalLifeMax() : 0;
            // The test life > 0 also guards the pointer: life is 0 when there is no ability, so
            // Hp() is not reached and the condition percentage is returned. With a buff value of
            // 30, 250 HP of 1000 gives 0.25 and counts as low, while 600 HP gives 0.6 and does
            // not.
            const bool low = life > 0 && static_cast<double>(ability->Hp()) / static_cast<double>(life) <=
                                             static_cast<double>(inst.GetBuffValue() * 0.01f);
            return low ? inst.GetBuffPersent() : inst.GetBuffCondition();
        }
        case Percent::RoadLevel:
            // Level 1 of the trial gives 99 %, level 10 gives none.
            return std::clamp((inst.m_BuffValue - 1.0f) / -9.0f * 99.0f + 99.0f, 0.0f, 99.0f);
    }
    return 0.0f;
}

// The place of the rounding changes the result, so the forms are not interchangeable. With x = 15,
// q = 10 and 2 stacks, PctThenStacks rounds 1.5 down to 1 and returns 3, while StacksAfter
// multiplies first and rounds 4.5 down to 4. The stack count is the overlap count, which is 0 for
// a single buff, hence the + 1.
int TermOf(Term term, int x, float q, int stacks) {
    const float n1 = static_cast<float>(stacks) + 1.0f;
    const float fx = static_cast<float>(x);
    switch (term) {
        case Term::Pct:
            return Hooks::Pct(x, q);
        case Term::PctThenStacks:
            // Multiplied in 64 bits and saturated, since a large term times many stacks may leave
            // the int range.
            return eng::SaturateCast<int>(static_cast<std::int64_t>(Hooks::Pct(x, q)) *
                                          (static_cast<std::int64_t>(stacks) + 1));
        case Term::StacksInside:
            return Floor(q * (fx * n1) * 0.01f);
        case Term::StacksAfter:
            return Floor(fx * q * 0.01f * n1);
        case Term::StacksFirst:
            return Floor(n1 * (q * fx * 0.01f));
        case Term::Trunc:
            return Hooks::PctTrunc(x, q);
    }
    return 0;
}

// Takes the incoming part x as the base of the percentage and the handed-on part as the value to
// change. The steps are ordered: an exempt part leaves first, raises return before any bound is
// looked at, and the bounds then apply to cuts alone.
int ScalePart(const ScaleRow& row, int x, int handedOn, float q, int stacks) {
    if (row.eachPart && x < 1) {
        // Returns the handed-on value, not x, so an exempt part keeps changes already made to it.
        return handedOn;
    }
    int term = TermOf(row.term, x, q, stacks);
    if (row.sign > 0) {
        return eng::SaturateCast<int>(Sum(handedOn, term));
    }
    // Holding the term to 0..x stops a percentage above 100 from cutting more than the part and a
    // negative one from raising it.
    if (row.bound == Bound::TermUpToPart) {
        term = ZeroTo(term, x);
    }
    // With 40 handed on, a term of 60 gives 0, and a term of -10 gives 50, which is held back to
    // 40. A reduction bounded this way cannot increase the hit.
    if (row.bound == Bound::UpToHandedOn) {
        return ZeroTo(static_cast<std::int64_t>(handedOn) - term, handedOn);
    }
    return CutPart(handedOn, term);
}

// Needs no dry-run test, because the hit's handed-on numbers are the one thing it writes.
// Percentage and stack count are read once, so both parts are scaled by the same figures.
void Scale(const ScaleRow& row, const NBuffInstance& inst, NBuffHookHit& hit) {
    if (!GatePasses(row.gate, hit) || !FormPasses(row.form, inst) || !SkillPasses(row, inst, hit)) {
        return;
    }
    const float q = PercentOf(row.percent, inst);
    const int stacks = inst.OverlapCount();
    if (row.part != Part::Ap) {
        hit.newAd = ScalePart(row, hit.ad, hit.newAd, q, stacks);
    }
    if (row.part != Part::Ad) {
        hit.newAp = ScalePart(row, hit.ap, hit.newAp, q, stacks);
    }
}

// DragonSkin: each part cut by its share in single precision, held to 0..the part, truncated.
void DragonSkin(const NBuffInstance& inst, NBuffHookHit& hit) {
    // The upper limit is the incoming part, not the handed-on one, so raises already made can be
    // lost here. With x = 100, 150 handed on and P 25, 150 - 25 = 125 is held to 100. The min
    // comes last, so a negative x is the result whenever x is negative.
    const float p = inst.GetBuffPersent();
    const auto cut = [p](int handedOn, int x) {
        const float left = static_cast<float>(handedOn) - static_cast<float>(x) * p * 0.01f;
        return NWholeNumber::Truncate<int>(std::min(std::max(left, 0.0f), static_cast<float>(x)));
    };
    hit.newAd = cut(hit.newAd, hit.ad);
    hit.newAp = cut(hit.newAp, hit.ap);
}

// LightShield: each part at least 1 cut by its share, rounded down and held to 0..the part; its effect once.
void LightShield(NBuffInstance& inst, NBuffHookHit& hit) {
    // A hit without a positive part neither changes nor starts the effect.
    if (hit.ad < 1 && hit.ap < 1) {
        return;
    }
    const float p = inst.GetBuffPersent();
    // Works from the incoming part and replaces what was handed on. It rounds what remains, not
    // the cut: x = 15 with P 10 leaves floor(13.5) = 13, whereas taking off a rounded-down cut of
    // 1 would leave 14.
    const auto cut = [p](int x) {
        return ZeroTo(Floor(static_cast<float>(x) + static_cast<float>(x) * p * -0.01f), x);
    };
    if (hit.ad >= 1) {
        hit.newAd = cut(hit.ad);
    }
    if (hit.ap >= 1) {
        hit.newAp = cut(hit.ap);
    }
    const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
    // m_InitSpawn remembers the spawned effect, and the test on it prevents a second one on the
    // next hit. A dry run must not fill it, or the real hit would show nothing.
    if (!Hooks::DryRun() && type && type->m_ActBuffPath > 0 && !inst.m_InitSpawn) {
        inst.m_InitSpawn =
            eng::Ref<eng::SceneObject>(inst.SpawnBuffEffect(type->m_ActBuffPath, nullptr, false));
    }
}

// Injury: a base attack gains a share of the caster's attack damage.
void Injury(const NBuffInstance& inst, NBuffHookHit& hit) {
    // The gate accepts a positive part of either sort, so a base attack with AP alone gains AD
    // too.
    NPlayer* caster = inst.CastPlayer();
    if ((hit.ad < 1 && hit.ap < 1) || !caster || !caster->m_Ability || !hit.IsBaseAttack()) {
        return;
    }
    // The bonus depends on the caster's attack and not on the size of the hit: an attack of 400
    // with P 25 adds 100 to any base attack that qualifies.
    hit.newAd = eng::SaturateCast<int>(
        Sum(hit.newAd, Hooks::Pct(caster->m_Ability->GetTotalAdMax(), inst.GetBuffPersent())));
}

// ---- conditional reductions ----

// The cool-down cuts: an inactive buff whose clock has run out takes its share off a hit of the right kind.
enum class CoolHit : std::uint8_t { Magic, AdCritical, Static };
// Ties a cool-down kind to the hit it reacts to. The effect is the same for the kinds listed; just
// the test differs.
struct CoolCutRow {
    NBuffType kind;
    CoolHit test;
};
constexpr std::array kCoolCutRows{
    CoolCutRow{T::AwSuckApDmg, CoolHit::Magic},
    CoolCutRow{T::AwSuckCriDmg, CoolHit::AdCritical},
    CoolCutRow{T::AwSuckStatic, CoolHit::Static},
};

// Magic repeats the row check for the same reason as SkillPasses: without a row both negated tests
// would be true.
bool CoolHitPasses(CoolHit test, const NBuffHookHit& hit) {
    switch (test) {
        case CoolHit::Magic:
            return hit.SkillRow() && !DamageTypeIs(hit, NDamageType::Ad) &&
                   !DamageTypeIs(hit, NDamageType::Static);
        case CoolHit::AdCritical:
            return hit.deal == NVitalDealType::CriticalDamage && DamageTypeIs(hit, NDamageType::Ad);
        case CoolHit::Static:
            return DamageTypeIs(hit, NDamageType::Static);
    }
    return false;
}

// The row is dereferenced without a check for the end of the table, so a kind sent here from
// TryOnHitDamage must have an entry in kCoolCutRows.
void CoolCut(NBuffType kind, NBuffInstance& inst, NBuffHookHit& hit) {
    const auto row = std::find_if(kCoolCutRows.begin(), kCoolCutRows.end(),
                                  [kind](const CoolCutRow& r) { return r.kind == kind; });
    if (hit.Total() < 1 || inst.BuffActivate() || !hit.skillInst || !Hooks::CoolTest(inst) ||
        !CoolHitPasses(row->test, hit)) {
        return;
    }
    // Called after the hit has passed its tests, so a hit of the wrong kind does not touch the
    // clock.
    Hooks::CoolProc(inst);
    CutBoth(inst, hit);
    OwnPopup(inst, 0, NVitalDealType::DeBuff, true);
}

// CoolProc stands last in the chain on purpose: it acts as well as answers, and short-circuiting
// keeps it from running for hits that do not qualify.
void StaticReduce(NBuffInstance& inst, NBuffHookHit& hit) {
    if (!hit.skillInst || hit.Total() < 1 || !DamageTypeIs(hit, NDamageType::Static) ||
        !Hooks::CoolProc(inst)) {
        return;
    }
    const int cut = CutEachPart(inst, hit);
    ActOnOwner(inst);
    OwnPopup(inst, cut, NVitalDealType::Buff, true);
}

// A hit counts as critical by its deal type or when the attacker's AI names the skill its card's critical
// one.
bool IsCriticalHit(const NBuffHookHit& hit) {
    // Reads the incoming deal type, so a conversion made by another buff in newDeal does not count
    // here.
    if (hit.deal == NVitalDealType::CriticalDamage) {
        return true;
    }
    const NSkillData* row = hit.SkillRow();
    return row && hit.other && hit.other->m_Ai && hit.other->m_Ai->IsCriticalSkill(*row);
}

// The critical cuts: AD loses its share, not below 0; the cut is returned (0 when the hit does not qualify).
int CriticalCut(const NBuffInstance& inst, NBuffHookHit& hit) {
    // The result 0 has two meanings: the hit did not qualify, or its share rounded to nothing, as
    // with a critical hit that carries no AD.
    if ((hit.ad < 1 && hit.ap < 1) || inst.BuffActivate() || !hit.other || !hit.skillInst ||
        !IsCriticalHit(hit)) {
        return 0;
    }
    const int cut = Hooks::Pct(hit.ad, inst.GetBuffPersent());
    // Starts from the incoming AD and replaces the handed-on value: 80 AD with P 25 gives a cut of
    // 20 and leaves 60. AP is left alone.
    hit.newAd = eng::SaturateCast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(hit.ad) - cut, 0));
    return cut;
}

void BlockCritical(const NBuffInstance& inst, NBuffHookHit& hit) {
    const int cut = CriticalCut(inst, hit);
    if (cut > 0) {
        OwnPopup(inst, cut, inst.GetDealType(), true);
    }
}

void CriCounter(const NBuffInstance& inst, NBuffHookHit& hit) {
    // The same conditions as in CriticalCut, tested here again because its 0 cannot tell "not
    // critical" from "nothing cut". The counter below must still run in the second case.
    const bool critical = (hit.ad >= 1 || hit.ap >= 1) && !inst.BuffActivate() && hit.other &&
                          hit.skillInst && IsCriticalHit(hit);
    if (!critical) {
        return;
    }
    const int cut = CriticalCut(inst, hit);
    if (cut > 0) {
        OwnPopup(inst, cut, NVitalDealType::Buff, false);
    }
    // The counter has its own percentage and is taken from the full incoming AD, not from what the
    // cut has left.
    const int counter = Hooks::Pct(hit.ad, inst.GetBuffCondition());
    NPlayer* owner = Steps::Carrier(inst);
    // A counter of 0 has to stop here, since AttackerMeasure would take it for the whole damage of
    // the skill.
    if (counter <= 0 || Hooks::DryRun() || !owner) {
        return;
    }
    const NBuffSteps::Hit measured = AttackerMeasure(hit, owner, counter);
    const int back = eng::SaturateCast<int>(measured.Sum());
    hit.other->TakeDamage(NVitalDealType::DeBuff, 0, back, false, owner, inst.BySkillInst(), true);
    OwnPopup(inst, back, NVitalDealType::DeBuff, true);
}

// PainBear: by the row's own chance, a flat cut of the buff's total value off each part.
void PainBear(const NBuffInstance& inst, NBuffHookHit& hit) {
    const std::shared_ptr<const NBuffData>& row = inst.BuffData();
    NPlayer* owner = Steps::Carrier(inst);
    // The dry run leaves before the roll, so a preview neither draws a random number nor shows a
    // cut that might not happen. A chance of 0 or less is excluded explicitly, because a roll of
    // exactly 0 would otherwise succeed. With a chance of 25, rolls up to 25 trigger the cut.
    if (Hooks::DryRun() || !row || !owner || !owner->m_Ability || row->m_BuffCondition <= 0.0f ||
        row->m_BuffCondition < eng::Random::Range(0.0f, 100.0f)) {
        return;
    }
    // The full amount comes off each part, it is not shared between them: 40 against 30 AD and 50
    // AP leaves 0 and 10. SpendFlat below does share its amount.
    const int flat = NWholeNumber::Truncate<int>(owner->m_Ability->GetTotalBuffValue(
        *row, inst.BySkillInst().get(), inst.ByItemInst().get(), nullptr));
    hit.newAd = eng::SaturateCast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(hit.ad) - flat, 0));
    hit.newAp = eng::SaturateCast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(hit.ap) - flat, 0));
    OwnPopup(inst, flat, inst.GetDealType(), false);
}

// A flat amount spent on AD first and what is left of it on AP; the amount left unspent is returned.
std::int64_t SpendFlat(NBuffHookHit& hit, std::int64_t left) {
    // The comparison uses the incoming part and the subtraction the handed-on one. With 40 to
    // spend on 30 AD and 50 AP, AD drops to 0 with 10 left, then AP loses 10 and the function
    // returns 0.
    if (hit.ad < left) {
        hit.newAd = 0;
        left -= hit.ad;
    } else {
        hit.newAd = eng::SaturateCast<int>(hit.newAd - left);
        left = 0;
    }
    if (hit.ap < left) {
        hit.newAp = 0;
        left -= hit.ap;
    } else {
        hit.newAp = eng::SaturateCast<int>(hit.newAp - left);
        left = 0;
    }
    return left;
}

// EnemyAssault: a flat cut that never wears out.
void EnemyAssault(const NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.Total() < 1) {
        return;
    }
    const std::int64_t flat = Floor(inst.GetBuffValue());
    const std::int64_t left = SpendFlat(hit, flat);
    // Shows what was really absorbed: 100 against 30 AD and 50 AP leaves 20 unspent, so the popup
    // reads 80.
    OwnPopup(inst, eng::SaturateCast<int>(flat - left), NVitalDealType::DeBuff, true);
}

// BlackBrush holds back its share of magic damage for its own later release.
void BlackBrush(NBuffInstance& inst, NBuffHookHit& hit) {
    if (hit.ap < 1) {
        return;
    }
    // Based on the incoming AP, and the result replaces newAp. With 200 AP and P 30, 60 are held
    // back and 140 go through.
    const int held = Hooks::Pct(hit.ap, inst.GetBuffPersent());
    hit.newAp = ZeroTo(static_cast<std::int64_t>(hit.ap) - held, hit.ap);
    if (held > 0 && !Hooks::DryRun()) {
        // m_BuffValue is the running store, so it grows with each real hit and must stay unchanged
        // in a dry run, or a preview would be added to the later release.
        inst.m_BuffValue += static_cast<float>(held);
        OwnPopup(inst, held, NVitalDealType::Buff, false);
    }
}

// SteelWill takes its share off projectile hits and keeps the total taken.
void SteelWill(NBuffInstance& inst, NBuffHookHit& hit) {
    // Works in the inactive form alone, and just for projectile skills with at least one positive
    // part.
    if (inst.BuffActivate() || !hit.skillInst || (hit.ad < 1 && hit.ap < 1) || !hit.IsProjectileSkill()) {
        return;
    }
    const float p = inst.GetBuffPersent();
    const int adCut = Hooks::Pct(hit.ad, p);
    const int apCut = Hooks::Pct(hit.ap, p);
    // A part whose cut rounds to 0 is not written at all and keeps its handed-on value; a part
    // with a cut is rewritten from the incoming one.
    if (adCut > 0) {
        hit.newAd = ZeroTo(static_cast<std::int64_t>(hit.ad) - adCut, hit.ad);
    }
    if (apCut > 0) {
        hit.newAp = ZeroTo(static_cast<std::int64_t>(hit.ap) - apCut, hit.ap);
    }
    if ((adCut > 0 || apCut > 0) && !Hooks::DryRun()) {
        // Both cuts go into one total on the instance, in real hits alone, so that previews do not
        // inflate it.
        inst.m_BuffValue += static_cast<float>(Sum(adCut, apCut));
    }
}

// SoulFragments: the holder cuts and hands a fragment to the caster; the caster's fragments soak up hits.
void SoulFragments(NBuffInstance& inst, NBuffHookHit& hit) {
    // One kind plays two roles, told apart by BuffActivate(). The inactive form cuts the hit by a
    // percentage and adds an active copy to its caster; the active form is a pool of flat
    // absorption counted in stacks.
    if (hit.Total() < 1) {
        return;
    }
    if (!inst.BuffActivate()) {
        const float p = inst.GetBuffPersent();
        // Rounds the remaining damage down, after holding it between 0 and the part: 15 with P 10
        // leaves 13.
        const auto cut = [p](int x) {
            const float fx = static_cast<float>(x);
            return Floor(std::min(std::max(fx - fx * p * 0.01f, 0.0f), fx));
        };
        hit.newAd = cut(hit.ad);
        hit.newAp = cut(hit.ap);
        NPlayer* caster = inst.CastPlayer();
        // With no caster to receive a fragment the buff ends, but this hit has already been cut.
        if (!caster) {
            Hooks::Consume(inst);
            return;
        }
        if (Hooks::DryRun() || !caster->m_Ability) {
            return;
        }
        UpdateSteps::AddActiveCopy(inst, *caster, false);
        const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
        if (type && type->m_ActBuffPath > 0) {
            inst.SpawnBuffEffect(type->m_ActBuffPath, Steps::CarrierObject(inst), true);
        }
        return;
    }
    const std::int64_t fragment = Floor(inst.GetBuffValue());
    const std::int64_t stacks = static_cast<std::int64_t>(inst.OverlapCount()) + 1;
    // The overlap count leaves out the first fragment, hence the + 1 above: a value of 50 with an
    // overlap of 2 makes a pool of 150. The product is 64-bit, so it cannot overflow.
    const std::int64_t pool = fragment * stacks;
    std::int64_t left = pool;
    if (pool >= 1) {
        // The pool pays for AD first and passes on to AP just what is left. Incoming parts are the
        // base, so earlier changes to a part rewritten here are replaced.
        if (hit.ad < pool) {
            hit.newAd = 0;
            left = pool - hit.ad;
            if (hit.ap >= 1 && left > 0) {
                if (hit.ap < left) {
                    hit.newAp = 0;
                    left -= hit.ap;
                } else {
                    hit.newAp = eng::SaturateCast<int>(hit.ap - left);
                    left = 0;
                }
            }
        } else {
            hit.newAd = eng::SaturateCast<int>(hit.ad - pool);
            left = 0;
        }
    }
    // Ends the buff when no more than one fragment's worth remains. A fragment value of 0 or less
    // also lands here, since its pool is no larger than the value itself, and this keeps a zero
    // divisor away from the division below.
    if (left <= fragment) {
        Hooks::Consume(inst);
        return;
    }
    // left > fragment >= 1 here, so the division is safe; the fragments kept are floor(left / fragment).
    if (!Hooks::DryRun()) {
        // Stored as fragments kept minus one. From a pool of 150 with fragments of 50, a hit of 70
        // leaves 80; (80 - 50) / 50 = 0, so one fragment remains. The clamp keeps a hit from ever
        // adding stacks.
        inst.SetOverlapCount(
            static_cast<int>(std::clamp<std::int64_t>((left - fragment) / fragment, 0, inst.OverlapCount())));
    }
    OwnPopup(inst, eng::SaturateCast<int>(pool - left), NVitalDealType::Buff, false);
}

// DeepSolitude: more magic damage while no ally stands within the buff's range.
void DeepSolitude(const NBuffInstance& inst, NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    if (hit.ap < 1 || !inst.BuffActivate() || !owner) {
        return;
    }
    // Without a side manager it cannot be known whether allies are near, and the bonus is
    // withheld. The owner is excluded from the search, as it would otherwise always be found in
    // its own range.
    NCardManager* side = Steps::SideManager(*owner);
    if (!side ||
        !UpdateSteps::UnitsInRadiusExcept(side, owner->Owner().Position(), inst.GetBuffValue(), owner)
             .empty()) {
        return;
    }
    hit.newAp = eng::SaturateCast<int>(Sum(hit.newAp, Hooks::Pct(hit.ap, inst.GetBuffPersent())));
    OwnPopup(inst, eng::SaturateCast<int>(static_cast<std::int64_t>(hit.newAp) - hit.ap), inst.GetDealType(),
             true);
}

// ---- critical conversion ----

enum class CritTest : std::uint8_t { AdSkill, FromCaster, BaseAttack, ActiveBaseAttack };
// Pairs a kind with the condition under which its hit turns critical; the gain in damage is worked
// out the same way for the kinds listed.
struct CritRow {
    NBuffType kind;
    CritTest test;
};
constexpr std::array kCritRows{
    CritRow{T::CriticalOnHit, CritTest::AdSkill},
    CritRow{T::CriticalOwnerOnHit, CritTest::FromCaster},
    CritRow{T::BloodSmearedSword, CritTest::BaseAttack},
    CritRow{T::IW_WeakExposure, CritTest::ActiveBaseAttack},
};

// Every case requires hit.other, and Critical relies on that when it reads the unit's ability
// afterwards. A new case must keep this check.
bool CritPasses(CritTest test, const NBuffInstance& inst, const NBuffHookHit& hit) {
    switch (test) {
        case CritTest::AdSkill:
            return hit.other && hit.skillInst && hit.ad >= 1 && DamageTypeIs(hit, NDamageType::Ad);
        case CritTest::FromCaster:
            // The null check also matters for the comparison: a hit without a unit would otherwise
            // equal an absent caster.
            return hit.other && hit.other == inst.CastPlayer();
        case CritTest::BaseAttack:
            return hit.other && hit.ad >= 1 && hit.IsBaseAttack();
        case CritTest::ActiveBaseAttack:
            return inst.BuffActivate() && hit.other && hit.ad >= 1 && hit.IsBaseAttack();
    }
    return false;
}

// The hit turns critical once: AD gains the attacker's critical damage share.
void Critical(NBuffType kind, const NBuffInstance& inst, NBuffHookHit& hit) {
    const auto row =
        std::find_if(kCritRows.begin(), kCritRows.end(), [kind](const CritRow& r) { return r.kind == kind; });
    // The test on newDeal lets several such buffs on one unit raise the damage once. The row is
    // dereferenced unchecked, so kinds routed here need an entry in kCritRows.
    if (!CritPasses(row->test, inst, hit) || hit.newDeal == NVitalDealType::CriticalDamage) {
        return;
    }
    hit.newDeal = NVitalDealType::CriticalDamage;
    const NAbilityBase* ability = hit.other->m_Ability.Get();
    // A hitting unit without an ability still makes the hit critical, with no extra damage.
    // Otherwise 200 AD with a share of 50 adds 100 to the handed-on AD.
    const float fatal = ability ? ability->GetTotalFatalDamagePersentMax() : 0.0f;
    hit.newAd = eng::SaturateCast<int>(Sum(hit.newAd, Floor(static_cast<float>(hit.ad) * fatal * 0.01f)));
}

// ---- death prevention and counters ----

// A hit larger than the owner's life is cut so that it leaves 1 HP (nothing at 1 HP or less).
void Cap(const NBuffInstance& inst, NBuffHookHit& hit) {
    const NPlayer* owner = Steps::Carrier(inst);
    if (!owner || !owner->m_Ability) {
        return;
    }
    // Measures the handed-on parts, not the incoming ones, so cuts and raises already made count
    // towards the limit.
    const std::int64_t hp = owner->m_Ability->Hp();
    if (Sum(hit.newAd, hit.newAp) <= hp) {
        return;
    }
    // The whole remaining hit is put on AD and AP is cleared, so the sum is exact. At 100 HP, 80
    // AD and 60 AP make 140 and become 99 and 0; at 1 HP both become 0.
    hit.newAd = hp >= 2 ? eng::SaturateCast<int>(hp - 1) : 0;
    hit.newAp = 0;
    OwnPopup(inst, 0, inst.GetDealType(), false);
}

// SummonDeath's counter: the caster strikes back at the attacker with a share of the hit.
void SummonDeath(const NBuffInstance& inst, NBuffHookHit& hit) {
    // Taken from the incoming total, so the strength of the counter does not depend on how far Cap
    // reduces the hit. Counters below 1 are skipped, because a forced amount of 0 would deal the
    // full skill damage.
    const int counter = Hooks::Pct(hit.Total(), inst.GetBuffPersent());
    NPlayer* caster = inst.CastPlayer();
    if (counter >= 1 && hit.other && caster && !Hooks::DryRun()) {
        const NBuffSteps::Hit back =
            Steps::SkillDamage(inst, *caster, hit.other, counter, false, nullptr, nullptr);
        if (back.Sum() >= 1) {
            hit.other->TakeDamage(inst.GetDealType(), 0, eng::SaturateCast<int>(back.Sum()), true, caster,
                                  inst.BySkillInst(), true);
            Hooks::Popup(inst, hit.other, eng::SaturateCast<int>(back.Sum()), NVitalDealType::DeBuff, false);
        }
    }
    // Runs whether or not a counter was struck, in dry runs too, so a preview shows the capped
    // hit.
    Cap(inst, hit);
}

// The counters measured by the attacker's own skill against the owner and dealt back to the attacker.
void CounterBack(const NBuffInstance& inst, const NBuffHookHit& hit, int amount) {
    // The amount test is what keeps a forced 0, meaning the whole skill, from being measured. It
    // also checks the dry run itself, so callers may call it in either case.
    NPlayer* owner = Steps::Carrier(inst);
    if (amount <= 0 || Hooks::DryRun() || !owner || !hit.other) {
        return;
    }
    const int back = eng::SaturateCast<int>(AttackerMeasure(hit, owner, amount).Sum());
    // The measured AD and AP are added together and dealt as one magic part.
    hit.other->TakeDamage(NVitalDealType::ApDamage, 0, back, false, owner, inst.BySkillInst(), true);
    OwnPopup(inst, back, NVitalDealType::DeBuff, false);
}

void SoulAura(const NBuffInstance& inst, NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    // Hits from the owner's own team and base attacks are ignored, so friendly damage neither
    // triggers a counter nor heals.
    if (hit.ap < 1 || !hit.other || !owner || owner->GetTeamFlag() == hit.other->GetTeamFlag() ||
        !hit.IsSkillHit()) {
        return;
    }
    const float most = inst.GetBuffMax();
    // Counter and heal are each held to the same maximum. A hit of 500 with P 40, C 20 and a
    // maximum of 150 gives a counter of 200, held to 150, and a heal of 100.
    CounterBack(inst, hit, UpToMax(Hooks::Pct(hit.Total(), inst.GetBuffPersent()), most));
    const int heal = UpToMax(Hooks::Pct(hit.Total(), inst.GetBuffCondition()), most);
    if (heal <= 0 || Hooks::DryRun() || !owner->m_Ability) {
        return;
    }
    // The heal is passed as a negative AD amount. When recovery is not allowed, a text takes its
    // place; the counter above has been dealt either way.
    if (owner->m_Ability->GetRecoverEnableState(heal)) {
        owner->TakeDamage(NVitalDealType::Recover, -heal, 0, false, inst.CastPlayer(), inst.BySkillInst(),
                          true);
    } else {
        Hooks::TextPopup(inst, owner, "Bf_NotRecover", heal);
    }
}

// Wider than SoulAura: it asks for no magic part and makes no team test. The hit itself is not
// reduced, as the const reference shows.
void Decompose(const NBuffInstance& inst, const NBuffHookHit& hit) {
    if (!hit.skillInst || hit.Total() < 1 || !hit.other) {
        return;
    }
    CounterBack(inst, hit, UpToMax(Hooks::Pct(hit.Total(), inst.GetBuffPersent()), inst.GetBuffMax()));
}

// LightningShield: the owner strikes back at a magic skill's attacker and drains its mana.
void LightningShield(const NBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* owner = Steps::Carrier(inst);
    // Leaves early in a dry run because this handler changes nothing in the hit; all it does is
    // strike back and drain.
    if (hit.ap < 1 || !hit.other || !hit.IsSkillHit() || Hooks::DryRun()) {
        return;
    }
    const int counter = UpToMax(Hooks::Pct(hit.Total(), inst.GetBuffPersent()), inst.GetBuffMax());
    // A forced amount of 0 would be the skill's whole damage: nothing is struck back below 1.
    if (counter >= 1 && owner) {
        // Measured with the owner as the dealer, unlike CounterBack, which measures with the skill
        // of the unit that hit.
        const NBuffSteps::Hit back =
            Steps::SkillDamage(inst, *owner, hit.other, counter, false, nullptr, nullptr);
        if (back.Sum() > 0) {
            hit.other->TakeDamage(NVitalDealType::ApDamage, back.ad, back.ap, false, owner,
                                  inst.BySkillInst(), true);
            OwnPopup(inst, eng::SaturateCast<int>(back.Sum()), NVitalDealType::Buff, false);
        }
    }
    // The drain does not depend on the counter: it happens even when the counter was below 1 or
    // measured nothing.
    const NAbilityBase* ability = hit.other->m_Ability.Get();
    if (!ability || ability->Mana() < 1) {
        return;
    }
    const int mana = ability->Mana();
    // Takes no more than the target has: a value of 5 against 3 mana drains 3.
    const int drain = Floor(inst.GetBuffValue()) < mana ? Floor(inst.GetBuffValue()) : mana;
    // The lowest int has no positive counterpart, so negating it would overflow; the largest int
    // is used in its place.
    Hooks::AddMana(*hit.other,
                   drain == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -drain);
    Hooks::Popup(inst, hit.other, drain, NVitalDealType::DeBuff, false);
}

// ---- charge shields ----

// Spends the first charge; false when the buff had none (it is then consumed).
bool SpendCharge(NBuffInstance& inst) {
    // The effect list doubles as the charge counter, one entry for each charge. An empty list
    // means there is nothing to spend, and the buff ends without touching the hit.
    if (inst.m_InitEffectList.empty()) {
        Hooks::Consume(inst);
        return false;
    }
    // Reports a charge without removing it, so a preview shows the shield working and the real hit
    // still finds the charge.
    if (Hooks::DryRun()) {
        return true;
    }
    if (eng::SceneObject* charge = inst.m_InitEffectList.front().Get()) {
        inst.ClearInitEffect(charge);
    } else {
        // An entry whose scene object is gone has nothing to clear, but it still counts as a
        // charge and is erased by hand. Left in place it would be found at the front again on the
        // next hit.
        inst.m_InitEffectList.erase(inst.m_InitEffectList.begin());
    }
    return true;
}

// Called after the effects of the shield, so the last charge serves its hit in full before the
// buff ends. In a dry run no charge has been removed and the list is still filled.
void ConsumeWhenSpent(NBuffInstance& inst) {
    if (inst.m_InitEffectList.empty()) {
        Hooks::Consume(inst);
    }
}

// The share of AP a charge turns away; the hit keeps the rest.
int TurnAway(const NBuffInstance& inst, NBuffHookHit& hit) {
    // With 120 AP and P 50, 60 are turned away and 60 remain. The caller gets the full share back
    // to deal it elsewhere.
    const int away = Hooks::Pct(hit.ap, inst.GetBuffPersent());
    hit.newAp = ZeroTo(static_cast<std::int64_t>(hit.ap) - away, hit.ap);
    return away;
}

void BoomerangShield(NBuffInstance& inst, NBuffHookHit& hit) {
    // SpendCharge must stay last in the condition: a hit without AP, or without a unit to throw
    // the damage back at, then costs no charge.
    if (hit.ap < 1 || !hit.other || !SpendCharge(inst)) {
        return;
    }
    const int away = TurnAway(inst, hit);
    if (away > 0 && !Hooks::DryRun()) {
        hit.other->TakeDamage(inst.GetDealType(), 0, away, true, Steps::Carrier(inst), inst.BySkillInst(),
                              true);
        OwnPopup(inst, away, NVitalDealType::Buff, false);
    }
    ConsumeWhenSpent(inst);
}

void AntiMagic86(NBuffInstance& inst, NBuffHookHit& hit) {
    // Asks for no hitting unit, so a hit without one still costs a charge and is weakened; the
    // part turned back is checked separately below.
    if (hit.ap < 1 || !SpendCharge(inst)) {
        return;
    }
    const int away = TurnAway(inst, hit);
    NPlayer* owner = Steps::Carrier(inst);
    if (away > 0 && !Hooks::DryRun() && owner) {
        const std::shared_ptr<const NBuffTypeData>& type = inst.BuffTypeData();
        // The shot belongs to the active form alone and needs projectile data. Its damage comes
        // from the buff's own skill and not from the part turned away.
        if (inst.BuffActivate() && type && type->ProjData()) {
            const NBuffSteps::Hit own = Steps::SkillDamage(inst, *owner, nullptr, 0, false, nullptr, nullptr);
            eng::SceneObject* shot = inst.SpawnProj(owner->GetHitPosition(), true,
                                                    eng::SaturateCast<int>(own.Sum()), NApplyType::Enemy);
            inst.m_InitProj = eng::Ref<eng::SceneObject>(shot);
            if (shot) {
                shot->SetRotation(owner->Owner().Rotation());
            }
        }
        // The turned-away part meets the attacker's own before-hit buffs, which may turn it again.
        if (hit.other && hit.other->m_Ability) {
            // Filled by the call below. The damage dealt back is what the other unit's buffs let
            // through, and if they reduce it to nothing no damage is dealt.
            int ad = 0;
            int ap = 0;
            NVitalDealType deal = NVitalDealType::None;
            hit.other->m_Ability->OnBuffNotify_TryOnHitDamage(inst.CastPlayer(), inst.BySkillInst(), 0, away,
                                                              NVitalDealType::None, ad, ap, deal);
            if (Sum(ad, ap) > 0) {
                hit.other->TakeDamage(NVitalDealType::ApDamage, ad, ap, false, owner, inst.BySkillInst(),
                                      true);
            }
        }
        OwnPopup(inst, away, NVitalDealType::Buff, false);
    }
    ConsumeWhenSpent(inst);
}

// ---- delayed damage and heal ----

// Part of a magic skill's hit goes into the owner's active copy of the row, which pays it out over the
// buff's time (IW_DelayDeath takes it out of the hit now; IA_DelayHeal leaves the hit and heals it back).
void Delay(NBuffType kind, NBuffInstance& inst, NBuffHookHit& hit) {
    const NSkillData* skill = hit.SkillRow();
    // Relies on the order of NDamageType: every type from Ap to Super counts as magic, so moving
    // or inserting an enumerator changes which hits are delayed.
    const bool magic =
        skill && skill->m_DamageType >= NDamageType::Ap && skill->m_DamageType <= NDamageType::Super;
    if (!hit.skillInst || inst.BuffActivate() || hit.ap < 1 || !magic) {
        return;
    }
    const int delayed = Hooks::Pct(hit.ap, inst.GetBuffPersent());
    // Done before the dry-run exit, so a preview shows the lowered hit. For IA_DelayHeal the hit
    // keeps its AP: of 100 AP with P 40, the first kind passes on 60 and the second 100, and both
    // store a measure of 40.
    if (kind == NBuffType::IW_DelayDeath) {
        hit.newAp = eng::SaturateCast<int>(static_cast<std::int64_t>(hit.ap) - delayed);
    }
    // A forced amount of 0 would measure the skill's whole damage: nothing below 1 is delayed.
    NPlayer* owner = Steps::Carrier(inst);
    if (delayed < 1 || Hooks::DryRun() || !owner || !owner->m_Ability) {
        return;
    }
    const std::int64_t measured = AttackerMeasure(hit, owner, delayed).Sum();
    NAbilityBase& ability = *owner->m_Ability;
    // Looked up before the copy is added, because the clock of the running one has to be read
    // while it is still as it was.
    const std::shared_ptr<NBuffInstance> running = ability.FindBuffInst(inst.BuffData().get(), true);
    const float clock = running ? running->ProcTimeSec() : 0.0f;
    const std::shared_ptr<NBuffInstance> copy =
        ability.AddBuffInstance(inst.CastPlayer(), inst.TargetPlayer(), inst.BuffData(), inst.BySkillInst(),
                                inst.ByItemInst(), eng::Vector3{0.0f}, true, false);
    if (!copy) {
        return;
    }
    copy->SetProcTime(0.0f);
    // Adds to what is still waiting, so several hits share one store. The rate below is worked out
    // anew from the sum: 300 over a time of 5 gives 60, and another 200 makes 500 and a rate of
    // 100. A time of 0 puts everything into one payment.
    copy->m_BuffValue += static_cast<float>(measured);
    const float time = inst.GetBuffTime();
    copy->m_BuffValue1 =
        time > 0.0f ? static_cast<float>(Hooks::HalfEven(copy->m_BuffValue / time)) : copy->m_BuffValue;
    // Puts back the clock saved above, so steady hits cannot keep pushing the next payment away.
    if (running) {
        copy->SetProcTimeSec(clock);
    }
}

// ---- adaptive defences ----

// The key a watcher learns from a qualifying hit: the attacker's card group for base attacks
// (IA_AdaptedBaseAtt), the skill's index for other skills (IA_AdaptedSkill); none when the hit does not
// qualify.
std::optional<int> AdaptedKey(NBuffType kind, const NBuffInstance& inst, const NBuffHookHit& hit) {
    const NSkillData* skill = hit.SkillRow();
    // Damage from the owner itself teaches nothing, and neither does a hit without a skill row.
    if (hit.Total() < 1 || !hit.other || hit.other == Steps::Carrier(inst) || !skill) {
        return std::nullopt;
    }
    if (kind == NBuffType::IA_AdaptedSkill) {
        return hit.IsSkillHit() ? std::optional<int>(skill->m_SkillIndex) : std::nullopt;
    }
    const NCardInstance* card = hit.other->CardInst();
    if (!hit.IsBaseAttack() || !card || !card->CardData()) {
        return std::nullopt;
    }
    return card->CardData()->m_CardGroup;
}

void AdaptedCut(NBuffInstance& inst, NBuffHookHit& hit) {
    const int cut = CutEachPart(inst, hit);
    ActOnOwner(inst);
    OwnPopup(inst, cut, NVitalDealType::Buff, true);
}

// The inactive watcher learns first and defends later: a hit with a new key just stores it, and
// the next hit with the same key puts up the active copy that cuts. Another key in between
// replaces the stored one, so the count starts again.
void Adapted(NBuffType kind, NBuffInstance& inst, NBuffHookHit& hit) {
    const std::optional<int> key = AdaptedKey(kind, inst, hit);
    if (!key) {
        return;
    }
    // The key is stored in a float field, so it is turned back into a whole number before it is
    // compared.
    const bool known = Hooks::HalfEven(inst.m_BuffValue1) == *key;
    // The active copy does not learn: it cuts hits with the key it was given and lets others
    // through for as long as it lasts.
    if (inst.BuffActivate()) {
        if (known) {
            AdaptedCut(inst, hit);
        }
        return;
    }
    if (!Hooks::CoolTest(inst)) {
        return;
    }
    if (!known) {
        if (!Hooks::DryRun()) {
            inst.m_BuffValue1 = static_cast<float>(*key);
        }
        return;
    }
    Hooks::CoolProc(inst);
    NPlayer* owner = Steps::Carrier(inst);
    NAbilityBase* ability = owner ? owner->m_Ability.Get() : nullptr;
    if (!ability || !inst.BuffData() || !ability->GetBuffEnableState(inst.BuffData().get())) {
        return;
    }
    if (Hooks::DryRun()) {
        // The active copy the watcher would put up softens this hit by the same row's numbers.
        AdaptedCut(inst, hit);
        return;
    }
    const std::shared_ptr<NBuffInstance> copy = UpdateSteps::AddActiveCopy(inst, *owner, false);
    if (!copy) {
        return;
    }
    // Must be set before the notification below, since the copy compares the hit with this field
    // and would otherwise not recognise it.
    copy->m_BuffValue1 = static_cast<float>(*key);
    // Lets the new copy answer the hit that raised it. The watcher makes no cut of its own here,
    // or the hit would be reduced twice.
    copy->OnBuffNotify_TryOnHitDamage(hit.other, hit.skillInst, hit.ad, hit.ap, hit.deal, hit.proj, hit.exp,
                                      hit.newAd, hit.newAp, hit.newDeal);
}

// ---- a cut with a jump to cover ----

void JumpToCover(NBuffInstance& inst, NBuffHookHit& hit) {
    // Base attacks do not trigger the jump, and the buff's own skill has to be ready, because it
    // is used below.
    if (!hit.skillInst || hit.Total() < 1 || !hit.IsSkillHit() || !inst.BySkillInst() ||
        !UpdateSteps::SkillReady(inst)) {
        return;
    }
    // Comes before the dry-run exit, so a preview shows the reduced hit while the unit stays where
    // it is.
    CutBoth(inst, hit);
    NPlayer* owner = Steps::Carrier(inst);
    if (Hooks::DryRun() || !owner) {
        return;
    }
    if (owner->m_Ability && inst.BuffData() && owner->m_Ability->GetBuffEnableState(inst.BuffData().get())) {
        UpdateSteps::AddActiveCopy(inst, *owner, false);
    }
    UpdateSteps::UseSkill(inst);
    // Taken before the move: the effect, the search for allies and the sidestep all start from the
    // place where the unit was hit.
    const eng::Vector3 here = owner->Owner().Position();
    if (eng::SceneObject* effect = UpdateSteps::ActEffect(inst, owner, false, false)) {
        effect->SetPosition(here);
    }
    NCardManager* side = Steps::SideManager(*owner);
    if (!side) {
        return;
    }
    const std::vector<eng::Ref<NPlayer>> allies = UpdateSteps::UnitsInRadiusExcept(side, here, 0.0f, owner);
    // Takes the first entry as the nearest unit, so this depends on the order in which the list is
    // returned.
    const NPlayer* nearest = allies.empty() ? nullptr : allies.front().Get();
    eng::Vector3 to;
    if (nearest) {
        // Two units behind the ally, measured against the direction it faces.
        to = nearest->Owner().Position() - nearest->Owner().Forward() * 2.0f;
    } else {
        // With no ally to hide behind, the sign of the axis picks a side at random. Facing (0, 0,
        // 1), the cross product with the upward axis is (-1, 0, 0), so the unit moves two to one
        // side; the downward axis gives the other.
        const eng::Vector3 axis = eng::Random::Range(-1.0f, 1.0f) > 0.0f ? eng::Vector3{0.0f, 1.0f, 0.0f}
                                                                         : eng::Vector3{0.0f, -1.0f, 0.0f};
        to = here + eng::Cross(owner->Owner().Forward(), axis) * 2.0f;
    }
    // The target may lie off the walkable ground, so it is passed through AttachNavGround before
    // the unit is placed.
    owner->SetPosition(owner->AttachNavGround(to));
}

// ---- the kinds ----

constexpr std::array kOtherKinds{
    T::DragonSkin,        T::LightShield,        T::Injury,
    T::AwSuckApDmg,       T::AwSuckCriDmg,       T::AwSuckStatic,
    T::IH_StaticReduce,   T::IA_BlockCritical,   T::IA_CriCounter,
    T::PainBear,          T::EnemyAssault,       T::BlackBrush,
    T::SteelWill,         T::SoulFragments,      T::DeepSolitude,
    T::CriticalOnHit,     T::CriticalOwnerOnHit, T::BloodSmearedSword,
    T::IW_WeakExposure,   T::Immortality,        T::SummonDeath,
    T::SoulAura,          T::Decompose,          T::LightningShield,
    T::BoomerangShield,   T::AntiMagic86,        T::IW_DelayDeath,
    T::IA_DelayHeal,      T::IA_AdaptedBaseAtt,  T::IA_AdaptedSkill,
    T::CollabHeroCSkill1,
};

// Joins both lists at compile time, and the size is their sum, so every slot is filled. A new
// table row is included by itself; a new case in TryOnHitDamage has to be added to kOtherKinds by
// hand.
constexpr auto kKinds = [] {
    std::array<NBuffType, kScaleRows.size() + kOtherKinds.size()> kinds{};
    std::size_t at = 0;
    for (const ScaleRow& row : kScaleRows) {
        kinds[at++] = row.kind;
    }
    for (const NBuffType kind : kOtherKinds) {
        kinds[at++] = kind;
    }
    return kinds;
}();

}  // namespace

// The span points at a constant with static storage, so callers may keep it.
std::span<const NBuffType> NIncomingScalingHooks::Kinds() {
    return kKinds;
}

// The result tells whether the kind belongs to this family, not whether the hit was changed: a
// handler that leaves at its first test still yields true.
bool NIncomingScalingHooks::TryOnHitDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit) {
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case T::DragonSkin:
            DragonSkin(inst, hit);
            return true;
        case T::LightShield:
            LightShield(inst, hit);
            return true;
        case T::Injury:
            Injury(inst, hit);
            return true;
        case T::AwSuckApDmg:
        case T::AwSuckCriDmg:
        case T::AwSuckStatic:
            CoolCut(kind, inst, hit);
            return true;
        case T::IH_StaticReduce:
            StaticReduce(inst, hit);
            return true;
        case T::IA_BlockCritical:
            BlockCritical(inst, hit);
            return true;
        case T::IA_CriCounter:
            CriCounter(inst, hit);
            return true;
        case T::PainBear:
            PainBear(inst, hit);
            return true;
        case T::EnemyAssault:
            EnemyAssault(inst, hit);
            return true;
        case T::BlackBrush:
            BlackBrush(inst, hit);
            return true;
        case T::SteelWill:
            SteelWill(inst, hit);
            return true;
        case T::SoulFragments:
            SoulFragments(inst, hit);
            return true;
        case T::DeepSolitude:
            DeepSolitude(inst, hit);
            return true;
        case T::CriticalOnHit:
        case T::CriticalOwnerOnHit:
        case T::BloodSmearedSword:
        case T::IW_WeakExposure:
            Critical(kind, inst, hit);
            return true;
        case T::Immortality:
            Cap(inst, hit);
            return true;
        case T::SummonDeath:
            SummonDeath(inst, hit);
            return true;
        case T::SoulAura:
            SoulAura(inst, hit);
            return true;
        case T::Decompose:
            Decompose(inst, hit);
            return true;
        case T::LightningShield:
            LightningShield(inst, hit);
            return true;
        case T::BoomerangShield:
            BoomerangShield(inst, hit);
            return true;
        case T::AntiMagic86:
            AntiMagic86(inst, hit);
            return true;
        case T::IW_DelayDeath:
        case T::IA_DelayHeal:
            Delay(kind, inst, hit);
            return true;
        case T::IA_AdaptedBaseAtt:
        case T::IA_AdaptedSkill:
            Adapted(kind, inst, hit);
            return true;
        case T::CollabHeroCSkill1:
            JumpToCover(inst, hit);
            return true;
        default:
            break;
    }
    // Tried after the switch, so a kind with its own handler takes precedence over a row of the
    // same kind.
    if (const ScaleRow* row = ScaleRowOf(kind)) {
        Scale(*row, inst, hit);
        return true;
    }
    return false;
}
