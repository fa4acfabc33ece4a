#include "client/battle/buffhooks/NIncomingShieldHooks.h"
#include "client/battle/units/NExplosion.h"
#include "client/data/NExplosionData.h"
#include "client/data/NItemData.h"
#include "client/data/NTargetingType.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {

// A unit whose skill hit lands as set AD and AP parts whatever it is asked: the measured split of a hit on
// it, or what it sends back as a caster.
class IncomingSplitHitter : public NPlayer {
    ENG_CLASS(IncomingSplitHitter, NPlayer)
public:
    // Ignores the skill, the target and the other inputs except forceDamage, so a test knows the
    // exact split beforehand. The same override serves both directions: on the attacker it
    // measures the incoming hit, on the buff's owner it is what a strike back lands.
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* /*tarPlayer*/,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int forceDamage,
                             bool /*buffCheck*/) override {
        adDamage = m_SplitAd;
        apDamage = m_SplitAp;
        vitalDealType = NVitalDealType::AdDamage;
        // Recording the forced amount lets a test see that a measurement happened and which raw
        // amount was handed to it.
        m_Forced = forceDamage;
    }
    int m_SplitAd = 0;
    int m_SplitAp = 0;
    // The value -1 means that no measurement has been asked for. A measured hit overwrites it, for
    // example with 100 when a raw hit of 100 is measured.
    int m_Forced = -1;
};
ENG_OPERATIONS(IncomingSplitHitter)

// The heal and drain ability with an AP maximum a test sets.
class IncomingAbility : public bufftypes::DrainAbility {
    ENG_CLASS(IncomingAbility, bufftypes::DrainAbility)
public:
    // Replaces the total with a plain number and ignores the excluded buff. With 500 the
    // StormWindShield case strikes back, and with the default 0 it sends nothing.
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_ApTotal; }
    int m_ApTotal = 0;
};
ENG_OPERATIONS(IncomingAbility)

