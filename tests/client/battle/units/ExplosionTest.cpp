// Explosions: their areas are live in a time window, grow and repeat; a hit applies the owner's skill to
// the units the apply type allows, up to the hit count; the clock stops while the game is paused.
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/units/NFootStep.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kExplosionSkill = 7401;
constexpr float kExplosionStep = 0.25f;

// Each test fills in m_Blast and, where it needs a special skill, adds and commits that skill
// before calling Spawn. Spawn supplies a plain skill otherwise, and the owner records the names of
// the units hit in m_Hits.
class ExplosionTest : public delivery::DeliveryTest {
protected:
    void SetUp() override {
        DeliveryTest::SetUp();
        // Twenty units away, the owner is out of reach of blasts at the origin; a test that wants
        // him hit has to move him.
        m_Owner = MakeUnit("Owner", NTeamFlag::User, eng::Vector3{0.0f, 0.0f, -20.0f});
    }
    // An explosion of the owner's skill (of that apply type) at the spot.
    NExplosion* Spawn(const eng::Vector3& pos, NApplyType apply = NApplyType::Enemy) {
        // A skill added by the test beforehand is kept, and the apply argument then has no effect.
        // The explosion itself is given NApplyType::None below, so the apply type comes from the
        // skill.
        if (m_Skills.empty()) {
            AddSkill(kExplosionSkill, NTargetingType::Explosion, apply).m_ExplosionDataId = delivery::kBlastRow;
            CommitSkills();
        }
        eng::SceneObject* object = NExplosion::SpawnExplosion(
            m_Owner, nullptr, pos, eng::Quaternion::Identity(), eng::Vector3{1.0f},
            eng::Vector3{0.0f, 1.0f, 0.0f}, Instance(kExplosionSkill), m_Data->FindExplosionData(delivery::kBlastRow),
            NApplyType::None, false, 0, NBuffType::None);
        return object ? object->GetComponent<NExplosion>() : nullptr;
    }
    // The explosion switches its area on and off through the collider on its own object, so the
    // enabled flag shows whether a window is open.
    static bool Live(const NExplosion* explosion) {
        return explosion->Owner().GetComponent<eng::SphereCollider>()->Enabled();
    }

    delivery::StrikePlayer* m_Owner = nullptr;
};

