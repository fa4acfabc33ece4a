// An attack signal delivers its skill by the skill's targeting type: direct hits, projectiles or explosions,
// from the event's place, to every target or to the ordered one.
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using delivery::kCinePos;

// Tests that need a second skill use the next number, 7002.
constexpr int kSkillTargetingSkill = 7001;
// The event's offset. Added to the cinematic's position it gives the place of the event, and added
// to a target's position the place of a delivery at that target.
const eng::Vector3 kLp{0.0f, 1.0f, 0.0f};
const eng::Vector3 kSpot{3.0f, 0.0f, 8.0f};

// Compares each axis separately within 0.0001, because centres and directions are computed in
// floating point. The label names the failing arrow, blast or direction.
void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class SkillTargetingTest : public delivery::DeliveryTest {
protected:
    // The caster at the origin and enemies at the positions; an empty position stands for a target that is
    // gone (its entry stays in the list, empty).
    void Setup(const std::vector<std::optional<eng::Vector3>>& targets) {
        m_Caster = MakeUnit("Caster", NTeamFlag::User, eng::Vector3{0.0f});
        std::vector<NPlayer*> list;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // A target that is to be gone must first exist to get an entry in the list. It is put
            // at (50, 0, 50), away from the positions the tests use.
            const eng::Vector3 pos = targets[i].value_or(eng::Vector3{50.0f, 0.0f, 50.0f});
            // Names count from 1, like the event's target order: order 2 means T2.
            list.push_back(MakeUnit("T" + std::to_string(i + 1), NTeamFlag::Enemy, pos));
        }
        // The list must be filled before anything is destroyed, since the empty entry is what the
        // tests are after. Destroying first would leave a dangling pointer in the list passed
        // here.
        Target(m_Caster, list);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i]) {
                // Destroyed at once, so that the entry is already empty when the attack signal
                // follows without a frame in between.
                eng::World::DestroyImmediate(&list[i]->Owner());
            }
        }
    }
    // Keeps the order in which Spawned returns the objects. The tests compare by index, so
    // expected positions must be listed in that order.
    static std::vector<eng::Vector3> Positions(const std::string& name) {
        std::vector<eng::Vector3> found;
        for (eng::SceneObject* object : Spawned(name)) {
            found.push_back(object->Position());
        }
        return found;
    }

    // Null until Setup runs, and replaced by each further Setup. After a TearDown, call Setup
    // again before using it.
    delivery::StrikePlayer* m_Caster = nullptr;
};

// One attack and all that it may produce. An order of 0 serves every target and n serves the n-th,
// counted from 1. An empty hits, arrows or blasts list means that none may appear, not that it
// goes unchecked.
struct Case {
    const char* name;
    NTargetingType targeting;
    bool projectileRow;
    bool explosionRow;
    int order;
    std::vector<std::optional<eng::Vector3>> targets;
    std::vector<std::string> hits;
    std::vector<eng::Vector3> arrows;
    std::vector<eng::Vector3> blasts;
};

// The centre of kA and kB is (4, 0, 4), so a delivery at their centre is expected at (4, 1, 4)
// once kLp is added.
const eng::Vector3 kA{2.0f, 0.0f, 4.0f};
const eng::Vector3 kB{6.0f, 0.0f, 4.0f};
const eng::Vector3 kC{4.0f, 0.0f, 8.0f};
// The event's place in the world, where deliveries start that depend on no target's position.
const eng::Vector3 kPw = kCinePos + kLp;

