/*
 * Drives a unit's ability component through small hand-made tables and checks its stat totals,
 * buff clearing, rebuilding and movement. The fixture fills the tables, links a player with a
 * counting ability and gives the player a hero; the tests then add buffs by row id and compare
 * totals or the buff list. Clearing a buff queues it and FlushBuffInst carries out the ending, so
 * the tests flush before they look at what is left. The buffs count their own endings, which lets
 * a test tell a buff that ended once from one that ended twice or not at all.
 */
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A buff that counts how often it ended and grants the levels it is told to.
class CountingBuff : public NBuffInstance {
public:
    // Takes the place of the base's ending work, so an ending leaves no trace here but the count.
    void BuffEnd(NProjectile* /*proj*/, NExplosion* /*exp*/) override { ++m_Ends; }
    // With m_AddLevels at 0 the level passes through unchanged, so a buff affects levels only once
    // a test sets the field.
    void OnBuffNotify_AddLevel(int level, int& newLevel) override { newLevel = level + m_AddLevels; }
    int m_Ends = 0;
    int m_AddLevels = 0;
};

class CountingAbility : public NAbilityBase {
    ENG_CLASS(CountingAbility, NAbilityBase)
public:
    // The ability makes its buffs through this hook, which is how buffs added by row id come out
    // as CountingBuff.
    std::shared_ptr<NBuffInstance> CreateBuffInstance() override { return std::make_shared<CountingBuff>(); }
};
ENG_OPERATIONS(CountingAbility)

int Ends(const std::shared_ptr<NBuffInstance>& buff) {
    // The cast is unchecked: it holds for buffs made by a CountingAbility, and a null pointer or a
    // buff of another class would be undefined behaviour.
    return static_cast<CountingBuff&>(*buff).m_Ends;
}

// One kind of buff row of the fixture: its row id (its type row is id + 500).
struct BuffKind {
    int row;
    NBuffType type;
    // The flat amount, against persent as a percentage added to a factor of 1: value 20 adds 20 to
    // the stat, persent 50 multiplies it by 1.5.
    float value;
    float persent;
    // The table below fills these fields by position, so a new field belongs after the last one,
    // with a default, or the existing rows shift their meaning.
    NBuffUse use = NBuffUse::Duration;
    bool cleanAble = false;
    bool actCleanAble = false;
    bool expExpire = false;
};

// Hero 1001 of the unit rows, a skill 4001 whose passive self buff is row 3010, a sword 5001 and a ring 5002
// with buff row 3001, and buff rows of every kind the stat and clear tests need.
class UnitAbilityTest : public testsupport::FrameTest {
protected:
    // Rows 3001 to 3003 all change AD but have separate type rows, so the tests can carry an
    // amount and a factor side by side. SetUp turns each entry into both of its rows, while the
    // tests name the ids directly, so changing an id here means changing it there too.
    static constexpr BuffKind kKinds[] = {
        {3001, NBuffType::AD, 20.0f, 0.0f},
        {3002, NBuffType::AD, 0.0f, 50.0f},
        {3003, NBuffType::AD, 0.0f, -150.0f},
        {3004, NBuffType::Life, 500.0f, 0.0f},
        {3005, NBuffType::Formation_32_Back, 0.0f, 10.0f},
        {3006, NBuffType::Stun, 0.0f, 0.0f, NBuffUse::Duration, true},
        {3007, NBuffType::LightJail, 0.0f, 0.0f, NBuffUse::Duration, false, true},
        {3008, NBuffType::Unbeatable, 0.0f, 0.0f, NBuffUse::Permanent, true},
        {3009, NBuffType::Armor, 7.0f, 0.0f, NBuffUse::Duration, false, false, true},
        {3010, NBuffType::AP, 30.0f, 0.0f, NBuffUse::Permanent},
        {3011, NBuffType::Emo_AdUp, 0.0f, 10.0f},
        {3012, NBuffType::Captivation, 0.0f, 0.0f},
    };

    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NBuffTypeData> types;
        std::vector<NBuffData> rows;
        for (const BuffKind& kind : kKinds) {
            NBuffTypeData type;
            // This id is the link between the two tables and must equal the m_BuffTypeDataId set
            // below: kind 3001 gets type row 3501, and 3012 gets 3512.
            type.m_BuffTypeIndex = kind.row + 500;
            type.m_BuffType = kind.type;
            type.m_BuffUse = kind.use;
            type.m_CleanAble = kind.cleanAble;
            type.m_ActCleanAble = kind.actCleanAble;
            type.m_ExpExpire = kind.expExpire;
            types.push_back(type);
            NBuffData row;
            row.m_BuffIndex = kind.row;
            row.m_BuffTypeDataId = kind.row + 500;
            row.m_BuffValue = kind.value;
            row.m_BuffPersent = kind.persent;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, rows,
                                  &NBuffData::m_BuffIndex);

