#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Object.h"

// The scene manager of the stand-alone result scene: back to the lobby, or to the stage the back-navigation
// stack names.
class NSceneGameResultManager : public NManagerBase {
    ENG_CLASS(NSceneGameResultManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "Resources/Scenes/sceneGameResult";
    static inline eng::Ref<NSceneGameResultManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void ChangeToLobby();
    void ChangePreStage();

    // The scene: the interface root, this manager and its root screen.
    static void RegisterScene();
};

ENG_OPERATIONS(NSceneGameResultManager, ENG_OP(ChangeToLobby), ENG_OP(ChangePreStage))
