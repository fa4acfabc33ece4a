/*
 * Plays audio and video on scene objects and checks their state after a counted number of frames,
 * so that each expected position is frames times step. The fixture swaps in a recording audio
 * backend for the length of a test, and calls to it are read back as lines of text. Clips are made
 * in code with a given length, and loading is set by a frame count or a failure flag.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

using eng::AudioClip;
using eng::AudioDataLoadState;
using eng::AudioSource;
using eng::SceneObject;
using ::testing::ElementsAre;

namespace {

class MediaTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        // Taken before the move gives the backend away; AudioSystem owns it until TearDown, so
        // this pointer must not be used after that.
        m_Backend = backend.get();
        m_Previous = eng::AudioSystem::SetBackend(std::move(backend));
    }
    void TearDown() override {
        eng::AudioSystem::SetBackend(std::move(m_Previous));
        FrameTest::TearDown();
    }
    eng::RecordingAudioBackend* m_Backend = nullptr;
    std::unique_ptr<eng::AudioBackend> m_Previous;
};

TEST_F(MediaTest, SourcePlaysForTheClipLengthOnRealTime) {
    AudioSource* source = SceneObject::Create("sound")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Sfx_Click", 0.5f));
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    eng::Time::SetTimeScale(0.0f);
    // 20 frames of 0.02 s are 0.4 s of a 0.5 s clip; the 6 after them reach 0.52 s, past its end.
    eng::testing::RunFrames(20, 0.02f);
    EXPECT_NEAR(source->Time(), 0.4f, 1e-3f) << "a paused game does not hold sound";
    eng::testing::RunFrames(6, 0.02f);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Play();
    // 30 frames are 0.6 s: once round the 0.5 s clip and 0.1 s into the second pass.
    eng::testing::RunFrames(30, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1f, 1e-3f);
    source->Stop();
    // The first play ran out by itself and leaves no stop line; only the call to Stop does.
    EXPECT_THAT(m_Backend->Events(),
                ElementsAre("play Sfx_Click volume 0.50 pitch 1.00", "play Sfx_Click volume 0.50 pitch 1.00 loop",
                            "stop Sfx_Click"));
}

TEST_F(MediaTest, ClipDataLoadsOverFramesOrFails) {
    auto clip = AudioClip::Create("Bgm", 3.0f, false);
    clip->SetLoadFrames(3);
    AudioSource* source = SceneObject::Create("music")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing plays before the data is loaded";
    clip->LoadAudioData();
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loading);
    eng::testing::RunFrames(2);
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loading);
    eng::testing::RunFrames(1);
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);

    auto broken = AudioClip::Create("Broken", 1.0f, false);
    broken->SetFailsToLoad(true);
    broken->LoadAudioData();
    eng::testing::RunFrames(1);
    EXPECT_EQ(broken->LoadState(), AudioDataLoadState::Failed);
}

TEST_F(MediaTest, VideoPreparesPlaysItsLengthAndReportsTheEndOnce) {
    auto* player = SceneObject::Create("logo")->AddComponent<eng::VideoPlayer>();
    player->SetClip({"Logo", 1.0f});
    int ends = 0;
    player->AddLoopPointReachedListener([&](eng::VideoPlayer&) { ++ends; });
    player->Play();
    EXPECT_FALSE(player->IsPlaying()) << "preparing";
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_TRUE(player->IsPlaying());
    // The frame before this one ended the preparing. Nine more give 0.9 s of the 1 s clip, and the
    // tenth ends it.
    eng::testing::RunFrames(9, 0.1f);
    EXPECT_TRUE(player->IsPlaying());
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_EQ(ends, 1);
    player->SetDirectAudioMute(0, true);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FALSE(player->GetDirectAudioMute(1));
}

}  // namespace
