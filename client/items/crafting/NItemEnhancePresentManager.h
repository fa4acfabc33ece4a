#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

// The item enhance presentation stage: it waits, then shows the make result its scene holds when the make
// screen lies below, or goes back.
class NItemEnhancePresentManager : public NManagerBase {
    ENG_CLASS(NItemEnhancePresentManager, NManagerBase)
public:
    static inline eng::Ref<NItemEnhancePresentManager> sm_Instance;

    float m_DirectionWaitTime = 3.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsChatNoticeView() const override { return false; }

    eng::Task WaitDirection();
    void ChangePreStage();
};

ENG_OPERATIONS(NItemEnhancePresentManager, ENG_OP(ChangePreStage))
