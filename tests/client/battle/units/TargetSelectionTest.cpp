/*
 * Checks how a unit's AI chooses whom and where to aim a skill, on a line of units whose
 * distances, life and stats let the right pick be worked out by hand. The early tests call the
 * list search and the static selectors directly; the later ones go through
 * FindRationalSkillTarget, which turns a skill's automatic rule into a unit, a place and a move
 * flag. Skill row 777 is shared and rewritten by SkillOf, so a result depends on the row committed
 * last. The closing tests cover danger, attack range and the pulsing search sphere that reports
 * units to the AI.
 */
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiAreaSerch.h"
#include "client/data/NBuffData.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/AiFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using aitest::AiFixture;
using PlayerList = NAiBase::PlayerList;

// The player's caster at the origin with two allies, and three enemies at 2, 4 and 6 along x.
class TargetSelectionTest : public AiFixture {
protected:
    // The inherited set-up runs before the first Spawn. Within a side the distances from the
    // caster differ (1 and 3 for the allies, 2, 4 and 6 for the enemies), so nearest and farthest
    // have one answer; units moved to equal distances would make the tests hang on tie rules.
    void SetUp() override {
        AiFixture::SetUp();
        m_Caster = Spawn(NTeamFlag::User, {0, 0, 0});
        // The last argument is the current life. Against a total of 1000, 700 and 850 are 70 % and
        // 85 %, one on either side of the 80 % limit used further down.
        m_Ally1 = Spawn(NTeamFlag::User, {-1, 0, 0}, 1001, 700);
        m_Ally2 = Spawn(NTeamFlag::User, {-3, 0, 0}, 1001, 850);
        m_Foe1 = Spawn(NTeamFlag::Enemy, {2, 0, 0});
        m_Foe2 = Spawn(NTeamFlag::Enemy, {4, 0, 0});
        m_Foe3 = Spawn(NTeamFlag::Enemy, {6, 0, 0});
    }
    NAiBase& CasterAi() { return *m_Caster->m_Ai; }
    // Skill 777 made afresh with that apply type, targeting, rule, apply range and target buff.
    std::shared_ptr<const NSkillData> SkillOf(NApplyType apply, NTargetingType targeting, NAutoSkillFlag flag,
                                              float range = 0.0f, int tarBuff = 0) {
        NSkillData& row = Skill(777);
        // Clearing the whole row keeps settings of an earlier case, such as a target buff, from
        // leaking into this one. It wipes the index as well, which is why that is set again at
        // once.
        row = NSkillData{};
        row.m_SkillIndex = 777;
        row.m_ApplyType = apply;
        row.m_TargetingType = targeting;
        row.m_AutoSkillFlag = flag;
        row.m_ApplySkillRage = range;
        row.m_TarBuffDataId = tarBuff;
        // The commit has to follow the last field and precede the lookup, so that the row handed
        // back is the one just described.
        CommitSkills();
        return Row(777);
    }
    // Keeps the order given. That matters twice: equality of two lists compares them in order, and
    // some selectors settle ties by position in the list.
    static PlayerList Units(std::initializer_list<NPlayer*> units) {
        PlayerList list;
        for (NPlayer* unit : units) {
            list.emplace_back(unit);
        }
        return list;
    }

    // SetUp fills these pointers for each test, since gtest builds a new fixture object every
    // time; a test may therefore move, hurt or mark a unit without undoing it.
    NPlayer* m_Caster = nullptr;
    NPlayer* m_Ally1 = nullptr;
    NPlayer* m_Ally2 = nullptr;
    NPlayer* m_Foe1 = nullptr;
    NPlayer* m_Foe2 = nullptr;
    NPlayer* m_Foe3 = nullptr;
};

