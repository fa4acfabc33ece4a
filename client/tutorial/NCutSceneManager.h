#pragma once

#include "client/gui/NManagerBase.h"

#include <memory>
#include <vector>

struct NCutSceneData;

// The scene manager of the scene a stage's start or wave-clear cut-scene is staged in: it plays the
// attempt's cut-scene of its phase and, when the director reports the end, moves the attempt on (start
// cut-scene to the battle, battle to the wave-clear cut-scene, wave-clear cut-scene back to where the
// battle was started from).
class NCutSceneManager : public NManagerBase {
    ENG_CLASS(NCutSceneManager, NManagerBase)
public:
    static inline eng::Ref<NCutSceneManager> sm_Instance;

    // The stage props and the figures (scene settings), recoloured with the scene's rim colours.
    std::vector<eng::Ref<eng::SceneObject>> m_StageProbList;
    std::vector<eng::Ref<eng::SceneObject>> m_PlayerProbList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsChatNoticeView() const override { return false; }

    void ExitCutScene();
    // The attempt's cut-scene of its phase: the start cut-scene, or the wave-clear one; null otherwise.
    static std::shared_ptr<const NCutSceneData> PhaseCutScene();
};

ENG_OPERATIONS(NCutSceneManager, ENG_OP(ExitCutScene))