        // The hero's base numbers that the tests expect, such as 99 attack damage and 1100 life,
        // rest on these rows and not on the buff kinds above.
        testsupport::SetUnitRows(*m_Data);
        NSkillData passive;
        passive.m_SkillIndex = 4001;
        passive.m_SkillType = NSkillType::Passive;
        passive.m_SelfBuffDataId = 3010;
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, {passive},
                                  &NSkillData::m_SkillIndex);
        NItemData sword;
        sword.m_ItemIndex = 5001;
        // Sword and ring grant the same buff row, so a difference between them comes from the item
        // type and not from the buff.
        sword.m_Buffs = std::vector<int>{3001};
        NItemData ring;
        ring.m_ItemIndex = 5002;
        ring.m_ItemType = NItemType::Ring;
        ring.m_Buffs = std::vector<int>{3001};
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {sword, ring},
                                  &NItemData::m_ItemIndex);

        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        m_Player = object->AddComponent<NPlayer>();
        m_Ability = object->AddComponent<CountingAbility>();
        // The link is needed in both directions: the player's effective team depends on the
        // ability's buffs, and the ability's level depends on the player's team and hero.
        m_Player->m_Ability = m_Ability;
        m_Ability->m_Player = m_Player;
        // The fixture keeps its own share of the hero, so a test can change level, grade or items
        // after this and the ability reads the new values.
        m_Hero = std::make_shared<NCardInstance>(1001);
        m_Player->SetCardInst(m_Hero);
    }

    // Returns a share of the new buff, so its end count can still be read after the ability has
    // dropped it from its list. Active adds the buff as already acting, which row 3007 needs to be
    // cleanable.
    std::shared_ptr<NBuffInstance> Apply(int row, bool active = false) {
        return m_Ability->AddBuffInstance(m_Player, nullptr, m_Data->FindBuffData(row), nullptr, nullptr, {},
                                          active, true);
    }

    NDataManager* m_Data = nullptr;
    NPlayer* m_Player = nullptr;
    CountingAbility* m_Ability = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
};

// The amounts are added before the factor is applied, and the fraction is dropped. Row 3005 gives
// 99 x 1.1 = 108.9, so 108. Row 3003 makes the factor 1 - 1.5 = -0.5, and the total stops at 0
// instead of turning negative.
TEST_F(UnitAbilityTest, StatTotalsFoldTheBuffsFactorsAndAmounts) {
    struct Case {
        const char* name;
        std::vector<int> buffs;
        int ad;
    };
    const Case cases[] = {
        {"base only", {}, 99},
        {"an amount and a factor", {3001, 3002}, 178},  // 1.5 x (99 + 20) = 178.5
        {"factors below zero cancel the stat", {3001, 3003}, 0},
        {"a back-line formation buff raises AD", {3005}, 108},
        {"a buff of another stat leaves it", {3004}, 99},
    };
    for (const Case& c : cases) {
        // The clear alone only queues the buffs; without the flush, those of the previous case
        // could still count in this one.
        m_Ability->ClearBuffInstALL();
        m_Ability->FlushBuffInst();
        for (int row : c.buffs) {
            // Stops at a buff that was not added, which would otherwise show up as a wrong total.
            ASSERT_NE(Apply(row), nullptr) << c.name;
        }
        EXPECT_EQ(m_Ability->GetTotalAdMax(), c.ad) << c.name;
    }
}

TEST_F(UnitAbilityTest, TheExceptedBuffIsLeftOutOfItsOwnTotal) {
    std::shared_ptr<NBuffInstance> amount = Apply(3001);
    std::shared_ptr<NBuffInstance> factor = Apply(3002);
    // The exception names buff instances, not types or rows. Without the factor the total is 99 +
    // 20 = 119; with it, 178.
    const NAbilityBase::BuffList except{factor};
    EXPECT_EQ(m_Ability->GetTotalAdMax(&except), 119);
    EXPECT_EQ(m_Ability->GetTotalAdMax(), 178);
}

