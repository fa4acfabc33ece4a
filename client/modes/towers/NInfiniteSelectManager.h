#pragma once

#include "client/app/NManagerBase.h"
#include "engine/math/Vector.h"

#include <vector>

class NMainCamera;

// The tower selection screen's manager.
class NInfiniteSelectManager : public NManagerBase {
    ENG_CLASS(NInfiniteSelectManager, NManagerBase)
public:
    static inline eng::Ref<NInfiniteSelectManager> sm_Instance;

    // The scene's camera, its offsets from a floor anchor and its height limits (x lowest, y highest), and
    // the floor anchors of each tower, floor 0 first.
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Vector3 m_CamTargetOffset{0.0f};
    eng::Vector3 m_CamOffset{0.0f};
    eng::Vector2 m_CamHeightMinMax{-1000.0f, 1000.0f};
    std::vector<eng::Ref<eng::SceneObject>> m_AngelTowerFloorList;
    std::vector<eng::Ref<eng::SceneObject>> m_DragonTowerFloorList;
    // The next placement is the first: it jumps.
    bool m_currentFloor = true;

    // Places the camera at the current floor of the tower in front (the saved "N_LAST_TOWER").
    void MoveHeightCamera(bool move);

    void Awake() override;
    // The stage pushed for the way back, the tutorial step and the popups queued for this scene.
    void Start() override;
    // The tower store decides every frame whether the information is due.
    void Update() override;
    void OnDestroy() override;

    // The first stage id of the angel tower or of the other one; 0 without the tower store or its data.
    int GetPatternStageIndex(bool isAngel) const;
    // Back to the stage the player came from; to the tower deck scene (the tower troops).
    void ChangeToPreSceneStage();
    void ChangeTowerDeck();
};

ENG_OPERATIONS(NInfiniteSelectManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeTowerDeck))
