// The main camera's group following: chase list, group bounds, framing, Chase and PathChase.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

bool Contains(const std::vector<eng::Ref<eng::SceneObject>>& list, const eng::SceneObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const auto& entry) { return entry.Get() == obj; });
}

bool PathUsable(const eng::CameraPath* path) {
    return path && path->IsActiveAndEnabled();
}

}  // namespace

// Drops empty references but, unlike AddChaseObj, keeps duplicates. The new list is built aside,
// so passing the controller's own ChaseList() is fine.
void NMainCamera::SetChaseList(const std::vector<eng::Ref<eng::SceneObject>>& chaseList) {
    std::vector<eng::Ref<eng::SceneObject>> kept;
    for (const auto& entry : chaseList) {
        if (entry) {
            kept.push_back(entry);
        }
    }
    m_ChaseList = std::move(kept);
}

void NMainCamera::AddChaseList(const std::vector<eng::Ref<eng::SceneObject>>& chaseList) {
    for (const auto& entry : chaseList) {
        AddChaseObj(entry.Get());
    }
}

void NMainCamera::AddChaseObj(eng::SceneObject* obj) {
    if (obj && !Contains(m_ChaseList, obj)) {
        m_ChaseList.emplace_back(obj);
    }
}

void NMainCamera::RemoveChaseObj(eng::SceneObject* obj) {
    if (!obj) {
        return;
    }
    auto found = std::find_if(m_ChaseList.begin(), m_ChaseList.end(),
                              [obj](const auto& entry) { return entry.Get() == obj; });
    if (found != m_ChaseList.end()) {
        m_ChaseList.erase(found);
    }
}

// GetElementsBounds is defined with the battle (client/battle/NMainCameraBattle.cpp): a unit frames by its own box.

float NMainCamera::GetChaseDistance(const eng::Bounds& bounds) const {
    float v = m_Camera ? m_Camera->FieldOfView() : 60.0f;
    float a = m_Camera ? m_Camera->Aspect() : 1.0f;
    float diag = eng::Magnitude(bounds.Size());
    float h = std::atan(std::tan(v * 0.5f * kDeg2Rad) * a) * kRad2Deg;
    // The safe area is a percentage of the vertical field of view: 10 with a view of 60 degrees
    // narrows the angle by 6.
    float angle = std::min(v, h) - (m_ScreenSafeArea / 100.0f) * v;
    // Distance at which a sphere of half the box's diagonal just touches a cone of this angle: a
    // diagonal of 10 and an angle of 60 degrees give 5 / sin 30° = 10.
    float distance = (diag / 2.0f) / std::sin(angle / 2.0f * kDeg2Rad);
    distance = std::min(distance, m_ZoomDistMax);
    // Applied last, so the minimum wins should the limits cross. A box without size gives distance
    // 0 and ends up here too.
    return std::max(distance, m_ZoomDistMin);
}

void NMainCamera::SetCameraFit(const std::vector<eng::Ref<eng::SceneObject>>& chaseList, float expand,
                               const eng::Vector3& camDir, const eng::Vector3& lookAt) {
    // An empty list changes nothing, not even the state or the old chase list.
    if (chaseList.empty()) {
        return;
    }
    // A direction too short to normalize becomes zero, which puts the eye on the look-at point
    // itself.
    eng::Vector3 dir = eng::SqrMagnitude(camDir) > 1e-10f ? eng::Normalized(camDir) : eng::Vector3(0.0f);
    SetChaseList(chaseList);
    eng::Bounds box = GetElementsBounds(m_ChaseList);
    if (expand > 0.0f) {
        box.Expand(expand);
    }
    float d = GetChaseDistance(box);
    // The box decides only the distance; the view centres on the lookAt given. The fit runs as an
    // ordinary move and so ends in Idle.
    SetCameraMove(lookAt + dir * d, lookAt, false, 0.0f);
}

void NMainCamera::SetCameraChase(bool camEyeChase, bool constrainX, bool matchTransform) {
    m_CamEyeChase = camEyeChase;
    m_CamEyeConstrainX = constrainX;
    m_NextCameraState = NCameraState::CameraState_Idle;
    m_CameraState = NCameraState::CameraState_Chase;
    ValidCamTarget();
    // Without matching, the chase goes on from the last wanted points, which the objects may not
    // have reached yet.
    if (matchTransform) {
        m_CamPos = Owner().Position();
        if (m_CamTarget) {
            m_CamTarPos = m_CamTarget->Position();
        }
    }
}

void NMainCamera::Update_Chase() {
    float dt = NUtil::UnscaledDeltaTime();
    float k = m_CamInterpolate;
    eng::Bounds box = GetElementsBounds(m_ChaseList);
    // The offset is scaled by the box's vertical extent, so a taller group shifts the focus
    // further.
    eng::Vector3 focus = box.center + m_ChaseTarOffset * box.extents.y;
    float d = GetChaseDistance(box);
    m_CamTarPos = eng::LerpUnclamped(m_CamTarPos, focus, std::min(1.0f, dt * k));
    // Taken after the look-at point has moved, so the eye is placed relative to this frame's
    // point.
    eng::Vector3 dir = eng::Normalized(m_CamPos - m_CamTarPos);
    // The eye follows at a quarter of the look-at point's rate: 0.02 s at a rate of 1 closes 2% of
    // the look-at gap but 0.5% of the eye's. With neither flag set the eye stays put and only
    // turns.
    float eyeRate = std::min(1.0f, dt * k * 0.25f);
    if (m_CamEyeChase) {
        m_CamPos = eng::LerpUnclamped(m_CamPos, m_CamTarPos + dir * d, eyeRate);
    }
    if (m_CamEyeConstrainX && m_CamPath) {
        // Pulls the eye to the side of the group where the path runs. When the path is disabled
        // GetPathPos returns m_CamPos, so the eye keeps its present direction.
        eng::Vector3 p = GetPathPos(m_CamTarPos);
        eng::Vector3 side = eng::Normalized(p - m_CamTarPos);
        m_CamPos = eng::LerpUnclamped(m_CamPos, m_CamTarPos + side * d, eyeRate);
    }
}