namespace {

// Passed as the value of the case rows, so a buff that hands out the row named by its value finds
// this one. ShadowTent gives it to the attacker and CloseEvade to the owner. It must be a
// registered row, which SetUp takes care of.
constexpr int kChainedRow = 150;  // the row a buff's value names (a harmless watcher)
// The numeric value of an element is added to this base to get its card row, so the rows built in
// SetUp and the lookup in the main test must use the same sum.
constexpr int kFirstCardRow = 4200;

// A popup of the case's kind: its debuff or buff text, the value, and whether the item's name leads it.
struct Popup {
    // Picks the "DeBuff_" text when true and the "Buff_" text when false. It follows the text the
    // hook shows, not whether the effect helps the owner: WindShield cancels a hit and still shows
    // its debuff text.
    bool debuff;
    int value;
    bool prefixed = false;
    bool notRecover = false;  // the refused heal's text instead of the kind's
};

// One hit on a unit carrying one buff of the family, and everything that follows from it.
struct IncomingShieldHooksCase {
    // Printed with the kind's name when a check fails. Several cases share a kind and some share
    // this text too, so it should say which condition sets the case apart.
    const char* what;
    NBuffType kind;
    bool active = false;
    float pool = 0.0f;  // m_BuffValue before the hit
    // A percentage whose meaning depends on the kind: a chance for the watchers, a share for heals
    // and reflections. The chance cases use only 100 or 0, so their outcome does not depend on a
    // random roll.
    float persent = 0.0f;
    // The hitting skill (none: a hit without skill) and the attacker (none: a hit without attacker).
    bool skill = true;
    NSkillType skillType = NSkillType::Use;
    NDamageType damage = NDamageType::Ad;
    NTargetingType targeting = NTargetingType::None;
    bool attacker = true;
    NAttribute element = NAttribute::Water;  // the attacker's
    // The measured split may differ from the raw ad and ap, and the difference shows which one a
    // kind works from. AbsorptionExp gets a raw 200 measured as 150, and a pool of 100 leaves 50,
    // not 100. IS_HpConShield has a measured AP of 99 against a raw 30 and takes only 30 from its
    // pool.
    int splitAd = 0;                         // the hit as measured on the owner
    int splitAp = 0;
    // The raw parts handed to the walk. Kinds that do not measure the hit work from these, as do
    // hits without a skill that are absorbed at all.
    int ad = 0;
    int ap = 0;
    // The buff's own skill (the watchers cast it), its cool clock and phase, what the owner's skill lands
    // when it strikes back, its AP maximum, and whether the walk is a dry run.
    bool buffSkill = false;
    bool item = false;        // the buff came from an item named "Ring"
    bool blockHeals = false;  // the owner carries a heal-blocking kind
    // Seconds on the buff's own clock, to be read against the cool of 5 that the main test sets on
    // its rows. A clock of 10 is past the cool and lets IA_SkillDefeasance block, while 1 is
    // within it and the hit passes.
    float clock = 1.0f;
    // Goes into the owner's AP part, because the owner is the one who strikes back. A case with 45
    // that does strike leaves the attacker at 1000 - 45 = 955.
    int back = 0;
    int apMax = 0;
    bool dry = false;
    // Expected.
    int newAd = 0;
    // Both expected parts default to 0, so a case that leaves them out asserts a fully cancelled
    // hit. A case whose hit passes has to name the part that comes through.
    int newAp = 0;
    float poolAfter = 0.0f;
    // Compared with the buff's deletion mark, not with its presence on the unit. A pool of exactly
    // 0 after the hit counts as consumed, while a fraction such as 0.7 left over from 100.7 does
    // not.
    bool consumed = false;
    // Popups in order: (debuff text, value); an active copy's own arrival shows its banner after the case's.
    std::vector<Popup> shown = {};
    // Equal to the life the owner starts with. The walk only works out the damage and does not
    // take it from the owner, so a hit that passes still leaves 500 here, and only heals move it:
    // pct(30, 50 %) gives 515.
    std::int64_t ownerHp = 500;
    std::int64_t attackerHp = 1000;
    // Filled by Transfusion with what it took, 30 + 20 = 50, but only when the pool survives the
    // whole hit. The default of 0 also makes the other cases assert that this field stays
    // untouched.
    float gathered = 0.0f;  // m_BuffValue1
    // Counts the tested buff itself, so 1 means nothing was added. A heal-blocking buff makes it
    // 2, and CloseEvade makes it 3: the original, its active copy and the chained row.
    int ownerBuffs = 1;     // buffs the owner carries after the hit
    int attackerBuffs = 0;
};

using K = NBuffType;
using S = NSkillType;
using D = NDamageType;
using T = NTargetingType;

// clang-format off
const std::vector<IncomingShieldHooksCase> kCases = {
    // ---- absorbing shields: the pool above, equal to and below the hit; AD only, AP only, both ----
    {.what = "pool 100, split 60 and 70: AP keeps 30, the pool is spent without a popup",
     .kind = K::AwLifeShield, .active = true, .pool = 100, .splitAd = 60, .splitAp = 70, .ad = 60, .ap = 70,
     .newAd = 0, .newAp = 30, .poolAfter = 0, .consumed = true},
    {.what = "pool 100, split 150: AD keeps 50, AP stays as it came",
     .kind = K::AwHealShield, .active = true, .pool = 100, .splitAd = 150, .ad = 150, .ap = 20,
     .newAd = 50, .newAp = 20, .poolAfter = 0, .consumed = true},
    {.what = "pool 100.7 above a = 100: all taken, 0.7 stays; the item's name leads the popup",
     .kind = K::IW_AngelShield, .active = true, .pool = 100.7f, .splitAd = 100, .ad = 100, .item = true,
     .newAd = 0, .poolAfter = 0.7f, .shown = {{false, 100, true}}},
    {.what = "pool 0.7 against 5: the fraction holds nothing, spent without a popup",
     .kind = K::IW_BloodShield, .active = true, .pool = 0.7f, .splitAd = 5, .ad = 5,
     .newAd = 5, .poolAfter = 0, .consumed = true},
    {.what = "pool equal to the hit: spent, nothing comes through",
     .kind = K::IW_BloodShield, .active = true, .pool = 40, .splitAd = 40, .ad = 40,
     .newAd = 0, .poolAfter = 0, .consumed = true},
    {.what = "an active-only shield in its passive form lets the hit through",
     .kind = K::IW_HpShield, .active = false, .pool = 100, .splitAd = 40, .ad = 40,
     .newAd = 40, .poolAfter = 100},
    {.what = "AP only: AD left as it came, AP taken",
     .kind = K::IA_HealAccumShield, .active = true, .pool = 100, .splitAp = 30, .ap = 30,
     .newAd = 0, .newAp = 0, .poolAfter = 70, .shown = {{false, 30}}},
    {.what = "a zero-preset shield hit without a skill absorbs nothing",
     .kind = K::IH_RageShield, .active = true, .pool = 100, .skill = false, .ad = 40,
     .newAd = 40, .poolAfter = 100},
    {.what = "a zero-preset shield hit without an attacker absorbs nothing",
     .kind = K::IH_RageShield, .active = true, .pool = 100, .attacker = false, .ad = 40,
     .newAd = 40, .poolAfter = 100},
    {.what = "both parts taken from the measured split",
     .kind = K::IN_RandShield, .active = true, .pool = 100, .splitAd = 30, .splitAp = 20, .ad = 50, .ap = 50,
     .newAd = 0, .newAp = 0, .poolAfter = 50, .shown = {{false, 50}}},
    {.what = "a pool already at 0 is marked even by a hit it cannot measure",
     .kind = K::IN_LastManaShield, .active = true, .pool = 0, .skill = false, .ad = 10,
     .newAd = 10, .poolAfter = 0, .consumed = true},
    {.what = "an always-shield acts in its passive form; its popup names no item",
     .kind = K::BlackShield, .pool = 100, .splitAd = 40, .ad = 40, .item = true,
     .newAd = 0, .poolAfter = 60, .shown = {{false, 40}}},
    {.what = "the remainder comes from the measured part (it meets armour again)",
     .kind = K::AbsorptionExp, .pool = 100, .splitAd = 150, .ad = 200,
     .newAd = 50, .poolAfter = 0, .consumed = true},
    {.what = "a melee base attack on the prism shield",
     .kind = K::PrismShield, .pool = 100, .skillType = S::Base, .targeting = T::Melee, .splitAd = 30,
     .ad = 30,
     .newAd = 0, .poolAfter = 70, .shown = {{false, 30}}},
    {.what = "AD taken, AP breaks the pool",
     .kind = K::ProtectionOfSpirit, .pool = 50, .splitAd = 20, .splitAp = 40, .ad = 20, .ap = 40,
     .newAd = 0, .newAp = 10, .poolAfter = 0, .consumed = true},
    {.what = "a split of 0 and 0 changes nothing",
     .kind = K::ElasticShield, .pool = 100, .ad = 10, .newAd = 10, .poolAfter = 100},
    {.what = "AP taken by the team-explosion shield",
     .kind = K::Phaistos, .pool = 100, .splitAp = 20, .ap = 20, .newAp = 0, .poolAfter = 80,
     .shown = {{false, 20}}},
    {.what = "a projectile skill is cancelled outright, the pool untouched",
     .kind = K::ForceShield, .pool = 100, .targeting = T::Projectile, .splitAd = 30, .ad = 30, .ap = 40,
     .newAd = 0, .newAp = 0, .poolAfter = 100, .shown = {{true, 0}}},
    {.what = "other hits meet the force shield's pool",
     .kind = K::ForceShield, .pool = 100, .targeting = T::Melee, .splitAd = 30, .ad = 30,
     .newAd = 0, .poolAfter = 70, .shown = {{false, 30}}},
    {.what = "heals trunc(7 x 50 %) = 3 first, then takes the raw hit",
     .kind = K::BloodSuckShield, .pool = 100, .persent = 50, .skill = false, .ad = 7,
     .newAd = 0, .poolAfter = 93, .shown = {{false, 7}}, .ownerHp = 503},
    {.what = "a refused heal shows its amount, the shield still absorbs",
     .kind = K::BloodSuckShield, .pool = 100, .persent = 50, .skill = false, .ad = 7, .blockHeals = true,
     .newAd = 0, .poolAfter = 93, .shown = {{false, 3, false, true}, {false, 7}}, .ownerBuffs = 2},
    {.what = "an inactive-only shield in its active form does nothing",
     .kind = K::BloodSuckShield, .active = true, .pool = 100, .persent = 50, .skill = false, .ad = 7,
     .newAd = 7, .poolAfter = 100},
    {.what = "strikes the attacker with its caster's measured hit first, then absorbs",
     .kind = K::StormWindShield, .pool = 100, .persent = 10, .splitAd = 20, .ad = 20, .back = 45,
     .apMax = 500,
     .newAd = 0, .poolAfter = 80, .shown = {{true, 45}, {false, 20}}, .attackerHp = 955},
    {.what = "no AP maximum: nothing sent back",
     .kind = K::StormWindShield, .pool = 100, .persent = 10, .splitAd = 20, .ad = 20, .back = 45,
     .newAd = 0, .poolAfter = 80, .shown = {{false, 20}}},
    {.what = "a base attack gets the row the tent's value names",
     .kind = K::ShadowTent, .pool = 100, .skillType = S::Base, .splitAd = 20, .ad = 20,
     .newAd = 0, .poolAfter = 80, .shown = {{false, 20}}, .attackerBuffs = 1},
    {.what = "a skill hit gets no row",
     .kind = K::ShadowTent, .pool = 100, .splitAd = 20, .ad = 20,
     .newAd = 0, .poolAfter = 80, .shown = {{false, 20}}},
    {.what = "a melee base attack it absorbed carries the shield to the attacker",
     .kind = K::ShieldOfKing, .pool = 100, .skillType = S::Base, .targeting = T::Melee, .splitAd = 30,
     .ad = 30,
     .newAd = 0, .poolAfter = 70, .shown = {{false, 30}}, .attackerBuffs = 1},
    {.what = "a spent king's shield goes without a popup or a reflection",
     .kind = K::ShieldOfKing, .pool = 20, .skillType = S::Base, .targeting = T::Melee, .splitAd = 30,
     .ad = 30,
     .newAd = 10, .poolAfter = 0, .consumed = true},
    {.what = "gathers what it takes",
     .kind = K::Transfusion, .pool = 100, .splitAd = 30, .splitAp = 20, .ad = 30, .ap = 20,
     .newAd = 0, .newAp = 0, .poolAfter = 50, .shown = {{false, 50}}, .gathered = 50},
    {.what = "a break on AD ends it with AP untouched and nothing gathered",
     .kind = K::Transfusion, .pool = 20, .splitAd = 30, .splitAp = 10, .ad = 30, .ap = 10,
     .newAd = 10, .newAp = 10, .poolAfter = 0, .consumed = true},
    {.what = "a break on AP gathers nothing of the hit",
     .kind = K::Transfusion, .pool = 40, .splitAd = 30, .splitAp = 20, .ad = 30, .ap = 20,
     .newAd = 0, .newAp = 10, .poolAfter = 0, .consumed = true},
    {.what = "pool 50, AP 30 unmeasured: heals pct(30, 50 %) and shows 30",
     .kind = K::IS_HpConShield, .active = true, .pool = 50, .persent = 50, .splitAp = 99, .ap = 30,
     .item = true,
     .newAp = 0, .poolAfter = 20, .shown = {{false, 30, true}}, .ownerHp = 515},
    {.what = "a refused heal from what was absorbed shows its amount first",
     .kind = K::IS_HpConShield, .active = true, .pool = 50, .persent = 50, .ap = 30, .blockHeals = true,
     .newAp = 0, .poolAfter = 20, .shown = {{false, 15, false, true}, {false, 30}}, .ownerBuffs = 2},
    {.what = "a break ends the blessing at once without a heal",
     .kind = K::Devil_Blessing, .active = true, .pool = 20, .persent = 50, .ap = 30,
     .newAp = 10, .poolAfter = 0, .consumed = true},

    // ---- immunity by element ----
    {.what = "a Water attacker's AD skill", .kind = K::AwImmuneAdWater, .persent = 100, .ad = 30, .ap = 5,
     .item = true, .shown = {{true, 35, true}}},
    {.what = "the active form watches nothing", .kind = K::AwImmuneAdWater, .active = true, .persent = 100,
     .ad = 30, .newAd = 30},
    {.what = "a Fire attacker's AP skill passes", .kind = K::AwImmuneAdFire, .persent = 100, .damage = D::Ap,
     .element = NAttribute::Fire, .ap = 30, .newAp = 30},
    {.what = "a Fire attacker's AD skill", .kind = K::AwImmuneAdFire, .persent = 100,
     .element = NAttribute::Fire, .ad = 30, .shown = {{true, 30}}},
    {.what = "a Water attacker passes the wind watcher", .kind = K::AwImmuneAdWind, .persent = 100, .ad = 30,
     .newAd = 30},
    {.what = "Earth", .kind = K::AwImmuneAdEarth, .persent = 100, .element = NAttribute::Earth, .ad = 30,
     .shown = {{true, 30}}},
    {.what = "Dark", .kind = K::AwImmuneAdDark, .persent = 100, .element = NAttribute::Dark, .ad = 30,
     .shown = {{true, 30}}},
    {.what = "Light without chance", .kind = K::AwImmuneAdLight, .persent = 0, .element = NAttribute::Light,
     .ad = 30, .newAd = 30},
    {.what = "Super", .kind = K::AwImmuneAdSuper, .persent = 100, .element = NAttribute::Super, .ad = 30,
     .shown = {{true, 30}}},
    {.what = "a hit without attacker", .kind = K::AwImmuneAdSuper, .persent = 100, .attacker = false,
     .ad = 30,
     .newAd = 30},
    {.what = "a Water skill", .kind = K::AwImmuneApWater, .persent = 100, .damage = D::Water, .ap = 30,
     .shown = {{true, 30}}},
    {.what = "a hit without a skill", .kind = K::AwImmuneApWater, .persent = 100, .skill = false, .ap = 30,
     .newAp = 30},
    {.what = "a Fire skill of any attacker", .kind = K::AwImmuneApFire, .persent = 100, .damage = D::Fire,
     .attacker = false, .ap = 30, .shown = {{true, 30}}},
    {.what = "a Water skill passes the wind watcher", .kind = K::AwImmuneApWind, .persent = 100,
     .damage = D::Water, .ap = 30, .newAp = 30},
    {.what = "Earth watches in its active form too", .kind = K::AwImmuneApEarth, .active = true,
     .persent = 100, .damage = D::Earth, .ap = 30, .shown = {{true, 30}}},
    {.what = "Dark", .kind = K::AwImmuneApDark, .persent = 100, .damage = D::Dark, .ap = 30,
     .shown = {{true, 30}}},
    {.what = "Light in its active form passes", .kind = K::AwImmuneApLight, .active = true, .persent = 100,
     .damage = D::Light, .ap = 30, .newAp = 30},
    {.what = "Super", .kind = K::AwImmuneApSuper, .persent = 100, .damage = D::Super, .ap = 30,
     .shown = {{true, 30}}},

    // ---- immunity on a simple condition ----
    {.what = "cancels anything", .kind = K::Matchless, .skill = false, .attacker = false, .ad = 10, .ap = 20,
     .item = true, .shown = {{false, 0}}},
    {.what = "cancels anything", .kind = K::JusticeProtect, .active = true, .ad = 10, .shown = {{false, 0}}},
    {.what = "cancels anything", .kind = K::Unbeatable, .ap = 10, .shown = {{false, 0}}},
    {.what = "shows the hit it cancelled", .kind = K::WhiteShield, .ad = 10, .ap = 20,
     .shown = {{false, 30}}},
    {.what = "the active form passes", .kind = K::WhiteShield, .active = true, .ad = 10, .newAd = 10},
    {.what = "active", .kind = K::Moonlight, .active = true, .ad = 10, .item = true,
     .shown = {{false, 0, true}}},
    {.what = "passive passes", .kind = K::Moonlight, .ad = 10, .newAd = 10},
    {.what = "active", .kind = K::IA_Unbeatable, .active = true, .ad = 10, .shown = {{false, 0}}},
    {.what = "active, without a popup", .kind = K::GodOfWar, .active = true, .ad = 10},
    {.what = "targeting None counts as ranged", .kind = K::SandFog, .ad = 10, .shown = {{false, 0}}},
    {.what = "a hit without a skill passes", .kind = K::SandFog, .skill = false, .ad = 10, .newAd = 10},
    {.what = "Melee passes", .kind = K::SandVortex, .targeting = T::Melee, .ad = 10, .newAd = 10},
    {.what = "a projectile", .kind = K::SandVortex, .targeting = T::Projectile, .ap = 10,
     .shown = {{false, 0}}},
    {.what = "MeleeSpot passes", .kind = K::Hardness, .targeting = T::MeleeSpot, .ad = 10, .newAd = 10},
    {.what = "a melee base attack", .kind = K::HuntingSpot, .skillType = S::Base, .targeting = T::Melee,
     .ad = 10, .shown = {{true, 0}}},
    {.what = "a melee skill passes", .kind = K::HuntingSpot, .targeting = T::Melee, .ad = 10, .newAd = 10},
    {.what = "a sure chance", .kind = K::WindShield, .persent = 100, .ad = 10, .shown = {{true, 0}}},
    {.what = "no chance", .kind = K::WindShield, .persent = 0, .ad = 10, .newAd = 10},

    // ---- kinds of their own ----
    {.what = "takes AD only", .kind = K::DontBully, .active = true, .ad = 40, .ap = 50, .newAp = 50,
     .shown = {{false, 40}}},
    {.what = "AD 0 passes", .kind = K::DontBully, .active = true, .ap = 50, .newAp = 50},
    {.what = "blocks a base attack and goes", .kind = K::IW_IgnoreBase, .active = true, .skillType = S::Base,
     .ad = 10, .consumed = true},
    {.what = "a skill passes", .kind = K::IW_IgnoreBase, .active = true, .ad = 10, .newAd = 10},
    {.what = "blocks a skill in phase 1", .kind = K::Devil_Void, .ad = 10, .item = true,
     .shown = {{false, 0, true}}},
    {.what = "a base attack passes", .kind = K::Devil_Void, .skillType = S::Base, .ad = 10, .newAd = 10},
    {.what = "blocks a skill off its cool-down", .kind = K::IA_SkillDefeasance, .ad = 10, .item = true,
     .clock = 10, .shown = {{false, 0, true}}},
    {.what = "within its cool-down it passes", .kind = K::IA_SkillDefeasance, .ad = 10, .clock = 1,
     .newAd = 10},
    {.what = "reflects trunc(60 x 50 %) as its caster lands it and cancels", .kind = K::WordShield,
     .persent = 50, .ad = 40, .ap = 20, .back = 25, .shown = {{true, 30}, {false, 0}}, .attackerHp = 975},
    {.what = "P 0 reflects nothing and still cancels", .kind = K::WordShield, .ad = 40,
     .back = 25, .shown = {{false, 0}}},
    {.what = "reflects and cancels", .kind = K::Projection, .persent = 50, .ap = 20, .back = 8,
     .shown = {{true, 10}, {false, 0}}, .attackerHp = 992},
    {.what = "dodges, re-applies itself active and adds the named row", .kind = K::CloseEvade, .persent = 100,
     .ad = 10, .buffSkill = true, .shown = {{false, 0}, {true, 0}}, .ownerBuffs = 3},
    {.what = "without its skill it does nothing", .kind = K::CloseEvade, .persent = 100, .ad = 10,
     .newAd = 10},
    {.what = "cancels an AP hit and casts", .kind = K::Intercept, .persent = 100, .ap = 10, .buffSkill = true,
     .shown = {{false, 0}}},
    {.what = "an AD hit passes", .kind = K::Intercept, .persent = 100, .ad = 10, .buffSkill = true,
     .newAd = 10},
    {.what = "catches a projectile and re-applies itself active", .kind = K::Devil_Elastic,
     .targeting = T::ProjectileSpot, .ap = 10, .buffSkill = true, .shown = {{false, 0}, {true, 0}},
     .ownerBuffs = 2},
    {.what = "a melee skill passes", .kind = K::Devil_Elastic, .targeting = T::Melee, .ap = 10,
     .buffSkill = true, .newAp = 10},

    // ---- dry runs: the figures only ----
    {.what = "dry: the pool is left full", .kind = K::AwLifeShield, .active = true, .pool = 100,
     .splitAd = 60,
     .splitAp = 70, .ad = 60, .ap = 70, .dry = true, .newAd = 0, .newAp = 30, .poolAfter = 100},
    {.what = "dry: nothing gathered", .kind = K::Transfusion, .pool = 100, .splitAd = 30, .ad = 30,
     .dry = true, .poolAfter = 100},
    {.what = "dry: no heal", .kind = K::IS_HpConShield, .active = true, .pool = 50, .persent = 50, .ap = 30,
     .dry = true, .poolAfter = 50},
    {.what = "dry: no heal first", .kind = K::BloodSuckShield, .pool = 100, .persent = 50, .skill = false,
     .ad = 7, .dry = true, .poolAfter = 100},
    {.what = "dry: nothing struck back", .kind = K::StormWindShield, .pool = 100, .persent = 10,
     .splitAd = 20,
     .ad = 20, .back = 45, .apMax = 500, .dry = true, .poolAfter = 100},
    {.what = "dry: no row given", .kind = K::ShadowTent, .pool = 100, .skillType = S::Base, .splitAd = 20,
     .ad = 20, .dry = true, .poolAfter = 100},
    {.what = "dry: no shield carried over", .kind = K::ShieldOfKing, .pool = 100, .skillType = S::Base,
     .targeting = T::Melee, .splitAd = 30, .ad = 30, .dry = true, .poolAfter = 100},
    {.what = "dry: nothing reflected", .kind = K::WordShield, .persent = 50, .ad = 40, .back = 25,
     .dry = true},
    {.what = "dry: blocks but stays", .kind = K::IW_IgnoreBase, .active = true, .skillType = S::Base,
     .ad = 10,
     .dry = true},
    {.what = "dry: the chance does not fire", .kind = K::WindShield, .persent = 100, .ad = 10, .dry = true,
     .newAd = 10},
    {.what = "dry: no dodge", .kind = K::CloseEvade, .persent = 100, .ad = 10, .buffSkill = true, .dry = true,
     .newAd = 10},
    {.what = "dry: caught without a copy", .kind = K::Devil_Elastic, .targeting = T::Projectile, .ap = 10,
     .buffSkill = true, .dry = true},
};
// clang-format on

class IncomingShieldHooksTest : public BuffHookTest {
protected:
    // The base set-up has to come first, because the tables filled below belong to the m_Data used
    // by the fixture.
    void SetUp() override {
        BuffHookTest::SetUp();
        // A card row of every element, so that an attacker can be of any.
        std::vector<NCardData> cards;
        // Runs from Fire up to but not including Max, so Max serves as the end mark and gets no
        // row. An element added between the two receives its row without a change here.
        for (int e = static_cast<int>(NAttribute::Fire); e < static_cast<int>(NAttribute::Max); ++e) {
            NCardData card;
            card.m_CardIndex = kFirstCardRow + e;
            card.m_Attribute = static_cast<NAttribute>(e);
            card.m_InitGrade = 3;
            cards.push_back(card);
        }
        // The card kCard goes in with the element rows and is Water, matching the default element
        // of a case. That is why the main test changes the attacker's card only for other
        // elements.
        NCardData own;
        own.m_CardIndex = static_cast<int>(kCard);
        own.m_Attribute = NAttribute::Water;
        own.m_InitGrade = 3;
        cards.push_back(own);
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
        // Filled while still mutable, then moved into a pointer to const data for the instance.
        // The name matters because expected popups with the item prefix begin with "Ring-".
        auto ring = std::make_shared<NItemData>();
        ring->m_ItemName = "Ring";
        m_Ring = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(std::move(ring)));
        // Without texts, so that its arrival shows nothing.
        NBuffTypeData& chained = Kind(kChainedRow, NBuffType::AwImmuneAdFire);
        // If this row had texts, the ShadowTent and CloseEvade cases that hand it out would show a
        // popup more than they list, and the exact comparison of popups would fail.
        chained.m_BuffDescNs.clear();
        chained.m_DeBuffDescNs.clear();
    }

