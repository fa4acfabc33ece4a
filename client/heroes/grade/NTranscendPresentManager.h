#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

namespace eng {
class CutScene;
}
class NPlayer;

// The transcendence presentation's scene manager: the transcended hero beside the material, which flashes
// and fades away; after the stage's cut-scene (3 s without one) the result panel and the notice.
class NTranscendPresentManager : public NManagerBase {
    ENG_CLASS(NTranscendPresentManager, NManagerBase)
public:
    static inline eng::Ref<NTranscendPresentManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NTranscendScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneTranscendPresent";
    static constexpr float kWaitWithoutCutScene = 3.0f;
    static constexpr float kMaterialFadeDelay = 0.6f;

    eng::Ref<NPlayer> m_MainPlayer;
    eng::Ref<NPlayer> m_MatPlayers;
    eng::Ref<eng::CutScene> m_CutScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Task FadeOutMatPlayerCo(float waitTime);
    eng::Task TranscendPresent(float loadUpWaitTime);
    // Back: the hero's detail when the hero scene is on the stack, else the transcend screen again; nothing
    // while a screen fade runs.
    void ChangeToPreStage();
    // The material hero has left: empties the session's chosen heroes, which the presentation showed.
    void Process_RemoveMatCard();
};

ENG_OPERATIONS(NTranscendPresentManager, ENG_OP(ChangeToPreStage), ENG_OP(Process_RemoveMatCard))