TEST_F(TargetSelectionTest, ApplyTypesFindTheirUnitsNearestFirst) {
    // The enemy at 2 is disabled and the first entry of the enemy side's list is marked dead, so a
    // search for the living has to start at the enemy at 4, while a search for the dead has
    // somebody to find.
    m_Foe1->m_PlayerState = NPlayer::NPlayerState::Disable;
    m_Enemy->m_PlayerList[0]->m_Death = true;
    struct Case {
        const char* name;
        NApplyType apply;
        NTargetingType targeting;
        int maxCount;
        std::vector<NPlayer*> expected;
    };
    // The count is a ceiling that not every type obeys: EnemyAll with 1 still gives both living
    // enemies, while Enemy with 1 stops at the nearest. With room for 5, the allies come back in
    // order of distance, 1 before 3.
    const Case cases[] = {
        {"every enemy, whatever the count asked",
         NApplyType::EnemyAll,
         NTargetingType::Melee,
         1,
         {m_Foe2, m_Foe3}},
        {"the nearest living enemy", NApplyType::Enemy, NTargetingType::Melee, 1, {m_Foe2}},
        {"the dead enemy", NApplyType::EnemyDeath, NTargetingType::Melee, 5, {m_Foe1}},
        {"allies without the caster", NApplyType::TeamExcept, NTargetingType::Melee, 5, {m_Ally1, m_Ally2}},
        {"the caster alone", NApplyType::Self, NTargetingType::Melee, 5, {m_Caster}},
        {"a spot skill on oneself aims at enemies",
         NApplyType::Self,
         NTargetingType::ExplosionSpot,
         1,
         {m_Foe2}},
        {"all but: nothing", NApplyType::AllExcept, NTargetingType::Melee, 5, {}},
        {"no apply type: nothing", NApplyType::None, NTargetingType::Melee, 5, {}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<const NSkillData> skill =
            SkillOf(c.apply, c.targeting, NAutoSkillFlag::AS_Close);
        // The list goes in with a leftover enemy on purpose. The two cases that expect nothing
        // pass only if the search empties the list first; one that merely appended would return
        // that enemy.
        PlayerList found = Units({m_Foe3});
        CasterAi().FindSkillApplyTarget(skill.get(), &found, NTeamFlag::User, c.maxCount, 0.0f, nullptr,
                                        false);
        std::vector<NPlayer*> units;
        for (const auto& unit : found) {
            units.push_back(unit.Get());
        }
        EXPECT_EQ(units, c.expected) << c.name;
    }
    // With no dead ally, the revival of the dead-or-living kind takes the living.
    const std::shared_ptr<const NSkillData> revive =
        SkillOf(NApplyType::TeamDeathAny, NTargetingType::Melee, NAutoSkillFlag::AS_Close);
    PlayerList found;
    CasterAi().FindSkillApplyTarget(revive.get(), &found, NTeamFlag::User, 1, 0.0f, nullptr, false);
    // The caster belongs to its own side for this type. At distance 0 it comes before the allies
    // at 1 and 3, and the count of 1 ends the list there.
    EXPECT_EQ(found, Units({m_Caster}));
}

TEST_F(TargetSelectionTest, SelectorsPickByTheirStatWithTheirTieRules) {
    // Two enemies share the top AD of 50 and the top AP of 70, so only the tie rule separates
    // them, and the two selectors differ in it. Armour is 10 and 30, and the third enemy's
    // untouched value has to stay below 10 for the lowest pick to hold.
    Abl(m_Foe1).m_Ad = 50;
    Abl(m_Foe2).m_Ad = 50;
    Abl(m_Foe1).m_Ap = 70;
    Abl(m_Foe2).m_Ap = 70;
    Abl(m_Foe1).m_Armor = 10;
    Abl(m_Foe2).m_Armor = 30;
    const PlayerList foes = Units({m_Foe1, m_Foe2, m_Foe3});
    const PlayerList allies = Units({m_Ally1, m_Ally2, m_Caster});
    struct Case {
        const char* name;
        NPlayer* picked;
        NPlayer* expected;
    };
    // The picks are made while this table is built; the loop only compares them. Life stands at
    // 70, 85 and 100 %: at most 80 % leaves the first ally, at most 50 % leaves nobody, and at
    // least 80 % leaves two, of whom the caster at 100 % wins. A selector with no match, or no
    // list, gives null.
    const Case cases[] = {
        {"equal AD: the later", NAiBase::_Util_Ad(&foes, nullptr, true), m_Foe2},
        {"equal AP: the earlier", NAiBase::_Util_Ap(&foes, nullptr, true), m_Foe1},
        {"highest armour, never the excepted", NAiBase::_Util_Armor(&foes, m_Foe2, true), m_Foe1},
        {"lowest armour", NAiBase::_Util_Armor(&foes, nullptr, false), m_Foe3},
        {"nearest, never the unit itself", NAiBase::_Util_Closest(&allies, m_Caster), m_Ally1},
        {"farthest", NAiBase::_Util_Farthest(&foes, m_Caster), m_Foe3},
        {"lowest life at or below 80 %", NAiBase::_Util_CurrentLife(&allies, false, 0.8f), m_Ally1},
        {"nobody as low as 50 %", NAiBase::_Util_CurrentLife(&allies, false, 0.5f), nullptr},
        {"highest life at or above 80 %", NAiBase::_Util_CurrentLife(&allies, true, 0.8f), m_Caster},
        {"a one-unit list that is the unit itself", NAiBase::_Util_Closest(&allies, nullptr), nullptr},
        {"an empty list", NAiBase::_Util_Life(nullptr, true), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.picked, c.expected) << c.name;
    }
}

// A unit whose life total is 0 has no ratio to divide by: it reads as unhurt, so only a forced pick at
// full life takes it.
TEST_F(TargetSelectionTest, AUnitWithoutALifeTotalReadsAsUnhurt) {
    m_Ally1->m_Ability->SetForceHpMax(0);
    // Stops here unless the total really is 0, because the picks below would otherwise say nothing
    // about a missing ratio.
    ASSERT_EQ(m_Ally1->m_Ability->GetTotalLifeMax(), 0);
    const PlayerList allies = Units({m_Ally1, m_Ally2});
    // The second ally at 85 % is under the 90 % limit, while the first reads as 100 % and drops
    // out. Had the missing total counted as 0 %, the first ally would have won.
    EXPECT_EQ(NAiBase::_Util_CurrentLife(&allies, false, 0.9f), m_Ally2);
    // The overload for a single unit applies the same limit and returns the unit or null. 100 %
    // fails 0.9 but passes 1.0, because the limit itself is included.
    EXPECT_EQ(NAiBase::_Util_CurrentLife(m_Ally1, false, 0.9f), nullptr);
    EXPECT_EQ(NAiBase::_Util_CurrentLife(m_Ally1, false, 1.0f), m_Ally1);
}

TEST_F(TargetSelectionTest, ARandomFrontLinePickDrawsEveryFrontLineUnitTheLastToo) {
    // Takes the three units of SetUp off the player's side, so that the front line can consist
    // solely of the two placed below.
    m_Deck->m_PlayerList.clear();
    m_Deck->m_PrepareFormationType = NFormationType::FormationType_32;
    std::vector<NPlayer*> front;
    for (std::uint8_t slot = 1; slot <= 2; ++slot) {
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, static_cast<float>(slot)});
        // Being in the front line depends on the side's formation together with the slot in the
        // card's placement, not on where the unit stands, so each unit needs a card with its own
        // slot.
        unit->SetCardInst(
            team::Hero(100 + slot, 1001, {team::Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot)}));
        front.push_back(unit);
    }
    // Guards the draw: with fewer than two in the front line, the set compared at the end could
    // not show that the last one is reachable.
    ASSERT_EQ(m_Deck->GetFrontLine(false).size(), 2u);
    const PlayerList any = Units({m_Foe2, m_Foe3});
    std::set<NPlayer*> drawn;
    for (int draw = 0; draw < 60; ++draw) {
        // The pick is made for an enemy, and it comes from the opposing front line although the
        // list passed in holds enemies only. With even odds, 60 draws miss one of the two units
        // about twice in 2^60 runs, so a failure points to the range of the draw, not to bad luck.
        drawn.insert(NAiBase::_Util_ClosestRand(&any, m_Foe1));
    }
    EXPECT_EQ(drawn, (std::set<NPlayer*>{front[0], front[1]}));
}

