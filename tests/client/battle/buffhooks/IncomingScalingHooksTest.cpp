// The hit unit's buffs before a hit lands: percentage scaling, conditional, flat and critical cuts, counters,
// charge shields, delayed damage, death prevention and the adaptive watchers.
#include "client/battle/buffhooks/NIncomingScalingHooks.h"
#include "client/data/NTargetingType.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {
namespace {

using Pair = std::pair<std::string, int>;

// The battle's ability with the attack damage and critical damage share a test sets.
class ScalingAbility : public bufftypes::DrainAbility {
    ENG_CLASS(ScalingAbility, bufftypes::DrainAbility)
public:
    // The exclusion list is ignored, so a kind that scales with the caster's attack damage reads
    // exactly the number set by the test. The Injury row sets 250 at 10 percent, which adds 25 to
    // a hit of 10 and gives the expected 35.
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    // Rows in which a hit turns critical set this share to 50, so that 10 AD becomes 15 and the
    // change shows in the amount as well as in the deal type.
    float GetTotalFatalDamagePersentMax(const BuffList* /*except*/) const override { return m_Fatal; }
    int m_Ad = 0;
    float m_Fatal = 0.0f;
};
ENG_OPERATIONS(ScalingAbility)

class IncomingScalingTest : public BuffHookTest {
public:
    using BuffHookTest::Parts;

protected:
    // A unit of that side on its side's roster whose skill hits for `hit`, at full life (1,000) and mana.
    bufftypes::DrainHitter* Fighter(NTeamFlag team, int hit = 0) {
        auto* unit = FighterOf<bufftypes::DrainHitter, ScalingAbility>(team);
        // The downcast is unchecked. It holds because the line above names ScalingAbility as the
        // unit's ability type, and Stats relies on the same, so both may be used only on units
        // built with that ability.
        auto& ability = static_cast<ScalingAbility&>(*unit->m_Ability);
        unit->m_Hit = hit;
        ability.m_LifeTotal = 1000;
        // The table test computes the attacker's loss as 1000 minus its current life, and the
        // delay and death tests expect life counted down from 1000, so those expectations change
        // together with this number.
        ability.SetHp(1000);
        ability.SetMana(ability.m_ManaTotal);
        // The roster entry wraps the unit in an eng::Ref while the caller gets a raw pointer.
        // Clear drops these entries, and the loops that call it make new fighters afterwards
        // instead of reusing the old pointers.
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(std::move(info));
        return unit;
    }
    static ScalingAbility& Stats(NPlayer* unit) { return static_cast<ScalingAbility&>(*unit->m_Ability); }
    // A hitting skill of that type, damage type, targeting and index.
    static std::shared_ptr<NSkillInstance> Skill(NSkillType type, NDamageType damage,
                                                 NTargetingType targeting = NTargetingType::None,
                                                 int index = 0) {
        auto row = std::make_shared<NSkillData>();
        row->m_SkillType = type;
        row->m_DamageType = damage;
        row->m_TargetingType = targeting;
        row->m_SkillIndex = index;
        // The row is filled in completely before this move, because the local pointer may no
        // longer be used for it afterwards.
        auto skill = std::make_shared<NSkillInstance>(std::move(row));
        skill->m_SkillLevel = 1;
        return skill;
    }
    // A fresh field: nobody on either roster, no popup floating.
    void Clear() {
        // Without this the fighters of earlier cases would stay listed beside the new ones, and a
        // case about a unit standing alone would begin with company on its roster.
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        ClearBanners();
    }
    // The unit's buff of that kind and form; null when it has none.
    static std::shared_ptr<NBuffInstance> Carried(NPlayer* unit, NBuffType kind, bool active) {
        // The active flag tells a passive carrier from the active copy of the same kind. The delay
        // and watcher tests have both on one unit and find the copy by asking with true.
        return unit->m_Ability->FindBuffInst(kind, active);
    }
    // m_InitEffectList holding that many charges.
    static void Charge(NBuffInstance& buff, int charges) {
        // Clearing first makes the count exact, whatever the cast left in the list. With 0 charges
        // the list ends up empty, and the AntiMagic86 row without charges expects such a buff to
        // be marked for deletion while its hit passes at the full 10.
        buff.m_InitEffectList.clear();
        for (int i = 0; i < charges; ++i) {
            buff.m_InitEffectList.emplace_back(eng::SceneObject::Create("Charge"));
        }
    }
};

// One hit on a unit carrying one buff of the family. The attacker (enemy side) cast the buff; its skill
// measures `attackerHit`, the owner's `ownerHit`. Rows marked dry run the walk as the damage preview does.
struct IncomingScalingHooksCase {
    // The table fills these members with designated initializers, which C++ accepts only in
    // declaration order, so moving a member can stop rows from compiling. The text need not be
    // unique, since the kind's name is put in front of it in failure messages.
    const char* what;
    NBuffType kind;
    // The percentage of the buff. Some kinds clamp it or the result: Sandbag at 150 turns a hit of
    // 10 and 4 into 0 and 0, never into a negative amount that would heal.
    float persent = 0.0f;
    // A flat amount for several kinds, spent in different ways. PainBear takes its 30 from both
    // parts, so 20 and 50 become 0 and 20. EnemyAssault spends its 100 once, AD first: 60 of it
    // goes on AD and the remaining 40 cuts 60 AP to 20. For ShortOut it is the life percentage at
    // which the raise changes.
    float value = 0.0f;
    // The meaning depends on the kind. PainBear treats it as a chance, certain at 100 and absent
    // at 0, and Coma as its percentage. ShortOut uses it as the raise while life is above the
    // threshold: 20 becomes 22 at 10 percent, but 30 at 500 of 1000 life, where persent applies.
    float condition = 0.0f;
    // A limit that matters even when it is left at 0: the Decompose row without it expects no
    // counter at all, while the same row with 1000 expects a loss of 30.
    float max = 0.0f;
    float cool = 0.0f;
    // Written to the buff's proc clock before the hit. The default lies far beyond the longest
    // cool in the table, which is 5, so a kind with a cool is ready unless the row lowers the
    // clock, as the AwSuckApDmg row does with 1 against 5.
    float clock = 100.0f;
    bool active = false;
    // Counted from zero: an overlap count of 0 is already one layer. IndomitableWill at 10 percent
    // with a count of 1 cuts 20 percent, so 15 becomes 12, and SoulFragments with a count of 2
    // holds three fragments.
    int stacks = 0;
    // The starting m_BuffValue, a running number whose use depends on the kind. RoadTrial_Enemy
    // reads it as a level: 1 raises 100 to 199, and 0 gives the same because the raise is held to
    // 99 percent. At level 10 RoadTrial_Team leaves the hit alone. BlackBrush adds the damage it
    // holds back to it.
    float working = 0.0f;
    // The starting m_BuffValue1, which the IA_AdaptedSkill rows use as the index of the skill
    // learnt so far. A row with 7 meets skill 12 as a stranger, and a row with 12 recognises it.
    float working1 = 0.0f;
    int charges = 0;
    std::int64_t ownerHp = 1000;
    // Which side's measure is used depends on the kind. LightningShield strikes back with the
    // owner's, so 15 here costs the attacker 15 life.
    int ownerHit = 0;
    // IA_CriCounter, SummonDeath, SoulAura and Decompose return what the attacker's own skill
    // measures: with 30 here and a Decompose buff, the attacker loses 30 although its hit was 10.
    int attackerHit = 0;
    // A drain cannot take more than there is: with 5 mana and a drain of 20 the LightningShield
    // row ends at 0 and its popup shows 5.
    int attackerMana = 100;
    int attackerAd = 0;
    float attackerFatal = 0.0f;
    bool ally = false;
    bool noSkill = false;
    NSkillType skillType = NSkillType::Base;
    NDamageType damage = NDamageType::Ad;
    NTargetingType targeting = NTargetingType::None;
    int skillIndex = 0;
    int ad = 0;
    int ap = 0;
    // The deal type the hit arrives with, separate from the skill's damage type above. Many rows
    // pair a magic skill with the default here, because their kind looks at the skill, while the
    // critical cuts look at this value.
    NVitalDealType deal = NVitalDealType::AdDamage;
    IncomingScalingTest::Parts out;
    // The complete list in order, so a row that leaves it empty also claims that no popup appears.
    // The number is not always the damage really removed: IH_StaticReduce at 150 percent takes a
    // hit of 10 to 0 and still shows 15.
    std::vector<Pair> popups = {};
    std::int64_t attackerLoss = 0;
    // Healing shows only if the owner starts below full life, which is why the SoulAura row sets
    // 500 before it expects a gain of 10.
    std::int64_t ownerGain = 0;
    // Left unset, the optional expectations are not checked at all, unlike the plain members
    // around them, whose defaults the loop compares for each row.
    std::optional<int> attackerManaAfter = {};
    bool consumed = false;
    // SteelWill adds up what it cut from both parts: 5 of 10 AD and 2 of 4 AP leave 7 here. The
    // expected values are whole numbers that a float holds exactly, so the loop can compare them
    // with plain equality.
    std::optional<float> workingAfter = {};
    std::optional<float> working1After = {};
    // Three fragments of 100 soak up 300. After a hit of 50 there are 250 left, two whole
    // fragments, so the count is 1. After 250 only 50 are left, less than one fragment, and the
    // buff is consumed instead.
    std::optional<int> stacksAfter = {};
    bool dry = false;
};

using NB = NBuffType;
using ST = NSkillType;
using DT = NDamageType;
using VD = NVitalDealType;
using TT = NTargetingType;

// The table is built on the first call and shared by both tests that read it, so a new row is run
// by one and counted as coverage by the other. Rounding differs between kinds and the odd amounts
// are there to pin it down: at 50 percent a hit of 7 becomes 4 under AwDmgDecHeroWater, which
// rounds the cut of 3.5 down to 3, but 3 under DragonSkin, which truncates what remains. StarNest
// truncates before it multiplies by the layers: 10 percent of 25 gives 2, times three is 6, so 31.
const std::vector<IncomingScalingHooksCase>& ScalingCases() {
    // clang-format off
    static const std::vector<IncomingScalingHooksCase> cases{
        // ---- percentage scaling ----
        {.what = "own element: 7 x 50 % gives 3", .kind = NB::AwDmgDecHeroWater, .persent = 50, .ad = 7, .ap = 10,
         .out = {4, 5, VD::AdDamage}},
        {.what = "active form does not cut", .kind = NB::AwDmgDecHeroWater, .persent = 50, .active = true, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroFire, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroWind, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroEarth, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroDark, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroLight, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "another element", .kind = NB::AwDmgDecHeroSuper, .persent = 50, .ad = 7,
         .out = {7, 0, VD::AdDamage}},
        {.what = "a cut above 100 % stops at 0, the hit does not heal", .kind = NB::Sandbag, .persent = 150,
         .active = true, .ad = 10, .ap = 4, .out = {0, 0, VD::AdDamage}},
        {.what = "passive carrier", .kind = NB::Sandbag, .persent = 50, .ad = 10, .out = {10, 0, VD::AdDamage}},
        {.what = "plain cut", .kind = NB::CollabHeroASkill2, .persent = 30, .ad = 10, .out = {7, 0, VD::AdDamage}},
        {.what = "raise", .kind = NB::DarkMarker, .persent = 50, .ad = 7, .ap = 5, .out = {10, 7, VD::AdDamage}},
        {.what = "raise", .kind = NB::OnHitDamageIncBuff, .persent = 10, .ap = 25, .out = {0, 27, VD::AdDamage}},
        {.what = "AD only", .kind = NB::OnAdDamageIncBuff, .persent = 50, .ad = 9, .ap = 9,
         .out = {13, 9, VD::AdDamage}},
        {.what = "AP only", .kind = NB::RuneJail, .persent = 50, .ad = 9, .ap = 9, .out = {9, 13, VD::AdDamage}},
        {.what = "condition as the percent", .kind = NB::Coma, .condition = 50, .ad = 7,
         .out = {10, 0, VD::AdDamage}},
        {.what = "rounded before the stacks", .kind = NB::StarNest, .persent = 10, .active = true, .stacks = 2,
         .ad = 7, .out = {7, 0, VD::AdDamage}},
        {.what = "rounded term times the stacks", .kind = NB::StarNest, .persent = 10, .active = true, .stacks = 2,
         .ad = 25, .out = {31, 0, VD::AdDamage}},
        {.what = "term held to the part", .kind = NB::OnAdDamageDecBuff, .persent = 150, .ad = 10,
         .out = {0, 0, VD::AdDamage}},
        {.what = "percent held to 100", .kind = NB::ArmorOfGod, .persent = 150, .ad = 10, .ap = 6,
         .out = {0, 0, VD::AdDamage}},
        {.what = "as ArmorOfGod", .kind = NB::CollabHeroAUltimate, .persent = 50, .ad = 7, .ap = 7,
         .out = {4, 4, VD::AdDamage}},
        {.what = "clamped cut", .kind = NB::OnHitDamageDecBuff, .persent = 50, .ad = 7, .ap = 3,
         .out = {4, 2, VD::AdDamage}},
        {.what = "truncated", .kind = NB::DragonSkin, .persent = 50, .ad = 7, .ap = 3, .out = {3, 1, VD::AdDamage}},
        {.what = "rounded down", .kind = NB::LightShield, .persent = 50, .ad = 7, .out = {3, 0, VD::AdDamage}},
        {.what = "stacks inside the rounding", .kind = NB::OnHitDamageIncStack, .persent = 10, .stacks = 2, .ad = 7,
         .out = {9, 0, VD::AdDamage}},
        {.what = "stacked cut held at 0", .kind = NB::OnHitDamageDecStack, .persent = 50, .stacks = 2, .ad = 10,
         .ap = 4, .out = {0, 0, VD::AdDamage}},
        {.what = "stacked cut", .kind = NB::IndomitableWill, .persent = 10, .active = true, .stacks = 1, .ad = 15,
         .out = {12, 0, VD::AdDamage}},
        {.what = "stacked cut above 100 % stops at 0", .kind = NB::IndomitableWill, .persent = 40, .active = true,
         .stacks = 2, .ad = 100, .ap = 10, .out = {0, 0, VD::AdDamage}},
        {.what = "magic skill", .kind = NB::ChainOfRedemption, .persent = 10, .active = true, .stacks = 1,
         .skillType = ST::Use, .damage = DT::Ap, .ap = 15, .out = {0, 18, VD::AdDamage}},
        {.what = "physical skill", .kind = NB::ChainOfRedemption, .persent = 10, .active = true, .skillType = ST::Use,
         .ap = 15, .out = {0, 15, VD::AdDamage}},
        {.what = "AD stacked", .kind = NB::BlackFlame, .persent = 10, .active = true, .stacks = 1, .ad = 15,
         .out = {18, 0, VD::AdDamage}},
        {.what = "AP only, skills only", .kind = NB::Devil_Injury, .persent = 10, .active = true, .stacks = 1,
         .skillType = ST::Use, .ad = 15, .ap = 15, .out = {15, 18, VD::AdDamage}},
        {.what = "life above the threshold uses C", .kind = NB::ShortOut, .persent = 50, .value = 50, .condition = 10,
         .ad = 20, .out = {22, 0, VD::AdDamage}},
        {.what = "life at the threshold uses P", .kind = NB::ShortOut, .persent = 50, .value = 50, .condition = 10,
         .ownerHp = 500, .ad = 20, .out = {30, 0, VD::AdDamage}},
        {.what = "1.5 truncated", .kind = NB::MagicSeal, .persent = 15, .ap = 10, .out = {0, 11, VD::AdDamage}},
        {.what = "caster's attack damage", .kind = NB::Injury, .persent = 10, .attackerAd = 250, .ad = 10,
         .out = {35, 0, VD::AdDamage}},
        {.what = "level 1 doubles nearly", .kind = NB::RoadTrial_Enemy, .working = 1, .ad = 100,
         .out = {199, 0, VD::AdDamage}},
        {.what = "level 0 held to 99 %", .kind = NB::RoadTrial_Enemy, .working = 0, .ad = 100,
         .out = {199, 0, VD::AdDamage}},
        {.what = "level 10 changes nothing", .kind = NB::RoadTrial_Team, .working = 10, .ad = 100, .ap = 50,
         .out = {100, 50, VD::AdDamage}},
        {.what = "level 1 cuts", .kind = NB::RoadTrial_Team, .working = 1, .ad = 100, .out = {1, 0, VD::AdDamage}},

        // ---- conditional, flat and critical cuts ----
        {.what = "magic hit after the cool", .kind = NB::AwSuckApDmg, .persent = 50, .damage = DT::Ap, .ap = 10,
         .out = {0, 5, VD::AdDamage}, .popups = {{"DeBuff_AwSuckApDmg", 0}}},
        {.what = "cool not run out", .kind = NB::AwSuckApDmg, .persent = 50, .cool = 5, .clock = 1, .damage = DT::Ap,
         .ap = 10, .out = {0, 10, VD::AdDamage}},
        {.what = "critical AP hit", .kind = NB::AwSuckCriDmg, .persent = 50, .damage = DT::Ap, .ap = 10,
         .deal = VD::CriticalDamage, .out = {0, 10, VD::CriticalDamage}},
        {.what = "critical AD hit", .kind = NB::AwSuckCriDmg, .persent = 50, .ad = 10, .deal = VD::CriticalDamage,
         .out = {5, 0, VD::CriticalDamage}, .popups = {{"DeBuff_AwSuckCriDmg", 0}}},
        {.what = "static hit", .kind = NB::AwSuckStatic, .persent = 50, .damage = DT::Static, .ad = 10,
         .out = {5, 0, VD::AdDamage}, .popups = {{"DeBuff_AwSuckStatic", 0}}},
        {.what = "static hit", .kind = NB::IH_StaticReduce, .persent = 50, .damage = DT::Static, .ad = 7, .ap = 5,
         .out = {4, 3, VD::AdDamage}, .popups = {{"Buff_IH_StaticReduce", 5}}},
        {.what = "a cool-down cut above 100 % stops at nothing", .kind = NB::AwSuckApDmg, .persent = 150,
         .damage = DT::Ap, .ap = 10, .out = {0, 0, VD::AdDamage}, .popups = {{"DeBuff_AwSuckApDmg", 0}}},
        {.what = "a static cut above 100 % stops at nothing", .kind = NB::IH_StaticReduce, .persent = 150,
         .damage = DT::Static, .ad = 10, .out = {0, 0, VD::AdDamage}, .popups = {{"Buff_IH_StaticReduce", 15}}},
        {.what = "critical hit without AD", .kind = NB::IA_BlockCritical, .persent = 50, .ap = 100,
         .deal = VD::CriticalDamage, .out = {0, 100, VD::CriticalDamage}},
        {.what = "critical hit", .kind = NB::IA_BlockCritical, .persent = 50, .ad = 10, .deal = VD::CriticalDamage,
         .out = {5, 0, VD::CriticalDamage}, .popups = {{"Buff_IA_BlockCritical", 5}}},
        {.what = "cut and counter", .kind = NB::IA_CriCounter, .persent = 50, .condition = 50, .attackerHit = 30,
         .ad = 10, .deal = VD::CriticalDamage, .out = {5, 0, VD::CriticalDamage},
         .popups = {{"Buff_IA_CriCounter", 5}, {"DeBuff_IA_CriCounter", 30}}, .attackerLoss = 30},
        {.what = "dry run: cut, no counter", .kind = NB::IA_CriCounter, .persent = 50, .condition = 50,
         .attackerHit = 30, .ad = 10, .deal = VD::CriticalDamage, .out = {5, 0, VD::CriticalDamage}, .dry = true},
        {.what = "sure chance", .kind = NB::PainBear, .value = 30, .condition = 100, .ad = 20, .ap = 50,
         .out = {0, 20, VD::AdDamage}, .popups = {{"Buff_PainBear", 30}}},
        {.what = "no chance", .kind = NB::PainBear, .value = 30, .ad = 20, .ap = 50, .out = {20, 50, VD::AdDamage}},
        {.what = "dry run: no chance fires", .kind = NB::PainBear, .value = 30, .condition = 100, .ad = 20, .ap = 50,
         .out = {20, 50, VD::AdDamage}, .dry = true},
        {.what = "spills into AP", .kind = NB::EnemyAssault, .value = 100, .ad = 60, .ap = 60,
         .out = {0, 20, VD::AdDamage}, .popups = {{"DeBuff_EnemyAssault", 100}}},
        {.what = "spent on AD", .kind = NB::EnemyAssault, .value = 100, .ad = 150, .ap = 5,
         .out = {50, 5, VD::AdDamage}, .popups = {{"DeBuff_EnemyAssault", 100}}},
        {.what = "held back", .kind = NB::BlackBrush, .persent = 50, .working = 2, .ap = 10,
         .out = {0, 5, VD::AdDamage}, .popups = {{"Buff_BlackBrush", 5}}, .workingAfter = 7.0f},
        {.what = "dry run: nothing held", .kind = NB::BlackBrush, .persent = 50, .working = 2, .ap = 10,
         .out = {0, 5, VD::AdDamage}, .workingAfter = 2.0f, .dry = true},
        {.what = "projectile", .kind = NB::SteelWill, .persent = 50, .targeting = TT::ProjectileSpot, .ad = 10,
         .ap = 4, .out = {5, 2, VD::AdDamage}, .workingAfter = 7.0f},
        {.what = "melee", .kind = NB::SteelWill, .persent = 50, .targeting = TT::Melee, .ad = 10,
         .out = {10, 0, VD::AdDamage}, .workingAfter = 0.0f},
        {.what = "holder", .kind = NB::SoulFragments, .persent = 50, .ad = 7, .ap = 3, .out = {3, 1, VD::AdDamage}},
        {.what = "fragments soak", .kind = NB::SoulFragments, .value = 100, .active = true, .stacks = 2, .ad = 50,
         .out = {0, 0, VD::AdDamage}, .popups = {{"Buff_SoulFragments", 50}}, .stacksAfter = 1},
        {.what = "last fragment gone", .kind = NB::SoulFragments, .value = 100, .active = true, .stacks = 2,
         .ad = 250, .out = {0, 0, VD::AdDamage}, .consumed = true},
        {.what = "dry run: fragments kept", .kind = NB::SoulFragments, .value = 100, .active = true, .stacks = 2,
         .ad = 250, .out = {0, 0, VD::AdDamage}, .stacksAfter = 2, .dry = true},
        {.what = "alone", .kind = NB::DeepSolitude, .persent = 50, .value = 5, .active = true, .ap = 10,
         .out = {0, 15, VD::AdDamage}, .popups = {{"Buff_DeepSolitude", 5}}},
        {.what = "an ally near", .kind = NB::DeepSolitude, .persent = 50, .value = 5, .active = true, .ally = true,
         .ap = 10, .out = {0, 10, VD::AdDamage}},
        {.what = "AD skill turns critical", .kind = NB::CriticalOnHit, .attackerFatal = 50, .ad = 10,
         .out = {15, 0, VD::CriticalDamage}},
        {.what = "already critical", .kind = NB::CriticalOnHit, .attackerFatal = 50, .ad = 10,
         .deal = VD::CriticalDamage, .out = {10, 0, VD::CriticalDamage}},
        {.what = "from its caster", .kind = NB::CriticalOwnerOnHit, .attackerFatal = 50, .damage = DT::Ap, .ad = 10,
         .out = {15, 0, VD::CriticalDamage}},
        {.what = "base attack", .kind = NB::BloodSmearedSword, .attackerFatal = 50, .ad = 10,
         .out = {15, 0, VD::CriticalDamage}},
        {.what = "skill", .kind = NB::BloodSmearedSword, .attackerFatal = 50, .skillType = ST::Use, .ad = 10,
         .out = {10, 0, VD::AdDamage}},
        {.what = "active, base attack", .kind = NB::IW_WeakExposure, .active = true, .attackerFatal = 50, .ad = 10,
         .out = {15, 0, VD::CriticalDamage}},
        {.what = "passive", .kind = NB::IW_WeakExposure, .attackerFatal = 50, .ad = 10, .out = {10, 0, VD::AdDamage}},

        // ---- death prevention, counters, charges, delays, watchers ----
        {.what = "equal to HP: not capped", .kind = NB::Immortality, .ownerHp = 100, .ad = 100,
         .out = {100, 0, VD::AdDamage}},
        {.what = "above HP: leaves 1", .kind = NB::Immortality, .ownerHp = 100, .ad = 60, .ap = 41,
         .out = {99, 0, VD::AdDamage}, .popups = {{"Buff_Immortality", 0}}},
        {.what = "at 1 HP nothing lands", .kind = NB::Immortality, .ownerHp = 1, .ad = 5, .out = {0, 0, VD::AdDamage},
         .popups = {{"Buff_Immortality", 0}}},
        {.what = "counter then cap", .kind = NB::SummonDeath, .persent = 50, .ownerHp = 100, .attackerHit = 20,
         .ad = 60, .ap = 41, .out = {99, 0, VD::AdDamage},
         .popups = {{"DeBuff_SummonDeath", 20}, {"Buff_SummonDeath", 0}}, .attackerLoss = 20},
        {.what = "dry run: cap only", .kind = NB::SummonDeath, .persent = 50, .ownerHp = 100, .attackerHit = 20,
         .ad = 60, .ap = 41, .out = {99, 0, VD::AdDamage}, .dry = true},
        {.what = "counter and heal", .kind = NB::SoulAura, .persent = 50, .condition = 10, .max = 1000,
         .ownerHp = 500, .attackerHit = 30, .skillType = ST::Use, .damage = DT::Ap, .ap = 100,
         .out = {0, 100, VD::AdDamage}, .popups = {{"DeBuff_SoulAura", 30}}, .attackerLoss = 30, .ownerGain = 10},
        {.what = "base attack", .kind = NB::SoulAura, .persent = 50, .condition = 10, .max = 1000, .ownerHp = 500,
         .attackerHit = 30, .ap = 100, .out = {0, 100, VD::AdDamage}},
        {.what = "counter", .kind = NB::Decompose, .persent = 50, .max = 1000, .attackerHit = 30, .ad = 10,
         .out = {10, 0, VD::AdDamage}, .popups = {{"DeBuff_Decompose", 30}}, .attackerLoss = 30},
        {.what = "max 0: no counter", .kind = NB::Decompose, .persent = 50, .attackerHit = 30, .ad = 10,
         .out = {10, 0, VD::AdDamage}},
        {.what = "counter and drain", .kind = NB::LightningShield, .persent = 10, .value = 20, .max = 100,
         .ownerHit = 15, .skillType = ST::Use, .damage = DT::Ap, .ap = 100, .out = {0, 100, VD::AdDamage},
         .popups = {{"Buff_LightningShield", 15}, {"DeBuff_LightningShield", 20}}, .attackerLoss = 15,
         .attackerManaAfter = 80},
        {.what = "amount 0 strikes nothing back", .kind = NB::LightningShield, .value = 20, .max = 100,
         .ownerHit = 15, .skillType = ST::Use, .damage = DT::Ap, .ap = 100, .out = {0, 100, VD::AdDamage},
         .popups = {{"DeBuff_LightningShield", 20}}, .attackerManaAfter = 80},
        {.what = "drains what mana there is", .kind = NB::LightningShield, .value = 20, .attackerMana = 5,
         .skillType = ST::Use, .damage = DT::Ap, .ap = 100, .out = {0, 100, VD::AdDamage},
         .popups = {{"DeBuff_LightningShield", 5}}, .attackerManaAfter = 0},
        {.what = "dry run: no drain", .kind = NB::LightningShield, .persent = 10, .value = 20, .max = 100,
         .ownerHit = 15, .skillType = ST::Use, .damage = DT::Ap, .ap = 100, .out = {0, 100, VD::AdDamage},
         .attackerManaAfter = 100, .dry = true},
        {.what = "last charge", .kind = NB::BoomerangShield, .persent = 50, .charges = 1, .ap = 10,
         .out = {0, 5, VD::AdDamage}, .popups = {{"Buff_BoomerangShield", 5}}, .attackerLoss = 5, .consumed = true},
        {.what = "AP 0 spends nothing", .kind = NB::BoomerangShield, .persent = 50, .charges = 1, .ad = 10,
         .out = {10, 0, VD::AdDamage}},
        {.what = "dry run: charge kept", .kind = NB::BoomerangShield, .persent = 50, .charges = 1, .ap = 10,
         .out = {0, 5, VD::AdDamage}, .dry = true},
        {.what = "turned through the attacker's buffs", .kind = NB::AntiMagic86, .persent = 50, .charges = 2,
         .ap = 10, .out = {0, 5, VD::AdDamage}, .popups = {{"Buff_AntiMagic86", 5}}, .attackerLoss = 5},
        {.what = "no charges", .kind = NB::AntiMagic86, .persent = 50, .ap = 10, .out = {0, 10, VD::AdDamage},
         .consumed = true},
        {.what = "part of a magic hit delayed", .kind = NB::IW_DelayDeath, .persent = 30, .attackerHit = 30,
         .skillType = ST::Use, .damage = DT::Ap, .ap = 100, .out = {0, 70, VD::AdDamage},
         .popups = {{"DeBuff_IW_DelayDeath", 0}}},
        {.what = "physical skill", .kind = NB::IW_DelayDeath, .persent = 30, .skillType = ST::Use, .ap = 100,
         .out = {0, 100, VD::AdDamage}},
        {.what = "hit unchanged", .kind = NB::IA_DelayHeal, .persent = 30, .attackerHit = 30, .skillType = ST::Use,
         .damage = DT::Fire, .ap = 100, .out = {0, 100, VD::AdDamage}, .popups = {{"DeBuff_IA_DelayHeal", 0}}},
        {.what = "learns a new skill", .kind = NB::IA_AdaptedSkill, .persent = 50, .working1 = 7,
         .skillType = ST::Use, .skillIndex = 12, .ad = 10, .out = {10, 0, VD::AdDamage}, .working1After = 12.0f},
        {.what = "dry run: learns nothing", .kind = NB::IA_AdaptedSkill, .persent = 50, .working1 = 7,
         .skillType = ST::Use, .skillIndex = 12, .ad = 10, .out = {10, 0, VD::AdDamage}, .working1After = 7.0f,
         .dry = true},
        {.what = "dry run: the copy it would put up cuts, none is put up", .kind = NB::IA_AdaptedSkill, .persent = 50,
         .working1 = 12, .skillType = ST::Use, .skillIndex = 12, .ad = 10, .out = {5, 0, VD::AdDamage}, .dry = true},
        {.what = "active copy knows the skill", .kind = NB::IA_AdaptedSkill, .persent = 50, .active = true,
         .working1 = 12, .skillType = ST::Use, .skillIndex = 12, .ad = 10, .ap = 7, .out = {5, 4, VD::AdDamage},
         .popups = {{"Buff_IA_AdaptedSkill", 8}}},
        {.what = "the copy's cut above 100 % stops at nothing", .kind = NB::IA_AdaptedSkill, .persent = 150,
         .active = true, .working1 = 12, .skillType = ST::Use, .skillIndex = 12, .ad = 10,
         .out = {0, 0, VD::AdDamage}, .popups = {{"Buff_IA_AdaptedSkill", 15}}},
        {.what = "active copy knows the card group", .kind = NB::IA_AdaptedBaseAtt, .persent = 50, .active = true,
         .ad = 10, .out = {5, 0, VD::AdDamage}, .popups = {{"Buff_IA_AdaptedBaseAtt", 5}}},
        {.what = "base attacks do not move it", .kind = NB::CollabHeroCSkill1, .persent = 50, .ad = 10,
         .out = {10, 0, VD::AdDamage}},
    };
    // clang-format on
    return cases;
}

// Every kind of the family, on both sides of its conditions, with what it hands on and what it does.
TEST_F(IncomingScalingTest, EveryKindShapesTheHitBeforeItLands) {
    // The first pass registers a buff row for each case and the second casts them after a single
    // Commit. Several cases share a kind with different numbers, so the row id is 100 plus the
    // case's index, and both passes must compute it in the same way.
    const std::vector<IncomingScalingHooksCase>& cases = ScalingCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const IncomingScalingHooksCase& c = cases[i];
        NBuffTypeData& type = Kind(100 + static_cast<int>(i), c.kind, c.persent, c.value, c.condition);
        // Kind takes the percentage, value and condition, so the limit and the cool are written
        // through the reference it returns, still before Commit.
        type.m_BuffMaxValue = c.max;
        type.m_BuffCool = c.cool;
    }
    Commit();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const IncomingScalingHooksCase& c = cases[i];
        const std::string what = std::string(eng::EnumName(c.kind)) + ": " + c.what;
        Clear();
        bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy, c.attackerHit);
        bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User, c.ownerHit);
        if (c.ally) {
            Fighter(NTeamFlag::User);
        }
        // Fighter fills life and mana to the top, so the case's own amounts have to be written
        // after the units are made.
        Stats(owner).SetHp(c.ownerHp);
        Stats(attacker).SetMana(c.attackerMana);
        Stats(attacker).m_Ad = c.attackerAd;
        Stats(attacker).m_Fatal = c.attackerFatal;
        // The attacker is passed as caster because some kinds depend on who cast them:
        // CriticalOwnerOnHit turns critical for a hit from its caster, and Injury adds a share of
        // the caster's attack damage.
        const std::shared_ptr<NBuffInstance> buff =
            Cast(owner, 100 + static_cast<int>(i), c.active, attacker);
        // An assertion rather than an expectation, since the lines below dereference the buff. It
        // ends the whole test, so the later cases do not run.
        ASSERT_TRUE(buff) << what;
        // The working state is written over whatever the cast set up, so these lines have to stay
        // between the cast and the hit.
        buff->SetOverlapCount(c.stacks);
        buff->m_BuffValue = c.working;
        buff->m_BuffValue1 = c.working1;
        buff->SetProcTimeSec(c.clock);
        Charge(*buff, c.charges);
        // Popups raised while the buff was being put on would otherwise be counted with those of
        // the hit, as Numbers is compared as a whole.
        ClearBanners();
        // Here -1 means that no forced amount was sent. Resetting after the cast lets the checks
        // below see just what the hit itself sends to either unit.
        attacker->m_Forced = -1;
        owner->m_Forced = -1;
        const auto skill = c.noSkill ? nullptr : Skill(c.skillType, c.damage, c.targeting, c.skillIndex);

        Parts out;
        if (c.dry) {
            // The dry run lasts as long as this object, so it needs a name and must share the
            // block with the call. An unnamed temporary would be gone before the hit is computed,
            // and the checks after the block run with the mode already off.
            const NDamageDryRun dry;
            out = TryOnHitDamage(owner, attacker, c.ad, c.ap, c.deal, skill);
        } else {
            out = TryOnHitDamage(owner, attacker, c.ad, c.ap, c.deal, skill);
        }

        EXPECT_EQ(out, c.out) << what << ": " << out.ad << ", " << out.ap;
        EXPECT_EQ(Numbers(), c.popups) << what;
        // A counter is dealt during the call itself, so the loss can be read straight away. The
        // default expectation of 0 also proves that no other kind strikes back.
        EXPECT_EQ(1000 - attacker->m_Ability->Hp(), c.attackerLoss) << what;
        // The hit is shaped but not dealt here, so the owner's life can move only through what the
        // buff does. The Immortality row that lets 100 through against 100 life still expects a
        // difference of 0.
        EXPECT_EQ(owner->m_Ability->Hp() - c.ownerHp, c.ownerGain) << what;
        // The local shared pointer keeps the buff alive, so its deletion mark can be read whether
        // or not the unit still carries it.
        EXPECT_EQ(buff->ForceDelete(), c.consumed) << what;
        // A forced amount of 0 would measure the skill's whole damage: no case of the family sends one.
        EXPECT_NE(attacker->m_Forced, 0) << what;
        EXPECT_NE(owner->m_Forced, 0) << what;
        if (c.attackerManaAfter) {
            EXPECT_EQ(attacker->m_Ability->Mana(), *c.attackerManaAfter) << what;
        }
        if (c.workingAfter) {
            EXPECT_EQ(buff->m_BuffValue, *c.workingAfter) << what;
        }
        if (c.working1After) {
            EXPECT_EQ(buff->m_BuffValue1, *c.working1After) << what;
        }
        if (c.stacksAfter) {
            EXPECT_EQ(buff->OverlapCount(), *c.stacksAfter) << what;
        }
        // These checks do not use the row's expected values. A dry row that wrongly listed a
        // popup, a loss or a consumed buff would fail here even if the code behaved as the row
        // says.
        if (c.dry) {
            EXPECT_TRUE(Numbers().empty()) << what;
            EXPECT_EQ(attacker->m_Ability->Hp(), 1000) << what;
            EXPECT_FALSE(buff->ForceDelete()) << what;
        }
    }
}

