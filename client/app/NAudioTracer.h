#pragma once

#include "client/app/NAudioManager.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}

// Marks a live one-shot sound for the audio manager's repeat rule; leaves the manager's list with its object.
class NAudioTracer : public eng::Component {
    ENG_CLASS(NAudioTracer, eng::Component)
public:
    NAudioManager::AudioKind m_Kind = NAudioManager::AudioKind::oneshot;
    eng::Ref<eng::AudioSource> m_AudioSource;

    void OnDestroy() override;
};

ENG_OPERATIONS(NAudioTracer)