TEST_F(UnitAbilityTest, LifeIsSixtyFourBitAndHpStaysBetweenZeroAndTheMaximum) {
    // 1000 + 10 x stamina 10; a life buff adds 500.
    EXPECT_EQ(m_Ability->GetTotalLifeMax(), 1100);
    Apply(3004);
    EXPECT_EQ(m_Ability->GetTotalLifeMax(), 1600);
    m_Ability->SetHp(-5);
    EXPECT_EQ(m_Ability->Hp(), 0);
    m_Ability->SetHp(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(m_Ability->Hp(), 1600);

    // Larger than a 32-bit integer can hold (2,147,483,647), so a narrowing anywhere on the way
    // would change the number.
    const std::int64_t raidBoss = 5'000'000'000;
    // The forced maximum replaces the computed one: row 3004 is still carried, yet its 500 is not
    // added on top.
    m_Ability->SetForceHpMax(raidBoss);
    EXPECT_EQ(m_Ability->GetTotalLifeMax(), raidBoss);
    m_Ability->SetHp(raidBoss - 1);
    EXPECT_EQ(m_Ability->Hp(), raidBoss - 1);
}

// For a User hero past the cap the sum starts at 30: 30 + 6.5 for five enhancements + 4 x 5 =
// 56.5. For the Enemy it starts at the full level 40, and the 10 levels past 30 come on top at
// weight 3: 40 + 2.6 + 30 = 72.6.
TEST_F(UnitAbilityTest, LevelAndAmplificationFollowTheTeamAndGrade) {
    struct Case {
        const char* name;
        NTeamFlag team;
        int grade;
        int level;
        int transcendence;
        int enhance;
        int extra;
        // The expected ability level; the trailing underscore sets it apart from the hero's own
        // level above, which is an input.
        float level_;
        float amp;
    };
    const Case cases[] = {
        // Capped at 34 by two transcendences, enhancement capped at 5, 4 levels past 30 at weight 5.
        {"own hero past the cap", NTeamFlag::User, 6, 35, 2, 7, 0, 30.0f + 1.3f * 5.0f + 4.0f * 5.0f, 1.0f},
        // Buff levels go to the part past 30 and weigh 5 there: 56.5 + 3 x 5.
        {"own hero past the cap with buff levels", NTeamFlag::User, 6, 35, 2, 7, 3, 71.5f, 1.0f},
        // At most 30 the buff levels join the base levels, weighing 1.
        {"own hero below the cap with buff levels", NTeamFlag::User, 4, 20, 0, 0, 3, 23.0f, 1.0f},
        // Nothing capped; the part past 30 weighs 3 at grade 5; stats weakened to 70 %.
        {"enemy of the game's stages", NTeamFlag::Enemy, 5, 40, 0, 2, 0, 40.0f + 2.6f + 10.0f * 3.0f, 0.7f},
        // The stages' enemies take no levels from buffs.
        {"enemy with buff levels", NTeamFlag::Enemy, 5, 40, 0, 2, 3, 40.0f + 2.6f + 10.0f * 3.0f, 0.7f},
        {"low level at grade 4", NTeamFlag::User, 4, 1, 0, 0, 0, 1.0f, 1.0f},
    };
    // One buff serves all the cases, with its granted levels changed per case. Its row is also the
    // charm row of the team test further down, but the results here follow the flag given to
    // SetTeamFlag.
    std::shared_ptr<NBuffInstance> leveller = Apply(3012);
    ASSERT_NE(leveller, nullptr);
    for (const Case& c : cases) {
        // The grade is changed on a copy that then replaces the hero's row, so the row in the data
        // table keeps its own grade.
        auto row = std::make_shared<NCardData>(*m_Hero->CardData());
        row->m_InitGrade = c.grade;
        m_Hero->SetCardData(row);
        m_Hero->SetLevel(c.level);
        m_Hero->SetCardTranscendence(c.transcendence);
        m_Hero->SetEnchance(c.enhance);
        m_Player->SetTeamFlag(c.team);
        static_cast<CountingBuff&>(*leveller).m_AddLevels = c.extra;
        // The level is a sum of float products, so it is compared with a small tolerance.
        EXPECT_NEAR(m_Ability->GetAbilityLevel(), c.level_, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(m_Ability->GetAbilityAmp(), c.amp) << c.name;
    }
}

// Strength 150 gives 1.5, a hundredth of the stat. None names no job and gives a neutral 1.
TEST_F(UnitAbilityTest, TheStatRatioComesFromTheJobsMainStat) {
    EXPECT_FLOAT_EQ(m_Ability->GetStatRatio(NJobType::Warrior), 1.5f);  // strength 150
    EXPECT_FLOAT_EQ(m_Ability->GetStatRatio(NJobType::Mage), 1.0f);
    EXPECT_FLOAT_EQ(m_Ability->GetStatRatio(NJobType::None), 1.0f);
}

// Of the five buffs, the expiring clear takes 3009 alone. The cleanable clear takes 3006 and 3007
// but leaves 3008, whose cleanable flag does not outweigh its being permanent.
TEST_F(UnitAbilityTest, EachClearQueuesItsBuffsAndTheFlushEndsEachOnce) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*clear)(NAbilityBase&);
        // Listed in ascending order, because the remaining rows are sorted before the comparison.
        std::vector<int> left;
    };
    // Stun: cleanable; LightJail: cleanable once acting (applied active); Unbeatable: permanent and
    // cleanable; Armor: expires with the wave; AP: permanent.
    const Case cases[] = {
        {"expiring", [](NAbilityBase& unit) { unit.ClearExpireBuffInst(); }, {3006, 3007, 3008, 3010}},
        {"cleanable", [](NAbilityBase& unit) { unit.DestroyClearAble(); }, {3008, 3009, 3010}},
    };
    for (const Case& c : cases) {
        m_Ability->ClearBuffInstALL();
        m_Ability->FlushBuffInst();
        // Holds a share of each buff, so those that were removed can still be asked for their end
        // count.
        std::vector<std::shared_ptr<NBuffInstance>> applied;
        for (int row : {3006, 3008, 3009, 3010}) {
            applied.push_back(Apply(row));
        }
        applied.push_back(Apply(3007, true));
        c.clear(*m_Ability);
        c.clear(*m_Ability);  // queued twice, ended once
        m_Ability->FlushBuffInst();
        // The second flush shows that the first one emptied the queue; a buff still queued would
        // end again and count 2.
        m_Ability->FlushBuffInst();
        std::vector<int> left;
        for (const std::shared_ptr<NBuffInstance>& buff : m_Ability->BuffInstList()) {
            left.push_back(buff->BuffData()->m_BuffIndex);
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left) << c.name;
        for (const std::shared_ptr<NBuffInstance>& buff : applied) {
            // Looking up by row id is enough because a case applies each row once. A buff that
            // stayed must have ended zero times, not merely still be listed.
            const bool gone =
                std::find(left.begin(), left.end(), buff->BuffData()->m_BuffIndex) == left.end();
            EXPECT_EQ(Ends(buff), gone ? 1 : 0) << c.name << " " << buff->BuffData()->m_BuffIndex;
        }
    }
}

