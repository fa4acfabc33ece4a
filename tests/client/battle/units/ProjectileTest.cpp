// Projectiles: they fly straight or home, pierce up to their hit count, chase new targets, are turned back by
// reflecting units (once per touch), fly back to their owner, and stop while the game is paused.
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NProjectileGui.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

namespace {

// The battle screen's root, remembering the drop icons it was told to show.
class DropRootGui : public NSceneGameRootGui {
    ENG_CLASS(DropRootGui, NSceneGameRootGui)
public:
    // Records the call and does not pass it on to the base class, so the test sees the arguments
    // in call order.
    void ShowDropIcon(NPlayerStateInfo::NDeathSpawnType deathSpawnType, bool show) override {
        m_Shown.emplace_back(deathSpawnType, show);
    }
    std::vector<std::pair<NPlayerStateInfo::NDeathSpawnType, bool>> m_Shown;
};

}  // namespace

ENG_OPERATIONS(DropRootGui)

namespace {

constexpr int kProjectileSkill = 7501;
constexpr int kFixedBuff = 7502;
// All frames here last 0.02 seconds; at speed 10 an arrow covers 0.2 units in one.
constexpr float kProjectileStep = 0.02f;

// Fires arrows of one skill from an owner at the origin. Tests write the settings they need into
// m_Arrow before they call Fire, then let time pass with Fly and read the owner's hits or the
// arrow's state.
class ProjectileTest : public delivery::DeliveryTest {
protected:
    void SetUp() override {
        DeliveryTest::SetUp();
        // A debuff no reflection may turn back: its type can never be cleansed.
        std::vector<NBuffTypeData> types(1);
        types[0].m_BuffTypeIndex = 95000;
        types[0].m_BuffType = NBuffType::AD;
        types[0].m_BuffUse = NBuffUse::Duration;
        std::vector<NBuffData> rows(1);
        rows[0].m_BuffIndex = kFixedBuff;
        // Ties the buff to the type row above; both tables must be filled for the buff's type to
        // be found.
        rows[0].m_BuffTypeDataId = 95000;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, std::move(types),
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, std::move(rows),
                                  &NBuffData::m_BuffIndex);
        // The skill row names the arrow row, which lets Fire pass no projectile row of its own.
        // Changes to skill rows need CommitSkills afterwards.
        AddSkill(kProjectileSkill, NTargetingType::Projectile).m_ProjectileDataId = delivery::kArrowRow;
        CommitSkills();
        m_Arrow.heading = 3600.0f;
        m_Owner = MakeUnit("Owner", NTeamFlag::User, eng::Vector3{0.0f});
    }
    // An arrow of the owner's skill leaving the owner's front, towards +z, aimed at the target.
    NProjectile* Fire(NPlayer* target, NApplyType apply = NApplyType::None) {
        eng::SceneObject* object = NProjectile::SpawnProjectile(
            m_Owner, target, eng::Vector3{0.0f, 1.0f, 1.0f}, eng::Quaternion::Identity(), eng::Vector3{1.0f},
            Instance(kProjectileSkill), eng::Vector3{0.0f}, nullptr, apply, false, 0.0f, NBuffType::None);
        return object ? object->GetComponent<NProjectile>() : nullptr;
    }
    void Fly(float seconds) {
        // Adding a half rounds to the nearest frame count: 0.6 / 0.02 may come out just under 30
        // in float, and plain truncation would lose a frame.
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds / kProjectileStep + 0.5f), kProjectileStep);
    }

    delivery::StrikePlayer* m_Owner = nullptr;
};

