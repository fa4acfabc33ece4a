/*
 * Tests the small components that make or adjust sounds on scene objects: one that plays on a
 * trigger, one that scales a source's volume by the settings, and one that removes its object
 * after a time. Triggers are called directly as methods, and the sounds then pass through the
 * audio manager, so its rule against quick repeats by one caller applies here too. The caller is
 * the object's name, which is why tests rename objects between plays.
 */
#include "client/base/NAutoDestroy.h"
#include "client/app/NPlaySound.h"
#include "client/base/SetGameVolume.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"
#include "tests/client/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using audiotest::AudioTest;
using Trigger = NPlaySound::Trigger;

class SoundComponentTest : public AudioTest {
protected:
    // Built as a template would be: the fields are set before the component wakes and is enabled.
    NPlaySound* MakeSound(Trigger trigger, float length = 5.0f, bool withButton = false, float delay = 0.0f) {
        // Lives until the return, so waking and enabling come after the fields below are set. An
        // Enable trigger would otherwise start with the default delay and no clips.
        eng::World::BuildScope build;
        eng::SceneObject* object = eng::SceneObject::Create("Btn_Ok");
        if (withButton) {
            m_Button = object->AddComponent<eng::GuiButton>();
        }
        auto* sound = object->AddComponent<NPlaySound>();
        sound->trigger = trigger;
        sound->m_DelayTime = delay;
        sound->audioClipRandom = {eng::AudioClip::Create("Se_Ok", length)};
        return sound;
    }
    // Each play in a test gets a caller name of its own, so the repeat rule does not hide it.
    static void Rename(NPlaySound* sound, int n) { sound->Owner().SetName("Btn_" + std::to_string(n)); }

    // Set only by MakeSound with withButton; stays null otherwise.
    eng::GuiButton* m_Button = nullptr;
};

// The disabled button blocks the second click. With m_CompulsionPlay the third one plays, although
// the button is still disabled and the trigger is no longer OnClick.
TEST_F(SoundComponentTest, AClickPlaysOnlyWhileTheButtonIsEnabledUnlessCompelled) {
    NPlaySound* sound = MakeSound(Trigger::OnClick, 5.0f, true);
    sound->OnClick();
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
    EXPECT_TRUE(sound->m_PlayAudio);
    EXPECT_EQ(sound->m_PlayAudio->Owner().Name(), "Audio-oneshot:Btn_Ok-Se_Ok");
    m_Button->SetIsEnabled(false);
    // Without the new name the repeat rule alone could keep the count at 1, and the button would
    // not be tested.
    Rename(sound, 1);
    sound->OnClick();
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
    sound->m_CompulsionPlay = true;
    sound->trigger = Trigger::OnRelease;
    sound->OnClick();
    EXPECT_EQ(PlayCount("Se_Ok"), 2);
}

TEST_F(SoundComponentTest, TwoQuickClicksMakeOneSound) {
    NPlaySound* sound = MakeSound(Trigger::OnClick);
    sound->OnClick();
    // A third of a second, still inside the manager's wait for the same caller and clip.
    eng::testing::RunFrames(20);
    sound->OnClick();
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
    // The refused play also replaces the handle, so m_PlayAudio does not go on pointing at the
    // first sound.
    EXPECT_FALSE(sound->m_PlayAudio);
}

// Entering and pressing play on a change of state: true, true gives one sound and true, false,
// true gives two. Leaving and releasing have no such check, so false, false gives two sounds.
TEST_F(SoundComponentTest, HoverAndPressTriggers) {
    struct Case {
        Trigger trigger;
        bool press;
        std::vector<bool> states;
        int plays;
    };
    const Case cases[] = {
        {Trigger::OnMouseOver, false, {true, true}, 1},
        {Trigger::OnMouseOver, false, {true, false, true}, 2},
        {Trigger::OnMouseOut, false, {false, false}, 2},
        {Trigger::OnMouseOut, false, {true, false}, 1},
        {Trigger::OnPress, true, {true, true}, 1},
        {Trigger::OnPress, true, {true, false, true}, 2},
        {Trigger::OnRelease, true, {true, false, false}, 2},
        {Trigger::OnClick, false, {true, false}, 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        NPlaySound* sound = MakeSound(c.trigger);
        // The sounds of earlier cases use the same clip name, so the count has to start from
        // nothing.
        m_Backend->Clear();
        for (bool state : c.states) {
            Rename(sound, ++run);
            c.press ? sound->OnPress(state) : sound->OnHover(state);
        }
        EXPECT_EQ(PlayCount("Se_Ok"), c.plays) << static_cast<int>(c.trigger) << " case " << run;
        eng::World::DestroyImmediate(&sound->Owner());
    }
}

// The first selection is ignored under the starting scheme, and the same call plays once the
// scheme is Controller. A deselection leaves mIsOver false even under Touch.
TEST_F(SoundComponentTest, ASelectionIsAHoverOnlyForAController) {
    NPlaySound* sound = MakeSound(Trigger::OnMouseOver);
    sound->OnSelect(true);
    EXPECT_EQ(PlayCount("Se_Ok"), 0);
    eng::GuiCamera::SetCurrentScheme(eng::GuiCamera::ControlScheme::Controller);
    sound->OnSelect(true);
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
    eng::GuiCamera::SetCurrentScheme(eng::GuiCamera::ControlScheme::Touch);
    sound->OnSelect(false);
    EXPECT_FALSE(sound->mIsOver);
}

// A single clip is returned even at chance 0; the chance counts once there are several. Null
// entries and an empty list give null, so callers must expect it.
TEST_F(SoundComponentTest, ClipChoiceFollowsThePlayChance) {
    NPlaySound* sound = MakeSound(Trigger::Custom);
    auto a = eng::AudioClip::Create("A", 1.0f);
    auto b = eng::AudioClip::Create("B", 1.0f);
    auto c = eng::AudioClip::Create("C", 1.0f);

    sound->audioClipRandom = {a};
    sound->m_PlayChance = 0.0f;
    EXPECT_EQ(sound->GetAudioClupRandom(), a);

    sound->audioClipRandom = {a, b};
    sound->m_PlayChance = 0.5f;
    int yielded = 0;
    for (int i = 0; i < 2000; ++i) {
        yielded += sound->GetAudioClupRandom() != nullptr;
    }
    // With 2000 draws at one half the standard deviation is about 22, so a margin of 120 lets
    // random runs pass while a wrong chance still fails.
    EXPECT_NEAR(yielded, 1000, 120);

    sound->audioClipRandom = {a, b, c};
    sound->m_PlayChance = 1.0f;
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[sound->GetAudioClupRandom()->Name()];
    }
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_NEAR(counts[name], 1000, 120) << name;
    }

    sound->audioClipRandom = {nullptr, nullptr};
    EXPECT_EQ(sound->GetAudioClupRandom(), nullptr);
    sound->audioClipRandom.clear();
    EXPECT_EQ(sound->GetAudioClupRandom(), nullptr);
}