TEST_F(UnitAbilityTest, ClearingAllButTheCleanableKeepsPermanentsUnlessTheyAct) {
    std::shared_ptr<NBuffInstance> stun = Apply(3006);
    std::shared_ptr<NBuffInstance> permanent = Apply(3010);
    m_Ability->ClearBuffInst(true);
    m_Ability->FlushBuffInst();
    EXPECT_EQ(Ends(stun), 1);
    EXPECT_EQ(m_Ability->BuffInstList().size(), 1u);
    // Row 3010 is the one buff left by now, so this call shows what false does to a permanent buff
    // that is not acting: nothing.
    m_Ability->ClearBuffInst(false);
    m_Ability->FlushBuffInst();
    EXPECT_EQ(Ends(permanent), 0) << "a permanent buff stays through a death";
    EXPECT_EQ(m_Ability->BuffInstList().size(), 1u);
}

TEST_F(UnitAbilityTest, BuildingFromTheHeroEndsTheOldBuffsOnceAndGivesItemsAndPassives) {
    std::shared_ptr<NBuffInstance> old = Apply(3006);
    // A passive row in this slot is enough for the build to grant its self buff, row 3010.
    m_Hero->UpdateSkillInstance(NSKillInstType::Skill_Active2, m_Data->FindSkillData(4001), nullptr, nullptr,
                                nullptr);
    m_Hero->EquipItem(std::make_shared<NItemInstance>(m_Data->FindItemData(5001)), false);

    m_Ability->BuildAbility(m_Hero.get());
    m_Ability->FlushBuffInst();
    EXPECT_EQ(Ends(old), 1);
    std::vector<int> rows;
    for (const std::shared_ptr<NBuffInstance>& buff : m_Ability->BuffInstList()) {
        rows.push_back(buff->BuffData()->m_BuffIndex);
    }
    // The list runs newest first, so this order means the item's buff was added before the
    // passive's, and back() below is the item's.
    EXPECT_EQ(rows, (std::vector<int>{3010, 3001}))
        << "the passive's self buff after the item's, newest first";
    EXPECT_EQ(m_Ability->BuffInstList().back()->m_ItemBuffType, NItemBuffType::Item_Normal);
    EXPECT_EQ(m_Ability->GetTotalAdMax(), 119);

    // No flush follows, so the build itself has to empty the list. The total then falls from 119
    // to 99, with the base read from the hero on the player.
    m_Ability->BuildAbility(nullptr);
    EXPECT_TRUE(m_Ability->BuffInstList().empty());
    EXPECT_EQ(m_Ability->GetTotalAdMax(), 99) << "the unit's own hero still gives its base";
}