    // A unit of the family's test kinds on its side's roster, at half of 1,000 life.
    IncomingSplitHitter* Fighter(NTeamFlag team, std::int64_t hp) {
        // The ability type is chosen here, and the static_cast on the next line depends on it.
        // Changing one without the other would make the cast invalid.
        auto* unit = FighterOf<IncomingSplitHitter, IncomingAbility>(team);
        auto& ability = static_cast<IncomingAbility&>(*unit->m_Ability);
        // The maximum of 1000 leaves an owner at 500 enough room for heals, so results such as 503
        // or 515 are not cut off at full life.
        ability.m_LifeTotal = 1000;
        ability.SetHp(hp);
        // The unit also goes on a roster: the User side into the deck, any other side into the
        // enemy manager. The cast on the deck gives both arms of the conditional a common pointer
        // type.
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(info);
        return unit;
    }
    // Turns the skill columns of a case into a skill instance, or into null for a hit without a
    // skill. The data row is made for this one call and not entered in a table, so cases cannot
    // affect each other through it.
    static std::shared_ptr<NSkillInstance> HitSkill(const IncomingShieldHooksCase& c) {
        if (!c.skill) {
            return nullptr;
        }
        auto row = std::make_shared<NSkillData>();
        row->m_SkillType = c.skillType;
        row->m_DamageType = c.damage;
        row->m_TargetingType = c.targeting;
        auto skill = std::make_shared<NSkillInstance>(std::move(row));
        skill->m_SkillLevel = 1;
        return skill;
    }
    // The type row's explosion (long-lived, hitting nothing) and act effect that the shields' rows name.
    static constexpr int kBlastRow = 951;
    // Key of the string entry that holds the act effect's prefab path. A buff type row stores this
    // number and not the path itself.
    static constexpr int kActKey = 952;
    // Registers two templates built in code, then the explosion row and the string entry that lead
    // to them. It must run before buffs whose rows name these ids are hit, so the test that counts
    // effects calls it first.
    void EffectField() {
        static constexpr const char* kBlastPath = "bundle/test/ShieldBlast.prefab";
        static constexpr const char* kActPath = "bundle/test/ShieldAct.prefab";
        NObjectTemplate::Register(kBlastPath, "", [](eng::SceneObject& root) {
            root.SetName("Blast");
            auto* blast = root.AddComponent<NExplosion>();
            // An explosion that ended early would drop out of the count. A minute keeps the blast
            // of the first hit in the world while the second hit is checked.
            blast->m_LifeTime = 60.0f;
            blast->m_HitMask = 0;
        });
        // The object's name is the only thing ActEffects looks for, so the two must be changed
        // together.
        NObjectTemplate::Register(kActPath, "", [](eng::SceneObject& root) { root.SetName("ShieldAct"); });
        NExplosionData blast;
        blast.m_ExplosionIndex = kBlastRow;
        blast.m_ExplosionPrefab = kBlastPath;
        testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, {blast},
                                  &NExplosionData::m_ExplosionIndex);
        m_Data->m_StringDataMap.Insert(kActKey, std::make_shared<std::string>(kActPath));
        // The entry above is inserted straight into the map, so the loaded flag is set by hand.
        // The explosion rows get theirs through SetTableRows, which is handed the flag along with
        // the map.
        m_Data->m_StringDataLoad = true;
    }
    // Counts explosions in the whole world, including those of earlier cases, so a caller has to
    // compare the counts before and after its hits.
    static std::size_t Blasts() { return eng::World::Get().FindObjectsOfType<NExplosion>().size(); }
    // Counts objects named "ShieldAct" and leaves out those already being destroyed. Like Blasts,
    // it gives a world-wide total that is useful only as a difference.
    static int ActEffects() {
        int count = 0;
        eng::World::Get().ForEachObject(
            [&](eng::SceneObject& object) {
                count += object.Name() == "ShieldAct" && !object.IsDestroying();
            },
            true);
        return count;
    }
    // Builds the text expected in a popup from the enumerator's name, for example
    // "Buff_BlackShield" or "DeBuff_WindShield". It has to match the pattern of the texts that the
    // fixture's type rows carry.
    static std::string Text(NBuffType kind, bool debuff) {
        return std::string(debuff ? "DeBuff_" : "Buff_") + std::string(eng::EnumName(kind));
    }

    // One instance shared by the cases that set item; the others pass null and expect no prefix.
    std::shared_ptr<NItemInstance> m_Ring;
};

