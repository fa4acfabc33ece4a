#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound as data: its name and length. Its sample data "loads" on request over a number of frames, so that
// code waiting for clip data behaves as it would with a real audio platform.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // A clip whose data is ready at once unless told otherwise.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, bool loaded = true);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    AudioDataLoadState LoadState() const { return m_State; }
    // Starts loading; the data arrives after LoadFrames() frames, or the load fails when the clip is marked
    // so.
    void LoadAudioData();
    void UnloadAudioData() { m_State = AudioDataLoadState::Unloaded; }

    int LoadFrames() const { return m_LoadFrames; }
    void SetLoadFrames(int frames) { m_LoadFrames = frames < 0 ? 0 : frames; }
    void SetFailsToLoad(bool fails) { m_FailsToLoad = fails; }

    // Clips stored under resource paths, as a resource bundle holds them; the resource loader finds them
    // here.
    static void Register(std::string path, std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(std::string_view path);
    static void ClearRegistry();

    // Advances every clip that is loading by one frame; the audio system's frame hook calls it.
    static void AdvanceLoads();

private:
    AudioClip(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}

    std::string m_Name;
    float m_Length;
    AudioDataLoadState m_State = AudioDataLoadState::Loaded;
    int m_LoadFrames = 1;
    int m_FramesLeft = 0;
    bool m_FailsToLoad = false;
};

}  // namespace eng
