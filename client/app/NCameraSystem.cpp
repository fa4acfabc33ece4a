#include "client/app/NCameraSystem.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kEpsilon = 0.001f;

}  // namespace

void NCameraSystem::PlaceOnViewLine(const eng::Quaternion& rotation) {
    m_CamPos = m_CamTarPos + rotation * eng::Vector3(0.0f, 0.0f, -m_LerpDistance);
    if (m_CameraState == NCameraState::CameraState_Move) {
        // A move under way starts again from here, so the zoom or turn is not undone by the ease.
        m_CamMoveBeginPos = m_CamPos;
    }
}

void NCameraSystem::UpdateDistRotate() {
    m_Distance = eng::Distance(m_CamTarPos, m_CamPos);
    m_LerpDistance = m_Distance;
    eng::Vector3 euler = Owner().EulerAngles();
    m_RotationAxis.x = NUtil::WrapAngle(euler.x);
    m_RotationAxis.y = NUtil::WrapAngle(euler.y);
}

void NCameraSystem::Update_Zoom() {
    if (IsPlayPathAnimation() || m_CameraState == NCameraState::CameraState_None) {
        m_LerpDistance = m_Distance;
        m_AddZoomDist = 0.0f;
        return;
    }
    if (std::fabs(m_Distance - m_LerpDistance) <= kEpsilon && m_AddZoomDist == 0.0f) {
        return;
    }
    m_Distance = eng::Mathf::Clamp(m_Distance + m_AddZoomDist, m_ZoomDistMin, m_ZoomDistMax);
    float t = std::min(1.0f, NUtil::UnscaledDeltaTime() * 100.0f);
    m_LerpDistance = m_LerpDistance + (m_Distance - m_LerpDistance) * t;
    PlaceOnViewLine(Owner().Rotation());
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->OnNotify_CameraZoom();
    }
    m_AddZoomDist = 0.0f;
    m_DragAngles = eng::Vector2(0.0f);
}

void NCameraSystem::UpdateCameraDrag() {
    if (IsPlayPathAnimation() || m_CameraState == NCameraState::CameraState_None ||
        m_CameraState == NCameraState::CameraState_Focus) {
        m_DragAngles = eng::Vector2(0.0f);
    }
    m_DragVel = m_DragVel + m_DragAngles;
    m_DragAngles = eng::Vector2(0.0f);
    if (std::fabs(m_DragVel.x) <= kEpsilon && std::fabs(m_DragVel.y) <= kEpsilon) {
        return;
    }
    // Vertical finger movement tilts, horizontal turns.
    m_RotationAxis.x -= m_DragVel.y;
    m_RotationAxis.y += m_DragVel.x;
    float coast = std::min(1.0f, NUtil::UnscaledDeltaTime() * 10.0f);
    m_DragVel = m_DragVel + (eng::Vector2(0.0f) - m_DragVel) * coast;

    eng::Vector3 base = eng::Quaternion::LookRotation(-m_BaseViewDirection, eng::Vectors::Up).EulerAngles();
    float baseYaw = NUtil::WrapAngle(base.y);
    float basePitch = NUtil::WrapAngle(base.x);
    // The limits are relative to the base orientation; only a range that is (0, 0) itself leaves the
    // axis free, so a zero limit around a base that is not 0 holds the axis there.
    auto limit = [](float& angle, const eng::Vector2& range, float base) {
        float low = range.x + base;
        float high = range.y + base;
        if (low != 0.0f || high != 0.0f) {
            angle = eng::Mathf::Clamp(angle, low, high);
        }
    };
    limit(m_RotationAxis.y, m_LimitYaw, baseYaw);
    limit(m_RotationAxis.x, m_LimitPitch, basePitch);
    eng::Quaternion rotation = eng::Quaternion::Euler(m_RotationAxis.x, m_RotationAxis.y, 0.0f);
    PlaceOnViewLine(rotation);
    Owner().SetRotation(rotation);
    Owner().SetPosition(m_CamPos);
}

void NCameraSystem::UpdatePan() {
    // The pan offsets the camera under the controller's object; a camera on that object itself has none.
    if (!m_Camera || &m_Camera->Owner() == &Owner()) {
        return;
    }
    eng::SceneObject& camera = m_Camera->Owner();
    eng::Vector3 local = camera.LocalPosition();
    if (std::fabs(local.x - m_ToPanPosition.x) <= kEpsilon &&
        std::fabs(local.y - m_ToPanPosition.y) <= kEpsilon) {
        return;
    }
    float t = 2.0f * NUtil::UnscaledDeltaTime();
    camera.SetLocalPosition(
        {local.x + (m_ToPanPosition.x - local.x) * t, local.y + (m_ToPanPosition.y - local.y) * t, local.z});
}

void NCameraSystem::UpdateAutoDistancePan() {
    if (!m_Camera || !m_AutoDistancePan) {
        return;
    }
    float ratio = m_ZoomDistMax > 0.0f ? eng::Distance(m_CamPos, m_CamTarPos) / m_ZoomDistMax : 0.0f;
    m_ToPanPosition = m_MinPan + (m_MaxPan - m_MinPan) * ratio;
}