TEST_F(TargetSelectionTest, EachAutomaticSkillRuleAimsAtItsUnit) {
    using F = NAutoSkillFlag;
    // The best values sit on the second and third enemies, so a stat rule that fell back on the
    // nearest would be caught. Life becomes 30 % for the caster and 95 % for the second ally, with
    // the first still at 70 %. Without the caster nobody is at or below 50 %, which the half-death
    // cases need.
    Abl(m_Foe3).m_Ad = 90;
    Abl(m_Foe2).m_Ap = 90;
    Abl(m_Foe2).m_Armor = 40;
    m_Caster->m_Ability->SetHp(300);
    m_Ally2->m_Ability->SetHp(950);
    struct Expect {
        NPlayer* target;
        bool movePos;
    };
    // The return value, the target and the move flag are stated separately because they can
    // disagree: the spot skill with nobody to aim at returns false and a null target, yet still
    // sets the move flag.
    const struct {
        const char* name;
        F flag;
        NApplyType apply;
        NTargetingType targeting;
        bool force;
        bool found;
        Expect expect;
    } cases[] = {
        {"nearest enemy",
         F::AS_Close,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         true,
         {m_Foe1, false}},
        {"farthest enemy", F::AS_Far, NApplyType::Enemy, NTargetingType::Melee, false, true, {m_Foe3, false}},
        {"strongest attacker",
         F::AS_Ad,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         true,
         {m_Foe3, false}},
        {"strongest caster",
         F::AS_Ap,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         true,
         {m_Foe2, false}},
        {"best armour", F::AS_Armor, NApplyType::Enemy, NTargetingType::Melee, false, true, {m_Foe2, false}},
        {"a heal for the lowest at or below 80 %",
         F::AS_Heal,
         NApplyType::Team,
         NTargetingType::Melee,
         false,
         true,
         {m_Caster, false}},
        {"half dead: nobody at or below 50 % but the caster",
         F::AS_HalfDeath,
         NApplyType::TeamExcept,
         NTargetingType::Melee,
         false,
         false,
         {nullptr, false}},
        {"a tank skill for the lowest at or below 90 %",
         F::AS_Tanker,
         NApplyType::Team,
         NTargetingType::Melee,
         false,
         true,
         {m_Caster, false}},
        {"almost dead at 30 %: the nearest enemy",
         F::AS_SelfAlmostDeath,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         true,
         {m_Foe1, false}},
        {"the strongest-life revival",
         F::AS_Revive,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         true,
         {m_Foe1, false}},
        {"no buff to purge without force",
         F::AS_DeSpel,
         NApplyType::Enemy,
         NTargetingType::Melee,
         false,
         false,
         {nullptr, false}},
        {"forced: the nearest",
         F::AS_DeSpel,
         NApplyType::Enemy,
         NTargetingType::Melee,
         true,
         true,
         {m_Foe1, false}},
        {"no cleansable buff, forced: the lowest life",
         F::AS_Purification,
         NApplyType::Team,
         NTargetingType::Melee,
         true,
         true,
         {m_Caster, false}},
        {"a spot skill moves even without a target",
         F::AS_HalfDeath,
         NApplyType::TeamExcept,
         NTargetingType::ProjectileSpot,
         false,
         false,
         {nullptr, true}},
        {"no rule", F::None, NApplyType::Enemy, NTargetingType::Melee, true, false, {nullptr, false}},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<const NSkillData> skill = SkillOf(c.apply, c.targeting, c.flag);
        NPlayer* target = nullptr;
        // The outputs start afresh in each pass. The place starts at x = 9, where no unit stands,
        // so a match with the target's position shows that it was really written.
        eng::Vector3 pos{9.0f};
        bool movePos = false;
        EXPECT_EQ(CasterAi().FindRationalSkillTarget(skill, c.force, target, pos, movePos), c.found)
            << c.name;
        EXPECT_EQ(target, c.expect.target) << c.name;
        EXPECT_EQ(movePos, c.expect.movePos) << c.name;
        // The place is compared only when there is a unit to compare it with; for failed searches
        // this test makes no promise about it.
        if (c.found && target) {
            EXPECT_EQ(pos, target->Owner().Position()) << c.name;
        }
    }
}

