/*
 * Checks that the shaker and radial blur triggers wait for their delay and then add one effect to
 * the NMainCamera found by its tag. The fixture holds the controller, and Effects() counts its
 * effect list, which is where both triggers deliver. Frames are run by hand with a fixed step, so
 * the tests can name the frame on which a trigger fires.
 */
#include "client/app/NMainCamera.h"
#include "client/app/NMainCameraRadialBlur.h"
#include "client/app/NMainCameraShaker.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

namespace {

// A step that adds up exactly, so a delay is reached on a known frame.
constexpr float kCameraTriggerStep = 0.125f;

class CameraTriggerTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->AddComponent<eng::Camera>()->SetAspect(16.0f / 9.0f);
        m_Controller = object->AddComponent<NMainCamera>();
        eng::testing::RunFrames(1, kCameraTriggerStep);
    }
    void TearDown() override {
        // The time scale is static, so it is put back whatever value a test left behind.
        eng::Time::SetTimeScale(1.0f);
        FrameTest::TearDown();
    }
    size_t Effects() const { return m_Controller->MainCameraEffectList().size(); }
    NMainCamera* m_Controller = nullptr;
};

TEST_F(CameraTriggerTest, TriggersFireOnceOnTheFirstFrameThatBeginsWithTheirDelayCounted) {
    struct Case {
        float delay;
        // The delay over the step: 0.5 / 0.125 = 4 frames without an effect, then the fifth fires.
        // With no delay the first frame fires.
        int framesBefore;  // frames that pass without firing
    };
    for (bool shaker : {true, false}) {
        for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 4}}) {
            SCOPED_TRACE(testing::Message() << (shaker ? "shaker" : "blur") << " delay " << c.delay);
            // The controller is shared by all cases, and the effect of the previous one still has
            // most of its 10 seconds left.
            m_Controller->ClearCameraEff();
            eng::SceneObject* object = eng::SceneObject::Create("Effect");
            if (shaker) {
                auto* trigger = object->AddComponent<NMainCameraShaker>();
                trigger->m_CamShakeDelayTime = c.delay;
                trigger->m_CamShakeDuration = 10.0f;
                trigger->m_CamShakeAmplitude = {0.5f, 0.0f, 0.0f};
                trigger->m_CamShakeFrequency = {2.0f, 0.0f, 0.0f};
            } else {
                auto* trigger = object->AddComponent<NMainCameraRadialBlur>();
                trigger->m_CamRBlurDelayTime = c.delay;
                trigger->m_CamRBlurDuration = 10.0f;
                trigger->m_CamRBlurStrength = 0.5f;
            }
            eng::testing::RunFrames(c.framesBefore, kCameraTriggerStep);
            EXPECT_EQ(Effects(), 0u);
            eng::testing::RunFrames(1, kCameraTriggerStep);
            ASSERT_EQ(Effects(), 1u);
            const NMainCamera::NMainCameraEffect* effect = m_Controller->MainCameraEffectList()[0].get();
            EXPECT_EQ(effect->m_Duration, 10.0f);
            if (shaker) {
                auto* shake = dynamic_cast<const NMainCamera::NMainCameraShake*>(effect);
                ASSERT_NE(shake, nullptr);
                EXPECT_EQ(shake->m_StartAmp, eng::Vector3(0.5f, 0.0f, 0.0f));
                EXPECT_EQ(shake->m_Freq, eng::Vector3(2.0f, 0.0f, 0.0f));
            } else {
                auto* blur = dynamic_cast<const NMainCamera::NMainCameraRadialBlur*>(effect);
                ASSERT_NE(blur, nullptr);
                // Both ratios and the distance are not assigned above, so these are the values the
                // trigger supplies by itself.
                EXPECT_EQ(blur->m_InRatio, 0.1f);
                EXPECT_EQ(blur->m_OutRatio, 0.1f);
                EXPECT_EQ(blur->m_Dist, 1.0f);
                EXPECT_EQ(blur->m_Strength, 0.5f);
            }
            // Once only.
            eng::testing::RunFrames(8, kCameraTriggerStep);
            EXPECT_EQ(Effects(), 1u);
            eng::World::DestroyImmediate(object);
        }
    }
}

TEST_F(CameraTriggerTest, APausedGameHoldsTriggersBack) {
    eng::Time::SetTimeScale(0.0f);
    auto* trigger = eng::SceneObject::Create("Effect")->AddComponent<NMainCameraShaker>();
    trigger->m_CamShakeDelayTime = 0.25f;
    trigger->m_CamShakeDuration = 1.0f;
    // 20 frames would be 2.5 seconds, ten times the delay, if paused time counted.
    eng::testing::RunFrames(20, kCameraTriggerStep);
    EXPECT_EQ(Effects(), 0u);
    eng::Time::SetTimeScale(1.0f);
    // Two frames count the delay of 0.25 and the third fires, so nothing was carried over from the
    // pause.
    eng::testing::RunFrames(3, kCameraTriggerStep);
    EXPECT_EQ(Effects(), 1u);
}

TEST_F(CameraTriggerTest, WithoutAMainCameraTheEffectIsLostForGood) {
    // The camera is looked up by tag when the trigger fires, so removing the tag is enough to hide
    // it.
    m_Controller->Owner().SetTag("Untagged");
    auto* trigger = eng::SceneObject::Create("Effect")->AddComponent<NMainCameraRadialBlur>();
    trigger->m_CamRBlurDuration = 1.0f;
    eng::testing::RunFrames(1, kCameraTriggerStep);
    // The flag drops although no camera was found. That is why restoring the tag below brings no
    // second attempt.
    EXPECT_FALSE(trigger->m_CamRBlurFlag);
    m_Controller->Owner().SetTag("MainCamera");
    eng::testing::RunFrames(4, kCameraTriggerStep);
    EXPECT_EQ(Effects(), 0u);
}

}  // namespace
