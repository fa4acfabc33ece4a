#include "client/battle/buffhooks/NHitUnitHooks.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDamageType.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Hooks = NBuffHookSteps;
using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Hit = NBuffSteps::Hit;

// One hit as the hit unit's buff hears it: the unit, and the hit's parts summed wide (two parts near the
// int limit must not wrap into a heal).
struct Heard {
    NRealTurnBuffInstance& inst;
    const NBuffHookHit& hit;
    NPlayer& unit;
    std::int64_t damage = 0;

    bool Hurt() const { return damage >= 1; }
    bool Healed() const { return damage < 0; }
    int Damage() const { return eng::SaturateCast<int>(damage); }
    NPlayer* Attacker() const { return hit.other; }
    // An attacker other than the buff's own unit.
    NPlayer* OtherAttacker() const { return hit.other != &unit ? hit.other : nullptr; }
    bool Active() const { return inst.BuffActivate(); }
    bool Passive() const { return !inst.BuffActivate(); }
    // The hit's damage type; None without a skill row.
    NDamageType DamageType() const {
        const NSkillData* row = hit.SkillRow();
        return row ? row->m_DamageType : NDamageType::None;
    }
    // The hit's skill and the applying skill are both there and of different skill rows.
    bool OtherSkillRow() const {
        const NSkillData* row = hit.SkillRow();
        const NSkillData* own = inst.BySkillData();
        return row && own && row->m_SkillIndex != own->m_SkillIndex;
    }
};

// An amount times a fraction already formed (percent x 0.01), in single precision, toward zero.
int TruncTimes(int amount, float fraction) {
    return NWholeNumber::Truncate<int>(static_cast<float>(amount) * fraction);
}

int Fraction(const NBuffInstance& inst, int amount) {
    return TruncTimes(amount, inst.GetBuffPersent() * 0.01f);
}

int MaxOf(const NBuffInstance& inst) {
    return NWholeNumber::Truncate<int>(inst.GetBuffMax());
}

// The element of a unit's hero row; None without a hero or row.
NAttribute HeroElement(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return row ? row->m_Attribute : NAttribute::None;
}

// Damage dealt with the applying skill and an explicit printing choice.
void DealTo(const NBuffInstance& inst, NPlayer& to, NVitalDealType deal, int ad, int ap, bool notify,
            NPlayer* attacker, bool print = true) {
    to.TakeDamage(deal, ad, ap, notify, attacker, inst.BySkillInst(), print);
}

// The buff-damage pass: a unit's before-hit hooks asked about an amount the buff deals, with the buff's
// caster as attacker and the applying skill.
Hit BuffDamagePass(const NBuffInstance& inst, NPlayer& on, Hit in) {
    Hit out = in;
    if (NAbilityBase* ability = on.m_Ability.Get()) {
        ability->OnBuffNotify_TryOnHitDamage(inst.CastPlayer(), inst.BySkillInst(), in.ad, in.ap, in.dealType,
                                             out.ad, out.ap, out.dealType);
    }
    return out;
}

// A buff row added to a unit with the applying skill, notified; the caster, bound unit, item and position as
// the case names them.
std::shared_ptr<NBuffInstance> AddTo(const NBuffInstance& inst, NPlayer& on, NPlayer* caster, NPlayer* bound,
                                     const std::shared_ptr<const NBuffData>& row, bool withItem,
                                     const eng::Vector3& pos, bool active) {
    NAbilityBase* ability = on.m_Ability.Get();
    if (!ability || !row) {
        return nullptr;
    }
    return ability->AddBuffInstance(caster, bound, row, inst.BySkillInst(),
                                    withItem ? inst.ByItemInst() : nullptr, pos, active, true);
}

// ---- counters, reflections and shared damage ----

// Counters from the attacker's own hit: a share of its AD sent back through the attacker's before-hit hooks.
// CounterAttack fires by chance and deals what the hooks left; Response always and deals its base amount
// whenever the hooks left at least 1.
void Counter(const Heard& h, bool byChance) {
    NPlayer* attacker = h.OtherAttacker();
    NAbilityBase* ability = h.unit.m_Ability.Get();
    if (!attacker || !h.Hurt() || !ability || !h.inst.BuffData()) {
        return;
    }
    if (byChance) {
        const float condition = h.inst.BuffData()->m_BuffCondition;
        if (!(condition > 0.0f) || !NUtil::TestChance(condition * 0.01f)) {
            return;
        }
    }
    const float v = ability->GetTotalBuffValue(*h.inst.BuffData(), h.inst.BySkillInst().get(),
                                               h.inst.ByItemInst().get(), nullptr);
    const int base = NWholeNumber::Truncate<int>(static_cast<float>(h.hit.ad) * (v / 100.0f));
    const Hit passed = BuffDamagePass(h.inst, *attacker, {0, base, NVitalDealType::Buff});
    const int shown = eng::SaturateCast<int>(passed.Sum());
    if (passed.Sum() >= 1) {
        const NSkillData* own = h.inst.BySkillData();
        const bool adSkill = own && own->m_DamageType == NDamageType::Ad;
        // A counter of any other skill deals the whole of what it shows, as AD: its AD part alone is 0
        // unless a hook moved the amount there.
        const int ad = adSkill ? 0 : (byChance ? shown : base);
        const int ap = adSkill ? (byChance ? passed.ap : base) : 0;
        DealTo(h.inst, *attacker, h.inst.GetDealType(), ad, ap, false, attacker);
    }
    Hooks::Popup(h.inst, &h.unit, shown, h.inst.GetDealType(), false);
}

