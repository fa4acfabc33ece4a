#pragma once

#include "client/gui/NManagerBase.h"
#include "client/wire/NAttribute.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <vector>

class NInfiniteTowerSpin;
struct NStageData;
class NMainCamera;

// The tower selection screen's manager.
class NInfiniteSelectManager : public NManagerBase {
    ENG_CLASS(NInfiniteSelectManager, NManagerBase)
public:
    static inline eng::Ref<NInfiniteSelectManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneInfiniteSelect";
    static constexpr const char* kMainGuiPath = "bundle/gui/Infinite/NSceneInfiniteSelectRootGui.prefab";

    // The scene and the templates it carries (root screen, gates, floor panels, start and reward dialogs).
    static void RegisterScene();

    eng::Ref<NInfiniteTowerSpin> m_TowerSpin;

    // The scene's camera, its offsets from a floor anchor and its height limits (x lowest, y highest), and
    // the floor anchors of each tower, floor 0 first.
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Vector3 m_CamTargetOffset{0.0f};
    eng::Vector3 m_CamOffset{0.0f};
    eng::Vector2 m_CamHeightMinMax{-1000.0f, 1000.0f};
    std::vector<eng::Ref<eng::SceneObject>> m_AngelTowerFloorList;
    std::vector<eng::Ref<eng::SceneObject>> m_DragonTowerFloorList;
    // The portal effects of the current gate: the angel tower's by attribute (value − 1), the dragon
    // tower's one; the copy made last.
    std::vector<std::optional<NObjectTemplate>> m_AngelOpenPotalEff;
    std::optional<NObjectTemplate> m_DragonOpenPotal;
    eng::Ref<eng::SceneObject> m_OpenPotalEffect;
    // The next placement is the first: it jumps.
    bool m_currentFloor = true;

    // A fresh portal effect for the current gate of that tower (the previous one destroyed); none for an
    // angel attribute outside Fire..Light or a missing template. The caller places it.
    eng::SceneObject* CreateOpenPotalEffect(bool IsAngelTower, NAttribute attribute);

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
    // A floor's stage row: the pattern's first stage of the tower (the held tower row's, else this scene's
    // answer, else 0) plus the floor; none without the table store or the row.
    static std::shared_ptr<const NStageData> FloorStageData(bool isAngel, int floor);
    // Back to the stage the player came from; to the tower deck scene (the tower troops).
    void ChangeToPreSceneStage();
    void ChangeTowerDeck();
    void ChangeToHero() override;
};

ENG_OPERATIONS(NInfiniteSelectManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeTowerDeck))
