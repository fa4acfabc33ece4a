/*
 * Runs the ground plan renderer and the ground attachment frame by frame over one floor and
 * compares the mesh, plan records and transforms they leave behind. The fixture builds the floor
 * and the renderer before a test starts; the test then places units, registers plans for them and
 * runs a frame before it reads the mesh. Plans share one vertex list, so a plan's start offsets
 * depend on the plans registered before it and shift when one of those goes. The expected values
 * follow from the sizes, layers and positions handed in.
 */
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/trails/NGroundAttachment.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The layer is a bit index for the object, while the renderer and the attachment take a mask with
// that bit set: 1 << 12.
constexpr int kGroundLayer = 12;
constexpr unsigned kGroundMask = 1u << kGroundLayer;
// A power of two is exact in binary, so alpha values reached by adding steps can be compared
// without a tolerance.
constexpr float kGroundPlanStep = 1.0f / 64.0f;

using Rot = NGroundPlanRotation;

class GroundPlanTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // A 20 x 20 floor whose top is at y = 0.
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        auto* floor = ground->AddComponent<eng::BoxCollider>();
        floor->SetSize({20.0f, 1.0f, 20.0f});
        // The box is 1 high, so a centre at -0.5 puts its top at -0.5 + 0.5 = 0.
        floor->SetCenter({0.0f, -0.5f, 0.0f});

        eng::SceneObject* object = eng::SceneObject::Create("GroundPlan");
        object->AddComponent<eng::MeshFilter>();
        auto* renderer = object->AddComponent<eng::Renderer>();
        // The order matters: a plan's layer number picks the material and the sub-mesh, so 0 is
        // the shadow, 1 the user ring and 2 the enemy ring.
        renderer->SetSharedMaterials({std::make_shared<eng::Material>("Shadow"),
                                      std::make_shared<eng::Material>("UserRing"),
                                      std::make_shared<eng::Material>("EnemyRing")});
        m_Plans = object->AddComponent<NGroundPlanRenderer>();
        m_Plans->m_GroundLayer = kGroundMask;
    }

    static NPlayer* MakeUnit(const char* name, const eng::Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->SetPosition(at);
        return object->AddComponent<NPlayer>();
    }

    // The unit actor's two layers: a shadow under it and a ring turning with it.
    NGroundPlanInfo* Plan(NPlayer* unit, int ring, float radius = 0.5f) {
        return m_Plans->CreateGroundPlan(unit, {0, ring}, {radius + 0.3f, radius + 0.1f},
                                         {Rot::Mathch_Sun, Rot::Mathch_Forward});
    }

    // Dereferences the renderer's mesh on each call, so it must exist by then; the tests run a
    // frame first.
    const eng::Mesh& Mesh() const { return *m_Plans->m_Mesh; }

    NGroundPlanRenderer* m_Plans = nullptr;
};

using testsupport::ExpectNear;

// Two units with two layers of four corners give 4 x 4 = 16 vertices, laid out plan by plan: the
// hero has 0 to 7, the enemy 8 to 15.
TEST_F(GroundPlanTest, EveryUnitsQuadsShareOneMeshWithASubMeshPerMaterial) {
    EXPECT_EQ(NGroundPlanRenderer::sm_Instance.Get(), m_Plans);
    NPlayer* hero = MakeUnit("Hero", {0, 0, 0});
    NPlayer* enemy = MakeUnit("Enemy", {4, 0, 0});
    NGroundPlanInfo* heroPlan = Plan(hero, 1);
    NGroundPlanInfo* enemyPlan = Plan(enemy, 2);
    // Neither a null unit nor an empty layer list makes a record. Had one been added, the vertex
    // count below would not be 16.
    EXPECT_EQ(m_Plans->CreateGroundPlan(nullptr, {0}, {1}, {Rot::None}), nullptr);
    EXPECT_EQ(m_Plans->CreateGroundPlan(hero, {}, {}, {}), nullptr);
    eng::testing::RunFrames(1, kGroundPlanStep);

    EXPECT_EQ(Mesh().name, "GroundPlanInfoMesh");
    EXPECT_EQ(Mesh().Vertices().size(), 16u);
    EXPECT_EQ(Mesh().Colors().size(), 16u);
    EXPECT_EQ(Mesh().Uv().size(), 16u);
    ASSERT_EQ(Mesh().SubMeshCount(), 3);
    // A quad is two triangles, 0 1 2 and 0 2 3, shifted by its first vertex. Both shadows share
    // sub-mesh 0, so the enemy's, starting at vertex 8, follows the hero's; the rings are split by
    // their material.
    EXPECT_EQ(Mesh().GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11}));
    EXPECT_EQ(Mesh().GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(Mesh().GetTriangles(2), (std::vector<int>{12, 13, 14, 12, 14, 15}));
    EXPECT_EQ(heroPlan->m_VB_Start, 0);
    EXPECT_EQ(enemyPlan->m_VB_Start, 8);
    // Six is the number of indices the hero's shadow puts before the enemy's in sub-mesh 0, not
    // the 12 indices of both hero quads.
    EXPECT_EQ(enemyPlan->m_IB_Start, 6);
    EXPECT_EQ(Mesh().Normals().size(), 16u);
    // The quads span only a few units, so these bounds are not computed from the vertices.
    ExpectNear(Mesh().GetBounds().Size(), {500, 500, 500});

    // Registering again keeps the record and its turn modes, with the new layers and sizes.
    NGroundPlanInfo* again = m_Plans->CreateGroundPlan(hero, {0, 2}, {2.0f, 1.0f}, {Rot::None, Rot::None});
    EXPECT_EQ(again, heroPlan);
    EXPECT_EQ(heroPlan->m_UselayerList, (std::vector<int>{0, 2}));
    // The second call passed None for both layers, so an overwritten turn mode would show here.
    EXPECT_EQ(heroPlan->m_RotList[1], Rot::Mathch_Forward);
    EXPECT_EQ(m_Plans->FindGroundPlanInfo(enemy), enemyPlan);
}