// A hit count of 0 means no limit. At speed 10 one second carries the arrow from z = 1 to about
// 11, beyond the last unit at 7, so the number of hits depends on the count alone.
TEST_F(ProjectileTest, ThePierceCountDecidesHowManyUnitsOnItsPathAreHit) {
    struct Case {
        const char* name;
        int hitCount;
        std::vector<std::string> hits;
        bool ended;
    } const cases[] = {
        {"no limit pierces every unit once", 0, {"Front", "Middle", "Back"}, false},
        {"two hits, then it ends", 2, {"Front", "Middle"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Arrow.hitCount = c.hitCount;
        m_Arrow.speed = 10.0f;
        m_Arrow.destroyTime = 5.0f;
        // The first element names the pair type and the braced ones convert to it; without it the
        // list would have no type to deduce.
        for (const auto& [name, z] : {std::pair{"Front", 3.0f}, {"Middle", 5.0f}, {"Back", 7.0f}}) {
            MakeUnit(name, NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, z});
        }
        NProjectile* arrow = Fire(nullptr);
        ASSERT_TRUE(arrow);
        Fly(1.0f);
        EXPECT_EQ(m_Owner->m_Hits, c.hits);
        EXPECT_EQ(arrow->m_WillDestroy, c.ended);
        // Rebuilds the field so that units and hits do not carry over to the next case. Pointers
        // taken before this, m_Owner included, are replaced or stale afterwards. Each extra
        // TearDown is paired with a SetUp, which leaves the framework's own closing TearDown a
        // field to take down.
        TearDown();
        SetUp();
    }
}

// The first unit stands right on the line to the target, so the arrow must pass through it to
// score its only hit.
TEST_F(ProjectileTest, ASingleHitHomingProjectilePassesOthersAndHitsItsTarget) {
    m_Arrow.chase = true;
    // An ended projectile lingers, so that the test may still read it.
    m_Arrow.destroyTime = 5.0f;
    MakeUnit("InTheWay", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 3.0f});
    delivery::StrikePlayer* target = MakeUnit("Target", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 6.0f});
    NProjectile* arrow = Fire(target);
    Fly(1.0f);
    EXPECT_EQ(m_Owner->m_Hits, std::vector<std::string>{"Target"});
    EXPECT_TRUE(arrow->m_WillDestroy);
}

// Neighbours stand 4 units apart, so from the first unit both the second (4 away) and the third (8
// away) are in range, and the nearer is chased first. The last unit is 32 from the third, outside
// the range of 10. One aimed hit and two chases make the three hits.
TEST_F(ProjectileTest, AChasingProjectileRetargetsUnitsItHasNotHit) {
    m_Arrow.chase = true;
    m_Arrow.destroyTime = 5.0f;
    m_Arrow.hitCount = 3;
    m_Arrow.chaseCount = 2;
    m_Arrow.chaseRange = 10.0f;
    // Longer than the four seconds flown, so the arrow cannot end from age before its third hit.
    m_Arrow.lifeTime = 10.0f;
    delivery::StrikePlayer* first = MakeUnit("First", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 5.0f});
    MakeUnit("Second", NTeamFlag::Enemy, eng::Vector3{4.0f, 0.0f, 5.0f});
    MakeUnit("Third", NTeamFlag::Enemy, eng::Vector3{8.0f, 0.0f, 5.0f});
    MakeUnit("OutOfRange", NTeamFlag::Enemy, eng::Vector3{40.0f, 0.0f, 5.0f});
    NProjectile* arrow = Fire(first);
    Fly(4.0f);
    EXPECT_EQ(m_Owner->m_Hits, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_TRUE(arrow->m_WillDestroy) << "it ends after the third counted hit";
}

// The next unit is 9 away and the range is 2. The arrow ends although it has hits and chases left.
TEST_F(ProjectileTest, AChaseThatFindsNobodyEndsTheProjectile) {
    m_Arrow.chase = true;
    m_Arrow.hitCount = 3;
    m_Arrow.chaseCount = 2;
    m_Arrow.chaseRange = 2.0f;
    m_Arrow.destroyTime = 5.0f;
    delivery::StrikePlayer* first = MakeUnit("First", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 5.0f});
    MakeUnit("Far", NTeamFlag::Enemy, eng::Vector3{9.0f, 0.0f, 5.0f});
    NProjectile* arrow = Fire(first);
    Fly(1.0f);
    EXPECT_EQ(m_Owner->m_Hits, std::vector<std::string>{"First"});
    EXPECT_TRUE(arrow->m_WillDestroy);
}

// The chase looks for the next unit as the owner's AI finds the units the skill applies to: a projectile
// for every unit goes on to an ally once no enemy is left to chase.
TEST_F(ProjectileTest, AChaseForEveryUnitGoesOnToAnAllyOnceNoEnemyIsLeft) {
    m_Arrow.chase = true;
    // A hit count of 1 does not stop the arrow at the foe while a chase is left; it ends after the
    // ally, when the one chase is used up.
    m_Arrow.hitCount = 1;
    m_Arrow.chaseCount = 1;
    m_Arrow.chaseRange = 10.0f;
    m_Arrow.lifeTime = 10.0f;
    m_Arrow.destroyTime = 5.0f;
    delivery::StrikePlayer* foe = MakeUnit("Foe", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 5.0f});
    // The ally is about 3.6 units from the foe and the owner 5. Both are within range and open to
    // this apply type, so the ally is taken as the nearer one.
    MakeUnit("Ally", NTeamFlag::User, eng::Vector3{2.0f, 0.0f, 8.0f});
    NProjectile* arrow = Fire(foe, NApplyType::All);
    Fly(3.0f);
    EXPECT_EQ(m_Owner->m_Hits, (std::vector<std::string>{"Foe", "Ally"}));
    EXPECT_TRUE(arrow->m_WillDestroy);
}

