#include "client/app/NZeroTimeUpdater.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NZeroTimeUpdater::OnEnable() {
    m_ParticleSystemList.clear();
    for (eng::ParticleSystem* system : Owner().GetComponentsInChildren<eng::ParticleSystem>()) {
        m_ParticleSystemList.emplace_back(system);
    }
    if (m_ZeroTimeActive) {
        StartZeroTimeUpdater();
    }
}

void NZeroTimeUpdater::StartZeroTimeUpdater() {
    sm_OnZeroTimeStart.Run(*this);
    m_ZeroTimeActive = true;
}

void NZeroTimeUpdater::ClearZeroTimeUpdater() {
    sm_OnZeroTimeClear.Run(*this);
    ResetStartTime();
}

void NZeroTimeUpdater::Update() {
    if (m_LifeTime > 0.0f) {
        m_LifeTime -= NUtil::GameDeltaTime();
        if (m_LifeTime <= 0.0f) {
            m_LifeTime = 0.0f;
            m_TimeScale = 1.0f;
        }
    }
    float dt = NUtil::UnscaledGameDeltaTime();
    if (m_TimeScale > 0.0f) {
        dt *= m_TimeScale;
    }
    m_ProcTime += dt;
    bool driven =
        (m_ZeroTimeActive && NSession::TimeScale() <= NConstantsCS::GameSetting::MonopolyTimeScale) ||
        m_LifeTime > 0.0f;
    if (!driven) {
        return;
    }
    for (const auto& entry : m_ParticleSystemList) {
        if (eng::ParticleSystem* system = entry.Get()) {
            system->Simulate(dt, true, false);
            system->Play();
        }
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
