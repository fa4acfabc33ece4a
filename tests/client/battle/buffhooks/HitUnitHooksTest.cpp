/*
 * Checks how a buff carried by one unit answers a hit or heal that lands on that unit. A table of
 * cases drives one parameterised test: Build lays out a fresh field from the case, an optional
 * setup adjusts it, Deal lands the hit, and HP, mana, popups, buff copies and the buff's own
 * values are compared with the row. Unstated expectations fall back to the starting values or to
 * the plain damage, so a kind that does nothing is tested as strictly as one that fires. Separate
 * tests cover what a single hit can't show: the dry run, mutual reflection, counting over several
 * hits, and rows that allow stacking.
 */
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/buffhooks/NHitUnitHooks.h"
#include "client/battle/units/NExplosion.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace buffhooks {
namespace {

// Units start at half of this maximum, so a heal and a loss both show up in HP without being cut
// off at either end.
constexpr std::int64_t kLife = 1000;
constexpr std::int64_t kStartHp = 500;
constexpr int kStartMana = 50;
constexpr int kRow = 100;
// Only the Sleeper shape names this row, as the buff its skill puts on a target. Copies does not
// count it, so a sleep landing on a unit would not show in the copy counts.
constexpr int kSleepRow = 60;
// The row a mark or counter lands when it fires.
constexpr int kFollowRow = 61;
// Marks an expected value as not checked. The test compares against it exactly, which works for a
// float because the same constant is copied and never computed. No case can therefore expect this
// very number.
constexpr float kAny = -12345.0f;
// The unit's HP after the hit alone.
constexpr std::int64_t kHitOnly = -12345;

// Who a popup floats over, or who strikes the unit.
enum class Who : std::uint8_t { Unit, Attacker, Caster, Other, Nobody };

// The skill of the hit that reaches the unit: none, a base attack, an active skill of a damage type, the
// skill that applied the buff, or a skill whose own target row puts units to sleep.
enum class Shape : std::uint8_t { None, Base, UseAd, UseAp, UseWater, Own, Sleeper };

// One popup as a case expects it: who it floats over, its text key and its number. Lists of these
// are compared element by element, so the order in which popups appear counts as well.
struct Shown {
    Who on = Who::Nobody;
    std::string text;
    // Stays 0 for kinds that show their name without an amount. ItemAdReflect, for example,
    // expects 0 here although it reflects 50.
    int value = 0;
    bool operator==(const Shown&) const = default;
};

// Lets a failed popup comparison print readable entries. The scoped enum has no stream output of
// its own, so it appears as its number: 0 is the unit, 1 the attacker, 2 the caster, 3 another and
// 4 nobody.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << static_cast<int>(shown.on) << ":" << shown.text << "=" << shown.value;
}

// Declared early because the setup and check callbacks of a case take it by reference, while the
// definition comes after the case type.
struct Field;

// One hit (or heal) on a unit carrying one buff of the kind, and what follows. Every unit starts at 500 of
// 1000 life and 50 of 100 mana; the unit's own skill hits for 30, the caster's for 40.
struct HitUnitHooksCase {
    // The table's names become test names, so they must be unique there and hold only letters,
    // digits and underscores. The cases built inside single tests use theirs only for tracing or
    // not at all.
    const char* name;
    NBuffType kind;
    // Row settings start here, and what they mean depends on the kind. This one is mostly a share
    // of the damage, but FantasyVision reads it as a life threshold: a hit of 100 leaves 400 of
    // 1000, or 40 %, which is low enough for 50 and not for 30. Cases use designated initialisers,
    // which must follow the order of declaration, so moving a field breaks the table.
    float persent = 0.0f;
    float value = 0.0f;
    // Also read per kind. CounterAttack takes it as a chance, where 100 fires and 0 never does;
    // HealingPower as the share healed, 500 - 100 + 50 = 450; IS_HpConShield as a life threshold
    // in percent.
    float condition = 0.0f;
    // Upper bound on the amount for the kinds that have one. In AdReflectHeldAtItsMax 30 % of 400
    // is 120, which is held at 50, so the attacker ends at 450.
    float max = 0.0f;
    // With the default of 0 the kinds that keep a clock can answer the first hit at once.
    // HealToManaWaitsForItsCool sets 5 against a clock that stands at 1 and expects no mana.
    float cool = 0.0f;
    bool active = false;
    // Stack count written onto the buff before the hit. StormCurtain multiplies by one more than
    // this, so 2 stacks give three times the share.
    int stacks = 0;
    // Working value the buff holds when the hit arrives. Its meaning follows the kind: the damage
    // Sleep can still take, the hits SteelShock has counted, or the element Interview compares
    // with.
    float buffValue = 0.0f;
    // Second working value. Irritation keeps its hit count here and its damage total in the first
    // one.
    float buffValue1 = 0.0f;
    // Damage type of the skill that applied the buff, not of the skill that hits. The counter
    // attack cases use it to choose between an Ad and an Ap answer.
    NDamageType ownDamage = NDamageType::None;
    bool blocked = false;  // the unit refuses heals
    Who by = Who::Attacker;
    Shape skill = Shape::UseAd;
    // A negative amount turns the whole hit into a heal: -40 takes a unit from 500 to 540.
    int ad = 100;
    int ap = 0;
    // expected
    std::int64_t unitHp = kHitOnly;
    // A loss of 30 here means the unit's own skill struck back as a fresh hit, whatever share was
    // reflected. DamageReflect computes 3 from a hit of 7, yet the attacker ends at 470, because 3
    // is only the forced damage passed to that hit. Response deals its share directly instead: 30
    // % of 7 is 2, which leaves 498.
    std::int64_t attackerHp = kStartHp;
    std::int64_t casterHp = kStartHp;
    // The default means untouched mana. ElecShock with 30 % of the total of 100 leaves 20, and
    // with 80 % it would go below zero and is held at 0.
    int unitMana = kStartMana;
    int attackerMana = kStartMana;
    // Whether the buff is marked for deletion after the hit. The flag is compared, not the buff's
    // absence from the unit's list.
    bool consumed = false;
    int unitCopies = 0;  // further buffs of the row on the unit, on the attacker
    int attackerCopies = 0;
    int casterCopies = 0;
    std::vector<Shown> popups = {};
    // Working values and clock after the hit, each compared only when a case sets it.
    float buffValueAfter = kAny;
    float buffValue1After = kAny;
    // The cases that set this expect 0 where the answer fired and restarted the clock, and 1 where
    // it did not fire and left the clock alone.
    float clockAfter = kAny;
    // 0 differs from -1: LastExplosion expects 0, a hit that was computed but with no forced
    // damage.
    int forced = -1;  // the forced damage the unit's own skill hit was computed with (-1: none computed)
    // Runs after the buff is on the unit and before popups are cleared, so it can change the buff
    // or the units without its popups being counted.
    std::function<void(Field&)> setup = nullptr;
    // Runs last, for results the fields above can't express, such as positions, projectiles or the
    // value held by a new copy.
    std::function<void(Field&)> check = nullptr;
};