// The table reaches every kind the family answers for, and the family answers for no other kind.
TEST_F(IncomingScalingTest, TheFamilyAnswersForItsKindsOnly) {
    std::vector<NBuffType> covered;
    for (const IncomingScalingHooksCase& c : ScalingCases()) {
        covered.push_back(c.kind);
    }
    // This direction fails when a kind joins the family without a row in the table. Kinds listed
    // more than once in the table do no harm to the search.
    for (const NBuffType kind : NIncomingScalingHooks::Kinds()) {
        EXPECT_NE(std::find(covered.begin(), covered.end(), kind), covered.end()) << eng::EnumName(kind);
    }
    const std::span<const NBuffType> kinds = NIncomingScalingHooks::Kinds();
    const NBuffType others[] = {NBuffType::AwLifeShield, NBuffType::Transfusion,
                                NBuffType::ElementDestruction};
    // The family's kinds come first and the foreign ones after them, so in the second loop an
    // index below kinds.size() is enough to tell which answer is expected.
    std::vector<NBuffType> asked(kinds.begin(), kinds.end());
    asked.insert(asked.end(), std::begin(others), std::end(others));
    for (std::size_t i = 0; i < asked.size(); ++i) {
        Kind(100 + static_cast<int>(i), asked[i]);
    }
    Commit();
    NPlayer* owner = Fighter(NTeamFlag::User);
    const auto skill = Skill(NSkillType::Base, NDamageType::Ad);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::shared_ptr<NBuffInstance> buff = Cast(owner, 100 + static_cast<int>(i), false, owner);
        ASSERT_TRUE(buff) << eng::EnumName(asked[i]);
        // Apart from the skill the hit has null pointers and zero amounts, so each kind has to
        // give its answer without them. The family is asked directly, and what matters is the
        // returned bool, not the shaped amounts.
        NBuffHookHit hit{nullptr, skill, nullptr, nullptr, 0, 0};
        const bool family = i < kinds.size();
        EXPECT_EQ(NIncomingScalingHooks::TryOnHitDamage(Real(buff), hit), family) << eng::EnumName(asked[i]);
    }
}

