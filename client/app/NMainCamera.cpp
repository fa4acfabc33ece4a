/*
 * Steers the camera object by two wanted points, m_CamPos for the eye and m_CamTarPos for the
 * look-at point. The SetCamera operations choose a state and its begin and end points. LateUpdate
 * lets the current state rewrite the wanted points, and ApplyCamPosition then carries the real
 * objects towards them and turns the eye. A finished move or focus ends through SetCameraNone,
 * which enters the state queued in m_NextCameraState. Operations that need a look-at object must
 * set m_CameraState before calling ValidCamTarget, which creates none in the None state.
 */
#include "client/app/NMainCamera.h"

#include "client/app/NCameraDragGui.h"
#include "client/base/NUtil.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

// Fast at first and slow at the end: at p = 0.5, k is -0.5 and its fourth power 0.0625, so 93.75%
// of the way is already covered.
float QuarticEaseOut(float start, float end, float p) {
    float k = p - 1.0f;
    return start + (end - start) * (1.0f - k * k * k * k);
}

// Overshoots the destination and settles on it at 1.
float Spring(float start, float end, float value) {
    float s = eng::Mathf::Clamp01(value);
    // At s = 0.5 the fraction is about 1.05, so the value is already past its destination. At s =
    // 1 the power term and the last factor's extra both vanish, leaving exactly 1.
    float fraction =
        (std::sin(s * eng::Mathf::PI * (0.2f + 2.5f * s * s * s)) * std::pow(1.0f - s, 2.2f) + s) *
        (1.0f + 1.2f * (1.0f - s));
    return start + (end - start) * fraction;
}

float Progress(float elapsed, float duration) {
    // A move without a duration counts as finished, which also avoids dividing by zero.
    return duration > 0.0f ? eng::Mathf::Clamp01(elapsed / duration) : 1.0f;
}

}  // namespace

void NMainCamera::Awake() {
    sm_GlobalMainCameraList.emplace_back(this);
}

void NMainCamera::OnDestroy() {
    m_ChaseList.clear();
    // Only the look-at object made by ValidCamTarget is destroyed; one handed in through
    // SetCamTarget belongs to its caller.
    if (eng::SceneObject* own = m_CamTargetObj.Get()) {
        eng::World::Destroy(own);
    }
    std::erase_if(sm_GlobalMainCameraList,
                  [this](const eng::Ref<NMainCamera>& entry) { return !entry || entry.Get() == this; });
}

void NMainCamera::Start() {
    if (!m_Camera) {
        m_Camera = Owner().GetComponentInChildren<eng::Camera>();
        if (!m_Camera) {
            m_Camera = Owner().GetComponent<eng::Camera>();
        }
    }
    m_LerpDistance = m_ZoomDistMax;
    m_Distance = m_ZoomDistMax;
    // The wanted points start from where the object stands, with the look-at point m_Distance
    // ahead, so the first frame causes no jump. The base direction runs from the look-at point
    // back to the eye.
    m_CamPos = Owner().Position();
    m_CamTarPos = m_CamPos + Owner().Forward() * m_Distance;
    m_BaseViewDirection = eng::Normalized(m_CamPos - m_CamTarPos);
    ApplyGraphicOption();
    MatchMainCamera();
    UpdateDistRotate();
}

void NMainCamera::LateUpdate() {
    if (!m_Camera) {
        return;
    }
    float interp = m_CamInterpolate;
    switch (m_CameraState) {
        case NCameraState::CameraState_None:
            Update_None();
            break;
        case NCameraState::CameraState_Idle:
            Update_Idle();
            break;
        case NCameraState::CameraState_Move:
            Update_Move();
            break;
        case NCameraState::CameraState_Focus:
            Update_Focus();
            break;
        case NCameraState::CameraState_Chase:
            Update_Chase();
            break;
        case NCameraState::CameraState_PathChase:
            if (m_CamPathAnimator && m_CamPathAnimator->Orientation() ==
                                         eng::CameraPathAnimator::OrientationMode::FollowTransform) {
                LateUpdate_PathChase(m_CamInterpolate, NUtil::GameDeltaTime());
            } else {
                // The animator moves the camera itself; the controller only reads where it stands.
                m_CamPos = Owner().Position();
                m_CamTarPos = m_CamPos + Owner().Forward();
                if (m_Camera && m_CamPath) {
                    float p = m_CamPath->GetNearestPoint(m_CamPos);
                    if (p > 0.0f) {
                        m_Camera->SetFieldOfView(m_CamPath->GetPathFOV(p));
                    }
                }
                // Zero makes ApplyCamPosition write both points directly. With smoothing, the
                // look-at object would trail behind and the final LookAt would turn the camera
                // away from the animator's heading.
                interp = 0.0f;
            }
            break;
        default:
            break;
    }
    Update_Zoom();
    // Tested after the state's update, which may have changed the state. In None the object's
    // transform is left to whoever else moves it.
    if (m_CameraState != NCameraState::CameraState_None) {
        ApplyCamPosition(interp);
    }
    UpdateDistRotate();
    UpdateCameraDrag();
    UpdatePan();
    UpdateAutoDistancePan();
    UpdateCameraEffect();
}

