/*
 * Plays sounds along two routes. One-shot requests meet in PlayOneShot, which builds a short-lived
 * object with a source and a tracer, or, when the clip data is not loaded yet, starts LoadingWait,
 * which calls Play again once it is. Music and ambience meet in PlayChannel, which keeps one
 * looping source per channel number in mAudioSources. Clips pushed to m_AudioClipLoadList wait
 * their turn there, and Update serves the head of that list. The tag set on each sound object is
 * what later lets StopAudioAll and UpdateAudioVolume find it.
 */
#include "client/app/NAudioManager.h"

#include "client/app/NAudioTracer.h"
#include "client/base/NConfigManager.h"
#include "client/base/NDestory.h"
#include "client/data/NConstants.h"
#include "client/resources/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Compared with the playback position of the earlier sound, in seconds, not with the time since it
// was requested.
constexpr float kRepeatWait = 0.8f;
// Shared by LoadingWait and the load queue. Both count unscaled time, so a paused or slowed game
// does not stretch the wait.
constexpr float kLoadWaitLimit = 5.0f;
// A 2 second clip at normal pitch gives its object 2.2 seconds, so the object outlasts the sound.
constexpr float kLifeFactor = 1.1f;

// The loader hands out shared assets read-only; a clip's data load state belongs to the audio platform, which
// the manager drives.
std::shared_ptr<eng::AudioClip> LoadClip(std::string_view clip_path) {
    // The cast shares ownership with the loader's pointer and only drops the const, to fit the
    // pointers Play and PlayChannel take. A null asset stays null, and both routes turn a null
    // clip away.
    return std::const_pointer_cast<eng::AudioClip>(
        AssetLoader::LoadAsset<eng::AudioClip>(clip_path, true, GameLoad::CachingType::Mortality_LoadStep));
}

// Loading, unloaded and failed all count as not loaded. The argument is a reference, so callers
// test the pointer for null first.
bool IsLoaded(const eng::AudioClip& clip) {
    return clip.LoadState() == eng::AudioDataLoadState::Loaded;
}

}  // namespace

void NAudioManager::Awake() {
    // The latest manager to wake takes over the shared reference.
    sm_Instance = this;
    m_AudioClipLoadList.clear();
}

void NAudioManager::Update() {
    ServeClipLoadQueue();
}

void NAudioManager::OnDestroy() {
    // Another manager may have taken the reference over since. Clearing it regardless would leave
    // that manager's tracers unable to sign off through sm_Instance.
    if (sm_Instance == this) {
        sm_Instance = nullptr;
    }
    m_Audios.clear();
}

// One-shot sounds.

eng::AudioSource* NAudioManager::Play(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point,
                                      float pitch, std::string_view objName, AudioKind audio_kind) {
    // With attach false the point counts and the emitter is ignored.
    return PlayOneShot(clip, nullptr, false, point, pitch, objName, audio_kind);
}

eng::AudioSource* NAudioManager::Play(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* emitter,
                                      float pitch, std::string_view objName, AudioKind audio_kind) {
    // attach is a flag of its own because a null emitter does not mean a point was given: the
    // sound then plays on a root object and the zero vector is never used.
    return PlayOneShot(clip, emitter, true, eng::Vector3(0.0f), pitch, objName, audio_kind);
}

eng::AudioSource* NAudioManager::Play(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point,
                                      std::string_view objName, AudioKind audio_kind) {
    return Play(std::move(clip), point, 1.0f, objName, audio_kind);
}

eng::AudioSource* NAudioManager::Play(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* emitter,
                                      std::string_view objName, AudioKind audio_kind) {
    return Play(std::move(clip), emitter, 1.0f, objName, audio_kind);
}