TEST_F(UnitAbilityTest, ARingWaitsForItsHerosLevelExceptOnTheGamesOwnEnemies) {
    struct Case {
        const char* name;
        int level;
        NTeamFlag team;
        bool battle;
        bool ring;
    };
    const Case cases[] = {
        {"below the ring's level", 24, NTeamFlag::User, false, false},
        {"at the ring's level", 25, NTeamFlag::User, false, true},
        {"an enemy outside a battle", 24, NTeamFlag::Enemy, false, false},
        {"an enemy of the game's stages", 24, NTeamFlag::Enemy, true, true},
    };
    // Equipping is not refused below the ring's level; the level is judged when the ability is
    // built, so one equipped ring serves all four cases.
    m_Hero->EquipItem(std::make_shared<NItemInstance>(m_Data->FindItemData(5002)), false);
    for (const Case& c : cases) {
        // Having an NGameManager in the scene is what makes a case count as a battle. The same
        // level 24 enemy gets no ring buff without it and gets one with it.
        eng::SceneObject* manager = c.battle ? eng::SceneObject::Create("NGameManager") : nullptr;
        if (manager) {
            manager->AddComponent<NGameManager>();
        }
        m_Hero->SetLevel(c.level);
        m_Player->SetTeamFlag(c.team);
        // Building again also removes the buffs of the case before: the second case leaves one
        // ring buff and the third expects none, with no clear in between.
        m_Ability->BuildAbility(m_Hero.get());
        EXPECT_EQ(m_Ability->BuffInstList().size(), c.ring ? 1u : 0u) << c.name;
        if (manager) {
            // Removed at once, since no frame runs between cases and a manager left behind would
            // put a later case inside a battle.
            eng::World::DestroyImmediate(manager);
        }
    }
}

TEST_F(UnitAbilityTest, BuildingFromAnotherUnitCarriesItsEmotionsOver) {
    eng::SceneObject* otherObject = eng::SceneObject::Create("Other");
    NPlayer* otherUnit = otherObject->AddComponent<NPlayer>();
    auto* other = otherObject->AddComponent<CountingAbility>();
    other->m_Player = otherUnit;
    otherUnit->SetCardInst(m_Hero);
    other->BuildAbility(m_Hero.get());
    // Added directly because Apply always works on the fixture's own ability.
    std::shared_ptr<NBuffInstance> emotion = other->AddBuffInstance(
        otherUnit, nullptr, m_Data->FindBuffData(3011), nullptr, nullptr, {}, false, true);
    // A count set by hand, so that the check below shows the copy takes it over from the source.
    emotion->SetOverlapCount(2);
    other->AddBuffInstance(otherUnit, nullptr, m_Data->FindBuffData(3001), nullptr, nullptr, {}, false, true);

    m_Ability->BuildAbility(*other);
    ASSERT_EQ(m_Ability->BuffInstList().size(), 1u) << "the emotion alone, not the other's stat buff";
    // Takes a share instead of a reference into the list, since the flush below removes the entry
    // and the end count is read after that.
    const std::shared_ptr<NBuffInstance> carried = m_Ability->BuffInstList()[0];
    EXPECT_NE(carried, emotion) << "a copy of its own, not the other unit's buff";
    EXPECT_EQ(carried->BuffData()->m_BuffIndex, 3011);
    EXPECT_EQ(carried->OverlapCount(), 2);
    EXPECT_EQ(carried->Ability(), m_Ability) << "the copy belongs to this unit";

    // Ending the copy leaves the other unit's emotion as it was.
    m_Ability->ClearEmotion();
    m_Ability->FlushBuffInst();
    EXPECT_TRUE(m_Ability->BuffInstList().empty());
    EXPECT_EQ(Ends(carried), 1);
    EXPECT_EQ(Ends(emotion), 0);
    // Both the emotion and the 3001 buff remain: building from a unit takes nothing away from it.
    EXPECT_EQ(other->BuffInstList().size(), 2u);
}

