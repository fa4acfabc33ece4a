#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/math/Vector.h"

class NMainCamera;

// The story scene's manager: enters the scene's stage on start, leaves for the screen before it, and moves
// the camera between a chosen stage and the chapter overview.
class NStoryManager : public NManagerBase {
    ENG_CLASS(NStoryManager, NManagerBase)
public:
    static inline eng::Ref<NStoryManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/story/sceneStory";
    // The scene and the templates of its screens and dialogs.
    static void RegisterScene();

    // Where the camera stands from a stage it frames, and from the centre of the chapter map.
    eng::Vector3 m_ZoomInOffset{0.0f, 6.0f, -8.0f};
    eng::Vector3 m_ZoomOutOffset{0.0f, 22.0f, -24.0f};
    eng::Ref<NMainCamera> m_MainCamera;
    // The last stage zoomed to; the origin until one is.
    eng::Vector3 m_LastZoomInSrcPos{0.0f, 0.0f, 0.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Leaves for the stage below this one on the session's stack; a battle there leads to the lobby.
    void ChangePreStage();
    void CameraZoomIn(const eng::Vector3& srcPos);
    // The same view taken at once, with no move: a chapter's map opens on it from its first frame.
    void CameraZoomInAtOnce(const eng::Vector3& srcPos);
    // True frames the whole chapter; false returns to the last stage zoomed to.
    void CameraZoomInOut(bool zoomOut);
};

ENG_OPERATIONS(NStoryManager, ENG_OP(ChangePreStage))