std::ostream& operator<<(std::ostream& out, const HitUnitHooksCase& c) {
    return out << c.name;
}

// The units and the buff of one built case. The shared pointer keeps the buff readable after the
// hit, even if the hit takes it off the unit's list.
struct Field {
    bufftypes::DrainHitter* unit = nullptr;
    bufftypes::DrainHitter* attacker = nullptr;
    bufftypes::DrainHitter* caster = nullptr;
    std::shared_ptr<NBuffInstance> buff;
    // Three units of the attacker's side that take no part unless a case brings them in, as
    // WhipOfPain does with its line.
    std::vector<NPlayer*> others;
};

// An attacker whose hero row is of the Fire element.
void FireHero(NPlayer* unit) {
    // Card and row are both copied before the element changes, so any other holder of the same
    // card or row keeps its element. Editing them in place could turn the whole field to Fire and
    // spoil the cases that rely on a single Fire hero.
    auto card = std::make_shared<NCardInstance>(*unit->CardInst());
    auto row = std::make_shared<NCardData>(*card->CardData());
    row->m_Attribute = NAttribute::Fire;
    card->SetCardData(std::move(row));
    unit->SetCardInst(std::move(card));
}

const std::vector<HitUnitHooksCase>& Cases() {
    // Built on the first call and kept, so each caller sees the same vector. The coverage test
    // needs this, as it takes begin and end from two separate calls.
    static const std::vector<HitUnitHooksCase> cases = {
        // ---- counters, reflections and shared damage ----
        {.name = "CounterAttackOfAnotherSkillDealsWhatItShowsAsAd",
         .kind = NBuffType::CounterAttack,
         .value = 50.0f,
         .condition = 100.0f,
         .attackerHp = 450,
         .popups = {{Who::Unit, "Buff_CounterAttack", 50}}},
        {.name = "CounterAttackOfAnAdSkillDealsAp",
         .kind = NBuffType::CounterAttack,
         .value = 50.0f,
         .condition = 100.0f,
         .ownDamage = NDamageType::Ad,
         .attackerHp = 450,
         .popups = {{Who::Unit, "Buff_CounterAttack", 50}}},
        {.name = "CounterAttackWithoutChanceNeverFires",
         .kind = NBuffType::CounterAttack,
         .value = 50.0f,
         .condition = 0.0f},
        {.name = "ResponseTruncatesItsShare",
         .kind = NBuffType::Response,
         .value = 30.0f,
         .ad = 7,
         .attackerHp = 498,
         .popups = {{Who::Unit, "Buff_Response", 2}}},
        {.name = "ResponseIgnoresAHeal",
         .kind = NBuffType::Response,
         .value = 30.0f,
         .ad = -100,
         .unitHp = 600},
        {.name = "DamageReflectSendsAFreshHitCreditedToTheCaster",
         .kind = NBuffType::DamageReflect,
         .persent = 50.0f,
         .ad = 7,
         .attackerHp = 470,
         .popups = {{Who::Caster, "Buff_DamageReflect", 3}},
         .forced = 3},
        {.name = "ItemAdReflect",
         .kind = NBuffType::ItemAdReflect,
         .persent = 50.0f,
         .attackerHp = 470,
         .popups = {{Who::Unit, "Buff_ItemAdReflect", 0}},
         .forced = 50},
        {.name = "ItemApReflectNeedsAp", .kind = NBuffType::ItemApReflect, .persent = 50.0f},
        {.name = "ItemApReflect",
         .kind = NBuffType::ItemApReflect,
         .persent = 50.0f,
         .ad = 0,
         .ap = 40,
         .attackerHp = 470,
         .popups = {{Who::Unit, "Buff_ItemApReflect", 0}},
         .forced = 20},
        {.name = "AdReflectHeldAtItsMax",
         .kind = NBuffType::IT_AdReflectMax,
         .persent = 30.0f,
         .max = 50.0f,
         .ad = 400,
         .attackerHp = 450,
         .popups = {{Who::Unit, "Buff_IT_AdReflectMax", 50}}},
        {.name = "ApReflect",
         .kind = NBuffType::IT_ApReflectMax,
         .persent = 50.0f,
         .max = 100.0f,
         .ad = 0,
         .ap = 60,
         .attackerHp = 470,
         .popups = {{Who::Unit, "Buff_IT_ApReflectMax", 30}}},
        {.name = "AllReflectOfAShareBelowOneReflectsNothing",
         .kind = NBuffType::IT_AllReflectMax,
         .persent = 30.0f,
         .max = 50.0f,
         .ad = 3},
        {.name = "AllReflect",
         .kind = NBuffType::IT_AllReflectMax,
         .persent = 30.0f,
         .max = 50.0f,
         .ad = 40,
         .ap = 60,
         .attackerHp = 470,
         .popups = {{Who::Unit, "Buff_IT_AllReflectMax", 30}}},
        {.name = "ElecShieldDrainsTheAttackersManaNotBelowZero",
         .kind = NBuffType::ElecShield,
         .persent = 50.0f,
         .value = 80.0f,
         .max = 100.0f,
         .ad = 0,
         .ap = 60,
         .attackerHp = 470,
         .attackerMana = 0,
         .popups = {{Who::Attacker, "Buff_ElecShield", 80}}},
        // A row value below the int range drains a negative amount: the unit gains, up to its maximum, and
        // the
        // amount is negated without overflowing.
        {.name = "ElecShieldOfAValueBelowTheIntRangeGivesManaUpToTheMaximum",
         .kind = NBuffType::ElecShield,
         .persent = 50.0f,
         .value = -3.0e9f,
         .max = 100.0f,
         .ad = 0,
         .ap = 60,
         .attackerHp = 470,
         .attackerMana = 100,
         .popups = {{Who::Attacker, "Buff_ElecShield", std::numeric_limits<int>::min()}}},
        {.name = "CollabReflectFloorsItsShare",
         .kind = NBuffType::CollabHeroESkill1,
         .persent = 50.0f,
         .ad = 9,
         .attackerHp = 496,
         .popups = {{Who::Unit, "Buff_CollabHeroESkill1", 4}}},
        {.name = "CollabReflectAnswersAdSkillsOnly",
         .kind = NBuffType::CollabHeroESkill1,
         .persent = 50.0f,
         .skill = Shape::UseAp},
        // In single precision 10 % is a hair under a tenth: 100 x 0.1 x 3 truncates to 29.
        {.name = "StormCurtainGrowsWithItsStacks",
         .kind = NBuffType::StormCurtain,
         .persent = 10.0f,
         .active = true,
         .stacks = 2,
         .attackerHp = 471,
         .popups = {{Who::Caster, "Buff_StormCurtain", 29}}},
        {.name = "StormCurtainPassiveDoesNothing", .kind = NBuffType::StormCurtain, .persent = 10.0f},
        {.name = "WhipOfPainSparesTheLinesFirstUnit",
         .kind = NBuffType::WhipOfPain,
         .persent = 50.0f,
         .popups = {{Who::Other, "Buff_WhipOfPain", 50}, {Who::Other, "Buff_WhipOfPain", 50}},
         .setup =
             [](Field& f) {
                 auto* line = eng::SceneObject::Create("Line")->AddComponent<NBuffLine>();
                 // The empty second entry checks that a missing unit is passed over without ending
                 // the walk. Of the three real units the first is spared, and the other two take
                 // 50 % of 100 each.
                 line->m_AttachPlayerList = {eng::Ref<NPlayer>(f.others[0]), eng::Ref<NPlayer>(),
                                             eng::Ref<NPlayer>(f.others[1]), eng::Ref<NPlayer>(f.others[2])};
                 // The downcast holds because Build hands Give an NRealTurnBuffInstance for the
                 // case's buff.
                 static_cast<NRealTurnBuffInstance&>(*f.buff).SetBuffLine(line);
             },
         .check =
             [](Field& f) {
                 // The popups can't tell one bystander from another, so HP is what shows that the
                 // first unit was spared and the two after the gap were hit.
                 EXPECT_EQ(f.others[0]->m_Ability->Hp(), kStartHp);
                 EXPECT_EQ(f.others[1]->m_Ability->Hp(), kStartHp - 50);
                 EXPECT_EQ(f.others[2]->m_Ability->Hp(), kStartHp - 50);
             }},
        {.name = "MentalExtractingPassesTheHitToTheBoundUnit",
         .kind = NBuffType::MentalExtracting,
         .active = true,
         .casterHp = 400,
         .setup = [](Field& f) { f.buff->SetTargetPlayer(f.caster); }},
        {.name = "MentalExtractingIgnoresItsOwnSkill",
         .kind = NBuffType::MentalExtracting,
         .active = true,
         .skill = Shape::Own,
         .setup = [](Field& f) { f.buff->SetTargetPlayer(f.caster); }},
        {.name = "HuntingMarkAddsFlooredParts",
         .kind = NBuffType::HuntingMark,
         .persent = 50.0f,
         .ad = 7,
         .ap = 5,
         .unitHp = kStartHp - 12 - 5},
        {.name = "HuntingMarkIgnoresItsOwnSkill",
         .kind = NBuffType::HuntingMark,
         .persent = 50.0f,
         .skill = Shape::Own},
        {.name = "DazzlementHurtsTheUnitAndHealsTheAttacker",
         .kind = NBuffType::Dazzlement,
         .persent = 50.0f,
         .ad = 7,
         .unitHp = kStartHp - 7 - 3,
         .attackerHp = kStartHp + 3,
         .popups = {{Who::Unit, "DeBuff_Dazzlement", 3}}},
        {.name = "InterviewOnTheDiesElementBringsTheCastersSkillDown",
         .kind = NBuffType::Interview,
         .active = true,
         .buffValue = static_cast<float>(NAttribute::Water),
         .skill = Shape::Base,
         .unitHp = kStartHp - 100 - 40},
        {.name = "InterviewOnAnotherElementDoesNothing",
         .kind = NBuffType::Interview,
         .active = true,
         .buffValue = static_cast<float>(NAttribute::Fire),
         .skill = Shape::Base},
        {.name = "IceMarkShattersOnWater",
         .kind = NBuffType::IceMark,
         .value = static_cast<float>(kFollowRow),
         .skill = Shape::UseWater,
         .unitHp = kStartHp - 100 - 40,
         .consumed = true,
         .unitCopies = 1},
        {.name = "IceMarkHoldsAgainstOtherElements", .kind = NBuffType::IceMark, .skill = Shape::UseAd},
        // ---- heals, mana and shields ----
        // 100 x (10 x 0.01) in single precision is just under 10.
        {.name = "DuelerTruncatesItsShare", .kind = NBuffType::Dueler, .value = 10.0f, .unitHp = 409},
        {.name = "DuelerHealsEvenByZero", .kind = NBuffType::Dueler, .value = 10.0f, .ad = 5},
        {.name = "DuelerRefusedShowsNotRecover",
         .kind = NBuffType::Dueler,
         .value = 25.0f,
         .blocked = true,
         .popups = {{Who::Unit, "No healing", 25}}},
        {.name = "MapleStomHealsFromAp",
         .kind = NBuffType::MapleStom,
         .persent = 50.0f,
         .ad = 0,
         .ap = 7,
         .unitHp = kStartHp - 7 + 3,
         .popups = {{Who::Unit, "Buff_MapleStom", 3}}},
        {.name = "HealingFactorRoundsHalfToEvenDown",
         .kind = NBuffType::HealingFactor,
         .persent = 50.0f,
         .ad = 5,
         .unitHp = kStartHp - 5 + 2,
         .popups = {{Who::Unit, "Buff_HealingFactor", 0}}},
        {.name = "HealingFactorRoundsHalfToEvenUp",
         .kind = NBuffType::HealingFactor,
         .persent = 50.0f,
         .ad = 7,
         .unitHp = kStartHp - 7 + 4,
         .popups = {{Who::Unit, "Buff_HealingFactor", 0}}},
        {.name = "HealingFactorRefusedShowsOverTheAttacker",
         .kind = NBuffType::HealingFactor,
         .persent = 50.0f,
         .blocked = true,
         .popups = {{Who::Attacker, "No healing", 50}}},
        {.name = "LostGiantHealsAShareOfMissingLife",
         .kind = NBuffType::IS_LostGiant,
         .persent = 10.0f,
         .skill = Shape::UseAp,
         .ad = 0,
         .ap = 100,
         .unitHp = 460,
         .popups = {{Who::Unit, "Buff_IS_LostGiant", 0}}},
        {.name = "LostGiantIgnoresPhysicalSkills", .kind = NBuffType::IS_LostGiant, .persent = 10.0f},
        {.name = "ImperishableFloorsItsShare",
         .kind = NBuffType::Imperishable,
         .persent = 50.0f,
         .ad = 7,
         .unitHp = kStartHp - 7 + 3},
        {.name = "AbsorptionOfSoulsBelowOneHealsNothing",
         .kind = NBuffType::AbsorptionOfSouls,
         .persent = 50.0f,
         .ad = 1},
        {.name = "HealingPowerResetsItsStoreAndHealsByCondition",
         .kind = NBuffType::HealingPower,
         .condition = 50.0f,
         .buffValue = 9.0f,
         .unitHp = 450,
         .buffValueAfter = 0.0f},
        {.name = "HotHeartIgnoresOtherElements", .kind = NBuffType::HotHeart, .persent = 50.0f},
        {.name = "HotHeartAnswersFire",
         .kind = NBuffType::HotHeart,
         .persent = 50.0f,
         .unitHp = 450,
         .setup = [](Field& f) { FireHero(f.attacker); }},
        {.name = "LifeSuckBogsHealsTheCasterUpToItsMax",
         .kind = NBuffType::LifeSuckBogs,
         .max = 30.0f,
         .casterHp = 530},
        {.name = "HealToManaAnswersHealsOfActiveSkills",
         .kind = NBuffType::IW_HealToMana,
         .persent = 50.0f,
         .max = 100.0f,
         .ad = -40,
         .unitHp = 540,
         .unitMana = 70,
         .popups = {{Who::Unit, "Buff_IW_HealToMana", 20}},
         .clockAfter = 0.0f},
        {.name = "HealToManaHeldAtTheManaMaximum",
         .kind = NBuffType::IW_HealToMana,
         .persent = 200.0f,
         .max = 100.0f,
         .ad = -40,
         .unitHp = 540,
         .unitMana = 100,
         .popups = {{Who::Unit, "Buff_IW_HealToMana", 80}}},
        // A share past the int range fills the mana to its maximum instead of wrapping the sum.
        {.name = "HealToManaOfAHugeShareFillsTheMana",
         .kind = NBuffType::IW_HealToMana,
         .persent = 1.0e10f,
         .max = 3.0e9f,
         .ad = -40,
         .unitHp = 540,
         .unitMana = 100,
         .popups = {{Who::Unit, "Buff_IW_HealToMana", std::numeric_limits<int>::max()}}},
        {.name = "HealToManaWaitsForItsCool",
         .kind = NBuffType::IW_HealToMana,
         .persent = 50.0f,
         .max = 100.0f,
         .cool = 5.0f,
         .ad = -40,
         .unitHp = 540,
         .clockAfter = 1.0f},
        {.name = "ElecShockDrainsAShareOfTotalMana",
         .kind = NBuffType::ElecShock,
         .persent = 30.0f,
         .skill = Shape::Base,
         .unitMana = 20,
         .popups = {{Who::Unit, "Buff_ElecShock", 30}}},
        {.name = "ElecShockStopsAtZeroMana",
         .kind = NBuffType::ElecShock,
         .persent = 80.0f,
         .skill = Shape::Base,
         .unitMana = 0,
         .popups = {{Who::Unit, "Buff_ElecShock", 80}}},
        {.name = "ElectricShockDrainsAShareOfDamage",
         .kind = NBuffType::ElectricShock,
         .persent = 30.0f,
         .unitMana = 20,
         .popups = {{Who::Unit, "Buff_ElectricShock", 30}}},
        {.name = "LifeShieldRisesOnASkillHit",
         .kind = NBuffType::AwLifeShield,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_AwLifeShield", 0}},
         .clockAfter = 0.0f},
        {.name = "LifeShieldIgnoresBaseAttacks", .kind = NBuffType::AwLifeShield, .skill = Shape::Base},
        {.name = "HpConShieldRisesOnAMagicalHitAtLowLife",
         .kind = NBuffType::IS_HpConShield,
         .condition = 50.0f,
         .skill = Shape::UseAp,
         .ad = 0,
         .ap = 200,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_IS_HpConShield", 0}},
         .clockAfter = 0.0f},
        {.name = "HpConShieldIgnoresAPhysicalHit",
         .kind = NBuffType::IS_HpConShield,
         .condition = 50.0f,
         .ad = 200},
        {.name = "HealShieldTakesAShareOfTheHeal",
         .kind = NBuffType::AwHealShield,
         .persent = 50.0f,
         .ad = -40,
         .unitHp = 540,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_AwHealShield", 0}},
         .check = [](Field& f) { EXPECT_EQ(f.unit->m_Ability->BuffInstList().front()->m_BuffValue, 20.0f); }},
        {.name = "HealAccumShieldTakesAShareOfTheHeal",
         .kind = NBuffType::IA_HealAccumShield,
         .persent = 100.0f,
         .max = 100.0f,
         .ad = -40,
         .unitHp = 540,
         .unitCopies = 1,
         .popups = {{Who::Unit, "DeBuff_IA_HealAccumShield", 0}},
         .check = [](Field& f) { EXPECT_EQ(f.unit->m_Ability->BuffInstList().front()->m_BuffValue, 40.0f); }},
        {.name = "CircleOfSoulStoresAShare",
         .kind = NBuffType::CircleOfSoul,
         .persent = 50.0f,
         .buffValue = 1.0f,
         .ad = 7,
         .buffValueAfter = 4.0f},
        // ---- breaking, counting, triggers and debuffs ----
        {.name = "SleepSpendsItsPool",
         .kind = NBuffType::Sleep,
         .buffValue = 100.0f,
         .ad = 60,
         .buffValueAfter = 40.0f},
        {.name = "SleepBreaksWhenItsPoolIsSpent",
         .kind = NBuffType::Sleep,
         .buffValue = 100.0f,
         .ad = 120,
         .consumed = true},
        {.name = "SleepHoldsAgainstItsOwnSkill",
         .kind = NBuffType::Sleep,
         .buffValue = 100.0f,
         .skill = Shape::Own,
         .buffValueAfter = 100.0f},
        {.name = "KissOfSnakeBreaksAtZero",
         .kind = NBuffType::KissOfSnake,
         .buffValue = 100.0f,
         .consumed = true},
        {.name = "ComaHoldsAgainstSleepingSkills",
         .kind = NBuffType::Coma,
         .buffValue = 100.0f,
         .skill = Shape::Sleeper,
         .buffValueAfter = 100.0f},
        {.name = "DarkPlagueIsCuredByAHealingSkill",
         .kind = NBuffType::DarkPlague,
         .ad = -40,
         .unitHp = 540,
         .consumed = true,
         .setup =
             [](Field& f) {
                 eng::SceneObject* kept = eng::SceneObject::Create("Plague");
                 // The check reads this component through the buff, so the object needs one. The
                 // cure is expected to switch off the explosion's effect while the object itself
                 // can still be reached.
                 kept->AddComponent<NExplosion>();
                 f.buff->m_InitExplosion = eng::Ref<eng::SceneObject>(kept);
             },
         .check =
             [](Field& f) {
                 EXPECT_FALSE(f.buff->m_InitExplosion->GetComponent<NExplosion>()->m_EnableApplySkill);
             }},
        {.name = "DarkPlagueIgnoresDamage", .kind = NBuffType::DarkPlague},
        {.name = "DestructionWaveIsCuredByAHealingSkill",
         .kind = NBuffType::DestructionWave,
         .ad = -40,
         .unitHp = 540,
         .consumed = true},
        {.name = "GraceOfIceMeltsUnderAFireHeal",
         .kind = NBuffType::GraceOfIce,
         .active = true,
         .ad = -40,
         .unitHp = 540,
         .consumed = true,
         .setup = [](Field& f) { FireHero(f.attacker); }},
        {.name = "GraceOfIceHoldsUnderOtherHeals",
         .kind = NBuffType::GraceOfIce,
         .active = true,
         .ad = -40,
         .unitHp = 540},
        {.name = "AncientProtectionBreaksOnANonPhysicalSkill",
         .kind = NBuffType::AncientProtection,
         .active = true,
         .skill = Shape::UseAp,
         .consumed = true},
        {.name = "AncientProtectionHoldsAgainstAdSkills",
         .kind = NBuffType::AncientProtection,
         .active = true},
        {.name = "BandageLosesItsValueOnASkillHit",
         .kind = NBuffType::Bandage,
         .buffValue = 5.0f,
         .buffValueAfter = 0.0f},
        {.name = "BandageKeepsItUnderBaseAttacks",
         .kind = NBuffType::Bandage,
         .buffValue = 5.0f,
         .skill = Shape::Base,
         .buffValueAfter = 5.0f},
        {.name = "IrritationCountsHitsAndDamage",
         .kind = NBuffType::Irritation,
         .buffValue = 10.0f,
         .buffValue1 = 1.0f,
         .buffValueAfter = 110.0f,
         .buffValue1After = 2.0f},
        {.name = "SteelShockShowsItsCount",
         .kind = NBuffType::SteelShock,
         .buffValue = 1.0f,
         .skill = Shape::Base,
         .popups = {{Who::Unit, "DeBuff_SteelShock", 2}},
         .buffValueAfter = 2.0f},
        {.name = "SteelShockLandsItsRowOnTheFifthHit",
         .kind = NBuffType::SteelShock,
         .value = static_cast<float>(kFollowRow),
         .buffValue = 4.0f,
         .skill = Shape::Base,
         .consumed = true,
         .unitCopies = 1,
         .buffValueAfter = 0.0f},
        {.name = "SteelShockWithoutItsRowStillEnds",
         .kind = NBuffType::SteelShock,
         .value = 999.0f,
         .buffValue = 4.0f,
         .skill = Shape::Base,
         .consumed = true,
         .buffValueAfter = 0.0f},
        // The copy arrives on the active buff itself, whose row allows no stack: it is refused.
        {.name = "DevilShockWithoutAStackLimitRaisesNothing", .kind = NBuffType::Devil_Shock, .active = true},
        {.name = "IndomitableWillRisesOnANonPhysicalSkill",
         .kind = NBuffType::IndomitableWill,
         .skill = Shape::UseAp,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_IndomitableWill", 0}}},
        {.name = "IndomitableWillIgnoresAdSkills", .kind = NBuffType::IndomitableWill},
        {.name = "IncarnationOfRevengeRisesOnASkillHit",
         .kind = NBuffType::IncarnationOfRevenge,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_IncarnationOfRevenge", 0},
                    {Who::Unit, "DeBuff_IncarnationOfRevenge", 0}}},
        {.name = "IncarnationOfRevengeIgnoresBaseAttacks",
         .kind = NBuffType::IncarnationOfRevenge,
         .skill = Shape::Base},
        {.name = "SandbagRisesWhenItsSkillIsPermitted",
         .kind = NBuffType::Sandbag,
         .unitCopies = 1,
         .popups = {{Who::Unit, "DeBuff_Sandbag", 0}}},
        {.name = "FantasyVisionRisesAtLowLife",
         .kind = NBuffType::FantasyVision,
         .persent = 50.0f,
         .unitCopies = 1,
         .popups = {{Who::Unit, "DeBuff_FantasyVision", 0}},
         .setup =
             [](Field& f) {
                 // Moved off the origin so that a position copied from the unit can be told from
                 // one left at zero.
                 f.unit->Owner().SetPosition({3.0f, 0.0f, 0.0f});
             },
         .check =
             [](Field& f) {
                 EXPECT_EQ(f.buff->BuffPos(), (eng::Vector3{3.0f, 0.0f, 0.0f}));
             }},
        {.name = "FantasyVisionWaitsForLowerLife", .kind = NBuffType::FantasyVision, .persent = 30.0f},
        {.name = "LastExplosionComputesItsUnitsHit", .kind = NBuffType::LastExplosion, .forced = 0},
        {.name = "LastExplosionIgnoresBaseAttacks", .kind = NBuffType::LastExplosion, .skill = Shape::Base},
        {.name = "DivinityWingComputesOncePerCool",
         .kind = NBuffType::DivinityWing,
         .skill = Shape::UseAp,
         .clockAfter = 0.0f,
         .forced = 0},
        {.name = "DivinityWingIgnoresAdSkills", .kind = NBuffType::DivinityWing, .clockAfter = 1.0f},
        {.name = "LifeWellShootsAtTheUnitsTargets",
         .kind = NBuffType::IR_LifeWellBaseAtt,
         .persent = 50.0f,
         .active = true,
         .skill = Shape::Base,
         .setup = [](Field& f) { f.unit->m_Ai->m_TargetList = {eng::Ref<NPlayer>(f.attacker)}; },
         .check = [](Field&) { EXPECT_EQ(eng::World::Get().FindObjectsOfType<NProjectile>().size(), 1u); }},
        {.name = "LifeWellWaitsForABaseAttack",
         .kind = NBuffType::IR_LifeWellBaseAtt,
         .persent = 50.0f,
         .active = true,
         .setup = [](Field& f) { f.unit->m_Ai->m_TargetList = {eng::Ref<NPlayer>(f.attacker)}; },
         .check = [](Field&) { EXPECT_TRUE(eng::World::Get().FindObjectsOfType<NProjectile>().empty()); }},
        {.name = "RuneGateMovesTheUnitPastItsSidesNearest",
         .kind = NBuffType::RuneGate,
         .popups = {{Who::Unit, "Buff_RuneGate", 0}},
         .check =
             [](Field& f) {
                 // The unit starts at the origin, and so does the caster, the other unit Build
                 // puts on its side. Ending one step along z shows it was placed beyond that
                 // neighbour and not on top of it.
                 EXPECT_EQ(f.unit->Owner().Position(), (eng::Vector3{0.0f, 0.0f, 1.0f}));
             }},
        {.name = "RuneGateIgnoresBaseAttacks",
         .kind = NBuffType::RuneGate,
         .skill = Shape::Base,
         .check = [](Field& f) { EXPECT_EQ(f.unit->Owner().Position(), (eng::Vector3{0.0f})); }},
        {.name = "LanternDistortionPullsTheAttackerToTheLantern",
         .kind = NBuffType::LanternDistortion,
         .setup =
             [](Field& f) {
                 eng::SceneObject* lantern = eng::SceneObject::Create("Lantern");
                 // Placed away from the units, so the attacker's final position can only match if
                 // the pull used this object.
                 lantern->SetPosition({5.0f, 0.0f, 0.0f});
                 f.buff->m_InitExplosion = eng::Ref<eng::SceneObject>(lantern);
             },
         .check =
             [](Field& f) {
                 EXPECT_EQ(f.attacker->Owner().Position(), (eng::Vector3{5.0f, 0.0f, 0.0f}));
             }},
        {.name = "IceArmorGoesOnAMagicalAttacker",
         .kind = NBuffType::IA_IceArmor,
         .ad = 0,
         .ap = 40,
         .attackerCopies = 1,
         .popups = {{Who::Attacker, "DeBuff_IA_IceArmor", 0}}},
        {.name = "IceArmorIgnoresPhysicalHits", .kind = NBuffType::IA_IceArmor},
        {.name = "StoneSkinGoesOnTheAttacker", .kind = NBuffType::StoneSkin, .attackerCopies = 1},
        {.name = "StoneSkinIgnoresHeals", .kind = NBuffType::StoneSkin, .ad = -40, .unitHp = 540},
        {.name = "ColdSkinAnswersHealsToo",
         .kind = NBuffType::ColdSkin,
         .ad = -40,
         .unitHp = 540,
         .attackerCopies = 1,
         .popups = {{Who::Attacker, "DeBuff_ColdSkin", 0}}},
        {.name = "SuckSoulFragmentFeedsTheCastersBaseAttack",
         .kind = NBuffType::SuckSoulFragment,
         .persent = 100.0f,
         .by = Who::Caster,
         .skill = Shape::Base,
         .casterCopies = 1,
         .popups = {{Who::Caster, "Buff_SuckSoulFragment", 0}},
         .check =
             [](Field& f) {
                 // The popup shows no amount, so the value is read from the new buff itself: it
                 // holds the level of the unit that was hit, not a share of the damage.
                 EXPECT_EQ(f.caster->m_Ability->BuffInstList().front()->m_BuffValue,
                           static_cast<float>(f.unit->GetTotalLevel()));
             }},
        {.name = "SuckSoulFragmentIgnoresOthers",
         .kind = NBuffType::SuckSoulFragment,
         .persent = 100.0f,
         .skill = Shape::Base},
        {.name = "SuperStrengthAddsAPassiveCopyOnAp",
         .kind = NBuffType::SuperStrength,
         .ad = 0,
         .ap = 40,
         .unitCopies = 1,
         .popups = {{Who::Unit, "Buff_SuperStrength", 0}},
         .check = [](Field& f) { EXPECT_FALSE(f.unit->m_Ability->BuffInstList().front()->BuffActivate()); }},
    };
    return cases;
}

