#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <memory>

class NPlayer;
class NCardInstance;
class NMainCamera;
namespace eng {
class CutScene;
}
struct NCardData;

// The hero book's detail scene: a preview hero built from a hero row (never one of the player's heroes nor
// sent to the server), its level and enhance steps, and the scene changes of the detail screen.
class NBookCharDetailManager : public NManagerBase {
    ENG_CLASS(NBookCharDetailManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneBookDetail";
    static inline eng::Ref<NBookCharDetailManager> sm_Instance;

    eng::Ref<NPlayer> m_Player;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::CutScene> m_PresentCutScene;
    eng::Vector3 m_CamTarOffset{0.0f};
    std::shared_ptr<NCardInstance> m_CardInstance;
    std::shared_ptr<const NCardData> m_CharData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The highest level the rules allow: the normal cap plus every transcendence's levels.
    static int PreviewMaxLevel();
    // Builds the preview hero of the session's selected hero row; without a session, table or row there is
    // no preview (and nothing to level).
    void StartSceneDetail();
    // Makes the hero the preview and starts loading its model; none clears it.
    void UpdateSceneDetail(std::shared_ptr<NCardInstance> cardInst);
    // Steps the preview's level (1 to the highest) or enhance (0 to the enhance cap); an unchanged value
    // does nothing.
    void AddCardLevel(int nAddLv);
    void AddCardEnhance(int nAddEnhance);

    // The model is loaded: the detail unit is built from the preview and the screen refreshed.
    void OnEndInstanceAssetLoad() override;
    // Frames the camera on the hero once its model is shown and the presentation has stopped; started at
    // the scene's start and by a tap on the model.
    eng::Task WaitForPlayerChestLookCo();
    void StartChestLook();
    // The camera's target slides between the hero's view point (zoomed in) and hit point (zoomed out).
    void OnNotify_CameraZoom() override;
    eng::Task UpdatePlayer();

    void ChangeToPreSceneStage();
    void ChangeToEvoultionDetail();
    void ChangeToPractice();
    void ChangeToShowcase();
    void ChangeToGameView();
    void ChangeToSpecialCompose();

    // The sample scene with its screen (NBookDetailScene.cpp).
    static void RegisterScene();

private:
    void LoadStage(NSceneStage stage);
    // The detail unit's stats again, after a level or enhance step.
    void RebuildAbility();
};

ENG_OPERATIONS(NBookCharDetailManager, ENG_OP(StartChestLook), ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToEvoultionDetail),
               ENG_OP(ChangeToPractice), ENG_OP(ChangeToShowcase), ENG_OP(ChangeToGameView),
               ENG_OP(ChangeToSpecialCompose))
