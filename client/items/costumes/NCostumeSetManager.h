#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

class NMainCamera;
class NPlayer;
struct NCostumeData;
namespace eng {
class CutScene;
}

// The costume set stage's manager: the set product to show, the preview of the selected costume on a hero
// of its group, the camera and the way back.
class NCostumeSetManager : public NManagerBase {
    ENG_CLASS(NCostumeSetManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneCostumeSet";
    static inline eng::Ref<NCostumeSetManager> sm_Instance;
    // Written by the shop before the scene change; kept after the scene closes.
    static inline int ProductID = 0;

    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::CutScene> m_PresentCutScene;
    eng::Vector3 m_CamTarOffset{0.0f};
    eng::Ref<NPlayer> m_DetailPlayer;

    // The scene and its root screen's template.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the costume on a new hero of its group's base row.
    void SetCostumeData(const NCostumeData* costumeData);
    eng::Task WaitForPlayerChestLookCo();
    void StartChestLook();
    void OnNotify_CameraZoom() override;
    void ChangeToPreSceneStage();
};

ENG_OPERATIONS(NCostumeSetManager, ENG_OP(StartChestLook), ENG_OP(ChangeToPreSceneStage))