// Every case of the family through the hit unit's before-hit walk: the parts handed on, the pool, the
// consumption, the popups, and what the case does to either unit.
TEST_F(IncomingShieldHooksTest, TryOnHitDamageOverTheFamily) {
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const IncomingShieldHooksCase& c = kCases[i];
        // The row id is 200 plus the index of the case, and the second loop computes the same id
        // to give the buff. The last argument is the row the buff may hand out. The pool of a
        // shield is not set here but on the instance.
        Kind(200 + static_cast<int>(i), c.kind, c.persent, static_cast<float>(kChainedRow)).m_BuffCool = 5.0f;
    }
    Commit();
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const IncomingShieldHooksCase& c = kCases[i];
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + ": " + c.what);
        // Without this the popups of the previous case would still be in the list compared below.
        ClearBanners();
        // A new pair per case means that life and buff counts start from known numbers, whatever
        // the earlier cases did to their own units.
        IncomingSplitHitter* owner = Fighter(NTeamFlag::Enemy, 500);
        IncomingSplitHitter* attacker = Fighter(NTeamFlag::User, 1000);
        if (c.element != NAttribute::Water) {
            Hero(attacker, kFirstCardRow + static_cast<int>(c.element), 1);
        }
        // The split is set on the attacker because the attacker's side measures the hit. The
        // strike-back value goes to the owner for the same reason, as the owner is the caster
        // then.
        attacker->m_SplitAd = c.splitAd;
        attacker->m_SplitAp = c.splitAp;
        owner->m_SplitAp = c.back;
        static_cast<IncomingAbility&>(*owner->m_Ability).m_ApTotal = c.apMax;
        if (c.blockHeals) {
            BlockHeals(owner);
        }
        // The instance is passed in ready-made as an NRealTurnBuffInstance, the type the hooks
        // work on. The skill and the item stay null unless the case asks for them; CloseEvade, for
        // one, does nothing without its skill.
        auto buff = Give(owner, 200 + static_cast<int>(i), c.active, c.buffSkill ? m_Skill : nullptr,
                         c.item ? m_Ring : nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
        // Written directly to the instance after the buff is given, so the case decides the amount
        // in the pool and not the value column of the type row.
        buff->m_BuffValue = c.pool;
        buff->SetProcTimeSec(c.clock);

        Parts out;
        {
            // A dry run lasts as long as this object lives. The optional allows it to be created
            // only for some cases, and the enclosing block ends it right after the hit, before the
            // checks run.
            std::optional<NDamageDryRun> dry;
            if (c.dry) {
                dry.emplace();
            }
            // A case without an attacker passes null although the unit exists, so the life and
            // buffs of that unit can still be checked as unchanged afterwards.
            out = TryOnHitDamage(owner, c.attacker ? attacker : nullptr, c.ad, c.ap, NVitalDealType::AdDamage,
                                 HitSkill(c));
        }

        EXPECT_EQ((Parts{c.newAd, c.newAp, NVitalDealType::AdDamage}), out);
        // The tolerance is needed for fractions. 100.7 has no exact float form, and taking 100
        // from it leaves about 0.699997, which is too far from 0.7 for the tighter float
        // comparison used below.
        EXPECT_NEAR(c.poolAfter, buff->m_BuffValue, 1e-3f);
        // Consuming a buff marks it for deletion and leaves it on the list for now, which is why
        // consumed cases still expect one buff on the owner.
        EXPECT_EQ(c.consumed, buff->ForceDelete());
        std::vector<std::pair<std::string, int>> shown;
        // The refused-heal text replaces the whole text, including any item prefix. Otherwise the
        // prefix, if asked for, is put before the text of the kind.
        for (const Popup& popup : c.shown) {
            shown.emplace_back(popup.notRecover
                                   ? std::string("No healing")
                                   : (popup.prefixed ? "Ring-" : "") + Text(c.kind, popup.debuff),
                               popup.value);
        }
        // Compares the full list in order, so an extra popup fails as well as a missing one. The
        // order is part of the behaviour: StormWindShield shows the 45 it strikes back before the
        // 20 it absorbs.
        EXPECT_EQ(shown, Numbers());
        EXPECT_EQ(c.ownerHp, owner->m_Ability->Hp());
        // Shows what really landed on the attacker, which can differ from the popup. WordShield
        // shows trunc(60 x 50 %) = 30, but its caster's split lands 25, so the attacker ends at
        // 975.
        EXPECT_EQ(c.attackerHp, attacker->m_Ability->Hp());
        EXPECT_FLOAT_EQ(c.gathered, buff->m_BuffValue1);
        EXPECT_EQ(static_cast<std::size_t>(c.ownerBuffs), owner->m_Ability->BuffInstList().size());
        EXPECT_EQ(static_cast<std::size_t>(c.attackerBuffs), attacker->m_Ability->BuffInstList().size());
    }
}

