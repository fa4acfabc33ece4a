#pragma once

#include "client/gui/NManagerBase.h"

// The item book scene's manager: its stage on the history, the first use, and the way back.
class NItemBookManager : public NManagerBase {
    ENG_CLASS(NItemBookManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneItemBook";
    static inline eng::Ref<NItemBookManager> sm_Instance;

    // Back to the stage the book was opened from; nothing during a screen fade.
    void ChangeToPreStage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The sample scene with its screen (NItemBookScene.cpp).
    static void RegisterScene();
};

ENG_OPERATIONS(NItemBookManager, ENG_OP(ChangeToPreStage))
