#include "client/battle/units/trails/NWeaponTrail.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class WeaponTrailTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Trail");
        object->AddComponent<eng::MeshFilter>();
        m_Trail = object->AddComponent<NWeaponTrail>();
        eng::testing::RunFrames(1);
        ASSERT_TRUE(m_Trail->mesh);
    }

    void SampleAt(const eng::Vector3& where, float t) {
        m_Trail->Owner().SetPosition(where);
        m_Trail->Itterate(t);
    }

    NWeaponTrail* m_Trail = nullptr;
};

using testsupport::ExpectNear;

TEST_F(WeaponTrailTest, TheStripHasTwoVerticesPerSectionFadingWithAge) {
    SampleAt({0, 0, 0}, 0.0f);
    SampleAt({1, 0, 0}, 0.5f);
    SampleAt({2, 0, 0}, 1.0f);
    // Closer than the minimum distance to the newest sample: no section.
    SampleAt({2.05f, 0, 0}, 1.1f);
    ASSERT_EQ(m_Trail->sections.size(), 3u);

    // The strip is built in the trail object's own space.
    m_Trail->Owner().SetPosition({10, 0, 0});
    m_Trail->UpdateTrail(1.0f, 0.0f);
    const eng::Mesh& mesh = *m_Trail->mesh;
    ASSERT_EQ(mesh.Vertices().size(), 6u);
    struct Row {
        float x;
        float u;
        float alpha;
    };
    const Row rows[] = {{2, 0.0f, 1.0f}, {1, 0.25f, 0.75f}, {0, 0.5f, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(mesh.Vertices()[2 * i], {rows[i].x - 10, 1, 0});
        ExpectNear(mesh.Vertices()[2 * i + 1], {rows[i].x - 10, 2, 0});
        EXPECT_NEAR(mesh.Uv()[2 * i].x, rows[i].u, 1e-5f);
        EXPECT_EQ(mesh.Uv()[2 * i].y, 0.0f);
        EXPECT_EQ(mesh.Uv()[2 * i + 1].y, 1.0f);
        EXPECT_NEAR(mesh.Colors()[2 * i].a, rows[i].alpha, 1e-5f);
        EXPECT_NEAR(mesh.Colors()[2 * i + 1].a, rows[i].alpha, 1e-5f);
    }
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));

    // Past their life time the two oldest go; one section draws nothing and, with no trail running,
    // the trail stops.
    m_Trail->UpdateTrail(2.6f, 0.0f);
    EXPECT_EQ(m_Trail->sections.size(), 1u);
    EXPECT_TRUE(m_Trail->mesh->Vertices().empty());
    EXPECT_EQ(m_Trail->time, 0.0f);
}

TEST_F(WeaponTrailTest, EachFrameSamplesTheNodesPathAFewMillisecondsApart) {
    eng::SceneObject* node = eng::SceneObject::Create("Weapon");
    m_Trail->m_AttackNode = eng::Ref<eng::SceneObject>(node);
    m_Trail->lastPosition = {0, 0, 0};
    // 3.3 per frame: each 3 ms step of the 33 ms window moves 0.3, more than the minimum distance.
    constexpr int kFrames = 10;
    for (int frame = 1; frame <= kFrames; ++frame) {
        node->SetPosition({3.3f * static_cast<float>(frame), 0, 0});
        eng::testing::RunFrames(1);
    }
    // 11 steps per window, the remainder carried from frame to frame.
    const int expected = static_cast<int>(std::lround(kFrames * m_Trail->tm / m_Trail->animationIncrement));
    EXPECT_NEAR(static_cast<int>(m_Trail->sections.size()), expected, 1);
    ExpectNear(m_Trail->sections.front().point, node->Position());
    EXPECT_NEAR(m_Trail->sections.back().point.x, 0.3f, 0.05f);
    EXPECT_LE(m_Trail->sections.front().time, static_cast<float>(eng::Time::TimeSinceStart()) + 1e-4f);
    // The trail object ends the frame on the node.
    ExpectNear(m_Trail->Owner().Position(), node->Position());
    EXPECT_EQ(m_Trail->mesh->Vertices().size(), m_Trail->sections.size() * 2);
}

TEST_F(WeaponTrailTest, AStillNodeAddsNothingAndItsTrailExpiresThenFadesOut) {
    eng::SceneObject* node = eng::SceneObject::Create("Weapon");
    m_Trail->m_AttackNode = eng::Ref<eng::SceneObject>(node);
    m_Trail->StartTrail(2.0f, 0.5f, {0, 0, 0}, {0, 0, 0});
    for (int frame = 1; frame <= 5; ++frame) {
        node->SetPosition({1.0f * static_cast<float>(frame), 0, 0});
        eng::testing::RunFrames(1);
    }
    const std::size_t moved = m_Trail->sections.size();
    ASSERT_GT(moved, 2u);
    eng::testing::RunFrames(30);
    EXPECT_EQ(m_Trail->sections.size(), moved);
    eng::testing::RunFrames(120);
    EXPECT_LE(m_Trail->sections.size(), 1u);
    EXPECT_TRUE(m_Trail->mesh->Vertices().empty());
    // A running trail keeps its life time; once it fades out with nothing left, it stops.
    EXPECT_FLOAT_EQ(m_Trail->time, 2.0f);
    m_Trail->FadeOut(0.5f);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Trail->time, 0.0f);
}

TEST_F(WeaponTrailTest, StartAndSetTimeSetTheLifeTimeAndItsTween) {
    m_Trail->SetTime(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(m_Trail->time, 0.0f);
    m_Trail->StartTrail(2.0f, 0.5f, {0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(m_Trail->time, 0.01f);
    EXPECT_FLOAT_EQ(m_Trail->timeTransitionSpeed, 4.0f);
    EXPECT_TRUE(m_Trail->m_ProcTrail);
    m_Trail->UpdateTrail(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(m_Trail->time, 1.01f);
    m_Trail->UpdateTrail(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(m_Trail->time, 2.0f);

    // A fade-in of no length shows the trail whole at once, even on a frame of no time.
    m_Trail->SetTime(0.0f, 0.0f, 1.0f);
    m_Trail->StartTrail(2.0f, 0.0f, {0, 0, 0}, {0, 0, 0});
    m_Trail->UpdateTrail(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(m_Trail->time, 2.0f);

    // A fade-out of no length shrinks the trail at 1 per second.
    SampleAt({0, 0, 0}, 0.0f);
    SampleAt({1, 0, 0}, 0.1f);
    m_Trail->FadeOut(0.0f);
    EXPECT_FALSE(m_Trail->m_ProcTrail);
    m_Trail->UpdateTrail(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(m_Trail->time, 1.5f);
}

}  // namespace
