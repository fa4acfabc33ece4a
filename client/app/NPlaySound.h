#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/math/Vector.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class AudioSource;
}

// Gives a widget or object a sound, picked at random from a list, on the GUI event or moment its template
// chose; every play is a one-shot of the audio manager under this object's name.
class NPlaySound : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NPlaySound, eng::Component)
public:
    ENG_ENUM_IN_CLASS(Trigger, std::int32_t,
                      (OnClick)(OnMouseOver)(OnMouseOut)(OnPress)(OnRelease)(Custom)(Start)(Enable))

    Trigger trigger = Trigger::OnClick;
    std::vector<std::shared_ptr<eng::AudioClip>> audioClipRandom;
    float m_PlayChance = 1.0f;
    // Scaled seconds, for the Start and Enable triggers.
    float m_DelayTime = 0.0f;
    // A click plays whatever the trigger and the enabled state.
    bool m_CompulsionPlay = false;
    // False: the last sound is cut short when this component goes.
    bool m_AutoDestroy = true;
    bool mIsOver = false;
    eng::Ref<eng::AudioSource> m_PlayAudio;
    float pitch = 1.0f;

    // Enabled, and its object's button (if any) enabled.
    bool canPlay() const;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool isSelected) override;

    eng::Task PlayCo(float waitTime);
    std::shared_ptr<eng::AudioClip> GetAudioClupRandom() const;
    void PlaySound(std::shared_ptr<eng::AudioClip> clip, const eng::Vector3& pos, float playPitch);

private:
    void OnPointerState(bool isOn, Trigger onTrigger, Trigger offTrigger);
    void Play();
};

ENG_OPERATIONS(NPlaySound)
