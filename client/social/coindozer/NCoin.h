#pragma once

#include "client/social/coindozer/NCoinDozerManager.h"
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class AudioClip;
}

// A coin on the board. Its first collision is its landing: a sound, an effect, and for a wall coin a push
// that throws the coins around it up and apart.
class NCoin : public eng::Component, public eng::CollisionListener {
    ENG_CLASS(NCoin, eng::Component)
public:
    NCoinDozerManager::NCoinType m_CoinType = NCoinDozerManager::NCoinType::NormalCoin;
    bool m_AlreadyOnPlayField = false;
    bool m_DidLand = false;
    std::vector<std::shared_ptr<eng::AudioClip>> m_LandSound;
    std::optional<NObjectTemplate> m_LandEff;
    unsigned m_CoinMask = 0;

    void PlayDroppedSound();
    void OnCollisionEnter(eng::Collider& other) override;
};

ENG_OPERATIONS(NCoin, ENG_OP(PlayDroppedSound))