// Which part of the hit a reflection answers.
enum class Part : std::uint8_t { Ad, Ap, Damage, Either };

int PartOf(const Heard& h, Part part) {
    switch (part) {
        case Part::Ad:
            return h.hit.ad;
        case Part::Ap:
            return h.hit.ap;
        case Part::Damage:
        case Part::Either:
            break;
    }
    return h.Damage();
}

bool PartHeard(const Heard& h, Part part) {
    switch (part) {
        case Part::Ad:
            return h.hit.ad >= 1;
        case Part::Ap:
            return h.hit.ap >= 1;
        case Part::Damage:
            return h.Hurt();
        case Part::Either:
            break;
    }
    return h.hit.ad >= 1 || h.hit.ap >= 1;
}

// Reflections through a fresh hit of the unit's item skill on the attacker (no buff hooks; affinity and the
// attacker's armour or resist apply).
struct FreshReflect {
    NBuffType kind;
    Part part;
    // DamageReflect: needs the caster, credits it with the applying skill and shows the amount over it.
    // The item kinds credit nobody with the item skill and show 0 over the unit.
    bool byCaster;
};
constexpr FreshReflect kFreshReflects[] = {
    {NBuffType::DamageReflect, Part::Damage, true},
    {NBuffType::ItemAdReflect, Part::Ad, false},
    {NBuffType::ItemApReflect, Part::Ap, false},
};

void Reflect(const Heard& h, const FreshReflect& row) {
    NPlayer* caster = h.inst.CastPlayer();
    NPlayer* attacker = h.OtherAttacker();
    NAbilityBase* ability = h.unit.m_Ability.Get();
    if ((row.byCaster && !caster) || !attacker || !ability || !PartHeard(h, row.part)) {
        return;
    }
    const int amount = Fraction(h.inst, PartOf(h, row.part));
    if (amount < 1) {
        return;
    }
    Hit fresh;
    h.unit.GetTotalSkillDamage(ability->ItemSkillAp(), attacker, fresh.ad, fresh.ap, fresh.dealType, nullptr,
                               nullptr, amount, false);
    if (fresh.Sum() >= 1) {
        attacker->TakeDamage(h.inst.GetDealType(), fresh.ad, fresh.ap, false, row.byCaster ? caster : nullptr,
                             row.byCaster ? h.inst.BySkillInst() : ability->ItemSkillAp(), true);
    }
    if (row.byCaster) {
        Hooks::Popup(h.inst, caster, amount, h.inst.GetDealType(), false);
    } else {
        Hooks::Popup(h.inst, &h.unit, 0, h.inst.GetDealType(), false);
    }
}

// Direct reflections: p% of a part sent to the attacker unchanged as a notified DeBuff hit.
struct DirectReflect {
    NBuffType kind;
    Part part;
    bool capped;       // held at the buff's max
    bool adSkillOnly;  // only hits of an Ad skill
    bool drainsMana;   // ElecShield: the attacker loses the buff's value in mana, shown over it
};
constexpr DirectReflect kDirectReflects[] = {
    {NBuffType::IT_AdReflectMax, Part::Ad, true, false, false},
    {NBuffType::IT_ApReflectMax, Part::Ap, true, false, false},
    {NBuffType::IT_AllReflectMax, Part::Either, true, false, false},
    {NBuffType::ElecShield, Part::Ap, true, false, true},
    {NBuffType::CollabHeroESkill1, Part::Damage, false, true, false},
};

void Reflect(const Heard& h, const DirectReflect& row) {
    NPlayer* attacker = h.Attacker();
    if (!attacker || !PartHeard(h, row.part) || (row.adSkillOnly && h.DamageType() != NDamageType::Ad)) {
        return;
    }
    int amount = Hooks::Pct(PartOf(h, row.part), h.inst.GetBuffPersent());
    if (row.capped) {
        amount = std::clamp(amount, 0, std::max(0, MaxOf(h.inst)));
    }
    // A share that rounds to nothing reflects nothing.
    if (amount < 1) {
        return;
    }
    DealTo(h.inst, *attacker, NVitalDealType::DeBuff, 0, amount, true, h.inst.CastPlayer());
    if (row.drainsMana) {
        const int drain = NWholeNumber::Truncate<int>(std::floor(h.inst.GetBuffValue()));
        Hooks::DrainMana(*attacker, drain);
        Hooks::Popup(h.inst, attacker, drain, NVitalDealType::Buff, false);
        return;
    }
    Hooks::Popup(h.inst, &h.unit, amount, NVitalDealType::Buff, false);
}

void StormCurtain(const Heard& h) {
    NPlayer* caster = h.inst.CastPlayer();
    NPlayer* attacker = h.OtherAttacker();
    if (!h.Active() || !caster || !attacker || !h.Hurt()) {
        return;
    }
    const float stacks = static_cast<float>(h.inst.OverlapCount()) + 1.0f;
    const int amount = NWholeNumber::Truncate<int>(static_cast<float>(h.Damage()) *
                                                   (h.inst.GetBuffPersent() * 0.01f) * stacks);
    if (amount < 1) {
        return;
    }
    DealTo(h.inst, *attacker, h.inst.GetDealType(), 0, amount, false, caster);
    Hooks::Popup(h.inst, caster, amount, h.inst.GetDealType(), false);
}