// Builds the field for a case and reads the results back. Build must come before the other
// helpers, since they work on the Field it returns and on the m_Own it sets.
class HitUnitHooksTest : public BuffHookTest {
protected:
    void SetUp() override {
        BuffHookTest::SetUp();
        // These two rows are only added here and take effect with the Commit that Build makes
        // after adding the case's own row. The base SetUp has to run first.
        Row({.id = kSleepRow, .type = NBuffType::Sleep, .time = 5.0f});
        Row({.id = kFollowRow, .type = NBuffType::Ignition, .time = 5.0f});
    }

    // The row of the case's kind, a unit carrying it, its caster, the attacker and three bystanders.
    Field Build(const HitUnitHooksCase& c, const std::function<void(NBuffTypeData&)>& shape = nullptr) {
        // The row can be shaped through this reference until Commit. The shape callback runs after
        // max and cool are written, so it can override them as well as set what a case has no
        // field for, such as the stack limit.
        NBuffTypeData& type = Kind(kRow, c.kind, c.persent, c.value, c.condition);
        type.m_BuffMaxValue = c.max;
        type.m_BuffCool = c.cool;
        if (shape) {
            shape(type);
        }
        Commit();
        Field f;
        // The last argument is what the unit's own skill hits for. The different numbers, 30 for
        // the unit and 40 for the caster, show in the HP whose skill struck; the rest get 0.
        f.unit = Unit(NTeamFlag::Enemy, kLife, 30);
        f.caster = Unit(NTeamFlag::Enemy, kLife, 40);
        f.attacker = Unit(NTeamFlag::User, kLife, 0);
        for (int i = 0; i < 3; ++i) {
            f.others.push_back(Unit(NTeamFlag::User, kLife, 0));
        }
        // The casts give the braced list one element type. Without them the mix of DrainHitter and
        // NPlayer pointers would not be deduced.
        for (NPlayer* each : {static_cast<NPlayer*>(f.unit), static_cast<NPlayer*>(f.caster),
                              static_cast<NPlayer*>(f.attacker), f.others[0], f.others[1], f.others[2]}) {
            Life(each).SetHp(kStartHp);
            Life(each).SetMana(kStartMana);
        }
        if (c.blocked) {
            BlockHeals(f.unit);
        }
        // Kept in a member so that Shape::Own can later strike with the very skill that applied
        // the buff.
        m_Own = SkillOf(NSkillType::Use, 1, c.ownDamage);
        // The skill holds its row as const, so the cast is needed to write it. The index differs
        // from the 77 that HitSkill gives the other shapes, which lets a kind tell its own skill
        // from a foreign one.
        std::const_pointer_cast<NSkillData>(m_Own->m_SkillData)->m_SkillIndex = 5;
        std::const_pointer_cast<NSkillData>(m_Own->m_SkillData)->m_ProjectileDataId = kShotRow;
        // The caster is named as the buff's source while the unit carries it, so damage or healing
        // credited to the source shows on a different unit from the carrier.
        f.buff =
            Give(f.unit, kRow, c.active, m_Own, nullptr, f.caster, std::make_shared<NRealTurnBuffInstance>());
        // Written after Give, so the case's numbers replace whatever applying the buff put there.
        // Done earlier, they could be overwritten.
        f.buff->SetOverlapCount(c.stacks);
        f.buff->m_BuffValue = c.buffValue;
        f.buff->m_BuffValue1 = c.buffValue1;
        return f;
    }