TEST_F(ExplosionTest, AnAreaIsLiveInItsWindowAndGrows) {
    struct Case {
        const char* name;
        // With a delay of 0.5 and a duration of 0.25 the area is live at 0.5 and 0.75 and off at
        // 0.25 and 1.0. With a duration of 0 the delay is ignored and the area never closes.
        float delay, duration;
        eng::Vector3 from, to;
        float growth;
        // Live after each frame of 0.25 s, and the area's scale after it.
        std::vector<bool> live;
        // Growth from 1 to 3 over 1 s gives 1 + 2 * 0.5 = 2 at 0.5 s and 2.5 at 0.75 s. At 0.25 s
        // the progress is raised to 0.3, hence 1.6, and after 1 s it holds at 3. In the delayed
        // case the scale stays 1 until the window opens and remains 2 after it closes.
        std::vector<float> scale;
    } const cases[] = {
        {"a window from 0.5 to 0.75, both ends included",
         0.5f,
         0.25f,
         {2, 2, 2},
         {2, 2, 2},
         0.0f,
         {false, true, true, false, false},
         {1, 2, 2, 2, 2}},
        {"no duration: live from the first frame on",
         0.5f,
         0.0f,
         {2, 2, 2},
         {2, 2, 2},
         0.0f,
         {true, true, true, true, true},
         {2, 2, 2, 2, 2}},
        {"growth over 1 s starts at its 0.3 floor",
         0.0f,
         2.0f,
         {1, 1, 1},
         {3, 3, 3},
         1.0f,
         {true, true, true, true, true},
         {1.6f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Well beyond the 1.25 s that are played, so the end of the explosion cannot close a
        // window early.
        m_Blast.lifeTime = 10.0f;
        m_Blast.delay = c.delay;
        m_Blast.duration = c.duration;
        m_Blast.scaleFrom = c.from;
        m_Blast.scaleTo = c.to;
        m_Blast.scaleDuration = c.growth;
        NExplosion* explosion = Spawn(eng::Vector3{0.0f});
        ASSERT_TRUE(explosion);
        // A frame of no length lets the explosion start without moving its clock, so that loop
        // frame i ends at (i + 1) * 0.25 s.
        eng::testing::RunFrames(1, 0.0f);
        for (std::size_t i = 0; i < c.live.size(); ++i) {
            eng::testing::RunFrames(1, kExplosionStep);
            EXPECT_EQ(Live(explosion), c.live[i]) << "frame " << i + 1;
            EXPECT_FLOAT_EQ(explosion->Owner().LocalScale().x, c.scale[i]) << "frame " << i + 1;
        }
        // Rebuilding the fixture by hand clears the units, the skills and m_Blast for the next
        // case. SetUp has to follow, since the framework calls TearDown once more after the test
        // body.
        TearDown();
        SetUp();
    }
}

TEST_F(ExplosionTest, ARepeatingAreaIsLiveAsOftenAsItsCountAndHitsAgain) {
    m_Blast.lifeTime = 10.0f;
    m_Blast.duration = kExplosionStep;
    m_Blast.repeat = true;
    m_Blast.repeatCount = 3;
    delivery::StrikePlayer* enemy = MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{0.0f});
    NExplosion* explosion = Spawn(eng::Vector3{0.0f});
    int windows = 0;
    bool wasLive = false;
    // 24 frames make 6 s, less than the 10 s life, so it is the repeat count that stops the
    // windows and not the end of the explosion.
    for (int i = 0; i < 24; ++i) {
        eng::testing::RunFrames(1, kExplosionStep);
        // Counts only the change from off to on; a window that stays live over several frames
        // counts once.
        windows += Live(explosion) && !wasLive ? 1 : 0;
        wasLive = Live(explosion);
    }
    EXPECT_EQ(windows, 3);
    EXPECT_EQ(m_Owner->m_Hits, (std::vector<std::string>{"Enemy", "Enemy", "Enemy"}))
        << "each window empties the hit list";
    EXPECT_EQ(Hp(enemy), 700);
}

TEST_F(ExplosionTest, TheApplyTypeChoosesWhomItHits) {
    struct Case {
        NApplyType apply;
        // The owner appears in the hit record as "self", not under his unit name. Team takes in
        // the owner and the fallen ally as well, while TeamDeath leaves only the fallen one.
        std::vector<std::string> hits;
    } const cases[] = {
        {NApplyType::Enemy, {"Enemy"}},
        {NApplyType::Team, {"Ally", "Fallen", "self"}},
        {NApplyType::TeamDeath, {"Fallen"}},
        {NApplyType::Self, {"self"}},
        {NApplyType::All, {"Ally", "Fallen", "Enemy", "self"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.apply)));
        // A fallen unit takes only a revive, so the skill carries one.
        NBuffTypeData reviveType;
        reviveType.m_BuffTypeIndex = 97401;
        reviveType.m_BuffType = NBuffType::Revive;
        reviveType.m_BuffUse = NBuffUse::Instance;
        NBuffData revive;
        revive.m_BuffIndex = 97402;
        revive.m_BuffTypeDataId = reviveType.m_BuffTypeIndex;
        // The rows form a chain: the skill names the buff, and the buff names its type. Both
        // tables need their row before the hit looks them up.
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, {reviveType},
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, {revive},
                                  &NBuffData::m_BuffIndex);
        // Added before Spawn so that Spawn does not make its own skill, which would lack the
        // revive.
        AddSkill(kExplosionSkill, NTargetingType::Explosion, c.apply).m_ExplosionDataId = delivery::kBlastRow;
        m_Skills.back().m_TarBuffDataId = revive.m_BuffIndex;
        CommitSkills();
        MakeUnit("Ally", NTeamFlag::User, eng::Vector3{1.0f, 0.0f, 0.0f});
        MakeUnit("Fallen", NTeamFlag::User, eng::Vector3{-1.0f, 0.0f, 0.0f})->m_PlayerState =
            NPlayer::NPlayerState::Disable;
        MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 1.0f});
        // Brings the owner from his distant place into the area, without which Self, Team and All
        // could not hit him.
        m_Owner->Owner().SetPosition(eng::Vector3{0.0f, 0.0f, -1.0f});
        Spawn(eng::Vector3{0.0f}, c.apply);
        eng::testing::RunFrames(3, kExplosionStep);
        std::vector<std::string> hits = m_Owner->m_Hits;
        std::vector<std::string> expected = c.hits;
        // The order of the hits is not under test, so both lists are sorted before they are
        // compared.
        std::sort(hits.begin(), hits.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hits, expected);
        TearDown();
        SetUp();
    }
}