TEST_F(TargetSelectionTest, CentreRulesAimBetweenTwoUnitsCloseEnough) {
    // Apply range 1 and radius 0 each: the two nearest enemies at 2 and 4 are within 2 x 1 + 0.
    SkillOf(NApplyType::Enemy, NTargetingType::Melee, NAutoSkillFlag::AS_Center, 1.0f);
    NPlayer* target = nullptr;
    eng::Vector3 pos{0.0f};
    bool movePos = false;
    // The gap between 2 and 4 is exactly the limit of 2, so this also shows that the limit is
    // included. The aim is the midpoint, (2 + 4) / 2 = 3, while the target stays the nearest
    // enemy.
    ASSERT_TRUE(CasterAi().FindRationalSkillTarget(Row(777), false, target, pos, movePos));
    EXPECT_EQ(target, m_Foe1);
    EXPECT_EQ(pos, (eng::Vector3{3.0f, 0.0f, 0.0f}));
    // At 4.5 the gap is 2.5, over the limit of 2, so the pair no longer counts and the aim returns
    // to 2.
    m_Foe2->Owner().SetPosition({4.5f, 0, 0});
    ASSERT_TRUE(CasterAi().FindRationalSkillTarget(Row(777), false, target, pos, movePos));
    EXPECT_EQ(pos, m_Foe1->Owner().Position()) << "one step farther: the nearest alone";
}