// A size is half a side: size 1 puts corners 1 unit from the centre on x and z. Vertex 0 of a quad
// is the (-x, +z) corner and vertex 2 the opposite one. The unit stands at y = 0.5, yet its quads
// take the height of the floor plus a lift that grows with the layer.
TEST_F(GroundPlanTest, QuadsLieOnTheGroundUnderTheirUnitLayerAboveLayer) {
    NPlayer* hero = MakeUnit("Hero", {3, 0.5f, 4});
    // The quarter turn tells the turn modes apart: only the ring that follows the unit's forward
    // direction may turn its corners.
    hero->Owner().SetEulerAngles({0, 90, 0});
    m_Plans->CreateGroundPlan(hero, {0, 1, 2}, {1.0f, 2.0f, 0.5f},
                              {Rot::Mathch_Sun, Rot::Mathch_Forward, Rot::None});
    // Off the floor: no ground below, so the unit's own height.
    NPlayer* stray = MakeUnit("Stray", {50, 2, 0});
    NGroundPlanInfo* strayPlan = m_Plans->CreateGroundPlan(stray, {0}, {1.0f}, {Rot::None});
    eng::testing::RunFrames(1, kGroundPlanStep);

    const auto& v = Mesh().Vertices();
    ASSERT_EQ(v.size(), 16u);
    struct Case {
        int vertex;
        eng::Vector3 expected;
    };
    const Case cases[] = {
        {0, {3 - 1.0f, 0.07f, 4 + 1.0f}},
        {2, {3 + 1.0f, 0.07f, 4 - 1.0f}},
        // Turned a quarter with the unit: the corner (-2, 0, 2) goes to (2, 0, 2).
        {4, {3 + 2.0f, 0.145f, 4 + 2.0f}},
        {8, {3 - 0.5f, 0.225f, 4 + 0.5f}},
        {12, {50 - 1.0f, 2.07f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertex);
        ExpectNear(v[static_cast<std::size_t>(c.vertex)], c.expected);
    }
    EXPECT_EQ(strayPlan->m_VB_Start, 12);

    // Moving the unit moves its quads; the topology stays as it is.
    const std::vector<int> shadow = Mesh().GetTriangles(0);
    hero->Owner().SetPosition({-2, 0.5f, 0});
    eng::testing::RunFrames(1, kGroundPlanStep);
    // Vertex 8 opens the third quad, size 0.5: x is -2 - 0.5 and z is 0 + 0.5.
    ExpectNear(Mesh().Vertices()[8], {-2 - 0.5f, 0.225f, 0.5f});
    EXPECT_EQ(Mesh().GetTriangles(0), shadow);
}

// Alpha moves by 4 a second, so a full fade takes 16 frames of 1/64 second. A reversed fade
// continues from the alpha it has reached instead of jumping to an end.
TEST_F(GroundPlanTest, HiddenPlansFadeOnRealTimeFromWhereTheyAre) {
    NPlayer* hero = MakeUnit("Hero", {0, 0, 0});
    NGroundPlanInfo* plan = Plan(hero, 1);
    eng::testing::RunFrames(1, kGroundPlanStep);
    EXPECT_EQ(Mesh().Colors()[0].a, 1.0f);

    // The game clock stands: the fade goes on.
    eng::Time::SetTimeScale(0.0f);
    plan->SetRender(false);
    eng::testing::RunFrames(6, kGroundPlanStep);
    // Six frames at four steps each take off 24/64, leaving 0.625.
    EXPECT_FLOAT_EQ(plan->m_Alpha, 1.0f - 24 * kGroundPlanStep);
    plan->SetRender(true);
    eng::testing::RunFrames(3, kGroundPlanStep);
    // Three frames back up add 12/64, which gives 0.8125.
    EXPECT_FLOAT_EQ(plan->m_Alpha, 1.0f - 12 * kGroundPlanStep);
    // The eight vertices are the shadow and the ring: one alpha covers both layers.
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(Mesh().Colors()[static_cast<std::size_t>(k)].a, plan->m_Alpha);
    }
    // Three frames would complete the rise from 0.8125; the other 27 show that alpha stops at 1.
    eng::testing::RunFrames(30, kGroundPlanStep);
    EXPECT_EQ(plan->m_Alpha, 1.0f);
    plan->SetRender(false);
    eng::testing::RunFrames(16, kGroundPlanStep);
    EXPECT_EQ(plan->m_Alpha, 0.0f);
    EXPECT_EQ(Mesh().Colors()[7].a, 0.0f);
}