    // Turns a shape into the skill the hit carries. None and Own return early: None has no skill
    // to number, and Own must keep its index of 5 or it would no longer match the buff's skill.
    std::shared_ptr<NSkillInstance> HitSkill(Shape shape) const {
        std::shared_ptr<NSkillInstance> skill;
        switch (shape) {
            case Shape::None:
                return nullptr;
            case Shape::Own:
                return m_Own;
            case Shape::Base:
                skill = SkillOf(NSkillType::Base, 1, NDamageType::Ad);
                break;
            case Shape::UseAd:
                skill = SkillOf(NSkillType::Use, 1, NDamageType::Ad);
                break;
            case Shape::UseAp:
                skill = SkillOf(NSkillType::Use, 1, NDamageType::Ap);
                break;
            case Shape::UseWater:
                skill = SkillOf(NSkillType::Use, 1, NDamageType::Water);
                break;
            case Shape::Sleeper:
                skill = SkillOf(NSkillType::Use, 1, NDamageType::Ad);
                // Gives an otherwise ordinary Ad skill a target buff of type Sleep. That alone
                // sets this shape apart from UseAd, and it is what Coma has to recognise in order
                // to hold.
                std::const_pointer_cast<NSkillData>(skill->m_SkillData)->m_TarBuffDataId = kSleepRow;
                break;
        }
        std::const_pointer_cast<NSkillData>(skill->m_SkillData)->m_SkillIndex = 77;
        return skill;
    }