TEST_F(TargetSelectionTest, AForcedEvasionStepsAsideByTheApplyRange) {
    SkillOf(NApplyType::Enemy, NTargetingType::Melee, NAutoSkillFlag::AS_Evade, 2.0f);
    NPlayer* target = nullptr;
    eng::Vector3 pos{0.0f};
    bool movePos = false;
    EXPECT_FALSE(CasterAi().FindRationalSkillTarget(Row(777), false, target, pos, movePos)) << "no danger";
    ASSERT_TRUE(CasterAi().FindRationalSkillTarget(Row(777), true, target, pos, movePos));
    // Nothing threatens the caster, so the target is the enemy farthest away, at 6, and the step
    // is taken because of the force flag alone.
    EXPECT_EQ(target, m_Foe3);
    EXPECT_TRUE(movePos);
    // The step is 2, the apply range, from the origin along z. Either side is accepted, so a
    // caller must not count on one of them.
    EXPECT_TRUE(pos == (eng::Vector3{0, 0, 2}) || pos == (eng::Vector3{0, 0, -2})) << pos.z;
}

// Units that already carry a skill's target buff are left out, on the side the skill reaches from the
// caster's own side, for casters of either side.
TEST_F(TargetSelectionTest, TargetsAlreadyCarryingTheBuffAreLeftOutForCastersOfEitherSide) {
    team::SetBuffRows(*m_Data, {4001});
    SkillOf(NApplyType::Enemy, NTargetingType::Melee, NAutoSkillFlag::AS_Close, 0.0f, 4001);
    const std::shared_ptr<const NBuffData> buff = m_Data->FindBuffData(4001);
    ASSERT_TRUE(buff);
    struct Case {
        const char* name;
        NPlayer* caster;
        NPlayer* marked;
        NPlayer* expected;
    };
    // The marks add up, but the second case looks at the player's side, where the first left none.
    // From 6 along x, the caster at 0 is nearest and marked, so the choice passes to the ally at
    // -1, which is 7 away, before the one at -3.
    const Case cases[] = {
        {"the player's caster", m_Caster, m_Foe1, m_Foe2},
        {"an enemy caster", m_Foe3, m_Caster, m_Ally1},
    };
    for (const Case& c : cases) {
        // The marked unit is the one that would otherwise be chosen. The assertion makes sure it
        // carries the buff, or its being passed over would prove nothing.
        ASSERT_TRUE(
            c.marked->m_Ability->AddBuffInstance(nullptr, c.marked, buff, nullptr, nullptr, {}, false, false))
            << c.name;
        NPlayer* target = nullptr;
        eng::Vector3 pos{0.0f};
        bool movePos = false;
        ASSERT_TRUE(c.caster->m_Ai->FindRationalSkillTarget(Row(777), false, target, pos, movePos)) << c.name;
        EXPECT_EQ(target, c.expected) << c.name;
        ASSERT_TRUE(c.caster->m_Ai->FindRationalSkillTarget(Row(777), true, target, pos, movePos)) << c.name;
        EXPECT_EQ(target, c.marked) << c.name << ": a forced use excludes nobody";
    }
}

}  // namespace

