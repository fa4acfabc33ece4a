#include "client/modes/story/NStoryManager.h"

#include "client/app/NMainCamera.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

namespace {

// The chapter map is laid out around this point; the overview looks at it.
constexpr eng::Vector3 kOverviewTarget{0.0f, 0.0f, -3.0f};

}  // namespace

void NStoryManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NStoryManager>(this);
}

void NStoryManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NStoryManager::Start() {
    SetCurrentStage(NSceneStage::SceneStage_Story);
    NManagerBase::Start();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NStoryManager::ChangePreStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        const NSceneStage popped = session->PopSceneStage();
        // A story entered from a battle has nothing to go back to but the lobby.
        if (popped != NSceneStage::SceneStage_Game) {
            session->SetToSceneStage(popped);
        }
    }
    LoadToSceneStage();
}

void NStoryManager::CameraZoomIn(const eng::Vector3& srcPos) {
    m_LastZoomInSrcPos = srcPos;
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetCameraMove(srcPos + m_ZoomInOffset, srcPos, false, 0.0f);
    }
}

void NStoryManager::CameraZoomInAtOnce(const eng::Vector3& srcPos) {
    if (NMainCamera* camera = m_MainCamera.Get()) {
        // The first move gives the camera its target, which the placing stands on the slot with the eye; the
        // move after it then has no way to go.
        CameraZoomIn(srcPos);
        camera->SetCamPos(srcPos + m_ZoomInOffset);
        camera->SetCamTarPos(srcPos);
        camera->ApplyCamPosition(0.0f);
    }
    CameraZoomIn(srcPos);
}

void NStoryManager::CameraZoomInOut(bool zoomOut) {
    if (!zoomOut) {
        CameraZoomIn(m_LastZoomInSrcPos);
        return;
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetCameraMove(m_ZoomOutOffset, kOverviewTarget, false, 0.0f);
    }
}