    // Matches a popup's scene object by address against the three named units. Anything else, a
    // null object included, is reported as Other, so Other alone does not prove that a bystander
    // was meant.
    static Who WhoIs(const Field& f, const eng::SceneObject* obj) {
        if (obj == &f.unit->Owner()) {
            return Who::Unit;
        }
        if (obj == &f.attacker->Owner()) {
            return Who::Attacker;
        }
        if (obj == &f.caster->Owner()) {
            return Who::Caster;
        }
        return Who::Other;
    }

    // Collects the popups in the order they hang under the camera, skipping children that are no
    // buff popup. It returns everything still there, so ClearBanners has to run before the hit
    // under test.
    std::vector<Shown> Popups(const Field& f) const {
        std::vector<Shown> shown;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                shown.push_back(
                    {WhoIs(f, popup->m_AttachObj.Get()), popup->m_BuffString, popup->m_BuffPresentValue});
            }
        }
        return shown;
    }

    // Buffs of the case's row, or of the follow-up row, on a unit besides the case's own buff.
    static int Copies(const Field& f, NPlayer* on) {
        const auto& list = on->m_Ability->BuffInstList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& buff) {
            // A missing buff or one without a row counts as row 0, which matches neither row
            // sought. Follow-up buffs are included, so IceMark's single copy is the kFollowRow
            // buff it lands when it shatters.
            const int row = buff && buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0;
            return buff != f.buff && (row == kRow || row == kFollowRow);
        }));
    }

    // Picks the unit that deals the hit. The table uses the attacker except where a case says
    // otherwise, as SuckSoulFragment does with the caster; Nobody gives a hit with no source.
    NPlayer* Striker(const Field& f, Who by) const {
        switch (by) {
            case Who::Attacker:
                return f.attacker;
            case Who::Caster:
                return f.caster;
            case Who::Unit:
                return f.unit;
            case Who::Other:
                return f.others[0];
            case Who::Nobody:
                break;
        }
        return nullptr;
    }

    // Set by each Build call. Asking HitSkill for Shape::Own before that returns null, the same as
    // a hit without a skill.
    std::shared_ptr<NSkillInstance> m_Own;
};

