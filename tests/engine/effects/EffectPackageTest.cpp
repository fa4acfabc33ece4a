#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/EffectBehaviour.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/VolumetricLineStrip.h"
#include "engine/scene3d/Mesh.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EffectPackageTest : public testsupport::FrameTest {};

TEST_F(EffectPackageTest, SwitchingAnEffectReachesItsSubTreeOnlyWhenRecursive) {
    eng::SceneObject* effect = eng::SceneObject::Create("Effect");
    eng::SceneObject* part = eng::SceneObject::Create("Part", effect);
    eng::SceneObject* spark = eng::SceneObject::Create("Spark", part);
    eng::EffectBehaviour::SetActive(*effect, false, false);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_TRUE(part->ActiveSelf());
    EXPECT_FALSE(spark->ActiveInHierarchy());
    eng::EffectBehaviour::SetActive(*effect, true, false);
    eng::EffectBehaviour::SetActive(*effect, false, true);
    EXPECT_FALSE(part->ActiveSelf());
    EXPECT_FALSE(spark->ActiveSelf());
    eng::EffectBehaviour::SetActive(*effect, true, true);
    EXPECT_TRUE(spark->ActiveInHierarchy());
}

TEST_F(EffectPackageTest, ABoltRunsThroughItsRemainingPathPointsInOrder) {
    eng::SceneObject* effect = eng::SceneObject::Create("Bolt");
    auto* bolt = effect->AddComponent<eng::LightningBolt>();
    std::vector<eng::SceneObject*> points;
    for (int i = 0; i < 3; ++i) {
        points.push_back(eng::SceneObject::Create("Point" + std::to_string(i)));
        points.back()->SetPosition({static_cast<float>(i), 0, 0});
        bolt->AddPathPoint(points.back());
    }
    bolt->AddPathPoint(nullptr);
    EXPECT_EQ(bolt->PathPoints().size(), 3u);
    EXPECT_TRUE(bolt->RemovePathPoint(points[0]));
    EXPECT_FALSE(bolt->RemovePathPoint(points[0]));
    eng::World::DestroyImmediate(points[2]);
    const std::vector<eng::Vector3> path = bolt->PathPositions();
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], (eng::Vector3{1, 0, 0}));
}

TEST_F(EffectPackageTest, AStripBuildsAQuadPerSegmentAndNoMeshBelowTwoPoints) {
    auto* strip = eng::SceneObject::Create("Strip")->AddComponent<eng::VolumetricLineStrip>();
    strip->UpdateLineVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}});
    ASSERT_TRUE(strip->HasMesh());
    const eng::Mesh& mesh = *strip->GetMesh();
    EXPECT_EQ(mesh.Vertices().size(), 6u);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
    EXPECT_TRUE(mesh.Validate().empty());
    EXPECT_EQ(mesh.GetBounds().Max(), (eng::Vector3{1, 0, 2}));
    strip->UpdateLineVertices({{0, 0, 0}});
    EXPECT_FALSE(strip->HasMesh());
    strip->UpdateLineVertices({{0, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(strip->HasMesh());
    strip->RemoveMesh();
    EXPECT_FALSE(strip->HasMesh());
    EXPECT_TRUE(strip->LineVertices().empty());
}

}  // namespace