// The damage runs down the line of bound units from the second on, each unit's hooks passing on what they
// leave.
void WhipOfPain(const Heard& h) {
    const NBuffLine* line = h.inst.BuffLine();
    if (!h.Hurt() || !line) {
        return;
    }
    const std::vector<eng::Ref<NPlayer>> units = line->m_AttachPlayerList;
    Hit running{0, Hooks::Pct(h.Damage(), h.inst.GetBuffPersent()), NVitalDealType::None};
    for (std::size_t i = 1; i < units.size(); ++i) {
        NPlayer* next = units[i].Get();
        if (!next) {
            continue;
        }
        running = BuffDamagePass(h.inst, *next, running);
        if (running.Sum() >= 1) {
            const int amount = eng::SaturateCast<int>(running.Sum());
            DealTo(h.inst, *next, h.inst.GetDealType(), 0, amount, false, h.inst.CastPlayer());
            Hooks::Popup(h.inst, next, amount, h.inst.GetDealType(), false);
        }
    }
}

void MentalExtracting(const Heard& h) {
    NPlayer* bound = h.inst.TargetPlayer();
    if (!h.Hurt() || !h.Active() || !h.OtherSkillRow() || !bound) {
        return;
    }
    DealTo(h.inst, *bound, h.inst.GetDealType(), h.hit.ad, h.hit.ap, false, h.inst.CastPlayer());
}

void HuntingMark(const Heard& h) {
    if (!h.OtherSkillRow()) {
        return;
    }
    const std::int64_t extra = static_cast<std::int64_t>(Hooks::Pct(h.hit.ad, h.inst.GetBuffPersent())) +
                               Hooks::Pct(h.hit.ap, h.inst.GetBuffPersent());
    if (extra >= 1) {
        DealTo(h.inst, h.unit, h.inst.GetDealType(), 0, eng::SaturateCast<int>(extra), false,
               h.inst.CastPlayer());
    }
}

// The unit takes a share of the physical hit as a debuff, and the attacker is healed by that share.
void Dazzlement(const Heard& h) {
    NPlayer* attacker = h.Attacker();
    NAbilityBase* ability = h.unit.m_Ability.Get();
    if (h.hit.ad < 1 || !attacker || !ability) {
        return;
    }
    const int share = Hooks::Pct(h.hit.ad, h.inst.GetBuffPersent());
    if (ability->GetDeBuffEnableState(nullptr, false, h.inst.BuffData(), h.inst.BySkillInst(), true, 0, 0,
                                      false)) {
        DealTo(h.inst, h.unit, h.inst.GetDealType(), 0, share, false, h.inst.CastPlayer(), false);
        Hooks::Popup(h.inst, &h.unit, share, NVitalDealType::DeBuff, false);
    }
    Hooks::HealOrRefuse(h.inst, *attacker, share, {&h.unit, false}, attacker);
}

// The die: a base attack of an attacker whose element the die shows brings the caster's skill down on the
// unit.
void Interview(const Heard& h) {
    NPlayer* attacker = h.Attacker();
    NPlayer* caster = h.inst.CastPlayer();
    if (!h.hit.skillInst || !h.Active() || !h.Hurt() || !h.hit.IsBaseAttack() || !attacker ||
        static_cast<int>(HeroElement(attacker)) != Hooks::HalfEven(h.inst.m_BuffValue) || !caster) {
        return;
    }
    const Hit hit = Steps::SkillDamage(h.inst, *caster, &h.unit, 0, false, nullptr, nullptr);
    if (hit.Sum() >= 1) {
        Steps::Damage(h.inst, h.unit, h.inst.GetDealType(), hit.ad, hit.ap, true, caster);
    }
}

// A Water hit of another skill shatters the mark: the caster's skill strikes and the follow-up row lands.
void IceMark(const Heard& h) {
    if (!h.Hurt() || !h.hit.skillInst || h.hit.skillInst == h.inst.BySkillInst() ||
        h.DamageType() != NDamageType::Water) {
        return;
    }
    Hooks::Consume(h.inst);
    NPlayer* caster = h.inst.CastPlayer();
    if (!caster) {
        return;
    }
    const Hit hit = Steps::SkillDamage(h.inst, *caster, nullptr, 0, false, nullptr, nullptr);
    if (hit.Sum() > 0) {
        Steps::Damage(h.inst, h.unit, h.inst.GetDealType(), hit.ad, hit.ap, true, caster);
    }
    const std::shared_ptr<const NBuffData> row =
        h.inst.BuffData() ? Hooks::RowById(h.inst.BuffData()->m_BuffValue) : nullptr;
    if (row && Steps::DebuffTest(h.inst, h.unit, false, row)) {
        AddTo(h.inst, h.unit, caster, &h.unit, row, true, h.unit.Owner().Position(), false);
    }
}

// ---- heals, mana and shields ----

// What a heal of the hit unit asks of the hit, as flags.
enum Gate : std::uint16_t {
    kOtherAttacker = 1 << 0,  // an attacker other than the unit
    kHurt = 1 << 1,
    kEnabled = 1 << 2,       // the unit is Enable
    kSkillNotBase = 1 << 3,  // a skill whose row is not a base attack
    kMagicSkill = 1 << 4,    // a skill of Ap or an element (not Ad, Static or none)
    kPassive = 1 << 5,
    kFireAttacker = 1 << 6,  // an attacker with a hero whose row is Fire
};