namespace {

// An enemy skill aimed at the caster's place makes an evasive skill step aside, across the battle axis
// (the player's spot at -5, the enemy's at 5 along x).
TEST_F(TargetSelectionTest, AnEnemySkillAimedAtTheUnitMakesItStepAsideAcrossTheBattleAxis) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    // Both spots of a side share one place, so whichever is read, the line between the sides runs
    // along x and a step across it runs along z.
    for (auto [side, x] : {std::pair<NCardManager*, float>{m_Deck, -5.0f}, {m_Enemy, 5.0f}}) {
        for (int spot = 0; spot < 2; ++spot) {
            eng::SceneObject* object = eng::SceneObject::Create("Spot");
            object->SetPosition({x, 0.0f, 0.0f});
            side->m_SpawnSpotList.emplace_back(object);
        }
    }
    // This row must be complete before SkillOf is called, because the commit in there is the one
    // that covers both rows in this test.
    NSkillData& blast = Skill(778);
    blast.m_TargetingType = NTargetingType::ExplosionSpot;
    blast.m_ApplySkillRage = 1.0f;
    const std::shared_ptr<const NSkillData> evade =
        SkillOf(NApplyType::Enemy, NTargetingType::Melee, NAutoSkillFlag::AS_Evade, 2.0f);
    // The template holds nothing but a cut scene, the component through which the test sets the
    // skill and the aim.
    NObjectTemplate::Register("bundle/cine/blast.prefab", "", [](eng::SceneObject& root) {
        root.AddComponent<eng::CutScene>()->SetDuration(30.0f);
    });
    m_Foe2->m_CineHandle = m_Foe2->Owner().AddComponent<NCinemaHandle>();
    eng::SceneObject* cine =
        m_Foe2->m_CineHandle->PlayCine("bundle/cine/blast.prefab", eng::Vector3{1.0f}, 1.0f, true, false);
    ASSERT_TRUE(cine);
    auto* cutScene = cine->GetComponent<eng::CutScene>();
    // The threat has three parts: a playing cut scene that names skill 778, its owner in the skill
    // state, and the aim, which the loop sets for each case.
    cutScene->SetSkillIndex(778);
    m_Foe2->m_Ai->AniState_Skill(1);