// A delayed part goes into one active copy, which pays it out second by second without its clock restarting;
// nothing below 1 is delayed.
TEST_F(IncomingScalingTest, DelayedDamageGathersInOneCopyAndComesOutOverTime) {
    NBuffTypeData& type = Kind(100, NBuffType::IW_DelayDeath, 10.0f);
    // The row must allow more than one layer, as the second delayed part goes into the copy that
    // is already there.
    type.m_BuffOverlapCount = 5;
    // m_Rows.back() is the row just added by Kind, so it has to be adjusted before another Kind
    // call and before Commit. The 4 seconds are the divisor that turns the gathered damage into
    // the payment per second.
    m_Rows.back().m_BuffTime = 4.0f;
    m_Rows.back().m_BuffActTime = 10.0f;
    Commit();
    bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy, 10);
    bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User);
    Cast(owner, 100, false, attacker);
    const auto skill = Skill(NSkillType::Use, NDamageType::Ap);

    // 10 percent of 5 is 0.5, which comes to no whole point, so the hit keeps its full 5 and the
    // attacker's skill is not measured.
    EXPECT_EQ(TryOnHitDamage(owner, attacker, 0, 5, VD::ApDamage, skill), (Parts{0, 5, VD::ApDamage}));
    EXPECT_FALSE(Carried(owner, NBuffType::IW_DelayDeath, true)) << "10 % of 5 is nothing to delay";
    EXPECT_EQ(attacker->m_Forced, -1) << "no forced 0";

    EXPECT_EQ(TryOnHitDamage(owner, attacker, 0, 100, VD::ApDamage, skill), (Parts{0, 90, VD::ApDamage}));
    const std::shared_ptr<NBuffInstance> copy = Carried(owner, NBuffType::IW_DelayDeath, true);
    ASSERT_TRUE(copy);
    // The attacker is asked to measure its skill with the delayed 10 as the forced amount, and the
    // copy stores the answer. Both are 10 here, so this hit alone cannot tell them apart.
    EXPECT_EQ(attacker->m_Forced, 10);
    EXPECT_EQ(copy->m_BuffValue, 10.0f);
    EXPECT_EQ(copy->m_BuffValue1, 2.0f) << "10 / 4 = 2.5 goes to the even 2";

    // A half-run clock makes a restart visible: had the second part reset it, the check below
    // would not find 0.5.
    copy->SetProcTimeSec(0.5f);
    // The second hit again delays 10, but the attacker now measures 4. The total of 14 instead of
    // 20 shows that the copy gathers the measured amount and not the raw share.
    attacker->m_Hit = 4;
    TryOnHitDamage(owner, attacker, 0, 100, VD::ApDamage, skill);
    EXPECT_EQ(Carried(owner, NBuffType::IW_DelayDeath, true), copy) << "one copy per row";
    EXPECT_EQ(copy->m_BuffValue, 14.0f);
    EXPECT_EQ(copy->m_BuffValue1, 4.0f) << "14 / 4 = 3.5 goes to the even 4";
    EXPECT_EQ(copy->ProcTimeSec(), 0.5f) << "its tick clock goes on";

    // The two larger hits were shaped but not dealt, so life still starts at 1000 and falls only
    // through the copy's payments of 4 a second.
    std::vector<std::int64_t> hp;
    for (int second = 0; second < 3; ++second) {
        Seconds(1.0f);
        hp.push_back(owner->m_Ability->Hp());
    }
    EXPECT_EQ(hp, (std::vector<std::int64_t>{996, 992, 988}));
}

