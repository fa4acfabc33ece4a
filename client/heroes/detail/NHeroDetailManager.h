#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <memory>

class NCardInstance;
class NMainCamera;
class NPlayer;
namespace eng {
class CutScene;
}

// The hero detail stage's manager: a hero handed over as an object (a mercenary) shown as a unit with its
// card, equipment, stats and skills; no request is sent. The model loads first, an entry cut-scene plays,
// then the camera fits the unit once.
class NHeroDetailManager : public NManagerBase {
    ENG_CLASS(NHeroDetailManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroDetail";
    static inline eng::Ref<NHeroDetailManager> sm_Instance;

    // The hero shown: written by the caller before the stage change, cleared when the manager goes. The
    // stage keeps the caller's object alive across the scene change, as the caller's list is gone by then.
    static const std::shared_ptr<NCardInstance>& CardInstance() { return sm_CardInstance; }
    static void SetCardInstance(std::shared_ptr<NCardInstance> cardInst) {
        sm_CardInstance = std::move(cardInst);
    }

    // Scene data.
    eng::Ref<NPlayer> m_DetailPlayer;
    eng::Ref<NMainCamera> m_MainCamera;
    // Where the camera looks from.
    eng::Ref<eng::SceneObject> m_CamPosDetail;
    eng::Ref<eng::CutScene> m_PresentCutScene;
    // Added to the unit's view position as the zoom changes.
    eng::Vector3 m_CamTarOffset{0.0f};
    bool m_InitCamera = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnNotify_CameraZoom() override;
    void OnEndInstanceAssetLoad() override;

    // Makes the hero the shown one and loads its model (nothing for the hero already shown unless forced).
    void UpdatePlayer(std::shared_ptr<NCardInstance> cardInst, bool bForce);
    // Back to the stage under this one in the history (the lobby when the history is empty); nothing during
    // a screen fade.
    void ChangeToPreStage();
    eng::Task UpdatePlayerCo();

    // The sample scene with its screen template (NHeroDetailScene.cpp).
    static void RegisterScene();

private:
    // Fits the camera on the unit, looking from the scene's mark.
    void FitCamera();
    bool CutSceneEnded() const;

    static inline std::shared_ptr<NCardInstance> sm_CardInstance;
};

ENG_OPERATIONS(NHeroDetailManager, ENG_OP(ChangeToPreStage))
