#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

class NCardInstance;
class NMainCamera;
class NPlayer;
namespace eng {
class CutScene;
}

// The visited player's hero scene: the hero chosen from the visited player's list shown as a unit in its
// intro pose, framed by the camera once the entry cut-scene has ended, with its card, stats, skills and
// equipment; an ordinary visit asks each hero's details the first time it is shown.
class NVisitHeroManager : public NManagerBase {
    ENG_CLASS(NVisitHeroManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneVisitHero";
    static inline eng::Ref<NVisitHeroManager> sm_Instance;

    // Scene data.
    eng::Ref<NPlayer> m_DetailPlayer;
    // The hero shown; none at start.
    std::shared_ptr<NCardInstance> m_CardInstance;
    // Seconds waited at the end of each presentation.
    float m_IntroWaitTime = 0.0f;
    eng::Ref<NMainCamera> m_MainCamera;
    // Where the camera looks from, and the mark of its target.
    eng::Ref<eng::SceneObject> m_CamPosDetail;
    eng::Ref<eng::SceneObject> m_CamTarDetail;
    float m_CamHeightOffset = 0.0f;
    // Added to the unit's view position as the zoom changes.
    eng::Vector3 m_CamTarOffset{0.0f};
    eng::Ref<eng::CutScene> m_PresentCutScene;
    // The camera was framed once by the frame step.
    bool m_InitCamera = false;
    std::string m_SpawnEffPath;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the hero: nothing for the hero already shown; none only logs; otherwise its model loads and the
    // presentation follows.
    void UpdateVisitPlayer(std::shared_ptr<NCardInstance> cardInst);
    void OnEndInstanceAssetLoad() override;
    // The camera's target slides between the unit's view point (zoomed in) and hit point (zoomed out).
    void OnNotify_CameraZoom() override;
    // Back to the visited lobby.
    void ChangeToPreStage();
    // The unit built from the hero, the panels, the details asked once, the framing and the final wait.
    eng::Task UpdateVisitPlayerCo();

    // The sample scene with its screen and hero list (NVisitHeroScene.cpp).
    static void RegisterScene();

private:
    // The unit has its model and the cut-scene exists and is not playing.
    bool ReadyToFrame() const;
    // Frames the unit from the camera mark, looking a little above the zoom's target.
    void FrameCamera();
};

ENG_OPERATIONS(NVisitHeroManager, ENG_OP(ChangeToPreStage))
