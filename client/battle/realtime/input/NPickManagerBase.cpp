/*
 * Turns touches, mouse input or scripted clicks into the down, move and up hooks of a pick
 * manager. Each frame Update reads one pointer into a slot of m_TouchList and passes that slot to
 * DoRayCast, which casts a ray from the pick camera, gives the GUI precedence and then calls the
 * hook for the slot's phase. The slots carry phase, last position and drag flag from frame to
 * frame, so Awake must have filled the list first. The remaining functions are helpers for ground
 * points, units under a hit, camera drag and zoom.
 */
#include "client/battle/realtime/input/NPickManagerBase.h"

#include "client/app/NCameraDragGui.h"
#include "client/app/NMainCamera.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

NTouchPhase PhaseOf(eng::Touch::Phase phase) {
    switch (phase) {
        case eng::Touch::Phase::Began:
            return NTouchPhase::Began;
        case eng::Touch::Phase::Moved:
            return NTouchPhase::Moved;
        case eng::Touch::Phase::Stationary:
            return NTouchPhase::Stationary;
        case eng::Touch::Phase::Ended:
            return NTouchPhase::Ended;
        case eng::Touch::Phase::Canceled:
            return NTouchPhase::Canceled;
    }
    // Reached only by a phase value outside the listed ones; the switch has no default.
    return NTouchPhase::None;
}

bool IsPhonePlatform() {
    const eng::RuntimePlatform platform = eng::Platform::GetDevice().Platform();
    return platform == eng::RuntimePlatform::Android || platform == eng::RuntimePlatform::IPhonePlayer;
}

}  // namespace

void NPickManagerBase::Awake() {
    m_TouchList.assign(kTouchSlots, NTouchInfo{});
}

void NPickManagerBase::Start() {
    // Registered in Start rather than Awake, so sm_Instance can still be empty early on and users
    // have to check it.
    sm_Instance = eng::Ref<NPickManagerBase>(this);
    // The platform does not change while the game runs; asking the device every frame cost a settings
    // lookup per frame.
    m_PhonePlatform = IsPhonePlatform();
}

void NPickManagerBase::OnDestroy() {
    // Only the registered manager clears the reference, so one destroyed late does not unregister
    // its successor.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPickManagerBase::Update() {
    m_PhonePlatform ? InputTouch() : InpuMouse();
}

void NPickManagerBase::InputTouch() {
    m_TotalTouch = eng::Input::TouchCount();
    if (m_TotalTouch == 0) {
        return;
    }
    // One touch per frame: a second finger never reaches the hooks.
    m_TotalTouch = 1;
    const eng::Touch touch = eng::Input::GetTouch(0);
    // The finger id doubles as the index into the slots, so an id outside the list is dropped.
    // With five slots, ids 0 to 4 would pass and 5 would not.
    if (touch.fingerId < 0 || touch.fingerId >= static_cast<int>(m_TouchList.size())) {
        return;
    }
    NTouchInfo& slot = m_TouchList[static_cast<std::size_t>(touch.fingerId)];
    m_PointerId = touch.fingerId;
    slot.m_Touch = touch;
    slot.m_TouchPhase = PhaseOf(touch.phase);
    DoRayCast(&slot, {touch.position.x, touch.position.y, 0.0f});
}

void NPickManagerBase::InpuMouse() {
    if (m_TouchList.empty()) {
        return;
    }
    NTouchInfo& slot = m_TouchList.front();
    // The input queue keeps a released button for the frame it went up, so the release is asked before
    // the hold.
    if (eng::Input::GetMouseButtonDown(0)) {
        slot.m_TouchPhase = NTouchPhase::Began;
    } else if (eng::Input::GetMouseButtonUp(0)) {
        slot.m_TouchPhase = NTouchPhase::Ended;
    } else if (eng::Input::GetMouseButton(0)) {
        // A held button counts as Moved even when the cursor rests, so ProcInputMove can receive a
        // zero delta.
        slot.m_TouchPhase = NTouchPhase::Moved;
    } else {
        slot.m_TouchPhase = NTouchPhase::None;
        return;
    }
    // Finger ids start at 0, so -1 tells the mouse apart from any touch.
    m_PointerId = -1;
    const eng::Vector2 mouse = eng::Input::MousePosition();
    DoRayCast(&slot, {mouse.x, mouse.y, 0.0f});
}

// Feeds a made-up pointer event through slot 0, the one the mouse uses, and runs the same GUI
// check and hooks as real input. m_PointerId keeps its last value.
void NPickManagerBase::CustumClick(const eng::Vector3& screenPos, NTouchPhase touchPhase) {
    if (m_TouchList.empty()) {
        return;
    }
    m_TouchList.front().m_TouchPhase = touchPhase;
    DoRayCast(&m_TouchList.front(), screenPos);
}

bool NPickManagerBase::DoRayCastScreenToWorld(const eng::Vector3& screenPos, eng::Vector3& worldPos) {
    // Cleared first, so a failed call leaves the origin in worldPos; only the return value tells
    // that apart from a real hit there.
    worldPos = eng::Vector3(0.0f);
    const eng::Camera* camera = m_PickCamera.Get();
    if (!camera) {
        eng::Log::Warning("DoRayCastScreenToWorld::DoRayCast:: no Pick Camera");
        return false;
    }
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(screenPos), hit, m_RayDistace, GetColliderLayers())) {
        return false;
    }
    worldPos = hit.point;
    return true;
}

