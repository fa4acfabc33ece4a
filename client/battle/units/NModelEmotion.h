#pragma once

#include "client/data/NEmotion.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class AudioClip;
}

// The voice lines of a hero model, one per emotion, set in the model template.
class NModelEmotion : public eng::Component {
    ENG_CLASS(NModelEmotion, eng::Component)
public:
    std::shared_ptr<eng::AudioClip> m_IdleTalk;
    std::shared_ptr<eng::AudioClip> m_PartnerDie;
    std::shared_ptr<eng::AudioClip> m_PartnerIn;
    std::shared_ptr<eng::AudioClip> m_ClearWave;
    std::shared_ptr<eng::AudioClip> m_Go;
    std::shared_ptr<eng::AudioClip> m_Fear;

    // The line of the emotion; none for None, Max or a line the model lacks.
    std::shared_ptr<eng::AudioClip> GetEmotionVoiceClip(NEmotion emotion) const;
};

ENG_OPERATIONS(NModelEmotion)
