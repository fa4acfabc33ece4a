#pragma once

#include "client/gui/NSceneRootGuiBase.h"

// The compose presentation's root screen: the skip button.
class NSceneHeroComposeDirectionGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroComposeDirectionGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroComposeDirectionGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_SkipButton;

    void Awake() override;
    void OnDestroy() override;

    void SetActiveSkipButton(bool active);
    // The rest of the presentation at four times the speed.
    void OnClick_Skip();
};

ENG_OPERATIONS(NSceneHeroComposeDirectionGui, ENG_OP(OnClick_Skip))