TEST_F(ProjectileTest, AReflectedProjectileCountsAsTheReflectorsAndHitsItsCaster) {
    m_Arrow.chase = true;
    m_Arrow.lifeTime = 3.0f;
    delivery::StrikePlayer* mirror = MakeUnit("Mirror", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 5.0f});
    Ability(mirror).m_Reflects = {true};
    NProjectile* arrow = Fire(mirror);
    // At speed 10 the mirror, 4 units ahead, is reached after about 0.4 seconds. Stopping at 0.6
    // catches the arrow on its way back, before it gets to the caster.
    Fly(0.6f);
    EXPECT_EQ(arrow->GetOwerPlayer(), mirror);
    EXPECT_EQ(arrow->Target(), m_Owner) << "it homes back on its caster";
    Fly(1.0f);
    // The mirror takes no damage from the arrow it turned back; the one hit of 100 lands on the
    // caster.
    EXPECT_EQ(Hp(mirror), 1000);
    EXPECT_EQ(Hp(m_Owner), 900) << "the caster is hit by its own projectile";
}

TEST_F(ProjectileTest, ATouchAsksForAReflectionOnceAndOnlyForADebuffThatCanBeTurnedBack) {
    struct Case {
        const char* name;
        int tarBuff;
        int asked;
    } const cases[] = {
        {"a touch asks the reflector once", 0, 1},
        {"a debuff no reflection turns back asks nobody", kFixedBuff, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each case, because the SetUp at the end of the loop restores the skill
        // rows. The change takes effect with the commit that follows.
        m_Skills.front().m_TarBuffDataId = c.tarBuff;
        CommitSkills();
        m_Arrow.chase = true;
        m_Arrow.destroyTime = 5.0f;
        delivery::StrikePlayer* mirror = MakeUnit("Mirror", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 5.0f});
        // Refuses the first question and would reflect the next: only one may be asked for one touch.
        Ability(mirror).m_Reflects = {false, true};
        NProjectile* arrow = Fire(mirror);
        Fly(1.0f);
        // Counts the questions rather than the outcome: with a second question for the same touch
        // the mirror would have agreed and sent the arrow back.
        EXPECT_EQ(Ability(mirror).m_ReflectAsked, c.asked);
        EXPECT_EQ(Hp(mirror), 900) << "the projectile hit";
        EXPECT_EQ(arrow->GetOwerPlayer(), m_Owner) << "and was not turned back";
        TearDown();
        SetUp();
    }
}

// A life of 0.3 seconds at speed 20 carries the arrow 6 units, from z = 1 to about 7, so it passes
// the enemy at 3 before it turns round.
TEST_F(ProjectileTest, AReturningProjectileFliesBackToItsOwnerAndEndsThere) {
    m_Arrow.speed = 20.0f;
    m_Arrow.hitCount = 0;
    m_Arrow.lifeTime = 0.3f;
    m_Arrow.destroyTime = 0.2f;
    m_Arrow.returnChase = true;
    MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 3.0f});
    NProjectile* arrow = Fire(nullptr);
    // Watches the object so that its destruction can be seen; the plain arrow pointer must not be
    // read once the object is gone. The reference has to be taken while the arrow still exists.
    const eng::Ref<eng::SceneObject> object(&arrow->Owner());
    Fly(0.6f);
    ASSERT_TRUE(object);
    EXPECT_TRUE(arrow->m_ProcReturn);
    EXPECT_EQ(arrow->Target(), m_Owner);
    EXPECT_TRUE(arrow->m_OnHitList.empty()) << "it may hit the same units again on its way back";
    Fly(1.0f);
    EXPECT_FALSE(object) << "touching its owner ends it";
    EXPECT_EQ(m_Owner->m_Hits, std::vector<std::string>{"Enemy"});
}

