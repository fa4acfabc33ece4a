#pragma once

#include "client/battle/realtime/input/NTouchPhase.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene3d/Camera.h"

#include <string>
#include <vector>

class NMainCamera;
class NPlayer;

// The base of the scene pickers: once per frame it takes the first touch (on phones) or the mouse
// (elsewhere), casts a ray from the pick camera into the world, lets the GUI swallow the touch unless a
// pass-through tag or IgnoreGui says otherwise, and hands the result to the phase hooks the scene's picker
// overrides. Tutorials drive the same path with CustumClick.
class NPickManagerBase : public eng::Component {
    ENG_CLASS(NPickManagerBase, eng::Component)
public:
    static constexpr int kTouchSlots = 5;

    // One touch slot; it keeps its last phase, ray, hit and position between frames.
    struct NTouchInfo {
        int m_FingerId = 0;
        eng::Touch m_Touch;
        eng::Ray m_Ray;
        eng::RaycastHit m_Hit;
        eng::Vector3 m_LastTouchPos{0.0f};
        NTouchPhase m_TouchPhase = NTouchPhase::None;
        bool m_Draged = false;
    };

    static inline eng::Ref<NPickManagerBase> sm_Instance;

    eng::Ref<eng::Camera> m_PickCamera;
    float m_RayDistace = 100.0f;
    unsigned m_ColliderLayers = 0;
    std::vector<std::string> m_ThroughGuiTagList;
    int m_TouchCount = 1;
    bool m_IgnoreGui = false;
    std::vector<NTouchInfo> m_TouchList;
    int m_TotalTouch = 0;
    // Read once at Start: touches on a phone, else the mouse.
    bool m_PhonePlatform = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IgnoreGui() const { return m_IgnoreGui; }
    void SetIgnoreGui(bool ignore) { m_IgnoreGui = ignore; }

    // A simulated touch on slot 0 (tutorials: Began, then Ended), picked exactly as a real one.
    void CustumClick(const eng::Vector3& screenPos, NTouchPhase touchPhase);
    // The world point under a screen point on the pick layers; false (and worldPos zero) without a hit.
    bool DoRayCastScreenToWorld(const eng::Vector3& screenPos, eng::Vector3& worldPos);

    virtual void Reset() {}
    virtual unsigned GetColliderLayers() const { return m_ColliderLayers; }
    virtual void ProcInputDown(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/) {}
    virtual void ProcInputUp(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/) {}
    virtual void ProcInputMove(NTouchInfo& /*tcInfo*/, const eng::Vector3& /*newScreenPos*/,
                               const eng::Vector3& /*delta*/) {}
    virtual void OnNotify_GuiCollision(NTouchInfo& /*tcInfo*/) {}
    // Two-finger zoom: the area spanned by the touching slots, before and after widening it by the new
    // point, changes the camera's zoom by their difference.
    virtual void ProcCameraZoom(NMainCamera* mainCam, const eng::Vector3& newScreenPos);

    // The ground under a world point: a ray from just above it straight down onto the ground layers; the
    // point itself when no ground is there.
    static eng::Vector3 GroundPoint(const eng::Vector3& pos, unsigned groundMask);

protected:
    // The unit whose collider a pick hit, or none.
    static NPlayer* UnitOf(const eng::RaycastHit& hit);
    // While locked, drags on the screen do not move the camera (no drag control, no lock).
    static void LockCameraDrag(bool lock);

    // The input queue's pointer behind the last real touch (the mouse is finger -1).
    int m_PointerId = -1;

    void InputTouch();
    void InpuMouse();
    void DoRayCast(NTouchInfo* tcInfo, const eng::Vector3& position);
};

ENG_OPERATIONS(NPickManagerBase)