// Death prevention holds frame after frame while the carrier lasts; once it has run out a hit kills.
TEST_F(IncomingScalingTest, DeathPreventionHoldsWhileTheBuffLasts) {
    Kind(100, NBuffType::Immortality);
    Commit();
    bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy);
    bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User);
    Cast(owner, 100, false, attacker);
    const auto skill = Skill(NSkillType::Base, NDamageType::Ad);
    // Shaping and dealing are separate steps, so the lambda passes the shaped parts on to Deal and
    // returns the life that is left. Dealing the raw 400 would bypass the buff.
    const auto strike = [&] {
        const Parts parts = TryOnHitDamage(owner, attacker, 400, 0, VD::AdDamage, skill);
        Deal(attacker, owner, parts.ad, parts.ap, parts.deal, skill);
        return owner->m_Ability->Hp();
    };
    std::vector<std::int64_t> hp;
    // The hits of 400 take 1000 to 600 and then to 200. The third would exceed the 200 left and is
    // cut to 199, which leaves 1, and the fourth is cut to 0. One second passes after each strike,
    // so the fourth still falls within the buff's time.
    for (int frame = 0; frame < 4; ++frame) {
        hp.push_back(strike());
        Seconds(1.0f);
    }
    EXPECT_EQ(hp, (std::vector<std::int64_t>{600, 200, 1, 1}));
    Seconds(1.0f);  // the buff's five seconds are over
    EXPECT_FALSE(Carried(owner, NBuffType::Immortality, false));
    EXPECT_EQ(strike(), 0);
}

