#pragma once

#include "client/net/login/NLoadingBase.h"

// The showcase's loading stage: it preloads the selected hero's showcase template.
class NShowcaseLoading : public NLoadingBase {
    ENG_CLASS(NShowcaseLoading, NLoadingBase)
public:
    static inline eng::Ref<NShowcaseLoading> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The argument is not used: this scene always counts as the showcase's loading stage.
    void SetCurrentStage(NSceneStage curStage) override;
    void RegistLoad() override;
    void OnNotify_OnDownLoadBundle() override;
};

ENG_OPERATIONS(NShowcaseLoading)