TEST_F(ExplosionTest, TheHitCountEndsTheExplosionAndRefusesTheNext) {
    m_Blast.hitCount = 3;
    m_Blast.lifeTime = 10.0f;
    // Long times keep the ending explosion in the scene, so that the late unit is refused by the
    // hit count and not by an explosion that has gone.
    m_Blast.destroyTime = 10.0f;
    for (int i = 0; i < 3; ++i) {
        MakeUnit("Enemy" + std::to_string(i), NTeamFlag::Enemy,
                 eng::Vector3{static_cast<float>(i) - 1.0f, 0.0f, 0.0f});
    }
    NExplosion* explosion = Spawn(eng::Vector3{0.0f});
    eng::testing::RunFrames(3, kExplosionStep);
    EXPECT_EQ(m_Owner->m_Hits.size(), 3u);
    EXPECT_TRUE(explosion->m_WillDestroy) << "the third hit starts the end";
    // Placed within the area, next to the spots where the first three were hit.
    MakeUnit("Late", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 1.0f});
    eng::testing::RunFrames(3, kExplosionStep);
    EXPECT_EQ(m_Owner->m_Hits.size(), 3u) << "a fourth unit is refused, though the area is still live";
}

TEST_F(ExplosionTest, TheExplosionEndsAfterItsLifeAndDestroyTimeAndStopsWhilePaused) {
    m_Blast.lifeTime = 0.5f;
    m_Blast.destroyTime = 0.5f;
    NExplosion* explosion = Spawn(eng::Vector3{0.0f});
    // Unlike the raw explosion pointer, the reference turns false once the object is destroyed, so
    // it can still be asked at the end.
    const eng::Ref<eng::SceneObject> object(&explosion->Owner());
    eng::testing::RunFrames(2, kExplosionStep);
    // Two frames bring the clock to 0.5 s, and reaching the life time is not enough; the third
    // frame passes it and starts the end.
    EXPECT_FALSE(explosion->m_WillDestroy);
    eng::testing::RunFrames(1, kExplosionStep);
    EXPECT_TRUE(explosion->m_WillDestroy);

    auto* pause = eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>();
    // 2 s pass here, four times the destroy time, so a clock that kept running would have removed
    // the object.
    eng::testing::RunFrames(8, kExplosionStep);
    EXPECT_TRUE(object) << "the pause dialog stops its clock";
    eng::World::DestroyImmediate(&pause->Owner());
    // 1 s is more than the 0.5 s of destroy time still to run once the dialog is gone.
    eng::testing::RunFrames(4, kExplosionStep);
    EXPECT_FALSE(object);
}

TEST_F(ExplosionTest, SpawnsGoUnderTheSpawnRootWhichClearsThemAndRefuseUnsafePaths) {
    NExplosion* explosion = Spawn(eng::Vector3{1.0f, 0.0f, 2.0f});
    ASSERT_TRUE(explosion);
    EXPECT_EQ(explosion->Owner().Parent(), m_Config->m_SpawnRoot.Get());
    EXPECT_EQ(explosion->Owner().Position(), eng::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(explosion->m_ApplyType, NApplyType::Enemy) << "the skill's apply type";
    const eng::Ref<eng::SceneObject> object(&explosion->Owner());
    m_Config->ClearExplosion();
    // The frame has no length, so the removal comes from ClearExplosion and not from the
    // explosion's life running out.
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FALSE(object);

    // This row is handed over directly and never enters the table. A prefab path that climbs out
    // with ".." must give null and a warning that names the path.
    NExplosionData unsafe;
    unsafe.m_ExplosionIndex = 999;
    unsafe.m_ExplosionPrefab = "../outside/Blast.prefab";
    EXPECT_FALSE(NExplosion::SpawnExplosion(m_Owner, nullptr, eng::Vector3{0.0f}, eng::Quaternion::Identity(),
                                            eng::Vector3{1.0f}, eng::Vector3{0.0f}, Instance(kExplosionSkill),
                                            std::make_shared<NExplosionData>(unsafe), NApplyType::None, false,
                                            0, NBuffType::None));
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Warning, "unsafe path ../outside/Blast.prefab"));
    // Null explosion data gives null as well.
    EXPECT_FALSE(NExplosion::SpawnExplosion(m_Owner, nullptr, eng::Vector3{0.0f}, eng::Quaternion::Identity(),
                                            eng::Vector3{1.0f}, eng::Vector3{0.0f}, Instance(kExplosionSkill), nullptr,
                                            NApplyType::None, false, 0, NBuffType::None));
}

