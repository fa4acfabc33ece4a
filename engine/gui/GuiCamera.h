#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiEvent.h"
#include "engine/gui/GuiTouch.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class Camera;
class GuiWidget;

// Where one press went.
struct GuiPress {
    Ref<SceneObject> object;
    // False when the press hit no collider; an object that has gone since reads empty with hit true.
    bool hit = false;
    std::int64_t frame = -1;
};

// The event camera of one GUI layer, on the object of an (orthographic) camera. Each frame it takes the
// input queue's pointer events, hit-tests the widgets that have colliders (panel depth, then widget depth,
// clipped by their panels) and sends the hit objects their events.
//
// Delivery: every component of the target object that implements GuiEventListener receives the event,
// in component order; then the generic event handler object receives the same event. Release order:
// drag end (to the dragged object), drop (to the object under the finger), press off, then click or
// double click (to the pressed object, only when no drag started and the finger is still on it).
class GuiCamera : public Component {
public:
    // Only layers in the mask are hit; by default the camera's culling mask.
    unsigned EventReceiverMask() const;
    void SetEventReceiverMask(unsigned mask) {
        m_EventMask = mask;
        m_MaskSet = true;
    }
    Camera* GetCamera() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled GUI cameras, front-most (greatest camera depth) first.
    static std::vector<GuiCamera*> List();
    // The GUI camera whose camera renders the layer.
    static GuiCamera* FindForLayer(int layer);
    // The world rectangle on the screen (pixels, from the bottom left) through the GUI camera of the layer;
    // false when no GUI camera draws that layer.
    static bool ScreenRectOf(const Rect& world, float z, int layer, Rect& out);

    // A hit test at a screen point over every GUI camera; sets LastHit. True when a collider was hit.
    static bool Raycast(const Vector2& screenPosition);
    static SceneObject* LastHitObject() { return sm_LastHit.Get(); }
    static const Vector3& LastHitPoint() { return sm_LastHitPoint; }
    // Whether a pointer at the point is over a GUI collider.
    static bool IsOverGui(const Vector2& screenPosition) { return Raycast(screenPosition); }

    static const Vector2& LastEventPosition() { return sm_LastEventPosition; }
    // What the last press went to, as dispatched (the hit test of the frame that took the touch in): a
    // scripted touch asks it whether its widget took the touch or something over it did.
    static const GuiPress& LastPress() { return sm_LastPress; }
    static SceneObject* HoveredObject() { return sm_Hovered.Get(); }
    static SceneObject* SelectedObject() { return sm_Selected.Get(); }
    static void SetSelectedObject(SceneObject* object);
    // The touch whose event is being delivered (or the last one), null when none.
    static GuiTouch* CurrentTouch() { return sm_CurrentTouch; }
    static void SetCurrentTouch(GuiTouch* touch) { sm_CurrentTouch = touch; }
    static GuiTouch* GetTouch(int fingerId);
    static int TouchCount();

    // The object that also receives every event (a scene manager).
    static SceneObject* GenericEventHandler() { return sm_Generic.Get(); }
    static void SetGenericEventHandler(SceneObject* object) { sm_Generic = object; }

    // Pixels a finger moves before a press becomes a drag.
    // The kind of input the player used last; what a selection means depends on it.
    enum class ControlScheme { Mouse, Touch, Controller };
    static ControlScheme CurrentScheme() { return sm_CurrentScheme; }
    static void SetCurrentScheme(ControlScheme scheme) { sm_CurrentScheme = scheme; }

    static float DragThreshold() { return sm_DragThreshold; }
    static void SetDragThreshold(float pixels) { sm_DragThreshold = pixels; }
    // Seconds of real time within which a second click on the same object is a double click.
    static float DoubleClickTime() { return sm_DoubleClickTime; }

    // Sends an event to the object's listeners and the generic handler.
    static void Notify(SceneObject* target, const GuiEvent& event);
    static void Notify(SceneObject* target, GuiEventType type, bool state = false);
    // Press, release and click on the object found by path, without a hit test (scripts, tools).
    static bool SimulateClick(std::string_view path);
    // The centre of a widget in screen pixels, through the camera that renders its layer.
    static bool ScreenPointOf(const GuiWidget& widget, Vector2& out);

    // Forgets touches, hover, selection and the handler (tests).
    static void ResetState();
    // Handles one frame of input events (registered as an input processor).
    static void ProcessEvents(const std::vector<InputEvent>& events);

private:
    static void EnsureProcessor();
    static void Press(GuiTouch& touch);
    static void Move(GuiTouch& touch);
    static void Release(GuiTouch& touch, bool canceled);
    static void Hover(const Vector2& position);

    unsigned m_EventMask = 0;
    bool m_MaskSet = false;

    static inline Ref<SceneObject> sm_LastHit;
    static inline Vector3 sm_LastHitPoint{0.0f};
    static inline Vector2 sm_LastEventPosition{0.0f};
    static inline GuiPress sm_LastPress;
    static inline Ref<SceneObject> sm_Hovered;
    static inline Ref<SceneObject> sm_Selected;
    static inline Ref<SceneObject> sm_Generic;
    static inline GuiTouch* sm_CurrentTouch = nullptr;
    static inline float sm_DragThreshold = 10.0f;
    static inline ControlScheme sm_CurrentScheme = ControlScheme::Touch;
    static inline float sm_DoubleClickTime = 0.25f;
    static inline Ref<SceneObject> sm_LastClicked;
    static inline double sm_LastClickTime = -1.0;
};

}  // namespace eng
