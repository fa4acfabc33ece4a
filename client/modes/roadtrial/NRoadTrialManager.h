#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The road-trial scene's manager: it records the road-trial stage on the session, leads back or on to the
// road-trial deck scene, owns the template of the gate-in-hand effect and tells whether a further gate
// exists.
class NRoadTrialManager : public NManagerBase {
    ENG_CLASS(NRoadTrialManager, NManagerBase)
public:
    static inline eng::Ref<NRoadTrialManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/roadTrial/sceneRoadTrial";
    static constexpr const char* kMainGuiPath = "bundle/gui/roadTrial/NSceneRoadTrialRootGui.prefab";
    // The road-trial scene and deck scene with the road-trial templates.
    static void RegisterScene();

    std::optional<NObjectTemplate> m_CurGateEffPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    // Back by the session's stage history; nothing during a fade.
    void ChangeToPreStage();
    void ChangeToRoadTrialDeck();
    // Whether the run can go on: fewer than ten gates cleared and the next gate's row is a road-trial row.
    static bool EnableNextStageData();
    // The road-trial rows among the gates' rows.
    static int GetStageCount();
    // A new gate-in-hand effect, or null without its template.
    eng::SceneObject* CreateGateEff();
};

ENG_OPERATIONS(NRoadTrialManager, ENG_OP(ChangeToPreStage), ENG_OP(ChangeToRoadTrialDeck))