eng::AudioSource* NAudioManager::PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip,
                                             eng::SceneObject* emitter, bool attach,
                                             const eng::Vector3& point, float pitch, std::string_view objName,
                                             AudioKind audio_kind) {
    // The null test has to come first, since the load check below dereferences the clip.
    if (m_SkipSound || !clip) {
        return nullptr;
    }
    // The caller gets null even though the sound may still start later. The late start comes back
    // through Play, so the skip flag and the repeat rule are judged again at that time, not now.
    if (!IsLoaded(*clip)) {
        if (attach) {
            // The task can outlive this call. The name is therefore copied out of its view, and
            // the emitter is held by a reference that can be found empty later.
            StartTask(PlayForLoadingCo(clip, eng::Ref<eng::SceneObject>(emitter), pitch, std::string(objName),
                                       audio_kind));
        } else {
            StartTask(PlayForLoadingCo(clip, point, pitch, std::string(objName), audio_kind));
        }
        return nullptr;
    }
    // This name is the key of the repeat rule. A clip "sword" played with objName "hit" becomes
    // "Audio-oneshot:hit-sword", and with an empty objName "Audio-oneshot:NoName-sword", so the
    // two do not hold each other back. The prefix is the same for every kind; only the tag tells
    // kinds apart.
    std::string name =
        eng::TextFormat::Format("Audio-oneshot:{0}-{1}", objName.empty() ? "NoName" : objName, clip->Name());
    // Asked before anything is created, so a refused sound leaves no object behind.
    if (!CanPlayAudio(name, kRepeatWait)) {
        return nullptr;
    }
    eng::SceneObject* object = eng::SceneObject::Create(name);
    // StopAudioAll and UpdateAudioVolume search by this tag; a sound without it would miss later
    // volume changes.
    object->SetTag(std::string(GetTag(audio_kind)));
    if (!attach) {
        object->SetPosition(point);
    } else if (emitter) {
        // As a child with zero local offset and rotation, the sound sits on the emitter and
        // follows it.
        object->SetParent(emitter, false);
        object->SetLocalPosition(eng::Vector3(0.0f));
        object->SetLocalRotation(eng::Quaternion());
    }
    auto* source = object->AddComponent<eng::AudioSource>();
    source->SetClip(clip);
    source->SetPriority(GetPriority(audio_kind));
    // The setting as it stands now. A change made while the sound plays reaches it through
    // UpdateAudioVolume.
    source->SetVolume(GetVolume(audio_kind));
    source->SetPitch(pitch);
    source->Play();
    // Only a root survives scene changes; a sound on an emitter ends with it.
    if (!object->Parent()) {
        object->DontDestroyOnLoad();
    }
    // Real time, so that a paused game does not keep finished sounds alive.
    const float lifeTime = clip->Length() * kLifeFactor;
    // The clock starts at zero here. If the component cannot be added, the engine's delayed
    // destroy takes the same span instead.
    if (auto* destroy = object->AddComponent<NDestory>()) {
        destroy->m_RealTime = true;
        destroy->SetProcTime(0.0f);
        destroy->m_LifeTime = lifeTime;
    } else {
        eng::World::Destroy(object, lifeTime);
    }
    // The source is set before the tracer is listed, because CanPlayAudio reads a tracer without a
    // source as a reason to refuse. The tracer leaves the list by itself when the object is
    // destroyed.
    if (auto* tracer = object->AddComponent<NAudioTracer>()) {
        tracer->m_Kind = audio_kind;
        tracer->m_AudioSource = source;
        PushAudioTracer(tracer);
    }
    return source;
}

eng::AudioSource* NAudioManager::Play(std::string_view clip_path, const eng::Vector3& point,
                                      std::string_view objName, float pitch) {
    // The path forms take objName before pitch, the clip forms the other way round. A path that
    // yields no clip ends in a null result.
    return Play(LoadClip(clip_path), point, pitch, objName, AudioKind::oneshot);
}

eng::AudioSource* NAudioManager::Play(std::string_view clip_path, eng::SceneObject* emitter,
                                      std::string_view objName, float pitch) {
    return Play(LoadClip(clip_path), emitter, pitch, objName, AudioKind::oneshot);
}

