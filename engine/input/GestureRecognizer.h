#pragma once

#include "engine/input/Gesture.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

enum class GestureType : std::uint8_t {
    TouchStart,
    TouchUp,
    SimpleTap,
    DragStart,
    Drag,
    DragEnd,
    Cancel,
    TouchStart2Fingers,
    TouchUp2Fingers,
    DragStart2Fingers,
    Drag2Fingers,
    DragEnd2Fingers,
    Cancel2Fingers,
    PinchIn,
    PinchOut,
    PinchEnd,
    Twist,
    TwistEnd,
};

// Taps, one- and two-finger drags, pinches and twists made from the input queue's touches. Handlers
// subscribe per kind and are called on the main thread while the frame's input is processed, after the GUI
// cameras have had the same events.
class GestureRecognizer {
public:
    using Handler = std::function<void(const Gesture&)>;

    static int Subscribe(GestureType type, Handler handler);
    static void Unsubscribe(int id);
    static std::size_t HandlerCount(GestureType type);

    // Finds the object a touch picks at a screen point (a ray into the 3D scene); none by default.
    static void SetPicker(std::function<SceneObject*(const Vector2&)> picker);
    // Tells whether the GUI covers a screen point; the GUI kit installs it.
    static void SetGuiTest(std::function<bool(const Vector2&)> test);

    static bool EnablePinch() { return sm_EnablePinch; }
    static void SetEnablePinch(bool enable) { sm_EnablePinch = enable; }
    static bool EnableTwist() { return sm_EnableTwist; }
    static void SetEnableTwist(bool enable) { sm_EnableTwist = enable; }
    static bool EnableTwoFingers() { return sm_EnableTwoFingers; }
    static void SetEnableTwoFingers(bool enable) { sm_EnableTwoFingers = enable; }
    // Pixels a finger moves before a touch becomes a drag.
    static float DragThreshold() { return sm_DragThreshold; }
    static void SetDragThreshold(float pixels) { sm_DragThreshold = pixels; }
    // A touch held longer than this (real seconds) is not a tap.
    static float LongTapTime() { return sm_LongTapTime; }

    // Drops the fingers in progress and restores the settings; handlers stay (tests).
    static void Reset();
    static void ProcessEvents(const std::vector<InputEvent>& events);

private:
    static void EnsureProcessor();

    static inline bool sm_EnablePinch = true;
    static inline bool sm_EnableTwist = true;
    static inline bool sm_EnableTwoFingers = true;
    static inline float sm_DragThreshold = 10.0f;
    static inline float sm_LongTapTime = 1.0f;
};

}  // namespace eng
