#pragma once

#include "engine/core/Object.h"
#include "engine/effects/EffectBehaviour.h"

class NZeroTimeUpdater;

// The clock of effect scripts. An effect below a running zero-time updater keeps going on real time while
// the game clock stands (an ultimate's freeze), and holds still while the tactical mode is open unless its
// updater is forced to run.
class NcEffectBase : public eng::EffectBehaviour {
    ENG_CLASS(NcEffectBase, eng::EffectBehaviour)
public:
    NZeroTimeUpdater* ZeroTimeUpdater() const { return m_ZeroTimeUpdater.Get(); }
    void SetZeroTimeUpdater(NZeroTimeUpdater* updater);

    // Seconds of effect time since start.
    float GetEngineTime() const;
    // Seconds of effect time in this frame.
    float GetEngineDeltaTime() const;

    eng::Ref<NZeroTimeUpdater> m_ZeroTimeUpdater;

private:
    // The updater that drives this effect on real time, when there is one and it runs.
    const NZeroTimeUpdater* ActiveUpdater() const;
    // The updater is not forced and the tactical mode holds the effect.
    static bool HeldByTactics(const NZeroTimeUpdater& updater);
};

ENG_OPERATIONS(NcEffectBase)
