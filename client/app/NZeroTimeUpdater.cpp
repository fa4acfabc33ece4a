/*
 * Steps an object's particles, animators and animations by a frame time taken from
 * NUtil::UnscaledGameDeltaTime. OnEnable gathers the parts, and Update moves them only while zero
 * time applies or a set life time is left. Starting and clearing are announced through the two
 * static hooks.
 */
#include "client/app/NZeroTimeUpdater.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/EffectBehaviour.h"

namespace {

template <typename T>
void Collect(const eng::SceneObject& owner, std::vector<eng::Ref<T>>& list) {
    // Emptied first, so enabling the object again does not list a part twice. Parts added later
    // are missed until the next enable.
    list.clear();
    for (T* part : owner.GetComponentsInChildren<T>()) {
        list.emplace_back(part);
    }
}

}  // namespace

void NZeroTimeUpdater::OnEnable() {
    Collect(Owner(), m_ParticleList);
    Collect(Owner(), m_ParticleSystemList);
    Collect(Owner(), m_AnimatorList);
    Collect(Owner(), m_AnimationList);
    // An updater that was already active announces itself again after being re-enabled.
    if (m_ZeroTimeActive) {
        StartZeroTimeUpdater();
    }
}

void NZeroTimeUpdater::StartZeroTimeUpdater() {
    // The hook runs before the flag is set, so on a first start its listeners still see
    // m_ZeroTimeActive as false.
    sm_OnZeroTimeStart.Run(*this);
    m_ZeroTimeActive = true;
}

void NZeroTimeUpdater::ClearZeroTimeUpdater() {
    sm_OnZeroTimeClear.Run(*this);
    ResetStartTime();
}

void NZeroTimeUpdater::ResetStartTime() {
    for (eng::EffectBehaviour* effect : Owner().GetComponentsInChildren<eng::EffectBehaviour>()) {
        effect->ResetStartTime();
    }
}

void NZeroTimeUpdater::Update() {
    // The life time runs on game time, not on the unscaled time used below. When it runs out, the
    // own time scale returns to 1.
    if (m_LifeTime > 0.0f) {
        m_LifeTime -= NUtil::GameDeltaTime();
        if (m_LifeTime <= 0.0f) {
            m_LifeTime = 0.0f;
            m_TimeScale = 1.0f;
        }
    }
    float dt = NUtil::UnscaledGameDeltaTime();
    // A scale of 0 or less is ignored and does not freeze the effects.
    if (m_TimeScale > 0.0f) {
        dt *= m_TimeScale;
    }
    // Counted on undriven frames too, so an animation resumes at the total elapsed time.
    m_ProcTime += dt;
    bool driven =
        (m_ZeroTimeActive && NSession::TimeScale() <= NConstantsCS::GameSetting::MonopolyTimeScale) ||
        m_LifeTime > 0.0f;
    if (!driven) {
        return;
    }
    for (const auto& entry : m_ParticleList) {
        if (eng::LegacyEmitter* emitter = entry.Get()) {
            emitter->Simulate(dt);
        }
    }
    for (const auto& entry : m_ParticleSystemList) {
        if (eng::ParticleSystem* system = entry.Get()) {
            system->Simulate(dt, true, false);
            system->Play();
        }
    }
    for (const auto& entry : m_AnimatorList) {
        if (eng::Animator* animator = entry.Get()) {
            animator->Update(dt);
        }
    }
    // A legacy animation shows its default clip at the driven time, whatever its own clock says.
    for (const auto& entry : m_AnimationList) {
        eng::Animation* animation = entry.Get();
        if (!animation) {
            continue;
        }
        eng::Animation::State* state = animation->Clip().empty() ? nullptr : animation->GetState(animation->Clip());
        // The length check guards the division; 3 s into a 2 s clip gives 1.5.
        if (state && state->length > 0.0f) {
            state->SetNormalizedTime(m_ProcTime / state->length);
        }
        animation->Sample();
    }
}

NZeroTimeUpdater* NZeroTimeUpdater::StartForced(eng::SceneObject& obj) {
    auto* updater = obj.GetComponent<NZeroTimeUpdater>();
    if (!updater) {
        updater = obj.AddComponent<NZeroTimeUpdater>();
    }
    updater->m_ForceActive = true;
    updater->StartZeroTimeUpdater();
    return updater;
}
