/*
 * Holds the current audio backend, turns source events into text lines and ties clip loading to
 * the frame loop. Sources report through Backend(), which can return a reference because
 * SetBackend puts a silent backend in place of null. Playing does not depend on the backend: it
 * asks the world for its sources at the time of the call.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace eng {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<AudioBackend>();
    return backend;
}

std::string Describe(const AudioSource& source) {
    return fmt::format("{} volume {:.2f} pitch {:.2f}{}", source.Clip() ? source.Clip()->Name() : "",
                       source.Volume(), source.Pitch(), source.Loop() ? " loop" : "");
}

}  // namespace

void RecordingAudioBackend::OnPlay(const AudioSource& source) {
    m_Events.push_back("play " + Describe(source));
}

void RecordingAudioBackend::OnStop(const AudioSource& source) {
    m_Events.push_back(fmt::format("stop {}", source.Clip() ? source.Clip()->Name() : ""));
}

AudioBackend& AudioSystem::Backend() { return *Current(); }

std::unique_ptr<AudioBackend> AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Taken out first, since assigning over it would destroy the old backend that the caller is to
    // receive.
    auto previous = std::move(Current());
    Current() = backend ? std::move(backend) : std::make_unique<AudioBackend>();
    return previous;
}

std::vector<std::string> AudioSystem::Playing() {
    std::vector<std::string> lines;
    for (const AudioSource* source : World::Get().FindObjectsOfType<AudioSource>()) {
        if (source->IsPlaying()) {
            lines.push_back(Describe(*source) + (source->Mute() ? " muted" : ""));
        }
    }
    return lines;
}

void AudioSystem::EnsureInstalled() {
    static bool installed = false;
    if (!installed) {
        // The flag lasts for the whole process; a second hook would count each load down twice per
        // frame.
        installed = true;
        Application::AddFrameHook(FramePhase::EarlyUpdate, [] { AudioClip::AdvanceLoads(); });
    }
}

}  // namespace eng
