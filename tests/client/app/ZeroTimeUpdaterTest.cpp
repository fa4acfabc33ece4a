#include "client/app/NZeroTimeUpdater.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/effects/EffectBehaviour.h"
#include "engine/scene3d/LegacyEmitter.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

// An effect script that counts the rewinds of its clock.
class CountingEffect : public eng::EffectBehaviour {
    ENG_CLASS(CountingEffect, eng::EffectBehaviour)
public:
    void ResetStartTime() override { ++resets; }
    int resets = 0;
};

}  // namespace

ENG_OPERATIONS(CountingEffect)

namespace {

constexpr float kStep = 1.0f / 60.0f;

class ZeroTimeUpdaterTest : public testsupport::ClientTest {
protected:
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        ClientTest::TearDown();
    }
};

// With the game stopped, the legacy parts under a driving updater keep the real clock; at normal speed the
// engine animates them and the updater
// leaves them alone.
TEST_F(ZeroTimeUpdaterTest, LegacyEmittersAndAnimationsFollowTheRealClockWhileTheGameStands) {
    struct Case {
        float timeScale;
        bool driven;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.timeScale);
        eng::Time::SetTimeScale(c.timeScale);
        eng::SceneObject* root = eng::SceneObject::Create("Effect");
        auto* emitter = eng::SceneObject::Create("Sparks", root)->AddComponent<eng::LegacyEmitter>();
        auto* animation = root->AddComponent<eng::Animation>();
        ASSERT_TRUE(animation->AddClip("Spin", 2.0f, true));
        animation->SetClip("Spin");
        ASSERT_TRUE(animation->Play());
        auto* updater = root->AddComponent<NZeroTimeUpdater>();
        updater->StartZeroTimeUpdater();

        eng::testing::RunFrames(180, kStep);  // three seconds of real time
        if (c.driven) {
            EXPECT_NEAR(emitter->Time(), 3.0f, 0.05f);
            // The default clip of 2 s shows the driven time: normalised 1.5, so 3 s into the clip.
            EXPECT_NEAR(animation->LastSampledTime("Spin"), 3.0f, 0.05f);
        } else {
            EXPECT_NEAR(emitter->Time(), 1.5f, 0.05f);  // the game clock alone
        }
        eng::World::Destroy(root);
        eng::testing::RunFrames(1, kStep);
    }
}

TEST_F(ZeroTimeUpdaterTest, ClearingRewindsEveryActiveEffectScriptBelowTheObject) {
    eng::SceneObject* root = eng::SceneObject::Create("Effect");
    auto* own = root->AddComponent<CountingEffect>();
    auto* child = eng::SceneObject::Create("Child", root)->AddComponent<CountingEffect>();
    eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* off = hidden->AddComponent<CountingEffect>();
    auto* updater = root->AddComponent<NZeroTimeUpdater>();

    updater->ClearZeroTimeUpdater();
    EXPECT_EQ(own->resets, 1);
    EXPECT_EQ(child->resets, 1);
    EXPECT_EQ(off->resets, 0);
}

}  // namespace