// How a heal's amount is formed.
enum class HealAmount : std::uint8_t {
    ValueShareTrunc,   // trunc(damage x (total buff value x 0.01))
    ApShareTrunc,      // trunc(p% of AP)
    DamageShareEven,   // round-half-even(p% of damage)
    MissingLifeEven,   // round-half-even(percent x missing life x 0.01)
    DamageShareFloor,  // floor(p% of damage)
    ConditionShare,    // floor(damage x condition x 0.01), the stored value reset first
};

// What follows a heal that landed.
enum class AfterHeal : std::uint8_t { Nothing, AmountAsRecover, ZeroAsDealType };

struct HealRow {
    NBuffType kind;
    std::uint16_t gates;
    HealAmount amount;
    bool atLeastOne;  // a share below 1 heals nothing
    bool notify;      // the heal runs the hit hooks again
    AfterHeal after;
    bool refuseOverAttacker;  // the refusal shows over the attacker instead of the unit
};
constexpr HealRow kHeals[] = {
    {NBuffType::Dueler, kOtherAttacker | kHurt, HealAmount::ValueShareTrunc, false, false, AfterHeal::Nothing,
     false},
    {NBuffType::MapleStom, kOtherAttacker | kHurt, HealAmount::ApShareTrunc, true, false,
     AfterHeal::AmountAsRecover, false},
    {NBuffType::HealingFactor, kHurt, HealAmount::DamageShareEven, false, false, AfterHeal::ZeroAsDealType,
     true},
    {NBuffType::IS_LostGiant, kHurt | kMagicSkill, HealAmount::MissingLifeEven, false, false,
     AfterHeal::ZeroAsDealType, true},
    {NBuffType::Imperishable, kHurt | kEnabled | kSkillNotBase, HealAmount::DamageShareFloor, true, true,
     AfterHeal::Nothing, false},
    {NBuffType::AbsorptionOfSouls, kHurt | kEnabled | kSkillNotBase, HealAmount::DamageShareFloor, true, true,
     AfterHeal::Nothing, false},
    {NBuffType::HealingPower, kHurt | kEnabled | kSkillNotBase, HealAmount::ConditionShare, true, true,
     AfterHeal::Nothing, false},
    {NBuffType::HotHeart, kPassive | kEnabled | kHurt | kFireAttacker, HealAmount::DamageShareFloor, true,
     true, AfterHeal::Nothing, false},
};

bool IsMagic(NDamageType type) {
    return type == NDamageType::Ap || (type >= NDamageType::Fire && type <= NDamageType::Super);
}

bool GatesPass(const Heard& h, std::uint16_t gates) {
    const NPlayer* attacker = h.Attacker();
    return (!(gates & kOtherAttacker) || h.OtherAttacker()) && (!(gates & kHurt) || h.Hurt()) &&
           (!(gates & kEnabled) || Steps::IsEnabled(&h.unit)) &&
           (!(gates & kSkillNotBase) || (h.hit.skillInst && h.hit.IsSkillHit())) &&
           (!(gates & kMagicSkill) || (h.hit.skillInst && IsMagic(h.DamageType()) && h.hit.IsSkillHit())) &&
           (!(gates & kPassive) || h.Passive()) &&
           (!(gates & kFireAttacker) ||
            (attacker && attacker->CardInst() && HeroElement(attacker) == NAttribute::Fire));
}

int HealAmountOf(const Heard& h, HealAmount amount) {
    const float persent = h.inst.GetBuffPersent();
    switch (amount) {
        case HealAmount::ValueShareTrunc: {
            const NAbilityBase* ability = h.unit.m_Ability.Get();
            const float v = ability && h.inst.BuffData()
                                ? ability->GetTotalBuffValue(*h.inst.BuffData(), h.inst.BySkillInst().get(),
                                                             h.inst.ByItemInst().get(), nullptr)
                                : 0.0f;
            return TruncTimes(h.Damage(), v * 0.01f);
        }
        case HealAmount::ApShareTrunc:
            return Hooks::PctTrunc(h.hit.ap, persent);
        case HealAmount::DamageShareEven:
            return Hooks::HalfEven(static_cast<float>(h.Damage()) * persent * 0.01f);
        case HealAmount::MissingLifeEven: {
            const NAbilityBase* ability = h.unit.m_Ability.Get();
            const float missing =
                ability ? static_cast<float>(ability->GetTotalLifeMax(nullptr) - ability->Hp()) : 0.0f;
            return Hooks::HalfEven(persent * missing * 0.01f);
        }
        case HealAmount::DamageShareFloor:
            return Hooks::Pct(h.Damage(), persent);
        case HealAmount::ConditionShare:
            h.inst.m_BuffValue = 0.0f;
            return Hooks::Pct(h.Damage(), h.inst.GetBuffCondition());
    }
    return 0;
}

void HealUnit(const Heard& h, const HealRow& row) {
    if (!GatesPass(h, row.gates)) {
        return;
    }
    const int f = HealAmountOf(h, row.amount);
    if (row.atLeastOne && f < 1) {
        return;
    }
    NPlayer* refusalOn = row.refuseOverAttacker ? h.Attacker() : &h.unit;
    if (!Hooks::HealOrRefuse(h.inst, h.unit, f, {h.Attacker(), row.notify}, refusalOn)) {
        return;
    }
    switch (row.after) {
        case AfterHeal::Nothing:
            break;
        case AfterHeal::AmountAsRecover:
            Hooks::Popup(h.inst, &h.unit, f, NVitalDealType::Recover, false);
            break;
        case AfterHeal::ZeroAsDealType:
            Hooks::Popup(h.inst, &h.unit, 0, h.inst.GetDealType(), false);
            break;
    }
}

