/*
 * Turns a finger's drag into a vertical shift of the tower scene's camera. The camera and its
 * height limits are reached through NInfiniteSelectManager's static instance, so without a manager
 * or camera a drag moves nothing and the dump adds nothing. The eye and the point it looks at are
 * shifted by the same amount and clamped to the same limits.
 */
#include "client/modes/towers/NInfiniteSelectDragGui.h"

#include "client/app/NMainCamera.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/gui/GuiTouch.h"

#include <algorithm>
#include <cstdio>

void NInfiniteSelectDragGui::OnDrag(const eng::Vector2& delta) {
    // A drag is never a tap on what lies under it.
    if (const eng::GuiTouch* touch = eng::GuiCamera::CurrentTouch()) {
        eng::GuiCancelPendingClick(touch->fingerId);
    }
    const eng::Vector2 moved = delta * NSceneRootGuiBase::PixelAdjustment();
    const NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
    // While the camera moves to a floor the drag waits.
    if (!camera || camera->CameraState() != NCameraState::CameraState_Idle) {
        return;
    }
    const eng::Vector2 limits = manager->m_CamHeightMinMax;
    eng::Vector3 eye = camera->CamPos();
    eng::Vector3 target = camera->CamTarPos();
    // At the default rate a drag of 100 adjusted units lowers both points by 30. Each is clamped
    // by itself, so their height difference can change once one meets a limit.
    eye.y = std::clamp(eye.y - moved.y * m_HeightRate, limits.x, limits.y);
    target.y = std::clamp(target.y - moved.y * m_HeightRate, limits.x, limits.y);
    camera->SetCamPos(eye);
    camera->SetCamTarPos(target);
}

void NInfiniteSelectDragGui::DumpFields(std::string& out) const {
    const NInfiniteSelectManager* manager = NInfiniteSelectManager::sm_Instance.Get();
    const NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
    if (!camera) {
        return;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " eye=%.1f look=%.1f", camera->CamPos().y, camera->CamTarPos().y);
    out += buffer;
}