// The argument is a buff type to ignore. None ignores nothing, so the stun blocks the unit;
// passing Stun leaves no buff that blocks it.
TEST_F(UnitAbilityTest, EnableStatesAskEveryBuff) {
    EXPECT_TRUE(m_Ability->GetEnableState(NBuffType::None));
    std::shared_ptr<NBuffInstance> stun = Apply(3006);
    EXPECT_FALSE(m_Ability->GetEnableState(NBuffType::None));
    EXPECT_TRUE(m_Ability->GetEnableState(NBuffType::Stun)) << "the excepted type does not count";
    EXPECT_FALSE(m_Ability->GetMoveEnableState());

    // The stun has to go first, or it would block movement whatever the jail does.
    m_Ability->ClearBuffInstALL();
    m_Ability->FlushBuffInst();
    Apply(3007, true);
    EXPECT_TRUE(m_Ability->GetMoveEnableState()) << "an acting jail no longer holds the unit";
    // Row 3008 is the Unbeatable buff, and carrying it stops the unit from being targeted.
    Apply(3008);
    EXPECT_FALSE(m_Ability->GetTargetEnableState());
}

// GetTeamFlag gives the side the unit fights for now, while TeamFlag keeps the assigned one. User
// and Enemy swap under the charm; Npc has no opposite and stays.
TEST_F(UnitAbilityTest, ACharmedUnitFightsForTheOtherSide) {
    struct Case {
        NTeamFlag team;
        NTeamFlag charmed;
    };
    const Case cases[] = {{NTeamFlag::User, NTeamFlag::Enemy},
                          {NTeamFlag::Enemy, NTeamFlag::User},
                          {NTeamFlag::Npc, NTeamFlag::Npc}};
    for (const Case& c : cases) {
        m_Player->SetTeamFlag(c.team);
        std::shared_ptr<NBuffInstance> charm = Apply(3012);
        EXPECT_EQ(m_Player->GetTeamFlag(), c.charmed);
        EXPECT_EQ(m_Player->TeamFlag(), c.team);
        // Ends this one buff by instance. If it stayed, the next case would start out charmed.
        m_Ability->ClearBuffInst(NAbilityBase::BuffList{charm});
        m_Ability->FlushBuffInst();
        EXPECT_EQ(m_Player->GetTeamFlag(), c.team);
    }
}

// The movement passes from the ability through the player's AI and its navigator to the character
// controller, so these links must be in place before UpdateMove.
TEST_F(UnitAbilityTest, TheFramesDisplacementMovesTheUnitThroughItsMoverOnce) {
    eng::SceneObject& object = m_Player->Owner();
    NAiBase* ai = object.AddComponent<NAiBase>();
    NNaviBase* navi = object.AddComponent<NNaviBase>();
    navi->m_CharacterController = object.AddComponent<eng::CharacterController>();
    ai->m_Navi = navi;
    m_Player->m_Ai = ai;
    m_Ability->DeltaX = 1.5;
    m_Ability->DeltaZ = -2.0;
    m_Ability->UpdateMove();
    EXPECT_FLOAT_EQ(object.Position().x, 1.5f);
    EXPECT_FLOAT_EQ(object.Position().z, -2.0f);
    EXPECT_EQ(m_Ability->DeltaX, 0.0);
    // The first call used up the displacement and reset it to zero. Had it been kept, this call
    // would have moved x on to 3.0.
    m_Ability->UpdateMove();
    EXPECT_FLOAT_EQ(object.Position().x, 1.5f);
}

}  // namespace