TEST_F(GroundPlanTest, RemovedPlansLeaveTheMeshAtTheNextRebuild) {
    NPlayer* hero = MakeUnit("Hero", {0, 0, 0});
    NPlayer* enemy = MakeUnit("Enemy", {4, 0, 0});
    Plan(hero, 1);
    NGroundPlanInfo* enemyPlan = Plan(enemy, 2);
    eng::testing::RunFrames(1, kGroundPlanStep);
    m_Plans->DestroyGroundPlan(m_Plans->FindGroundPlanInfo(hero));
    eng::testing::RunFrames(1, kGroundPlanStep);
    // The enemy's quads close the gap: they move from vertex 8 to 0, which puts the ring at 4 to
    // 7.
    EXPECT_EQ(Mesh().Vertices().size(), 8u);
    EXPECT_EQ(enemyPlan->m_VB_Start, 0);
    EXPECT_EQ(Mesh().GetTriangles(2), (std::vector<int>{4, 5, 6, 4, 6, 7}));

    // A unit gone from the field is not drawn; with the last record gone the ground is bare.
    eng::World::DestroyImmediate(&enemy->Owner());
    m_Plans->CreateGroundPlan(MakeUnit("Late", {1, 0, 1}), {0}, {1.0f}, {Rot::None});
    eng::testing::RunFrames(1, kGroundPlanStep);
    EXPECT_FALSE(enemyPlan->Render());
    EXPECT_EQ(Mesh().Vertices().size(), 4u);
    m_Plans->DestroyGroundPlan(enemyPlan);
    // The enemy's record has to go first: it was registered earlier, and only after its removal is
    // the late unit's record at the front.
    m_Plans->DestroyGroundPlan(m_Plans->m_GroundPlanInfoList.front().get());
    eng::testing::RunFrames(1, kGroundPlanStep);
    EXPECT_TRUE(m_Plans->m_GroundPlanInfoList.empty());
    EXPECT_TRUE(Mesh().Vertices().empty());
    EXPECT_TRUE(Mesh().Triangles().empty());
}

TEST_F(GroundPlanTest, AGroundAttachmentStandsOnTheGroundOrHides) {
    eng::SceneObject* carrier = eng::SceneObject::Create("Carrier");
    carrier->SetPosition({2, 3, 1});
    eng::SceneObject* mark = eng::SceneObject::Create("Mark");
    auto* renderer = mark->AddComponent<eng::Renderer>();
    auto* attachment = mark->AddComponent<NGroundAttachment>();
    attachment->m_AttachObj = eng::Ref<eng::SceneObject>(carrier);
    attachment->m_CollideStaticLayer = kGroundMask;
    attachment->m_RayLength = 10.0f;
    attachment->m_Offset = {5, 0.05f, 5};
    eng::testing::RunFrames(1, kGroundPlanStep);
    // Only the height of the offset counts: x and z stay those of the carrier although the offset
    // has 5 on both. The ray of 10 reaches the floor from a height of 3.
    ExpectNear(mark->Position(), {2, 0.05f, 1});
    EXPECT_TRUE(renderer->Enabled());

    carrier->SetPosition({40, 3, 1});
    eng::testing::RunFrames(1, kGroundPlanStep);
    // Past the floor's edge the ray finds nothing, so the mark is hidden and keeps its last
    // position rather than following the carrier.
    EXPECT_FALSE(renderer->Enabled());
    ExpectNear(mark->Position(), {2, 0.05f, 1});
}

}  // namespace
