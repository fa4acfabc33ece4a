#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class LoadingScreen;

// A scene button of the sample loading screen: fades the screen to black, then loads the scene with its
// index. The F key switches between full screen and a window.
class LoadSceneButton : public eng::Component {
    ENG_CLASS(LoadSceneButton, eng::Component)
public:
    int SceneID = 0;
    // The loading screen on the main camera, taken on the first frame.
    eng::Ref<LoadingScreen> LS;

    void Start() override;
    void Update() override;

    // Stops what the loading screen runs, fades it to black and loads the scene once the fade is opaque.
    void StartLoading();
    eng::Task Load();
};

ENG_OPERATIONS(LoadSceneButton, ENG_OP(StartLoading))
