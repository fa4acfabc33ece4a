#pragma once

#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/data/NVitalDealType.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>

class NBuffInstance;
class NExplosion;
class NPlayer;
class NProjectile;
class NSkillInstance;
class NSkillInven;
struct NBuffData;
struct NSkillData;

// One hit as a damage hook of one buff hears it. The before-hit hooks (TryDamage, TryOnHitDamage) rewrite
// newAd, newAp and newDeal, which start as what the buffs before this one in the walk handed on; the
// after-hit hooks (HitDamage, OnHitDamage) only read. `other` is the hit's target for the attacker's hooks
// and its attacker for the hit unit's; a heal arrives as negative parts.
struct NBuffHookHit {
    NPlayer* other = nullptr;
    const std::shared_ptr<NSkillInstance>& skillInst;
    NProjectile* proj = nullptr;
    NExplosion* exp = nullptr;
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    int newAd = 0;
    int newAp = 0;
    NVitalDealType newDeal = NVitalDealType::None;

    // AD + AP as an int, wrapping as the hooks' int sums do.
    int Total() const;
    // The hitting skill's row; null without a skill.
    const NSkillData* SkillRow() const;
    // A base attack, a skill hit (any other skill type) and an active-skill hit (type Use); all false
    // without a skill or its row.
    bool IsBaseAttack() const;
    bool IsSkillHit() const;
    bool IsActiveSkillHit() const;
    // The hitting skill is delivered by a projectile (any of the projectile targetings); false without a row.
    bool IsProjectileSkill() const;
};

// The words the event hooks are written with, beyond the begins' (NBuffSteps) and the updates'
// (NBuffUpdateSteps): carrier, banners, popups, skill damage, deals, heals, active copies, the permission
// test (NBuffUpdateSteps::SkillReady) and the skill's cool-down start (NBuffUpdateSteps::UseSkill) are
// theirs. Each step is written once; a hook family calls them. A step whose unit or row is missing does
// nothing.
struct NBuffHookSteps {
    using Steps = NBuffSteps;
    using UpdateSteps = NBuffUpdateSteps;

    // While the damage preview computes a hit (NDamageDryRun), hooks only rewrite figures: nothing is
    // consumed, spawned, shown, counted or dealt, and chance cases do not fire.
    static bool DryRun();

    // p% of an int amount: the amount as single precision, times the percent, times 0.01, rounded down.
    static int Pct(int amount, float persent);
    // The same product truncated toward zero, and rounded to the nearest with halves to even.
    static int PctTrunc(int amount, float persent);
    static int HalfEven(double value);

    // To activate: on the buff's unit, when its ability accepts the row (GetBuffEnableState), the same row
    // added as an active copy with the buff's caster, the unit as target, the same skill and item, position
    // zero, notified. Null when refused or without a unit; nothing in a dry run.
    static std::shared_ptr<NBuffInstance> Activate(NBuffInstance& inst);
    // The cool test: the cool clock has reached the buff's cool. CoolProc passes it and sets the clock to 0.
    static bool CoolTest(const NBuffInstance& inst);
    static bool CoolProc(NBuffInstance& inst);
    // To consume: the buff is removed at its next update and hears no further event. Not in a dry run.
    static void Consume(NBuffInstance& inst);

    // The hit counter in m_BuffValue1: advanced to round-half-even(counter + 1); true, with the counter back
    // at 0, once it has reached the threshold. The floor counter advances to floor(counter + 1.01). In a dry
    // run both only tell whether the hit would reach the threshold.
    static bool HitCounter(NBuffInstance& inst, int threshold);
    static bool FloorCounter(NBuffInstance& inst, int threshold);

    // To mark a unit: when its ability lets the buff's row land (GetDeBuffEnableState with the buff's caster
    // as attacker, active, the applying skill, ultimate immunity on), the row added to it as an active copy
    // with the given caster, bound unit and position, the applying skill and item, notified.
    static std::shared_ptr<NBuffInstance> Mark(const NBuffInstance& inst, NPlayer& unit, NPlayer* caster,
                                               NPlayer* bound, const eng::Vector3& pos = eng::Vector3{0.0f});

    // The popup of the buff over a unit's object with a value and deal type, with the item prefix or none.
    static void Popup(const NBuffInstance& inst, NPlayer* on, int value, NVitalDealType deal,
                      bool itemPrefix);
    // The text popup: the localised key over a unit's object with a value and no prefix.
    static void TextPopup(const NBuffInstance& inst, NPlayer* on, std::string_view key, int value);

    // Mana of a unit moved by a delta and held between 0 and the unit's total mana maximum.
    static void AddMana(NPlayer& unit, int delta);

    // The measured split of an incoming hit: the attacker's skill hit on the buff's unit with forced damage
    // AD + AP and no buff check, so the parts are as they would land after affinity and armour or resist.
    // Without skill or attacker, or for a hit of AD + AP below 1, the parts are the preset (raw: the hit's
    // own; else 0 and 0).
    struct Split {
        int a = 0;
        int b = 0;
    };
    static Split MeasuredSplit(const NBuffInstance& inst, const NBuffHookHit& hit, bool rawPreset);

    // A row named by a row float (its own value or condition, unscaled), rounded to the nearest; null when
    // the tables have none.
    static std::shared_ptr<const NBuffData> RowById(float rowFloat);

    // Hit unit and attacker strike hooks: mana of a unit lowered by an amount, held as AddMana holds it. The
    // amount is negated wide, so a drain of the lowest int (a row value below the int range) gives instead.
    static void DrainMana(NPlayer& unit, int amount);
    // Death, kill and attacker strike hooks: the cool-down cut. Each cooling skill of the inventory (the
    // active list, the ultimate, the potential, the successor when asked, the crystal skill, in that order)
    // gets a share of its whole cool time added to its cool clock; true when one changed.
    static bool AdvanceCoolDowns(NSkillInven& inven, float share, bool withSuccessor);
    // Hit unit and attacker strike hooks: a heal of a unit, a Recover hit of minus the amount (in the AD or
    // the AP part) with the applying skill, told to the hit hooks or not, its number printed or not. A unit
    // that refuses it (GetRecoverEnableState) is not healed; "Bf_NotRecover" with the amount shows over
    // refusalOn instead (nothing when null). True when healed.
    struct HealAs {
        NPlayer* attacker = nullptr;
        bool notify = false;
        bool print = true;
        bool inAd = true;
    };
    static bool HealOrRefuse(const NBuffInstance& inst, NPlayer& who, int amount, const HealAs& as,
                             NPlayer* refusalOn);
};
