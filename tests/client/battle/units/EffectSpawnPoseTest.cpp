/*
 * Checks two adjustments that effects make to their own transform once they are in the scene: a
 * random extra turn and a scale that undoes the mirroring of the unit above. Each test sets the
 * pose, adds the component, runs a single frame for it to act, and then reads the transform back.
 */
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NcRotationRand.h"
#include "client/battle/units/effects/SetSpawnIgnoreScale.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EffectSpawnPoseTest : public testsupport::FrameTest {};

TEST_F(EffectSpawnPoseTest, ARandomStartTurnStaysWithinItsRangeAndRepeatsWithTheSeed) {
    auto spawn = [](std::uint32_t seed) {
        // Seeding inside the helper makes each call draw from the same start, which the repeat
        // check at the end relies on.
        eng::Random::InitState(seed);
        eng::SceneObject* effect = eng::SceneObject::Create("Effect");
        effect->SetEulerAngles({0.0f, 30.0f, 0.0f});
        auto* turn = effect->AddComponent<NcRotationRand>();
        // Only y has a span; x and z run from 0 to 0 and stay unturned.
        turn->m_MinDgree = {0.0f, 10.0f, 0.0f};
        turn->m_MaxDgree = {0.0f, 50.0f, 0.0f};
        eng::testing::RunFrames(1);
        return effect->EulerAngles().y;
    };
    const float first = spawn(7);
    // The turn is added to the starting 30 degrees: 30 + 10 = 40 at the least and 30 + 50 = 80 at
    // the most.
    EXPECT_GE(first, 40.0f - 1e-3f);
    EXPECT_LE(first, 80.0f + 1e-3f);
    EXPECT_FLOAT_EQ(spawn(7), first);
}

TEST_F(EffectSpawnPoseTest, APartUnderAMirroredUnitTurnsItsScaleBack) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored unit" : "unit facing its own way");
        eng::testing::ResetEngine();
        eng::SceneObject* unitObject = eng::SceneObject::Create("Unit");
        auto* unit = unitObject->AddComponent<NPlayer>();
        unit->BuildPlayer(std::make_shared<NCardInstance>(), mirrored, nullptr, false);
        eng::SceneObject* effect = eng::SceneObject::Create("Effect", unitObject);
        // The part sits two levels below the unit, so the component has to look past its direct
        // parent to learn of the mirroring.
        eng::SceneObject* part = eng::SceneObject::Create("Part", effect);
        part->SetLocalScale({2.0f, 1.0f, 1.0f});
        part->AddComponent<SetSpawnIgnoreScale>();
        eng::testing::RunFrames(1);
        // Only the sign of x changes, from 2 to -2; the size stays, and so does y.
        EXPECT_FLOAT_EQ(part->LocalScale().x, mirrored ? -2.0f : 2.0f);
        EXPECT_FLOAT_EQ(part->LocalScale().y, 1.0f);
    }
}

}  // namespace
