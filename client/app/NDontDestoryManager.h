#pragma once

#include "client/gui/NManagerBase.h"

// The manager of the first scene: after its first frame it loads the logo scene. It never becomes the
// current screen manager and keeps no dialog stack.
class NDontDestoryManager : public NManagerBase {
    ENG_CLASS(NDontDestoryManager, NManagerBase)
public:
    static inline eng::Ref<NDontDestoryManager> sm_Instance;

    // Replaces the base wake step: only registers itself.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Waits for the end of the frame, then loads "sceneLogo" directly by name.
    eng::Task LoadSceneLogo();
    // Enters the logo scene again (the publisher's kit calls it once it is ready).
    void ChangeToLogo();
};

ENG_OPERATIONS(NDontDestoryManager, ENG_OP(ChangeToLogo))
