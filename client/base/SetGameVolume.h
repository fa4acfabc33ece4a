#pragma once

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}

// Keeps a template's own audio source at its designed loudness times the saved music or effect volume.
class SetGameVolume : public eng::Component {
    ENG_CLASS(SetGameVolume, eng::Component)
public:
    bool m_IsMusic = false;

    // The source of this object, found on first use; its volume then is the designed one.
    eng::AudioSource* Source();
    float OriginVolume() const { return m_OriginVolume; }

    void SetVolume();

    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::AudioSource> m_Source;
    float m_OriginVolume = 1.0f;
};

ENG_OPERATIONS(SetGameVolume)