class HitUnitHooksTableTest : public HitUnitHooksTest,
                              public testing::WithParamInterface<HitUnitHooksCase> {};

// Every kind of the hit unit's hook answers one hit as its row says: HP, mana, popups, copies of its row,
// its working values and clocks.
TEST_P(HitUnitHooksTableTest, AnswersTheHit) {
    const HitUnitHooksCase& c = GetParam();
    Field f = Build(c);
    if (c.setup) {
        c.setup(f);
    }
    // Drops popups raised while the buff was given or the setup ran, so the comparison below sees
    // only what the hit caused.
    ClearBanners();
    // The sign of the Ad part alone decides between heal and damage. A purely magical hit with ad
    // at 0 is therefore still dealt as AdDamage, and kinds that answer magic have to go by the Ap
    // amount or the skill.
    const NVitalDealType deal = c.ad < 0 ? NVitalDealType::Recover : NVitalDealType::AdDamage;
    Deal(Striker(f, c.by), f.unit, c.ad, c.ap, deal, HitSkill(c.skill));

    // Unless a case names an HP, the unit must lose exactly the hit: 100 Ad leaves 400, and 7 Ad
    // with 5 Ap would leave 488. A kind that quietly heals or adds damage then fails without any
    // expectation being written for it.
    const std::int64_t unitHp = c.unitHp == kHitOnly ? kStartHp - c.ad - c.ap : c.unitHp;
    EXPECT_EQ(f.unit->m_Ability->Hp(), unitHp);
    EXPECT_EQ(f.attacker->m_Ability->Hp(), c.attackerHp);
    EXPECT_EQ(f.caster->m_Ability->Hp(), c.casterHp);
    EXPECT_EQ(f.unit->m_Ability->Mana(), c.unitMana);
    EXPECT_EQ(f.attacker->m_Ability->Mana(), c.attackerMana);
    EXPECT_EQ(Popups(f), c.popups);
    // Read through the Field's own reference, so it works whether or not the buff is still on the
    // unit's list.
    EXPECT_EQ(f.buff->ForceDelete(), c.consumed);
    EXPECT_EQ(Copies(f, f.unit), c.unitCopies);
    EXPECT_EQ(Copies(f, f.attacker), c.attackerCopies);
    EXPECT_EQ(Copies(f, f.caster), c.casterCopies);
    if (c.buffValueAfter != kAny) {
        EXPECT_EQ(f.buff->m_BuffValue, c.buffValueAfter);
    }
    if (c.buffValue1After != kAny) {
        EXPECT_EQ(f.buff->m_BuffValue1, c.buffValue1After);
    }
    if (c.clockAfter != kAny) {
        EXPECT_EQ(f.buff->ProcTimeSec(), c.clockAfter);
    }
    // Checked for each case, so a kind that should not use the unit's own skill fails if it
    // computes a hit with it.
    EXPECT_EQ(f.unit->m_Forced, c.forced);
    if (c.check) {
        c.check(f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HitUnitHooksTableTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HitUnitHooksCase>& info) {
                             return std::string(info.param.name);
                         });

// The table speaks of every kind the hook answers.
TEST(HitUnitHooksKindsTest, TheTableCoversEveryKind) {
    // Fails when the hook gains a kind that has no case. It works in one direction only and is
    // satisfied by a single case, so the refusals and limits of a new kind still need cases of
    // their own.
    for (NBuffType kind : NHitUnitHooks::kKinds) {
        EXPECT_TRUE(std::any_of(Cases().begin(), Cases().end(), [&](const HitUnitHooksCase& c) {
            return c.kind == kind;
        })) << eng::EnumName(kind);
    }
}

// While the damage preview runs, the hook answers nothing: no damage, popup, mana, count or consumption.
TEST_F(HitUnitHooksTest, ADryRunAnswersNothing) {
    // One case for each sort of effect. With a real hit of 100 the first would send 50 back and
    // the pool of 50 would be spent, so a kind that ignored the dry run would show in the checks
    // below.
    const HitUnitHooksCase cases[] = {
        {.name = "reflection", .kind = NBuffType::IT_AllReflectMax, .persent = 50.0f, .max = 100.0f},
        {.name = "pool", .kind = NBuffType::Sleep, .buffValue = 50.0f},
        {.name = "store", .kind = NBuffType::CircleOfSoul, .persent = 50.0f},
        {.name = "drain", .kind = NBuffType::ElectricShock, .persent = 50.0f},
        {.name = "copy", .kind = NBuffType::IncarnationOfRevenge},
    };
    for (const HitUnitHooksCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round puts new units on the same field and reshapes the same row. The checks look
        // only at the units of this round's Field.
        Field f = Build(c);
        ClearBanners();
        {
            // The dry run lasts as long as this object, so the inner braces end it before the
            // results are read. The hook is called directly and not through Deal; no damage
            // reaches the unit, which is why its own HP isn't checked.
            NDamageDryRun preview;
            f.unit->m_Ability->OnBuffNotify_OnHitDamage(100, 0, f.attacker, HitSkill(Shape::UseAd));
        }
        EXPECT_EQ(f.attacker->m_Ability->Hp(), kStartHp);
        EXPECT_EQ(f.unit->m_Ability->Mana(), kStartMana);
        EXPECT_TRUE(Popups(f).empty());
        EXPECT_FALSE(f.buff->ForceDelete());
        // Compared with the starting value: the pool must still hold 50, and the others must still
        // be at 0.
        EXPECT_EQ(f.buff->m_BuffValue, c.buffValue);
        EXPECT_EQ(Copies(f, f.unit), 0);
    }
}

// Two units reflecting each other: the second answers the first's reflection, and the first, whose
// reflecting buff is the one running, does not answer that.
TEST_F(HitUnitHooksTest, MutualReflectorsEnd) {
    // The maximum is set far above any share in this test, so it is the running buff that ends the
    // exchange and not the cap.
    Kind(kRow, NBuffType::IT_AllReflectMax, 50.0f).m_BuffMaxValue = 1000.0f;
    Commit();
    NPlayer* first = Unit(NTeamFlag::Enemy);
    NPlayer* second = Unit(NTeamFlag::User);
    Give(first, kRow, false, nullptr, nullptr, first, std::make_shared<NRealTurnBuffInstance>());
    Give(second, kRow, false, nullptr, nullptr, second, std::make_shared<NRealTurnBuffInstance>());
    Deal(second, first, 200, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Base));
    // The hit costs the first unit 200 and sends 100 back; the second answers that with 50. A
    // third answer would take 25 more from the second unit and leave it at 875 instead of 900.
    EXPECT_EQ(Life(first).Hp(), kLife - 200 - 50);
    EXPECT_EQ(Life(second).Hp(), kLife - 100);
}

