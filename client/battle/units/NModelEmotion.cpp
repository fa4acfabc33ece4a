/*
 * Picks the clip for an emotion with a plain switch and shares its ownership with the caller.
 */
#include "client/battle/units/NModelEmotion.h"

#include "engine/audio/AudioClip.h"

std::shared_ptr<eng::AudioClip> NModelEmotion::GetEmotionVoiceClip(NEmotion emotion) const {
    switch (emotion) {
        case NEmotion::IdleTalk:
            return m_IdleTalk;
        case NEmotion::PartnerDie:
            return m_PartnerDie;
        case NEmotion::PartnerIn:
            return m_PartnerIn;
        case NEmotion::ClearWave:
            return m_ClearWave;
        case NEmotion::Go:
            return m_Go;
        case NEmotion::Fear:
            return m_Fear;
        // An emotion without its own case yields null, as an unset clip does.
        default:
            return nullptr;
    }
}
