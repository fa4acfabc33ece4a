#pragma once

#include "client/gui/NManagerBase.h"

namespace eng {
class VideoPlayer;
}

// The showcase scene: the selected hero's presentation video, full screen, until the player goes back to
// the screen the showcase was opened from (the hero screen, which reopens the hero's detail, or the book).
class NShowcaseManager : public NManagerBase {
    ENG_CLASS(NShowcaseManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneShowcase";
    static constexpr const char* kLoadingScenePath = "Resources/Scenes/sceneShowcaseLoading";
    // The sample hero's showcase: a template that carries its video player.
    static constexpr const char* kSampleShowcasePath = "bundle/gui/showcase/NShowcase_h1001.prefab";

    static inline eng::Ref<NShowcaseManager> sm_Instance;

    eng::Ref<eng::SceneObject> m_VideoCam;
    // The scene's own player, used when the hero's template brings none.
    eng::Ref<eng::VideoPlayer> m_VideoPlayer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeToPreSceneStage();
    // The showcase template's path of the selected hero row; empty when it has none.
    static std::string ShowcasePath();

    static void RegisterScenes();
};

ENG_OPERATIONS(NShowcaseManager, ENG_OP(ChangeToPreSceneStage))