// The engine camera may sit on a child, so this need not be the controller's own object.
eng::SceneObject* NMainCamera::CameraObject() const {
    return m_Camera ? &m_Camera->Owner() : nullptr;
}

void NMainCamera::SetBaseViewDirection(const eng::Vector3& direction) {
    m_BaseViewDirection = eng::Normalized(direction);
}

void NMainCamera::ApplyCamPosition(float camInterpolate) {
    eng::SceneObject* target = m_CamTarget.Get();
    if (camInterpolate > 0.0f) {
        // Covers a share of the remaining gap: 0.02 s at a rate of 1 closes 2% of it. The lerp is
        // unclamped, so without the cap a long frame would overshoot.
        float t = std::min(1.0f, NUtil::UnscaledDeltaTime() * camInterpolate);
        Owner().SetPosition(eng::LerpUnclamped(Owner().Position(), m_CamPos, t));
        if (target) {
            target->SetPosition(eng::LerpUnclamped(target->Position(), m_CamTarPos, t));
        }
    } else {
        Owner().SetPosition(m_CamPos);
        if (target) {
            target->SetPosition(m_CamTarPos);
        }
    }
    // With both points on one spot there is no direction to look along, so the old rotation stays.
    if (target && eng::SqrMagnitude(target->Position() - Owner().Position()) > 0.0f) {
        Owner().LookAt(target->Position(), eng::Vectors::Up);
    }
}

float NMainCamera::MoveDuration(const eng::Vector3& from, const eng::Vector3& to) const {
    float speed = m_CameraSpeed + m_AddCameraSpeed;
    // A speed of 0 (or less) would make the duration infinite or negative: the move then jumps.
    return speed > 0.0f ? eng::Distance(to, from) / speed : 0.0f;
}

// Starts from where the objects really are, since smoothing can leave them behind the wanted
// points. The caller sets m_CameraState first, or ValidCamTarget creates no look-at object. Eye
// and look-at point get separate durations: at speed 5, distances of 10 and 5 take 2 s and 1 s.
void NMainCamera::BeginMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos) {
    ValidCamTarget();
    m_CamMoveBeginPos = Owner().Position();
    m_CamPos = m_CamMoveBeginPos;
    if (eng::SceneObject* target = m_CamTarget.Get()) {
        m_CamTarMoveBeginPos = target->Position();
        m_CamTarPos = m_CamTarMoveBeginPos;
    } else {
        m_CamTarMoveBeginPos = m_CamTarPos;
    }
    m_CamMoveDestPos = camPos;
    m_CamTarMoveDestPos = camTarPos;
    m_ProcTime = 0.0f;
    m_TarProcTime = 0.0f;
    m_DragAngles = eng::Vector2(0.0f);
    m_DragVel = eng::Vector2(0.0f);
    m_IdleDuration = MoveDuration(m_CamMoveBeginPos, m_CamMoveDestPos);
    m_TarDuration = MoveDuration(m_CamTarMoveBeginPos, m_CamTarMoveDestPos);
}

