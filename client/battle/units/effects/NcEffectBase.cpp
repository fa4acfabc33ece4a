/*
 * Gives effect scripts their time and frame step. Without an active zero-time updater both come
 * from the engine's ordinary clock; with one they come from unscaled time, and both read 0 while
 * the tactical mode holds the effect. The two methods choose their source by the same checks,
 * which must stay in step.
 */
#include "client/battle/units/effects/NcEffectBase.h"

#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "engine/core/Time.h"

void NcEffectBase::SetZeroTimeUpdater(NZeroTimeUpdater* updater) {
    m_ZeroTimeUpdater = eng::Ref<NZeroTimeUpdater>(updater);
}

const NZeroTimeUpdater* NcEffectBase::ActiveUpdater() const {
    const NZeroTimeUpdater* updater = m_ZeroTimeUpdater.Get();
    return updater != nullptr && updater->m_ZeroTimeActive ? updater : nullptr;
}

bool NcEffectBase::HeldByTactics(const NZeroTimeUpdater& updater) {
    const NTacticalSystemGui* tactics = NTacticalSystemGui::sm_Instance.Get();
    return !updater.m_ForceActive && tactics != nullptr && tactics->IsOpenTacticalSystem();
}

float NcEffectBase::GetEngineTime() const {
    const NZeroTimeUpdater* updater = ActiveUpdater();
    if (updater == nullptr) {
        // 0 stands for "not started" in the scripts that stamp their start, so the clock never reads 0.
        const float time = static_cast<float>(eng::Time::TimeSinceStart());
        return time == 0.0f ? 0.000001f : time;
    }
    if (HeldByTactics(*updater)) {
        return 0.0f;
    }
    return static_cast<float>(eng::Time::UnscaledTime());
}

float NcEffectBase::GetEngineDeltaTime() const {
    const NZeroTimeUpdater* updater = ActiveUpdater();
    if (updater == nullptr) {
        return eng::Time::DeltaTime();
    }
    if (HeldByTactics(*updater)) {
        return 0.0f;
    }
    const float delta = eng::Time::UnscaledDeltaTime();
    // A step of 0.02 at scale 0.5 gives 0.01; a scale of 0 or less is ignored and the full 0.02 is
    // returned.
    return updater->TimeScale() > 0.0f ? delta * updater->TimeScale() : delta;
}
