#pragma once

#include "client/gui/NManagerBase.h"

// The raid scene's manager: it records the raid stage on the session, sets the top menu and the tutorial
// check, and leaves for the stage the player came from or for the raid deck scene.
class NRaidManager : public NManagerBase {
    ENG_CLASS(NRaidManager, NManagerBase)
public:
    static inline eng::Ref<NRaidManager> sm_Instance;
    // The raid scene, built with its templates (the root screen, the boss list, the info panel).
    static constexpr const char* kScenePath = "bundle/scene/raid/sceneRaid";
    static constexpr const char* kMainGuiPath = "bundle/gui/raid/NSceneRaidRootGui.prefab";
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    // Back: the stage popped from the session's history (the lobby without one); nothing during a fade.
    void ChangeToPreStage();
    void ChangeToRaidDeck();
};

ENG_OPERATIONS(NRaidManager, ENG_OP(ChangeToPreStage), ENG_OP(ChangeToRaidDeck))
