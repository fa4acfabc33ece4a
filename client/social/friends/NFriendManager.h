#pragma once

#include "client/gui/NManagerBase.h"

// The friend scene's manager: it opens the friend screen and asks the server for the four friend lists.
class NFriendManager : public NManagerBase {
    ENG_CLASS(NFriendManager, NManagerBase)
public:
    static inline eng::Ref<NFriendManager> sm_Instance;
    // The sample bundle's scene.
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneFriend";
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back to the stage before. Nothing while a fade runs.
    void ChangeToPreSceneStage();
};

ENG_OPERATIONS(NFriendManager, ENG_OP(ChangeToPreSceneStage))