// The watcher learns a new skill, then on the next hit by it puts up its active copy, which already softens
// that hit and every later one.
TEST_F(IncomingScalingTest, AdaptiveWatcherLearnsThenDefends) {
    NBuffTypeData& type = Kind(100, NBuffType::IA_AdaptedSkill, 50.0f);
    // No time passes between the hits of this test, so this one second is what keeps the watcher
    // from acting again after it has put up its copy.
    type.m_BuffCool = 1.0f;
    m_Rows.back().m_BuffActTime = 10.0f;
    Commit();
    bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy);
    bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> watcher = Cast(owner, 100, false, attacker);
    // A starting index other than 12 makes the first hit a new skill, which the watcher learns
    // without cutting it.
    watcher->m_BuffValue1 = 7.0f;
    const auto skill = Skill(NSkillType::Use, NDamageType::Ad, NTargetingType::None, 12);

    EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 0, VD::AdDamage, skill), (Parts{10, 0, VD::AdDamage}));
    EXPECT_EQ(watcher->m_BuffValue1, 12.0f);
    EXPECT_FALSE(Carried(owner, NBuffType::IA_AdaptedSkill, true));

    // The watcher now recognises skill 12, puts up the copy and halves the same hit. It reacts at
    // once, so learning did not start the cool, whereas putting up the copy sets its clock to 0.
    EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 0, VD::AdDamage, skill), (Parts{5, 0, VD::AdDamage}));
    const std::shared_ptr<NBuffInstance> copy = Carried(owner, NBuffType::IA_AdaptedSkill, true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_BuffValue1, 12.0f);
    EXPECT_EQ(watcher->ProcTimeSec(), 0.0f);

    EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 0, VD::AdDamage, skill), (Parts{5, 0, VD::AdDamage}))
        << "the copy cuts; the watcher waits for its cool";
    // Skill 13 meets neither defence: the copy knows 12, and the watcher's clock stands at 0
    // against a cool of 1, so the hit passes whole and the index stays.
    const auto other = Skill(NSkillType::Use, NDamageType::Ad, NTargetingType::None, 13);
    EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 0, VD::AdDamage, other), (Parts{10, 0, VD::AdDamage}));
    EXPECT_EQ(watcher->m_BuffValue1, 12.0f) << "the cool has not run out";
}