// Targets that are gone are treated differently by type. Melee skips them, a projectile is still
// fired for their entry, and a centre is taken over the remaining ones: with kB alone left it is
// kB itself, giving (6, 1, 4) with the offset. The explosion spot is used as it stands, without
// kLp.
TEST_F(SkillTargetingTest, EachTargetingTypeDeliversFromItsPlace) {
    // The test runs no frames after the signal, so arrows are measured where they start and cannot
    // have hit anyone yet. That is why the projectile rows expect no hits.
    const Case cases[] = {
        {"melee hits every target in order",
         NTargetingType::Melee,
         false,
         false,
         0,
         {kA, kB, kC},
         {"T1", "T2", "T3"},
         {},
         {}},
        {"melee with order 2 hits the second only",
         NTargetingType::Melee,
         false,
         false,
         2,
         {kA, kB, kC},
         {"T2"},
         {},
         {}},
        {"melee skips a target that is gone",
         NTargetingType::Melee,
         false,
         false,
         0,
         {std::nullopt, kB},
         {"T2"},
         {},
         {}},
        {"melee with an explosion row bursts on each target",
         NTargetingType::Melee,
         false,
         true,
         0,
         {kA, kB},
         {"T1", "T2"},
         {},
         {kA + kLp, kB + kLp}},
        {"projectile order past the list serves the first only",
         NTargetingType::Projectile,
         true,
         false,
         5,
         {kA, kB},
         {},
         {kPw},
         {}},
        {"projectile fires at every entry, gone ones too",
         NTargetingType::Projectile,
         true,
         false,
         0,
         {std::nullopt, kB},
         {},
         {kPw, kPw},
         {}},
        {"projectile centre of two targets",
         NTargetingType::ProjectileCenter,
         true,
         false,
         0,
         {kA, kB},
         {},
         {kLp + (kA + kB) * 0.5f},
         {}},
        {"projectile centre leaves a gone target out",
         NTargetingType::ProjectileCenter,
         true,
         false,
         0,
         {std::nullopt, kB},
         {},
         {kLp + kB},
         {}},
        {"explosion centre of one target is at that target",
         NTargetingType::ExplosionCenter,
         false,
         true,
         0,
         {kC},
         {},
         {},
         {kLp + kC}},
        {"explosion centre without explosion row fires its projectile",
         NTargetingType::ExplosionCenter,
         true,
         false,
         0,
         {kA, kB},
         {},
         {kLp + (kA + kB) * 0.5f},
         {}},
        {"projectile spawn at every target",
         NTargetingType::ProjectileSpawn,
         true,
         false,
         0,
         {kA, kB},
         {},
         {kLp + kA, kLp + kB},
         {}},
        {"projectile spot from the event",
         NTargetingType::ProjectileSpot,
         true,
         false,
         0,
         {kA},
         {},
         {kPw},
         {}},
        {"explosion at the event", NTargetingType::Explosion, false, true, 0, {kA, kB}, {}, {}, {kPw}},
        {"explosion spawn with order 1 at the first target",
         NTargetingType::ExplosionSpawn,
         false,
         true,
         1,
         {kA, kB},
         {},
         {},
         {kLp + kA}},
        {"explosion spot at the cinematic's spot",
         NTargetingType::ExplosionSpot,
         false,
         true,
         0,
         {kA},
         {},
         {},
         {kSpot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSkillData& skill = AddSkill(kSkillTargetingSkill, c.targeting);
        // An id of 0 stands for no row. Both ids have to be set before CommitSkills.
        skill.m_ProjectileDataId = c.projectileRow ? delivery::kArrowRow : 0;
        skill.m_ExplosionDataId = c.explosionRow ? delivery::kBlastRow : 0;
        CommitSkills();
        m_Arrow.chase = true;
        Setup(c.targets);
        // Every case gets the spot, although just the spot types have a use for it. A type that
        // took its place from the spot by mistake would miss its expected position.
        auto* event = MakeEvent<SetAttackEvent>(kSkillTargetingSkill, kLp, kSpot);
        event->m_TargetOrder = c.order;

        m_Caster->OnCineSignal_Attack(event);

        EXPECT_EQ(m_Caster->m_Hits, c.hits);
        const std::vector<eng::Vector3> arrows = Positions("Arrow");
        // The counts must agree before the loop, which indexes the expected list with the number
        // of arrows found.
        ASSERT_EQ(arrows.size(), c.arrows.size());
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            ExpectNear(arrows[i], c.arrows[i], "arrow " + std::to_string(i));
        }
        const std::vector<eng::Vector3> blasts = Positions("Blast");
        ASSERT_EQ(blasts.size(), c.blasts.size());
        for (std::size_t i = 0; i < blasts.size(); ++i) {
            ExpectNear(blasts[i], c.blasts[i], "blast " + std::to_string(i));
        }
        // A fresh battle for the next case.
        TearDown();
        // Balances the TearDown above: gtest runs its own TearDown after the test body and needs a
        // battle that is set up, even after the last case.
        SetUp();
    }
}

TEST_F(SkillTargetingTest, ProjectilesHomeOnTheServedTargetAndASpotProjectileKeepsItsSpot) {
    m_Arrow.chase = true;
    AddSkill(kSkillTargetingSkill, NTargetingType::Projectile).m_ProjectileDataId = delivery::kArrowRow;
    AddSkill(kSkillTargetingSkill + 1, NTargetingType::ProjectileSpot).m_ProjectileDataId =
        delivery::kArrowRow;
    CommitSkills();
    Setup({kA, kB});
    // Order 2 picks one target from the list, so a single arrow appears and it homes on T2, not on
    // the first entry.
    auto* ordered = MakeEvent<SetAttackEvent>(kSkillTargetingSkill, kLp);
    ordered->m_TargetOrder = 2;
    m_Caster->OnCineSignal_Attack(ordered);
    ASSERT_EQ(Spawned("Arrow").size(), 1u);
    EXPECT_EQ(Spawned("Arrow").front()->GetComponent<NProjectile>()->Target()->Owner().Name(), "T2");

    // No frame has run, so the first arrow is still there. The count becomes 2 and the newer arrow
    // is the last one.
    m_Caster->OnCineSignal_Attack(MakeEvent<SetAttackEvent>(kSkillTargetingSkill + 1, kLp, kSpot));
    ASSERT_EQ(Spawned("Arrow").size(), 2u);
    EXPECT_EQ(Spawned("Arrow").back()->GetComponent<NProjectile>()->TargetSpot(), kSpot);
}

TEST_F(SkillTargetingTest, ARandomExplosionLandsWithinTheSkillRangeAtTheEventsHeight) {
    AddSkill(kSkillTargetingSkill, NTargetingType::ExplosionRand).m_ExplosionDataId = delivery::kBlastRow;
    // The row just added is the last one in m_Skills. Its range of 3 is the limit tested below for
    // the offset on each axis.
    m_Skills.back().m_ApplySkillRage = 3.0f;
    CommitSkills();
    Setup({kA});
    for (int i = 0; i < 20; ++i) {
        m_Caster->OnCineSignal_Attack(MakeEvent<SetAttackEvent>(kSkillTargetingSkill, kLp));
    }
    const std::vector<eng::Vector3> blasts = Positions("Blast");
    ASSERT_EQ(blasts.size(), 20u);
    bool spread = false;
    // The limits hold for x and z separately, which describes a square: an offset of (3, 3) passes
    // although it is about 4.24 away from the event. The height must not vary at all.
    for (const eng::Vector3& pos : blasts) {
        EXPECT_LE(std::abs(pos.x - kPw.x), 3.0f);
        EXPECT_LE(std::abs(pos.z - kPw.z), 3.0f);
        EXPECT_FLOAT_EQ(pos.y, kPw.y);
        // Twenty blasts on one point would pass the range checks too. One x that differs from the
        // first is enough to show that the place is really drawn anew.
        spread = spread || pos.x != blasts.front().x;
    }
    EXPECT_TRUE(spread);
}

// Aiming needs the first target. When that entry is empty the attack is given up and the whole
// list is cleared, although T2 is still alive. Without aiming, melee only skips the empty entry
// and hits T2.
TEST_F(SkillTargetingTest, AnAimingAttackWhoseFirstTargetIsGoneHitsNobody) {
    AddSkill(kSkillTargetingSkill, NTargetingType::Melee);
    CommitSkills();
    Setup({std::nullopt, kB});
    auto* event = MakeEvent<SetAttackEvent>(kSkillTargetingSkill);
    event->m_AimRotation = true;
    m_Caster->OnCineSignal_Attack(event);
    EXPECT_TRUE(m_Caster->m_Hits.empty());
    EXPECT_TRUE(m_Caster->m_Ai->m_TargetList.empty());
}

TEST_F(SkillTargetingTest, AnAimingAttackTurnsTheUnitTowardsItsFirstTarget) {
    AddSkill(kSkillTargetingSkill, NTargetingType::Melee);
    CommitSkills();
    // The target stands 3 above the caster. Facing it directly would tilt the unit along (4, 3,
    // 0); with the height dropped the direction is (4, 0, 0), or (1, 0, 0) at length 1.
    Setup({eng::Vector3{4.0f, 3.0f, 0.0f}});
    auto* event = MakeEvent<SetAttackEvent>(kSkillTargetingSkill);
    event->m_AimRotation = true;
    m_Caster->OnCineSignal_Attack(event);
    ExpectNear(m_Caster->Owner().Forward(), {1.0f, 0.0f, 0.0f}, "faces the target, level");
}

// Three ways to fail, one signal each: no event, a skill id of 0 that finds no row, and a row
// whose targeting type has no delivery. Each is logged and the unit carries on without hitting
// anyone.
TEST_F(SkillTargetingTest, SignalsWithoutEventOrSkillAndUnknownTypesAreLogged) {
    AddSkill(kSkillTargetingSkill, NTargetingType::Max);
    m_Skills.back().m_SkillNSID = "";
    CommitSkills();
    Setup({kA});
    m_Caster->OnCineSignal_Attack(nullptr);
    m_Caster->OnCineSignal_Attack(MakeEvent<SetAttackEvent>(0));
    m_Caster->OnCineSignal_Attack(MakeEvent<SetAttackEvent>(kSkillTargetingSkill));
    EXPECT_TRUE(m_Log->Contains("OnCineSignal_Attack:: mgsEvent is null."));
    EXPECT_TRUE(m_Log->Contains("OnCineSignal_Attack:: atSkillData is null."));
    // Part of the logged text, matched character by character. The spelling and the leading space
    // have to stay the same as in the client's message.
    EXPECT_TRUE(m_Log->Contains(" dosent assigned target Type"));
    EXPECT_TRUE(m_Caster->m_Hits.empty());
}

TEST_F(SkillTargetingTest, ACollisionDeliversOnlyToATargetAndPutsTheFlashOnTheAttackersSide) {
    NSkillData& skill = AddSkill(kSkillTargetingSkill, NTargetingType::Melee);
    skill.m_ExpFlashDataId = delivery::kFlashRow;
    CommitSkills();
    Setup({kA});
    // Made after Setup, so this enemy is in the battle but not in the caster's target list.
    delivery::StrikePlayer* bystander = MakeUnit("Bystander", NTeamFlag::Enemy, kB);
    auto* event = MakeEvent<SetCollisionEvent>(kSkillTargetingSkill);

    event->SetCollideObj(&bystander->Owner());
    m_Caster->OnCineSignal_Collision(event);
    EXPECT_TRUE(m_Caster->m_Hits.empty()) << "a unit that is no target is not hit";

    NPlayer* target = m_Caster->m_Ai->m_TargetList.front().Get();
    // The same event is used again with another object, so the collided unit is the only thing
    // that differs between the two signals.
    event->SetCollideObj(&target->Owner());
    m_Caster->OnCineSignal_Collision(event);
    EXPECT_EQ(m_Caster->m_Hits, std::vector<std::string>{"T1"});
    const std::vector<eng::Vector3> flashes = Positions("Flash");
    // One flash after two collisions: the one with the bystander left no flash either.
    ASSERT_EQ(flashes.size(), 1u);
    // The hit unit's hit position moved towards the attacker (at the origin) by its radius + 0.1.
    const eng::Vector3 hit = target->GetHitPosition();
    // The attacker is at the origin, so the way to it is the negated hit position. The y part is
    // dropped, which keeps the flash at the height of the hit. For a hit above kA the direction
    // would be about (-0.45, 0, -0.89).
    const eng::Vector3 toward = eng::Normalized(eng::Vector3{-hit.x, 0.0f, -hit.z});
    ExpectNear(flashes.front(), hit + toward * (target->GetRadius() + 0.1f), "flash");
}

TEST_F(SkillTargetingTest, APlayingCinematicDeliversItsAttackOnceAndItsOtherSignalsByName) {
    AddSkill(kSkillTargetingSkill, NTargetingType::Melee);
    CommitSkills();
    Setup({kA});
    eng::SceneObject* cineObject = eng::SceneObject::Create("SkillCine");
    auto* cine = cineObject->AddComponent<eng::CutScene>();
    ASSERT_TRUE(cine->SetDuration(1.0f));
    // The attack event below is given no skill of its own. The id is set on the cut-scene, and the
    // hit depends on it.
    cine->SetSkillIndex(kSkillTargetingSkill);
    eng::SceneObject* group = eng::SceneObject::Create("Group", cineObject);
    // The actor of the group is the unit that receives the signals of the events placed under it.
    group->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(&m_Caster->Owner());
    eng::SceneObject::Create("Attack", group)->AddComponent<SetAttackEvent>()->SetFireTime(0.2f);
    auto* hide = eng::SceneObject::Create("Hide", group)->AddComponent<SetHideEvent>();
    hide->SetFireTime(0.4f);
    hide->m_ShowFlag = SetHideEvent::ShowFlag::HideSelf;
    hide->m_ApplyPlayer = true;

    cine->Play();
    // Three frames of 0.05 reach 0.15, just short of the attack at 0.2, so neither signal may have
    // arrived.
    eng::testing::RunFrames(3, 0.05f);
    EXPECT_TRUE(m_Caster->m_Hits.empty());
    EXPECT_TRUE(m_Caster->RenderModel());
    // Twenty more frames bring the time to 1.15. That passes both fire times and the end at 1.0,
    // so a second delivery within the playback would show up as a second T1.
    eng::testing::RunFrames(20, 0.05f);
    EXPECT_EQ(m_Caster->m_Hits, std::vector<std::string>{"T1"}) << "one hit per playback";
    EXPECT_FALSE(m_Caster->RenderModel()) << "the show-flag signal arrived by name";
}

TEST_F(SkillTargetingTest, APlayingCinematicsCollisionHitsItsTargetAndStiffensTheAttackerByName) {
    struct Case {
        const char* name;
        bool stiffenDisable;
        // The stiffen time expected right after the impact, 0 when the event switches it off.
        float stiffenSeconds;
    };
    for (const Case& c :
         {Case{"stiffens on impact", false, 0.3f}, Case{"the event disables it", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        AddSkill(kSkillTargetingSkill, NTargetingType::Melee);
        CommitSkills();
        Setup({kA});
        eng::SceneObject* cineObject = eng::SceneObject::Create("SkillCine");
        auto* cine = cineObject->AddComponent<eng::CutScene>();
        ASSERT_TRUE(cine->SetDuration(1.0f));
        cine->SetSkillIndex(kSkillTargetingSkill);
        eng::SceneObject* group = eng::SceneObject::Create("Group", cineObject);
        group->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(&m_Caster->Owner());
        eng::SceneObject* eventObject = eng::SceneObject::Create("Collision", group);
        // The collision is placed on the target, so a radius of 1 covers it. The caster at the
        // origin is about 4.47 away and stays outside.
        eventObject->SetPosition(kA);
        auto* event = eventObject->AddComponent<SetCollisionEvent>();
        event->SetFireTime(0.2f);
        event->radius = 1.0f;
        event->duration = 0.5f;
        // A mask has one bit for each layer, so the layer number has to be shifted into place.
        // Passing the number itself would select other layers.
        event->collisionMask = 1u << delivery::kEnemyLayer;
        event->m_StiffenDisable = c.stiffenDisable;

        cine->Play();
        // Stops at the first hit instead of running a fixed time, because the stiffen time counts
        // down and has to be read close to the impact.
        ASSERT_TRUE(eng::testing::RunUntil([&] { return !m_Caster->m_Hits.empty(); }, 40))
            << "the collision reached its target";
        EXPECT_EQ(m_Caster->m_Hits, std::vector<std::string>{"T1"});
        // The unit's own update may already have counted down the frame of the impact.
        EXPECT_NEAR(m_Caster->GetStiffenProcTime(), c.stiffenSeconds, 1.5f * eng::testing::kDefaultStep);
        // Signals sent by name find their method only at run time, so a wrong name would still
        // build. The log is where such a miss shows up.
        EXPECT_FALSE(m_Log->Contains("has no receiver"));
        TearDown();
        // The next case adds skill 7001 again and builds its own caster and cinematic, so it needs
        // a new battle to start from.
        SetUp();
    }
}

}  // namespace