void LifeSuckBogs(const Heard& h) {
    NPlayer* caster = h.inst.CastPlayer();
    if ((h.hit.ad < 1 && h.hit.ap < 1) || !caster) {
        return;
    }
    const int f = eng::SaturateCast<int>(std::clamp<std::int64_t>(h.damage, 0, std::max(0, MaxOf(h.inst))));
    if (Hooks::HealOrRefuse(h.inst, *caster, f, {caster, false}, caster)) {
        Update::ActEffect(h.inst, caster, false, false);
    }
}

void HealToMana(const Heard& h) {
    if (!h.hit.skillInst || !h.Healed() || !h.hit.IsActiveSkillHit() || !Hooks::CoolProc(h.inst)) {
        return;
    }
    const std::int64_t healed = -h.damage;
    const int gain = std::clamp(Hooks::Pct(eng::SaturateCast<int>(healed), h.inst.GetBuffPersent()), 0,
                                std::max(0, MaxOf(h.inst)));
    Hooks::AddMana(h.unit, gain);
    Hooks::Popup(h.inst, &h.unit, gain, NVitalDealType::Buff, true);
}

// Mana drained from the hit unit: a share of its total mana on base attacks, or a share of the damage.
void ManaShock(const Heard& h, bool ofTotalMana) {
    const NAbilityBase* ability = h.unit.m_Ability.Get();
    if (!h.Hurt() || !ability || (ofTotalMana && !(h.hit.skillInst && h.hit.IsBaseAttack()))) {
        return;
    }
    const int v =
        Hooks::Pct(ofTotalMana ? ability->GetTotalManaMax(nullptr) : h.Damage(), h.inst.GetBuffPersent());
    Hooks::DrainMana(h.unit, v);
    Hooks::Popup(h.inst, &h.unit, v, h.inst.GetDealType(), false);
}

void CircleOfSoul(const Heard& h) {
    if (h.Hurt()) {
        h.inst.m_BuffValue += static_cast<float>(Hooks::Pct(h.Damage(), h.inst.GetBuffPersent()));
    }
}

// The shields: the buff's own row raised again as an active copy; the shield's behaviour is its other
// hooks'.
void LifeShield(const Heard& h, bool hpCondition) {
    const NAbilityBase* ability = h.unit.m_Ability.Get();
    if (!h.Passive() || !ability) {
        return;
    }
    if (hpCondition) {
        const float life = static_cast<float>(ability->GetTotalLifeMax(nullptr));
        if (!Hooks::CoolTest(h.inst) || h.hit.ap < 1 || !(life > 0.0f) ||
            !(static_cast<float>(ability->Hp()) / life <= h.inst.GetBuffCondition() * 0.01f)) {
            return;
        }
    } else if (!h.hit.skillInst || !h.Hurt() || !h.hit.IsSkillHit() || !Hooks::CoolTest(h.inst)) {
        return;
    }
    Hooks::CoolProc(h.inst);
    AddTo(h.inst, h.unit, h.inst.CastPlayer(), nullptr, h.inst.BuffData(), true, eng::Vector3{0.0f}, true);
}

void HealShield(const Heard& h) {
    const NAbilityBase* ability = h.unit.m_Ability.Get();
    if (!h.Passive() || !Hooks::CoolTest(h.inst) || !h.Healed() || !ability ||
        !ability->GetBuffEnableState(h.inst.BuffData().get())) {
        return;
    }
    const int value = Hooks::Pct(eng::SaturateCast<int>(-h.damage), h.inst.GetBuffPersent());
    if (auto copy = AddTo(h.inst, h.unit, h.inst.CastPlayer(), &h.unit, h.inst.BuffData(), true,
                          eng::Vector3{0.0f}, true)) {
        copy->m_BuffValue = static_cast<float>(value);
    }
}

// Heals of Use skills fill the shield, held at the buff's max. Only the carrier fills it: the shield copy
// hears the same heal, and answering it too would count every heal twice.
void HealAccumShield(const Heard& h) {
    if (!h.Passive() || !h.hit.skillInst || !h.Healed() || !h.hit.IsActiveSkillHit()) {
        return;
    }
    const int share = Hooks::Pct(eng::SaturateCast<int>(-h.damage), h.inst.GetBuffPersent());
    if (auto copy = AddTo(h.inst, h.unit, h.inst.CastPlayer(), h.Attacker(), h.inst.BuffData(), false,
                          eng::Vector3{0.0f}, true)) {
        const double held = static_cast<double>(share) + copy->m_BuffValue;
        copy->m_BuffValue = static_cast<float>(
            std::clamp(std::floor(held), 0.0, static_cast<double>(std::max(0, MaxOf(h.inst)))));
    }
}

// ---- breaking, counting, triggers and debuffs ----

bool IsSleepRow(const std::shared_ptr<const NBuffData>& row) {
    const auto type = row ? row->BuffTypeData() : nullptr;
    return type && (type->m_BuffType == NBuffType::KissOfSnake || type->m_BuffType == NBuffType::Sleep);
}