// A cut with a jump to cover: the owner puts up its active copy, starts the skill's cool-down and steps two
// units behind its nearest ally, or two units to one side when it stands alone.
TEST_F(IncomingScalingTest, JumpToCoverStepsBehindTheNearestAlly) {
    Kind(100, NBuffType::CollabHeroCSkill1, 50.0f);
    m_Rows.back().m_BuffActTime = 10.0f;
    Commit();
    const auto skill = Skill(NSkillType::Use, NDamageType::Ad);
    for (const bool alone : {true, false}) {
        Clear();
        bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy);
        bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User);
        bufftypes::DrainHitter* ally = alone ? nullptr : Fighter(NTeamFlag::User);
        if (ally) {
            // The ally stands well away from the owner at the origin, so a step behind it cannot
            // be mistaken for a step to the owner's own side.
            ally->Owner().SetPosition(eng::Vector3{5.0f, 0.0f, 0.0f});
        }
        Cast(owner, 100, false, attacker);
        {
            // The inner block ends the dry run before the real hit. Both must give the same 5 and
            // 2, so the preview shows the real damage while the owner has not moved.
            const NDamageDryRun dry;
            EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 3, VD::AdDamage, skill),
                      (Parts{5, 2, VD::AdDamage}));
            EXPECT_EQ(owner->Owner().Position(), eng::Vector3{0.0f}) << "a dry run stays put";
        }
        EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 3, VD::AdDamage, skill), (Parts{5, 2, VD::AdDamage}));
        EXPECT_TRUE(Carried(owner, NBuffType::CollabHeroCSkill1, true)) << alone;
        const eng::Vector3 at = owner->Owner().Position();
        if (alone) {
            // The side is left open, so the distance is compared without its sign, and z must not
            // change.
            EXPECT_FLOAT_EQ(std::abs(at.x), 2.0f);
            EXPECT_FLOAT_EQ(at.z, 0.0f);
        } else {
            // Behind means two units along negative z from the ally at x 5, for an owner on the
            // user side.
            EXPECT_EQ(at, (eng::Vector3{5.0f, 0.0f, -2.0f}));
        }
    }
    // No Clear comes before these two, so they join the units of the last round. That does not
    // matter for a base attack, which the buff lets through without a cut.
    bufftypes::DrainHitter* attacker = Fighter(NTeamFlag::Enemy);
    bufftypes::DrainHitter* owner = Fighter(NTeamFlag::User);
    Cast(owner, 100, false, attacker);
    EXPECT_EQ(TryOnHitDamage(owner, attacker, 10, 0, VD::AdDamage, SkillOf(NSkillType::Base)),
              (Parts{10, 0, VD::AdDamage}))
        << "base attacks pass";
}

