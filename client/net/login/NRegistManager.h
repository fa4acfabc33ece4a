#pragma once

#include "client/app/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <optional>

// The registration scene's manager: a new account passes the prolog question and the nickname dialog,
// then enters the lobby (or its start-up battle), or goes back to the title.
class NRegistManager : public NManagerBase {
    ENG_CLASS(NRegistManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/intitle/sceneRegist";
    static constexpr const char* kLoadingScenePath = "Resources/Scenes/sceneRegistLoading";

    static inline eng::Ref<NRegistManager> sm_Instance;

    int m_StartupStageIndex = 0;
    int m_StartupQuestIndex = 0;
    eng::Ref<eng::SceneObject> m_StageProb;
    int m_StartupCutSceneId = 0;
    std::optional<NObjectTemplate> m_UserRegistDlgPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // After a nickname was registered: the lobby goes on the stage stack, then the start-up battle when the
    // scene names one, else the lobby.
    void EnterLobby();
    eng::Task GotoTitleCo(float waitTime);

    // The registration-loading and registration scenes.
    static void RegisterScenes();
};

ENG_OPERATIONS(NRegistManager, ENG_OP(EnterLobby))
