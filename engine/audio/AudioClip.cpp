/*
 * Simulates the loading of clip data and keeps a registry of clips by path. LoadAudioData puts a
 * clip on a shared list, and AdvanceLoads, run by the frame hook that AudioSystem installs, counts
 * its frames down until it is Loaded or Failed. The registry shares ownership, so a registered
 * clip lives at least until its path is replaced or the registry is cleared.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"

#include <map>
#include <vector>

namespace eng {
namespace {

// Weak: a clip dropped by its owners while loading simply stops loading.
std::vector<std::weak_ptr<AudioClip>>& Loading() {
    static std::vector<std::weak_ptr<AudioClip>> loading;
    return loading;
}

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registry;
    return registry;
}

}  // namespace

void AudioClip::Register(std::string path, std::shared_ptr<AudioClip> clip) {
    Registry().insert_or_assign(std::move(path), std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view path) {
    auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second;
}

void AudioClip::ClearRegistry() {
    Registry().clear();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, bool loaded) {
    // The constructor is private, so make_shared could not call it.
    auto clip =
        std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSeconds < 0 ? 0 : lengthSeconds));
    clip->m_State = loaded ? AudioDataLoadState::Loaded : AudioDataLoadState::Unloaded;
    return clip;
}

void AudioClip::LoadAudioData() {
    if (m_State == AudioDataLoadState::Loaded || m_State == AudioDataLoadState::Loading) {
        return;
    }
    // Without the frame hook nothing would count the load down.
    AudioSystem::EnsureInstalled();
    m_State = AudioDataLoadState::Loading;
    m_FramesLeft = m_LoadFrames;
    Loading().push_back(weak_from_this());
}

void AudioClip::AdvanceLoads() {
    auto& loading = Loading();
    std::erase_if(loading, [](const std::weak_ptr<AudioClip>& weak) {
        auto clip = weak.lock();
        if (!clip || clip->m_State != AudioDataLoadState::Loading) {
            return true;
        }
        // With 3 load frames the count goes 2, 1, 0 and the third call completes the load; 0
        // frames completes on the first call, just as 1 does.
        if (--clip->m_FramesLeft > 0) {
            return false;
        }
        clip->m_State = clip->m_FailsToLoad ? AudioDataLoadState::Failed : AudioDataLoadState::Loaded;
        return true;
    });
}

}  // namespace eng
