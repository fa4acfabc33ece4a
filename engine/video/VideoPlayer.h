#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

// A video as data: a name and a length. Playing it shows nothing; it runs for its length and then ends.
struct VideoClip {
    std::string name;
    float length = 0.0f;
};

// Plays a clip on real time: after Play it prepares for one frame, then reports playing until the clip's end
// (or for ever when looping). Listeners hear the end of every pass.
class VideoPlayer : public Component {
public:
    const VideoClip& Clip() const { return m_Clip; }
    void SetClip(VideoClip clip) { m_Clip = std::move(clip); }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    // The object of the camera the picture goes to.
    const Ref<SceneObject>& TargetCamera() const { return m_TargetCamera; }
    void SetTargetCamera(SceneObject* camera) { m_TargetCamera = Ref<SceneObject>(camera); }
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;

    void Play();
    void Stop();
    void Pause() { m_State = m_State == State::Playing ? State::Paused : m_State; }
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPrepared() const { return m_State == State::Playing || m_State == State::Paused; }
    double Time() const { return m_Time; }

    int AddLoopPointReachedListener(std::function<void(VideoPlayer&)> listener);
    void RemoveLoopPointReachedListener(int id);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Preparing, Playing, Paused };

    VideoClip m_Clip;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
    Ref<SceneObject> m_TargetCamera;
    std::vector<int> m_MutedTracks;
    State m_State = State::Stopped;
    double m_Time = 0.0;
    std::vector<std::pair<int, std::function<void(VideoPlayer&)>>> m_Listeners;
    int m_NextListener = 1;
};

}  // namespace eng
