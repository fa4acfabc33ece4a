// The main camera's view adjustments: zoom requests, drag input, pan, viewport offset and aspect.
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/net/session/NSession.h"
#include "engine/math/Mathf.h"

#include <cmath>

// Stores a zoom request for later use, replacing an earlier one rather than adding to it. Requests
// are dropped while a path animation plays or the camera has no state.
void NMainCamera::SetCameraZoom(float addZoomDist) {
    if (IsPlayPathAnimation() || m_CameraState == NCameraState::CameraState_None) {
        return;
    }
    m_AddZoomDist = addZoomDist;
}

float NMainCamera::GetZoomRatio() const {
    float n = eng::Mathf::Clamp(m_Distance - m_ZoomDistMin, 0.0f, m_ZoomDistMax);
    float d = eng::Mathf::Clamp(m_ZoomDistMax - m_ZoomDistMin, 1.0f, m_ZoomDistMax);
    return d > 0.0f ? eng::Mathf::Clamp01(n / d) : 0.0f;
}

void NMainCamera::OnDrag(const eng::Vector2& delta) {
    eng::Vector2 wanted = m_DragAngles + delta * m_DragMomentumAmount * 0.01f;
    // Only 67% of the wanted step is taken, which softens the drag. With a momentum of 100, a
    // delta of 10 asks for 10 and turns the angles by 6.7; the remainder is not carried over.
    m_DragAngles = m_DragAngles + (wanted - m_DragAngles) * 0.67f;
}

float NMainCamera::GetBaseViewDirectionYaw() const {
    // The direction is negated, so the yaw is that of looking back along m_BaseViewDirection.
    eng::Quaternion look = eng::Quaternion::LookRotation(-m_BaseViewDirection, eng::Vectors::Up);
    return NUtil::WrapAngle(look.EulerAngles().y);
}

// The target pan is always stored. Without interpolation the camera also jumps there at once,
// keeping its local z.
void NMainCamera::SetCameraPan(const eng::Vector2& pan, bool interpol) {
    m_ToPanPosition = pan;
    if (!interpol && m_Camera) {
        eng::SceneObject& camera = m_Camera->Owner();
        camera.SetLocalPosition({pan.x, pan.y, camera.LocalPosition().z});
    }
}

void NMainCamera::SetCameraAutoPan(bool autoDistancePan, const eng::Vector2& minPan,
                                   const eng::Vector2& maxPan) {
    m_AutoDistancePan = autoDistancePan;
    m_MinPan = minPan;
    m_MaxPan = maxPan;
}

eng::Vector2 NMainCamera::GetPanPostion(const eng::Vector3& minPos, float distance) const {
    float fov = m_Camera ? m_Camera->FieldOfView() : 60.0f;
    float aspect = m_Camera ? m_Camera->Aspect() : 1.0f;
    // Height of the view at this distance: a 60 degree field of view at distance 10 shows about
    // 11.55 units. Multiplied by the aspect it gives the width.
    float h = 2.0f * distance * std::tan(fov * 0.5f * eng::Mathf::Deg2Rad);
    // A zero component of minPos stays zero rather than dividing by it.
    return {minPos.x != 0.0f ? std::fabs(minPos.x) + h * aspect : 0.0f,
            minPos.y != 0.0f ? std::fabs(minPos.y) + h : 0.0f};
}

void NMainCamera::SetViewportOffset(const eng::Vector3& viewportOffset, eng::Camera* cam) {
    if (!cam) {
        return;
    }
    float ox = viewportOffset.x;
    float oy = viewportOffset.y;
    eng::Rect r{0.0f, 0.0f, 1.0f, 1.0f};
    float sx = 1.0f;
    float sy = 1.0f;
    if (oy >= 0.0f) {
        r.height = 1.0f - oy;
    } else {
        r.y = -oy;
        r.height = 1.0f + oy;
        sy = -1.0f;
    }
    if (ox >= 0.0f) {
        r.width = 1.0f - ox;
    } else {
        r.x = -ox;
        r.width = 1.0f + ox;
        sx = -1.0f;
    }
    // An offset of exactly 1 or -1 leaves no extent, and the divisions below need one.
    if (r.width == 0.0f) {
        r.width = 0.001f;
    }
    if (r.height == 0.0f) {
        r.height = 0.001f;
    }
    // The full viewport and a reset projection come first, so the matrix read here holds no shift
    // from an earlier call. Otherwise repeated calls would compound.
    cam->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
    cam->ResetProjectionMatrix();
    eng::Matrix4x4 projection = cam->ProjectionMatrix();
    cam->SetViewportRect(r);
    eng::Matrix4x4 shift(1.0f);
    shift[0][0] = 1.0f / r.width;
    shift[1][1] = 1.0f / r.height;
    shift[3][0] = sx * (1.0f - 1.0f / r.width);
    shift[3][1] = sy * (1.0f - 1.0f / r.height);
    cam->SetProjectionMatrix(shift * projection);
}

void NMainCamera::SetDeviceScreenAspect() {
    // A stored height of 0 or less is a bad setting, not an aspect.
    if (!m_Camera || !NSession::sm_Session() || NConfigManager::m_CurrentHeight <= 0) {
        return;
    }
    m_Camera->SetAspect(static_cast<float>(NConfigManager::m_CurrentWidth) /
                        static_cast<float>(NConfigManager::m_CurrentHeight));
}
