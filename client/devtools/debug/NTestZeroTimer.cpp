/*
 * Gathers the emitters, particle systems and animators under its object at start, then steps them
 * by hand with unscaled time whenever the time scale is at or below a set threshold. Above the
 * threshold the update returns early and adds no step of its own.
 */
#include "client/devtools/debug/NTestZeroTimer.h"

#include "client/data/NConstantsCS.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/LegacyEmitter.h"
#include "engine/scene3d/ParticleSystem.h"

namespace {

template <class T>
std::vector<eng::Ref<T>> ActiveParts(const eng::SceneObject& owner) {
    std::vector<eng::Ref<T>> parts;
    for (T* part : owner.GetComponentsInChildren<T>()) {
        // The lists hold references, and the update loops skip one that gives null, so a part may
        // go away after Start.
        parts.emplace_back(part);
    }
    return parts;
}

}  // namespace

void NTestZeroTimer::Start() {
    m_ParticleList = ActiveParts<eng::LegacyEmitter>(Owner());
    m_ParticleSystemList = ActiveParts<eng::ParticleSystem>(Owner());
    m_AnimatorList = ActiveParts<eng::Animator>(Owner());
}

void NTestZeroTimer::Update() {
    // Equality still counts as slow: at exactly the threshold the parts are stepped here.
    if (eng::Time::TimeScale() > NConstantsCS::GameSetting::MonopolyTimeScale) {
        return;
    }
    const float dt = eng::Time::UnscaledDeltaTime();
    UpdateParticle(dt);
    UpdateParticleSystem(dt);
    UpdateAnimation(dt);
}

void NTestZeroTimer::UpdateParticle(float rDt) {
    for (const auto& emitter : m_ParticleList) {
        if (eng::LegacyEmitter* part = emitter.Get()) {
            part->Simulate(rDt);
        }
    }
}

void NTestZeroTimer::UpdateParticleSystem(float rDt) {
    for (const auto& system : m_ParticleSystemList) {
        if (eng::ParticleSystem* part = system.Get()) {
            part->Simulate(rDt, true, false);
            // Play comes after Simulate so that the system is left playing once the step by hand
            // is done.
            part->Play();
        }
    }
}

void NTestZeroTimer::UpdateAnimation(float rDt) {
    for (const auto& animator : m_AnimatorList) {
        if (eng::Animator* part = animator.Get()) {
            part->Update(rDt);
        }
    }
}
