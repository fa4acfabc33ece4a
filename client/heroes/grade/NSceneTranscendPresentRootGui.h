#pragma once

#include "client/gui/NSceneRootGuiBase.h"

namespace eng {
class GuiLabel;
}
class NPlayer;

// The transcendence presentation's root screen: the skip button and the result panel with the level cap
// before and after the step.
class NSceneTranscendPresentRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneTranscendPresentRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneTranscendPresentRootGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_guiFrame;
    eng::Ref<eng::GuiLabel> m_lbBeforeLevel;
    eng::Ref<eng::GuiLabel> m_lbAfterLevel;
    eng::Ref<eng::SceneObject> m_SkipButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the panel; with the figure's hero, its cap now and 2 below.
    void UpdateTranscendPresentRootGuiForCard(NPlayer* promotePlayer);
    void SetActiveSkipButton(bool active);
    // The rest of the presentation at four times the speed.
    void OnClick_Skip();
    void OnClick_ChangeToPreStage();
};

ENG_OPERATIONS(NSceneTranscendPresentRootGui, ENG_OP(OnClick_Skip), ENG_OP(OnClick_ChangeToPreStage))