    struct Case {
        const char* name;
        eng::Vector3 aim;
        bool danger;
    };
    const Case cases[] = {
        {"aimed at the unit", {0.5f, 0.0f, 0.0f}, true},
        {"aimed beyond its reach", {2.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        // Just the aim changes between passes. With a reach of 1 and the unit at the origin, 0.5
        // falls inside and 2 outside.
        cutScene->SetUserDataVec1(c.aim);
        eng::Vector3 away{0.0f};
        EXPECT_EQ(CasterAi()._Util_InDanger(away), c.danger) << c.name;
        NPlayer* target = nullptr;
        eng::Vector3 pos{0.0f};
        bool movePos = false;
        // The use is not forced, so the evasive rule finds something only when the danger check
        // does, and both calls must agree.
        EXPECT_EQ(CasterAi().FindRationalSkillTarget(evade, false, target, pos, movePos), c.danger) << c.name;
        if (c.danger) {
            // The danger check gives a direction of length 1; the skill rule multiplies it by the
            // evasive skill's apply range of 2 and adds the unit's place, here the origin.
            EXPECT_EQ(away, (eng::Vector3{0.0f, 0.0f, 1.0f})) << c.name;
            EXPECT_EQ(pos, (eng::Vector3{0.0f, 0.0f, 2.0f})) << c.name;
            EXPECT_TRUE(movePos) << c.name;
        }
    }
}

// The active skill's reach grows with the unit's sight and the AI object's scale.
TEST_F(TargetSelectionTest, TheAttackRangeIsTheActiveSkillsReachTimesSightAndScale) {
    Skill(500).m_AttackRage = 3.0f;
    CommitSkills();
    struct Case {
        const char* name;
        bool active;
        float sight, scale, range;
    };
    // The last case works out as 3 x 1.5 x 2 = 9. The first keeps the same sight and scale but has
    // no skill, which gives 0 rather than an error.
    const Case cases[] = {
        {"no active skill", false, 1.5f, 2.0f, 0.0f},
        {"plain", true, 1.0f, 1.0f, 3.0f},
        {"sight and scale", true, 1.5f, 2.0f, 9.0f},
    };
    for (const Case& c : cases) {
        // All three inputs are set in each pass because the same unit and AI object serve every
        // case.
        CasterAi().SetActiveSkillData(c.active ? Row(500) : nullptr);
        Abl(m_Caster).m_SightRate = c.sight;
        // Only x is scaled, so the result also shows that the x scale is the one that counts.
        CasterAi().Owner().SetLocalScale(eng::Vector3{c.scale, 1.0f, 1.0f});
        EXPECT_FLOAT_EQ(CasterAi().GetAttackRange(), c.range) << c.name;
    }
}

// Stands in for the unit's AI and writes down the reported units in order, repeats included, so a
// list of one also proves that the unit was reported just once.
class ListeningAi : public NAiBase {
    ENG_CLASS(ListeningAi, NAiBase)
public:
    void AreaServhNotify(NPlayer* colPlayer) override { m_Heard.push_back(colPlayer); }
    std::vector<NPlayer*> m_Heard;
};

}  // namespace

ENG_OPERATIONS(ListeningAi)

namespace {

// The search sphere grows to the unit's search range over each pulse, starts over after it, and tells the
// unit's AI of the units it reaches.
TEST_F(TargetSelectionTest, TheSearchSpherePulsesToTheSearchRangeAndReportsWhomItReaches) {
    auto* listener = m_Caster->Owner().AddComponent<ListeningAi>();
    // The unit's AI reference has to point to the listener, since the search reports to the AI of
    // its player.
    m_Caster->m_Ai = eng::Ref<NAiBase>(listener);
    Abl(m_Caster).m_SearchRange = 4.0f;
    auto* box = m_Foe1->Owner().AddComponent<eng::BoxCollider>();
    // The box is 1 wide around x = 2, so its near face is at 1.5, and with its centre raised by 1
    // it spans heights 0 to 2. A sphere of radius 1 around the caster misses it; one of radius 2
    // overlaps it.
    box->SetSize({1.0f, 2.0f, 1.0f});
    box->SetCenter({0.0f, 1.0f, 0.0f});
    // As a child of the caster the sphere is centred on it, and its local scale is its diameter:
    // scale 2 means radius 1.
    eng::SceneObject* sphereObject = eng::SceneObject::Create("Search", &m_Caster->Owner());
    auto* sphere = sphereObject->AddComponent<eng::SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* search = sphereObject->AddComponent<NAiAreaSerch>();
    search->m_Player = eng::Ref<NPlayer>(m_Caster);
    search->m_SphereCollider = eng::Ref<eng::SphereCollider>(sphere);
    search->m_Duration = 1.0f;

    // A quarter is exact in binary, so the summed times carry no rounding into the scales: 2
    // frames are 0.5 of the pulse, and 0.5 x 4 = 2.
    constexpr float kQuarter = 0.25f;
    eng::testing::RunFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(sphereObject->LocalScale().x, 2.0f) << "half the pulse: half the range";
    EXPECT_TRUE(listener->m_Heard.empty()) << "the nearest foe stands beyond a radius of 1";
    // These frames bring the total to 1.25 s for a pulse of 1 s, and the scale still reads 4. The
    // restart shows one frame later, as a quarter of the range: 0.25 x 4 = 1.
    eng::testing::RunFrames(3, kQuarter);
    EXPECT_FLOAT_EQ(sphereObject->LocalScale().x, 4.0f) << "the pulse's end reaches the whole range";
    EXPECT_EQ(listener->m_Heard, std::vector<NPlayer*>{m_Foe1});
    eng::testing::RunFrames(1, kQuarter);
    EXPECT_FLOAT_EQ(sphereObject->LocalScale().x, 1.0f) << "the next pulse starts small";
}

}  // namespace