// The family answers for exactly its kinds, the table above covers each of them, and every other kind is
// left to the scaling family.
TEST_F(IncomingShieldHooksTest, AnswersForItsKindsOnly) {
    const std::vector<NBuffType> kinds = NIncomingShieldHooks::Kinds();
    const std::set<NBuffType> family(kinds.begin(), kinds.end());
    // The set drops duplicates, so equal sizes prove that no kind is listed twice.
    EXPECT_EQ(family.size(), kinds.size());
    std::set<NBuffType> covered;
    for (const IncomingShieldHooksCase& c : kCases) {
        covered.insert(c.kind);
    }
    // Fails in both directions: for a kind of the family that has no case in the table, and for a
    // case whose kind the family does not list.
    EXPECT_EQ(family, covered);

    const std::vector<NBuffType> every = eng::EnumValues<NBuffType>();
    for (std::size_t i = 0; i < every.size(); ++i) {
        // Starting at 10000 keeps these ids well away from the chained row registered in SetUp.
        Kind(10000 + static_cast<int>(i), every[i]);
    }
    Commit();
    NPlayer* owner = Fighter(NTeamFlag::Enemy, 500);
    // Held for the rest of the test so that the probes only compute. Otherwise hooks could heal,
    // reflect or add buffs to the one owner that all the kinds share.
    const NDamageDryRun dry;
    const std::shared_ptr<NSkillInstance> none;
    for (std::size_t i = 0; i < every.size(); ++i) {
        // The instance type is fixed here because the call below casts the buff to
        // NRealTurnBuffInstance without a check.
        auto buff = Give(owner, 10000 + static_cast<int>(i), false, nullptr, nullptr, nullptr,
                         std::make_shared<NRealTurnBuffInstance>());
        // A bare hit of 10 AD with no skill and no attacker. Many kinds leave such a hit unchanged
        // and must still answer true: the result says that the family is responsible for the kind,
        // not that it altered the damage. IH_RageShield is an example.
        NBuffHookHit hit{nullptr,
                         none,
                         nullptr,
                         nullptr,
                         10,
                         0,
                         NVitalDealType::AdDamage,
                         10,
                         0,
                         NVitalDealType::AdDamage};
        EXPECT_EQ(family.count(every[i]) == 1,
                  NIncomingShieldHooks::TryOnHitDamage(static_cast<NRealTurnBuffInstance&>(*buff), hit))
            << eng::EnumName(every[i]);
    }
}