// The sleeps spend a pool of damage; the skill that put the unit to sleep, and any skill that puts units to
// sleep, never wake it.
void SleepPool(const Heard& h) {
    const NSkillData* row = h.hit.SkillRow();
    if (!h.Hurt() || !h.OtherSkillRow() || IsSleepRow(row->TarBuffData()) ||
        IsSleepRow(row->SelfBuffData())) {
        return;
    }
    h.inst.m_BuffValue -= static_cast<float>(h.damage);
    if (h.inst.m_BuffValue <= 0.0f) {
        Hooks::Consume(h.inst);
    }
}

// A heal of a Use skill cures the plague: its explosion stops applying the skill, and the buff ends.
void Cure(const Heard& h) {
    if (!h.hit.skillInst || !h.Healed() || !h.hit.IsActiveSkillHit()) {
        return;
    }
    if (eng::SceneObject* kept = h.inst.m_InitExplosion.Get()) {
        if (auto* explosion = kept->GetComponent<NExplosion>()) {
            explosion->m_EnableApplySkill = false;
        }
    }
    Hooks::Consume(h.inst);
}

void Irritation(const Heard& h) {
    if (!h.Passive() || !h.Hurt()) {
        return;
    }
    h.inst.m_BuffValue += static_cast<float>(h.damage);
    if (!Hooks::HitCounter(h.inst, 5)) {
        return;
    }
    if (auto copy = Hooks::Activate(h.inst)) {
        copy->m_BuffValue = h.inst.m_BuffValue * h.inst.GetBuffPersent() * 0.01f;
    }
}

// Base-attack hits counted to five, shown on the way; the fifth lands the follow-up row and ends the buff.
void SteelShock(const Heard& h) {
    if (!h.Hurt() || !h.hit.skillInst || !h.hit.IsBaseAttack()) {
        return;
    }
    h.inst.m_BuffValue += 1.0f;
    if (h.inst.m_BuffValue < 5.0f) {
        Hooks::Popup(h.inst, &h.unit, NWholeNumber::Truncate<int>(std::floor(h.inst.m_BuffValue)),
                     NVitalDealType::DeBuff, false);
        return;
    }
    const std::shared_ptr<const NBuffData> row =
        h.inst.BuffData() ? Hooks::RowById(h.inst.BuffData()->m_BuffValue) : nullptr;
    if (row && Steps::DebuffTest(h.inst, h.unit, false, row)) {
        AddTo(h.inst, h.unit, h.inst.CastPlayer(), &h.unit, row, true, h.unit.Owner().Position(), false);
    }
    h.inst.m_BuffValue = 0.0f;
    Hooks::Consume(h.inst);
}

void DevilShock(const Heard& h) {
    if (!h.hit.skillInst || !h.Active() || !h.Hurt() || h.DamageType() != NDamageType::Ad) {
        return;
    }
    if (h.inst.m_BuffValue1 == 0.0f) {
        AddTo(h.inst, h.unit, h.inst.CastPlayer(), &h.unit, h.inst.BuffData(), true, eng::Vector3{0.0f},
              true);
    }
    h.inst.m_BuffValue1 = 0.0f;
}

// Self-activation when struck: the buff's row again on its unit as an active copy.
struct SelfActivation {
    NBuffType kind;
    bool notAdHit;      // IndomitableWill: a hit not of an Ad skill
    bool skillHitOnly;  // a hit of a skill row that is not a base attack, on an enabled unit
    bool permitted;     // the applying skill may be used; its cool-down then starts
    bool lowLife;       // the unit's life share is at most the buff's percent; the copy at its position
    bool unitAsTarget;  // the copy is bound to the unit (else to nobody)
};
constexpr SelfActivation kSelfActivations[] = {
    {NBuffType::IndomitableWill, true, false, false, false, true},
    {NBuffType::IncarnationOfRevenge, false, true, false, false, false},
    {NBuffType::Sandbag, false, true, true, false, false},
    {NBuffType::FantasyVision, false, false, true, true, false},
};

void Activate(const Heard& h, const SelfActivation& row) {
    const NAbilityBase* ability = h.unit.m_Ability.Get();
    if (!h.Hurt() || !ability) {
        return;
    }
    if (row.notAdHit && (!h.hit.skillInst || h.DamageType() == NDamageType::Ad)) {
        return;
    }
    if (row.skillHitOnly && (!Steps::IsEnabled(&h.unit) || !h.hit.skillInst || !h.hit.IsSkillHit())) {
        return;
    }
    if (row.permitted && !Update::SkillReady(h.inst)) {
        return;
    }
    if (row.lowLife) {
        const std::int64_t life = ability->GetTotalLifeMax(nullptr);
        const double share = static_cast<double>(ability->Hp()) / static_cast<double>(life);
        if (life <= 0 || !(static_cast<float>(share) <= h.inst.GetBuffPersent() * 0.01f)) {
            return;
        }
    }
    if (row.permitted) {
        Update::UseSkill(h.inst);
    }
    eng::Vector3 pos{0.0f};
    if (row.lowLife) {
        h.inst.SetBuffPos(h.unit.Owner().Position());
        pos = h.inst.BuffPos();
    }
    if (!ability->GetBuffEnableState(h.inst.BuffData().get())) {
        return;
    }
    AddTo(h.inst, h.unit, h.inst.CastPlayer(), row.unitAsTarget ? &h.unit : nullptr, h.inst.BuffData(), true,
          pos, true);
}