void NMainCamera::SetCameraPathChase(eng::CameraPath* camPath, bool initPos) {
    // Null forgets the path and its animator but leaves the state alone; in PathChase, LateUpdate
    // then just reads where the object stands.
    if (!camPath) {
        m_CamPath = nullptr;
        m_CamPathAnimator = nullptr;
        return;
    }
    m_CamPathAnimator = camPath->Owner().GetComponent<eng::CameraPathAnimator>();
    if (!m_CamPathAnimator) {
        return;
    }
    m_CameraState = NCameraState::CameraState_PathChase;
    m_NextCameraState = NCameraState::CameraState_Idle;
    m_CamPath = camPath;
    ValidCamTarget();
    if (initPos) {
        // The product of 1 and 1 is a full blend, and the rate of 0 then snaps the objects, so the
        // chase starts on the path without a glide.
        LateUpdate_PathChase(1.0f, 1.0f);
        ApplyCamPosition(0.0f);
    }
}

void NMainCamera::SetCameraPath(eng::CameraPath* camPath) {
    // Only the animator is taken over; m_CamPath stays as it is and is set through SetCamPath.
    if (camPath) {
        m_CamPathAnimator = camPath->Owner().GetComponent<eng::CameraPathAnimator>();
    }
}

float NMainCamera::LeadOnPath(const eng::CameraPath& path) {
    // The look-at point leads the group along the path by a fifth of its footprint.
    eng::Bounds box = GetElementsBounds(m_ChaseList);
    // Here the offset is added as it stands, not scaled by the box as in Update_Chase.
    eng::Vector3 focus = box.center + m_ChaseTarOffset;
    eng::Vector3 size = box.Size();
    eng::Vector3 pathDir = path.GetPathDirection(path.GetNearestPoint(focus));
    // Height is ignored: a group 10 wide and 4 deep is led by 2 units.
    m_CamTarPos = focus + eng::Normalized(pathDir) * std::max(size.x, size.z) * 0.2f;
    return path.GetNearestPoint(m_CamTarPos);
}

void NMainCamera::LateUpdate_PathChase(float interpol, float dt) {
    eng::CameraPath* path = m_CamPath.Get();
    if (!path) {
        return;
    }
    float p2 = LeadOnPath(*path);
    // Only the eye is blended here; LeadOnPath has already set the look-at point outright.
    m_CamPos = eng::LerpUnclamped(m_CamPos, path->GetPathPosition(p2), std::min(1.0f, interpol * dt));
    if (m_Camera) {
        m_Camera->SetFieldOfView(path->GetPathFOV(p2));
    }
}

void NMainCamera::AttachCamOnPath() {
    eng::CameraPath* path = m_CamPath.Get();
    if (!path) {
        return;
    }
    float p2 = LeadOnPath(*path);
    m_CamPos = path->GetPathPosition(p2);
    if (m_Camera) {
        m_Camera->SetFieldOfView(path->GetPathFOV(p2));
    }
    // Snaps the objects before the base direction is taken, which runs from the group's centre,
    // not from the leading look-at point, to the path.
    ApplyCamPosition(0.0f);
    UpdateDistRotate();
    eng::Bounds again = GetElementsBounds(m_ChaseList);
    m_BaseViewDirection = GetPathPos(again.center) - again.center;
}

eng::Vector3 NMainCamera::GetPathPos(const eng::Vector3& pos) const {
    const eng::CameraPath* path = m_CamPath.Get();
    // Without an enabled path the present wanted eye position stands in, so callers need no check
    // of their own.
    return PathUsable(path) ? path->GetPathPosition(path->GetNearestPoint(pos)) : m_CamPos;
}

eng::Vector3 NMainCamera::GetPathDir(const eng::Vector3& pos) const {
    const eng::CameraPath* path = m_CamPath.Get();
    return PathUsable(path) ? path->GetPathDirection(path->GetNearestPoint(pos))
                            : eng::Normalized(m_CamTarPos - m_CamPos);
}

// An animator playing with another orientation mode does not count.
bool NMainCamera::IsPlayPathAnimation() const {
    return m_CamPathAnimator && m_CamPathAnimator->IsPlaying() &&
           m_CamPathAnimator->Orientation() == eng::CameraPathAnimator::OrientationMode::Custom;
}

void NMainCamera::SetCamTargetMaxDist() {
    // The distance is a fixed 10 units, independent of the zoom limits. Point and object are
    // written together so that no smoothing is left between them.
    m_CamTarPos = Owner().Position() + Owner().Forward() * 10.0f;
    if (m_CamTarget) {
        m_CamTarget->SetPosition(m_CamTarPos);
    }
}
