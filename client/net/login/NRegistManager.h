#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <functional>

class NDataManager;
#include <optional>

// The registration scene's manager: a new account passes the prolog question and the nickname dialog,
// then enters the lobby (or its start-up battle), or goes back to the title.
class NRegistManager : public NManagerBase {
    ENG_CLASS(NRegistManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/intitle/sceneRegist";
    static constexpr const char* kLoadingScenePath = "Resources/Scenes/sceneRegistLoading";
    // The prolog's row of the cut-scene table, a setting of both registration scenes.
    static constexpr int kPrologCutSceneId = 3;
    // The start-up battle a new account fights after its nickname, its first lessons' stage: an event stage.
    static constexpr int kStartupStageIndex = 90001;

    static inline eng::Ref<NRegistManager> sm_Instance;
    // Plays the prolog cut scene of that id through the scene's cut-scene director; true when it plays.
    // Unset: no director, and the nickname dialog follows at once.
    static inline std::function<bool(int cutSceneId)> sm_PlayPrologQuery;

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
    // The nickname dialog, after the prolog or its skip.
    void OpenUserRegistDlg();
    // Starts the start-up stage's battle when the scene names a stage of the tables whose mode a start serves;
    // false when none starts.
    bool StartStartupStage(NDataManager* data);
    eng::Task GotoTitleCo(float waitTime);

    // The registration-loading and registration scenes.
    static void RegisterScenes();
};

ENG_OPERATIONS(NRegistManager, ENG_OP(EnterLobby))
