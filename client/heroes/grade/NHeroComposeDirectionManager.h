#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

namespace eng {
class CutScene;
}
class NMainCamera;
class NPlayer;

// The compose presentation's scene manager: the consumed heroes (or the given-up one after a retry) stand
// while the compose or the retry clip plays, then the result hero is shown with its result dialog. A
// retry's answer loads the stage again.
class NHeroComposeDirectionManager : public NManagerBase {
    ENG_CLASS(NHeroComposeDirectionManager, NManagerBase)
public:
    static inline eng::Ref<NHeroComposeDirectionManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NHeroComposeScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroComposeDirection";
    static constexpr float kWaitWithoutCutScene = 3.0f;
    static constexpr float kFadeTime = 1.1f;

    eng::Ref<NPlayer> m_MainPlayer;
    eng::Ref<NPlayer> m_MatPlayers;
    eng::Ref<eng::CutScene> m_CutScene_Nomal;
    eng::Ref<eng::CutScene> m_CutScene_Retry;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::SceneObject> m_EndCamPos;
    eng::Ref<eng::SceneObject> m_EndCamTar;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsChatNoticeView() const override { return false; }

    void StartBasicCompose();
    void StartReTryCompose();
    void OnEndInstanceAssetLoad() override;
    eng::Task ComposeDirection(float waitTime, float FadeTime);
    void InitComposeInfo(NPlayer* composePlayer);
    void ChangeToPreSceneStage();
    // Closes the stage's dialogs and loads the presentation again, with the hero screen as the stage it
    // came from.
    void ChangeToCardComposeReTry();

private:
    // Requests the result hero's model; without the result hero the presentation ends at once and says so,
    // so that the player can leave.
    void LoadResultHero();
};

ENG_OPERATIONS(NHeroComposeDirectionManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToCardComposeReTry))
