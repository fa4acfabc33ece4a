/*
 * Runs the real audio manager against a backend that records plays as text events, so a test can
 * count sounds by clip name. The backend goes in before the manager is created, and the audio
 * system owns it from then on, while the fixture keeps a plain pointer for reading events.
 */
#pragma once

#include "client/app/NAudioManager.h"
#include "client/base/NConfigManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/support/FrameTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace audiotest {

// A fresh engine, default settings, a recording audio backend and the audio manager on its own object.
class AudioTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::Settings::Main().DeleteAll();
        auto recording = std::make_unique<eng::RecordingAudioBackend>();
        // Taken before the move, which leaves the unique_ptr empty.
        m_Backend = recording.get();
        eng::AudioSystem::SetBackend(std::move(recording));
        eng::AudioSystem::EnsureInstalled();
        m_Manager = eng::SceneObject::Create("AudioManager")->AddComponent<NAudioManager>();
    }
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        FrameTest::TearDown();
        eng::AudioSystem::SetBackend(nullptr);
    }

    int PlayCount(std::string_view clipName) const {
        // The closing space ends the clip name, so counting Se_A does not also count a clip named
        // Se_Ab.
        std::string prefix = "play " + std::string(clipName) + " ";
        return static_cast<int>(std::count_if(m_Backend->Events().begin(), m_Backend->Events().end(),
                                              [&](const std::string& e) { return e.starts_with(prefix); }));
    }

    eng::RecordingAudioBackend* m_Backend = nullptr;
    NAudioManager* m_Manager = nullptr;
};

}  // namespace audiotest