bool NAudioManager::CanPlayAudio(std::string_view clip_name, float fWaitTime) const {
    for (const eng::Ref<NAudioTracer>& tracer : m_Audios) {
        // A tracer that is gone tests false and is passed over before Owner() is called on it. The
        // match is on the full object name built in PlayOneShot, not on the bare clip name.
        if (!tracer || tracer->Owner().Name() != clip_name) {
            continue;
        }
        if (!tracer->m_AudioSource) {
            return false;
        }
        // With a wait of 0.8, a sound at 0.5 seconds blocks its repeat, while one at 0.8 or 1.2
        // lets it start.
        return tracer->m_AudioSource->Time() >= fWaitTime;
    }
    return true;
}

void NAudioManager::PushAudioTracer(NAudioTracer* tracer) {
    if (tracer) {
        m_Audios.emplace_back(tracer);
    }
}

void NAudioManager::RemoveAudioTracer(NAudioTracer* tracer) {
    if (!tracer) {
        return;
    }
    // Tracers already gone go too: the list only ever holds live sounds.
    std::erase_if(m_Audios,
                  [tracer](const eng::Ref<NAudioTracer>& held) { return !held || held.Get() == tracer; });
}

void NAudioManager::PushAudioClipLoad(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& point,
                                      float pitch, std::string_view objName) {
    // The values follow the field order of NAudioClipLoad, so a reordered struct needs this line
    // and its twin below changed too. The null emitter is what makes ServeClipLoadQueue use the
    // point.
    m_AudioClipLoadList.push_back({0.0f, std::move(clip), point, nullptr, pitch, std::string(objName)});
}

void NAudioManager::PushAudioClipLoad(std::shared_ptr<eng::AudioClip> clip, eng::SceneObject* tm, float pitch,
                                      std::string_view objName) {
    m_AudioClipLoadList.push_back(
        {0.0f, std::move(clip), eng::Vector3(0.0f), tm, pitch, std::string(objName)});
}

eng::Task NAudioManager::PlayForLoadingCo(std::shared_ptr<eng::AudioClip> clip,
                                          eng::Ref<eng::SceneObject> emitter, float pitch,
                                          std::string objName, AudioKind audio_kind) {
    // Not a coroutine itself: it hands on the task of LoadingWait, with the overload chosen turned
    // into the attach flag.
    return LoadingWait(std::move(clip), std::move(emitter), true, eng::Vector3(0.0f), pitch,
                       std::move(objName), audio_kind);
}

eng::Task NAudioManager::PlayForLoadingCo(std::shared_ptr<eng::AudioClip> clip, eng::Vector3 point,
                                          float pitch, std::string objName, AudioKind audio_kind) {
    return LoadingWait(std::move(clip), nullptr, false, point, pitch, std::move(objName), audio_kind);
}

// Parameters are taken by value because the coroutine keeps them across frames; references to a
// caller's locals would dangle after the first wait. The clip must not be null, as it is used
// without a test.
eng::Task NAudioManager::LoadingWait(std::shared_ptr<eng::AudioClip> clip, eng::Ref<eng::SceneObject> emitter,
                                     bool attach, eng::Vector3 point, float pitch, std::string objName,
                                     AudioKind audio_kind) {
    float waited = 0.0f;
    // Only an unloaded clip is asked to load, so one that another request already started is
    // simply waited for.
    if (clip->LoadState() == eng::AudioDataLoadState::Unloaded) {
        clip->LoadAudioData();
    }
    while (true) {
        // Tested ahead of failure and time, so data that arrives on the last pass still plays.
        if (IsLoaded(*clip)) {
            if (attach) {
                // The clip is loaded now, so this call does not start another wait. An emitter
                // that has died in the meantime gives null, and the sound plays unattached.
                Play(clip, emitter.Get(), pitch, objName, audio_kind);
            } else {
                Play(clip, point, pitch, objName, audio_kind);
            }
            co_return;
        }
        if (clip->LoadState() == eng::AudioDataLoadState::Failed) {
            co_return;
        }
        // With frames of 0.5 seconds the tenth pass stands at 5.0 and goes on; the eleventh, at
        // 5.5, gives up without a sound.
        waited += eng::Time::UnscaledDeltaTime();
        if (waited > kLoadWaitLimit) {
            co_return;
        }
        co_await eng::EndOfFrame{};
    }
}

