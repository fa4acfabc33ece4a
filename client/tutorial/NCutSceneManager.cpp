/*
 * Picks the cut-scene that fits the attempt's phase, has the scene's director play it, and decides
 * which scene follows. Start reads the phase through PhaseCutScene and passes the row's index on,
 * then tints the props and figures. ExitCutScene later writes the same phase, held in the
 * attempt's NTryGameData, and requests the next scene, so the phase must be set before this scene
 * starts.
 */
#include "client/tutorial/NCutSceneManager.h"

#include "client/data/NCutSceneData.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace {

using TryState = NTryGameData::NTryGameState;

// Empty entries and materials without _RimColor are passed over, so the lists may mix tinted and
// untinted objects.
void ApplyRimColor(const std::vector<eng::Ref<eng::SceneObject>>& roots, const eng::Color& color) {
    for (const eng::Ref<eng::SceneObject>& root : roots) {
        if (!root) {
            continue;
        }
        for (eng::Renderer* renderer : root->GetComponentsInChildren<eng::Renderer>(true)) {
            std::shared_ptr<eng::Material> material = renderer->GetMaterial();
            if (material && material->HasProperty("_RimColor")) {
                material->SetColor("_RimColor", color);
            }
        }
    }
}

}  // namespace

void NCutSceneManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NCutSceneManager>(this);
}

void NCutSceneManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_CutScene);
    const std::shared_ptr<const NCutSceneData> row = PhaseCutScene();
    NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get();
    // Without a row or a director nothing plays, but the tinting below still runs.
    if (row && director) {
        director->PlayCutScene(row->m_Index, 0);
    } else {
        eng::Log::Info("NCutSceneManager::cutSceneData is null.");
    }
    ApplyRimColor(m_StageProbList, m_SceneRimColor);
    ApplyRimColor(m_PlayerProbList, m_PlayerRimColor);
}

void NCutSceneManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // If another manager has already registered itself in Awake, destroying this one must not
    // clear that registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<const NCutSceneData> NCutSceneManager::PhaseCutScene() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    if (!attempt) {
        return nullptr;
    }
    const NTryGameData& tried = attempt->TryGameData();
    const std::shared_ptr<const NStageData>& row = tried.TryStageData();
    if (!row) {
        return nullptr;
    }
    switch (tried.m_TryGameState) {
        case TryState::TryGameState_StartCutScene:
            return row->StartCutScene();
        case TryState::TryGameState_ClearCutScene:
            return row->WaveClearCutScene();
        default:
            return nullptr;
    }
}

void NCutSceneManager::ExitCutScene() {
    NSession* session = NSession::sm_Session();
    // This target stands when there is no attempt or its phase is None; the other phases replace
    // it below.
    NSceneStage target = session ? session->ToSceneStage() : NSceneStage::SceneStage_None;
    if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
        // Taken by reference, so the assignments below change the attempt itself. The switch has
        // already chosen its case by then, so one call moves the phase exactly one step:
        // StartCutScene to Game, the next call Game to ClearCutScene, the one after that
        // ClearCutScene to None.
        TryState& phase = attempt->TryGameData().m_TryGameState;
        switch (phase) {
            case TryState::TryGameState_ClearCutScene:
                phase = TryState::TryGameState_None;
                if (session) {
                    // The pop happens only in this phase. Without a session the target stays
                    // SceneStage_None.
                    target = session->PopSceneStage();
                }
                break;
            case TryState::TryGameState_Game:
                // The phase has to change before the scene does, because PhaseCutScene selects the
                // wave-clear row from it.
                phase = TryState::TryGameState_ClearCutScene;
                target = NSceneStage::SceneStage_CutSceneLoading;
                break;
            case TryState::TryGameState_StartCutScene:
                phase = TryState::TryGameState_Game;
                target = NSceneStage::SceneStage_GameLoading;
                break;
            case TryState::TryGameState_None:
                break;
        }
    }
    ChangeSceneNotify(target);
}
