#pragma once

#include "client/app/NLoadingManager.h"

// The loading scene of the preview battle of the hero screens: it loads only what the selected heroes need
// (their models, skills, equipment and transcend effects), then goes on to the battle scene.
class NGameViewLoadingManager : public NLoadingManager {
    ENG_CLASS(NGameViewLoadingManager, NLoadingManager)
public:
    static inline eng::Ref<NGameViewLoadingManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The argument is not used: this scene always counts as the viewer's loading stage.
    void SetCurrentStage(NSceneStage curStage) override;
    void RegistLoad() override;
    // The selected heroes only; the stage row is not used.
    void MyDeckRegist(const NStageData* stageData) override;

private:
    // The battle's own screens the preview battle opens: the units' gauges and the wave goal.
    void RegistBattleScreens();
};

ENG_OPERATIONS(NGameViewLoadingManager)