// Handles at most the head entry per call, in strict order. A slow clip holds back those behind it
// until it loads, fails or runs out of time, and the waiting time of an entry does not run before
// it reaches the front.
void NAudioManager::ServeClipLoadQueue() {
    if (m_AudioClipLoadList.empty()) {
        return;
    }
    NAudioClipLoad& head = m_AudioClipLoadList.front();
    if (!head.m_Clip) {
        m_AudioClipLoadList.pop_front();
        return;
    }
    switch (head.m_Clip->LoadState()) {
        case eng::AudioDataLoadState::Unloaded:
            // The entry stays at the front; a later Update looks at the new state.
            head.m_Clip->LoadAudioData();
            return;
        case eng::AudioDataLoadState::Loading:
            head.m_ProcTime += eng::Time::UnscaledDeltaTime();
            if (head.m_ProcTime >= kLoadWaitLimit) {
                m_AudioClipLoadList.pop_front();
            }
            return;
        case eng::AudioDataLoadState::Loaded: {
            // Taken off first: the play may queue again.
            NAudioClipLoad entry = std::move(head);
            // head refers to the slot removed here, so only entry may be used from this point on.
            m_AudioClipLoadList.pop_front();
            if (entry.m_Tm) {
                Play(entry.m_Clip, entry.m_Tm.Get(), entry.m_Pitch, entry.m_ObjName, AudioKind::oneshot);
            } else {
                Play(entry.m_Clip, entry.m_Point, entry.m_Pitch, entry.m_ObjName, AudioKind::oneshot);
            }
            return;
        }
        case eng::AudioDataLoadState::Failed:
            m_AudioClipLoadList.pop_front();
            return;
    }
}

// Channels.

eng::AudioSource* NAudioManager::PlayMusic(std::shared_ptr<eng::AudioClip> clip, int chanel, float /*volume*/,
                                           float pitch) {
    return PlayChannel(clip, chanel, pitch, true);
}

eng::AudioSource* NAudioManager::PlayAmb(std::shared_ptr<eng::AudioClip> clip, int chanel, float /*volume*/,
                                         float pitch) {
    return PlayChannel(clip, chanel, pitch, false);
}

eng::AudioSource* NAudioManager::PlayMusic(std::string_view clip_path, int chanel, float volume,
                                           float pitch) {
    return PlayMusic(LoadClip(clip_path), chanel, volume, pitch);
}

eng::AudioSource* NAudioManager::PlayAmb(std::string_view clip_path, int chanel, float volume, float pitch) {
    return PlayAmb(LoadClip(clip_path), chanel, volume, pitch);
}

eng::AudioSource* NAudioManager::PlayMusic(std::shared_ptr<eng::AudioClip> clip) {
    return PlayMusic(std::move(clip), kMusicChannel, 1.0f, 1.0f);
}

// Music and ambience share one channel table: the number decides which object is reused, not the
// function called. persistent matters only when the object is created, so a reused object keeps
// the scene behaviour it was born with.
eng::AudioSource* NAudioManager::PlayChannel(const std::shared_ptr<eng::AudioClip>& clip, int chanel,
                                             float pitch, bool persistent) {
    if (!clip) {
        return nullptr;
    }
    eng::SceneObject* object = nullptr;
    // The object may have gone with its scene while its number stayed in the map. Such an entry is
    // dropped and a new object takes the channel.
    if (auto found = mAudioSources.find(chanel); found != mAudioSources.end()) {
        object = found->second.Get();
        if (!object) {
            mAudioSources.erase(found);
        }
    }
    if (!object) {
        object = eng::SceneObject::Create(std::string(TagBgm));
        // Both music and ambience carry the loop tag, so stopping or adjusting AudioKind::loop
        // affects them together.
        object->SetTag(std::string(TagBgm));
        mAudioSources[chanel] = object;
        // Music carries over scene changes; an ambience belongs to its scene.
        if (persistent) {
            object->DontDestroyOnLoad();
        }
    }
    object->SetPosition(eng::Vector3(0.0f));
    auto* source = object->GetComponent<eng::AudioSource>();
    if (!source) {
        source = object->AddComponent<eng::AudioSource>();
    }
    // Checked before any setting is touched, so asking for the same track again leaves its
    // position, volume and pitch alone. ReplayMusic is the call that starts the same clip over.
    if (source->Clip() && source->Clip()->Name() == clip->Name()) {
        return nullptr;
    }
    source->SetLoop(true);
    source->SetPriority(NConstants::SOUND_PRIORITY_MUSIC);
    source->SetClip(clip);
    // Muted music still runs, at volume 0, so UpdateAudioVolume can make it heard again without a
    // restart.
    source->SetVolume(NConfigManager::MuteMusic() ? 0.0f : NConfigManager::VolumeMusic());
    source->SetPitch(pitch);
    source->Play();
    return source;
}

