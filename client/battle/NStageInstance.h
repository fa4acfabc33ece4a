#pragma once

#include "client/battle/NTryGameData.h"
#include "engine/core/Component.h"

// The stage-attempt model; absent outside a stage attempt.
class NStageInstance : public eng::Component {
    ENG_CLASS(NStageInstance, eng::Component)
public:
    static inline eng::Ref<NStageInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    NTryGameData& TryGameData() { return m_TryGameData; }
    // Drops the attempt.
    void Clear() { m_TryGameData = NTryGameData(); }

private:
    NTryGameData m_TryGameData;
};

ENG_OPERATIONS(NStageInstance)
