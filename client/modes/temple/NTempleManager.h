#pragma once

#include "client/gui/NManagerBase.h"

// The temple scene's manager: enters the temple stage and leaves to the stage below it.
class NTempleManager : public NManagerBase {
    ENG_CLASS(NTempleManager, NManagerBase)
public:
    static inline eng::Ref<NTempleManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneTemple";
    // The scene and the templates of its screens and dialogs.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeToPreSceneStage();
};

ENG_OPERATIONS(NTempleManager, ENG_OP(ChangeToPreSceneStage))