void NMainCamera::SetCameraMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos, bool matchTm,
                                float /*toFov*/) {
    m_NextCameraState = NCameraState::CameraState_Idle;
    m_CameraState = NCameraState::CameraState_Move;
    BeginMove(camPos, camTarPos);
    if (m_CamPathAnimator && m_CamPathAnimator->IsPlaying()) {
        m_CamPathAnimator->Stop();
    }
    if (matchTm) {
        if (eng::SceneObject* own = m_CamTargetObj.Get()) {
            eng::World::DestroyImmediate(own);
        }
        // ValidCamTarget builds a new look-at object only while m_CamTarget is empty, so the
        // references are cleared before it is called.
        m_CamTargetObj = nullptr;
        m_CamTarget = nullptr;
        ValidCamTarget();
        m_CamPos = Owner().Position();
        if (m_CamTarget) {
            m_CamTarPos = m_CamTarget->Position();
        }
    }
}

void NMainCamera::SetCameraFocus(const eng::Vector3& camPos, const eng::Vector3& camTarPos, float holdTime) {
    m_NextCameraState = NCameraState::CameraState_Idle;
    m_CameraState = NCameraState::CameraState_Focus;
    BeginMove(camPos, camTarPos);
    m_FocusHoldTime = holdTime;
}

void NMainCamera::SetCameraDirectMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos,
                                      float toFov) {
    m_CameraState = NCameraState::CameraState_Idle;
    ValidCamTarget();
    if (m_CamPathAnimator && m_CamPathAnimator->IsPlaying()) {
        m_CamPathAnimator->Stop();
    }
    // The wanted points and the objects are set together; otherwise the next LateUpdate would
    // glide back towards the old wanted points.
    m_CamPos = camPos;
    m_CamTarPos = camTarPos;
    Owner().SetPosition(camPos);
    if (m_CamTarget) {
        m_CamTarget->SetPosition(camTarPos);
    }
    if (toFov > 0.0f && m_Camera) {
        m_Camera->SetFieldOfView(toFov);
    }
}

void NMainCamera::SetCameraIdle(bool matchTm) {
    m_CameraState = NCameraState::CameraState_Idle;
    m_NextCameraState = NCameraState::CameraState_Idle;
    m_AddCameraSpeed = 0.0f;
    ValidCamTarget();
    // Adopting the present positions stops any glide still under way. Without it, Idle keeps
    // closing the gap to the last wanted points.
    if (matchTm) {
        m_CamPos = Owner().Position();
        if (m_CamTarget) {
            m_CamTarPos = m_CamTarget->Position();
        }
    }
}

// Ends the current state by entering the queued one, and reaches None only when the queued state
// has no case here. The operations called for Idle, Move and Chase queue Idle themselves, so a
// queued state is not repeated endlessly.
void NMainCamera::SetCameraNone() {
    m_AddCameraSpeed = 0.0f;
    switch (m_NextCameraState) {
        case NCameraState::CameraState_Idle:
            SetCameraIdle(false);
            break;
        case NCameraState::CameraState_Move:
            SetCameraMove(m_CamMoveDestPos, m_CamTarMoveDestPos, false, 0.0f);
            break;
        case NCameraState::CameraState_Chase:
            SetCameraChase(m_CamEyeChase, m_CamEyeConstrainX, false);
            break;
        case NCameraState::CameraState_PathChase:
            SetCameraPathChase(m_CamPath.Get(), false);
            break;
        case NCameraState::CameraState_Fit: {
            // Cleared first because SetCameraFit returns at once on an empty list. The next call
            // then takes the default case instead of trying the fit again.
            m_NextCameraState = NCameraState::CameraState_None;
            std::vector<eng::Ref<eng::SceneObject>> list = m_ChaseList;
            SetCameraFit(list, 0.0f, m_CamPos - m_CamTarPos, m_CamTarPos);
            break;
        }
        default:
            m_CameraState = NCameraState::CameraState_None;
            if (m_CamPathAnimator) {
                m_CamPathAnimator->Stop();
            }
            if (m_DOF) {
                m_DOF->SetText("focalTransform", {});
            }
            break;
    }
}

void NMainCamera::Update_Move() {
    float dt = NUtil::UnscaledDeltaTime();
    m_ProcTime += dt;
    m_TarProcTime += dt;
    float p = Progress(m_ProcTime, m_IdleDuration);
    float q = Progress(m_TarProcTime, m_TarDuration);
    for (int i = 0; i < 3; ++i) {
        m_CamPos[i] = QuarticEaseOut(m_CamMoveBeginPos[i], m_CamMoveDestPos[i], p);
        m_CamTarPos[i] = QuarticEaseOut(m_CamTarMoveBeginPos[i], m_CamTarMoveDestPos[i], q);
    }
    // The shorter half waits at its destination for the longer one. The objects may still trail
    // the wanted points at this moment; the state that follows closes the gap.
    if (p >= 1.0f && q >= 1.0f) {
        SetCameraNone();
    }
}