// The unit answers a struck skill with the buff's explosion: on enemies (LastExplosion, a permitted skill
// used) or on its own side, scaled by the buff's value (DivinityWing, once per cool).
void AnswerExplosion(const Heard& h, bool onTeam) {
    if (!h.Hurt() || !h.hit.skillInst || !h.hit.IsSkillHit()) {
        return;
    }
    if (onTeam) {
        const NDamageType type = h.DamageType();
        if (type == NDamageType::Ad || type == NDamageType::Static || !Hooks::CoolProc(h.inst)) {
            return;
        }
    } else {
        if (!Update::SkillReady(h.inst)) {
            return;
        }
        Update::UseSkill(h.inst);
    }
    const Hit hit = Steps::SkillDamage(h.inst, h.unit, nullptr, 0, false, nullptr, nullptr);
    const eng::Vector3 at = h.unit.Owner().Position();
    const int param = eng::SaturateCast<int>(hit.Sum());
    if (!onTeam) {
        Steps::Explosion(h.inst, &h.unit, at, true, param, NApplyType::Enemy, false);
        return;
    }
    if (eng::SceneObject* explosion =
            Steps::Explosion(h.inst, &h.unit, at, true, param, NApplyType::Team, true)) {
        explosion->SetLocalScale(eng::Vector3{1.0f} * h.inst.GetBuffValue());
    }
}

void LifeWell(const Heard& h) {
    NPlayer* caster = h.inst.CastPlayer();
    if (!h.Active() || !h.Hurt() || !h.hit.skillInst || !h.hit.IsBaseAttack()) {
        return;
    }
    const int amount = Hooks::Pct(h.Damage(), h.inst.GetBuffPersent());
    if (amount < 1 || !caster) {
        return;
    }
    NBuffVolley::SpawnProjectileVolley(h.inst, caster, h.unit.GetHitPosition(), h.inst.BySkillInst(),
                                       NBuffVolley::Targets::OfAi(h.unit.m_Ai.Get()),
                                       static_cast<float>(amount), 0, NApplyType::None,
                                       NBuffVolley::kWaitTime);
}

// A struck skill sends the unit through the gate to the far side of the other side's nearest unit.
void RuneGate(const Heard& h) {
    NPlayer* attacker = h.Attacker();
    const NSkillData* row = h.hit.SkillRow();
    if (!h.hit.skillInst || !h.Hurt() || !row || !h.hit.IsSkillHit()) {
        return;
    }
    if (attacker && attacker->m_Ai && attacker->m_Ai->IsUltimateSkill(*row)) {
        return;
    }
    NCardManager* deck = NDeckManager::sm_Instance.Get();
    NCardManager* enemies = NEnemyManager::sm_Instance.Get();
    const int wave = enemies ? enemies->m_WaveIndex : 0;
    const bool user = h.unit.GetTeamFlag() == NTeamFlag::User;
    NCardManager* own = user ? deck : enemies;
    const NCardManager* spotSide = user ? enemies : deck;
    if (!own || !spotSide) {
        return;
    }
    const int spot = user ? wave : wave - 1;
    const eng::Vector3 spotPos = spotSide->GetSpotPos(spot);
    const eng::Quaternion spotRot = spotSide->GetSpotRot(spot);
    const NCardManager::PlayerList sorted = own->GetPlayerListSort(spotPos, false);
    const auto first = std::find_if(sorted.begin(), sorted.end(),
                                    [](const eng::Ref<NPlayer>& p) { return p.Get() != nullptr; });
    if (first == sorted.end()) {
        return;
    }
    const eng::Vector3 to =
        h.unit.AttachNavGround((*first)->Owner().Position() + spotRot * eng::Vectors::Forward);
    h.unit.SetPosition(to);
    Update::ActEffect(h.inst, &h.unit, false, false);
    Hooks::Popup(h.inst, &h.unit, 0, h.inst.GetDealType(), false);
}

void LanternDistortion(const Heard& h) {
    NPlayer* attacker = h.Attacker();
    eng::SceneObject* lantern = h.inst.m_InitExplosion.Get();
    if (!h.Hurt() || !h.Passive() || !attacker || !lantern) {
        return;
    }
    attacker->SetPosition(lantern->Position());
    Steps::Effect(h.inst, Steps::EffectPath::Begin, &attacker->Owner(), true, false);
}

void IceArmor(const Heard& h) {
    NPlayer* attacker = h.OtherAttacker();
    if (!h.Passive() || !attacker || h.hit.ap < 1) {
        return;
    }
    AddTo(h.inst, *attacker, &h.unit, attacker, h.inst.BuffData(), true, eng::Vector3{0.0f}, true);
}

// StoneSkin and ColdSkin put their row on an attacker that accepts it; StoneSkin only when hurt, and it is
// cast by the unit, ColdSkin by the buff's caster.
void Skin(const Heard& h, bool stone) {
    NPlayer* attacker = h.Attacker();
    if ((stone && !h.Hurt()) || !h.Passive() || !attacker ||
        !Steps::DebuffTest(h.inst, *attacker, true, h.inst.BuffData())) {
        return;
    }
    AddTo(h.inst, *attacker, stone ? &h.unit : h.inst.CastPlayer(), attacker, h.inst.BuffData(), false,
          eng::Vector3{0.0f}, true);
}

void SuckSoulFragment(const Heard& h) {
    NPlayer* caster = h.inst.CastPlayer();
    if (!h.Hurt() || !caster || h.Attacker() != caster || !h.hit.skillInst || !h.hit.IsBaseAttack()) {
        return;
    }
    if (auto copy =
            AddTo(h.inst, *caster, caster, caster, h.inst.BuffData(), true, eng::Vector3{0.0f}, true)) {
        copy->m_BuffValue = static_cast<float>(
            Hooks::HalfEven(static_cast<float>(h.unit.GetTotalLevel()) * h.inst.GetBuffPersent() * 0.01f));
    }
}

