// The hooks that hear what a unit does: skills announced and ended, shots launched, levels computed, wave
// starts and moves.
#include "client/battle/buffhooks/NSkillEventHooks.h"
#include "client/battle/units/NProjectile.h"
#include "tests/client/battle/buffhooks/EventHookFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace buffhooks {
namespace {

using Pair = std::pair<std::string, int>;
using SkillEventHooksTest = EventHookTest;

// SkillRow puts this index on each row it builds, so the skill a unit owns and the skill it
// announces carry the same number.
constexpr int kOwnSkill = 77;

// A skill row of that type, mana cost and index.
std::shared_ptr<NSkillData> SkillRow(NSkillType type, int cost = 10) {
    // Shared ownership matters here: the skill instance is built from the shared pointer while the
    // hooks get only the raw one, so the caller has to keep the row alive through the
    // notification.
    auto row = std::make_shared<NSkillData>();
    row->m_SkillType = type;
    row->m_SpendMp = cost;
    row->m_SkillIndex = kOwnSkill;
    return row;
}

// A skill announced by a unit (1000 life, 500 now; 60 AP, 30 armour, 20 resist; its own hit 41) carrying a
// buff of each kind from an enemy caster (AD 100, its hit 30), with an ally beside it. Rows give the kind,
// form, numbers, stacks and cool clock, and what follows: HP, new active copies on the unit and on the ally,
// explosions and shots with their amounts, the caster's forced damage, the stacks after, and the popups.
TEST_F(SkillEventHooksTest, EachOnSkillKindActsOnTheSkillsItHears) {
    // One row per situation. Inputs run from kind to dry, and the rest is what must hold after a
    // single announcement.
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        NSkillType type;
        float persent;
        float value;
        float condition;
        int cost;
        int stacks;
        // Written to the buff as its elapsed time and measured against the cool of 5 set below: a
        // kind that waits acts at 5 and not at 4. Kinds that act at 1 don't wait for it.
        float clock;
        bool blocked;
        // Puts the caster on the unit's own side, which leaves the row without any enemy to aim
        // at.
        bool friendlyCaster;
        bool dry;
        std::int64_t hp;
        int copies;
        int allyCopies;
        // Empty means no explosion may appear, while 0 means one must appear with amount 0, as the
        // two area kinds expect.
        std::optional<int> blast;
        std::optional<int> shot;
        // Negative leaves the caster's forced damage unchecked. Zero is a real expectation:
        // RageSwing uses the caster's hit with nothing forced, whereas TrapJail forces 50% of AD
        // 100, which is 50.
        int forced;
        int stacksAfter;
        // Compared as a whole list, so number and order count: GlassOfDrink must show its Buff
        // popup before its DeBuff one, and ThorShield shows the same popup twice, once for each
        // unit on the side.
        std::vector<Pair> popups;
    };
    using T = NSkillType;
    using B = NBuffType;
    constexpr std::nullopt_t none = std::nullopt;
    // clang-format off
    const Case cases[] = {
        {"TrapJail: a base attack is struck by the caster's hit forced by half its AD", B::TrapJail, false, T::Base,
         50, 0, 0, 10, 0, 1, false, false, false, 470, 0, 0, none, none, 50, 0, {}},
        {"TrapJail hears no skill", B::TrapJail, false, T::Use, 50, 0, 0, 10, 0, 1, false, false, false, 500, 0, 0,
         none, none, -1, 0, {}},
        {"ColdSkin passive", B::ColdSkin, false, T::Base, 50, 0, 0, 10, 0, 1, false, false, false, 500, 0, 0, none,
         none, -1, 0, {}},
        {"ColdSkin active", B::ColdSkin, true, T::Base, 50, 0, 0, 10, 0, 1, false, false, false, 470, 0, 0, none,
         none, 50, 0, {}},
        {"AwOnSkillAddDmg with its cool passed", B::AwOnSkillAddDmg, false, T::Use, 0, 0, 0, 10, 0, 5, false, false,
         false, 500, 1, 0, none, none, -1, 0, {}},
        {"AwOnSkillAddDmg still cooling", B::AwOnSkillAddDmg, false, T::Use, 0, 0, 0, 10, 0, 4, false, false, false,
         500, 0, 0, none, none, -1, 0, {}},
        {"RapidBlow on a skill", B::RapidBlow, false, T::Use, 0, 0, 0, 10, 0, 1, false, false, false, 500, 1, 0, none,
         none, -1, 0, {{"Buff_RapidBlow", 0}}},
        {"RapidBlow not on a base attack", B::RapidBlow, false, T::Base, 0, 0, 0, 10, 0, 1, false, false, false, 500,
         0, 0, none, none, -1, 0, {}},
        {"RapidBlow in a preview", B::RapidBlow, false, T::Use, 0, 0, 0, 10, 0, 1, false, false, true, 500, 0, 0,
         none, none, -1, 0, {}},
        {"GlassOfDrink", B::GlassOfDrink, false, T::Switch, 0, 0, 0, 10, 0, 1, false, false, false, 500, 1, 0, none,
         none, -1, 0, {{"Buff_GlassOfDrink", 0}, {"DeBuff_GlassOfDrink", 0}}},
        {"IH_RichVein", B::IH_RichVein, false, T::Use, 0, 0, 0, 10, 0, 1, false, false, false, 500, 1, 0, none, none,
         -1, 0, {{"Buff_IH_RichVein", 0}}},
        {"IR_ApBoost active hears nothing", B::IR_ApBoost, true, T::Use, 0, 0, 0, 10, 0, 1, false, false, false, 500,
         0, 0, none, none, -1, 0, {}},
        {"IR_ApBoost", B::IR_ApBoost, false, T::Use, 0, 0, 0, 10, 0, 1, false, false, false, 500, 1, 0, none, none,
         -1, 0, {{"Buff_IR_ApBoost", 0}}},
        {"AwOnSkillRecover heals a tenth of life", B::AwOnSkillRecover, false, T::Use, 10, 0, 0, 10, 0, 5, false,
         false, false, 600, 0, 0, none, none, -1, 0, {}},
        {"AwOnSkillRecover refused by a heal block", B::AwOnSkillRecover, false, T::Use, 10, 0, 0, 10, 0, 5, true,
         false, false, 500, 0, 0, none, none, -1, 0, {{"Buff_AwOnSkillRecover", 100}}},
        {"BurnInside: three stacks burn three tenths of the cost", B::BurnInside, false, T::Use, 10, 0, 0, 10, 2, 1,
         false, false, false, 497, 0, 0, none, none, -1, 2, {{"DeBuff_BurnInside", 3}}},
        {"BurnInside: a skill without cost burns nothing", B::BurnInside, false, T::Use, 10, 0, 0, 0, 2, 1, false,
         false, false, 500, 0, 0, none, none, -1, 2, {}},
        {"BurnInside in a preview", B::BurnInside, false, T::Use, 10, 0, 0, 10, 2, 1, false, false, true, 500, 0, 0,
         none, none, -1, 2, {}},
        {"RageSwing bursts with the caster's hit", B::RageSwing, false, T::Base, 0, 0, 0, 10, 0, 1, false, false,
         false, 500, 0, 0, 30, none, 0, 0, {}},
        {"Dragonflame", B::Dragonflame, false, T::Base, 0, 0, 0, 10, 0, 1, false, false, false, 500, 0, 0, 30, none,
         0, 0, {}},
        {"Dragonflame not on a skill", B::Dragonflame, false, T::Use, 0, 0, 0, 10, 0, 1, false, false, false, 500, 0,
         0, none, none, -1, 0, {}},
        {"Allergy: half of the unit's own skill hit", B::Allergy, true, T::Use, 50, 0, 10, 10, 0, 1, false, false,
         false, 480, 0, 0, none, none, -1, 0, {}},
        {"Allergy: the condition's share of a base attack", B::Allergy, true, T::Base, 50, 0, 10, 10, 0, 1, false,
         false, false, 496, 0, 0, none, none, -1, 0, {}},
        {"Allergy passive", B::Allergy, false, T::Use, 50, 0, 10, 10, 0, 1, false, false, false, 500, 0, 0, none,
         none, -1, 0, {}},
        {"ThorShield gives the whole side its active copy", B::ThorShield, false, T::Use, 0, 0, 0, 10, 0, 1, false,
         false, false, 500, 1, 1, none, none, -1, 0, {{"Buff_ThorShield", 0}, {"Buff_ThorShield", 0}}},
        {"CollabHeroASkill2 shoots the caster's hit", B::CollabHeroASkill2, false, T::Base, 0, 0, 0, 10, 0, 1, false,
         false, false, 500, 0, 0, none, 30, 0, 0, {}},
        {"IW_FairyTear: the shown value grows", B::IW_FairyTear, false, T::Use, 0, 2, 0, 10, 1, 1, false, false,
         false, 500, 0, 0, none, none, -1, 2, {{"Buff_IW_FairyTear", 0}}},
        {"IW_FairyTear past its max keeps counting silently", B::IW_FairyTear, false, T::Use, 0, 2, 0, 10, 6, 1,
         false, false, false, 500, 0, 0, none, none, -1, 7, {}},
        {"IW_FairyTear in a preview", B::IW_FairyTear, false, T::Use, 0, 2, 0, 10, 1, 1, false, false, true, 500, 0,
         0, none, none, -1, 1, {}},
        {"IH_SkillPureRange opens its area on an active skill", B::IH_SkillPureRange, false, T::Use, 0, 2.5f, 0, 10,
         0, 1, false, false, false, 500, 0, 0, 0, none, -1, 0, {}},
        {"IR_SkillRangeMana not on a switch skill", B::IR_SkillRangeMana, false, T::Switch, 0, 2.5f, 0, 10, 0, 1,
         false, false, false, 500, 0, 0, none, none, -1, 0, {}},
        {"IR_SkillRangeMana", B::IR_SkillRangeMana, false, T::Use, 0, 2.5f, 0, 10, 0, 1, false, false, false, 500, 0,
         0, 0, none, -1, 0, {}},
        {"IR_ManaRecycle heals half the cost", B::IR_ManaRecycle, false, T::Base, 50, 0, 0, 10, 0, 1, false, false,
         false, 505, 0, 0, none, none, -1, 0, {}},
        {"IR_ManaRecycle refused shows its own popup with the amount", B::IR_ManaRecycle, false, T::Base, 50, 0, 0,
         10, 0, 1, true, false, false, 500, 0, 0, none, none, -1, 0, {{"Buff_IR_ManaRecycle", 5}}},
        {"IR_ManaRecycle below 1 heals nothing", B::IR_ManaRecycle, false, T::Use, 50, 0, 0, 1, 0, 1, false, false,
         false, 500, 0, 0, none, none, -1, 0, {}},
        {"IN_ChainBall shoots half the unit's AP at the nearest enemy", B::IN_ChainBall, false, T::Use, 50, 0, 0, 10,
         0, 1, false, false, false, 500, 0, 0, none, 30, -1, 0, {{"Buff_IN_ChainBall", 0}}},
        {"IN_ChainBall with no enemy standing", B::IN_ChainBall, false, T::Use, 50, 0, 0, 10, 0, 1, false, true,
         false, 500, 0, 0, none, none, -1, 0, {}},
        {"IN_SkillEarthquake held at its truncated max", B::IN_SkillEarthquake, false, T::Use, 50, 0, 0, 10, 0, 5,
         false, false, false, 500, 0, 0, 10, none, -1, 0, {}},
        {"IN_SkillEarthquake still cooling", B::IN_SkillEarthquake, false, T::Use, 50, 0, 0, 10, 0, 4, false, false,
         false, 500, 0, 0, none, none, -1, 0, {}},
    };
    // clang-format on
    std::set<NBuffType> covered;
    // Raised before use, so the first row gets 401 and no two rows share a type entry.
    int id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The returned reference is filled in further before Commit, and Commit comes before Put,
        // which finds the type by this id.
        NBuffTypeData& type = EventKind(++id, c.kind, c.persent, c.value, c.condition);
        type.m_BuffCool = 5.0f;
        // The fraction is there to show truncation: IN_SkillEarthquake must burst with 10, not
        // 10.9 or 11. IW_FairyTear meets the same limit, showing a popup when its stacks go from 1
        // to 2 but none from 6 to 7.
        type.m_BuffMaxValue = 10.9f;
        // Only this kind takes its shot from the type's own entry. IN_ChainBall is expected to
        // shoot as well, with 0 here.
        type.m_ProjDataId = c.kind == B::CollabHeroASkill2 ? kShotRow : 0;
        // Only the kinds that burst name an explosion: an active copy's own begin would spawn one too.
        type.m_ExpDataId = c.blast ? kBlastRow : 0;
        Commit();
        // Fighters of earlier rows must leave both sides first. Otherwise an old enemy could be
        // the nearest target for IN_ChainBall, the row with no enemy standing would find one, and
        // side-wide buffs would reach old allies.
        m_Deck->m_PlayerList.clear();
        m_Enemies->m_PlayerList.clear();
        NPlayer* caster = Fighter(c.friendlyCaster ? NTeamFlag::User : NTeamFlag::Enemy, 1000, 30);
        // The 41 is the unit's own hit, which Allergy turns on it: 50% is 20.5, cut to 20, so life
        // ends at 480. On a base attack the condition's 10% gives 4.1, cut to 4, so 496.
        NPlayer* unit = Fighter(NTeamFlag::User, 1000, 41);
        NPlayer* ally = Fighter(NTeamFlag::User, 1000, 0);
        Stats(caster).m_Ad = 100;
        // IN_ChainBall takes 50% of this, so its shot carries 30. That equals the caster's hit,
        // but comes from another source.
        Stats(unit).m_Ap = 60;
        // Armour and resist don't lower any of the expected losses: TrapJail still takes the full
        // 30, from 500 to 470.
        Stats(unit).m_Armor = 30;
        Stats(unit).m_Resist = 20;
        // Half life leaves room both ways, so a heal isn't swallowed by the maximum:
        // AwOnSkillRecover adds 10% of 1000 and must reach 600.
        Life(unit).SetHp(500);
        const auto row = SkillRow(c.type, c.cost);
        // The unit owns the very row it will announce, so index, type and cost agree whichever of
        // the two a hook reads.
        unit->m_SkillInven->SetPotentialSkillInst(std::make_shared<NSkillInstance>(row));
        // The block has to stand before the skill is announced. A refused heal then leaves life at
        // 500 and shows the amount in a popup instead.
        if (c.blocked) {
            BlockHeals(unit);
        }
        auto buff = Put(unit, id, c.active, caster);
        // Ends the whole test, not just this row, because everything below dereferences the buff.
        ASSERT_TRUE(buff);
        // Set after Put so that the row's numbers replace whatever the buff began with. The count
        // excludes the first stack: BurnInside with 2 here burns as three, 3 x 10% of cost 10,
        // which takes 3 life.
        buff->SetOverlapCount(c.stacks);
        buff->SetProcTimeSec(c.clock);
        // Counted after Put, since an active buff is itself a live active copy. "ColdSkin active"
        // therefore expects 0 new copies, not 1.
        const int copiesBefore = Live(unit, c.kind, true);
        const std::size_t blastsBefore = Blasts().size();
        const std::size_t shotsBefore = Shots().size();
        // Drops popups raised while the buff was being put on, leaving only those of the
        // announcement.
        ClearBanners();
        {
            // The preview lasts as long as this object, so the inner braces end it before the
            // checks. A dry row must leave life, stacks, copies and popups as they were.
            std::optional<NDamageDryRun> preview;
            if (c.dry) {
                preview.emplace();
            }
            unit->m_Ability->OnBuffNotify_OnSkill(row.get(), 0);
        }
        EXPECT_EQ(Life(unit).Hp(), c.hp);
        EXPECT_EQ(Live(unit, c.kind, true) - copiesBefore, c.copies);
        // No earlier count is needed, because the ally is created anew for each row.
        EXPECT_EQ(Live(ally, c.kind, true), c.allyCopies);
        const auto blasts = Blasts();
        EXPECT_EQ(blasts.size(), blastsBefore + (c.blast ? 1 : 0));
        // A failed size check doesn't stop the row, so this guard keeps back() from reading an
        // empty list or an explosion from an earlier row.
        if (c.blast && blasts.size() > blastsBefore) {
            EXPECT_EQ(blasts.back()->m_BuffParam, *c.blast);
            // These two open an area for the unit's own side, sized by the value 2.5. The other
            // bursting kinds aim at enemies.
            if (c.kind == B::IH_SkillPureRange || c.kind == B::IR_SkillRangeMana) {
                EXPECT_EQ(blasts.back()->m_ApplyType, NApplyType::Team);
                EXPECT_FLOAT_EQ(blasts.back()->Owner().LocalScale().x, 2.5f) << "scaled by the value";
            } else {
                EXPECT_EQ(blasts.back()->m_ApplyType, NApplyType::Enemy);
            }
        }
        const auto shots = Shots();
        EXPECT_EQ(shots.size(), shotsBefore + (c.shot ? 1 : 0));
        if (c.shot && shots.size() > shotsBefore) {
            EXPECT_FLOAT_EQ(shots.back()->m_BuffParam, static_cast<float>(*c.shot));
            // The shot must name the kind that launched it, not only carry the right amount.
            EXPECT_EQ(shots.back()->m_BuffType, c.kind);
        }
        if (c.forced >= 0) {
            // The cast has no run-time check, so Fighter has to keep building DrainHitter units
            // for it to be valid.
            EXPECT_EQ(static_cast<bufftypes::DrainHitter*>(caster)->m_Forced, c.forced);
        }
        // Checked for kinds that don't count too: their stacks must stay at the starting number.
        EXPECT_EQ(buff->OverlapCount(), c.stacksAfter);
        EXPECT_EQ(PopupsOf(c.kind), c.popups);
        covered.insert(c.kind);
    }
    // Fails when a kind is added to the list without a row above. It doesn't work the other way: a
    // row whose kind isn't listed passes here.
    for (NBuffType kind : NSkillEventHooks::kOnSkillKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

// The hooks beside the skill announcement, one row per kind and form: a skill's end, a shot's launch, the
// level sum, a wave's start and a move.
TEST_F(SkillEventHooksTest, TheOtherEventKindsActOnlyInTheirFormAndEvent) {
    struct Case {
        const char* what;
        NBuffType kind;
        bool active;
        bool dry;
        // What counts as acting depends on the kind and is worked out in the switch below.
        bool acted;
    };
    using B = NBuffType;
    // clang-format off
    const Case cases[] = {
        {"SwordEnergyRelease ends with its skill", B::SwordEnergyRelease, false, false, true},
        {"SwordEnergyRelease in a preview", B::SwordEnergyRelease, false, true, false},
        {"EnergyCharge active charges the shot", B::EnergyCharge, true, false, true},
        {"EnergyCharge passive", B::EnergyCharge, false, false, false},
        {"EnergyCharge in a preview", B::EnergyCharge, true, true, false},
        {"IH_BeginArmorRegi passive starts the wave with its copy", B::IH_BeginArmorRegi, false, false, true},
        {"IH_BeginArmorRegi active too", B::IH_BeginArmorRegi, true, false, true},
        {"IH_BeginArmorRegi in a preview", B::IH_BeginArmorRegi, false, true, false},
    };
    // clang-format on
    std::set<NBuffType> covered;
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventKind(++id, c.kind);
        Commit();
        NPlayer* unit = Fighter(NTeamFlag::User);
        auto buff = Put(unit, id, c.active, unit);
        // Set on the instance, not on its type, and needed after Put. EnergyCharge reads 3 as its
        // charge and 70 as the amount its shot carries.
        buff->m_BuffValue = 3.0f;
        buff->m_BuffValue1 = 70.0f;
        const int copiesBefore = Live(unit, c.kind, true);
        // Unlike in the skill test, this preview lasts to the end of the row, so it also covers
        // the checks.
        std::optional<NDamageDryRun> preview;
        if (c.dry) {
            preview.emplace();
        }
        bool acted = false;
        switch (c.kind) {
            case B::SwordEnergyRelease: {
                const auto row = SkillRow(NSkillType::Use);
                unit->m_Ability->OnBuffNotify_OnPostSkill(row.get(), 0);
                // The buff isn't removed on the spot; being marked for deletion is the sign that
                // it ended with the skill.
                acted = buff->ForceDelete();
                break;
            }
            case B::EnergyCharge: {
                auto* shot = eng::SceneObject::Create("Shot")->AddComponent<NProjectile>();
                // The height of 2 is the base for the lift: a charge of 3 adds 0.75 and gives
                // 2.75.
                shot->Owner().SetPosition(eng::Vector3{1.0f, 2.0f, 3.0f});
                unit->m_Ability->OnBuffNotify_OnProjectile(shot);
                acted = shot->ReAct();
                // Position, scale and amount are only checked on a charged shot. A wrong outcome
                // either way is caught by the comparison after the switch.
                if (acted) {
                    EXPECT_FLOAT_EQ(shot->Owner().Position().y, 2.75f) << "lifted by a quarter of the charge";
                    EXPECT_FLOAT_EQ(shot->Owner().LocalScale().z, 4.0f);
                    EXPECT_FLOAT_EQ(shot->m_BuffParam, 70.0f);
                }
                break;
            }
            default:
                unit->m_Ability->OnBuffNotify_BattleBegin();
                // A passive carrier shows its effect as a new active copy. An active one may gain
                // a stack on itself instead, so either sign counts. Any kind without its own case
                // lands here too.
                acted = Live(unit, c.kind, true) > copiesBefore || (c.active && buff->OverlapCount() > 0);
                break;
        }
        EXPECT_EQ(acted, c.acted);
        covered.insert(c.kind);
    }
    // Together these three loops demand a row for each kind in the lists for skill end, launch and
    // wave start.
    for (NBuffType kind : NSkillEventHooks::kOnPostSkillKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
    for (NBuffType kind : NSkillEventHooks::kOnProjectileKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
    for (NBuffType kind : NSkillEventHooks::kBattleBeginKinds) {
        EXPECT_TRUE(covered.count(kind)) << eng::EnumName(kind);
    }
}

// Active powders add their floored values to the unit's level; passive or consumed ones add nothing.
TEST_F(SkillEventHooksTest, MysteriousPowderAddsTheFlooredValuesOfItsActiveCopies) {
    struct Case {
        const char* what;
        std::vector<float> actives;
        std::vector<float> passives;
        // Needs at least one value in the row, since the last buff put on is the one consumed.
        bool consumeFirst;
        int level;
    };
    // clang-format off
    const Case cases[] = {
        {"no powder", {}, {}, false, 0},
        {"2.7 and 1.2 give 2 + 1", {2.7f, 1.2f}, {}, false, 3},
        {"a passive carrier adds nothing", {}, {5.0f}, false, 0},
        {"a consumed copy adds nothing", {2.7f, 1.2f}, {}, true, 2},
    };
    // clang-format on
    int id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* unit = Fighter(NTeamFlag::User);
        std::vector<std::shared_ptr<NBuffInstance>> buffs;
        // Active copies go on before passive ones, so in a row that had both, the last buff would
        // be a passive.
        for (bool active : {true, false}) {
            for (float value : active ? c.actives : c.passives) {
                // The value belongs to the type, so each copy needs its own id and its own Commit
                // before Put.
                EventKind(++id, NBuffType::MysteriousPowder, 0.0f, value);
                Commit();
                buffs.push_back(Put(unit, id, active, unit));
            }
        }
        if (c.consumeFirst) {
            // The last put is listed first; the 1.2 copy goes.
            buffs.back()->SetForceDelete(true);
        }
        int level = 0;
        for (const auto& buff : buffs) {
            int added = 0;
            // The hook gets the running level and writes the new total, not just its share. From
            // 0, the 2.7 copy gives 2 and the 1.2 copy gives 3. A copy that adds nothing must
            // still pass the level on, as the consumed one does with 2, because added restarts at
            // 0.
            buff->OnBuffNotify_AddLevel(level, added);
            level = added;
        }
        EXPECT_EQ(level, c.level);
    }
    // A second kind in this list fails here, since the rows above only exercise this one.
    for (NBuffType kind : NSkillEventHooks::kAddLevelKinds) {
        EXPECT_EQ(kind, NBuffType::MysteriousPowder);
    }
}

// A called dragon left 8 or more from its caller comes to the unit's new spot.
TEST_F(SkillEventHooksTest, CallDragonBringsAFarDragonToTheNewSpot) {
    struct Case {
        const char* what;
        float distance;
        // The dragon stands on the field either way; this only decides whether the buff is linked
        // to it.
        bool withDragon;
        bool moved;
    };
    // clang-format off
    const Case cases[] = {
        {"at 8 the dragon comes", 8.0f, true, true},
        {"at 7.9 it stays", 7.9f, true, false},
        {"without a dragon nothing moves", 8.0f, false, false},
    };
    // clang-format on
    int id = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventKind(++id, NBuffType::CallDragon);
        Commit();
        NPlayer* unit = Fighter(NTeamFlag::User);
        NPlayer* dragon = Fighter(NTeamFlag::User);
        unit->Owner().SetPosition(eng::Vector3{0.0f});
        dragon->Owner().SetPosition(eng::Vector3{c.distance, 0.0f, 0.0f});
        Put(unit, id, false, unit, c.withDragon ? dragon : nullptr);
        // Off both starting places, so arriving here can't be confused with standing still. It
        // also shows where the distance is measured from: the dragon at 7.9 is about 8.45 from
        // this spot, yet must stay, so the caller's old position is what counts.
        const eng::Vector3 spot{0.0f, 0.0f, -3.0f};
        // The unit itself is still at the origin when the hook hears of the new spot.
        unit->m_Ability->OnBuffNotify_OnPosition(spot);
        // One comparison serves both outcomes: within 0.01 of the spot when the dragon should
        // come, farther away when it should not.
        EXPECT_EQ(eng::Distance(dragon->Owner().Position(), spot) < 0.01f, c.moved);
    }
    for (NBuffType kind : NSkillEventHooks::kOnPositionKinds) {
        EXPECT_EQ(kind, NBuffType::CallDragon);
    }
}

}  // namespace
}  // namespace buffhooks
