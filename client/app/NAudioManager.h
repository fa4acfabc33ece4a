#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioSource;
class SceneObject;
}  // namespace eng
class NAudioTracer;

// The client's one sound service. One-shot sounds get an object of their own that removes itself after the
// clip (on real time) and is traced so that a caller does not stack the same clip on itself; music and
// ambience play on numbered looping channels that are reused from one play to the next. Volumes are read from
// the saved settings at the moment of use.
class NAudioManager : public eng::Component {
    ENG_CLASS(NAudioManager, eng::Component)
public:
    ENG_ENUM_IN_CLASS(AudioKind, std::int32_t, (oneshot)(voice)(loop))

    // A sound waiting for its clip data.
    struct NAudioClipLoad {
        float m_ProcTime = 0.0f;
        std::shared_ptr<eng::AudioClip> m_Clip;
        eng::Vector3 m_Point{0.0f};
        eng::Ref<eng::SceneObject> m_Tm;
        float m_Pitch = 1.0f;
        std::string m_ObjName;
    };

    static constexpr std::string_view TagEffect = "Audio-oneshot";
    static constexpr std::string_view TagVoice = "Audio-voice";
    static constexpr std::string_view TagBgm = "Audio-loop";
    static constexpr int kMusicChannel = 0;
    static constexpr int kAmbienceChannel = 1;

    static inline eng::Ref<NAudioManager> sm_Instance;

    std::map<int, eng::Ref<eng::SceneObject>> mAudioSources;
    std::vector<eng::Ref<NAudioTracer>> m_Audios;
    std::deque<NAudioClipLoad> m_AudioClipLoadList;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool SkipSound() const { return m_SkipSound; }
    void SetSkipSound(bool skip) { m_SkipSound = skip; }

    // One-shot sounds; a null result means nothing started now.
    eng::AudioSource* Play(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point, float pitch,
                           std::string_view objName, AudioKind audio_kind);
    eng::AudioSource* Play(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* emitter, float pitch,
                           std::string_view objName, AudioKind audio_kind);
    eng::AudioSource* Play(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point,
                           std::string_view objName, AudioKind audio_kind);
    eng::AudioSource* Play(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* emitter,
                           std::string_view objName, AudioKind audio_kind);
    // The clip comes through the resource loader and plays as an effect.
    eng::AudioSource* Play(std::string_view clip_path, const eng::Vector3& point, std::string_view objName,
                           float pitch);
    eng::AudioSource* Play(std::string_view clip_path, eng::SceneObject* emitter, std::string_view objName,
                           float pitch);

    // Allows a sound named so unless an earlier live one of that name has played less than fWaitTime seconds
    // of its clip (or lost its source).
    bool CanPlayAudio(std::string_view clip_name, float fWaitTime) const;
    void PushAudioTracer(NAudioTracer* tracer);
    void RemoveAudioTracer(NAudioTracer* tracer);

    void PushAudioClipLoad(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point, float pitch,
                           std::string_view objName);
    void PushAudioClipLoad(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* tm, float pitch,
                           std::string_view objName);

    // Wait up to 5 seconds of real time for the clip's data, then play as Play would at that moment.
    eng::Task PlayForLoadingCo(std::shared_ptr<eng::AudioClip> clip, eng::Ref<eng::SceneObject> emitter,
                               float pitch, std::string objName, AudioKind audio_kind);
    eng::Task PlayForLoadingCo(std::shared_ptr<eng::AudioClip> clip, eng::Vector3 point, float pitch,
                               std::string objName, AudioKind audio_kind);

    // Channels. The volume argument is not applied: a channel always follows the music setting. Null when the
    // clip is missing or the channel already holds a clip of that name (stopped or not).
    eng::AudioSource* PlayMusic(std::shared_ptr<eng::AudioClip> clip, int chanel, float volume, float pitch);
    eng::AudioSource* PlayAmb(std::shared_ptr<eng::AudioClip> clip, int chanel, float volume, float pitch);
    eng::AudioSource* PlayMusic(std::string_view clip_path, int chanel, float volume, float pitch);
    eng::AudioSource* PlayAmb(std::string_view clip_path, int chanel, float volume, float pitch);
    eng::AudioSource* PlayMusic(std::shared_ptr<eng::AudioClip> clip);
    void ReplayMusic(int chanel);
    void StopMusic(int chanel, bool destory);

    // Every live source tagged with the kind's tag.
    void StopAudioAll(AudioKind audio_kind);
    void UpdateAudioVolume(AudioKind audio_kind);

    static std::string_view GetTag(AudioKind audio_kind);
    static float GetVolume(AudioKind audio_kind);
    static int GetPriority(AudioKind audio_kind);

private:
    eng::AudioSource* PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip, eng::SceneObject* emitter,
                                  bool attach, const eng::Vector3& point, float pitch,
                                  std::string_view objName, AudioKind audio_kind);
    eng::Task LoadingWait(std::shared_ptr<eng::AudioClip> clip, eng::Ref<eng::SceneObject> emitter,
                          bool attach, eng::Vector3 point, float pitch, std::string objName,
                          AudioKind audio_kind);
    eng::AudioSource* PlayChannel(const std::shared_ptr<eng::AudioClip>& clip, int chanel, float pitch,
                                  bool persistent);
    eng::AudioSource* ChannelSource(int chanel);
    void ServeClipLoadQueue();

    bool m_SkipSound = false;
};

ENG_OPERATIONS(NAudioManager)