void NMainCamera::Update_Focus() {
    float dt = NUtil::UnscaledDeltaTime();
    m_ProcTime += dt;
    m_TarProcTime += dt;
    float p = Progress(m_ProcTime, m_IdleDuration);
    float q = Progress(m_TarProcTime, m_TarDuration);
    for (int i = 0; i < 3; ++i) {
        // Only the look-at point moves; m_CamPos keeps the position BeginMove took. The eye's
        // duration still counts, as both progresses must reach 1 before the hold begins.
        m_CamTarPos[i] = Spring(m_CamTarMoveBeginPos[i], m_CamTarMoveDestPos[i], q);
    }
    if (p < 1.0f || q < 1.0f) {
        return;
    }
    // The hold runs down to 0 before the way back starts on a later frame: 0.05 s at 0.02 s a
    // frame gives 0.03, 0.01 and 0, and the fourth frame moves back.
    if (m_FocusHoldTime > 0.0f) {
        m_FocusHoldTime = std::max(0.0f, m_FocusHoldTime - dt);
        return;
    }
    // SetCameraMove queues Idle, so the state queued by the caller is saved here and put back
    // afterwards.
    NCameraState next = m_NextCameraState;
    // Copies: the move rewrites the begin points it is given.
    eng::Vector3 camBack = m_CamMoveBeginPos;
    eng::Vector3 targetBack = m_CamTarMoveBeginPos;
    SetCameraMove(camBack, targetBack, false, 0.0f);
    m_NextCameraState = next;
}

// Ensures there is a look-at object outside the None state. m_CamTarget is the object in use,
// while m_CamTargetObj is set only when the controller made it and must destroy it. Creating one
// also resets m_CamTarPos to m_Distance ahead, so callers set their own wanted points afterwards.
void NMainCamera::ValidCamTarget() {
    if (m_CameraState != NCameraState::CameraState_None && !m_CamTarget) {
        if (eng::SceneObject* old = m_CamTargetObj.Get()) {
            eng::World::Destroy(old);
        }
        eng::SceneObject* target = eng::SceneObject::Create(Owner().Name() + " Target");
        m_CamTargetObj = target;
        m_CamTarget = target;
        m_CamTarPos = Owner().Position() + Owner().Forward() * m_Distance;
        target->SetPosition(m_CamTarPos);
    }
    if (m_CamTarget && m_DOF && m_DOF->Enabled()) {
        m_DOF->SetText("focalTransform", m_CamTarget->Name());
    }
}

// The object passed in stays the caller's, but ApplyCamPosition moves it along with m_CamTarPos.
// Null leaves the controller without one until ValidCamTarget next builds its own.
void NMainCamera::SetCamTarget(eng::SceneObject* tm) {
    if (eng::SceneObject* own = m_CamTargetObj.Get()) {
        eng::World::Destroy(own);
    }
    m_CamTargetObj = nullptr;
    m_CamTarget = tm;
}

void NMainCamera::Update_None() {
    if (IsPlayPathAnimation() || (m_CamPathAnimator && m_CamPathAnimator->IsPlaying())) {
        if (eng::SceneObject* own = m_CamTargetObj.Get()) {
            // Keeps the controller's own look-at object ahead of an animated camera by half the
            // zoom range: limits of 1 and 50 give 24.5 units.
            m_CamTarPos = Owner().Position() + Owner().Forward() * ((m_ZoomDistMax - m_ZoomDistMin) / 2.0f);
            own->SetPosition(m_CamTarPos);
        }
    }
}

NMainCamera* NMainCamera::CreateMapCamera() {
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // The mask holds the single bit of the default layer, so objects on other layers are not drawn
    // by this camera.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    auto* controller = camera->AddComponent<NMainCamera>();
    // A drag begun on a stage selector pans the map sideways; the map sets the bounds.
    auto* drag = camera->AddComponent<NCameraDragGui>();
    drag->m_DragMoveX = true;
    drag->m_ThroughGuiTagList = {std::string(NCameraDragGui::kMapSelectorTag)};
    return controller;
}
