// The helpers of NUtil that read the shell's camera controllers and the session's game speed: NUtil itself is
// below both (client/base), so these are defined here, where both are known.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiCamera.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Decides whether a camera's object may count as the current camera: it must be active, carry no
// GuiCamera and have none of the skipped names.
bool IsCurrentCameraObject(const eng::SceneObject& object) {
    static constexpr std::array<std::string_view, 4> kSkipped = {
        "SceneCamera", "Preview Camera", "PreRenderCamera", "Water4Example (Advanced)ReflectionMain Camera"};
    // The names are compared whole, so "SceneCamera 2" would still pass.
    if (std::find(kSkipped.begin(), kSkipped.end(), object.Name()) != kSkipped.end()) {
        return false;
    }
    return !object.GetComponent<eng::GuiCamera>() && object.ActiveSelf();
}

}  // namespace

// Without a session, or outside the two game stages, this is the plain unscaled frame time. In
// them only the speed above DefAcceleration counts: at 0.5 above it a 0.02 s frame yields 0.03 s,
// while at or below it the frame stays 0.02 s, so slow motion does not shorten the result.
float NUtil::UnscaledGameDeltaTime() {
    float unscaled = eng::Time::UnscaledDeltaTime();
    NSession* session = NSession::sm_Session();
    if (!session || (session->CurrentStage() != NSceneStage::SceneStage_Game &&
                     session->CurrentStage() != NSceneStage::SceneStage_GameView)) {
        return unscaled;
    }
    float speedUp = std::max(0.0f, NSession::TimeScale() - NConstantsCS::GameSetting::DefAcceleration);
    return std::max(0.0f, unscaled + unscaled * speedUp);
}

// The first tagged controller in list order wins; null when none carries the tag.
NMainCamera* NUtil::GetMainCameraSystem() {
    for (const eng::Ref<NMainCamera>& entry : NMainCamera::sm_GlobalMainCameraList) {
        if (NMainCamera* controller = entry.Get();
            controller && controller->Owner().CompareTag("MainCamera")) {
            return controller;
        }
    }
    return nullptr;
}

// Falls back to the engine's main camera when there is no tagged controller or its camera
// reference is empty.
eng::Camera* NUtil::GetMainCamera() {
    if (NMainCamera* controller = GetMainCameraSystem()) {
        if (eng::Camera* camera = controller->m_Camera.Get()) {
            return camera;
        }
    }
    return eng::Camera::Main();
}

// Both passes run from the back of their list, so the last fitting entry wins. Plain engine
// cameras are looked at only when no controller fits, and null means that neither list had one.
eng::Camera* NUtil::GetCurrentCamera() {
    const auto& controllers = NMainCamera::sm_GlobalMainCameraList;
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) {
        NMainCamera* controller = it->Get();
        if (controller && controller->Enabled() && controller->m_Camera &&
            IsCurrentCameraObject(controller->Owner())) {
            return controller->m_Camera.Get();
        }
    }
    std::vector<eng::Camera*> cameras = eng::Camera::AllCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->Enabled() && IsCurrentCameraObject((*it)->Owner())) {
            return *it;
        }
    }
    return nullptr;
}
