#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

namespace eng {
class CutScene;
}
class NMainCamera;
class NPlayer;

// The promotion's presentation: the hero as it was before the promotion stands while the stage's cut-scene
// plays (3 seconds without one), then the promoted hero takes its place, the camera moves to its closing
// place, the success is told and the before/after panel shows. Its one way out is the hero scene's detail
// of the promoted hero.
class NPromotePresentManager : public NManagerBase {
    ENG_CLASS(NPromotePresentManager, NManagerBase)
public:
    static inline eng::Ref<NPromotePresentManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/scenePromotePresent";
    static void RegisterScene();
    static constexpr float kPresentSeconds = 3.0f;
    static constexpr float kSkipTimeScale = 4.0f;

    eng::Ref<NPlayer> m_MainPlayer;
    // Computes the before stats only; it has no model.
    eng::Ref<NPlayer> m_MaterialPlayer;
    eng::Ref<eng::CutScene> m_CutScene;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::SceneObject> m_EndCamPos;
    eng::Ref<eng::SceneObject> m_EndCamTar;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Task PromotePresent(float waitTime);
    // To the hero scene's detail of the promoted hero, once the presentation is over and no fade runs.
    void ChangeToPreStage();
};

ENG_OPERATIONS(NPromotePresentManager, ENG_OP(ChangeToPreStage))
