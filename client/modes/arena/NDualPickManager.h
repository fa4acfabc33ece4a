#pragma once

#include "client/gui/NManagerBase.h"

// The dual pick scene: back leads to the dual scene by the stage history.
class NDualPickManager : public NManagerBase {
    ENG_CLASS(NDualPickManager, NManagerBase)
public:
    static inline eng::Ref<NDualPickManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/dual/sceneDualPick";
    static constexpr const char* kMainGuiPath = "bundle/gui/dual/NSceneDualPickRootGui.prefab";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    // Back by the stage history (Dual without one); nothing during a fade.
    void ChangeToPreStage();
};

ENG_OPERATIONS(NDualPickManager, ENG_OP(ChangeToPreStage))