TEST_F(ProjectileTest, AProjectileNeitherMovesNorAgesWhileThePauseDialogIsOpen) {
    NProjectile* arrow = Fire(nullptr);
    Fly(0.1f);
    const eng::Vector3 pos = arrow->Owner().Position();
    // No call pauses the game: having the dialog in the scene is enough.
    auto* pause = eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>();
    Fly(5.0f);
    // An exact comparison: not even one step may be made in the five seconds.
    EXPECT_EQ(arrow->Owner().Position(), pos);
    EXPECT_FALSE(arrow->m_WillDestroy);
    // Removes the dialog at once, so the frames that follow already run unpaused.
    eng::World::DestroyImmediate(&pause->Owner());
    Fly(0.1f);
    EXPECT_GT(arrow->Owner().Position().z, pos.z);
}

// No frame runs here, so the arrows stay where they are fired and only the rule itself is asked.
// Team takes in the owner and fallen members, TeamDeath only the fallen, and All both sides.
TEST_F(ProjectileTest, TheApplyTypeDecidesWhomAProjectileMayAffect) {
    delivery::StrikePlayer* ally = MakeUnit("Ally", NTeamFlag::User, eng::Vector3{5.0f, 0.0f, 0.0f});
    delivery::StrikePlayer* fallen = MakeUnit("Fallen", NTeamFlag::User, eng::Vector3{-5.0f, 0.0f, 0.0f});
    // This state is what makes the unit count as fallen for TeamDeath.
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
    delivery::StrikePlayer* enemy = MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 9.0f});
    struct Case {
        NApplyType apply;
        bool owner, ally, fallen, enemy;
    } const cases[] = {
        {NApplyType::Enemy, false, false, false, true},     {NApplyType::Team, true, true, true, false},
        {NApplyType::TeamDeath, false, false, true, false}, {NApplyType::Self, true, false, false, false},
        {NApplyType::All, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.apply)));
        NProjectile* arrow = Fire(nullptr, c.apply);
        EXPECT_EQ(arrow->CheckApplyAble(m_Owner), c.owner);
        EXPECT_EQ(arrow->CheckApplyAble(ally), c.ally);
        EXPECT_EQ(arrow->CheckApplyAble(fallen), c.fallen);
        EXPECT_EQ(arrow->CheckApplyAble(enemy), c.enemy);
    }
}

TEST_F(ProjectileTest, SpawningNeedsASkillARowAndASafePath) {
    EXPECT_FALSE(NProjectile::SpawnProjectile(
        m_Owner, nullptr, eng::Vector3{0.0f}, eng::Quaternion::Identity(), eng::Vector3{1.0f}, nullptr,
        eng::Vector3{0.0f}, nullptr, NApplyType::None, false, 0.0f, NBuffType::None));
    // A row passed in is used in place of the skill's own. The skill is valid here, so the refusal
    // can only come from the prefab path.
    NProjectileData unsafe;
    unsafe.m_ProjectilePrefab = "/etc/Arrow.prefab";
    EXPECT_FALSE(NProjectile::SpawnProjectile(
        m_Owner, nullptr, eng::Vector3{0.0f}, eng::Quaternion::Identity(), eng::Vector3{1.0f},
        Instance(kProjectileSkill), eng::Vector3{0.0f}, std::make_shared<NProjectileData>(unsafe),
        NApplyType::None, false, 0.0f, NBuffType::None));
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Warning, "unsafe path /etc/Arrow.prefab"));
    NProjectile* arrow = Fire(nullptr);
    ASSERT_TRUE(arrow);
    // Fire passed None, so Enemy was filled in while spawning.
    EXPECT_EQ(arrow->m_ApplyType, NApplyType::Enemy) << "the skill's apply type";
    EXPECT_EQ(arrow->Owner().Parent(), m_Config->m_SpawnRoot.Get());
    EXPECT_FLOAT_EQ(arrow->m_CurSpeed, 10.0f);
    EXPECT_EQ(arrow->m_CurHitCountStep, 1);
}

