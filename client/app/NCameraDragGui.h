#pragma once

#include "engine/core/Component.h"
#include "engine/input/Gesture.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Catches touches on the 3D view behind the GUI and turns the gesture kit's taps, drags and pinches into
// requests to the scene's camera controller: turning, eased moves over the map, zooms, and tap notices for
// the scene manager. Touches the GUI covers are left to the GUI.
class NCameraDragGui : public eng::Component {
    ENG_CLASS(NCameraDragGui, eng::Component)
public:
    // The live instance.
    static inline eng::Ref<NCameraDragGui> sm_Instance;
    // Whether a battle is on whose fight is not running (zooms wait for it); no battle when unset.
    static inline std::function<bool()> sm_BattleHoldsZoomQuery;
    // The tag of a map's stage selectors: a drag begun on one goes through to the map, which it pans.
    static constexpr std::string_view kMapSelectorTag = "MapSlot";
    // Tags the selector and its parts, so a drag begun anywhere on it reaches the map.
    static void LetDragsThrough(eng::SceneObject& selector);

    float m_fDragAcc = 1.0f;
    float m_fZoomAcc = 2.0f;
    float m_AddCameraSpeed = 0.0f;
    bool m_DragMove = false;
    bool m_DragMoveX = false;
    bool m_DragMoveY = false;
    bool m_DragMoveZ = false;
    bool m_LockZoom = false;
    // Per-axis limits of the camera position during moves; 0 leaves that side free.
    eng::Vector3 m_DragMoveMin{0.0f};
    eng::Vector3 m_DragMoveMax{0.0f};
    bool m_Lock = false;
    // Tags of GUI objects that do not block the 3D view.
    std::vector<std::string> m_ThroughGuiTagList;
    // Whether the drag under way started on the 3D view.
    bool m_Drag = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Lock() const { return m_Lock; }
    void SetLock(bool lock) { m_Lock = lock; }

    // Gesture handlers.
    void On_SimpleTap(const eng::Gesture& gesture);
    void On_DragStart(const eng::Gesture& gesture);
    void On_Drag(const eng::Gesture& gesture);
    void On_DragEnd(const eng::Gesture& gesture);
    void On_TouchStart2Fingers(const eng::Gesture& gesture);
    void On_PinchIn(const eng::Gesture& gesture);
    void On_PinchOut(const eng::Gesture& gesture);
    void On_PinchEnd(const eng::Gesture& gesture);
    // Two-finger drags with the roles swapped; screens subscribe them when they want them.
    void On_DragStart2Fingers(const eng::Gesture& gesture);
    void On_Drag2Fingers(const eng::Gesture& gesture);
    void On_DragEnd2Fingers(const eng::Gesture& gesture);
    void On_Cancel2Fingers(const eng::Gesture& gesture);

    // Moves, also fed by other screens' widgets.
    void CamMoveStart(const eng::Gesture& gesture);
    void CamMove(const eng::Gesture& gesture);
    void CamMoveEnd(const eng::Gesture& gesture);
    // Turns.
    void CamRotateStart(const eng::Gesture& gesture);
    void CamRotate(const eng::Gesture& gesture);
    void CamRotateEnd(const eng::Gesture& gesture);

    // Whether the GUI covers a screen point for the 3D view, minding the pass-through tags.
    bool IsBlockedByGui(const eng::Vector2& screenPosition) const;

private:
    void UnsubscribeEvent();
    void Zoom(const eng::Gesture& gesture, float sign);

    std::vector<int> m_Subscriptions;
};

ENG_OPERATIONS(NCameraDragGui)
