#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class Animator;
class LegacyEmitter;
class ParticleSystem;
}  // namespace eng

// Keeps an effect object's particles and animators on real time while the game runs at the ultimate
// freeze's time scale or slower. Its parts are taken once, before its first frame.
class NTestZeroTimer : public eng::Component {
    ENG_CLASS(NTestZeroTimer, eng::Component)
public:
    std::vector<eng::Ref<eng::LegacyEmitter>> m_ParticleList;
    std::vector<eng::Ref<eng::ParticleSystem>> m_ParticleSystemList;
    std::vector<eng::Ref<eng::Animator>> m_AnimatorList;

    void Start() override;
    void Update() override;
    void UpdateParticle(float rDt);
    void UpdateParticleSystem(float rDt);
    void UpdateAnimation(float rDt);
};

ENG_OPERATIONS(NTestZeroTimer)