eng::AudioSource* NAudioManager::ChannelSource(int chanel) {
    // A lookup with find, as the index operator would add an empty entry for an unknown channel.
    auto found = mAudioSources.find(chanel);
    if (found == mAudioSources.end() || !found->second) {
        return nullptr;
    }
    return found->second->GetComponent<eng::AudioSource>();
}

void NAudioManager::ReplayMusic(int chanel) {
    if (eng::AudioSource* source = ChannelSource(chanel)) {
        source->Play();
    }
}

void NAudioManager::StopMusic(int chanel, bool destory) {
    eng::AudioSource* source = ChannelSource(chanel);
    if (!source) {
        return;
    }
    // A plain stop keeps the object and its clip in the channel, which is what allows ReplayMusic
    // to start it again.
    if (!destory) {
        source->Stop();
        return;
    }
    // The object is fetched while the channel still holds it. Dropping the entry makes the next
    // play build a new object instead of reusing one that is about to go.
    eng::SceneObject* object = &source->Owner();
    mAudioSources.erase(chanel);
    eng::World::Destroy(object);
}

// By kind.

void NAudioManager::StopAudioAll(AudioKind audio_kind) {
    // The search goes by tag over the world, not over m_Audios. A stopped one-shot keeps its
    // object until its lifetime runs out.
    for (eng::SceneObject* object : eng::World::Get().FindAllWithTag(GetTag(audio_kind))) {
        if (auto* source = object->GetComponent<eng::AudioSource>()) {
            source->Stop();
        }
    }
}

void NAudioManager::UpdateAudioVolume(AudioKind audio_kind) {
    const float volume = GetVolume(audio_kind);
    for (eng::SceneObject* object : eng::World::Get().FindAllWithTag(GetTag(audio_kind))) {
        if (auto* source = object->GetComponent<eng::AudioSource>()) {
            source->SetVolume(volume);
        }
    }
}

// The tags must stay distinct, or stopping one kind would silence another.
std::string_view NAudioManager::GetTag(AudioKind audio_kind) {
    switch (audio_kind) {
        case AudioKind::voice:
            return TagVoice;
        case AudioKind::loop:
            return TagBgm;
        default:
            return TagEffect;
    }
}

// Muting is expressed as volume 0, so sounds started while muted exist and can be turned up later.
float NAudioManager::GetVolume(AudioKind audio_kind) {
    switch (audio_kind) {
        case AudioKind::oneshot:
            return NConfigManager::MuteEffect() ? 0.0f : NConfigManager::VolumeEffect();
        case AudioKind::voice:
            return NConfigManager::MuteVoice() ? 0.0f : NConfigManager::VolumeVoice();
        case AudioKind::loop:
            return NConfigManager::MuteMusic() ? 0.0f : NConfigManager::VolumeMusic();
    }
    return NConfigManager::VolumeEffect();
}

// Channels do not ask here; PlayChannel sets the music priority itself.
int NAudioManager::GetPriority(AudioKind /*audio_kind*/) {
    return NConstants::SOUND_PRIORITY_EFFECT;
}