// A cool-down block takes one skill hit per cool; the second within it lands.
TEST_F(IncomingShieldHooksTest, SkillDefeasanceBlocksOncePerCool) {
    Kind(300, NBuffType::IA_SkillDefeasance).m_BuffCool = 5.0f;
    Commit();
    NPlayer* owner = Fighter(NTeamFlag::Enemy, 500);
    NPlayer* attacker = Fighter(NTeamFlag::User, 1000);
    auto buff = Give(owner, 300, false, nullptr, nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
    // Set to exactly the cool of 5, so the test also fixes the boundary: a clock equal to the cool
    // is ready to block.
    buff->SetProcTimeSec(5.0f);
    const auto skill = SkillOf(NSkillType::Use);
    EXPECT_EQ((Parts{0, 0, NVitalDealType::AdDamage}),
              TryOnHitDamage(owner, attacker, 40, 0, NVitalDealType::AdDamage, skill));
    // No time passes between the two calls, so the block must have restarted the clock. If it did
    // not, this second hit would be cancelled too and the full 40 would not come through.
    EXPECT_EQ((Parts{40, 0, NVitalDealType::AdDamage}),
              TryOnHitDamage(owner, attacker, 40, 0, NVitalDealType::AdDamage, skill));
}

// A pool left with a fraction takes the next hit whole, then closes silently.
TEST_F(IncomingShieldHooksTest, AFractionLeftInThePoolHoldsNothingNext) {
    Kind(301, NBuffType::BlackShield);
    Commit();
    NPlayer* owner = Fighter(NTeamFlag::Enemy, 500);
    IncomingSplitHitter* attacker = Fighter(NTeamFlag::User, 1000);
    auto buff = Give(owner, 301, false, nullptr, nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
    // Only the whole part of the pool can absorb. The first hit of 100 uses it up exactly and
    // leaves 0.7, so the shield stays open without being able to hold anything.
    buff->m_BuffValue = 100.7f;
    const auto skill = SkillOf(NSkillType::Use);
    attacker->m_SplitAd = 100;
    EXPECT_EQ(0, TryOnHitDamage(owner, attacker, 100, 0, NVitalDealType::AdDamage, skill).ad);
    // The raw hit of 100 is passed on as the forced amount, which shows that the split was
    // measured for this hit and not for the skill's own damage.
    EXPECT_EQ(100, attacker->m_Forced);
    // Drops the popup of the first, absorbed hit, so the final check speaks only about the hit
    // that closes the shield.
    ClearBanners();
    // The remaining 0.7 counts as 0 against a hit of 5, so all 5 pass and the buff is marked for
    // deletion.
    attacker->m_SplitAd = 5;
    EXPECT_EQ(5, TryOnHitDamage(owner, attacker, 5, 0, NVitalDealType::AdDamage, skill).ad);
    EXPECT_TRUE(buff->ForceDelete());
    EXPECT_TRUE(Numbers().empty());
}

// A hit that a newer buff of the walk has already cancelled reaches the shields as 0 and 0. It is not
// measured (a forced amount of 0 would be the skill's whole damage): the zero-preset shield keeps its pool
// and the hit stays cancelled, and the raw-preset shield has nothing to take.
TEST_F(IncomingShieldHooksTest, AHitCancelledBeforeTheShieldIsNotMeasured) {
    struct Row {
        NBuffType shield;
    };
    const Row rows[] = {{NBuffType::BlackShield}, {NBuffType::StormWindShield}, {NBuffType::Transfusion}};
    // Matchless cancels any hit, with or without a skill, which makes it a reliable first stage
    // for the three shields tested here.
    Kind(310, NBuffType::Matchless);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Kind(311 + static_cast<int>(i), rows[i].shield);
    }
    Commit();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(eng::EnumName(rows[i].shield)));
        NPlayer* owner = Fighter(NTeamFlag::Enemy, 500);
        IncomingSplitHitter* attacker = Fighter(NTeamFlag::User, 1000);
        // Chosen larger than the pool of 10. If the cancelled hit were measured after all, the
        // split of 30 would empty the shield and 20 would come through, so the checks below would
        // notice.
        attacker->m_SplitAd = 30;
        // The shield has to be given before Matchless. With the order reversed, the shield would
        // meet the hit of 30 before it was cancelled.
        auto shield = Give(owner, 311 + static_cast<int>(i), false, nullptr, nullptr, nullptr,
                           std::make_shared<NRealTurnBuffInstance>());
        shield->m_BuffValue = 10.0f;
        // The newer buff hears the hit first and cancels it.
        Give(owner, 310, false, nullptr, nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
        const Parts out =
            TryOnHitDamage(owner, attacker, 30, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Use));
        EXPECT_EQ((Parts{0, 0, NVitalDealType::AdDamage}), out);
        // Still the starting value, so the attacker was never asked to measure the hit.
        EXPECT_EQ(-1, attacker->m_Forced);
        EXPECT_FLOAT_EQ(10.0f, shield->m_BuffValue);
        EXPECT_FALSE(shield->ForceDelete());
    }
}