// The holder's cut hands a fragment to its caster, whose fragments then soak up the caster's own hits.
TEST_F(IncomingScalingTest, SoulFragmentsGoToTheCaster) {
    // The percentage is the holder's cut and the value is what one fragment can soak up, so one
    // row serves both forms of the buff.
    NBuffTypeData& type = Kind(100, NBuffType::SoulFragments, 50.0f, 100.0f);
    type.m_BuffOverlapCount = 5;
    m_Rows.back().m_BuffActTime = 10.0f;
    Commit();
    bufftypes::DrainHitter* caster = Fighter(NTeamFlag::User);
    bufftypes::DrainHitter* holder = Fighter(NTeamFlag::Enemy);
    bufftypes::DrainHitter* enemy = Fighter(NTeamFlag::Enemy);
    // The holder is an enemy and the caster a user unit, so the caster gathers fragments by
    // striking the unit it has marked.
    Cast(holder, 100, false, caster);
    const auto skill = Skill(NSkillType::Base, NDamageType::Ad);

    // Each of the two hits is halved from 40 to 20 and hands one fragment to the caster. The first
    // puts up the active buff with a count of 0 and the second raises it to 1.
    EXPECT_EQ(TryOnHitDamage(holder, caster, 40, 0, VD::AdDamage, skill), (Parts{20, 0, VD::AdDamage}));
    EXPECT_EQ(TryOnHitDamage(holder, caster, 40, 0, VD::AdDamage, skill), (Parts{20, 0, VD::AdDamage}));
    const std::shared_ptr<NBuffInstance> fragments = Carried(caster, NBuffType::SoulFragments, true);
    ASSERT_TRUE(fragments);
    EXPECT_EQ(fragments->OverlapCount(), 1) << "two fragments";
    // The roles now turn: the caster is hit, and its own active buff absorbs the 50 completely.
    EXPECT_EQ(TryOnHitDamage(caster, enemy, 50, 0, VD::AdDamage, skill), (Parts{0, 0, VD::AdDamage}));
    EXPECT_EQ(fragments->OverlapCount(), 0) << "150 of 200 left: one whole fragment kept";
    // A count of 0 still means one fragment, so the buff must not be marked for deletion yet.
    EXPECT_FALSE(fragments->ForceDelete());
    // Just whole fragments carry over, so the odd 50 of the earlier 150 is gone and this hit meets
    // 100. It is still absorbed completely, but the 30 left make no whole fragment and the buff
    // ends.
    EXPECT_EQ(TryOnHitDamage(caster, enemy, 70, 0, VD::AdDamage, skill), (Parts{0, 0, VD::AdDamage}));
    EXPECT_TRUE(fragments->ForceDelete()) << "30 left: less than a fragment";
}

}  // namespace
}  // namespace buffhooks