// The probe starts 0.1 above the point, so a position lying exactly on the ground still finds it.
// For a height of 2 the ray runs from 2.1 down to -47.9; if nothing is hit, the position comes
// back unchanged.
eng::Vector3 NPickManagerBase::GroundPoint(const eng::Vector3& pos, unsigned groundMask) {
    constexpr float kProbeHeight = 0.1f;
    constexpr float kProbeRange = 50.0f;
    eng::RaycastHit hit;
    if (eng::Physics::Raycast({pos.x, pos.y + kProbeHeight, pos.z}, {0.0f, -1.0f, 0.0f}, hit, kProbeRange,
                              groundMask)) {
        return hit.point;
    }
    return pos;
}

NPlayer* NPickManagerBase::UnitOf(const eng::RaycastHit& hit) {
    const eng::Collider* collider = hit.collider.Get();
    return collider ? collider->Owner().GetComponent<NPlayer>() : nullptr;
}

void NPickManagerBase::LockCameraDrag(bool lock) {
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(lock);
    }
}

void NPickManagerBase::DoRayCast(NTouchInfo* tcInfo, const eng::Vector3& position) {
    const eng::Camera* camera = m_PickCamera.Get();
    if (!camera) {
        eng::Log::Warning("NPickManagerBase::DoRayCast:: no Pick Camera");
        return;
    }
    if (!tcInfo) {
        return;
    }
    tcInfo->m_Ray = camera->ScreenPointToRay(position);
    // Reset before the cast, so a miss does not leave the previous frame's hit in the slot. Ray
    // and hit are filled before the GUI check, and OnNotify_GuiCollision therefore receives them
    // too.
    tcInfo->m_Hit = eng::RaycastHit{};
    eng::Physics::Raycast(tcInfo->m_Ray, tcInfo->m_Hit, m_RayDistace, GetColliderLayers());
    if (!m_IgnoreGui && eng::GuiBlocksPoint({position.x, position.y}, m_ThroughGuiTagList)) {
        OnNotify_GuiCollision(*tcInfo);
        // A pointer over blocking GUI reaches none of the three input hooks, and its last position
        // is not updated.
        return;
    }
    switch (tcInfo->m_TouchPhase) {
        case NTouchPhase::Began:
            tcInfo->m_Draged = false;
            ProcInputDown(*tcInfo, position);
            break;
        case NTouchPhase::Moved:
            // The delta is measured from the last recorded position: going from (100, 200) to
            // (112, 195) gives (12, -5).
            ProcInputMove(*tcInfo, position, position - tcInfo->m_LastTouchPos);
            break;
        case NTouchPhase::Ended:
        case NTouchPhase::Canceled:
            ProcInputUp(*tcInfo, position);
            // Cleared after the hook, so ProcInputUp can still tell a drag from a tap.
            tcInfo->m_Draged = false;
            break;
        case NTouchPhase::Stationary:
        case NTouchPhase::None:
            break;
    }
    // Must stay behind the switch; stored earlier, it would make every move delta zero.
    tcInfo->m_LastTouchPos = position;
}

void NPickManagerBase::ProcCameraZoom(NMainCamera* mainCam, const eng::Vector3& newScreenPos) {
    bool any = false;
    eng::Vector2 minPos{0.0f};
    eng::Vector2 maxPos{0.0f};
    for (const NTouchInfo& slot : m_TouchList) {
        if (slot.m_TouchPhase == NTouchPhase::None) {
            continue;
        }
        const eng::Vector2 p{slot.m_LastTouchPos.x, slot.m_LastTouchPos.y};
        // The first slot in use seeds both corners, since starting from the zero vectors would
        // stretch the box to the screen origin. Points (100, 200) and (300, 50) give corners (100,
        // 50) and (300, 200).
        minPos = any ? eng::Vector2{std::min(minPos.x, p.x), std::min(minPos.y, p.y)} : p;
        maxPos = any ? eng::Vector2{std::max(maxPos.x, p.x), std::max(maxPos.y, p.y)} : p;
        any = true;
    }
    if (!any || !mainCam) {
        return;
    }
    const auto area = [](const eng::Vector2& lo, const eng::Vector2& hi) {
        const float w = std::min({std::abs(hi.x - lo.x), 1.0f, static_cast<float>(eng::Screen::Width())});
        const float h = std::min({std::abs(hi.y - lo.y), 1.0f, static_cast<float>(eng::Screen::Height())});
        return w * h;
    };
    const float oldArea = area(minPos, maxPos);
    const eng::Vector2 lo{std::min(minPos.x, newScreenPos.x), std::min(minPos.y, newScreenPos.y)};
    const eng::Vector2 hi{std::max(maxPos.x, newScreenPos.x), std::max(maxPos.y, newScreenPos.y)};
    mainCam->SetCameraZoom(oldArea - area(lo, hi));
}