void SuperStrength(const Heard& h) {
    if (h.hit.ap < 1) {
        return;
    }
    AddTo(h.inst, h.unit, h.inst.CastPlayer(), h.inst.CastPlayer(), h.inst.BuffData(), true,
          eng::Vector3{0.0f}, false);
}

template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], NBuffType kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

void NHitUnitHooks::OnHitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit) {
    NPlayer* unit = Steps::Carrier(inst);
    // Only a hit that landed is answered; a preview lands nothing.
    if (!unit || !inst.BuffData() || !inst.BuffTypeData() || Hooks::DryRun()) {
        return;
    }
    const Heard h{inst, hit, *unit, static_cast<std::int64_t>(hit.ad) + hit.ap};
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::CounterAttack:
            Counter(h, true);
            break;
        case NBuffType::Response:
            Counter(h, false);
            break;
        case NBuffType::DamageReflect:
        case NBuffType::ItemAdReflect:
        case NBuffType::ItemApReflect:
            Reflect(h, *Find(kFreshReflects, kind));
            break;
        case NBuffType::IT_AdReflectMax:
        case NBuffType::IT_ApReflectMax:
        case NBuffType::IT_AllReflectMax:
        case NBuffType::ElecShield:
        case NBuffType::CollabHeroESkill1:
            Reflect(h, *Find(kDirectReflects, kind));
            break;
        case NBuffType::StormCurtain:
            StormCurtain(h);
            break;
        case NBuffType::WhipOfPain:
            WhipOfPain(h);
            break;
        case NBuffType::MentalExtracting:
            MentalExtracting(h);
            break;
        case NBuffType::HuntingMark:
            HuntingMark(h);
            break;
        case NBuffType::Dazzlement:
            Dazzlement(h);
            break;
        case NBuffType::Interview:
            Interview(h);
            break;
        case NBuffType::IceMark:
            IceMark(h);
            break;
        case NBuffType::Dueler:
        case NBuffType::MapleStom:
        case NBuffType::HealingFactor:
        case NBuffType::IS_LostGiant:
        case NBuffType::Imperishable:
        case NBuffType::AbsorptionOfSouls:
        case NBuffType::HealingPower:
        case NBuffType::HotHeart:
            HealUnit(h, *Find(kHeals, kind));
            break;
        case NBuffType::LifeSuckBogs:
            LifeSuckBogs(h);
            break;
        case NBuffType::IW_HealToMana:
            HealToMana(h);
            break;
        case NBuffType::ElecShock:
            ManaShock(h, true);
            break;
        case NBuffType::ElectricShock:
            ManaShock(h, false);
            break;
        case NBuffType::AwLifeShield:
            LifeShield(h, false);
            break;
        case NBuffType::IS_HpConShield:
            LifeShield(h, true);
            break;
        case NBuffType::AwHealShield:
            HealShield(h);
            break;
        case NBuffType::IA_HealAccumShield:
            HealAccumShield(h);
            break;
        case NBuffType::CircleOfSoul:
            CircleOfSoul(h);
            break;
        case NBuffType::Sleep:
        case NBuffType::KissOfSnake:
        case NBuffType::Coma:
            SleepPool(h);
            break;
        case NBuffType::DarkPlague:
        case NBuffType::DestructionWave:
            Cure(h);
            break;
        case NBuffType::GraceOfIce:
            if (h.Active() && !inst.ForceDelete() && h.Healed() &&
                HeroElement(h.Attacker()) == NAttribute::Fire) {
                Hooks::Consume(inst);
            }
            break;
        case NBuffType::AncientProtection:
            if (hit.skillInst && h.Active() && h.Hurt() && h.DamageType() != NDamageType::Ad) {
                Hooks::Consume(inst);
            }
            break;
        case NBuffType::Bandage:
            if (h.Hurt() && hit.skillInst && hit.IsSkillHit()) {
                inst.m_BuffValue = 0.0f;
            }
            break;
        case NBuffType::Irritation:
            Irritation(h);
            break;
        case NBuffType::SteelShock:
            SteelShock(h);
            break;
        case NBuffType::Devil_Shock:
            DevilShock(h);
            break;
        case NBuffType::IndomitableWill:
        case NBuffType::IncarnationOfRevenge:
        case NBuffType::Sandbag:
        case NBuffType::FantasyVision:
            Activate(h, *Find(kSelfActivations, kind));
            break;
        case NBuffType::LastExplosion:
            AnswerExplosion(h, false);
            break;
        case NBuffType::DivinityWing:
            AnswerExplosion(h, true);
            break;
        case NBuffType::IR_LifeWellBaseAtt:
            LifeWell(h);
            break;
        case NBuffType::RuneGate:
            RuneGate(h);
            break;
        case NBuffType::LanternDistortion:
            LanternDistortion(h);
            break;
        case NBuffType::IA_IceArmor:
            IceArmor(h);
            break;
        case NBuffType::StoneSkin:
            Skin(h, true);
            break;
        case NBuffType::ColdSkin:
            Skin(h, false);
            break;
        case NBuffType::SuckSoulFragment:
            SuckSoulFragment(h);
            break;
        case NBuffType::SuperStrength:
            SuperStrength(h);
            break;
        default:
            break;
    }
}
