/*
 * Checks rotations, scalar helpers, shapes and random draws against small values worked out by
 * hand, so that a change of convention shows up as a wrong number. Rotations are judged by where
 * they send a vector or by comparing quaternions, because one rotation can be written as several
 * Euler triples. The random tests work on the shared generator's state, so they seed it before the
 * draws they compare.
 */
#include "engine/core/Random.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <set>

using eng::Mathf;
using eng::Quaternion;
using eng::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) { return eng::Approximately(a, b, tolerance); }

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // z first: (1,0,0) -> (0,1,0); then x 90: (0,1,0) -> (0,0,1); then y 90: (0,0,1) -> (1,0,0).
    Quaternion q = Quaternion::Euler(90, 90, 90);
    EXPECT_TRUE(Near(q * Vector3(1, 0, 0), Vector3(1, 0, 0)));
    // Left-handed: yawing 90 degrees turns forward to the right.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * eng::Vectors::Forward, eng::Vectors::Right));
    // A positive pitch tips the nose down, not up.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * eng::Vectors::Forward, eng::Vectors::Down));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // The cases take in angles beyond 180, a half turn and a pitch of 89, close to the pole at 90
    // where yaw and roll turn about the same axis and can no longer be told apart.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 270}, {89, 10, 0}, {0, 180, 0}, {300, 5, 120}};
    for (const Vector3& euler : cases) {
        Quaternion q = Quaternion::Euler(euler);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // The rotations are compared, not the angles: (0, 180, 0) may as well come back as (180,
        // 0, 180).
        EXPECT_TRUE(back == q) << euler.x << "," << euler.y << "," << euler.z;
    }
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).EulerAngles(), Vector3(10, 20, 30)));
    // Angles are read back as positive values, so -10 returns as -10 + 360 = 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, 0, 0).EulerAngles(), Vector3(350, 0, 0)));
}

TEST(QuaternionTest, LookRotationSlerpRotateTowardsInverse) {
    Quaternion look = Quaternion::LookRotation({1, 0, 0});
    EXPECT_TRUE(Near(look * eng::Vectors::Forward, Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(look * eng::Vectors::Up, Vector3(0, 1, 0)));
    // A zero direction has no heading and gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation({0, 0, 0}) == Quaternion::Identity());
    // Looking straight up runs along the usual up vector, so their cross product is zero and gives
    // no sideways axis; forward must still land on the target.
    EXPECT_TRUE(Near(Quaternion::LookRotation({0, 1, 0}) * eng::Vectors::Forward, Vector3(0, 1, 0)));

    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b) << "slerp clamps";
    // The third argument is the largest step in degrees: 30 of the 90 between a and b. A step of
    // 500 stops at b and does not swing past it.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 500.0f) == b);
    EXPECT_TRUE(b * Quaternion::Inverse(b) == Quaternion::Identity());
    // A quaternion's dot product with itself is its squared length, so this checks that Euler
    // returns a unit quaternion.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(b, b)), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), Vector3(0, 0, 1)));
    // Opposite vectors have no cross product to serve as the axis; a half turn about any
    // perpendicular axis is right, so only the turned vector is checked.
    EXPECT_TRUE(Near(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), Vector3(-1, 0, 0)));
}

TEST(MathfTest, ScalarHelpers) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // An empty range would divide by zero; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 15), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    // The short way round, with its sign: 10 - 350 = -340, and -340 + 360 = 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // Repeat wraps negatives upwards into the range: -1 + 3 = 2. PingPong turns back at the end: 4
    // is 1 past 3, so it reads 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_TRUE(Near(eng::MoveTowards(Vector3(0, 0, 0), Vector3(10, 0, 0), 4), Vector3(4, 0, 0)));
    // A zero vector has no direction and stays zero, with no division by its length.
    EXPECT_TRUE(Near(eng::Normalized(Vector3(0, 0, 0)), Vector3(0, 0, 0)));
    EXPECT_NEAR(eng::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f, 1e-4f);
}

TEST(ShapesTest, RectBoundsAndColor) {
    eng::Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({0, 0}));
    // The far edge does not belong to the rect: x = 10 is outside a width of 10 from 0, and rects
    // that only share that edge do not overlap.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    eng::Bounds b = eng::Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
    // The box starts as -1 to 1 on each axis; taking in x = 3 moves only the x maximum, which
    // gives (3, 1, 1).
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(b.Max(), Vector3(3, 1, 1)));
    EXPECT_TRUE(b.Contains({2.5f, 0, 0}));
    // Unlike rects, boxes that touch in a single corner do intersect.
    EXPECT_TRUE(b.Intersects(eng::Bounds::FromMinMax({3, 1, 1}, {4, 4, 4})));
    // The nearest point of the box is (3, 0, 0), so the squared distance is 2 * 2 = 4.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4.0f);
    EXPECT_EQ(eng::Color::Lerp(eng::Color::Black(), eng::Color::White(), 0.5f), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(eng::Color::FromBytes(255, 0, 51).b, 0.2f);
}

TEST(RandomTest, SeedRepeatsAndBoundsHold) {
    eng::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(eng::Random::Range(0, 1000));
    }
    eng::Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(eng::Random::Range(0, 1000), first[i]);
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = eng::Random::Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2) << "the upper bound is never drawn";
        seen.insert(value);
        float real = eng::Random::Range(1.0f, 2.0f);
        ASSERT_GE(real, 1.0f);
        ASSERT_LE(real, 2.0f);
    }
    // All four values from -2 to 1 turned up, so the lower bound can be drawn as well.
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    EXPECT_EQ(eng::Random::Range(5, 1), 5);
    EXPECT_LE(eng::Magnitude(eng::Random::InsideUnitSphere()), 1.0f);
}

// A side generator takes nothing from the shared one; it follows the shared seed, starting again on a new
// seed but running on when a battle gives the same seed again; two salts give two sequences.
TEST(RandomTest, ASideStreamFollowsTheSeedAndLeavesTheSharedSequence) {
    const auto draws = [](auto&& draw) {
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) {
            values.push_back(draw());
        }
        return values;
    };
    // The range is wide so that two different sequences of eight draws will hardly match by
    // chance.
    const auto shared = [] { return eng::Random::Range(0, 1 << 30); };
    eng::Random::InitState(5);
    // The baseline: what the shared generator gives for seed 5 when no side stream draws in
    // between.
    const std::vector<int> untouched = draws(shared);

    eng::RandomStream stream(1);
    eng::RandomStream other(2);
    const auto side = [&stream] { return stream.Range(0, 1 << 30); };
    eng::Random::InitState(5);
    const std::vector<int> first = draws(side);
    EXPECT_NE(draws([&other] { return other.Range(0, 1 << 30); }), first);
    // Sixteen side draws have happened since the seed was set, yet the shared sequence still
    // starts at its first value.
    EXPECT_EQ(draws(shared), untouched);
    eng::Random::InitState(5);
    const std::vector<int> runningOn = draws(side);
    EXPECT_NE(runningOn, first) << "the same seed again leaves the stream running";
    // Moving to seed 6 and drawing from it makes the following 5 a change of seed, so the stream
    // starts over and does not run on.
    eng::Random::InitState(6);
    EXPECT_NE(draws(side), first);
    eng::Random::InitState(5);
    EXPECT_EQ(draws(side), first) << "a new seed starts it again";
    EXPECT_EQ(stream.Range(3, 3), 3);
}

}  // namespace