TEST_F(ExplosionTest, AFootstepPlaysAtAListedFootHalfTheTime) {
    NObjectTemplate::Register("Resources/Test/Dust", "",
                              [](eng::SceneObject& root) { root.SetName("Dust"); });
    // With one effect in the list, the random pick can only be the dust.
    m_Battle->m_RandFootStepEffects.push_back(NObjectTemplate::Find("Resources/Test/Dust"));
    auto* feet = eng::SceneObject::Create("Model")->AddComponent<NFootStep>();
    eng::SceneObject* left = eng::SceneObject::Create("LeftFoot");
    left->SetPosition(eng::Vector3{2.0f, 0.0f, 3.0f});
    feet->m_TransFoots[0] = eng::Ref<eng::SceneObject>(left);
    // A valid foot stays silent about half the time, so a single quiet call would prove nothing;
    // forty calls for each foot do.
    for (int i = 0; i < 40; ++i) {
        feet->PlayFootEvent(2);
        feet->PlayFootEvent(1);
    }
    EXPECT_TRUE(Spawned("Dust").empty()) << "no foot 2, and foot 1 is not set";
    for (int i = 0; i < 40; ++i) {
        feet->PlayFootEvent(0);
    }
    const std::vector<eng::SceneObject*> dust = Spawned("Dust");
    // At even odds about 20 of the 40 calls leave dust. A count outside 6 to 34 has a chance of
    // roughly one in a million, so the bounds tolerate any ordinary run of luck.
    EXPECT_GT(dust.size(), 5u);
    EXPECT_LT(dust.size(), 35u);
    EXPECT_EQ(dust.front()->Position(), left->Position());
    EXPECT_EQ(dust.front()->Parent(), m_Config->m_SpawnRoot.Get());
}

TEST_F(ExplosionTest, AHitSetsOffTheSkillsFlashOnTheUnitsSurfaceFacingTheExplosion) {
    m_Blast.lifeTime = 10.0f;
    AddSkill(kExplosionSkill, NTargetingType::Explosion).m_ExplosionDataId = delivery::kBlastRow;
    // The flash has to be set on the skill before CommitSkills, and the skill added before Spawn,
    // which would otherwise make one without a flash.
    m_Skills.back().m_ExpFlashDataId = delivery::kFlashRow;
    CommitSkills();
    MakeUnit("Enemy", NTeamFlag::Enemy, eng::Vector3{1.0f, 0.0f, 0.0f});
    Spawn(eng::Vector3{0.0f});
    eng::testing::RunFrames(2, kExplosionStep);
    EXPECT_EQ(m_Owner->m_Hits, std::vector<std::string>{"Enemy"});
    const std::vector<eng::SceneObject*> flashes = Spawned("Flash");
    ASSERT_EQ(flashes.size(), 1u);
    // A unit without a hero row: radius 0.5 and height 2, so the surface facing the blast is half a unit
    // short of its centre, 1 above its feet.
    EXPECT_EQ(flashes.front()->Position(), eng::Vector3(0.5f, 1.0f, 0.0f));
}

TEST_F(ExplosionTest, AnExplosionWithAnAttachMaskSnapsToTheGroundBelowIt) {
    constexpr int kGround = 12;
    eng::SceneObject* ground = eng::SceneObject::Create("Ground");
    ground->SetLayer(kGround);
    // The box is 1 high and centred at -0.5, so its top lies at height 0, where a snapped
    // explosion must end up.
    ground->SetPosition(eng::Vector3{0.0f, -0.5f, 0.0f});
    ground->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3{20.0f, 1.0f, 20.0f});
    struct Case {
        unsigned mask;
        // Only the plain ground mask pulls the explosion down from 0.5 to 0. An empty mask leaves
        // it in place, and so does bit 31, even with the ground's bit set beside it.
        float height;
    } const cases[] = {{1u << kGround, 0.0f}, {0u, 0.5f}, {(1u << kGround) | (1u << 31), 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Changed between spawns without rebuilding the fixture, as each spawn reads the current
        // value.
        m_Blast.attachMask = c.mask;
        NExplosion* explosion = Spawn(eng::Vector3{2.0f, 0.5f, 3.0f});
        // No frame runs before this check: the snap is part of the spawn itself. It moves the
        // height and leaves x alone.
        EXPECT_NEAR(explosion->Owner().Position().y, c.height, 1e-4f);
        EXPECT_FLOAT_EQ(explosion->Owner().Position().x, 2.0f);
    }
}

}  // namespace