// The target is about 114.5 units away and a frame covers 100 x 0.02 = 2, so whole steps do not
// end on it; the exact position at the end needs the last step to stop at the target.
TEST_F(ProjectileTest, ALootIconLandsExactlyOnItsDropIconAndShowsIt) {
    // The root has to be in the scene before the icon lands, since it is the one told to show the
    // drop icon.
    auto* root = eng::SceneObject::Create("GameRoot")->AddComponent<DropRootGui>();
    auto* icon = eng::SceneObject::Create("Loot")->AddComponent<NProjectileGui>();
    icon->m_StartSpeed = 100.0f;
    icon->m_SpeedMax = 100.0f;
    icon->m_Chase = true;
    icon->m_HeadingDegree = 3600.0f;
    icon->m_LifeTime = 5.0f;
    icon->m_DestroyTime = 0.5f;
    icon->Launch(eng::Vector3{0.0f, 0.0f, 7.0f}, eng::Vector3{103.0f, 50.0f, 0.0f},
                 NPlayerStateInfo::NDeathSpawnType::Gold);
    EXPECT_EQ(icon->Owner().Position(), eng::Vector3(0.0f, 0.0f, 0.0f)) << "on the screen plane";
    const eng::Ref<eng::SceneObject> object(&icon->Owner());
    // At most 200 frames, or 4 seconds, less than the life of 5. The icon must therefore end by
    // arriving, not by age.
    eng::testing::RunUntil([&] { return icon->m_WillDestroy; }, 200, kProjectileStep);
    EXPECT_EQ(icon->Owner().Position(), eng::Vector3(103.0f, 50.0f, 0.0f));
    ASSERT_EQ(root->m_Shown.size(), 1u);
    EXPECT_EQ(root->m_Shown.front().first, NPlayerStateInfo::NDeathSpawnType::Gold);
    // Flies 0.6 seconds, a little more than the destroy time of 0.5.
    Fly(0.6f);
    EXPECT_FALSE(object) << "gone after its destroy time";
}

TEST_F(ProjectileTest, AnOwnSideObstacleIsPassedAndAnEnemyOneEndsTheProjectile) {
    struct Case {
        const char* name;
        NTeamFlag obstacleSide;
        std::vector<std::string> hits;
    } const cases[] = {
        {"its own side's obstacle lets it through to the enemy", NTeamFlag::User, {"Enemy"}},
        {"the enemy's obstacle is the last thing it hits", NTeamFlag::Enemy, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a hit limit the arrow cannot end from its pierce count, so an end must come from
        // the wall.
        m_Arrow.hitCount = 0;
        m_Arrow.destroyTime = 5.0f;
        m_Blast.lifeTime = 10.0f;
        m_Blast.layer = delivery::kObstacleLayer;
        // Stands 20 units aside, out of the arrow's path; only its side matters, because the wall
        // takes its side from its builder.
        delivery::StrikePlayer* builder =
            MakeUnit("Builder", c.obstacleSide, eng::Vector3{20.0f, 0.0f, 0.0f});
        eng::SceneObject* wall = NExplosion::SpawnExplosion(
            builder, nullptr, eng::Vector3{0.0f, 1.0f, 4.0f}, eng::Quaternion::Identity(), eng::Vector3{1.0f},
            eng::Vector3{0.0f, 1.0f, 0.0f}, nullptr, m_Data->FindExplosionData(delivery::kBlastRow),
            NApplyType::Self, false, 0, NBuffType::None);
        ASSERT_TRUE(wall);
        // The wall gets one frame of its own before the enemy and the arrow appear.
        eng::testing::RunFrames(1, kProjectileStep);
        MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 8.0f});
        NProjectile* arrow = Fire(nullptr);
        Fly(1.0f);
        EXPECT_EQ(m_Owner->m_Hits, c.hits);
        // Only the enemy's wall ends the arrow. Its own side's wall at z = 4 is passed and the
        // enemy at 8 is reached within the second.
        EXPECT_EQ(arrow->m_WillDestroy, c.obstacleSide == NTeamFlag::Enemy);
        TearDown();
        SetUp();
    }
}

TEST_F(ProjectileTest, AUnitsProjectileFliesOnThroughItsOwnUltimateFreeze) {
    // Fired before the owner leaves game time, and it stays bound to game time: the owner's later
    // change does not reach an arrow already in flight.
    NProjectile* still = Fire(nullptr);
    m_Owner->SetUseTimeScale(false);
    NProjectile* flying = Fire(nullptr);
    ASSERT_TRUE(flying->ZeroTimeUpdater());
    // Of the two arrows only the second is listed.
    EXPECT_EQ(m_Battle->m_MonopolyObjList.size(), 1u);
    // Serves for both arrows: they start at the same point and no frame has run yet.
    const eng::Vector3 from = flying->Owner().Position();
    NSession::SetTimeScale(0.0f);
    Fly(0.1f);
    // Restored before the checks, so that the stopped clock is not left behind if one of them
    // fails.
    NSession::SetTimeScale(1.0f);
    EXPECT_EQ(still->Owner().Position(), from) << "game time stands still";
    // A tenth of a second at speed 10 is about 1 unit; half of that leaves room for rounding.
    EXPECT_GT(flying->Owner().Position().z, from.z + 0.5f);
}

}  // namespace