// The carrier counts every hit; each fifth raises the active copy with its share of all damage so far.
TEST_F(HitUnitHooksTest, IrritationActivatesOnEveryFifthHit) {
    Field f = Build({.name = "irritation", .kind = NBuffType::Irritation, .persent = 10.0f});
    const auto hit = HitSkill(Shape::UseAd);
    // A copy appears at the fifth and tenth hit and nowhere between. The second is a separate buff
    // because this row allows no stacking.
    const int expectedCopies[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    for (int i = 0; i < 10; ++i) {
        Deal(f.attacker, f.unit, 10, 0, NVitalDealType::AdDamage, hit);
        EXPECT_EQ(Copies(f, f.unit), expectedCopies[i]) << "hit " << i + 1;
    }
    // The damage total runs on across both activations, 10 hits of 10, while the hit count starts
    // again from 0 after each fifth hit.
    EXPECT_EQ(f.buff->m_BuffValue, 100.0f);
    EXPECT_EQ(f.buff->m_BuffValue1, 0.0f);
    // The newest copy stands at the front of the list and holds 10 % of 100. The copy from the
    // fifth hit was raised at a total of 50, so the share comes from all the damage and not from
    // the last five hits. The comparison allows for single-precision rounding.
    EXPECT_FLOAT_EQ(f.unit->m_Ability->BuffInstList().front()->m_BuffValue, 10.0f);
}

// Base-attack hits are shown as 1, 2, 3 and 4; the fifth lands the follow-up row and ends the buff.
TEST_F(HitUnitHooksTest, SteelShockCountsToFive) {
    // The count starts at 0 because the case sets no working value, so the whole way to the fifth
    // hit is walked here; the table cases start at 1 or 4.
    Field f =
        Build({.name = "steel", .kind = NBuffType::SteelShock, .value = static_cast<float>(kFollowRow)});
    const auto hit = HitSkill(Shape::Base);
    for (int i = 1; i <= 4; ++i) {
        // Cleared in each round, so the list must hold exactly one popup with the current count
        // and none from earlier hits.
        ClearBanners();
        Deal(f.attacker, f.unit, 10, 0, NVitalDealType::AdDamage, hit);
        EXPECT_EQ(Popups(f), (std::vector<Shown>{{Who::Unit, "DeBuff_SteelShock", i}}));
        EXPECT_EQ(Copies(f, f.unit), 0);
    }
    Deal(f.attacker, f.unit, 10, 0, NVitalDealType::AdDamage, hit);
    EXPECT_EQ(Copies(f, f.unit), 1);
    // Together with the copy above, this shows that the fifth hit both lands the follow-up row and
    // spends the counter.
    EXPECT_TRUE(f.buff->ForceDelete());
}

// On a row that stacks, the copy an Ad hit raises lands on the active buff as one more stack.
TEST_F(HitUnitHooksTest, DevilShockStacksOnAnAdHit) {
    Field f = Build({.name = "shock", .kind = NBuffType::Devil_Shock, .active = true},
                    [](NBuffTypeData& type) { type.m_BuffOverlapCount = 3; });
    Deal(f.attacker, f.unit, 100, 0, NVitalDealType::AdDamage, HitSkill(Shape::UseAd));
    // No separate buff may appear: the count goes from the 0 that Build wrote to 1 on the buff
    // already there.
    EXPECT_EQ(Copies(f, f.unit), 0);
    EXPECT_EQ(f.buff->OverlapCount(), 1);
}

// With a stacking row the healer's shield is the one copy, filled heal by heal up to the max.
TEST_F(HitUnitHooksTest, HealAccumShieldFillsOneCopyUpToItsMax) {
    Field f =
        Build({.name = "accum", .kind = NBuffType::IA_HealAccumShield, .persent = 100.0f, .max = 100.0f},
              [](NBuffTypeData& type) { type.m_BuffOverlapCount = 5; });
    const auto heal = HitSkill(Shape::UseAd);
    // Each heal of 40 adds its full amount at 100 %. The third would bring the shield to 120 and
    // is held at the maximum of 100.
    for (const float expected : {40.0f, 80.0f, 100.0f}) {
        Deal(f.attacker, f.unit, -40, 0, NVitalDealType::Recover, heal);
        // Asserted so that the test stops here when the copy is missing; otherwise the front of
        // the list would be the carrier buff, and its value would be read as the shield's.
        ASSERT_EQ(Copies(f, f.unit), 1);
        EXPECT_EQ(f.unit->m_Ability->BuffInstList().front()->m_BuffValue, expected);
    }
}

}  // namespace
}  // namespace buffhooks