// The 0.5 s delay is bracketed by 0.4 s and 0.6 s. Enabling again starts a new delay, which stands
// still for 120 frames at time scale 0 and runs out within the 40 frames after that.
TEST_F(SoundComponentTest, EnableWithADelayPlaysOnGameTime) {
    NPlaySound* sound = MakeSound(Trigger::Enable, 5.0f, false, 0.5f);
    eng::testing::RunFrames(24);  // 0.4 s
    EXPECT_EQ(PlayCount("Se_Ok"), 0);
    eng::testing::RunFrames(12);
    EXPECT_EQ(PlayCount("Se_Ok"), 1);

    Rename(sound, 1);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(120);
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(40);
    EXPECT_EQ(PlayCount("Se_Ok"), 2);
}

TEST_F(SoundComponentTest, StartPlaysOnTheFirstFrame) {
    MakeSound(Trigger::Start);
    EXPECT_EQ(PlayCount("Se_Ok"), 0);
    eng::testing::RunFrames(1);
    EXPECT_EQ(PlayCount("Se_Ok"), 1);
}

// Both components are destroyed two frames before the check, far less than the 5 s clip, so a
// missing sound was cut off and did not end by itself.
TEST_F(SoundComponentTest, WithoutAutoDestroyTheSoundEndsWithTheComponent) {
    NPlaySound* kept = MakeSound(Trigger::OnClick);
    kept->OnClick();
    eng::Ref<eng::AudioSource> keptAudio = kept->m_PlayAudio;
    NPlaySound* cut = MakeSound(Trigger::OnClick);
    // Both clicks fall in the same instant; under one name the second would be refused and there
    // would be no sound to cut.
    cut->Owner().SetName("Btn_Cut");
    cut->m_AutoDestroy = false;
    cut->OnClick();
    eng::Ref<eng::AudioSource> cutAudio = cut->m_PlayAudio;
    eng::World::Destroy(&kept->Owner());
    eng::World::Destroy(&cut->Owner());
    eng::testing::RunFrames(2);
    EXPECT_TRUE(keptAudio);
    EXPECT_FALSE(cutAudio);
}

// The source's own volume is kept as the design value and multiplied by the setting: 0.5 becomes
// 0.35 at the default effect volume of 0.7. With m_IsMusic the music volume counts, so 0.8 becomes
// 0.44.
TEST_F(SoundComponentTest, SetGameVolumeScalesTheDesignedVolume) {
    eng::SceneObject* object = eng::SceneObject::Create("Fx");
    auto* source = object->AddComponent<eng::AudioSource>();
    source->SetVolume(0.5f);
    object->AddComponent<SetGameVolume>();
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.35f);
    NConfigManager::SetMuteEffect(true);
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

    eng::SceneObject* music = eng::SceneObject::Create("Music");
    auto* follower = music->AddComponent<SetGameVolume>();
    follower->m_IsMusic = true;
    eng::testing::RunFrames(1);
    EXPECT_EQ(follower->Source(), nullptr);
    // Added after the component has already run a frame without a source; it must keep looking,
    // then store 0.8 before it scales.
    auto* late = music->AddComponent<eng::AudioSource>();
    late->SetVolume(0.8f);
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(follower->OriginVolume(), 0.8f);
    EXPECT_FLOAT_EQ(late->Volume(), 0.8f * 0.55f);
}

// One second runs, two paused seconds add nothing, and 62 more frames bring the total just over
// the 2 s lifetime. With m_LifeTime left at its default the object stays.
TEST_F(SoundComponentTest, AutoDestroyCountsGameTime) {
    eng::SceneObject* timed = eng::SceneObject::Create("Timed");
    timed->AddComponent<NAutoDestroy>()->m_LifeTime = 2.0f;
    eng::SceneObject* forever = eng::SceneObject::Create("Forever");
    forever->AddComponent<NAutoDestroy>();
    eng::Ref<eng::SceneObject> timedRef(timed);
    eng::Ref<eng::SceneObject> foreverRef(forever);
    eng::testing::RunFrames(60);
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(120);
    EXPECT_TRUE(timedRef);
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(62);
    EXPECT_FALSE(timedRef);
    EXPECT_TRUE(foreverRef);
}

}  // namespace
