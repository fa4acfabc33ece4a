/*
 * Drives the audio manager through its public calls and checks the result in three places: the
 * returned source, the recorded play events and the manager's own lists. Time moves only when a
 * test runs frames, at 60 to the second, so waits and timeouts are written as frame counts on
 * either side of a limit. A null return can mean a refusal or a clip that is still loading, which
 * is why many tests also count plays. The last fixture leaves the shared setup aside and starts
 * from the client's first scene.
 */
#include "client/app/NAudioTracer.h"
#include "client/base/NDestory.h"
#include "client/content/NClientContent.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/client/audio/AudioFixture.h"

#include <gtest/gtest.h>

namespace {

using audiotest::AudioTest;
using Kind = NAudioManager::AudioKind;

const eng::Vector3 kOrigin(0.0f);

// The second call comes 0.3 s after the first and is refused; the third comes at 1 s and plays
// although the first copy of the 2 s clip is still sounding. The wait is thus shorter than the
// clip, and both copies are listed at the end.
TEST_F(AudioTest, TheSameClipFromOneCallerWaitsForItsFirstCopy) {
    auto clip = eng::AudioClip::Create("Se_Click", 2.0f);
    EXPECT_NE(m_Manager->Play(clip, kOrigin, "Button", Kind::oneshot), nullptr);
    eng::testing::RunFrames(18);  // 0.3 s
    EXPECT_EQ(m_Manager->Play(clip, kOrigin, "Button", Kind::oneshot), nullptr);
    eng::testing::RunFrames(42);  // 1 s in all
    EXPECT_NE(m_Manager->Play(clip, kOrigin, "Button", Kind::oneshot), nullptr);
    EXPECT_EQ(PlayCount("Se_Click"), 2);
    EXPECT_EQ(m_Manager->m_Audios.size(), 2u);
}

// Four calls in the same instant give three plays: UnitA, UnitB and the first unnamed one. The
// empty name becomes NoName in the object's name, so the second unnamed call meets the first one's
// entry.
TEST_F(AudioTest, TheRepeatRuleIsPerCallerAndUnnamedCallersShareIt) {
    auto clip = eng::AudioClip::Create("Se_Hit", 2.0f);
    EXPECT_NE(m_Manager->Play(clip, kOrigin, "UnitA", Kind::oneshot), nullptr);
    EXPECT_NE(m_Manager->Play(clip, kOrigin, "UnitB", Kind::oneshot), nullptr);
    EXPECT_NE(m_Manager->Play(clip, kOrigin, "", Kind::oneshot), nullptr);
    EXPECT_EQ(m_Manager->Play(clip, kOrigin, "", Kind::oneshot), nullptr);
    EXPECT_EQ(PlayCount("Se_Hit"), 3);
    EXPECT_TRUE(eng::World::Get().Find("Audio-oneshot:NoName-Se_Hit"));
    EXPECT_TRUE(eng::World::Get().Find("Audio-oneshot:UnitA-Se_Hit"));
}

// Destroying the source component leaves its object and tracer in place. The name stays refused
// even with a wait of 0, while another caller's name is free.
TEST_F(AudioTest, ATracerWithoutItsSourceRefusesTheName) {
    auto clip = eng::AudioClip::Create("Se_Gone", 2.0f);
    eng::AudioSource* source = m_Manager->Play(clip, kOrigin, "Unit", Kind::oneshot);
    ASSERT_NE(source, nullptr);
    // Immediate, so that the source is gone before the next line without a frame in which the
    // tracer could react.
    eng::World::DestroyImmediate(source);
    EXPECT_FALSE(m_Manager->CanPlayAudio("Audio-oneshot:Unit-Se_Gone", 0.0f));
    EXPECT_TRUE(m_Manager->CanPlayAudio("Audio-oneshot:Other-Se_Gone", 0.8f));
}

// The one-shot returns null and reaches no backend, while music started under the same flag plays.
TEST_F(AudioTest, SkipSoundSilencesOneShotsButNotMusic) {
    m_Manager->SetSkipSound(true);
    EXPECT_EQ(m_Manager->Play(eng::AudioClip::Create("Se_A", 1.0f), kOrigin, "X", Kind::oneshot), nullptr);
    EXPECT_NE(m_Manager->PlayMusic(eng::AudioClip::Create("Bgm_Lobby", 60.0f)), nullptr);
    EXPECT_EQ(PlayCount("Se_A"), 0);
    EXPECT_EQ(PlayCount("Bgm_Lobby"), 1);
}

// The kind picks both the tag and the volume setting: voice reads the voice volume, and loop
// counts as music, so the music mute brings it to 0. The object's name does not follow the kind
// and begins with Audio-oneshot for all three.
TEST_F(AudioTest, OneShotSourcesCarryKindTagVolumeAndPriority) {
    NConfigManager::SetVolumeEffect(0.4f);
    NConfigManager::SetVolumeVoice(0.9f);
    NConfigManager::SetMuteMusic(true);
    struct Case {
        Kind kind;
        std::string_view tag;
        float volume;
    };
    const Case cases[] = {{Kind::oneshot, "Audio-oneshot", 0.4f},
                          {Kind::voice, "Audio-voice", 0.9f},
                          {Kind::loop, "Audio-loop", 0.0f}};
    for (const Case& c : cases) {
        auto clip = eng::AudioClip::Create("Clip" + std::string(c.tag), 1.0f);
        eng::AudioSource* source = m_Manager->Play(clip, eng::Vector3(1.0f, 2.0f, 3.0f), 1.5f, "K", c.kind);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->Owner().Tag(), c.tag);
        EXPECT_FLOAT_EQ(source->Volume(), c.volume);
        EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
        EXPECT_EQ(source->Priority(), 126);
        EXPECT_EQ(source->Owner().Position(), eng::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(source->Owner().IsPersistent());
        EXPECT_TRUE(source->Owner().Name().starts_with("Audio-oneshot:K-"));
    }
}

// Given an object instead of a position, the sound becomes its child and takes its place. Unlike a
// sound at a position it must not make anything persistent, since that would carry the unit into
// the next scene.
TEST_F(AudioTest, ASoundOnAnEmitterFollowsItAndEndsWithIt) {
    eng::SceneObject* unit = eng::SceneObject::Create("Unit");
    unit->SetPosition(eng::Vector3(5.0f, 0.0f, 0.0f));
    eng::AudioSource* source =
        m_Manager->Play(eng::AudioClip::Create("Se_Step", 3.0f), unit, "Unit", Kind::oneshot);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Owner().Parent(), unit);
    EXPECT_EQ(source->Owner().Position(), eng::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_FALSE(unit->IsPersistent());
    eng::World::Destroy(unit);
    // Destroy takes effect with the frame; the child sound goes with the unit and its tracer
    // leaves the manager's list.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Manager->m_Audios.empty());
}

TEST_F(AudioTest, AOneShotEndsOnRealTimeWhileTheGameIsPaused) {
    eng::Time::SetTimeScale(0.0f);
    eng::AudioSource* source =
        m_Manager->Play(eng::AudioClip::Create("Se_Long", 2.0f), kOrigin, "X", Kind::oneshot);
    ASSERT_NE(source, nullptr);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    eng::Ref<eng::SceneObject> object(&source->Owner());
    ASSERT_NE(object->GetComponent<NDestory>(), nullptr);
    // The 2 s clip still has its object at 2.1 s and has lost it at 2.3 s, so the removal comes a
    // little after the clip's end. With the time scale at 0, a countdown on game time would not
    // finish.
    eng::testing::RunFrames(126);  // 2.1 s
    EXPECT_TRUE(object);
    eng::testing::RunFrames(12);  // 2.3 s
    EXPECT_FALSE(object);
    EXPECT_TRUE(m_Manager->m_Audios.empty());
}

// Null here means not yet: the call has started the load, and the sound follows on a later frame
// under the usual name. Callers therefore cannot take null as proof that nothing will play.
TEST_F(AudioTest, AnUnloadedClipPlaysWhenItsDataArrives) {
    auto clip = eng::AudioClip::Create("Se_Late", 1.0f, false);
    clip->SetLoadFrames(3);
    EXPECT_EQ(m_Manager->Play(clip, kOrigin, "X", Kind::oneshot), nullptr);
    EXPECT_EQ(clip->LoadState(), eng::AudioDataLoadState::Loading);
    EXPECT_TRUE(eng::testing::RunUntil([&] { return PlayCount("Se_Late") == 1; }, 10));
    EXPECT_TRUE(eng::World::Get().Find("Audio-oneshot:X-Se_Late"));
}

// One clip fails and the other needs 400 frames. After 320 frames, about 5.3 s, both waiting tasks
// are gone. The slow clip finishes loading by frame 420, but nobody waits for it any more and it
// stays silent.
TEST_F(AudioTest, ALoadingWaitGivesUpOnFailureAndAfterFiveSeconds) {
    auto failing = eng::AudioClip::Create("Se_Broken", 1.0f, false);
    failing->SetFailsToLoad(true);
    auto slow = eng::AudioClip::Create("Se_Slow", 1.0f, false);
    slow->SetLoadFrames(400);  // 6.7 s
    m_Manager->Play(failing, kOrigin, "X", Kind::oneshot);
    m_Manager->Play(slow, kOrigin, "X", Kind::oneshot);
    eng::testing::RunFrames(320);
    EXPECT_EQ(m_Manager->TaskCount(), 0u);
    eng::testing::RunFrames(100);
    EXPECT_EQ(slow->LoadState(), eng::AudioDataLoadState::Loaded);
    EXPECT_EQ(PlayCount("Se_Broken") + PlayCount("Se_Slow"), 0);
}

// The ready clip waits behind the head of the queue even though it could play at once. A failed
// entry is dropped without a sound and does not block those after it. The last entry was pushed
// with an object, so its sound ends up as that object's child.
TEST_F(AudioTest, TheClipLoadQueueServesOneEntryAtATime) {
    auto first = eng::AudioClip::Create("Se_First", 1.0f, false);
    first->SetLoadFrames(5);
    auto broken = eng::AudioClip::Create("Se_Broken", 1.0f, false);
    broken->SetFailsToLoad(true);
    auto ready = eng::AudioClip::Create("Se_Ready", 1.0f);
    eng::SceneObject* emitter = eng::SceneObject::Create("Emitter");
    m_Manager->PushAudioClipLoad(first, kOrigin, 1.0f, "Q");
    m_Manager->PushAudioClipLoad(broken, kOrigin, 1.0f, "Q");
    m_Manager->PushAudioClipLoad(ready, emitter, 1.0f, "Q");
    eng::testing::RunFrames(3);
    EXPECT_EQ(PlayCount("Se_Ready"), 0);  // held behind the loading head
    EXPECT_TRUE(eng::testing::RunUntil([&] { return m_Manager->m_AudioClipLoadList.empty(); }, 30));
    EXPECT_EQ(PlayCount("Se_First"), 1);
    EXPECT_EQ(PlayCount("Se_Broken"), 0);
    EXPECT_EQ(PlayCount("Se_Ready"), 1);
    EXPECT_NE(emitter->FindChild("Audio-oneshot:Q-Se_Ready"), nullptr);
}

// Brackets the five-second limit: 290 frames are about 4.8 s and the entry is still queued, 310
// are about 5.2 s and it is gone. The clip itself would need 10 s.
TEST_F(AudioTest, AQueuedClipStillLoadingAfterFiveSecondsIsDropped) {
    auto slow = eng::AudioClip::Create("Se_Slow", 1.0f, false);
    slow->SetLoadFrames(600);
    m_Manager->PushAudioClipLoad(slow, kOrigin, 1.0f, "Q");
    eng::testing::RunFrames(290);
    EXPECT_EQ(m_Manager->m_AudioClipLoadList.size(), 1u);
    eng::testing::RunFrames(20);
    EXPECT_TRUE(m_Manager->m_AudioClipLoadList.empty());
}

// A channel remembers its clip until it is stopped with true. Asking for the same clip again
// returns null and changes nothing, not even the pitch, and that also holds while the channel is
// merely stopped.
TEST_F(AudioTest, AChannelKeepsItsMusicAndReplayRestartsIt) {
    auto bgm = eng::AudioClip::Create("Bgm_Title", 60.0f);
    eng::AudioSource* source = m_Manager->PlayMusic(bgm, 0, 0.1f, 1.0f);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Priority(), 0);
    // The default music volume; the 0.1 passed above does not show in it.
    EXPECT_FLOAT_EQ(source->Volume(), 0.55f);
    EXPECT_EQ(source->Owner().Tag(), "Audio-loop");
    EXPECT_EQ(m_Manager->PlayMusic(bgm, 0, 1.0f, 2.0f), nullptr);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    m_Manager->StopMusic(0, false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(m_Manager->PlayMusic(bgm, 0, 1.0f, 1.0f), nullptr);
    // After a plain stop this is what starts the same clip again, hence the second play event.
    m_Manager->ReplayMusic(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(PlayCount("Bgm_Title"), 2);

    auto other = eng::AudioClip::Create("Bgm_Lobby", 60.0f);
    // Another clip is taken over by the channel's existing source, so pointers to it stay good
    // across a change of music.
    EXPECT_EQ(m_Manager->PlayMusic(other, 0, 1.0f, 1.0f), source);
    m_Manager->StopMusic(0, true);
    EXPECT_EQ(m_Manager->mAudioSources.count(0), 0u);
    m_Manager->ReplayMusic(0);  // nothing left to replay
    // Channel 5 was never used. This call and the one before it only have to return without harm.
    m_Manager->StopMusic(5, false);
}

// Volumes are checked on sources that already play: each change of a setting must reach them
// without a new call to the manager. Ambience follows the music setting, not the effect setting.
TEST_F(AudioTest, MutedMusicStartsSilentAndFollowsTheSetting) {
    NConfigManager::SetMuteMusic(true);
    eng::AudioSource* music = m_Manager->PlayMusic(eng::AudioClip::Create("Bgm_Battle", 60.0f));
    eng::AudioSource* amb = m_Manager->PlayAmb(eng::AudioClip::Create("Amb_Wind", 60.0f), 1, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(amb->Volume(), 0.0f);
    NConfigManager::SetMuteMusic(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.55f);
    EXPECT_FLOAT_EQ(amb->Volume(), 0.55f);
    NConfigManager::SetVolumeMusic(0.2f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);

    eng::AudioSource* effect =
        m_Manager->Play(eng::AudioClip::Create("Se_A", 5.0f), kOrigin, "X", Kind::oneshot);
    NConfigManager::SetMuteEffect(true);
    EXPECT_FLOAT_EQ(effect->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    // Stops both looping channels, music and ambience, and leaves the one-shot running.
    m_Manager->StopAudioAll(Kind::loop);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(amb->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(AudioTest, AmbienceEndsWithItsSceneAndMusicCarriesOver) {
    eng::SceneManager::Register("Scenes/Next", [](eng::Scene&) {});
    // The manager has to outlive the scene change, because the test calls it again afterwards.
    m_Manager->Owner().DontDestroyOnLoad();
    eng::AudioSource* music = m_Manager->PlayMusic(eng::AudioClip::Create("Bgm_Town", 60.0f));
    eng::AudioSource* amb = m_Manager->PlayAmb(eng::AudioClip::Create("Amb_Town", 60.0f), 1, 1.0f, 1.0f);
    eng::Ref<eng::AudioSource> musicRef(music);
    eng::Ref<eng::AudioSource> ambRef(amb);
    eng::SceneManager::LoadScene("Scenes/Next");
    eng::testing::RunFrames(2);
    EXPECT_TRUE(musicRef);
    EXPECT_FALSE(ambRef);
    // The same clip on the same channel would be refused if the channel still counted as taken. A
    // new source shows that the one lost with its scene no longer blocks it.
    eng::AudioSource* again = m_Manager->PlayAmb(eng::AudioClip::Create("Amb_Town", 60.0f), 1, 1.0f, 1.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsPlaying());
}

// The path overloads need an AssetLoader in the world. A played clip stays in its cache, and a
// path without a clip or an empty path gives null.
TEST_F(AudioTest, ClipsByPathComeThroughTheLoader) {
    eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
    eng::AudioClip::Register("bundle/sound/Se_Coin.wav", eng::AudioClip::Create("Se_Coin", 1.0f));
    eng::AudioClip::Register("bundle/sound/Bgm_Shop.wav", eng::AudioClip::Create("Bgm_Shop", 60.0f));
    eng::AudioSource* effect = m_Manager->Play("bundle/sound/Se_Coin.wav", kOrigin, "Shop", 1.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner().Tag(), "Audio-oneshot");
    EXPECT_NE(m_Manager->PlayMusic("bundle/sound/Bgm_Shop.wav", 0, 1.0f, 1.0f), nullptr);
    EXPECT_NE(AssetLoader::GetCaching<eng::AudioClip>("bundle/sound/Se_Coin.wav"), nullptr);
    EXPECT_EQ(m_Manager->Play("bundle/sound/Missing.wav", kOrigin, "Shop", 1.0f), nullptr);
    EXPECT_EQ(m_Manager->Play("", kOrigin, "Shop", 1.0f), nullptr);
}

TEST_F(AudioTest, TheManagerClearsItsInstanceAndTracersWhenDestroyed) {
    m_Manager->Play(eng::AudioClip::Create("Se_A", 5.0f), kOrigin, "X", Kind::oneshot);
    EXPECT_TRUE(NAudioManager::sm_Instance);
    eng::World::Destroy(&m_Manager->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NAudioManager::sm_Instance);
    // The sound plays on without a manager, and its tracer finds no list to leave.
    EXPECT_TRUE(eng::World::Get().Find("Audio-oneshot:X-Se_A"));
    // The setting changes with a sound still alive and no manager left to pass it on; the call
    // must simply return.
    NConfigManager::SetMuteEffect(true);
}

}  // namespace

namespace {

// Built on the plain frame fixture because AudioTest creates a manager itself, which would satisfy
// the checks below without the startup scene doing anything.
class StartupAudioTest : public testsupport::FrameTest {};

TEST_F(StartupAudioTest, TheFirstSceneCarriesTheSettingsAndTheAudioManagerThroughTheRun) {
    NClientContent::Register();
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    // Loading takes frames, so the test waits up to 30 of them for the scene to become active; the
    // managers are looked at only after that.
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "sceneLogo"; }, 30));
    EXPECT_TRUE(NConfigManager::sm_Instance);
    ASSERT_TRUE(NAudioManager::sm_Instance);
    EXPECT_TRUE(NAudioManager::sm_Instance->Owner().IsPersistent());
}

}  // namespace
