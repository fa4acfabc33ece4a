#pragma once

#include "client/gui/NManagerBase.h"

class NSceneInvadeRootGui;

// The invasion scene's manager: the invasion dialogs are pushed on it. It puts the invasion stage on the
// way back, asks the invasion information on every entry, and leaves for the scenes the screen goes to.
class NInvadeManager : public NManagerBase {
    ENG_CLASS(NInvadeManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/invade/sceneInvade";
    static constexpr const char* kMainGuiPath = "bundle/gui/invade/NSceneInvadeRootGui.prefab";

    static inline eng::Ref<NInvadeManager> sm_Instance;

    // The scene's screen and a wait, kept as the scene has them; no operation of the manager reads them.
    eng::Ref<NSceneInvadeRootGui> rootGui;
    float m_InvadeWaitTime = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the stage this scene was entered from; nothing while a fade runs.
    void ChangeToPreSceneStage();
    void ChangeLobbyInvadeStage();
    void ChangeToDetail();
    void EnterToGame();

    // The invasion scene, its screen and the mercenary lists' rows.
    static void RegisterScene();
};

ENG_OPERATIONS(NInvadeManager, ENG_OP(ChangeToPreSceneStage))
