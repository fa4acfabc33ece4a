/*
 * Turns the configured trigger into a sound. The lifecycle and GUI handlers compare their own
 * moment with trigger; Start and OnEnable go through the delayed PlayCo task, the pointer handlers
 * through OnPointerState, and both ways end in Play. Play draws a clip and hands it to the audio
 * manager, whose source is kept in m_PlayAudio so that OnDestroy can reach the latest one.
 */
#include "client/app/NPlaySound.h"

#include "client/app/NAudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"

bool NPlaySound::canPlay() const {
    if (!Enabled()) {
        return false;
    }
    const auto* button = GetComponent<eng::GuiButton>();
    return !button || button->IsEnabled();
}

void NPlaySound::Start() {
    if (trigger == Trigger::Start) {
        StartTask(PlayCo(m_DelayTime));
    }
}

void NPlaySound::OnEnable() {
    if (trigger == Trigger::Enable) {
        StartTask(PlayCo(m_DelayTime));
    }
}

void NPlaySound::OnDestroy() {
    if (!m_AutoDestroy && m_PlayAudio) {
        eng::World::Destroy(&m_PlayAudio->Owner());
    }
}

void NPlaySound::OnClick() {
    if (m_CompulsionPlay || (canPlay() && trigger == Trigger::OnClick)) {
        Play();
    }
}

void NPlaySound::OnHover(bool isOver) {
    OnPointerState(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut);
}

void NPlaySound::OnPress(bool isPressed) {
    OnPointerState(isPressed, Trigger::OnPress, Trigger::OnRelease);
}

void NPlaySound::OnPointerState(bool isOn, Trigger onTrigger, Trigger offTrigger) {
    // The "on" sound plays once per change; the "off" sound on every report.
    const bool wasOn = mIsOver;
    // Recorded before the canPlay check, so a change that arrives while the button is disabled
    // still counts: a repeated "on" report after it is enabled again makes no sound.
    mIsOver = isOn;
    if (!canPlay()) {
        return;
    }
    if ((trigger == onTrigger && isOn && !wasOn) || (trigger == offTrigger && !isOn)) {
        Play();
    }
}

void NPlaySound::OnSelect(bool isSelected) {
    // A selection is a hover only for a game controller; losing it always is.
    if (canPlay() &&
        (!isSelected || eng::GuiCamera::CurrentScheme() == eng::GuiCamera::ControlScheme::Controller)) {
        OnHover(isSelected);
    }
}

eng::Task NPlaySound::PlayCo(float waitTime) {
    if (waitTime > 0.0f) {
        float counted = 0.0f;
        while (counted < waitTime) {
            // With waitTime 0.5 and frames of 0.2 the sum goes 0.2, 0.4, 0.6, so three frame ends
            // pass before the sound.
            counted += eng::Time::DeltaTime();
            co_await eng::EndOfFrame{};
        }
    }
    Play();
}

std::shared_ptr<eng::AudioClip> NPlaySound::GetAudioClupRandom() const {
    // A single clip is returned before the chance is drawn, so m_PlayChance matters only for lists
    // of two or more; at 0.25 a draw of 0.6 gives no clip.
    if (audioClipRandom.size() == 1) {
        return audioClipRandom.front();
    }
    if (eng::Random::Value() > m_PlayChance || audioClipRandom.empty()) {
        return nullptr;
    }
    return audioClipRandom[static_cast<std::size_t>(
        eng::Random::Range(0, static_cast<int>(audioClipRandom.size())))];
}

void NPlaySound::PlaySound(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& pos, float playPitch) {
    if (NAudioManager::sm_Instance) {
        m_PlayAudio = NAudioManager::sm_Instance->Play(std::move(clip), pos, playPitch, Owner().Name(),
                                                       NAudioManager::AudioKind::oneshot);
    }
}

void NPlaySound::Play() {
    if (auto clip = GetAudioClupRandom()) {
        PlaySound(std::move(clip), eng::Vector3(0.0f), pitch);
    }
}
