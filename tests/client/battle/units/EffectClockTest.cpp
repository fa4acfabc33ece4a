/*
 * Checks which of the engine's clocks an effect reads: the game clock, the unscaled clock, or none
 * at all. An effect learns its updater either from the updater's own start, which hands itself to
 * the effects below it, or by a direct call. The tests then compare GetEngineTime and
 * GetEngineDeltaTime with the engine's clocks after some frames. SetUp registers the content's
 * hooks first, because the effects are expected to find their updater through them.
 */
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/effects/NcEffectBase.h"
#include "client/content/NClientContent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

namespace {

// The content's hooks hand an updater's clock to the effects below it.
class EffectClockTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        NClientContent::Register();
    }
};

TEST_F(EffectClockTest, AtTheVeryStartTheClockReadsJustAboveZero) {
    NcEffectBase* effect = eng::SceneObject::Create("Effect")->AddComponent<NcEffectBase>();
    // The exact zero is a precondition: no frame may run before this line, or the tiny floor
    // checked next would not show.
    ASSERT_EQ(eng::Time::TimeSinceStart(), 0.0);
    EXPECT_FLOAT_EQ(effect->GetEngineTime(), 0.000001f);
}

// Each row builds one effect under a root, with or without an updater, and names the clock it must
// follow.
TEST_F(EffectClockTest, TheUpdaterAndTheTacticalModeChooseTheClock) {
    enum class Clock { Game, Unscaled, Stopped };
    struct Case {
        const char* name;
        bool updater;
        bool active;
        bool forced;
        bool tactical;
        float updaterScale;
        Clock clock;
        // Applies to the delta alone. At double speed a 0.02 s frame gives a delta of 0.04 s,
        // while GetEngineTime still equals the plain unscaled time.
        float deltaFactor;
    };
    // The second row has the tactical mode on and still expects the game clock: the mode stops
    // only an effect whose updater is running and not forced.
    const Case cases[] = {
        {"no updater", false, false, false, false, 1.0f, Clock::Game, 1.0f},
        {"updater not running", true, false, false, true, 1.0f, Clock::Game, 1.0f},
        {"running updater", true, true, false, false, 1.0f, Clock::Unscaled, 1.0f},
        {"held by the tactical mode", true, true, false, true, 1.0f, Clock::Stopped, 0.0f},
        {"forced through the tactical mode", true, true, true, true, 1.0f, Clock::Unscaled, 1.0f},
        {"updater at double speed", true, true, false, false, 2.0f, Clock::Unscaled, 2.0f},
        {"updater scale 0 leaves real time", true, true, false, false, 0.0f, Clock::Unscaled, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the objects and clock readings of the one before.
        eng::testing::ResetEngine();
        eng::SceneObject* root = eng::SceneObject::Create("Effect");
        NcEffectBase* effect = eng::SceneObject::Create("Part", root)->AddComponent<NcEffectBase>();
        if (c.updater) {
            auto* updater = root->AddComponent<NZeroTimeUpdater>();
            updater->m_ForceActive = c.forced;
            updater->SetTimeScale(c.updaterScale);
            if (c.active) {
                updater->StartZeroTimeUpdater();
                ASSERT_EQ(effect->ZeroTimeUpdater(), updater);
            } else {
                // The updater is linked by hand because it was never started, so the row tests a
                // known but idle updater and not a missing one.
                effect->SetZeroTimeUpdater(updater);
            }
        }
        // The mode's own hold of the battle speed is off: the effect's choice of clock is under test.
        auto* tactics = eng::SceneObject::Create("Tactics")->AddComponent<NTacticalSystemGui>();
        tactics->SetEnabled(false);
        tactics->SetTacticalMode(c.tactical);
        // An ultimate's freeze: the game clock runs at a tenth.
        eng::Time::SetTimeScale(0.1f);
        // Thirty frames of 0.02 s make 0.6 s unscaled but only 0.06 s of game time, so the two
        // clocks cannot be mistaken for each other.
        eng::testing::RunFrames(30, 0.02f);

        const float unscaledDelta = eng::Time::UnscaledDeltaTime();
        switch (c.clock) {
            case Clock::Game:
                EXPECT_FLOAT_EQ(effect->GetEngineTime(), static_cast<float>(eng::Time::TimeSinceStart()));
                EXPECT_FLOAT_EQ(effect->GetEngineDeltaTime(), eng::Time::DeltaTime());
                // 0.02 s at a time scale of 0.1.
                EXPECT_NEAR(effect->GetEngineDeltaTime(), 0.002f, 1e-6f);
                break;
            case Clock::Unscaled:
                EXPECT_FLOAT_EQ(effect->GetEngineTime(), static_cast<float>(eng::Time::UnscaledTime()));
                EXPECT_FLOAT_EQ(effect->GetEngineDeltaTime(), unscaledDelta * c.deltaFactor);
                break;
            case Clock::Stopped:
                EXPECT_EQ(effect->GetEngineTime(), 0.0f);
                EXPECT_EQ(effect->GetEngineDeltaTime(), 0.0f);
                break;
        }
    }
}

TEST_F(EffectClockTest, ClearingTheUpdaterGivesItsEffectsBackToTheGameClock) {
    eng::SceneObject* root = eng::SceneObject::Create("Effect");
    auto* updater = root->AddComponent<NZeroTimeUpdater>();
    NcEffectBase* near = root->AddComponent<NcEffectBase>();
    eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", root);
    // An inactive child must be reached as well, both when the updater starts and when it is
    // cleared.
    hidden->SetActive(false);
    NcEffectBase* far = hidden->AddComponent<NcEffectBase>();
    NcEffectBase* outside = eng::SceneObject::Create("Elsewhere")->AddComponent<NcEffectBase>();

    updater->StartZeroTimeUpdater();
    EXPECT_EQ(near->ZeroTimeUpdater(), updater);
    EXPECT_EQ(far->ZeroTimeUpdater(), updater);
    EXPECT_EQ(outside->ZeroTimeUpdater(), nullptr);

    updater->ClearZeroTimeUpdater();
    EXPECT_EQ(near->ZeroTimeUpdater(), nullptr);
    EXPECT_EQ(far->ZeroTimeUpdater(), nullptr);
}

}  // namespace
