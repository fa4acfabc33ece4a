#pragma once

#include "client/gui/NManagerBase.h"

// The multi hub: a way to the guild and to invasion; back returns where the player came from.
class NMultiManager : public NManagerBase {
    ENG_CLASS(NMultiManager, NManagerBase)
public:
    static inline eng::Ref<NMultiManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneMulti";
    static constexpr const char* kMainGuiPath = "bundle/gui/multi/NSceneMultiRootGui.prefab";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    // Back by the stage history (Lobby without one); nothing during a fade.
    void ChangeToPreSceneStage();
    // Even during a fade.
    void ChangeToGuild();
    // Even during a fade.
    void ChangeToInvade();
};

ENG_OPERATIONS(NMultiManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToGuild), ENG_OP(ChangeToInvade))