// The act effect comes once per shield, also on the hit that spends the pool; the prism shield answers
// every melee base attack and the Phaistos shield an AP hit off its cool-down with the owner's own hit as
// the type row's explosion, after the pool closed. A spent shield hears no second hit.
TEST_F(IncomingShieldHooksTest, ActEffectsAndExplosions) {
    // One shield hit twice in the same way, with the number of explosions expected over both hits.
    // The entries are filled by position, so the field order here must match the rows below.
    struct Blast {
        const char* what;
        NBuffType kind;
        NSkillType skillType;
        NTargetingType targeting;
        float pool;
        int ad;
        int ap;
        // Matters for Phaistos, which needs the cool of 5 to have passed and then starts again
        // from 0. The PrismShield rows explode with a clock of 1, so their explosions do not wait
        // for it.
        float clock;
        int blasts;  // over the two hits
        // Checked only when an explosion exists; rows that expect none carry None as a filler.
        NApplyType applyType;
        float clockAfter;
    };
    // With a pool of 100, two hits of 30 leave 40, and PrismShield explodes both times. With a
    // pool of 20 the first hit spends it and still explodes, but the second is no longer heard, so
    // the count is 1. Phaistos with a pool of 10 likewise explodes on the AP hit of 20 that closes
    // it.
    const Blast cases[] = {
        {"a melee base attack", K::PrismShield, S::Base, T::Melee, 100, 30, 0, 1, 2, NApplyType::Enemy, 1},
        {"the pool just spent", K::PrismShield, S::Base, T::Melee, 20, 30, 0, 1, 1, NApplyType::Enemy, 1},
        {"a melee skill", K::PrismShield, S::Use, T::Melee, 100, 30, 0, 1, 0, NApplyType::None, 1},
        {"a ranged base attack", K::PrismShield, S::Base, T::Projectile, 100, 30, 0, 1, 0, NApplyType::None,
         1},
        {"AP off the cool-down, pool spent", K::Phaistos, S::Use, T::None, 10, 0, 20, 5, 1, NApplyType::Team,
         0},
        {"AP within the cool-down", K::Phaistos, S::Use, T::None, 100, 0, 20, 1, 0, NApplyType::None, 1},
        {"AD only", K::Phaistos, S::Use, T::None, 100, 20, 0, 5, 0, NApplyType::None, 5},
        {"a plain shield", K::BlackShield, S::Use, T::None, 100, 30, 0, 1, 0, NApplyType::None, 1},
    };
    EffectField();
    int id = 400;
    for (const Blast& c : cases) {
        // The reference is filled in before the next row is registered, so nothing here relies on
        // it staying valid across another Kind call.
        NBuffTypeData& type = Kind(id++, c.kind);
        type.m_ExpDataId = kBlastRow;
        type.m_ActBuffPath = kActKey;
        type.m_BuffCool = 5.0f;
    }
    Commit();
    // Starts again at the same id, so this loop must go through the cases in the same order as the
    // registering loop for each buff to meet its own row.
    id = 400;
    for (const Blast& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + ": " + c.what);
        IncomingSplitHitter* owner = Fighter(NTeamFlag::Enemy, 500);
        IncomingSplitHitter* attacker = Fighter(NTeamFlag::User, 1000);
        // The owner's parts of 12 and 3 differ from the attacker's, so the 15 checked on the
        // explosion can only come from the owner's own measured hit.
        owner->m_SplitAd = 12;
        owner->m_SplitAp = 3;
        attacker->m_SplitAd = c.ad;
        attacker->m_SplitAp = c.ap;
        auto buff =
            Give(owner, id++, false, nullptr, nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
        buff->m_BuffValue = c.pool;
        buff->SetProcTimeSec(c.clock);
        auto row = std::make_shared<NSkillData>();
        row->m_SkillType = c.skillType;
        row->m_TargetingType = c.targeting;
        const auto skill = std::make_shared<NSkillInstance>(std::move(row));
        // Effects and explosions of earlier cases may still be in the world, so both totals are
        // taken just before the hits.
        const int actsBefore = ActEffects();
        const std::size_t blastsBefore = Blasts();

        TryOnHitDamage(owner, attacker, c.ad, c.ap, NVitalDealType::AdDamage, skill);
        TryOnHitDamage(owner, attacker, c.ad, c.ap, NVitalDealType::AdDamage, skill);

        // One more than before, even where the first hit already spends the pool. An effect
        // created on each hit would give two.
        EXPECT_EQ(actsBefore + 1, ActEffects()) << "one act effect over two hits";
        EXPECT_TRUE(buff->m_ActEffect);
        // The explosion is reached through the buff. It is null for rows that expect none, so the
        // check on the next line covers both outcomes. Where two blasts are expected, only the one
        // the buff refers to is examined.
        const NExplosion* blast =
            buff->m_InitExplosion ? buff->m_InitExplosion->GetComponent<NExplosion>() : nullptr;
        EXPECT_EQ(c.blasts > 0, blast != nullptr);
        EXPECT_EQ(blastsBefore + static_cast<std::size_t>(c.blasts), Blasts());
        if (blast) {
            EXPECT_EQ(owner, blast->OwnerPlayer());
            // The sum of the owner's AD and AP parts, 12 + 3.
            EXPECT_EQ(15, blast->m_BuffParam);
            EXPECT_EQ(c.applyType, blast->m_ApplyType);
            EXPECT_TRUE(blast->m_ReAct);
        }
        // No time passes in the test, so a changed clock can only come from the hook. Only the
        // Phaistos explosion sets it back to 0; an AD hit leaves Phaistos at 5, still ready.
        EXPECT_FLOAT_EQ(c.clockAfter, buff->ProcTimeSec());
    }
}

}  // namespace
}  // namespace buffhooks
